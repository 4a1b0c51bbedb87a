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
const auto miscBoxOf = boxesByField({
        "heading", "corrected", "payer", "box1", "payer", "payer", "box2", "payer", "box3", "box4",
        "payer-tin", "recipient-tin", "box5", "box6", "recipient-name", "recipient-name", "box7", "box8", "street",
        "box7", "box9", "city", "payer", "box11", "account", "tin-not", "box14", "box10", "box12", "box16",
        "box17", "box18", "box12", "box15", "void", "box13"});

const auto box1096Of = boxes1096("type-1099-misc");

TEST(MiscPictures, EveryCopyIsAWholeFormWithItsBoxes) {
    const std::vector<CopyDrawing> copies{
        {"MISCA22", printing::TwoUp, {"Copy A", "Revenue Service", "9595", "For calendar year", "22",
                                      "Do Not Cut or Separate Forms on This Page", "VOID"}},
        {"99MISA22", printing::TwoUp, {"Copy A", "2022", "Do Not Cut or Separate Forms on This Page"}},
        {"99MISB22", printing::OneUp, {"Copy B", "For Recipient", "CORRECTED (if checked)"}},
        {"99MISC22", printing::TwoUp, {"Copy C", "For Payer", "VOID"}},
        {"99MIS122", printing::TwoUp, {"Copy 1", "For State Tax"}},
    };
    expectCopyDrawings(copies, MiscBoxes, MiscCaptions);
    expectFormDrawing({"frm109622", printing::OneUp,
                       {"official", "filer", "contact", "phone", "email", "fax", "box1", "box2", "box3", "box4",
                        "box5", "final", "type-1099-misc", "type-1099-nec", "signature", "title", "date"},
                       {},
                       {"1096", "Annual Summary and Transmittal of", "Employer identification number",
                        "Total number of forms", "Federal income tax withheld", "Name of person to contact"}});
}

TEST_F(MiscPrintFixture, EveryPrintedItemLiesInItsBoxOnThePicture) {
    auto& payer = payerScreen();
    for (int copy = 1; copy <= 4; ++copy) {
        // Two-digit years on Copy A, whole SSNs on Copy B.
        const auto& pages = printPayerCopy(payer, copy, copy != 2).pages;
        ASSERT_EQ(jobs.size(), 1u);
        const QString stem = pictureStem(pages[0].picture);
        const std::string what = "copy " + std::to_string(copy);
        expectItemsInBoxes({what + " upper", stem, 0, formItems(pages[0], 1, 35), miscBoxOf, 12});
        if (copy != 2) expectItemsInBoxes({what + " lower", stem, 1, formItems(pages[0], 1, 35, 1), miscBoxOf, 12});
        expectItemsInBoxes({what + " totals", stem, 0, formItems(pages.back(), 0, 35), miscBoxOf, 10});
    }
    printPayer1096Of(payer, "1096");
    ASSERT_EQ(jobs.size(), 1u);
    expectItemsInBoxes({"1096 per payer", "frm109622", 0, formItems(jobs[0].pages[0], 0, 18), box1096Of, 12});

    auto& payee = payeeScreen(101, 1);
    for (int copy = 1; copy <= 4; ++copy) {
        // Four-digit years on Copy A, truncated SSNs on Copy B.
        printPayeeCopy(payee, copy, copy == 2);
        ASSERT_EQ(jobs.size(), 1u);
        expectItemsInBoxes({"per payee copy " + std::to_string(copy), pictureStem(jobs[0].pages[0].picture), 0,
                            formItems(jobs[0].pages[0], 1, 35), miscBoxOf, 12});
    }
    printPayee1096(payee);
    ASSERT_EQ(jobs.size(), 1u);
    expectItemsInBoxes({"1096 per payee", "frm109622", 0, formItems(jobs[0].pages[0], 0, 18), box1096Of, 12});
}

}  // namespace
}  // namespace tw::test
