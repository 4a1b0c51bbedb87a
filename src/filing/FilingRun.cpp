#include "filing/FilingRun.h"

#include "filing/FixedFields.h"
#include "filing/OutputFolder.h"
#include "filing/Prompts.h"
#include "platform/core/Paths.h"
#include "platform/core/VbError.h"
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

namespace {

// The existing file of `folder` named `name` whatever its letter case, or empty.
QString existingFile(const QString& folder, const QString& name) {
    const QString p = Paths::resolve(folder, name);
    return QFileInfo(p).isFile() ? p : QString();
}

}  // namespace

void RunFrame::hourglassOn() {
    ui::Screen::setMousePointer(ui::pointer::Hourglass);
    hourglass_ = true;
}

void RunFrame::hourglassOff() {
    if (hourglass_) ui::Screen::setMousePointer(ui::pointer::Default);
    hourglass_ = false;
}

void RunFrame::askDepartment() {
    const RunTexts& t = side_.texts();
    department_.clear();
    if (MsgBox(t.departmentQuestion, mb::YesNo, t.departmentTitle) == mb::Yes) return;
    const QString answer = InputBox(t.departmentPrompt, t.departmentPromptTitle);
    department_ = vb::RTrim(answer.toUpper().left(t.departmentWidth));
}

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
    const QString typed = side_.typedFolder();
    const bool ready = prepareOutputFolder(typed, folderText_, folder_, [&] {
        if (!atDiskette) return;
        hourglassOn();
        side_.folderChosen(withClosingSeparator(typed));
    });
    if (!ready) throw RunStop{QString(), mb::OKOnly, QString(), RunStop::CloseFocus};
    if (!atDiskette) side_.folderChosen(folderText_);
}

// The path a planned file is written to; an earlier file of the name is
// replaced only after the user agreed, and only once the run is complete.
QString RunFrame::target(const PlannedFile& f) {
    const QString existing = existingFile(folder_, f.name);
    if (existing.isEmpty()) return QDir(folder_).filePath(f.createdName.isEmpty() ? f.name : f.createdName);
    if (f.askOverwrite &&
        MsgBox(QStringLiteral("The file ") + folderText_ + f.name + QStringLiteral(" already exists. Overwrite the existing file?"),
               mb::OKCancel, QStringLiteral("Caution: Output file already exists!")) != mb::OK)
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
}

void RunFrame::execute() {
    side_.checkInput();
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
        stopRun(side_.texts().oneFilerOnlyText, mb::OKOnly, side_.texts().oneFilerOnlyTitle);
    side_.openDatabase();
    const std::vector<qint64>& filers = side_.filers();
    const QString file = QFileInfo(main_->path()).fileName();
    for (size_t i = 0; i < filers.size(); ++i) {
        rowsRead_ = filerRows_ = 0;
        progress_->doing(QStringLiteral("Writing %1: %2 %3 of %4")
                             .arg(file, side_.texts().filerNoun)
                             .arg(i + 1)
                             .arg(filers.size()));
        side_.filer(filers[i]);
    }
    side_.end();
}

void RunFrame::filerRows(qint64 total) {
    filerRows_ = total;
    if (progress_) progress_->counted(rowsRead_, filerRows_, side_.texts().rowUnit);
}

void RunFrame::rowRead() {
    if (progress_) progress_->counted(++rowsRead_, filerRows_, side_.texts().rowUnit);
}

bool RunFrame::run(QStringList& files, int& focus) {
    focus = 0;
    try {
        execute();
        files = files_.commit();
        side_.committed(files);
        progress_.reset();
        hourglassOff();
        side_.completionMessages(files);
        return true;
    } catch (const RunStop& s) {
        stopped();
        if (!s.text.isEmpty()) MsgBox(s.text, s.style, s.title);
        focus = s.focus;
    } catch (const PromptStop& s) {
        stopped();
        MsgBox(s.text, mb::OKOnly, s.title);
    } catch (const StateEntryStop& s) {
        stopped();
        MsgBox(s.text, mb::OKOnly | s.iconStyle, s.title);
    } catch (const FieldError& e) {
        stopped();
        side_.showFieldError(e);
    } catch (const VbError& e) {
        stopped();
        if (!side_.showVbError(e)) showUnexpectedError(e.number(), e.description());
    } catch (const std::exception& e) {
        stopped();
        showUnexpectedError(err::InvalidArgument, QString::fromStdString(e.what()));
    }
    return false;
}

void RunFrame::stopped() {
    progress_.reset();
    files_.discard();
    hourglassOff();
}

}  // namespace tw::filing
