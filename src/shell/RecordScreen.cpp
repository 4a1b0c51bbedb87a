/*
 * Carries the behaviour shared by screens that show one record at a time through a data control
 * and let the user add, edit, save, find, list and delete. A screen describes its controls to
 * wire(), which must come first, then lays out its page and calls openRecords(). From there state_
 * (Browse, Edit or Empty) decides which commands work: addRecord and editRecord lead to Edit,
 * saveRecord leads out of it, and the record count chooses between Browse and Empty. Errors are
 * caught in the command that met them and go through report(), so a screen can word them by
 * overriding reportError.
 */
#include "RecordScreen.h"
#include "Counters.h"
#include "platform/db/Connection.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace tw::shell {

namespace {
const QString DamagedDatabaseTitle = QStringLiteral("Damaged database file");
bool contains(const std::vector<QWidget*>& v, QWidget* w) { return std::find(v.begin(), v.end(), w) != v.end(); }
}  // namespace

RecordScreen::RecordScreen(const QString& name, const QString& colorFile) : ui::Form(name), colorFile_(colorFile) {}

// Copies the description into members and hooks up the controls. The description is not needed
// afterwards, but the controls it points to must live as long as the screen, since the handlers
// keep their pointers.
void RecordScreen::wire(const RecordWiring& w) {
    navigator_ = w.navigator;
    addButton_ = w.add;
    saveButton_ = w.save;
    closeButton_ = w.close;
    enabledInEdit_ = w.enabledInEdit;
    enabledWhenEmpty_ = w.enabledWhenEmpty;
    firstField_ = w.firstField;
    counterTable_ = w.counterTable;
    keyControl_ = w.keyControl;
    find_ = w.find;
    list_ = w.list;
    deleteQuestions_ = w.deleteQuestions;
    deleteAsksYesNo_ = w.deleteAsksYesNo;
    // A click on the list just hides it, which uncovers the fields beneath.
    if (list_.grid) list_.grid->Click = [this] { list_.grid->hide(); };

    if (navigator_) {
        navigator_->setCaption(w.navigatorCaption);
        navigator_->setToolTipText(w.navigatorToolTip);
        if (w.reposition) navigator_->Reposition = w.reposition;
    }
    // Cleared first, so wiring again does not list a button twice.
    commands_.clear();
    opens_.clear();
    for (const RecordCommand& c : w.commands) {
        // Without statesSetCommands the list stays empty, and setState then governs only Save and
        // the navigator. opens_ is filled either way, so commands whose screen is unavailable are
        // still disabled.
        if (w.statesSetCommands) commands_.push_back(c.button);
        if (!c.toolTip.isEmpty()) c.button->setToolTipText(c.toolTip);
        if (c.click) c.button->Click = c.click;
        if (!c.opens.isEmpty()) opens_.emplace_back(c.button, c.opens);
    }

    std::vector<ui::Control*> highlighted;
    for (const RecordField& f : w.fields) {
        f.field->setMask(f.mask);
        f.field->setPromptChar(QStringLiteral("_"));
        if (!f.toolTip.isEmpty()) f.field->setToolTipText(f.toolTip);
        if (navigator_ && !f.column.isEmpty()) f.field->bind(*navigator_, f.column);
        highlighted.push_back(f.field);
    }
    // A wiring that gives bindings must give a navigator as well; the fields above can do without
    // one.
    for (const RecordBinding& b : w.bindings) b.control->bind(*navigator_, b.column);
    for (ui::TextBox* t : w.displayOnly) {
        t->setEnabled(false);
        QPalette p = t->palette();
        // A disabled box would normally show grey text; black keeps the display-only values
        // readable.
        p.setColor(QPalette::Disabled, QPalette::Text, QColor(Qt::black));
        t->setPalette(p);
    }
    for (const RecordToolTip& t : w.toolTips) t.control->setToolTipText(t.text);
    for (const RecordClick& c : w.clicks) c.control->Click = c.click;

    if (!w.chain.empty()) setFieldChain(w.chain);
    highlighted.insert(highlighted.end(), w.highlighted.begin(), w.highlighted.end());
    // The pick lists of the chain show the focus as the entry fields do.
    for (ui::Control* c : w.chain)
        if (dynamic_cast<ui::ComboBox*>(c) && std::find(highlighted.begin(), highlighted.end(), c) == highlighted.end() &&
            std::find(w.highlightedChecks.begin(), w.highlightedChecks.end(), c) == w.highlightedChecks.end())
            highlighted.push_back(c);
    if (!highlighted.empty() || !w.highlightedChecks.empty()) setFocusHighlight(highlighted, w.highlightedChecks);
}

void RecordScreen::disableUnavailableCommands() {
    // This only ever disables, so it has to run after any step that enables commands.
    for (const auto& [button, screen] : opens_)
        if (!ui::Forms::isAvailable(screen)) button->setEnabled(false);
}

void RecordScreen::showScreen(const QString& name) {
    if (ui::Form* f = ui::Forms::getByName(name)) f->Show();
}

ui::VbColor RecordScreen::screenColor() const {
    // An empty FormBackColor means that no saved colour was applied, and the design colour stands
    // in.
    return FormBackColor.isEmpty() ? ui::color::DesignColor : colorFromSettingText(FormBackColor);
}

bool RecordScreen::applyColor(std::initializer_list<ui::Control*> painted) {
    std::optional<VbError> e;
    if (!applyScreenColor(*this, colorFile_, painted, &e)) {
        // Clearing the text makes screenColor() fall back to the design colour, so check boxes
        // that lose the focus do not return to a colour the form does not have.
        FormBackColor.clear();
        return false;
    }
    FormBackColor = readScreenColorText(colorFile_);
    return true;
}

// Browse enables everything but Save; Edit enables Save and the enabledInEdit_ list; Empty enables
// Add, Close and the enabledWhenEmpty_ list. With Add, Edit, Save and Close wired and Close alone
// in enabledInEdit_, a pending row leaves Save and Close enabled.
void RecordScreen::setState(RecordState s) {
    state_ = s;
    for (QWidget* c : commands_) {
        bool on = true;
        switch (s) {
        case RecordState::Browse: on = c != saveButton_; break;
        case RecordState::Edit: on = c == saveButton_ || contains(enabledInEdit_, c); break;
        case RecordState::Empty: on = c == addButton_ || c == closeButton_ || contains(enabledWhenEmpty_, c); break;
        }
        c->setEnabled(on);
    }
    // Must follow the loop, which may just have enabled a command whose screen is unavailable.
    disableUnavailableCommands();
    if (saveButton_) saveButton_->setEnabled(s == RecordState::Edit);
    // The navigator is off during an edit, so the user cannot use it to move away from a pending
    // row.
    if (navigator_) navigator_->setEnabled(s == RecordState::Browse);
}

void RecordScreen::enableCommands(bool on) {
    // Leaves state_, and so the rules of setState, aside. Whoever switches the commands off here
    // must call setState afterwards to bring back the right ones.
    for (QWidget* c : commands_) c->setEnabled(on);
}

void RecordScreen::setFieldChain(const std::vector<ui::Control*>& chain) {
    chain_ = chain;
    // The gate is made once and its condition reads state_ at the moment it is asked, so a change
    // of state needs no new wiring.
    if (!typingGate_) typingGate_ = new ui::TypingGate(this, [this] { return state_ == RecordState::Edit; });
    for (ui::Control* c : chain) typingGate_->guard(c->widget());
    for (size_t i = 0; i < chain.size(); ++i) {
        ui::Control* c = chain[i];
        ui::Control* next = i + 1 < chain.size() ? chain[i + 1] : nullptr;
        // Enter (13) moves along the chain: with fields A, B and C it goes from A to B to C, then
        // to Save if that is enabled, else to the screen's own hook. fieldKeyPress sees the key
        // first and may change it; if it sets 0, the focus stays. The key is zeroed before the
        // move so that Enter is not handled further.
        c->KeyPress = [this, c, next](int& key) {
            fieldKeyPress(*c, key);
            if (key != 13) return;
            key = 0;
            try {
                if (next) {
                    next->SetFocus();
                } else if (saveButton_ && saveButton_->isEnabled()) {
                    saveButton_->SetFocus();
                } else {
                    enterInLastWithSaveDisabled();
                }
            } catch (const VbError&) {
                // A successor that cannot take the focus leaves it where it is.
            }
        };
    }
}

// The two lists differ in the colour that returns when the focus leaves: window background for
// entry fields, screen colour for checks. These handlers take the place of earlier ones, so a
// screen adds its own steps in fieldGotFocus and fieldLostFocus.
void RecordScreen::setFocusHighlight(const std::vector<ui::Control*>& fields, const std::vector<ui::Control*>& checks) {
    for (ui::Control* c : fields) {
        c->GotFocus = [this, c] {
            c->showFocusColor();
            fieldGotFocus(*c);
        };
        c->LostFocus = [this, c] {
            c->setBackColor(ui::color::SysWindowBackground);
            fieldLostFocus(*c);
        };
    }
    for (ui::Control* c : checks) {
        c->GotFocus = [this, c] {
            c->showFocusColor();
            fieldGotFocus(*c);
        };
        c->LostFocus = [this, c] {
            // Asked at each loss of focus, so a colour applied after the wiring is used.
            c->setBackColor(screenColor());
            fieldLostFocus(*c);
        };
    }
}

void RecordScreen::openRecords() {
    try {
        navigator_->Refresh();
        // An empty record set is turned into the same error as a missing current record, so both
        // take the one path below that leads to Empty.
        if (records().RecordCount() == 0) VbError::raise(err::NoCurrentRecord, navigator_->name());
        setState(RecordState::Browse);
    } catch (const VbError& e) {
        if (e.number() == err::NoCurrentRecord) {
            report(Handler::Load, e);
            setState(RecordState::Empty);
            // The focus goes to Add only when the screen is already visible; during a first load
            // it is not.
            if (addButton_ && isVisible()) {
                try { addButton_->SetFocus(); } catch (const VbError&) {}
            }
        } else {
            report(Handler::Load, e);
            setState(RecordState::Empty);
            // Without its records the screen has nothing to work on: it
            // closes after the box, as its Close button does, rather than
            // answer its commands with the data source's errors.
            closeUnopened();
        }
    }
}

void RecordScreen::closeUnopened() {
    // A zero timer fires once control is back in the event loop, so the screen does not close
    // inside its own opening. With this screen as context, the call is dropped if the screen is
    // destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (closeButton_ && closeButton_->isEnabled()) closeButton_->Press();
    });
}

void RecordScreen::focusFirstField() {
    if (!firstField_) return;
    try {
        firstField_->SetFocus();
    } catch (const VbError&) {
        // A first field that cannot take the focus leaves it where it is.
    }
}

bool RecordScreen::addRecord() {
    try {
        records().AddNew();
        // editing_ tells saveRecord that this is a new row, and keyDrawn_ that it has no key yet.
        // Both are set after AddNew has succeeded, and the defaults go into the row it made
        // pending.
        editing_ = false;
        keyDrawn_ = false;
        newRowDefaults();
        setState(RecordState::Edit);
        focusFirstField();
        return true;
    } catch (const VbError& e) {
        report(Handler::Add, e);
        // Whatever failed after AddNew, the half-made row is dropped. hasRecordset is asked first
        // because the failure may be that there are no records to work on.
        if (navigator_->hasRecordset() && records().editMode() != db::EditMode::None) records().CancelUpdate();
        setState(navigator_->hasRecordset() && records().RecordCount() > 0 ? RecordState::Browse : RecordState::Empty);
        return false;
    }
}

bool RecordScreen::editRecord() {
    try {
        records().Edit();
        // Makes saveRecord skip the key draw and the move to the last row.
        editing_ = true;
        setState(RecordState::Edit);
        focusFirstField();
        return true;
    } catch (const VbError& e) {
        if (e.number() == err::RecordDeleted && navigator_->hasRecordset()) {
            // The screen moves off a record that is gone before it says so.
            report(Handler::Edit, leaveDeletedRecord(e));
            setState(records().RecordCount() > 0 ? RecordState::Browse : RecordState::Empty);
            return false;
        }
        report(Handler::Edit, e);
        // The row is still there, so the screen returns to Browse. Close is enabled separately, as
        // it may not be among the commands that setState governs.
        setState(RecordState::Browse);
        if (closeButton_) closeButton_->setEnabled(true);
        return false;
    }
}

VbError RecordScreen::leaveDeletedRecord(const VbError& e) {
    auto& rs = records();
    bool left = true;
    try {
        // Goes to the next record, or to the last when the deleted one stood at the end: with the
        // third of three deleted, MoveNext runs past the end and MoveLast shows the second.
        rs.MoveNext();
        if (rs.Eof()) rs.MoveLast();
    } catch (const VbError&) {
        // No record is left: the fields show none.
        left = false;
        navigator_->showCurrentRow();
    }
    // Number and source stay as they were and only the text is new, so handlers that test the
    // number still work.
    return VbError(e.number(),
                   QStringLiteral("Record is deleted: another user deleted it since it was shown here, so there is "
                                  "nothing to edit. ") +
                       (left ? QStringLiteral("The screen now shows the records that are left.")
                             : QStringLiteral("No record is left.")),
                   e.source());
}

VbError RecordScreen::refusedSaveError(const VbError& e) const {
    // Other errors pass through unchanged. For these, the text gains the steps that drop the
    // change, chosen by whether Save closes the screen and whether Close is enabled at this
    // moment.
    if (!err::refusedForAnotherWindow(e.number())) return e;
    // The way out is the one the screen has in its edit state: Save answered
    // Cancel drops the change on every record screen; where Close is enabled
    // too, it drops it as well.
    const QString save = QStringLiteral("click Save and answer Cancel to \"Save this Record?\"");
    QString told = e.description();
    if (e.number() == err::RecordDeleted)
        told += QStringLiteral(" Another user deleted it since it was read here; nothing was stored.");
    if (saveClosesScreen()) {
        const bool close = closeButton_ && closeButton_->isEnabled();
        told += QStringLiteral(" To drop the change, ") + (close ? QStringLiteral("click Close, or ") : QString()) + save +
                QStringLiteral(": the screen closes.");
        if (e.number() == err::ChangedByOtherUser)
            told += QStringLiteral(" Opened again, its Edit shows the record as it now stands.");
    } else if (e.number() == err::DatabaseReplaced) {
        told += QStringLiteral(" To drop the change first, ") + save + QLatin1Char('.');
    } else {
        told += QStringLiteral(" To drop the change, ") + save + QLatin1Char('.');
        if (e.number() == err::ChangedByOtherUser) told += QStringLiteral(" Edit then shows the record as it now stands.");
    }
    return VbError(e.number(), told, e.source());
}

// Runs the checks, the key draw, the question and the store, in that order. Stored and Cancelled
// both end in afterSave, which may close the screen, so no member is used after it. CheckFailed
// and Failed do not call it.
RecordScreen::SaveResult RecordScreen::saveRecord() {
    auto& rs = records();
    // The count decides: cancelling the first record of an empty table leads back to Empty, not
    // Browse.
    auto backToBrowse = [&] { setState(rs.RecordCount() > 0 ? RecordState::Browse : RecordState::Empty); };
    auto discard = [&] {
        rs.CancelUpdate();
        keyDrawn_ = false;
        backToBrowse();
        afterSave(SaveResult::Cancelled);
        return SaveResult::Cancelled;
    };
    try {
        // The screen's checks come first: a row they refuse stays pending,
        // without a key and without the question.
        if (!checkFields()) return SaveResult::CheckFailed;
        // A new row's key is drawn before the question, once: a row whose
        // store failed keeps the key it was given.
        if (!editing_ && !counterTable_.isEmpty() && !keyDrawn_) {
            // Commands are held back while the counter may wait for another user.
            enableCommands(false);
            const bool drawn = glrAssignID(*this, counterTable_, keyControl_);
            // Brings back the commands switched off for the draw, before the row is either
            // discarded or asked about. If the draw throws, the handler below restores a state
            // instead.
            setState(RecordState::Edit);
            // No key: the new row is discarded at once, without asking.
            if (!drawn) return discard();
            keyDrawn_ = true;
        }
        const int answer = ui::MsgBox(QStringLiteral("Save this Record?"), ui::mb::OKCancel, QStringLiteral("Save Record"));
        if (answer != ui::mb::OK) return discard();
        rs.Update();
        // The key now belongs to a stored row; the next new row has to draw its own.
        keyDrawn_ = false;
        // After an add the screen moves to the last row; after an edit it stays where it is.
        if (!editing_) rs.MoveLast();
        backToBrowse();
        afterSave(SaveResult::Stored);
        return SaveResult::Stored;
    } catch (const VbError& e) {
        report(Handler::Save, refusedSaveError(e));
        // These two errors drop the row and its key. After any other the row stays pending and
        // keyDrawn_ stays set: if key 17 was drawn and the store failed, the next Save asks again
        // and stores with 17.
        if (e.number() == err::DuplicateKey || e.number() == err::ActionCancelled) {
            if (rs.editMode() != db::EditMode::None) rs.CancelUpdate();
            keyDrawn_ = false;
            backToBrowse();
        } else {
            // Anything else keeps the pending row, so nothing typed is lost.
            setState(RecordState::Edit);
        }
        return SaveResult::Failed;
    }
}

// Needs wire() first, since it places navigator_ and builds the tab order from chain_.
void RecordScreen::layOutRecordPage(QWidget* fieldsArea, QWidget* grid, const std::vector<ui::CommandButton*>& commands,
                                    const std::vector<ui::CommandButton*>& launchers) {
    // The grid, when shown, lies over the fields.
    auto* body = new QGridLayout;
    body->setContentsMargins(0, 0, 0, 0);
    // Spare height is shared one part above the fields and two below: 30 spare pixels give 10 and
    // 20. The grid spans the three rows and so covers the whole area.
    body->setRowStretch(0, 1);
    body->setRowStretch(2, 2);
    body->addWidget(fieldsArea, 1, 0);
    if (grid) body->addWidget(grid, 0, 0, 3, 1);

    // The record-command bar; under it the navigator and the launchers, the
    // last launcher taking the rest of the row.
    const int buttonHeight = ui::Screen::twipsToPixelsY(420);
    navigator_->setMinimumHeight(buttonHeight);
    auto* bar = new QGridLayout;
    bar->setHorizontalSpacing(6);
    bar->setVerticalSpacing(6);
    int c = 0;
    for (ui::CommandButton* b : commands) {
        b->setMinimumHeight(buttonHeight);
        bar->addWidget(b, 0, c++);
    }
    // The navigator takes three columns and the launchers follow. Five commands and one launcher
    // give max(5, 4) = 5 columns, so the launcher spans the last two; with three launchers there
    // are six columns and each takes one.
    const int columns = std::max(c, 3 + int(launchers.size()));
    bar->addWidget(navigator_, 1, 0, 1, 3);
    int lc = 3;
    for (size_t i = 0; i < launchers.size(); ++i) {
        launchers[i]->setMinimumHeight(buttonHeight);
        const int span = i + 1 == launchers.size() ? columns - lc : 1;
        bar->addWidget(launchers[i], 1, lc, 1, span);
        lc += span;
    }

    setPage(body, bar, QMargins(12, 10, 12, 10), 10);

    std::vector<QWidget*> tabOrder;
    // Tab goes through the field chain, then the commands, then the launchers; the navigator is
    // not placed in this order.
    for (ui::Control* c : chain_) tabOrder.push_back(c->widget());
    tabOrder.insert(tabOrder.end(), commands.begin(), commands.end());
    tabOrder.insert(tabOrder.end(), launchers.begin(), launchers.end());
    for (size_t i = 0; i + 1 < tabOrder.size(); ++i) QWidget::setTabOrder(tabOrder[i], tabOrder[i + 1]);
}

// The fields scroll, while the header and the command bar stay outside the scroll area and remain
// in view. To be called once, as it installs the form's layout. With a header the top margin goes
// to the page instead of the fields, so it is not applied twice.
void RecordScreen::setPage(QLayout* fields, QLayout* bar, const QMargins& margins, int spacing, QLayout* header) {
    auto* contents = new QWidget(this);
    contents->setObjectName(QStringLiteral("fieldsPage"));
    fields->setContentsMargins(margins.left(), header ? 0 : margins.top(), margins.right(), 0);
    contents->setLayout(fields);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, header ? margins.top() : 0, 0, margins.bottom());
    page->setSpacing(spacing);
    if (header) {
        header->setContentsMargins(margins.left(), 0, margins.right(), 0);
        page->addLayout(header);
    }
    page->addWidget(new ui::ScrollPage(this, contents), 1);
    bar->setContentsMargins(margins.left(), 0, margins.right(), 0);
    page->addLayout(bar);
}

int RecordScreen::fieldWidth(const QWidget& w, int chars) {
    // Room for the given number of letters N, plus the frame on both sides and 8 pixels. With an N
    // of 9 pixels and a frame of 1, ten characters need 90 + 2 + 8 = 100.
    const int frame = 2 * w.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
    return w.fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('N'))) + frame;
}

namespace {

// The room before each control of a field row: 6 pixels, 16 before a later
// label, none before the first; a cell's own gap where it has one.
constexpr int CellGap = 6;
constexpr int LabelGap = 16;

QHBoxLayout* packedRow(const std::vector<FieldCell>& cells) {
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    bool first = true;
    for (const FieldCell& c : cells) {
        // A gap of 0 means no room at all; only a negative one asks for the standard gap. A cell's
        // own gap counts even at the start of the row.
        if (c.gap >= 0) h->addSpacing(c.gap);
        else if (!first) h->addSpacing(qobject_cast<QLabel*>(c.widget) ? LabelGap : CellGap);
        h->addWidget(c.widget);
        first = false;
    }
    h->addStretch(1);
    return h;
}

}  // namespace

void RecordScreen::sizeCells(const QWidget& measure, const std::vector<FieldCell>& cells) {
    // A count of zero leaves the width of the control to the layout.
    for (const FieldCell& c : cells)
        if (c.chars > 0) c.widget->setFixedWidth(fieldWidth(measure, c.chars));
}

QHBoxLayout* RecordScreen::fieldRow(const QWidget& measure, const std::vector<FieldCell>& cells) {
    sizeCells(measure, cells);
    return packedRow(cells);
}

QGridLayout* RecordScreen::fieldGrid(const QWidget& measure, const std::vector<FieldLine>& lines,
                                     const FieldGridStyle& style) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(style.columnGap);
    grid->setVerticalSpacing(style.rowGap);
    if (style.labelWidth > 0) grid->setColumnMinimumWidth(0, style.labelWidth);
    // Labels stand in column 0 and their cells in column 1; the other spreads cover both columns.
    // Each line uses up a row, even a Fill line without cells.
    int r = 0;
    for (const FieldLine& line : lines) {
        sizeCells(measure, line.cells);
        switch (line.spread) {
        case FieldSpread::BesideLabel:
            if (line.label) grid->addWidget(line.label, r, 0);
            grid->addLayout(packedRow(line.cells), r, 1);
            break;
        case FieldSpread::Across:
            grid->addLayout(packedRow(line.cells), r, 0, 1, 2);
            break;
        case FieldSpread::Fill:
            // A Fill line shows its first cell only, stretched over both columns.
            if (!line.cells.empty()) grid->addWidget(line.cells.front().widget, r, 0, 1, 2);
            break;
        }
        ++r;
    }
    // r now points one past the last line, so the empty row there takes the spare height and the
    // lines stay together at the top.
    if (style.stretchBelow) grid->setRowStretch(r, 1);
    return grid;
}

bool RecordScreen::findLeading(const QString& column, const QString& text) {
    auto& rs = records();
    // Compares at most the first ten characters: "Smith" is matched on 5, "Johnson-Baker" on
    // "Johnson-Ba". The text travels as a parameter, but the column name is put into the condition
    // itself, so it must come from the program and not from what the user typed.
    const int n = int(std::min<qsizetype>(text.size(), 10));
    return rs.FindFirst(QStringLiteral("left(%1, ?) = ?").arg(column), {Value(n), Value(text.left(n))});
}

// ---- Find, List Records, Delete and Zoom ----

QString findTextOf(const QString& answer) {
    // Cuts at the first apostrophe, then to ten characters: "O'Brien" becomes "O", and an answer
    // that begins with an apostrophe becomes empty, which findRecord treats as no search.
    const qsizetype apostrophe = answer.indexOf(QLatin1Char('\''));
    return (apostrophe >= 0 ? answer.left(apostrophe) : answer).left(10);
}

void RecordScreen::findRecord() {
    const QString text = findTextOf(ui::InputBox(find_.prompt, find_.title));
    if (text.isEmpty()) return;
    try {
        auto& rs = records();
        // A bookmark is taken only on a stored row with nothing pending; the -1 is never used as a
        // position, since onRecord guards the return.
        const bool onRecord = hasStoredCurrentRecord();
        const db::Recordset::BookmarkType mark = onRecord ? rs.Bookmark() : -1;
        if (findLeading(find_.column, text)) {
            foundRecord();
            if (find_.next && find_.next->Enabled()) focusOn(*find_.next);
            return;
        }
        ui::MsgBox(find_.notFound.arg(text), ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Find Error"));
        // A miss leaves the record set where it was; should it have moved,
        // the record shown before is shown again.
        if (onRecord && rs.Bookmark() != mark) rs.setBookmark(mark);
        if (find_.retry) focusOn(*find_.retry);
    } catch (const VbError& e) {
        report(Handler::Find, e);
    }
}

void RecordScreen::showListColumns() {
    if (!list_.grid || list_.columns.isEmpty() || !navigator_->hasRecordset()) return;
    const auto& rs = navigator_->Recordset();
    QHeaderView* header = list_.grid->horizontalHeader();
    // Without a given order the listed columns keep the order of the record set, and the rest are
    // hidden.
    if (!list_.givenOrder) {
        for (int i = 0; i < rs.fieldCount(); ++i)
            list_.grid->setColumnHidden(i, !list_.columns.contains(rs.fieldName(i), Qt::CaseInsensitive));
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setStretchLastSection(true);
        return;
    }
    // With a given order, everything is hidden first and each listed column is then shown and
    // moved to the next place. Fields Id, Name, City with the list City, Name end as City, Name
    // and a hidden Id.
    for (int i = 0; i < rs.fieldCount(); ++i) list_.grid->setColumnHidden(i, true);
    int place = 0;
    for (const QString& name : list_.columns) {
        const int logical = rs.fieldIndex(name);
        // A name the record set does not have is passed over and uses up no place.
        if (logical < 0) continue;
        list_.grid->setColumnHidden(logical, false);
        // The visual index is read anew each time, because the moves before it have shifted the
        // columns.
        header->moveSection(header->visualIndex(logical), place++);
    }
}

void RecordScreen::listRecords() {
    // Reloaded first, so the columns are hidden and ordered on the current rows, and placed before
    // it is shown over the fields.
    list_.grid->reload();
    showListColumns();
    placeList();
    list_.grid->show();
    list_.grid->raise();
}

void RecordScreen::resizeEvent(QResizeEvent* e) {
    ui::Form::resizeEvent(e);
    if (list_.grid && list_.grid->isVisible()) placeList();
}

bool RecordScreen::confirmDelete() {
    const int style = deleteAsksYesNo_ ? ui::mb::YesNo | ui::mb::DefaultButton2 | ui::mb::Critical : ui::mb::OKCancel;
    const int go = deleteAsksYesNo_ ? ui::mb::Yes : ui::mb::OK;
    // The first answer that is not the agreeing one stops the deletion and later questions are not
    // asked. Without questions the answer is true at once.
    for (const QString& q : deleteQuestions_)
        if (ui::MsgBox(q, style, QStringLiteral("Delete Record")) != go) return false;
    return true;
}

void RecordScreen::deleteCurrentRow() { records().Delete(); }

void RecordScreen::recordDeleted() {
    setState(RecordState::Browse);
    focusOn(*closeButton_);
}

void RecordScreen::noRecordLeft() {
    setState(RecordState::Empty);
    focusOn(*closeButton_);
}

// Deletes without asking; confirmDelete is a separate step that the caller takes first. Deleting
// the last remaining row ends in the handler: the moves then have no record to go to, and
// NoCurrentRecord leads to noRecordLeft.
void RecordScreen::deleteRecord() {
    try {
        auto& rs = records();
        deleteCurrentRow();
        rs.MoveNext();
        if (rs.Eof()) rs.MoveLast();
        recordDeleted();
    } catch (const VbError& e) {
        report(Handler::Delete, e);
        if (e.number() == err::NoCurrentRecord) noRecordLeft();
        else deleteFailed(e);
    }
}

RecordScreen::Zoomed RecordScreen::zoomTo(const QString& screen, const ZoomRows& rows) {
    Zoomed z;
    // Asked before getByName, which may itself load the screen.
    const bool loadedBefore = ui::Forms::isLoaded(screen);
    z.screen = ui::Forms::getByName(screen);
    // An unknown name gives a result with a null screen and leaves this screen showing, so the
    // caller has to test it.
    if (!z.screen) return z;
    z.screen->Show();
    Hide();
    z.target = dynamic_cast<ZoomTarget*>(z.screen);
    if (!z.target) VbError::raise(err::ObjectRequired, screen);
    ui::DataControl& children = z.target->zoomRecords();
    // Rows read while the screen loaded are kept only if the caller allows it, the screen was not
    // loaded before, and its record source is the wanted one. In any other case the children are
    // read again with the new parameters.
    if (!rows.keepRowsReadOnLoad || loadedBefore || !children.hasRecordset() ||
        children.RecordSource() != rows.recordSource) {
        children.setRecordSource(rows.recordSource, rows.params);
        children.Refresh();
    }
    z.withRecords = children.Recordset().RecordCount() > 0;
    if (z.withRecords) z.target->zoomedWithRecords();
    return z;
}

bool RecordScreen::zoomAnyway(ui::Form& below, const QString& question, const QString& title) {
    if (ui::MsgBox(question, ui::mb::YesNo | ui::mb::DefaultButton2 | ui::mb::Information, title) == ui::mb::Yes)
        return true;
    // Undoes zoomTo: the lower screen is unloaded and this one, hidden there, is shown again.
    below.Unload();
    Show();
    return false;
}

// ---- Small shared steps ----

bool RecordScreen::hasCurrentRecord() const {
    if (!navigator_->hasRecordset()) return false;
    auto& rs = navigator_->Recordset();
    // A new row counts although it has no position yet; hasStoredCurrentRecord below leaves out
    // both new rows and rows being edited.
    return rs.editMode() == db::EditMode::Add || rs.AbsolutePosition() >= 0;
}

bool RecordScreen::hasStoredCurrentRecord() const {
    if (!navigator_->hasRecordset()) return false;
    auto& rs = navigator_->Recordset();
    return rs.editMode() == db::EditMode::None && rs.AbsolutePosition() >= 0;
}

void RecordScreen::followRecordCount() {
    // A pending row keeps its Edit state whatever the count. Otherwise the state changes only when
    // the count passes between zero and more, so repeated calls do not set the commands again.
    if (state_ == RecordState::Edit || !navigator_->hasRecordset()) return;
    const bool empty = records().RecordCount() == 0;
    if (empty && state_ != RecordState::Empty) setState(RecordState::Empty);
    else if (!empty && state_ == RecordState::Empty) setState(RecordState::Browse);
}

void RecordScreen::openOver(const QString& name) {
    try {
        showScreen(name);
    } catch (const VbError& e) {
        report(Handler::Other, e);
    }
}

void RecordScreen::focusOn(ui::Control& c) {
    try {
        c.SetFocus();
    } catch (const VbError&) {
        // A control that cannot take the focus leaves it where it is.
    }
}

void RecordScreen::Form_Activate() {
    if (!focusOnShow_) return;
    ui::Control* c = focusOnShow_;
    // Cleared before use, so the request counts once and later activations leave the focus where
    // the user put it.
    focusOnShow_ = nullptr;
    if (!c->Enabled()) return;
    try {
        focusOn(*c);
    } catch (const VbError&) {
    }
}

void RecordScreen::showAddCancelled(int number) {
    ui::MsgBox(QStringLiteral("Error number, %1 has occurred. The attempt to add a record is being cancelled. Please try "
                              "again to add a record. If you need to edit existing data, be certain to click on Edit "
                              "before attempting to change information.")
                   .arg(number),
               ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Add Record Error"));
}

void RecordScreen::report(Handler h, const VbError& e) {
    // A damaged database's message names the file, says that nothing was
    // changed and how its data comes back: it stands as it is, whatever the
    // command that met it.
    if (db::Connection::isDamaged(e))
        ui::MsgBox(e.description(), ui::mb::OKOnly | ui::mb::Critical, DamagedDatabaseTitle);
    else
        reportError(h, e);
}

void RecordScreen::reportError(Handler, const VbError& e) {
    // The default wording, the same for each handler; a screen that overrides this can tell them
    // apart by the first argument.
    ui::MsgBox(QStringLiteral("Error # %1 %2").arg(e.number()).arg(e.description()), ui::mb::OKOnly | ui::mb::Exclamation);
}

void RecordScreen::Form_CloseBox() {
    if (closeButton_ && closeButton_->isEnabled()) {
        closeButton_->Press();
        return;
    }
    // With Close disabled, the close box acts only on a pending row that can be saved; in other
    // cases the window stays open.
    if (state_ != RecordState::Edit || !saveButton_ || !saveButton_->isEnabled()) return;
    // Closed in the middle of an add or edit whose Close waits for its Save:
    // the screen's own Save asks its question (OK stores the row, Cancel
    // drops it), then the screen closes as its Close does. A screen whose
    // Save closes it is gone by then.
    QPointer<RecordScreen> self(this);
    saveButton_->Press();
    // Stops if Save closed the screen, or if the row is still pending because a check or the store
    // refused it: the window then stays open with what was typed.
    if (!self || !isLoaded() || state_ == RecordState::Edit) return;
    if (closeButton_ && closeButton_->isEnabled()) closeButton_->Press();
}

}  // namespace tw::shell
