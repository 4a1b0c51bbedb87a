#include "filing/FilingRun.h"

#include "filing/FixedFields.h"
#include "filing/OutputFolder.h"
#include "filing/Prompts.h"
#include "platform/core/DiskFull.h"
#include "platform/core/Paths.h"
#include "platform/core/ReplacingFile.h"
#include "platform/core/WorkingFiles.h"
#include "platform/core/VbError.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "platform/vb/Vb.h"

#include <QDir>
#include <QFileInfo>

namespace tw::filing {

namespace mb = ui::mb;
using ui::InputBox;
using ui::MsgBox;

StateEntryStop::StateEntryStop(QString t, QString x, int icon)
    : std::runtime_error(x.toStdString()), title(std::move(t)), text(std::move(x)), iconStyle(icon) {}

void stopRun(const QString& text, int style, const QString& title, int focus) {
    throw RunStop{text, style, title, focus};
}

void checkTransmitterTin(const QString& tin, int focus) {
    if (vb::Trim(tin).size() != 9)
        stopRun(QStringLiteral("Please enter a 9 digit Tax Id Number for the Transmitter."), mb::OKOnly | mb::Exclamation,
                QStringLiteral("Transmitter Tax Id not 9 digits"), focus);
}

void checkReportedYear(const QString& year, int focus) {
    if (!priorYearConfirmed(year))
        stopRun(QStringLiteral("Please select the correct Payment Year."), mb::OKOnly | mb::Information,
                QStringLiteral("Select Applicable Payment Year"), focus);
}

void checkContact(const QString& name, const QString& phone, int nameFocus, int phoneFocus) {
    if (vb::Trim(name).isEmpty())
        stopRun(QStringLiteral("Please enter the name of the person to contact regarding this Magnetic/Electronic filing."),
                mb::OKOnly | mb::Critical, QStringLiteral("Missing Name of Contact Person"), nameFocus);
    if (digitsOf(phone).isEmpty())
        stopRun(QStringLiteral("Please enter the telephone number of the person to contact regarding this "
                               "Magnetic/Electronic filing."),
                mb::OKOnly | mb::Critical, QStringLiteral("Missing Telephone Number of Contact Person"), phoneFocus);
}

void checkFilerTin(const QString& tin, const QString& titleTail) {
    if (vb::Trim(tin).size() != 9)
        stopRun(QStringLiteral("Please review the Payer's Tax ID number. It must be a valid 9 digit Tax Id Number."),
                mb::OKOnly | mb::Information, QStringLiteral("Payer's Tax Id Number needs review") + titleTail);
}

namespace {

// The existing file of `folder` named `name` whatever its letter case, or empty.
// An earlier file of the name, or a link at it (which the new file takes the
// place of, whatever it leads to).
QString existingFile(const QString& folder, const QString& name) {
    const QString p = Paths::resolve(folder, name);
    return QFileInfo(p).isFile() || isLink(p) ? p : QString();
}

}  // namespace

RunFrame::RunFrame(RunSide& side, RunSetting setting)
    : side_(side), setting_(std::move(setting)),
      summary_(*setting_.printer, [this](std::function<void()> page) { publish(std::move(page)); }) {}

RunFrame::~RunFrame() = default;

void RunFrame::hourglassOn() {
    ui::Screen::setMousePointer(ui::pointer::Hourglass);
    hourglass_ = true;
}

void RunFrame::hourglassOff() {
    if (hourglass_) ui::Screen::setMousePointer(ui::pointer::Default);
    hourglass_ = false;
}

void RunFrame::askDepartment() { department_ = ui::askDepartment(side_.texts().department).filter; }

bool RunFrame::askScope() {
    state_ = nullptr;
    const int a = MsgBox(side_.texts().scopeQuestion, mb::YesNoCancel, QStringLiteral("Type of Filing Federal or State"));
    if (a == mb::Yes) return true;
    if (a == mb::Cancel)
        stopRun(QStringLiteral("Aborting electronic filing process. Please determine if you are doing a Federal filing "
                               "or a State filing."),
                mb::OKOnly, QStringLiteral("Aborting process."));
    const QString abbreviation = InputBox(QStringLiteral("Enter the 2 character STate abbreviation of the state being "
                                                         "processed. Example: CT for Connecticut"),
                                          QStringLiteral("Enter STate abbreviation"))
                                     .toUpper();
    // Two letters: ".." or "1A" is no abbreviation.
    if (!isStateAbbreviation(abbreviation)) {
        MsgBox(QStringLiteral("State abbreviation must be 2 alpha characters. Please re-enter."), mb::OKOnly,
               QStringLiteral("Invalid STate abbreviation"));
        return false;
    }
    const StateRow* row = stateRow(abbreviation);
    if (!row || !side_.files(*row))
        stopRun(abbreviation + QStringLiteral(" is not currently supported. Please contact Tech Support."), mb::OKOnly,
                QStringLiteral("Unsupported State"));
    state_ = row;
    side_.stateChosen(*row);
    return true;
}

void RunFrame::prepareFolder() {
    const bool atDiskette = side_.texts().settledAtDiskette;
    const QString& typed = setting_.typedFolder;
    const bool ready = prepareOutputFolder(typed, folderText_, folder_, [&] {
        if (!atDiskette) return;
        hourglassOn();
        shownFolder_ = withClosingSeparator(typed);
    });
    if (!ready) throw RunStop{QString(), mb::OKOnly, QString(), RunStop::CloseFocus};
    if (!atDiskette) shownFolder_ = folderText_;
}

// The path a planned file is written to; an earlier file of the name is
// replaced only after the user agreed, and only once the run is complete.
// The question names the earlier file as it is written in the folder.
QString RunFrame::target(const PlannedFile& f) {
    const QString existing = existingFile(folder_, f.name);
    if (existing.isEmpty()) return QDir(folder_).filePath(f.createdName.isEmpty() ? f.name : f.createdName);
    const bool link = isLink(existing);
    const QString question =
        link ? QStringLiteral("The file ") + folderText_ + QFileInfo(existing).fileName() +
                   QStringLiteral(" is a link to %1. Replace the link with the new file? What it leads to is left as it is.")
                       .arg(QDir::toNativeSeparators(linkTarget(existing)))
             : QStringLiteral("The file ") + folderText_ + QFileInfo(existing).fileName() +
                   QStringLiteral(" already exists. Overwrite the existing file?");
    // A link is told whether or not the run asks about an earlier file.
    if ((f.askOverwrite || link) &&
        MsgBox(question, mb::OKCancel, QStringLiteral("Caution: Output file already exists!")) != mb::OK)
        stopRun(QStringLiteral("Aborting as requested."), mb::OKOnly,
                QStringLiteral("Aborting output file creation as requested"));
    return existing;
}

void RunFrame::openFiles() {
    const std::vector<PlannedFile> planned = side_.plannedFiles();
    std::vector<QString> targets;
    for (const PlannedFile& f : planned) targets.push_back(target(f));
    main_ = &files_.open(targets.at(0));
    if (targets.size() > 1) stateReturn_ = &files_.open(targets.at(1));
    for (const OutputFile* f : {main_, stateReturn_})
        if (f && QFileInfo(f->path()).isFile()) replacing_.emplace_back(f, QFileInfo(f->path()).fileName());
}

void RunFrame::fileStateReturn(const StateReturnMakers& m) {
    switch (state().stateReturn) {
    case StateReturn::Connecticut: stateReturn_->line(m.connecticut()); break;
    case StateReturn::NewJersey: stateReturn_->line(m.newJersey()); break;
    case StateReturn::NorthCarolina: {
        const Nc3Answers answers = m.northCarolinaAnswers();
        stateReturn_->line(m.northCarolina(answers));
        countNc3Return(nc3_, answers);
        break;
    }
    case StateReturn::Vermont:
        stateReturn_->line(m.vermont());
        ++wh434Records_;
        break;
    case StateReturn::None: break;
    }
}

// The NC-3 file ends in its EOF line, the WH-434 file in its trailer.
void RunFrame::endStateReturn() {
    if (!stateReturn_) return;
    const StateReturn kind = state().stateReturn;
    if (kind == StateReturn::NorthCarolina) stateReturn_->line(nc3EofLine(nc3_, now()));
    if (kind == StateReturn::Vermont) stateReturn_->line(wh434Trailer(wh434Records_), false);
}

db::Database& RunFrame::database() {
    // The check of the file, where this process has not made it yet, runs
    // beside the run; nothing is published before it has passed.
    if (!db_) db_ = db::DBEngine::OpenCheckingBeside(setting_.databasePath);
    return *db_;
}

void RunFrame::execute() {
    side_.checkInput();
    // A folder text that names no folder is refused before anything is asked.
    checkFolderText(setting_.typedFolder);
    if (side_.filers().empty()) throw side_.nothingFiled();
    side_.beforeQuestions();
    const bool departmentAgain = side_.texts().scopeAgainAsksDepartment;
    askDepartment();
    while (!askScope())
        if (departmentAgain) askDepartment();
    prepareFolder();
    openFiles();
    if (!hourglass_ && !side_.texts().settledAtDiskette) hourglassOn();
    progress_.emplace(QStringLiteral("Electronic filing"));
    side_.begin();
    if (!department_.isEmpty() && side_.filers().size() > 1)
        stopRun(QStringLiteral("You can only select a single %1, if you are filtering on a Department No. or Name. "
                               "Please select only one %1.")
                    .arg(side_.texts().filer),
                mb::OKOnly, QStringLiteral("Too many %1s selected to filter by Department.").arg(side_.texts().filer));
    database();
    const std::vector<qint64>& filers = side_.filers();
    const QString file = QFileInfo(main_->path()).fileName();
    for (size_t i = 0; i < filers.size(); ++i) {
        rowsRead_ = 0;
        countFilerRows_ = nullptr;
        filerRows_.reset();
        progress_->doing(QStringLiteral("Writing %1: %2 %3 of %4")
                             .arg(file, side_.texts().filerNoun)
                             .arg(i + 1)
                             .arg(filers.size()));
        side_.filer(filers[i]);
        reportRows();
    }
    endReading();  // every filer's rows read
    side_.end();
    endStateReturn();
}

void RunFrame::filerRows(std::function<qint64()> count) {
    countFilerRows_ = std::move(count);
    filerRows_.reset();
    reportRows();
}

void RunFrame::rowRead() {
    // The progress window is asked at the first row and every RowsBetweenReports
    // rows after it (and at the filer's end), not at every row: asking it
    // reads the clock.
    if (rowsRead_++ % RowsBetweenReports == 0) reportRows();
}

void RunFrame::reportRows() {
    if (!progress_ || !progress_->drawsNow()) return;
    if (!filerRows_) {
        // The rows may be read ahead on a thread of their own: the count
        // waits for the connection between two of their rows.
        std::lock_guard<std::mutex> use(connectionUse_);
        filerRows_ = countFilerRows_ ? countFilerRows_() : 0;
    }
    progress_->counted(rowsRead_, *filerRows_, side_.texts().rowUnit);
}

void RunFrame::publish(std::function<void()> output) {
    if (db_ && !db_->connection().soundByNow()) {
        held_.push_back(std::move(output));
        return;
    }
    releaseHeld();
    output();
}

void RunFrame::releaseHeld() {
    std::vector<std::function<void()>> held;
    held.swap(held_);
    for (const auto& output : held) output();
}

// Ends a run that stopped, its reading ahead first; true when the caller then
// tells its stop. A run that stops while the check of its database still runs
// beside it waits for the check: a file the check refuses is told as an
// opening tells it, in the place of whatever the run itself ran into (false),
// and what the run held back for the check is dropped. Over a sound file that
// output (the summary pages of the filers done before the stop) goes out
// first, as it would have while the run went on; a printer that refuses it is
// told.
bool RunFrame::stopOver() {
    endReading();
    if (db_) {
        try {
            db_->connection().requireSound();
        } catch (const VbError& e) {
            stopped();
            showVbError(e);
            return false;
        }
        if (!db_->connection().soundByNow()) {
            // The check refused the file before the stop: the stop's own
            // error tells it.
            stopped();
            return true;
        }
    }
    try {
        releaseHeld();
    } catch (const VbError& e) {
        showVbError(e);
    }
    stopped();
    return true;
}

RunFrame::Outcome RunFrame::runSide() {
    Outcome o;
    try {
        execute();
        // Nothing is published before the file read as sound.
        if (db_) db_->connection().requireSound();
        releaseHeld();
        try {
            o.files = files_.commit();
        } catch (const VbError& e) {
            // A file the disk or device refused at its name: the message
            // says so and what was kept, in words of its own.
            if (!isWriteRefused(e)) throw;
            stopped();
            showWriteRefused(e);
            o.folderText = shownFolder_;
            return o;
        }
        side_.committed(o.files);
        summary_.finish();
        progress_.reset();
        hourglassOff();
        side_.completionMessages(o.files);
        o.completed = true;
    } catch (const RunStop& s) {
        if (stopOver()) {
            if (!s.text.isEmpty()) MsgBox(s.text, s.style, s.title);
            o.focus = s.focus;
        }
    } catch (const PromptStop& s) {
        if (stopOver()) MsgBox(s.text, mb::OKOnly, s.title);
    } catch (const OutputFolderStop& s) {
        if (stopOver()) {
            MsgBox(s.text, mb::OKOnly | mb::Exclamation, s.title);
            o.focus = RunStop::OutputFolderFocus;
        }
    } catch (const StateEntryStop& s) {
        if (stopOver()) MsgBox(s.text, mb::OKOnly | s.iconStyle, s.title);
    } catch (const FieldError& e) {
        if (stopOver()) showFieldError(e);
    } catch (const VbError& e) {
        if (stopOver()) showVbError(e);
    } catch (const std::exception& e) {
        if (stopOver()) showUnexpectedError(err::InvalidArgument, QString::fromStdString(e.what()));
    }
    o.folderText = shownFolder_;
    return o;
}

void RunFrame::showFieldError(const FieldError& e) const {
    const RunTexts& t = side_.texts();
    const QString subject = e.namesField ? QStringLiteral("the ") + e.field : t.fieldErrorSubject;
    MsgBox(side_.fieldErrorPlace() + QStringLiteral(": ") + e.message() + t.fieldErrorAdvice.arg(subject),
           mb::OKOnly | mb::Exclamation, QStringLiteral("Value does not fit the electronic file"));
}

void RunFrame::showVbError(const VbError& e) const {
    // A damaged database's message says what is wrong, that nothing was
    // changed and how the data comes back: it stands as it is.
    if (db::Connection::isDamaged(e)) {
        MsgBox(e.description(), mb::OKOnly | mb::Critical, QStringLiteral("Damaged database file"));
        return;
    }
    if (isDiskFull(e)) {
        showDiskFull(e);
        return;
    }
    if (isWriteRefused(e)) {
        showWriteRefused(e);
        return;
    }
    if (side_.showVbError(e)) return;
    if (e.number() == err::StoredValueRefused)
        MsgBox(e.description() + QStringLiteral(" No file was created."), mb::OKOnly | mb::Exclamation,
               QStringLiteral("Record to correct"));
    else if (e.number() == err::InvalidUseOfNull)
        MsgBox(QStringLiteral("There is a problem with ") + side_.nullAmountPlace() + QStringLiteral(" unable to continue"),
               mb::OKOnly | mb::Information, QStringLiteral("Invalid use of Null"));
    else
        showUnexpectedError(e.number(), e.description());
}

// A full disk: which disk, and that every earlier file of the run's names
// is kept (the run's files were all dropped before the message).
void RunFrame::showDiskFull(const VbError& e) const {
    QStringList kept;
    for (const auto& [file, name] : replacing_)
        if (!file->committed()) kept << name;
    const bool noneSaved = !main_ || !main_->committed();
    QString text = e.description() + QStringLiteral("\n\n");
    if (noneSaved) text += QStringLiteral("No file of this run was saved");
    if (!kept.isEmpty())
        text += (noneSaved ? QStringLiteral("; the earlier ") : QStringLiteral("The earlier ")) +
                kept.join(QStringLiteral(" and ")) + (kept.size() == 1 ? QStringLiteral(" is kept") : QStringLiteral(" are kept"));
    text += QStringLiteral(". Make room on that disk, or choose another folder, and create the file again.");
    MsgBox(text, mb::OKOnly | mb::Exclamation, QStringLiteral("Electronic Output File Creation Aborted!"));
}

// A file the disk or device refused to write, as the run wrote it or as it
// took its name: what refused it and what was kept of it and, in a run of
// two files of which neither took its name, of the other one.
void RunFrame::showWriteRefused(const VbError& e) const {
    QString text = e.description();
    if (stateReturn_ && main_ && !main_->committed()) {
        QStringList kept;
        for (const auto& [file, name] : replacing_)
            if (file->path() != e.source() && !file->committed()) kept << name;
        text += QStringLiteral(" No other file of this run was saved");
        if (!kept.isEmpty())
            text += QStringLiteral("; the earlier ") + kept.join(QStringLiteral(" and ")) +
                    (kept.size() == 1 ? QStringLiteral(" is kept") : QStringLiteral(" are kept"));
        text += QLatin1Char('.');
    }
    MsgBox(text, mb::OKOnly | mb::Exclamation, QStringLiteral("Electronic Output File Creation Aborted!"));
}

// Ends the reading of the rows ahead of the run, and waits for it: no one
// reads the run's connection after it.
void RunFrame::endReading() {
    if (endReading_) endReading_();
}

void RunFrame::stopped() {
    held_.clear();
    progress_.reset();
    files_.discard();
    hourglassOff();
}

}  // namespace tw::filing
