// Delete on the record screens that say and do their own things after it,
// each opened through the real program over two records: the questions it
// asks (their buttons, icon and default), and what it shows once a record is
// gone, once no record is left and after an error of another kind (a record
// another user holds): every message, the state, whether the navigator
// moves, the commands enabled and the control with the focus.
#include "f1099/entry/AmountScreen.h"
#include "f1099/forms/1099-misc/Form1099Misc.h"
#include "f1099/records/PayeeScreen.h"
#include "f1099/records/PayerScreen.h"
#include "platform/db/Database.h"
#include "shell/Menus.h"
#include "support/RecordScreenRoads.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "w2/entry/EmployeeScreen.h"
#include "w2/entry/EmployerScreen.h"
#include "w2/entry/W2DollarsScreen.h"
#include "support/FormTypeConfigs.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

using namespace tw;
namespace mb = tw::ui::mb;
using shell::RecordState;

namespace {

// A record screen opened over two records, the first current.
struct Opened {
    shell::RecordScreen* screen = nullptr;
    ui::CommandButton* del = nullptr;
    // Takes the focus before each Delete, so that a Delete that leaves the
    // focus alone shows it there.
    ui::CommandButton* add = nullptr;
    ui::DataControl* navigator = nullptr;
    // The first entry field.
    QWidget* field = nullptr;
};

class RecordDeleteTest;

struct DeleteCase {
    const char* name;
    Opened (RecordDeleteTest::*open)();
    // The database and the rows the screen shows, and the first of them
    // alone, to be held by another user.
    const char* database;
    const char* rows;
    const char* firstRow;
    // The questions, in order, all answered Yes (Yes and No, No the
    // default, a critical icon) or all OK (OK and Cancel, OK the default).
    std::vector<const char*> questions;
    bool yesNo;
    // The message (and its title) when no record is left, and the start of
    // the message after another error, with its title.
    const char* noRecordLeft;
    const char* noRecordTitle;
    const char* otherError;
    const char* otherErrorTitle;
    // What the screen shows (see look()) after a delete that leaves a
    // record, and after the delete of the last.
    const char* afterDelete;
    const char* afterLastDelete;
};

// Every command enabled on `s`, by name.
QString enabledCommands(const ui::Form& s) {
    QStringList on;
    for (ui::CommandButton* b : s.findChildren<ui::CommandButton*>())
        if (b->isEnabled()) on << b->objectName();
    on.sort();
    return on.join(' ');
}

// The control of `s` with the focus, by name; empty for none.
QString focused(const ui::Form& s) {
    for (QWidget* w : s.findChildren<QWidget*>())
        if (ui::Control* c = ui::Control::of(w); c && c->widget() == w && c->hasScreenFocus()) return c->name();
    return {};
}

// The state, the navigator, the first entry field, the enabled commands and
// the focus of a screen.
std::string look(const Opened& o) {
    const RecordState st = o.screen->state();
    const char* state = st == RecordState::Browse ? "Browse" : st == RecordState::Edit ? "Edit" : "Empty";
    return QStringLiteral("%1 | navigator %2 | field %3 | %4 | focus %5")
        .arg(QLatin1String(state), o.navigator->isEnabled() ? "on" : "off", o.field->isEnabled() ? "on" : "off",
             enabledCommands(*o.screen), focused(*o.screen))
        .toStdString();
}

// A case in a test's name and failures: its screen.
void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }

class RecordDeleteTest : public ::testing::TestWithParam<DeleteCase>, protected test::RoadProgram {
protected:
    void SetUp() override {
        exec("zevudu.mdb",
             "INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer, Country, AddressLine2, "
             "City, State, EmployerZipCode) VALUES (1, 'ALPHA', '1', '111111111', 'R', 'Y', '1 MAIN ST', 'HARTFORD', "
             "'CT', '06101'), (2, 'BRAVO', '1', '222222222', 'R', 'Y', '2 MAIN ST', 'HARTFORD', 'CT', '06101')");
        exec("zevudu.mdb", "INSERT INTO Employees (EmployeeNo, EmployerNo, LastName, FirstName, SSN) "
                           "VALUES (10, 1, 'SMITH', 'ANN', '111223333')");
        exec("zevudu.mdb", "INSERT INTO W2Dollars (EmployeeNo, EmployerNo, FedWages) VALUES (10, 1, 1000), (10, 1, 2000)");
        exec("db1099.mdb", "INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId) "
                           "VALUES (1, 'ALPHA', '1', '111111111'), (2, 'BRAVO', '1', '222222222')");
        exec("db1099.mdb", "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId) "
                           "VALUES (10, 1, 'SMITH ANN', '2', '111223333')");
        exec("db1099.mdb", "INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (1, 10, '" +
                               test::entryConfig<f1099::form1099misc::place>().code + "', 10), (1, 10, '" +
                               test::entryConfig<f1099::form1099misc::place>().code + "', 20)");
    }

    qint64 count(const DeleteCase& c) {
        return db::DBEngine::OpenDatabase(folder.file(c.database))->OpenRecordset(c.rows)->RecordCount();
    }

public:
    static Opened shown(shell::RecordScreen* s, ui::CommandButton& del, ui::CommandButton& add, ui::DataControl& nav,
                        QWidget* field) {
        QApplication::setActiveWindow(s);
        test::settleEvents();
        return {s, &del, &add, &nav, field};
    }
    Opened employers() {
        auto* s = test::roads::employers();
        return s ? shown(s, s->cmdDeleteRecord, s->cmdAddRecord, s->datEmployers, &s->mskEmployerName1) : Opened{};
    }
    Opened w2Dollars() {
        auto* s = test::roads::w2Dollars();
        return s ? shown(s, s->cmdDeleteRecord, s->cmdAddNew, s->datW2Dollars, &s->amtFedWages) : Opened{};
    }
    Opened payers() {
        auto* s = test::roads::payers();
        return s ? shown(s, s->cmdDeleteRecord, s->cmdAddRecord, s->datPayers, &s->mskPayername1) : Opened{};
    }
    Opened amounts() {
        auto* s = test::roads::miscAmounts();
        return s ? shown(s, s->cmdDeleteRecord, s->cmdAddRecord, s->datDollars,
                       s->field(s->config().firstField)->widget()) : Opened{};
    }

protected:
    // Delete with the first `go` questions answered Yes (or OK) and the
    // next, if any, No (or Cancel); then the messages `then`.
    void pressDelete(const DeleteCase& c, const Opened& o, size_t go,
                     std::initializer_list<std::pair<const char*, const char*>> then = {}) {
        o.add->SetFocus();
        test::settleEvents();
        for (size_t i = 0; i < c.questions.size(); ++i) {
            if (i > go) break;
            const bool yes = i < go;
            dlg->message(c.questions[i], c.yesNo ? (yes ? mb::Yes : mb::No) : (yes ? mb::OK : mb::Cancel),
                         "Delete Record");
        }
        for (const auto& [text, title] : then) dlg->message(text, mb::OK, title);
        o.del->Press();
        test::settleEvents();
    }
};

TEST_P(RecordDeleteTest, AsksItsQuestionsAndShowsWhatFollows) {
    const DeleteCase& c = GetParam();
    const Opened o = (this->*c.open)();
    ASSERT_NE(o.screen, nullptr);
    dlg.emplace();
    ASSERT_EQ(count(c), 2);
    o.add->SetFocus();
    test::settleEvents();
    const std::string browse = look(o);
    ASSERT_EQ(browse.rfind("Browse | navigator on", 0), 0u) << browse;

    // Each question, answered No (or Cancel), ends the delete.
    for (size_t stop = 0; stop < c.questions.size(); ++stop) {
        SCOPED_TRACE(c.questions[stop]);
        pressDelete(c, o, stop);
        EXPECT_EQ(dlg->lastMessage.buttons(), c.yesNo ? mb::YesNo : mb::OKCancel);
        EXPECT_EQ(dlg->lastMessage.icon(), c.yesNo ? mb::Critical : 0);
        EXPECT_EQ(dlg->lastMessage.defaultButton(), c.yesNo ? 1 : 0);
        EXPECT_EQ(count(c), 2);
        EXPECT_EQ(look(o), browse);
    }

    // A record another user holds: the error is told, the screen stays as it was.
    {
        auto other = db::DBEngine::OpenDatabase(folder.file(c.database));
        auto held = other->OpenRecordset(c.firstRow);
        held->Edit();
        pressDelete(c, o, c.questions.size(), {{c.otherError, c.otherErrorTitle}});
        EXPECT_TRUE(dlg->lastMessage.prompt.startsWith(c.otherError)) << dlg->lastMessage.prompt.toStdString();
        held->CancelUpdate();
    }
    EXPECT_EQ(count(c), 2);
    EXPECT_EQ(look(o), browse);

    // The first record goes without a word; the other one is current.
    pressDelete(c, o, c.questions.size());
    EXPECT_EQ(count(c), 1);
    EXPECT_EQ(o.navigator->Recordset().AbsolutePosition(), 0);
    EXPECT_EQ(look(o), c.afterDelete);

    // The last one: no record left.
    pressDelete(c, o, c.questions.size(), {{c.noRecordLeft, c.noRecordTitle}});
    EXPECT_EQ(dlg->lastMessage.prompt, c.noRecordLeft);
    EXPECT_EQ(count(c), 0);
    EXPECT_EQ(look(o), c.afterLastDelete);
    EXPECT_TRUE(dlg->done());
}

const DeleteCase deleteCases[] = {
    {"W2Dollars", &RecordDeleteTest::w2Dollars, "zevudu.mdb", "SELECT * FROM W2Dollars",
     "SELECT * FROM W2Dollars ORDER BY RecordNo", {"Are you sure that you want to delete this record?"}, false,
     "There are no more records for this employee. Click on Add Record or Close.", "Delete Record", "Message #  3260",
     "", "Browse | navigator on | field on | cmdAddNew cmdClose cmdDeleteRecord cmdEditRecord cmdPrint | focus cmdClose",
     "Empty | navigator off | field off | cmdAddNew cmdClose | focus cmdClose"},
    {"Amounts", &RecordDeleteTest::amounts, "db1099.mdb", "SELECT * FROM Dollars",
     "SELECT * FROM Dollars ORDER BY Amt_1", {"Are you sure that you want to delete this record?"}, false,
     "There are no more records for this Payee. Click on Add Record or Close.", "Delete Record", "Message #  3260", "",
     "Browse | navigator on | field on | cmdAddRecord cmdClose cmdDeleteRecord cmdEditRecord cmdPrint1099 | focus "
     "cmdClose",
     "Empty | navigator off | field on | cmdAddRecord cmdClose | focus cmdClose"},
    {"Payers", &RecordDeleteTest::payers, "db1099.mdb", "SELECT * FROM Payers", "SELECT * FROM Payers WHERE PayerNo = 1",
     {"Are you sure that you want to delete this Payer's record and his/her underlying Payees and/or 1099 Dollar "
      "record(s), if any?",
      "Please reconfirm. Are you ABSOLUTELY SURE that you want to delete this Payer's record and his/her underlying "
      "Payees and/or 1099 Dollar record(s), if any?"},
     true, "There are no more Payer records. Click on Add Record or Close.", "Delete Record", "Message #  3260 ",
     "Delete Record",
     "Browse | navigator on | field on | cmdAddRecord cmdClose cmdDeleteRecord cmdEditRecord cmdFindRecord "
     "cmdListRecords cmdMagMediaPrep cmdPrint1099 cmdPrintList cmdZoom | focus cmdClose",
     "Empty | navigator off | field on | cmdAddRecord cmdClose | focus cmdClose"},
    {"Employers", &RecordDeleteTest::employers, "zevudu.mdb", "SELECT * FROM Employers",
     "SELECT * FROM Employers WHERE EmployerNo = 1",
     {"Are you sure that you want to delete this Employer along with any Employees and W-2 Dollar records?",
      "Please reconfirm. Are you ABSOLUTELY SURE that you want to delete this Employer along with any Employees and "
      "W-2 Dollar records?"},
     true, "There are no more Employers. Select Add or Close.", "Delete Record", "Error = 3260 ", "Delete Record",
     // The focus stays where it was.
     "Browse | navigator on | field on | Command1 cmdAddRecord cmdClose cmdDeleteRecord cmdEditRecord cmdFind "
     "cmdListRecords cmdPrint cmdPrintW2 cmdZoom | focus cmdAddRecord",
     "Empty | navigator off | field on | Command1 cmdAddRecord cmdClose cmdListRecords | focus cmdAddRecord"},
};

INSTANTIATE_TEST_SUITE_P(FourScreens, RecordDeleteTest, ::testing::ValuesIn(deleteCases),
                         [](const ::testing::TestParamInfo<DeleteCase>& i) { return std::string(i.param.name); });

}  // namespace
