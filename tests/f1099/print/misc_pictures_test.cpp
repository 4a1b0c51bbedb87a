// The blank Form 1099-MISC and Form 1096 pictures, checked as every form
// picture is (printing/FormPictures.h), and every item the 1099-MISC runs
// print, per payer and per payee, inside the box it belongs to.
#include "MiscPrintFixture.h"
#include "printing/FormPictures.h"

namespace tw::test {
namespace {

const std::vector<QString> MiscBoxes{
    "void", "corrected", "heading", "payer", "payer-tin", "recipient-tin", "recipient-name", "street", "city",
    "account", "box13", "tin-not", "box1", "box2", "box3", "box4", "box5", "box6", "box7", "box8", "box9",
    "box10", "box11", "box12", "box14", "box15", "box16", "box17", "box18", "omb", "title", "legend", "form"};

const std::vector<QString> MiscCaptions{
    "PAYER\u2019S TIN", "RECIPIENT\u2019S TIN", "RECIPIENT\u2019S name", "Street address (including apt. no.)",
    "Account number (see instructions)", "2nd TIN not.", "Rents", "Royalties", "Other income",
    "Federal income tax withheld", "Fishing boat proceeds", "Medical and health care payments",
    "Crop insurance proceeds", "Gross proceeds paid to", "Fish purchased for resale",
    "Section 409A deferrals", "Excess golden parachute payments", "Nonqualified deferred",
    "State tax withheld", "State income", "OMB No. 1545-0115", "1099-MISC", "Miscellaneous", "CORRECTED"};

// The box each field prints in.
QString miscBoxOf(int field) {
    static const char* boxes[36] = {
        "heading", "corrected", "payer", "box1", "payer", "payer", "box2", "payer", "box3", "box4",
        "payer-tin", "recipient-tin", "box5", "box6", "recipient-name", "recipient-name", "box7", "box8", "street",
        "box7", "box9", "city", "payer", "box11", "account", "tin-not", "box14", "box10", "box12", "box16",
        "box17", "box18", "box12", "box15", "void", "box13"};
    return field >= 0 && field < 36 ? QString::fromLatin1(boxes[field]) : QString();
}

QString box1096Of(int field) {
    static const char* boxes[18] = {"official", "filer", "filer", "filer", "filer", "contact", "phone", "box1",
                                    "box2", "box3", "box4", "box5", "type-1099-misc", "signature", "title",
                                    "email", "fax", "final"};
    return field >= 0 && field < 18 ? QString::fromLatin1(boxes[field]) : QString();
}

// The items of form `form` of a page (fields from `first`), or the whole page.
std::vector<printing::FormItem> formItems(const print::PrintPage& page, int first, int count, int form = 0) {
    std::vector<printing::FormItem> out;
    for (int i = 0; i < count; ++i) out.push_back({first + i, page.items.at(size_t(form * count + i))});
    return out;
}

TEST(MiscPictures, EveryCopyIsAWholeFormWithItsBoxes) {
    const struct {
        const char* stem;
        bool twoUp;
        std::vector<QString> texts;
    } pictures[] = {
        {"MISCA22", true, {"Copy A", "Revenue Service", "9595", "For calendar year", "22",
                           "Do Not Cut or Separate Forms on This Page", "VOID"}},
        {"99MISA22", true, {"Copy A", "2022", "Do Not Cut or Separate Forms on This Page"}},
        {"99MISB22", false, {"Copy B", "For Recipient", "CORRECTED (if checked)"}},
        {"99MISC22", true, {"Copy C", "For Payer", "VOID"}},
        {"99MIS122", true, {"Copy 1", "For State Tax"}},
    };
    for (const auto& p : pictures) {
        FormDrawing d{p.stem, p.twoUp ? printing::TwoUp : printing::OneUp, MiscBoxes, {}, p.texts};
        d.texts.insert(d.texts.end(), MiscCaptions.begin(), MiscCaptions.end());
        expectFormDrawing(d);
    }
    expectFormDrawing({"frm109622", printing::OneUp,
                       {"official", "filer", "contact", "phone", "email", "fax", "box1", "box2", "box3", "box4",
                        "box5", "final", "type-1099-misc", "type-1099-nec", "signature", "title", "date"},
                       {},
                       {"1096", "Annual Summary and Transmittal of", "Employer identification number",
                        "Total number of forms", "Federal income tax withheld", "Name of person to contact"}});
}

TEST_F(MiscPrintFixture, EveryPrintedItemLiesInItsBoxOnThePicture) {
    auto& payer = payerScreen();
    print::DMWin* buttons[] = {&payer.DMWin1, &payer.DMWin2, &payer.DMWin3, &payer.DMWin4};
    for (int copy = 1; copy <= 4; ++copy) {
        jobs.clear();
        {
            ScriptedDialogs d;
            departmentAndOriginals(d);
            if (copy == 1) d.message("Do you wish to print a 2 digit year", mb::Yes);
            if (copy == 2) d.message("Do you wish to truncate SSNs", mb::No);
            if (copy == 4) d.input("Press Enter for All Records", "");
            buttons[copy - 1]->click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        const auto& pages = jobs[0].pages;
        const QString stem = pictureStem(pages[0].picture);
        const std::string what = "copy " + std::to_string(copy);
        expectItemsInBoxes({what + " upper", stem, 0, formItems(pages[0], 1, 35), miscBoxOf, 12});
        if (copy != 2) expectItemsInBoxes({what + " lower", stem, 1, formItems(pages[0], 1, 35, 1), miscBoxOf, 12});
        expectItemsInBoxes({what + " totals", stem, 0, formItems(pages.back(), 0, 35), miscBoxOf, 10});
    }
    jobs.clear();
    {
        ScriptedDialogs d;
        d.message("Print 1096 for all Departments", mb::Yes);
        d.message("Print Form 1099 originals only?", mb::Yes);
        payer.DMWin5.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    expectItemsInBoxes({"1096 per payer", "frm109622", 0, formItems(jobs[0].pages[0], 0, 18), box1096Of, 12});

    auto& payee = payeeScreen(101, 1);
    print::DMWin* payeeButtons[] = {&payee.DMWin1, &payee.DMWin2, &payee.DMWin3, &payee.DMWin4};
    for (int copy = 1; copy <= 4; ++copy) {
        jobs.clear();
        {
            ScriptedDialogs d;
            if (copy == 1) d.message("Do you wish to print a 2 digit year", mb::No);
            if (copy == 2) d.message("Do you wish to truncate SSNs", mb::Yes);
            payeeButtons[copy - 1]->click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        expectItemsInBoxes({"per payee copy " + std::to_string(copy), pictureStem(jobs[0].pages[0].picture), 0,
                            formItems(jobs[0].pages[0], 1, 35), miscBoxOf, 12});
    }
    jobs.clear();
    payee.DMWin5.click();
    ASSERT_EQ(jobs.size(), 1u);
    expectItemsInBoxes({"1096 per payee", "frm109622", 0, formItems(jobs[0].pages[0], 0, 18), box1096Of, 12});
}

}  // namespace
}  // namespace tw::test
