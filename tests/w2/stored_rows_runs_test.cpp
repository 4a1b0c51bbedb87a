// Rows no W-2 screen would have stored (left by another program or an old
// backup) meet every W-2 print run and listing: each stops before it prints
// anything and names the record, the column and what the screen stores.
#include "print/W2PrintFixture.h"
#include "support/LenientDialogs.h"
#include "w2/listings/EmployeeReports.h"
#include "w2/listings/EmployerListing.h"

#include <functional>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace tw;
using namespace tw::w2;

namespace {

// Agrees to every question but the control number's, types the answers a
// state copy and Form W-3 ask for, and keeps the boxes that name a record
// to correct.
class RunDialogs : public test::LenientDialogs {
public:
    QStringList refusals;
    int messageBox(const ui::MessageBoxRequest& r) override {
        shown << r.title + '|' + r.prompt;
        if (r.title == QLatin1String("Record to correct")) refusals << r.prompt;
        if (r.title == QLatin1String("Include Control No.")) return ui::mb::No;
        return agreeingAnswer(r);
    }
    QString inputBox(const ui::InputBoxRequest& r) override {
        if (r.prompt.contains(QLatin1String("STate code"))) return QStringLiteral("MA");
        if (r.prompt.contains(QLatin1String("state ID #"))) return QStringLiteral("MA  MA1234");
        return {};
    }
};

class StoredRowsRuns : public test::W2PrintFixture {
protected:
    struct Output {
        const char* name;
        std::function<void()> run;
        bool onScreenW2 = false;  // reads the one W-2 on screen (ADAMS' first), its employee and employer
        bool readsW2s = true;     // false: the employer and its employees alone
    };
    // Which outputs a damaged row reaches.
    enum class Reach { Every, W2Readers, EveryW2Reader };

    // A statement of the program, or one of another program ("outside: "),
    // which keeps none of the database's rules.
    void execute(const QString& sql) {
        if (!sql.startsWith(QLatin1String("outside: "))) {
            db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"))->Execute(sql);
            return;
        }
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(folder.file("zevudu.mdb")).constData(), &raw), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(raw, sql.mid(9).toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }

    // Presses a button of the all-employee print screen, opened afresh.
    void allEmployees(print::DMWin frmPrintAllW2::*button) {
        auto& er = ui::Forms::get<frmEmployersDE>();
        er.Show();
        er.cmdPrintW2.Press();
        test::settleEvents();
        auto* pa = ui::Forms::find<frmPrintAllW2>();
        ASSERT_NE(pa, nullptr);
        (pa->*button).click();
        test::settleEvents();
    }
    void onScreen(print::DMWin frmPrintW2::*button) {
        frmPrintW2* pw = openPrintW2();
        ASSERT_NE(pw, nullptr);
        (pw->*button).click();
        test::settleEvents();
    }
    void report(ui::OptionButton frmPrintEmployees::*option) {
        ui::Forms::get<frmEmployersDE>().Show();
        auto& f = ui::Forms::get<frmPrintEmployees>();
        f.Show();
        (f.*option).setValue(true);
        f.DMWin1_Click();
    }

    std::vector<Output> outputs() {
        using A = frmPrintAllW2;
        using O = frmPrintW2;
        return {
            {"Copy A of every W-2", [this] { allEmployees(&A::DMWin1); }},
            {"the four-up copies of every W-2", [this] { allEmployees(&A::DMWin2); }},
            {"Copies 2, B and C of every W-2", [this] { allEmployees(&A::DMWin6); }},
            {"Copy D of every W-2", [this] { allEmployees(&A::DMWin3); }},
            {"Copy 1 of every W-2", [this] { allEmployees(&A::DMWin4); }},
            {"the employer's W-3", [this] { allEmployees(&A::DMWin5); }},
            {"Copy A of the W-2 on screen", [this] { onScreen(&O::DMWin4); }, true},
            {"the four-up copies of the W-2 on screen", [this] { onScreen(&O::DMWin1); }, true},
            {"Copies 2, B and C of the W-2 on screen", [this] { onScreen(&O::DMWin5); }, true},
            {"Copy D of the W-2 on screen", [this] { onScreen(&O::DMWin2); }, true},
            {"Copy 1 of the W-2 on screen", [this] { onScreen(&O::DMWin3); }, true},
            {"the W-3 of the W-2 on screen", [this] { onScreen(&O::DMWin6); }, true},
            {"the employee listing", [this] { report(&frmPrintEmployees::Option4); }, false, false},
            {"the W-2 verification report", [this] { report(&frmPrintEmployees::Option5); }},
        };
    }

    // Runs `out`, closes every screen it opened and hands back what it showed.
    std::unique_ptr<RunDialogs> runOne(const Output& out) {
        jobs.clear();
        auto* dialogs = new RunDialogs;
        auto previous = ui::installDialogService(std::unique_ptr<ui::DialogService>(dialogs));
        out.run();
        ui::Forms::unloadAll();
        test::settleEvents();
        ui::installDialogService(std::move(previous)).release();
        return std::unique_ptr<RunDialogs>(dialogs);
    }
};

TEST_F(StoredRowsRuns, EveryPrintAndListingOfTheEmployerStopsAtARowNoScreenStores) {
    // The sound database: every output prints, with no record to correct.
    for (const Output& out : outputs()) {
        SCOPED_TRACE(out.name);
        const auto d = runOne(out);
        EXPECT_EQ(jobs.size(), 1u) << d->shown.join('\n').toStdString();
    }

    const struct {
        const char* what;
        const char* sql;   // the damage
        const char* told;  // part of the record to correct's message
        const char* mend;
        Reach reach = Reach::Every;
    } cases[] = {
        {"a tax id type of no list", "UPDATE Employers SET IdType = '7'",
         "Employer ACME TOOLS (No. 1): its Tax Id Type (column IdType of the table Employers) holds \"7\", which the "
         "employer screen does not store; it stores 1 (EIN) or 2 (SSN). Show the record on the employer screen",
         "UPDATE Employers SET IdType = '1'"},
        {"a tax id type without a value", "UPDATE Employers SET IdType = NULL", "holds \"\", which",
         "UPDATE Employers SET IdType = '1'"},
        {"a kind of employer in small letters", "UPDATE Employers SET TypePayer = 'r'", "column TypePayer",
         "UPDATE Employers SET TypePayer = 'R'"},
        {"an employer's US address mark without a value", "UPDATE Employers SET Country = NULL", "column Country",
         "UPDATE Employers SET Country = 'Y'"},
        {"two kinds of employer ticked", "UPDATE Employers SET W3_FedGovt = 1", "hold 2 ticked",
         "UPDATE Employers SET W3_FedGovt = 0"},
        {"an employee's US address mark without a value", "UPDATE Employees SET USAddress = NULL WHERE EmployeeNo = 11",
         "employee MARY ADAMS (No. 11): its US address check box (column USAddress", "UPDATE Employees SET USAddress = 1"},
        {"an employee's state in small letters", "UPDATE Employees SET State = 'ma' WHERE EmployeeNo = 11",
         "holds \"ma\", which the employee screen", "UPDATE Employees SET State = 'MA'"},
        {"a box 12 code of no list", "UPDATE W2Dollars SET Box13Desc2 = 'ZZ', Box13Amt2 = 5 WHERE EmployeeNo = 11",
         "column Box13Desc2 of the table W2Dollars) holds \"ZZ\"", "UPDATE W2Dollars SET Box13Desc2 = '', Box13Amt2 = 0", Reach::W2Readers},
        {"the box 12 code CC", "UPDATE W2Dollars SET Box13Desc3 = 'CC', Box13Amt3 = 5 WHERE EmployeeNo = 11",
         "holds \"CC\"", "UPDATE W2Dollars SET Box13Desc3 = '', Box13Amt3 = 0", Reach::W2Readers},
        {"a box 12 code in small letters", "UPDATE W2Dollars SET Box13Desc1 = 'd ' WHERE EmployeeNo = 11",
         "holds \"d \"", "UPDATE W2Dollars SET Box13Desc1 = 'D ' WHERE EmployeeNo = 11", Reach::W2Readers},
        {"a box 12 amount without a code", "UPDATE W2Dollars SET Box13Desc4 = NULL, Box13Amt4 = 500 WHERE EmployeeNo = 11",
         "its box 12d (columns Box13Desc4 and Box13Amt4 of the table W2Dollars) holds the amount 500 without a code",
         "UPDATE W2Dollars SET Box13Amt4 = 0", Reach::W2Readers},
        {"a state line of no state", "UPDATE W2Dollars SET Box16BState = 'XX' WHERE EmployeeNo = 11",
         "column Box16BState", "UPDATE W2Dollars SET Box16BState = '' WHERE EmployeeNo = 11", Reach::W2Readers},
        {"an employee's W-2 held under another employer",
         "UPDATE W2Dollars SET EmployerNo = 2 WHERE EmployeeNo = 12", "is held under employer No. 2",
         "UPDATE W2Dollars SET EmployerNo = 1", Reach::EveryW2Reader},
        // Last: nothing brings the employee back.
        {"a W-2 whose employee is missing", "outside: DELETE FROM Employees WHERE EmployeeNo = 12",
         "Employer ACME TOOLS (No. 1): its W-2 record 4 (column EmployerNo of the table W2Dollars) names employee No. "
         "12, who is not one of its employees.",
         "", Reach::EveryW2Reader},
    };
    for (const auto& c : cases) {
        execute(QString::fromLatin1(c.sql));
        for (const Output& out : outputs()) {
            // A W-2 held elsewhere is none of the W-2 on screen's rows.
            if (c.reach != Reach::Every && !out.readsW2s) continue;
            if (c.reach == Reach::EveryW2Reader && out.onScreenW2) continue;
            SCOPED_TRACE(std::string(c.what) + ", " + out.name);
            const auto d = runOne(out);
            EXPECT_TRUE(jobs.empty()) << "nothing printed";
            ASSERT_EQ(d->refusals.size(), 1) << d->shown.join('\n').toStdString();
            EXPECT_TRUE(d->refusals[0].contains(QString::fromUtf8(c.told))) << d->refusals[0].toStdString();
            EXPECT_TRUE(d->refusals[0].endsWith(" Nothing was printed.")) << d->refusals[0].toStdString();
        }
        if (*c.mend) execute(QString::fromLatin1(c.mend));
    }
}

// The employer listing reads every employer: one no screen stores stops it.
TEST_F(StoredRowsRuns, TheEmployerListingStopsAtAnEmployerNoScreenStores) {
    execute("INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer, Country) "
            "VALUES (2, 'BETA SHOP', '3', '987654321', 'R', 'Y')");
    const auto d = runOne({"the employer listing", [] {
                               auto& f = ui::Forms::get<frmPrintLists>();
                               f.Show();
                               f.DMWin1_Click();
                           }});
    EXPECT_TRUE(jobs.empty());
    ASSERT_EQ(d->refusals.size(), 1) << d->shown.join('\n').toStdString();
    EXPECT_TRUE(d->refusals[0].startsWith("Employer BETA SHOP (No. 2): its Tax Id Type (column IdType")) << d->refusals[0].toStdString();
}

}  // namespace
