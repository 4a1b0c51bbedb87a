// What a record screen shows is what its row holds in the file, whoever
// changed the row since the screen showed it: another program writing the
// file, another window of the program saving the row, or another window's
// restore writing every row anew. Edit shows the row as it now stands and
// Save stores what the screen shows; a save that another window's change
// refused names the way out that the screen has, and that way works; Edit
// of a row another window deleted says so and shows the rows that are left;
// and the window's close box in the middle of an edit asks the screen's
// save question. Over the employer, payer, W-2 amount and 1099-MISC amount
// screens, each reached through the program as a user reaches it.
#include "platform/core/Currency.h"
#include "platform/core/VbError.h"
#include "platform/db/Connection.h"
#include "support/RecordScreenRoads.h"
#include "utilities/SideData.h"
#include "utilities/WholeTables.h"

#include <QDir>
#include <gtest/gtest.h>
#include <tuple>
#include <utility>

using namespace tw;
namespace mb = tw::ui::mb;

namespace {

// A record screen, the row it opens on, the column another writer changes
// (and the field that shows it), and a column the user types into.
struct ScreenCase {
    const char* name;
    const utilities::SideData& (*side)();
    const char* database;
    const char* table;
    const char* key;          // the condition that finds the row the screen opens on
    const char* otherKey;     // another row the screen shows
    const char* column;       // the column another writer changes
    bool money;               // an amount column
    const char* before;       // its value when the screen opens
    const char* after;        // the value written meanwhile
    const char* otherValue;   // its value in the other row
    const char* typedColumn;  // the column the user types into
    const char* typed;
    // Save (answered either way) closes the screen and shows the one below.
    bool saveCloses;
    // What the screen's message of a refused save tells the user to do.
    const char* wayOut;
    shell::RecordScreen* (*open)();
    QString (*shown)(shell::RecordScreen&);
    void (*type)(shell::RecordScreen&, const QString&);
    QWidget* (*typedField)(shell::RecordScreen&);
    ui::CommandButton& (*edit)(shell::RecordScreen&);
    ui::CommandButton& (*save)(shell::RecordScreen&);
};

template <class S> S& as(shell::RecordScreen& f) { return static_cast<S&>(f); }
QString textOf(const ui::MaskedEdit& e) { return e.ClipText().trimmed(); }

const ScreenCase kScreens[] = {
    {"employers", &utilities::w2Side, "zevudu.mdb", "Employers", "EmployerNo = 7", "EmployerNo = 8", "City", false,
     "HARTFORD", "LYON", "BOSTON", "AddressLine1", "BAT 2", false,
     "To drop the change, click Save and answer Cancel to \"Save this Record?\". Edit then shows the record as it now "
     "stands.",
     [] { return static_cast<shell::RecordScreen*>(test::roads::employers()); },
     [](shell::RecordScreen& f) { return textOf(as<w2::frmEmployersDE>(f).mskCity); },
     [](shell::RecordScreen& f, const QString& t) { as<w2::frmEmployersDE>(f).mskAddressLine.setText(t); },
     [](shell::RecordScreen& f) -> QWidget* { return &as<w2::frmEmployersDE>(f).mskAddressLine; },
     [](shell::RecordScreen& f) -> ui::CommandButton& { return as<w2::frmEmployersDE>(f).cmdEditRecord; },
     [](shell::RecordScreen& f) -> ui::CommandButton& { return as<w2::frmEmployersDE>(f).cmdSaveRecord; }},
    {"payers", &utilities::side1099, "db1099.mdb", "Payers", "PayerNo = 1", "PayerNo = 2", "Payer_City", false,
     "HARTFORD", "OTHER USER", "BOSTON", "PayerName2", "BAT 2", false,
     "To drop the change, click Save and answer Cancel to \"Save this Record?\". Edit then shows the record as it now "
     "stands.",
     [] { return static_cast<shell::RecordScreen*>(test::roads::payers()); },
     [](shell::RecordScreen& f) { return textOf(as<f1099::frm1099PayersDE>(f).mskPayer_City); },
     [](shell::RecordScreen& f, const QString& t) { as<f1099::frm1099PayersDE>(f).mskPayername2.setText(t); },
     [](shell::RecordScreen& f) -> QWidget* { return &as<f1099::frm1099PayersDE>(f).mskPayername2; },
     [](shell::RecordScreen& f) -> ui::CommandButton& { return as<f1099::frm1099PayersDE>(f).cmdEditRecord; },
     [](shell::RecordScreen& f) -> ui::CommandButton& { return as<f1099::frm1099PayersDE>(f).cmdSaveRecord; }},
    {"W-2 amounts", &utilities::w2Side, "zevudu.mdb", "W2Dollars", "RecordNo = 1", "RecordNo = 2", "FITWH", true, "100",
     "250", "300", "Box14Desc1", "BAT 2", true,
     "To drop the change, click Save and answer Cancel to \"Save this Record?\": the screen closes. Opened again, its "
     "Edit shows the record as it now stands.",
     [] { return static_cast<shell::RecordScreen*>(test::roads::w2Dollars()); },
     [](shell::RecordScreen& f) { return as<w2::frmW2DollarsDE>(f).amtFITWH.Value().toPlainString(); },
     [](shell::RecordScreen& f, const QString& t) { as<w2::frmW2DollarsDE>(f).mskBox14Desc1.setText(t); },
     [](shell::RecordScreen& f) -> QWidget* { return &as<w2::frmW2DollarsDE>(f).mskBox14Desc1; },
     [](shell::RecordScreen& f) -> ui::CommandButton& { return as<w2::frmW2DollarsDE>(f).cmdEditRecord; },
     [](shell::RecordScreen& f) -> ui::CommandButton& { return as<w2::frmW2DollarsDE>(f).cmdSaveRecord; }},
    {"1099-MISC amounts", &utilities::side1099, "db1099.mdb", "Dollars", "RecordNo = 1", "RecordNo = 2", "Amt_1", true,
     "5", "77", "9", "PayerAcct", "BAT 2", true,
     "To drop the change, click Close, or click Save and answer Cancel to \"Save this Record?\": the screen closes. "
     "Opened again, its Edit shows the record as it now stands.",
     [] { return static_cast<shell::RecordScreen*>(test::roads::miscAmounts()); },
     [](shell::RecordScreen& f) { return as<f1099::AmountScreen>(f).fieldValue("mskAmt1").toCurrency().toPlainString(); },
     [](shell::RecordScreen& f, const QString& t) { as<f1099::AmountScreen>(f).setFieldText("MaskEdBox1", t); },
     [](shell::RecordScreen& f) { return as<f1099::AmountScreen>(f).field("MaskEdBox1")->widget(); },
     [](shell::RecordScreen& f) -> ui::CommandButton& { return as<f1099::AmountScreen>(f).cmdEditRecord; },
     [](shell::RecordScreen& f) -> ui::CommandButton& { return as<f1099::AmountScreen>(f).cmdSaveRecord; }},
};

std::string shownIn(const ScreenCase& c, shell::RecordScreen& f) { return c.shown(f).toStdString(); }

// Who changes the row while the screen shows it.
enum class Writer { AnotherProgram, AnotherWindow, AnotherWindowsRestore };
const std::pair<Writer, const char*> kWriters[] = {
    {Writer::AnotherProgram, "another program's write"},
    {Writer::AnotherWindow, "another window's save"},
    {Writer::AnotherWindowsRestore, "another window's restore"},
};

class ShownIsStoredTest : public ::testing::Test, protected test::RoadProgram {
protected:
    void SetUp() override { fill(); }

    // Two employers, the first with an employee who has two W-2s; two
    // payers, the first with a payee who has two 1099-MISC records.
    void fill() {
        exec("zevudu.mdb", "DELETE FROM Employers");
        exec("db1099.mdb", "DELETE FROM Payers");
        for (const auto& [no, name, city] : {std::tuple{7, "ACME TOOLS", "HARTFORD"}, std::tuple{8, "ZENITH", "BOSTON"}})
            exec("zevudu.mdb", QString("INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer, "
                                       "Country, AddressLine2, City, State, EmployerZipCode) VALUES (%1, '%2', '1', "
                                       "'12345678%1', 'R', 'Y', '5 RUE DE LA PAIX', '%3', 'CT', '06101')")
                                   .arg(no)
                                   .arg(QLatin1String(name), QLatin1String(city)));
        exec("zevudu.mdb", "INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName, SSN) "
                           "VALUES (70, 7, 'ANN', 'DOE', '123456789')");
        exec("zevudu.mdb", "INSERT INTO W2Dollars (RecordNo, EmployeeNo, EmployerNo, FITWH) VALUES (1, 70, 7, 100)");
        exec("zevudu.mdb", "INSERT INTO W2Dollars (RecordNo, EmployeeNo, EmployerNo, FITWH) VALUES (2, 70, 7, 300)");
        for (const auto& [no, name, city] : {std::tuple{1, "ACME", "HARTFORD"}, std::tuple{2, "ZENITH", "BOSTON"}})
            exec("db1099.mdb", QString("INSERT INTO Payers (PayerNo, PayerName1, Pyr_IDType, Pyr_Taxid, Payer_City) "
                                       "VALUES (%1, '%2', '1', '12345678%1', '%3')")
                                   .arg(no)
                                   .arg(QLatin1String(name), QLatin1String(city)));
        exec("db1099.mdb", "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId) "
                           "VALUES (10, 1, 'JOHN SMITH', '2', '987654321')");
        exec("db1099.mdb", "INSERT INTO Dollars (RecordNo, PayerNo, PayeeNo, FormNo, Amt_1) VALUES (1, 1, 10, 'A', 5)");
        exec("db1099.mdb", "INSERT INTO Dollars (RecordNo, PayerNo, PayeeNo, FormNo, Amt_1) VALUES (2, 1, 10, 'A', 9)");
    }
    // Back to the start: every screen closed, the rows as fill() makes them.
    void again() {
        dlg.reset();
        ui::Forms::unloadAll();
        test::settleEvents();
        fill();
    }

    QString file(const ScreenCase& c) const { return folder.file(c.database); }
    static QString literal(const ScreenCase& c, const QString& v) {
        return c.money ? v : "'" + QString(v).replace("'", "''") + "'";
    }
    // The case's column in its row, as another program writes it.
    void write(const ScreenCase& c, const QString& v) {
        exec(c.database, QString("UPDATE %1 SET %2 = %3 WHERE %4").arg(c.table, c.column, literal(c, v), c.key));
    }
    // The same, saved by another window through a record set of its own.
    void saveInAnotherWindow(const ScreenCase& c, const QString& v) {
        db::Recordset rs(db::Connection::open(file(c)), QString("SELECT * FROM %1 WHERE %2").arg(c.table, c.key), {},
                         db::LockMode::Optimistic);
        rs.Edit();
        rs.setValue(QString::fromLatin1(c.column), c.money ? Value(Currency::parse(v)) : Value(v));
        rs.Update();
    }
    // A column of the case's row as the file holds it.
    std::string stored(const ScreenCase& c, const char* column, const char* key = nullptr) {
        auto rs = db::DBEngine::OpenDatabase(file(c))->OpenRecordset(
            QString("SELECT %1 FROM %2 WHERE %3").arg(column, c.table, key ? key : c.key));
        if (rs->Eof()) return "<no row>";
        const Value v = rs->value(0);
        return (QLatin1String(column) == QLatin1String(c.column) && c.money ? v.toCurrency().toPlainString()
                                                                            : v.toString().trimmed())
            .toStdString();
    }
    QString backupFolder() const { return cwd.file("bk"); }
    QString backupFile(const ScreenCase& c) const {
        return QDir(backupFolder()).filePath(c.side().backupFile);
    }
};

// A value of the case's column as the screen shows it and the tests compare it.
std::string plain(const ScreenCase& c, const char* v) {
    return (c.money ? Currency::parse(QString::fromLatin1(v)).toPlainString() : QString::fromLatin1(v)).toStdString();
}

TEST_F(ShownIsStoredTest, EditShowsTheRowAsItNowStandsAndSaveStoresWhatTheScreenShows) {
    QDir().mkpath(backupFolder());
    for (const ScreenCase& c : kScreens) {
        for (const auto& [writer, what] : kWriters) {
            SCOPED_TRACE(std::string(c.name) + ", " + what);
            again();
            // The screen opens on one value; the file then holds the other.
            std::string shownFirst = plain(c, c.before), nowStored = plain(c, c.after);
            if (writer == Writer::AnotherWindowsRestore) {
                utilities::writeBackup(c.side(), backupFolder());
                write(c, c.after);
                std::swap(shownFirst, nowStored);
            }
            shell::RecordScreen* f = c.open();
            ASSERT_NE(f, nullptr);
            ASSERT_EQ(shownIn(c, *f), shownFirst);
            switch (writer) {
            case Writer::AnotherProgram: write(c, c.after); break;
            case Writer::AnotherWindow: saveInAnotherWindow(c, c.after); break;
            case Writer::AnotherWindowsRestore: utilities::restoreBackup(c.side(), backupFile(c)); break;
            }
            ASSERT_EQ(stored(c, c.column), nowStored);

            dlg.emplace();
            c.edit(*f).Press();
            EXPECT_EQ(f->state(), shell::RecordState::Edit);
            EXPECT_EQ(shownIn(c, *f), nowStored) << "Edit shows the row as the file now holds it";
            EXPECT_TRUE(c.typedField(*f)->isEnabled()) << "the fields take typing";
            c.type(*f, c.typed);
            dlg->message("Save this Record?", mb::OK, "Save Record");
            c.save(*f).Press();
            test::settleEvents();
            EXPECT_TRUE(dlg->done());
            EXPECT_EQ(stored(c, c.column), nowStored) << "Save stores what the screen showed";
            EXPECT_EQ(stored(c, c.typedColumn), c.typed);
        }
    }
}

TEST_F(ShownIsStoredTest, ASaveAnotherWindowsChangeRefusedNamesTheScreensWayOutAndThatWayWorks) {
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.name);
        again();
        shell::RecordScreen* f = c.open();
        ASSERT_NE(f, nullptr);
        dlg.emplace();
        c.edit(*f).Press();
        saveInAnotherWindow(c, c.after);
        c.type(*f, c.typed);
        dlg->message("Save this Record?", mb::OK, "Save Record")
            .message("3197 The record was changed by another user since it was read here; nothing was stored.", mb::OK,
                     "Save Record Error");
        c.save(*f).Press();
        test::settleEvents();
        ASSERT_TRUE(dlg->done());
        const QString told = dlg->lastMessage.prompt;
        EXPECT_TRUE(told.contains(QString::fromLatin1(c.wayOut))) << told.toStdString();
        EXPECT_EQ(f->state(), shell::RecordState::Edit) << "what was typed stays on the screen";
        EXPECT_EQ(stored(c, c.column), plain(c, c.after));
        EXPECT_EQ(stored(c, c.typedColumn), "") << "nothing was stored";

        // The way out the message names: Save, answered Cancel.
        dlg->message("Save this Record?", mb::Cancel, "Save Record");
        c.save(*f).Press();
        test::settleEvents();
        EXPECT_TRUE(dlg->done());
        if (c.saveCloses) {
            EXPECT_FALSE(f->isLoaded()) << "the screen closed";
            dlg.reset();
            ui::Forms::unloadAll();
            test::settleEvents();
            f = c.open();
            ASSERT_NE(f, nullptr);
            dlg.emplace();
        } else {
            EXPECT_EQ(f->state(), shell::RecordState::Browse);
        }
        c.edit(*f).Press();
        EXPECT_EQ(f->state(), shell::RecordState::Edit);
        EXPECT_EQ(shownIn(c, *f), plain(c, c.after)) << "Edit shows the record as it now stands";
        dlg->message("Save this Record?", mb::Cancel, "Save Record");
        c.save(*f).Press();
        test::settleEvents();
        EXPECT_TRUE(dlg->done());
    }
}

TEST_F(ShownIsStoredTest, EditOfARowAnotherWindowDeletedSaysSoAndShowsTheRowsLeft) {
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.name);
        again();
        shell::RecordScreen* f = c.open();
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(shownIn(c, *f), plain(c, c.before));
        exec(c.database, QString("DELETE FROM %1 WHERE %2").arg(c.table, c.key));
        dlg.emplace();
        dlg->message("Record is deleted: another user deleted it since it was shown here", mb::OK);
        c.edit(*f).Press();
        test::settleEvents();
        EXPECT_TRUE(dlg->done());
        EXPECT_TRUE(dlg->lastMessage.prompt.contains("3167")) << dlg->lastMessage.prompt.toStdString();
        EXPECT_TRUE(dlg->lastMessage.prompt.contains("The screen now shows the records that are left."))
            << dlg->lastMessage.prompt.toStdString();
        EXPECT_NE(f->state(), shell::RecordState::Edit);
        EXPECT_EQ(shownIn(c, *f), plain(c, c.otherValue)) << "the screen shows a row the file holds";
        EXPECT_TRUE(c.edit(*f).isEnabled());
        // The row shown is the one Edit now edits.
        dlg->message("Save this Record?", mb::OK, "Save Record");
        c.edit(*f).Press();
        c.type(*f, c.typed);
        c.save(*f).Press();
        test::settleEvents();
        EXPECT_TRUE(dlg->done());
        EXPECT_EQ(stored(c, c.typedColumn, c.otherKey), c.typed);
    }
}

// The close box (the title bar's, Alt+F4) of a screen whose Close waits in
// the edit state asks the screen's save question and closes, the row stored
// or dropped as answered; the screen it returns to shows.
TEST_F(ShownIsStoredTest, TheCloseBoxInTheEditStateAsksTheSaveQuestionAndCloses) {
    struct CloseCase {
        const ScreenCase& screen;
        bool add;  // the edit of a new row (after Add) rather than of the current one
        int answer;
        const char* below;  // the screen shown once this one closed
    };
    const ScreenCase& employers = kScreens[0];
    const ScreenCase& payers = kScreens[1];
    const ScreenCase& w2 = kScreens[2];
    const ScreenCase& misc = kScreens[3];
    const CloseCase cases[] = {
        {payers, false, mb::OK, "frm1099MainScreen"},
        {employers, false, mb::Cancel, "frmW2MainScreen"},
        {w2, false, mb::OK, "frmEmployeesDE"},
        {misc, true, mb::OK, "frm1099PayeesDE"},
        {misc, true, mb::Cancel, "frm1099PayeesDE"},
    };
    for (const CloseCase& k : cases) {
        const ScreenCase& c = k.screen;
        SCOPED_TRACE(std::string(c.name) + (k.add ? ", Add" : ", Edit") + (k.answer == mb::OK ? ", OK" : ", Cancel"));
        again();
        shell::RecordScreen* f = c.open();
        ASSERT_NE(f, nullptr);
        const QString screenName = f->name();
        if (k.add) {
            ASSERT_TRUE(as<f1099::AmountScreen>(*f).cmdAddRecord.isEnabled());
            as<f1099::AmountScreen>(*f).cmdAddRecord.Press();
        } else {
            c.edit(*f).Press();
        }
        ASSERT_EQ(f->state(), shell::RecordState::Edit);
        c.type(*f, c.typed);
        dlg.emplace();
        dlg->message("Save this Record?", k.answer, "Save Record");
        f->close();
        test::settleEvents();
        EXPECT_TRUE(dlg->done()) << "the close box asks the save question";
        EXPECT_FALSE(ui::Forms::isLoaded(screenName)) << "and the screen closes";
        ui::Form* below = ui::Forms::findByName(QString::fromLatin1(k.below));
        ASSERT_NE(below, nullptr);
        EXPECT_TRUE(below->isVisible());
        auto count = db::DBEngine::OpenDatabase(file(c))->OpenRecordset(
            QString("SELECT COUNT(*) AS n FROM %1 WHERE %2 = '%3'").arg(c.table, c.typedColumn, c.typed));
        EXPECT_EQ(count->value("n").toLong(), k.answer == mb::OK ? 1 : 0);
    }
}

}  // namespace
