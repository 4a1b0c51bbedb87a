/*
 * Compares two stored counters with the highest keys of two tables and, if either is not above its
 * key, rewrites both. Four data controls feed four hidden labels: Data1 and Data2 supply the keys,
 * Data3 and Data4 the counters. A reset reopens all sources, moves the key tables to their last
 * row, reads the numbers from the labels and writes inside one transaction. The screens differ
 * only in the table and column names they pass to the base.
 */
#include "CounterReset.h"
#include "ColorScreens.h"
#include "Counters.h"
#include "platform/core/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "platform/vb/Vb.h"
#include "shell/ScreenNames.h"

#include <cmath>

namespace tw::shell {

namespace {

const QString ErrorTitle = QStringLiteral("Reset Database Counters");
const QString NotChanged = QStringLiteral("The database counters have not been changed.");

// The whole number a hidden label shows; an empty label (no row) reads 0.
qint64 labelNumber(const ui::Label& l) { return qint64(std::llround(vb::Val(l.Caption()))); }

// Counts ReservedError as a lock too, unlike the function of the same name in Counters.cpp. Only a
// failed BEGIN IMMEDIATE is tested with it here.
bool isLockError(int n) { return n == err::RecordLocked || n == err::TableLocked || n == err::ReservedError; }

// Stores one counter row's NextCounter.
void setCounter(ui::DataControl& source, qint64 value) {
    db::Recordset& rs = source.Recordset();
    try {
        // Only the first row is written; the counter is expected there, where glrGetNextCounter
        // also reads it.
        rs.MoveFirst();
        rs.Edit();
        rs.setValue(QStringLiteral("NextCounter"), Value(value));
        rs.Update();
    } catch (...) {
        // Leaves edit mode before passing the error on, so that writeCounters can roll back and
        // refresh the record set. The test is needed because MoveFirst or Edit may have failed
        // before any edit began.
        if (rs.editMode() != db::EditMode::None) rs.CancelUpdate();
        throw;
    }
}

}  // namespace

// The base class takes the name before design is moved into design_.
CounterResetScreen::CounterResetScreen(Design design) : ui::Form(design.name), design_(std::move(design)) {
    setCaption(QStringLiteral("Reset Database Counters Utility"));
    setBackColor(ui::color::SysButtonFace);

    // The data sources and the labels only carry values; the user sees the
    // two commands.
    for (ui::DataControl* d : {&Data1, &Data2, &Data3, &Data4}) {
        d->setGeometry(0, 0, 1, 1);
        d->hide();
    }
    for (ui::Label* l : {&Label1, &Label2, &Label3, &Label4}) {
        l->setGeometry(0, 0, 1, 1);
        l->hide();
    }
    // Each label follows one column of its control's current row, so moving the record set changes
    // the caption. Command1_Click relies on this to read the last key.
    Label1.bind(Data1, design_.key1);
    Label2.bind(Data2, design_.key2);
    Label3.bind(Data3, QStringLiteral("NextCounter"));
    Label4.bind(Data4, QStringLiteral("NextCounter"));

    Command1.setToolTipText(design_.resetTip);
    Command2.setToolTipText(design_.closeTip);
    Command1.Move(480, 360, 4320, 495);
    Command2.Move(480, 1080, 4320, 495);
    setTabOrder(&Command1, &Command2);
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };

    // The size in twips follows from the buttons: 480 + 4320 + 480 is 5280 wide, and 1080 + 495 +
    // 360 is 1935 high. It is converted because resize takes pixels.
    resize(ui::Screen::twipsToPixelsX(5280), ui::Screen::twipsToPixelsY(1935));
    setFixedBorder(true);
}

// Names the databases and record sources, then opens them. The result of openSources is ignored: a
// failure has been reported by then, the screen stays open, and Reset opens the sources again.
void CounterResetScreen::Form_Load() {
    centreOnScreen();
    const QString side = Paths::inProgramFolder(design_.database);
    const QString counters = Paths::inProgramFolder(CounterDatabase);
    Data1.setDatabaseName(side);
    Data2.setDatabaseName(side);
    Data3.setDatabaseName(counters);
    Data4.setDatabaseName(counters);
    Data1.setRecordSource(design_.source1);
    Data2.setRecordSource(design_.source2);
    Data3.setRecordSource(design_.counter1);
    Data4.setRecordSource(design_.counter2);
    openSources(QStringLiteral("The database counters cannot be checked until the databases can be opened."));
}

// All four sources open or none stays open. The caller passes the sentence that tells the user
// what the failure means for the counters.
bool CounterResetScreen::openSources(const QString& consequence) {
    try {
        for (ui::DataControl* d : {&Data1, &Data2, &Data3, &Data4}) d->Refresh();
        return true;
    } catch (const VbError& e) {
        // Also closes the sources that opened before the failing one, so no comparison can run on
        // half of them.
        for (ui::DataControl* d : {&Data1, &Data2, &Data3, &Data4}) d->closeRecordset();
        reportError(e, consequence);
        return false;
    }
}

void CounterResetScreen::reportError(const VbError& e, const QString& consequence) {
    ui::MsgBox(QStringLiteral("Error %1: %2\n\n%3").arg(e.number()).arg(e.description(), consequence),
               ui::mb::OKOnly | ui::mb::Exclamation, ErrorTitle);
}

void CounterResetScreen::Command1_Click() {
    // The rows are read afresh each time, so a Reset pressed again after
    // Cancel compares what is stored now.
    if (!openSources(NotChanged)) return;
    try {
        // Key tables may be empty, counter tables may not. Without this check a missing counter
        // row would read as 0 and the user would be asked to confirm a reset that has no row to
        // write.
        for (ui::DataControl* d : {&Data3, &Data4})
            if (d->Recordset().RecordCount() == 0)
                throw VbError(err::NoCurrentRecord,
                              QStringLiteral("No current record: the counter table %1 of %2 has no counter row")
                                  .arg(d->RecordSource(), CounterDatabase));

        // Ordered by key, the last row holds the highest key in use; a table
        // without rows leaves its label empty, which reads as key 0.
        for (ui::DataControl* d : {&Data1, &Data2})
            if (d->Recordset().RecordCount() > 0) d->Recordset().MoveLast();

        // Read only after MoveLast; before it, the key labels show the first and lowest keys.
        const qint64 counter1 = labelNumber(Label3);
        const qint64 counter2 = labelNumber(Label4);
        const qint64 highest1 = labelNumber(Label1);
        const qint64 highest2 = labelNumber(Label2);

        // NextCounter is the number handed out next, so it must be above the highest key, not
        // equal to it. With highest key 57, a counter of 57 would repeat that key and 58 is fine.
        // For an empty table, a counter of 1 passes against 0.
        if (counter1 > highest1 && counter2 > highest2) {
            ui::MsgBox(QStringLiteral("Counters are okay and do not need to be reset"));
            Unload();
            return;
        }
        if (ui::MsgBox(QStringLiteral("The database counters need to be reset. Click OK button to reset counters, click "
                                      "Cancel button to exit. "),
                       ui::mb::OKCancel, QStringLiteral("Reset the Counters?")) != ui::mb::OK) {
            ui::MsgBox(QStringLiteral("Database counters have not been reset. You may encounter problems when trying to "
                                      "add new records."),
                       ui::mb::OKOnly, QStringLiteral("Reset DataBase Counters"));
            // The screen stays open, so Reset can be pressed again.
            return;
        }
        // Both counters are set even if one was fine, which can lower it: counters 12 and 90 with
        // highest keys 15 and 40 become 16 and 41.
        writeCounters(highest1 + 1, highest2 + 1);
    } catch (const VbError& e) {
        reportError(e, NotChanged);
        return;
    }
    // Reached only after the commit; errors return above and leave the screen open.
    ui::MsgBox(QStringLiteral("Database counters are now reset"), ui::mb::OKOnly, ErrorTitle);
    Unload();
}

// Needs Data3 and Data4 open, each with a counter row. Any error leaves as a VbError for
// Command1_Click to report.
void CounterResetScreen::writeCounters(qint64 first, qint64 second) {
    // Both counter tables are in the counter database, whose data sources
    // share one connection: one transaction covers both rows.
    db::Connection& conn = Data3.Recordset().connection();
    try {
        // IMMEDIATE takes the write lock at the start, so a conflict with another writer shows up
        // before either row is edited. A failure here needs no rollback.
        conn.exec(QStringLiteral("BEGIN IMMEDIATE"));
    } catch (const VbError& e) {
        // Another user is writing a counter (a counter drawn for a new row
        // holds its row locked while it is stored).
        if (isLockError(e.number())) VbError::raise(err::RecordLocked, design_.counter1);
        throw;
    }
    try {
        setCounter(Data3, first);
        setCounter(Data4, second);
        conn.exec(QStringLiteral("COMMIT"));
    } catch (const VbError&) {
        // The failed statement may have ended the transaction already, and a ROLLBACK without one
        // would itself be an error.
        if (conn.inTransaction()) {
            // Errors from the rollback and the refresh are swallowed so that the first error, the
            // cause, is the one rethrown.
            try {
                conn.exec(QStringLiteral("ROLLBACK"));
            } catch (const VbError&) {
            }
        }
        // The record sets show what is stored again.
        for (ui::DataControl* d : {&Data3, &Data4}) {
            try {
                d->Refresh();
            } catch (const VbError&) {
            }
        }
        throw;
    }
}

// Leaves without writing anything; a reset that succeeded is already committed.
void CounterResetScreen::Command2_Click() { Unload(); }

// ---- The two screens ----

frmCounterReset::frmCounterReset()
    : CounterResetScreen({
          screens::frmCounterReset,
          QStringLiteral("zevudu.mdb"),
          QStringLiteral("Select * from [Employers] ORDER BY EmployerNo"),
          QStringLiteral("EmployerNo"),
          QStringLiteral("Select * from [Employees] ORDER BY EmployeeNo"),
          QStringLiteral("EmployeeNo"),
          QStringLiteral("Employers_ID"),
          QStringLiteral("Employees_ID"),
          QStringLiteral("Click to reset/repair database counters if need be."),
          QStringLiteral("Click to exit this utility and return to the Utility Menu"),
      }) {}

// The values fill Design by position: each record source is followed by its key column, then come
// the two counter tables. Each query must sort ascending by its key column, because the last row
// is taken as the highest key.
frm1099CounterReset::frm1099CounterReset()
    : CounterResetScreen({
          screens::frm1099CounterReset,
          QStringLiteral("db1099.mdb"),
          QStringLiteral("Select * from [Payers] ORDER BY PayerNo"),
          QStringLiteral("PayerNo"),
          QStringLiteral("Select * from [Payees] ORDER BY PayeeNo"),
          QStringLiteral("PayeeNo"),
          QStringLiteral("Pyr_ID"),
          QStringLiteral("Pye_ID"),
          QStringLiteral("Click to reset database counters if need be."),
          QStringLiteral("Click to close or exit from this utility and return to the Utility Menu."),
      }) {}

// Builds no screen yet; each factory creates one when it is called. The names are the same
// constants the constructors pass to ui::Form.
void registerColorAndCounterScreens() {
    ui::Forms::registerFactory(screens::frmColorW2, [] { return new frmColorW2(); });
    ui::Forms::registerFactory(screens::frmCommon, [] { return new frmCommon(); });
    ui::Forms::registerFactory(screens::frmCounterReset, [] { return new frmCounterReset(); });
    ui::Forms::registerFactory(screens::frm1099CounterReset, [] { return new frm1099CounterReset(); });
}

}  // namespace tw::shell
