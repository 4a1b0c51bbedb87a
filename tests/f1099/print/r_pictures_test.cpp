// The blank Form 1099-R pictures, checked as every form picture is
// (printing/FormPictures.h), and every item the 1099-R runs print, per payer
// and per payee, inside the box it belongs to.
#include "RPrintFixture.h"
#include "printing/FormPictures.h"

namespace tw::test {
namespace {

// Checks the 1099-R pictures in two steps: first that each copy's drawing has the full set of
// boxes and captions, then that what the print runs put on paper falls inside those boxes. The box
// names listed here tie the steps together, since the field map further down refers to boxes by
// the same names. The second step runs each copy per payer and per payee, takes the captured job
// from the fixture's jobs list and compares its items with the picture the page names. The 1096
// summaries are compared with a picture of their own.
const std::vector<QString> RBoxes{
    "void", "corrected", "heading", "payer", "payer-tin", "recipient-tin", "recipient-name", "street", "city",
    "box10", "box11", "box12", "account", "box13", "box1", "box2a", "box2b", "box3", "box4", "box5", "box6",
    "box7", "box8", "box9a", "box9b", "box14", "box15", "box16", "box17", "box18", "box19", "omb", "title",
    "legend", "form"};

// Captions common to all the copies; wording that belongs to one copy stands in that copy's row in
// the test. The apostrophes are the curly U+2019, so a straight one typed here would be a
// different text.
const std::vector<QString> RCaptions{
    "PAYER\u2019S TIN", "RECIPIENT\u2019S TIN", "RECIPIENT\u2019S name", "Street address (including apt. no.)",
    "Account number (see instructions)", "Gross distribution", "Taxable amount", "Taxable amount not determined",
    "Total distribution", "Capital gain (included in box 2a)", "Federal income tax withheld",
    "Distribution code(s)", "IRA/SEP/SIMPLE", "Other", "Your percentage of total",
    "Total employee contributions", "Amount allocable to IRR within 5 years", "1st year of desig.",
    "FATCA filing", "Date of payment", "State tax withheld", "State/Payer\u2019s state no.",
    "State distribution", "Local tax withheld", "Name of locality", "Local distribution", "OMB No. 1545-0119",
    "Form 1099-R", "2022", "Distributions From", "CORRECTED (if checked)"};

// The box each field prints in, on the forms and on the totals page.
const auto rBoxOf = boxesByField({
        "heading", "corrected", "payer", "box1", "payer", "payer", "box2a", "payer", "box2b", "box2b",
        "payer-tin", "recipient-tin", "box3", "box4", "recipient-name", "recipient-name", "box5", "box6", "street",
        "box7", "box7", "box7", "box8", "box8", "city", "box9a", "box9b", "account", "box14", "box15", "box16",
        "box14", "box15", "box16", "box17", "box18", "box19", "box17", "box18", "box19", "box11", "box10", "box12",
        "box13"});

// For the 1096, the one thing given here is the box that marks the form type.
const auto box1096Of = boxes1096("type-1099-r");

TEST(RPictures, EveryCopyIsAWholeFormWithItsBoxes) {
    // Each row gives a picture, the number of forms on its page and the texts that tell this copy
    // from the others. Copies D and 1 have two forms on a page; B, C and 2 have one.
    const std::vector<CopyDrawing> copies{
        {"1099RD22", printing::TwoUp, {"Copy D", "For Payer"}},
        {"1099R122", printing::TwoUp, {"Copy 1", "For State, City, or"}},
        {"1099RB22", printing::OneUp, {"Copy B", "Report this income on", "furnished to the IRS."}},
        {"1099RC22", printing::OneUp, {"Copy C", "For Recipient\u2019s Records"}},
        {"1099R222", printing::OneUp, {"Copy 2", "File this copy with"}},
    };
    expectCopyDrawings(copies, RBoxes, RCaptions);
    // The engine names the pictures in mixed case.
    EXPECT_FALSE(pictureText("1099Rd22").isEmpty());
}

TEST_F(RPrintFixture, EveryPrintedItemLiesInItsBoxOnThePicture) {
    auto& payer = payerScreen();
    // Copy 2 is left to the part below, because each page of that run names its own picture and
    // holds one form to check.
    for (int copy : {1, 3, 4}) {
        // The list is emptied before each run, so that the single job expected afterwards is the
        // one just printed.
        jobs.clear();
        printPayerCopy(payer, copy, false);
        ASSERT_EQ(jobs.size(), 1u);
        const auto& pages = jobs[0].pages;
        // Copy A prints onto the red form, whose boxes the Copy D picture has.
        const QString stem = copy == 1 ? QStringLiteral("1099RD22") : pictureStem(pages[0].picture);
        const std::string what = "copy " + std::to_string(copy);
        expectItemsInBoxes({what + " upper", stem, 0, formItems(pages[0], 1, FormFields), rBoxOf, 35});
        // The lower form has the same fields and boxes as the upper one; the 1 picks the second
        // place both on the picture and among the printed items.
        expectItemsInBoxes({what + " lower", stem, 1, formItems(pages[0], 1, FormFields, 1), rBoxOf, 8});
        // Totals are on the last page of the run, in the upper place, and use their own range of
        // fields.
        expectItemsInBoxes({what + " totals", stem, 0, formItems(pages.back(), 0, TotalsFields), rBoxOf, 20});
    }
    jobs.clear();
    printPayerCopy(payer, 2, false);
    ASSERT_EQ(jobs.size(), 1u);
    for (const print::PrintPage& page : jobs[0].pages) {
        // The totals page is recognized by its address as the last element, so the loop must go by
        // reference; with a copy of the page this would never be true.
        const bool totals = &page == &jobs[0].pages.back();
        expectItemsInBoxes({"recipient " + page.name.toStdString(), pictureStem(page.picture), 0,
                            totals ? formItems(page, 0, TotalsFields) : formItems(page, 1, FormFields), rBoxOf, 8});
    }
    // The recipient job is still in the list at this call, so the single job expected next relies
    // on the helper emptying it.
    printPayer1096(payer);
    ASSERT_EQ(jobs.size(), 1u);
    expectItemsInBoxes({"1096 per payer", "frm109622", 0, formItems(jobs[0].pages[0], 0, 18), box1096Of, 14});

    auto& payee = payeeScreen(102);
    // DMWin2 is printed apart from these three because its run asks a question first, which needs
    // a scripted answer.
    for (print::DMWin* b : {&payee.DMWin1, &payee.DMWin3, &payee.DMWin4}) {
        jobs.clear();
        b->click();
        ASSERT_EQ(jobs.size(), 1u);
        const QString picture = pictureStem(jobs[0].pages[0].picture);
        // A job whose page names no picture is checked against the Copy D drawing, as Copy A was
        // in the payer runs.
        expectItemsInBoxes({"per payee " + jobs[0].title.toStdString(), picture.isEmpty() ? "1099RD22" : picture, 0,
                            formItems(jobs[0].pages[0], 1, FormFields), rBoxOf, 35});
    }
    jobs.clear();
    {
        ScriptedDialogs d;
        // The answer has to be in the script before the click, since the question comes up during
        // it.
        truncation(d, false);
        payee.DMWin2.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    // Unlike the payer's recipient run, this one is read without a totals page: every page, the
    // last included, is checked as a form.
    for (const print::PrintPage& page : jobs[0].pages)
        expectItemsInBoxes({"per payee recipient " + page.name.toStdString(), pictureStem(page.picture), 0,
                            formItems(page, 1, FormFields), rBoxOf, 35});
    printPayee1096(payee);
    ASSERT_EQ(jobs.size(), 1u);
    expectItemsInBoxes({"1096 per payee", "frm109622", 0, formItems(jobs[0].pages[0], 0, 18), box1096Of, 14});
}

}  // namespace
}  // namespace tw::test
