#pragma once
// The life cycle that every record screen shares (employers, employees, W-2
// amounts, payers, payees and the amount screens): a browse state, an edit
// state after Add or Edit, and an empty state over an empty table, each with
// the set of commands the screen enables in it; the editing flag; the save
// confirmation; the field-entry chain on Enter; the focus highlight; and the
// handling of database errors by number with the screen's own texts.
//
// A screen describes its wiring as data (RecordWiring: the navigator, the
// commands with their tool tips and handlers, the command sets of the
// states, the counter, the entry fields, the chain and the highlight, and
// the texts of Find, List Records and Delete), hands it to wire(), and calls
// addRecord(), editRecord(), saveRecord(), findRecord(), listRecords(),
// confirmDelete(), deleteRecord() and zoomTo() from its own handlers.
#include "ScreenColor.h"
#include "ScreenRoles.h"
#include "platform/core/VbError.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/EntryFields.h"
#include "platform/ui/Form.h"
#include "platform/ui/TypingGate.h"
#include "shell/ScreenNames.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QGridLayout;
class QHBoxLayout;
class QLayout;
class QResizeEvent;

namespace tw::shell {

enum class RecordState { Browse, Edit, Empty };

// The text Find searches for, from the answer typed into its box: what comes
// before the first apostrophe, at most its first 10 characters, not trimmed.
// Empty: there is nothing to look for.
QString findTextOf(const QString& answer);

// The tool tip of every record navigator.
inline const QString NavigatorToolTip =
    QStringLiteral("|< = First record, < = Previous record, > = Next record, >| = Last record");

// The handlers whose errors a screen words in its own way.
enum class Handler { Load, Add, Edit, Save, Delete, Find, Zoom, Other };

// One control of a field line and its width in capitals; 0 keeps the
// control's own width (labels, check boxes). `gap` is the room before it in
// pixels; below 0 takes the usual room of a field row (see fieldRow), which
// is none before the first.
struct FieldCell {
    QWidget* widget = nullptr;
    int chars = 0;
    int gap = -1;
};

// How a field line lies over the two columns of a field grid.
enum class FieldSpread {
    BesideLabel,  // the label (if any) in the label column, the controls after it
    Across,       // the controls from the label column on, packed to the left
    Fill,         // the one control filling both columns (headings, frames)
};

// One line of a field grid: its label and the controls that share the line.
struct FieldLine {
    QWidget* label = nullptr;
    std::vector<FieldCell> cells;
    FieldSpread spread = FieldSpread::BesideLabel;

    static FieldLine across(std::vector<FieldCell> cells) { return {nullptr, std::move(cells), FieldSpread::Across}; }
    static FieldLine fill(QWidget* w) { return {nullptr, {{w}}, FieldSpread::Fill}; }
};

// The spacing of a field grid.
struct FieldGridStyle {
    int columnGap = 6;          // between the label column and the fields
    int rowGap = 6;             // between the lines; below 0 the layout's own
    int labelWidth = 0;         // the least width of the label column
    bool stretchBelow = true;   // the lines keep to the top of the room
};

// One command of the record-command bar: its button, tool tip and handler.
struct RecordCommand {
    ui::CommandButton* button = nullptr;
    QString toolTip;  // empty: none
    std::function<void()> click;
    // The screen the command opens: while that screen is not part of the
    // program the command stays disabled in every state.
    QString opens;
};

// A masked entry field: its mask (with "_" in the empty positions), its
// column of the navigator's row and its tool tip. It takes the focus
// highlight.
struct RecordField {
    ui::MaskedEdit* field = nullptr;
    QString mask;
    QString column;   // empty: not bound
    QString toolTip;  // empty: none
};

// Another control bound to a column of the navigator's row.
struct RecordBinding {
    ui::Bindable* control = nullptr;
    QString column;
};

// A tool tip of a control that is neither a command nor a masked field.
struct RecordToolTip {
    ui::Control* control = nullptr;
    QString text;
};

// The Click handler of a control that is not a command.
struct RecordClick {
    ui::Control* control = nullptr;
    std::function<void()> click;
};

// Find: asks for the start of a record's text and goes to the first record
// whose column begins with it (findTextOf the answer).
struct RecordFind {
    QString prompt;  // the input box's prompt and title
    QString title;
    QString column;    // the column whose start is compared
    QString notFound;  // the message of a miss ("Find Error"), %1 the text
    // The command that takes the focus after a miss (Find itself) and the
    // one that takes it after a match, while it is enabled (Zoom).
    ui::Control* retry = nullptr;
    ui::Control* next = nullptr;
};

// List Records: the grid of the records that lies over the fields; a click
// on a row makes it current and hides the grid.
struct RecordList {
    ui::DataGrid* grid = nullptr;
    // The columns it shows; empty: every column. They stand in the table's
    // order, sized to their contents, or with `givenOrder` in this order.
    QStringList columns;
    bool givenOrder = false;
};

// How a record screen is wired, stated as data and applied by wire().
struct RecordWiring {
    // The record navigator: its current row is the screen's current record.
    ui::DataControl* navigator = nullptr;
    QString navigatorCaption;
    QString navigatorToolTip = NavigatorToolTip;
    // The navigator's Reposition handler, if any.
    std::function<void()> reposition;

    // Add, Save and Close, which are also among `commands`.
    ui::CommandButton* add = nullptr;
    ui::CommandButton* save = nullptr;
    ui::CommandButton* close = nullptr;
    // Every command of the record-command bar and its launchers.
    std::vector<RecordCommand> commands;
    // False: the screen's handlers set the commands themselves and the
    // states switch only Save and the navigator.
    bool statesSetCommands = true;
    // The commands that stay enabled in the edit state (Save always does).
    std::vector<QWidget*> enabledInEdit;
    // The commands enabled over an empty table (Add and Close always are).
    std::vector<QWidget*> enabledWhenEmpty;

    // The control that takes the focus after Add and Edit.
    ui::Control* firstField = nullptr;
    // The counter table a new row takes its key from, and the hidden key
    // box the key is written to; empty: the row brings its own key.
    QString counterTable;
    QString keyControl;

    std::vector<RecordField> fields;
    // Boxes that only show (a header): disabled, their text kept black.
    std::vector<ui::TextBox*> displayOnly;
    std::vector<RecordBinding> bindings;
    std::vector<RecordToolTip> toolTips;
    std::vector<RecordClick> clicks;

    // The field-entry chain, in order.
    std::vector<ui::Control*> chain;
    // The focus highlight beyond `fields`: entry fields return to the
    // window colour, check boxes and option buttons to the screen colour.
    std::vector<ui::Control*> highlighted;
    std::vector<ui::Control*> highlightedChecks;

    RecordFind find;
    RecordList list;
    // The questions before Delete (titled "Delete Record"), in order: each
    // to be answered Yes (Yes and No, No the default, a critical icon) with
    // `deleteAsksYesNo`, else OK (OK and Cancel).
    std::vector<QString> deleteQuestions;
    bool deleteAsksYesNo = false;
};

// How Zoom reads the children of the current record into the screen below:
// the record source and its parameters. With `keepRowsReadOnLoad`, a screen
// below that Zoom has just loaded keeps the rows it read on loading when it
// read them with this record source.
struct ZoomRows {
    QString recordSource;
    std::vector<Value> params;
    bool keepRowsReadOnLoad = false;
};

class RecordScreen : public ui::Form {
    Q_OBJECT
public:
    RecordScreen(const QString& name, const QString& colorFile);

    enum class SaveResult { Stored, Cancelled, CheckFailed, Failed };

    RecordState state() const { return state_; }
    // False after Add (a new row), true after Edit; false at load.
    bool editingFlag() const { return editing_; }
    // The colour setting's text as read at load; check boxes and option
    // buttons return to its colour when they lose the focus.
    QString FormBackColor;
    // The screen colour in effect: the setting's, or the design colour.
    ui::VbColor screenColor() const;

protected:
    // Applies the screen's wiring: the navigator's caption, tool tip and
    // handler, the commands' tool tips and handlers, the masks, tool tips
    // and bindings of the fields, the field-entry chain and the highlight.
    void wire(const RecordWiring& w);
    // A handler of this screen, to be bound to a control in the wiring.
    template <class S> std::function<void()> handler(void (S::*method)()) {
        S* screen = static_cast<S*>(this);
        return [screen, method] { (screen->*method)(); };
    }

    // ---- Shared machinery ----
    void setState(RecordState s);
    // Disables every command whose screen is not part of the program.
    void disableUnavailableCommands();
    // Reads the colour setting, paints the screen and `painted`, keeps the
    // text in FormBackColor. A missing setting leaves the design colours.
    bool applyColor(std::initializer_list<ui::Control*> painted);
    // The field-entry chain, in order.
    const std::vector<ui::Control*>& fieldChain() const { return chain_; }
    // Enter in a chain control moves the focus to the next; Enter in the
    // last goes to Save while Save is enabled, else runs
    // enterInLastWithSaveDisabled(). The chain's controls take no typing
    // outside the edit state, so nothing typed is lost without a word.
    void setFieldChain(const std::vector<ui::Control*>& chain);
    // Entry fields turn light yellow with the focus and back to the window
    // colour; check boxes and option buttons back to the screen colour.
    void setFocusHighlight(const std::vector<ui::Control*>& fields, const std::vector<ui::Control*>& checks);

    // Opens the navigator's record source; over an empty set the screen's
    // empty-table message (reportError(Load, 3021)) and the empty state.
    void openRecords();
    // Closes the screen once the running handler has ended, through its
    // Close button: after its records could not be opened.
    void closeUnopened();

    // Add and Edit: start the pending row, the edit state, focus on the first
    // field. They return false when the engine refused (the error was shown).
    bool addRecord();
    bool editRecord();

    // The save of the pending row: the screen's checks (a refused row stays
    // pending, asked nothing), the new key (drawn once for a new row), the
    // confirmation (Cancel discards the row), then on OK the store. A
    // duplicate key or a cancelled action discards the row; any other error
    // is shown and the row stays pending in the edit state.
    SaveResult saveRecord();

    // Lays out a record screen's page: the fields area with the list grid
    // over it, then the command bar: `commands` in the first row, the
    // navigator and `launchers` in the second. Tab follows the field-entry
    // chain, then the commands and the launchers.
    void layOutRecordPage(QWidget* fieldsArea, QWidget* grid, const std::vector<ui::CommandButton*>& commands,
                          const std::vector<ui::CommandButton*>& launchers);

    // Lays out a record screen's page: `fields` (the entry fields, and the
    // header unless it is given apart) scroll inside the window where the
    // design is larger than the screen; the command bar `bar` stays in view
    // under them, and a `header` over them. `margins` are the page's own;
    // the scroll bars lie at the window's edges.
    void setPage(QLayout* fields, QLayout* bar, const QMargins& margins = QMargins(16, 12, 16, 12), int spacing = 8,
                 QLayout* header = nullptr);

    // The width of an entry field for `chars` capitals in the widget's font.
    static int fieldWidth(const QWidget& w, int chars);
    // Controls that share a line of the form, left to right, the rest of the
    // line empty: 6 pixels between controls and 16 before a later label,
    // unless a cell gives its own gap. Each sized control is made as wide as
    // its capitals in the font of `measure`.
    static QHBoxLayout* fieldRow(const QWidget& measure, const std::vector<FieldCell>& cells);
    // A grid of field lines, one line a row: the labels in the first column,
    // each line's controls in a field row (see fieldRow) in the second. Each
    // sized control is made as wide as its capitals in the font of `measure`.
    static QGridLayout* fieldGrid(const QWidget& measure, const std::vector<FieldLine>& lines,
                                  const FieldGridStyle& style = {});

    // Finds the first row whose `column` begins with `text` (compared
    // without regard to letter case; the text is bound, never pasted into
    // the criteria). True when found.
    bool findLeading(const QString& column, const QString& text);

    // ---- Find, List Records, Delete and Zoom, as the wiring states them ----
    // Find: the input box; a match becomes the current record (foundRecord(),
    // then the focus to `next`); a miss is said and keeps the record, the
    // focus to `retry`. Errors go to reportError(Find).
    void findRecord();
    // List Records: the grid over the fields with the columns the wiring
    // names, placed by placeList().
    void listRecords();
    // Shows the wiring's columns of the list.
    void showListColumns();
    // The questions before Delete; true when every one was answered Yes (or
    // OK).
    bool confirmDelete();
    // Deletes the current record (deleteCurrentRow()) and moves to the next,
    // or the last when it was the last; then recordDeleted(). An error is
    // worded by reportError(Delete); with no current record (none to delete,
    // or none left) noRecordLeft() follows, after any other error
    // deleteFailed().
    void deleteRecord();

    // What Zoom found in the screen below.
    struct Zoomed {
        ui::Form* screen = nullptr;    // nullptr: the screen is not part of the program
        ZoomTarget* target = nullptr;
        bool withRecords = false;      // zoomedWithRecords() has run
    };
    // Zoom: shows `screen` (loaded when needed) and hides this one, points
    // the screen's zoom records at `rows` and reads them. With records the
    // screen takes its state for them at once; without, the caller asks what
    // it asks and calls zoomedWithoutRecords(). Error 424 (object required)
    // when the screen is no zoom target.
    Zoomed zoomTo(const QString& screen, const ZoomRows& rows);
    // Zoom over a record without children: asks `question` (Yes and No, No
    // the default, titled `title`); No unloads the screen below and shows
    // this one again. True on Yes.
    bool zoomAnyway(ui::Form& below, const QString& question, const QString& title);

    // The record set stands on a record: a stored one or a new one being
    // added (hasCurrentRecord), a stored one only (hasStoredCurrentRecord).
    bool hasCurrentRecord() const;
    bool hasStoredCurrentRecord() const;
    // Outside the edit state: the empty state while the record set has no
    // row, the browse state again once it has.
    void followRecordCount();
    // Shows the screen `name` over this one; an error goes to
    // reportError(Other).
    void openOver(const QString& name);
    // The control that takes the focus once the screen shows (after it
    // loaded).
    void focusWhenShown(ui::Control& c) { focusOnShow_ = &c; }
    // The message of an Add that the data source cancelled.
    static void showAddCancelled(int number);

    // ---- What another window did meanwhile ----
    // The error of a save that another window's work refused (the record
    // changed or deleted since it was read, another database put in the
    // file's place), its description followed by how the user drops the
    // change on this screen and what then shows the record as it now
    // stands; any other error as it is.
    VbError refusedSaveError(const VbError& e) const;
    // Save, answered either way, closes the screen (the W-2 and 1099
    // amount screens): the way out of a refused save says so.
    virtual bool saveClosesScreen() const { return false; }
    // Edit met a record that another user deleted since the screen showed
    // it: the record set moves on to the record after it (the last when
    // none follows), shown in the fields, or to none when none is left. The
    // error returned says what happened and what the screen shows now.
    VbError leaveDeletedRecord(const VbError& e);

    // ---- Hooks for the screen ----
    // The screen's checks of a save, in its order, before its question;
    // false keeps editing.
    virtual bool checkFields() { return true; }
    // Defaults put into a new row after Add.
    virtual void newRowDefaults() {}
    // After a save (stored or not) in the browse state: where the focus goes.
    virtual void afterSave(SaveResult) {}
    // Every error a handler meets goes here, to be worded as the screen says.
    virtual void reportError(Handler h, const VbError& e);
    // Tells an error a handler met: a damaged database by its own message
    // (which names the file and its side's Restore), any other through
    // reportError.
    void report(Handler h, const VbError& e);
    // Enter in the last chain field while Save is disabled; nothing by default.
    virtual void enterInLastWithSaveDisabled() {}
    // Per-control key and focus rules of the screen, run before the chain's.
    virtual void fieldKeyPress(ui::Control& c, int& keyAscii) {}
    virtual void fieldGotFocus(ui::Control& c) {}
    virtual void fieldLostFocus(ui::Control& c) {}
    // Moves the focus to `c` as a command of the screen does; by default a
    // control that cannot take it leaves the focus where it is.
    virtual void focusOn(ui::Control& c);
    // Where the list lies when it is shown; nothing by default (the page's
    // layout places it).
    virtual void placeList() {}
    // After Find made a record current, before the focus moves on.
    virtual void foundRecord() {}
    // Deletes the current row (the database removes what belongs to it).
    virtual void deleteCurrentRow();
    // After a delete, on the record that became current: by default the
    // browse state and the focus on Close.
    virtual void recordDeleted();
    // After reportError(Delete) for "no current record": by default the empty
    // state and the focus on Close.
    virtual void noRecordLeft();
    // After reportError(Delete) for an error other than "no current record".
    virtual void deleteFailed(const VbError& e) {}

    // The close box does what the screen's Close does while it is enabled.
    // In the edit state with Close disabled it runs the screen's Save, which
    // asks "Save this Record?", and then Close: a row the checks refuse, or a
    // save that fails, keeps the screen open, its message saying why.
    void Form_CloseBox() override;
    // The focus set by focusWhenShown() moves once the screen shows.
    void Form_Activate() override;
    // The list, while shown, is placed again.
    void resizeEvent(QResizeEvent* e) override;

    db::Recordset& records() { return navigator_->Recordset(); }

    // Shows the screen `name`: the loaded one, or a new one when it is part
    // of the program.
    static void showScreen(const QString& name);

private:
    // Makes each sized cell as wide as its capitals in the font of `measure`.
    static void sizeCells(const QWidget& measure, const std::vector<FieldCell>& cells);
    void enableCommands(bool on);
    void focusFirstField();
    QString colorFile_;
    RecordState state_ = RecordState::Browse;
    bool editing_ = false;
    // The pending new row holds the key drawn for it.
    bool keyDrawn_ = false;
    std::vector<ui::Control*> chain_;
    ui::TypingGate* typingGate_ = nullptr;

    // What wire() was told.
    ui::DataControl* navigator_ = nullptr;
    ui::CommandButton* saveButton_ = nullptr;
    ui::CommandButton* addButton_ = nullptr;
    ui::CommandButton* closeButton_ = nullptr;
    std::vector<QWidget*> commands_;
    std::vector<QWidget*> enabledInEdit_;
    std::vector<QWidget*> enabledWhenEmpty_;
    std::vector<std::pair<QWidget*, QString>> opens_;
    ui::Control* firstField_ = nullptr;
    QString counterTable_;
    QString keyControl_;
    RecordFind find_;
    RecordList list_;
    std::vector<QString> deleteQuestions_;
    bool deleteAsksYesNo_ = false;
    ui::Control* focusOnShow_ = nullptr;
};

}  // namespace tw::shell
