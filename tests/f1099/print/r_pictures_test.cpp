// The blank Form 1099-R pictures, checked as every form picture is
// (printing/FormPictures.h), and every item the 1099-R runs print, per payer
// and per payee, inside the box it belongs to.
#include "RPrintFixture.h"
#include "printing/FormPictures.h"

namespace tw::test {
namespace {

const std::vector<QString> RBoxes{
    "void", "corrected", "heading", "payer", "payer-tin", "recipient-tin", "recipient-name", "street", "city",
    "box10", "box11", "box12", "account", "box13", "box1", "box2a", "box2b", "box3", "box4", "box5", "box6",
    "box7", "box8", "box9a", "box9b", "box14", "box15", "box16", "box17", "box18", "box19", "omb", "title",
    "legend", "form"};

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
QString rBoxOf(int field) {
    static const char* boxes[44] = {
        "heading", "corrected", "payer", "box1", "payer", "payer", "box2a", "payer", "box2b", "box2b",
        "payer-tin", "recipient-tin", "box3", "box4", "recipient-name", "recipient-name", "box5", "box6", "street",
        "box7", "box7", "box7", "box8", "box8", "city", "box9a", "box9b", "account", "box14", "box15", "box16",
        "box14", "box15", "box16", "box17", "box18", "box19", "box17", "box18", "box19", "box11", "box10", "box12",
        "box13"};
    return field >= 0 && field < 44 ? QString::fromLatin1(boxes[field]) : QString();
}

QString box1096Of(int field) {
    static const char* boxes[18] = {"official", "filer", "filer", "filer", "filer", "contact", "phone", "box1",
                                    "box2", "box3", "box4", "box5", "type-1099-r", "signature", "title",
                                    "email", "fax", "final"};
    return field >= 0 && field < 18 ? QString::fromLatin1(boxes[field]) : QString();
}

// The items of form `form` of a page, fields `first` on.
std::vector<printing::FormItem> formItems(const print::PrintPage& page, int first, int count, int form = 0) {
    std::vector<printing::FormItem> out;
    for (int i = 0; i < count; ++i) out.push_back({first + i, page.items.at(size_t(form * count + i))});
    return out;
}

TEST(RPictures, EveryCopyIsAWholeFormWithItsBoxes) {
    const struct {
        const char* stem;
        bool twoUp;
        std::vector<QString> texts;
    } pictures[] = {
        {"1099RD22", true, {"Copy D", "For Payer"}},
        {"1099R122", true, {"Copy 1", "For State, City, or"}},
        {"1099RB22", false, {"Copy B", "Report this income on", "furnished to the IRS."}},
        {"1099RC22", false, {"Copy C", "For Recipient\u2019s Records"}},
        {"1099R222", false, {"Copy 2", "File this copy with"}},
    };
    for (const auto& p : pictures) {
        FormDrawing d{p.stem, p.twoUp ? printing::TwoUp : printing::OneUp, RBoxes, {}, p.texts};
        d.texts.insert(d.texts.end(), RCaptions.begin(), RCaptions.end());
        expectFormDrawing(d);
    }
    // The engine names the pictures in mixed case.
    EXPECT_FALSE(pictureText("1099Rd22").isEmpty());
}

TEST_F(RPrintFixture, EveryPrintedItemLiesInItsBoxOnThePicture) {
    auto& payer = payerScreen();
    for (int copy : {1, 3, 4}) {
        jobs.clear();
        runPayerCopy(payer, copy);
        ASSERT_EQ(jobs.size(), 1u);
        const auto& pages = jobs[0].pages;
        // Copy A prints onto the red form, whose boxes the Copy D picture has.
        const QString stem = copy == 1 ? QStringLiteral("1099RD22") : pictureStem(pages[0].picture);
        const std::string what = "copy " + std::to_string(copy);
        expectItemsInBoxes({what + " upper", stem, 0, formItems(pages[0], 1, FormFields), rBoxOf, 35});
        expectItemsInBoxes({what + " lower", stem, 1, formItems(pages[0], 1, FormFields, 1), rBoxOf, 8});
        expectItemsInBoxes({what + " totals", stem, 0, formItems(pages.back(), 0, TotalsFields), rBoxOf, 20});
    }
    jobs.clear();
    runPayerCopy(payer, 2);
    ASSERT_EQ(jobs.size(), 1u);
    for (const print::PrintPage& page : jobs[0].pages) {
        const bool totals = &page == &jobs[0].pages.back();
        expectItemsInBoxes({"recipient " + page.name.toStdString(), pictureStem(page.picture), 0,
                            totals ? formItems(page, 0, TotalsFields) : formItems(page, 1, FormFields), rBoxOf, 8});
    }
    jobs.clear();
    {
        ScriptedDialogs d;
        departmentAndOriginals(d);
        payer.DMWin5.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    expectItemsInBoxes({"1096 per payer", "frm109622", 0, formItems(jobs[0].pages[0], 0, 18), box1096Of, 14});

    auto& payee = payeeScreen(102);
    for (print::DMWin* b : {&payee.DMWin1, &payee.DMWin3, &payee.DMWin4}) {
        jobs.clear();
        b->click();
        ASSERT_EQ(jobs.size(), 1u);
        const QString picture = pictureStem(jobs[0].pages[0].picture);
        expectItemsInBoxes({"per payee " + jobs[0].title.toStdString(), picture.isEmpty() ? "1099RD22" : picture, 0,
                            formItems(jobs[0].pages[0], 1, FormFields), rBoxOf, 35});
    }
    jobs.clear();
    {
        ScriptedDialogs d;
        truncation(d, false);
        payee.DMWin2.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    for (const print::PrintPage& page : jobs[0].pages)
        expectItemsInBoxes({"per payee recipient " + page.name.toStdString(), pictureStem(page.picture), 0,
                            formItems(page, 1, FormFields), rBoxOf, 35});
    jobs.clear();
    payee.DMWin5.click();
    ASSERT_EQ(jobs.size(), 1u);
    expectItemsInBoxes({"1096 per payee", "frm109622", 0, formItems(jobs[0].pages[0], 0, 18), box1096Of, 14});
}

}  // namespace
}  // namespace tw::test
