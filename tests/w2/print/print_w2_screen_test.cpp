// The per-employee W-2 print screen: Copies A, D and 1 and Copies 2, B and C
// of the W-2 on the W-2 amount screen.
#include "W2PrintFixture.h"
#include "support/ScriptedDialogs.h"
#include "w2/entry/EmployeeScreen.h"
#include "w2/entry/EmployerScreen.h"
#include "w2/entry/W2DollarsScreen.h"
#include "w2/print/W2PrintRuns.h"
#include "w2/print/W2PrintScreens.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::w2;

namespace {

// Clicks the print buttons of the per-employee W-2 screen and checks the print jobs that come out,
// down to the text and place of single fields. A test calls open() first, which builds the chain
// of screens and fills wd with the amount screen that supplies the printed values. Answers to the
// message boxes have to be queued in the ScriptedDialogs object before the click that raises them.
// The finished jobs collect in one list that all clicks of a test share.
class PrintW2Screen : public test::W2PrintFixture {
protected:
    // Employer, first employee (ADAMS), first W-2 of ADAMS, its print screen.
    frmPrintW2* open() { return openPrintW2(&wd); }
    // Queues a No to the control number question. Field 53 then prints a single blank instead of
    // being dropped, which keeps the count at 54 items.
    void noControlNumber(test::ScriptedDialogs& d) {
        d.message("print a Control No.", ui::mb::No, "Include Control No.");
    }
    frmW2DollarsDE* wd = nullptr;
};

TEST_F(PrintW2Screen, CopiesADAnd1PrintTheW2OnScreenAtTheirPositions) {
    test::ScriptedDialogs d;
    frmPrintW2* pw = open();
    ASSERT_NE(pw, nullptr);
    EXPECT_EQ(pw->Caption(), "Print This Employee's Form W-2");
    EXPECT_TRUE(test::withoutMinMaxButtons(*pw));
    EXPECT_TRUE(pw->DMWin1.isEnabled());
    EXPECT_TRUE(pw->DMWin6.isEnabled());

    struct Case {
        print::DMWin* button;
        int blackAndWhite;  // answer to the black-and-white question, 0 when not asked
        const char* title;
        const char* picture;
        // Expected position of field 2, box 1, which sits 0.05 further right and 0.095 lower on
        // Copy A than on Copies D and 1.
        double left, top;
    } cases[] = {
        {&pw->DMWin4, ui::mb::No, "Print Federal Red Copy A of Form W-2 - 2 Up format", "", 4.75, 1.111},
        {&pw->DMWin4, ui::mb::Yes, "Print laser generated Black & White Copy A of Form W-2 - 2 Up format",
         "frmW2a22.wmf", 4.75, 1.111},
        {&pw->DMWin2, 0, "Print Employer's Copy D of Form W-2 - 2 Up format", "frmW2D22.wmf", 4.7, 1.016},
        {&pw->DMWin3, 0, "Print State, City, or Local Copy 1 of Form W-2 - 2 Up format", "frmW2122.wmf", 4.7, 1.016},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Earlier jobs stay in the list, so without this the size check would see 2 on the second
        // case.
        jobs.clear();
        if (c.blackAndWhite)
            d.message("Black and White version of Form W-2 Copy A", c.blackAndWhite,
                      "Print Black and White Copy A or Use Red Forms?");
        noControlNumber(d);
        c.button->click();
        ASSERT_EQ(jobs.size(), 1u);
        const print::PrintJob& job = jobs[0];
        EXPECT_EQ(job.title, c.title);
        ASSERT_EQ(job.pages.size(), 1u);
        const print::PrintPage& page = job.pages[0];
        EXPECT_EQ(page.name, "Page1");
        EXPECT_EQ(page.templateFile, "W2_2UP98.TFL");
        EXPECT_EQ(page.picture, c.picture);
        ASSERT_EQ(page.items.size(), 54u);
        const print::PrintItem& box1 = test::fieldItem(page, 2);
        EXPECT_EQ(box1.text, "1000.00");
        EXPECT_NEAR(box1.left, c.left, 1e-9);
        EXPECT_NEAR(box1.top, c.top, 1e-9);
        EXPECT_DOUBLE_EQ(box1.width, 1.4);
        EXPECT_EQ(box1.alignment, 2);
        EXPECT_EQ(test::fieldItem(page, 18).text, "MARY ANN           ADAMS");
        EXPECT_EQ(test::fieldItem(page, 15).text, "222-33-4444");
        EXPECT_EQ(test::fieldItem(page, 23).text, "D ");
        EXPECT_EQ(test::fieldItem(page, 30).text, "SDI 2.50");
        EXPECT_DOUBLE_EQ(test::fieldItem(page, 30).fontSize, 8.5);
        EXPECT_DOUBLE_EQ(test::fieldItem(page, 34).fontSize, 11.8);
        EXPECT_EQ(test::fieldItem(page, 53).text, " ");
        // The lower W-2 of a 2 Up sheet is drawn 5.5 further down, so an item at or past that line
        // would belong to the second form.
        for (const print::PrintItem& it : page.items) EXPECT_LT(it.top, 5.5) << "upper half only";
    }
}

TEST_F(PrintW2Screen, PrintsTheAmountsAsTheScreenShowsThem) {
    test::ScriptedDialogs d;
    frmPrintW2* pw = open();
    ASSERT_NE(pw, nullptr);
    wd->cmdEditRecord.Press();
    // The test presses no save button after this change, so 1234.56 in field 2 can come only from
    // the open screen.
    wd->amtFedWages.setValue(Currency::parse("1234.56"));
    // A Yes brings up a second dialog for the number itself. 77 prints as typed, without zeros to
    // fill six digits.
    d.message("print a Control No.", ui::mb::Yes, "Include Control No.").input("six digit", "77", "Specify the Control No.");
    pw->DMWin2.click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(test::fieldItem(jobs[0].pages[0], 2).text, "1234.56");
    EXPECT_EQ(test::fieldItem(jobs[0].pages[0], 53).text, "77");
}

TEST_F(PrintW2Screen, Copies2BAndCPrintThreePages) {
    test::ScriptedDialogs d;
    frmPrintW2* pw = open();
    ASSERT_NE(pw, nullptr);
    noControlNumber(d);
    pw->DMWin5.click();
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintJob& job = jobs[0];
    EXPECT_EQ(job.title, "Print Employee's Copies B, 2 and C of Form W-2 - 2 Up format");
    ASSERT_EQ(job.pages.size(), 3u);
    // The page order is Copy 2, then B, then C, though the job title names B first.
    const char* pictures[] = {"frmW2222.wmf", "frmW2B22.wmf", "frmW2C22.wmf"};
    for (int p = 0; p < 3; ++p) {
        const print::PrintPage& page = job.pages[p];
        EXPECT_EQ(page.name, QStringLiteral("Page %1").arg(p + 1));
        EXPECT_EQ(page.picture, pictures[p]);
        ASSERT_EQ(page.items.size(), 54u);
        EXPECT_EQ(page.items, job.pages[0].items) << "the pages differ only in their picture";
    }
    const print::PrintItem& name = test::fieldItem(job.pages[0], 18);
    EXPECT_NEAR(name.left, 0.7, 1e-9);
    EXPECT_NEAR(name.top, 3.016, 1e-9);
    EXPECT_NEAR(test::fieldItem(job.pages[0], 53).left, 0.6, 1e-9);
}

TEST_F(PrintW2Screen, AnErrorIsReportedAndNothingPrints) {
    test::ScriptedDialogs d;
    frmPrintW2* pw = open();
    ASSERT_NE(pw, nullptr);
    // The jobs name .wmf pictures, yet the file that must be present on disk is the lower-case
    // .svg of the same name; removing it leads to error 53.
    QFile::remove(folder.file("frmw2b22.svg"));
    QFile::remove(folder.file("frmw2d22.svg"));
    for (print::DMWin* button : {&pw->DMWin5, &pw->DMWin2}) {
        noControlNumber(d);
        d.message("Error # 53 ", ui::mb::OK);
        button->click();
    }
    // Copy 2 comes before Copy B and still has its picture, so this also shows that a failure on
    // the second page holds back the whole job.
    EXPECT_TRUE(jobs.empty());
    EXPECT_TRUE(d.done());
}

TEST_F(PrintW2Screen, ClosesWithTheW2AmountScreenAndNeedsACurrentW2) {
    test::ScriptedDialogs d;
    frmPrintW2* pw = open();
    ASSERT_NE(pw, nullptr);
    wd->cmdClose.Press();
    test::settleEvents();
    EXPECT_EQ(ui::Forms::find<frmPrintW2>(), nullptr) << "the print screen closes with the W-2 amount screen";

    // A print without a W-2 on screen prints nothing and says so.
    print::DMWin engine;
    d.message("There is no current Form W-2 to print", ui::mb::OK, "Print This Employee's Form W-2");
    // With the screen gone there is no button to click, so the two print functions are called
    // directly with an engine of the test's own.
    printOnScreenCopy(engine, W2Copy::D);
    d.message("There is no current Form W-2 to print", ui::mb::OK, "Print This Employee's Form W-2");
    printOnScreenCopies2BC(engine);
    EXPECT_TRUE(jobs.empty());
}

}  // namespace
