// A long W-2 print run tells the user how far it is: the progress window
// names the job and counts the W-2 records printed of all, and it has closed
// when the run ends, the way of an error included; the questions before the
// first page show the usual pointer, and the hourglass comes back after each.
#include "W2PrintFixture.h"
#include "platform/db/Connection.h"
#include "platform/ui/Screen.h"
#include "support/ProgressWatch.h"
#include "w2/print/W2PrintScreens.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace tw;
using namespace tw::w2;

namespace {

// Notes what shows while each box waits: the pointer and the progress window.
class WatchingDialogs : public test::ScriptedDialogs {
public:
    struct AtBox {
        int pointer;
        bool overridden;
        bool progressShows;
    };
    std::vector<AtBox> atBoxes;
    int messageBox(const ui::MessageBoxRequest& r) override {
        note();
        return ScriptedDialogs::messageBox(r);
    }
    QString inputBox(const ui::InputBoxRequest& r) override {
        note();
        return ScriptedDialogs::inputBox(r);
    }

private:
    void note() {
        atBoxes.push_back({ui::Screen::shownPointer(), QApplication::overrideCursor() != nullptr,
                           test::ProgressWatch::shownWindow() != nullptr});
    }
};

class W2PrintProgress : public test::W2PrintFixture {
protected:
    // 3,000 more employees of the employer, each with a copy of CLARK's W-2.
    void addEmployees(int n) {
        auto c = db::Connection::open(folder.file("zevudu.mdb"));
        c->exec(QStringLiteral(
                    "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < %1) "
                    "INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, MiddleName, LastName, SSN, DepartmentNo, "
                    "AddressLine1, City, State, ZipCode, StatEmp, Box16AState) "
                    "SELECT 1000 + i, 1, 'PAT', '', 'LEE' || printf('%05d', i), printf('4%08d', i), 'ADMIN', "
                    "AddressLine1, City, State, ZipCode, StatEmp, Box16AState FROM k, Employees WHERE EmployeeNo = 12")
                    .arg(n));
        c->exec(QStringLiteral("INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages, FITWH, SSWages, SSTax, "
                               "MedicareWages, MedicareTax, Box16AState, Box17A) "
                               "SELECT 1, e.EmployeeNo, w.FedWages, w.FITWH, w.SSWages, w.SSTax, w.MedicareWages, "
                               "w.MedicareTax, w.Box16AState, w.Box17A FROM Employees e, W2Dollars w "
                               "WHERE e.EmployeeNo >= 1000 AND w.EmployeeNo = 12"));
    }
    void copyDAnswers(test::ScriptedDialogs& d) {
        d.message("for all Departments", ui::mb::Yes).message("print a Control No.", ui::mb::No, "Include Control No.");
    }
};

TEST_F(W2PrintProgress, ARunOfThreeThousandCopiesShowsHowFarItIsAndClosesItsWindowAtTheEnd) {
    addEmployees(3000);
    WatchingDialogs d;
    frmPrintAllW2* pa = openPrintAllW2(d, 3004);
    ASSERT_NE(pa, nullptr);
    copyDAnswers(d);
    test::ProgressWatch watch;
    pa->DMWin3.click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].pages.size(), 3004u / 2 + 1) << "two W-2s a sheet, and the totals page";

    ASSERT_FALSE(watch.seen.empty()) << "the window showed while the copies printed";
    const QRegularExpression count(QStringLiteral("^([0-9,]+) of 3,004 records$"));
    int last = 0;
    for (const test::ProgressWatch::Seen& s : watch.seen) {
        EXPECT_EQ(s.title, "Printing");
        EXPECT_EQ(s.doing, "Print Employer's Copy D of Form W-2 - 2 Up format");
        if (s.count.isEmpty()) continue;  // before the first W-2
        const QRegularExpressionMatch m = count.match(s.count);
        ASSERT_TRUE(m.hasMatch()) << s.count.toStdString();
        const int done = m.captured(1).remove(QLatin1Char(',')).toInt();
        EXPECT_GE(done, last);
        last = done;
    }
    EXPECT_GT(last, 1000) << "the count moved on";
    EXPECT_EQ(test::ProgressWatch::shownWindow(), nullptr) << "closed with the run";

    // The questions before the first page: the usual pointer, no window.
    ASSERT_GE(d.atBoxes.size(), 2u);
    for (const WatchingDialogs::AtBox& b : d.atBoxes) {
        EXPECT_EQ(b.pointer, ui::pointer::Default);
        EXPECT_FALSE(b.overridden) << "the arrow, not the hourglass";
        EXPECT_FALSE(b.progressShows);
    }
    EXPECT_EQ(ui::Screen::MousePointer(), ui::pointer::Default);
}

TEST_F(W2PrintProgress, ARunThatStopsOnAnErrorHasClosedItsWindowWhenTheMessageShows) {
    addEmployees(400);
    // The last W-2 in name order holds no box 1 amount: the run stops there.
    db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"))
        ->Execute("UPDATE W2Dollars SET FedWages = NULL WHERE EmployeeNo = 1400");
    WatchingDialogs d;
    frmPrintAllW2* pa = openPrintAllW2(d, 404);
    ASSERT_NE(pa, nullptr);
    copyDAnswers(d);
    d.message("Invalid use of Null", ui::mb::OK);
    test::ProgressWatch watch;
    const size_t before = d.atBoxes.size();
    pa->DMWin3.click();
    EXPECT_TRUE(jobs.empty()) << "nothing printed";
    EXPECT_FALSE(watch.seen.empty());
    ASSERT_EQ(d.atBoxes.size(), before + 3);
    EXPECT_FALSE(d.atBoxes.back().progressShows) << "the window closed before the error message";
    EXPECT_EQ(d.atBoxes.back().pointer, ui::pointer::Default);
    EXPECT_EQ(test::ProgressWatch::shownWindow(), nullptr);
    EXPECT_EQ(ui::Screen::MousePointer(), ui::pointer::Default);
}

// Enter on a focused print button presses it, on both W-2 print screens.
TEST_F(W2PrintProgress, EnterOnAFocusedPrintButtonPressesIt) {
    test::ScriptedDialogs d;
    frmPrintAllW2* pa = openPrintAllW2(d, 4);
    ASSERT_NE(pa, nullptr);
    pa->activateWindow();
    test::settleEvents();
    copyDAnswers(d);
    pa->DMWin3.setFocus();
    QTest::keyClick(&pa->DMWin3, Qt::Key_Return);
    EXPECT_EQ(jobs.size(), 1u) << "the Copy D run";
    pa->Unload();

    frmPrintW2* pw = openPrintW2();
    ASSERT_NE(pw, nullptr);
    pw->activateWindow();
    test::settleEvents();
    d.message("print a Control No.", ui::mb::No, "Include Control No.");
    pw->DMWin2.setFocus();
    QTest::keyClick(&pw->DMWin2, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(jobs.size(), 2u) << "the keypad's Enter presses Copy D";
    EXPECT_TRUE(d.done());
}

}  // namespace
