#pragma once
// The frame of a filing run, the same for the W-2 (EFW2) and the 1099 (FIRE)
// runs: the checks of the screen's entries, the department and filing scope
// questions, the output folder and the files with their overwrite prompts,
// the hourglass and the progress window, the walk over the chosen filers,
// and the ending: every file
// committed together when the run is complete, or every unfinished file
// removed (and every earlier file left as it was) whatever the way out, with
// the stop's message.
//
// A run is a `RunSide` handed to `runFrame`: its records (the header, one
// filer's records, the trailer), its texts and the questions that are its
// own. The side reads what the frame decided through the `RunFrame` it is
// given.
#include "filing/OutputFiles.h"
#include "filing/StateTable.h"
#include "platform/ui/Progress.h"

#include <QString>
#include <QStringList>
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
    QString text;
    int style = 0;  // message box buttons and icon
    QString title;
    int focus = 0;
};

// A state id or state entry that cannot be filed; the sides' own stops
// derive from it and say which icon their message takes.
struct StateEntryStop : std::runtime_error {
    StateEntryStop(QString title, QString text, int iconStyle);
    QString title;
    QString text;
    int iconStyle = 0;
};

// The questions and messages of the frame in a side's words.
struct RunTexts {
    // "Include all Departments?" (Yes/No), then the department's input box.
    QString departmentQuestion, departmentTitle, departmentPrompt, departmentPromptTitle;
    int departmentWidth = 4;
    // "Is this a Federal filing?" (Yes/No/Cancel).
    QString scopeQuestion;
    // A department filter over more than one filer.
    QString oneFilerOnlyText, oneFilerOnlyTitle;
    // An invalid state abbreviation asks the department question again too.
    bool scopeAgainAsksDepartment = false;
    // The hourglass comes on, and the side learns its folder, right after the
    // diskette prompt; else the folder once it is ready and the hourglass once
    // the files are open.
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
    // The output folder as typed, and its text with the closing separator
    // once the dialogue has settled it.
    virtual QString typedFolder() const = 0;
    virtual void folderChosen(const QString& folderText) { (void)folderText; }
    // The main file (first) and the state return file, named once the folder
    // is known; may ask (the Iowa BEN) or stop (a form type the state does
    // not take).
    virtual std::vector<PlannedFile> plannedFiles() = 0;
    // The records before the first filer (a state's header line first).
    virtual void begin() = 0;
    // Opens what the filers are read from.
    virtual void openDatabase() = 0;
    // One filer's records and its summary page.
    virtual void filer(qint64 key) = 0;
    // The records after the last filer.
    virtual void end() = 0;
    // After the files are committed, with the hourglass still on.
    virtual void committed(const QStringList& files) { (void)files; }
    // The completion messages, with the hourglass off.
    virtual void completionMessages(const QStringList& files) = 0;

    // The message of a value that does not fit its field, naming where the run was.
    virtual void showFieldError(const FieldError& e) const = 0;
    // The message of a database or runtime error; false leaves it to the
    // frame's unexpected-error message.
    virtual bool showVbError(const VbError& e) const = 0;
};

class RunFrame {
public:
    explicit RunFrame(RunSide& side) : side_(side) {}

    // Runs the whole filing: true when complete (its files committed), false
    // when it stopped; `focus` is the focus of the stop.
    bool run(QStringList& files, int& focus);

    // What the side reads while the run goes on.
    const QString& department() const { return department_; }
    bool stateFiling() const { return state_ != nullptr; }
    const StateRow& state() const { return state_ ? *state_ : federalRow(); }
    QString stateAbbreviation() const { return state_ ? QString::fromLatin1(state_->abbreviation) : QString(); }
    const QString& folderText() const { return folderText_; }
    const QString& folder() const { return folder_; }
    OutputFile& main() { return *main_; }
    OutputFile* stateReturn() { return stateReturn_; }
    void hourglassOn();
    void hourglassOff();
    // How far the run is, for its progress window: the side tells how many
    // rows the filer in hand has, once it knows, then each row it has read.
    void filerRows(qint64 total);
    void rowRead();

private:
    void askDepartment();
    bool askScope();  // false: an invalid abbreviation, asked again
    void prepareFolder();
    void openFiles();
    QString target(const PlannedFile& f);
    void execute();
    void stopped();

    RunSide& side_;
    QString department_;
    const StateRow* state_ = nullptr;
    QString folderText_, folder_;
    OutputFileSet files_;
    OutputFile* main_ = nullptr;
    OutputFile* stateReturn_ = nullptr;
    bool hourglass_ = false;
    // From the first record written to the run's end.
    std::optional<ui::RunProgress> progress_;
    qint64 rowsRead_ = 0, filerRows_ = 0;
};

// [[noreturn]] helper: throws RunStop.
[[noreturn]] void stopRun(const QString& text, int style, const QString& title = QString(), int focus = 0);

}  // namespace tw::filing
