#pragma once
// The frame of a filing run, the same for the W-2 (EFW2) and the 1099 (FIRE)
// runs: the checks of the screen's entries that both screens make, the
// department and filing scope questions, the output folder and the files
// with their overwrite prompts, the hourglass and the progress window, the
// database, the walk over the chosen filers, each filer's state return and
// the line that ends the return's file, and the ending: every file committed
// together when the run is complete, or every unfinished file removed (and
// every earlier file left as it was) whatever the way out, with the stop's
// message.
//
// A run is a `RunSide` handed to a `RunFrame`: its records (the header, one
// filer's records, the trailer), its texts and the questions that are its
// own. The side reads what the frame decided through the `RunFrame`.
#include "filing/OutputFiles.h"
#include "filing/ReadAhead.h"
#include "filing/StateReturns.h"
#include "filing/StateTable.h"
#include "filing/SummaryPage.h"
#include "platform/db/Database.h"
#include "platform/ui/DepartmentQuestion.h"
#include "platform/ui/Progress.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

namespace tw {
class VbError;
}

namespace tw::filing {

struct FieldError;

// Ends the run with a message (none when `text` is empty). `focus` is the
// side's: the field its screen puts the focus on afterwards.
struct RunStop {
    // The focus of a stop that leaves the filing screen by its Close button.
    static constexpr int CloseFocus = -1;
    // The focus of a stop about the output folder: its box.
    static constexpr int OutputFolderFocus = -2;
    QString text;
    int style = 0;  // message box buttons and icon
    QString title;
    int focus = 0;
};

// [[noreturn]] helper: throws RunStop.
[[noreturn]] void stopRun(const QString& text, int style, const QString& title = QString(), int focus = 0);
// The same with the side's enumeration of the fields its screen focuses.
template <class Focus>
    requires std::is_enum_v<Focus>
[[noreturn]] void stopRun(const QString& text, int style, const QString& title, Focus focus) {
    stopRun(text, style, title, static_cast<int>(focus));
}

// A state id or state entry that cannot be filed; the sides' own stops
// derive from it and say which icon their message takes.
struct StateEntryStop : std::runtime_error {
    StateEntryStop(QString title, QString text, int iconStyle);
    QString title;
    QString text;
    int iconStyle = 0;
};

// The checks of the entries both filing screens make, each stopping the run
// with its message and the side's field to focus: the transmitter's TIN of 9
// characters, the year reported (a year other than 2022 confirmed), the
// contact's name and a telephone number with digits.
void checkTransmitterTin(const QString& tin, int focus);
void checkReportedYear(const QString& year, int focus);
void checkContact(const QString& name, const QString& phone, int nameFocus, int phoneFocus);
// A filer's TIN must be 9 characters (blanks at either end left out);
// `titleTail` follows the stop's title.
void checkFilerTin(const QString& tin, const QString& titleTail = QString());

// The questions and messages of the frame in a side's words.
struct RunTexts {
    // "Include all Departments?" (Yes/No), then the department's input box.
    ui::DepartmentQuestion department;
    // "Is this a Federal filing?" (Yes/No/Cancel).
    QString scopeQuestion;
    // The filer of the side ("Employer", "Payer"), which the stop of a
    // department filter over more than one filer names.
    QString filer;
    // What the message of a value that does not fit its field says after it;
    // its %1 is what to correct: "the " and the field where the value is to
    // be corrected as that field (a name, an address), else
    // `fieldErrorSubject` (an amount or a number).
    QString fieldErrorAdvice;
    QString fieldErrorSubject;
    // An invalid state abbreviation asks the department question again too.
    bool scopeAgainAsksDepartment = false;
    // The hourglass comes on, and the screen learns its folder, right after
    // the diskette prompt; else the folder once it is ready and the hourglass
    // once the files are open.
    bool settledAtDiskette = false;
    // What the progress window names: a filer ("employer") and the rows the
    // run reads of it ("W-2 records").
    QString filerNoun, rowUnit;
};

// A file the run writes into its output folder.
struct PlannedFile {
    QString name;         // the name the messages show and an existing file is looked for under
    QString createdName;  // the name of a new file (empty: `name`)
    bool askOverwrite = true;
};

class RunFrame;

class RunSide {
public:
    virtual ~RunSide() = default;
    virtual const RunTexts& texts() const = 0;

    // Before anything is asked: the screen's entries (throw RunStop).
    virtual void checkInput() = 0;
    // The keys of the chosen filers, in the order chosen.
    virtual const std::vector<qint64>& filers() const = 0;
    // The stop of a run that files nothing.
    virtual RunStop nothingFiled() const = 0;
    // After the checks, before the questions (the 1099 vendor settings).
    virtual void beforeQuestions() {}
    // Whether a state filing can be made for the row's state, and the
    // questions that follow the choice of a state (false: ask the scope again).
    virtual bool files(const StateRow& state) const = 0;
    virtual void stateChosen(const StateRow&) {}
    // The main file (first) and the state return file, named once the folder
    // is known; may ask (the Iowa BEN) or stop (a form type the state does
    // not take).
    virtual std::vector<PlannedFile> plannedFiles() = 0;
    // The records before the first filer (a state's header line first).
    virtual void begin() = 0;
    // One filer's records, its state return (RunFrame::fileStateReturn) and
    // its summary page.
    virtual void filer(qint64 key) = 0;
    // The records after the last filer (the frame then ends the state
    // return's file).
    virtual void end() = 0;
    // After the files are committed, with the hourglass still on; the
    // summary pages end after it (a PDF file takes them all).
    virtual void committed(const QStringList& files) { (void)files; }
    // The completion messages, with the hourglass off.
    virtual void completionMessages(const QStringList& files) = 0;

    // Where the run was, for the message of a value that does not fit its
    // field ("Employer ACME, employee ...").
    virtual QString fieldErrorPlace() const = 0;
    // Who the run was at, for the message of an amount without a value
    // ("There is a problem with <place> unable to continue").
    virtual QString nullAmountPlace() const = 0;
    // The message of another database or runtime error; false leaves it to
    // the frame's unexpected-error message.
    virtual bool showVbError(const VbError& e) const {
        (void)e;
        return false;
    }
};

// Where a run writes and what it reads.
struct RunSetting {
    QString typedFolder;             // the output folder as typed
    QString databasePath;            // the database the filers are read from
    std::function<QDateTime()> now;  // the moment of file names and time stamps
    print::Printer* printer;         // where the summary pages go
};

// What a run hands back to its screen; `Focus` is the side's enumeration of
// the fields its screen focuses after a stop (`None` first, `Close` for a
// stop that leaves the screen, `OutputFolder` for the output folder's box).
template <class Focus>
struct RunResult {
    bool completed = false;
    Focus focus = Focus::None;
    QString outputFolder;  // the folder text as the run settled it, with the system's separators
    QStringList files;     // full paths of the files of a complete run
};

// How a side makes each state return of one filer, asking its questions: the
// frame writes the one the run's state files.
struct StateReturnMakers {
    std::function<QString()> connecticut;
    std::function<QString()> newJersey;
    std::function<QString()> vermont;
    // The NC-3: its dialogue, then its record of the answers.
    std::function<Nc3Answers()> northCarolinaAnswers;
    std::function<QString(const Nc3Answers&)> northCarolina;
};

class RunFrame {
public:
    RunFrame(RunSide& side, RunSetting setting);
    ~RunFrame();

    // Runs the whole filing.
    template <class Focus>
    RunResult<Focus> run() {
        const Outcome o = runSide();
        const Focus focus = o.focus == RunStop::CloseFocus          ? Focus::Close
                            : o.focus == RunStop::OutputFolderFocus ? Focus::OutputFolder
                                                                    : static_cast<Focus>(o.focus);
        return {o.completed, focus, o.folderText, o.files};
    }

    // What the side reads while the run goes on.
    const QString& department() const { return department_; }
    // Whether a filer's record of department `departmentNo` is filed.
    bool inDepartment(const QString& departmentNo) const { return ui::matchesDepartment(departmentNo, department_); }
    bool stateFiling() const { return state_ != nullptr; }
    const StateRow& state() const { return state_ ? *state_ : federalRow(); }
    QString stateAbbreviation() const { return state_ ? QString::fromLatin1(state_->abbreviation) : QString(); }
    const QString& folderText() const { return folderText_; }
    const QString& folder() const { return folder_; }
    QDateTime now() const { return setting_.now(); }
    // The run's database, opened at its first use (at the latest as the
    // filers are read).
    // The run's summary pages, held back as publish() holds its output.
    SummaryPrint& summary() { return summary_; }
    db::Database& database();
    OutputFile& main() { return *main_; }
    OutputFile* stateReturn() { return stateReturn_; }
    void hourglassOn();
    void hourglassOff();
    // How far the run is, for its progress window: the side tells how the
    // filer in hand's rows are counted, once it can, then each row it has
    // read. The count is made only when the window shows it (a run that ends
    // before its window opens never counts), at most once a filer.
    void filerRows(std::function<qint64()> count);
    void rowRead();
    // The lock of the run's database connection while its rows are read
    // ahead of the run on a thread of their own (ReadAhead): the count of a
    // filer's rows takes it.
    std::mutex& connectionUse() { return connectionUse_; }
    // How the reading ahead of the run's rows is ended (FilerRows): after the
    // last filer, before the side's end, and at a stop, before it is told.
    void readsAhead(std::function<void()> end) { endReading_ = std::move(end); }

    // Output that must not leave the program before the run's database read
    // as sound (a summary page on a printer): made now once the check of the
    // database has passed, else held, in order, until it has (the run's end,
    // or its stop over a sound file); dropped when the file is damaged.
    void publish(std::function<void()> output);

    // Writes the filer's state return beside the state file, after its end
    // records, and counts it for the line that ends the file (none for a
    // state without a return).
    void fileStateReturn(const StateReturnMakers& makers);

private:
    struct Outcome {
        bool completed = false;
        int focus = 0;
        QString folderText;
        QStringList files;
    };
    Outcome runSide();
    void askDepartment();
    bool askScope();  // false: an invalid abbreviation, asked again
    void prepareFolder();
    void openFiles();
    QString target(const PlannedFile& f);
    void execute();
    void endStateReturn();
    void showFieldError(const FieldError& e) const;
    void showVbError(const VbError& e) const;
    void showDiskFull(const VbError& e) const;
    void showWriteRefused(const VbError& e) const;
    void stopped();
    void endReading();
    bool stopOver();
    void releaseHeld();

    RunSide& side_;
    RunSetting setting_;
    SummaryPrint summary_;
    QString department_;
    const StateRow* state_ = nullptr;
    QString folderText_, folder_;
    QString shownFolder_;  // the folder text the screen shows after the run
    std::unique_ptr<db::Database> db_;
    OutputFileSet files_;
    OutputFile* main_ = nullptr;
    OutputFile* stateReturn_ = nullptr;
    // The files of the run that replace an earlier file, with its name.
    std::vector<std::pair<const OutputFile*, QString>> replacing_;
    Nc3RunCounters nc3_;
    qint64 wh434Records_ = 0;
    bool hourglass_ = false;
    std::vector<std::function<void()>> held_;  // publish()
    // From the first record written to the run's end.
    std::optional<ui::RunProgress> progress_;
    void reportRows();
    qint64 rowsRead_ = 0;
    static constexpr qint64 RowsBetweenReports = 64;
    std::function<qint64()> countFilerRows_;
    std::optional<qint64> filerRows_;
    std::mutex connectionUse_;
    std::function<void()> endReading_;
};

// The rows of a set read forward in the order of their key, found by the
// keys of another set read in the same order: each row is read once by
// find() (findInto() reads it for each key that finds it), and a key without
// a row gives none. `Reader` reads the current row of the set; one that can
// read the key alone (`key()`) has a row read whole only when it is found, so
// rows nobody asks for are passed by their key.
template <class Reader>
class RowsByKey {
public:
    using Row = decltype(std::declval<const Reader&>().read());

    RowsByKey(db::Recordset& rows, qint64 Row::*key) : rows_(rows), reader_(rows), key_(key) { load(); }

    // The first row, before any is looked for; none for an empty set.
    const Row* first() { return have_ ? &row() : nullptr; }
    const Row* find(qint64 key) {
        while (have_ && currentKey_ < key) {
            rows_.MoveNext();
            load();
        }
        return have_ && currentKey_ == key ? &row() : nullptr;
    }
    // The row of `key` read into `into`, false when there is none: a row
    // handed on, with no copy of its texts. `into` may hold an earlier row,
    // whose buffers the reading reuses.
    bool findInto(qint64 key, Row& into) {
        while (have_ && currentKey_ < key) {
            rows_.MoveNext();
            load();
        }
        if (!have_ || currentKey_ != key) return false;
        if constexpr (requires(const Reader& r, Row& row) { r.read(row); }) {
            if (read_) {
                // Read already (to learn its key): handed on, and read again
                // should the key be asked for once more.
                std::swap(into, current_);
                read_ = false;
            } else {
                reader_.read(into);
            }
        } else {
            into = row();  // the texts shared, the row read once
        }
        return true;
    }

private:
    static constexpr bool ReadsKeyAlone = requires(const Reader& r) { r.key(); };

    void load() {
        have_ = !rows_.Eof();
        read_ = false;
        if (!have_) return;
        if constexpr (ReadsKeyAlone) {
            currentKey_ = reader_.key();
        } else {
            row();
            currentKey_ = current_.*key_;
        }
    }
    const Row& row() {
        if (!read_) {
            // A reader that reads into a row keeps the one row's buffers.
            if constexpr (requires(const Reader& r, Row& into) { r.read(into); }) reader_.read(current_);
            else current_ = reader_.read();
            read_ = true;
        }
        return current_;
    }

    db::Recordset& rows_;
    Reader reader_;
    qint64 Row::*key_;
    bool have_ = false;
    bool read_ = false;
    qint64 currentKey_ = 0;
    Row current_{};
};

// The rows of a run's filers read ahead of their records (ReadAhead), filer
// after filer in the run's order: each filer's item, then its child rows,
// each with its parent row found by key (RowsByKey), then the filer's end.
// `Filer` is what the side keeps of a filer's row. What the reading met waits
// in the item where the side would have met it reading row by row: what
// reading the filer's row throws comes out in the place of its item; a filer
// not on file, without rows or whose sets could not be opened is told by its
// item.
template <class Filer, class ChildReader, class ParentReader>
class FilerRows {
public:
    using Child = decltype(std::declval<const ChildReader&>().read());
    using Parent = typename RowsByKey<ParentReader>::Row;
    struct Item {
        enum class Kind { Opening, Row, End };
        Kind kind = Kind::Row;
        Filer filer;
        bool found = false;             // the filer's row is on file
        bool empty = false;             // it has no child or no parent rows
        std::exception_ptr setsError;   // opening its sets
        std::exception_ptr firstError;  // reading its first parent row
        Child child;
        std::exception_ptr childError;
        Parent parent;
        bool parentFound = false;  // looked for only where `wantsParent`
        std::exception_ptr parentError;

        // The child row, or what reading it threw.
        const Child& childRow() const {
            if (childError) std::rethrow_exception(childError);
            return child;
        }
        // The child row's parent row (none found), or what finding it threw.
        const Parent* parentRow() const {
            if (parentError) std::rethrow_exception(parentError);
            return parentFound ? &parent : nullptr;
        }
    };
    // A filer's child rows and their parents, each read forward in the order
    // of the parent's key.
    struct Sets {
        db::Recordset* children;
        db::Recordset* parents;
    };
    struct Walk {
        // Reads the filer's row into the item, false where it is not on
        // file; what it throws comes out in the place of the filer's item.
        std::function<bool(qint64 key, Filer& filer)> readFiler;
        // Opens the sets of the filer read. A filer without rows, or whose
        // sets could not be opened, is the run's last: nothing more is read.
        std::function<Sets(const Filer& filer)> openSets;
        qint64 Child::*parentKey;
        qint64 Parent::*parentRowKey;
        // Whether a child row's parent is looked for: a row the run files.
        std::function<bool(const Child&)> wantsParent = nullptr;
        // What the side keeps of the filer's first parent row (none found).
        std::function<void(const Parent* first, Filer& filer)> first = nullptr;
        bool moveFirst = false;  // the child rows are walked from MoveFirst
    };

    // The frame ends the reading after the last filer and at a stop.
    FilerRows(RunFrame& frame, const std::vector<qint64>& filers, Walk walk)
        : frame_(frame), filers_(filers), walk_(std::move(walk)) {
        frame_.readsAhead([this] { ahead_.reset(); });
    }
    ~FilerRows() { frame_.readsAhead(nullptr); }
    FilerRows(const FilerRows&) = delete;
    FilerRows& operator=(const FilerRows&) = delete;

    // The item of the side's next filer; the reading begins at the first.
    const Item& opening() {
        const Item& r = next();
        if (r.kind != Item::Kind::Opening) throw std::logic_error("the filers' rows are out of step with the run");
        return r;
    }
    // The filer's next child row, nullptr after its last.
    const Item* row() {
        const Item& r = next();
        return r.kind == Item::Kind::End ? nullptr : &r;
    }

private:
    const Item& next() {
        if (!ahead_) ahead_.emplace(frame_.connectionUse(), [this](Item& r) { return read(r); });
        const Item* r = ahead_->next();
        if (!r) throw std::logic_error("the filers' rows ended before the run did");
        return *r;
    }

    // The next item, on the reading thread.
    bool read(Item& r) {
        if (ended_) return false;
        if (!children_) return filer(r);
        db::Recordset& cs = *children_;
        if (begun_) cs.MoveNext();
        else if (walk_.moveFirst) cs.MoveFirst();
        begun_ = true;
        if (cs.Eof()) {
            r.kind = Item::Kind::End;
            children_ = nullptr;
            return true;
        }
        r.kind = Item::Kind::Row;
        r.childError = r.parentError = nullptr;
        r.parentFound = false;
        try {
            childReader_->read(r.child);
            if (walk_.wantsParent && !walk_.wantsParent(r.child)) return true;
        } catch (...) {
            r.childError = std::current_exception();
            ended_ = true;
            return true;
        }
        try {
            r.parentFound = parents_->findInto(r.child.*walk_.parentKey, r.parent);
        } catch (...) {
            r.parentError = std::current_exception();
            ended_ = true;
        }
        return true;
    }

    bool filer(Item& r) {
        if (next_ == filers_.size()) return false;
        r.kind = Item::Kind::Opening;
        r.found = r.empty = false;
        r.setsError = r.firstError = nullptr;
        ended_ = true;  // unless its rows are to be walked
        if (!walk_.readFiler(filers_[next_++], r.filer)) return true;
        r.found = true;
        Sets sets{};
        try {
            sets = walk_.openSets(r.filer);
            r.empty = sets.parents->Eof() || sets.children->Eof();
        } catch (...) {
            r.setsError = std::current_exception();
            return true;
        }
        if (r.empty) return true;
        try {
            parents_.emplace(*sets.parents, walk_.parentRowKey);
            if (walk_.first) walk_.first(parents_->first(), r.filer);
            childReader_.emplace(*sets.children, false);
        } catch (...) {
            r.firstError = std::current_exception();
            return true;
        }
        children_ = sets.children;
        begun_ = false;
        ended_ = false;
        return true;
    }

    RunFrame& frame_;
    const std::vector<qint64>& filers_;
    Walk walk_;
    size_t next_ = 0;
    bool ended_ = false;
    db::Recordset* children_ = nullptr;
    bool begun_ = false;
    std::optional<RowsByKey<ParentReader>> parents_;
    std::optional<ChildReader> childReader_;
    // Last, so that the reading ends before what it reads is gone.
    std::optional<ReadAhead<Item>> ahead_;
};

}  // namespace tw::filing
