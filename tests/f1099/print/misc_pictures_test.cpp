// The blank Form 1099-MISC and Form 1096 pictures, checked as every form
// picture is (printing/FormPictures.h), and every item the 1099-MISC runs
// print, per payer and per payee, inside the box it belongs to.
#include "MiscPrintFixture.h"
#include "printing/FormPictures.h"

namespace tw::test {
namespace {

// The names must be spelled as miscBoxOf spells them. omb, title, legend and form receive no
// printed field, so here only the drawing test uses them.
const std::vector<QString> MiscBoxes{
    "void", "corrected", "heading", "payer", "payer-tin", "recipient-tin", "recipient-name", "street", "city",
    "account", "box13", "tin-not", "box1", "box2", "box3", "box4", "box5", "box6", "box7", "box8", "box9",
    "box10", "box11", "box12", "box14", "box15", "box16", "box17", "box18", "omb", "title", "legend", "form"};

// Wording expected on each copy, so VOID is left to the rows of the copies that name it. The
// apostrophe is U+2019; a straight one is a different character.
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

// Names the box for the form type mark, which sits apart for each type: field 12's X prints at
// left 1.07 for 1099-MISC and 1.49 for 1099-NEC.
const auto box1096Of = boxes1096("type-1099-misc");

TEST(MiscPictures, EveryCopyIsAWholeFormWithItsBoxes) {
    // Copy A has two pictures because its year is drawn with two or four digits. Copy B alone is
    // one-up, so three originals take three sheets of it but two of any other copy.
    const std::vector<CopyDrawing> copies{
        {"MISCA22", printing::TwoUp, {"Copy A", "Revenue Service", "9595", "For calendar year", "22",
                                      "Do Not Cut or Separate Forms on This Page", "VOID"}},
        {"99MISA22", printing::TwoUp, {"Copy A", "2022", "Do Not Cut or Separate Forms on This Page"}},
        {"99MISB22", printing::OneUp, {"Copy B", "For Recipient", "CORRECTED (if checked)"}},
        {"99MISC22", printing::TwoUp, {"Copy C", "For Payer", "VOID"}},
        {"99MIS122", printing::TwoUp, {"Copy 1", "For State Tax"}},
    };
    expectCopyDrawings(copies, MiscBoxes, MiscCaptions);
    // Form 1096 needs its own lists: its box1 to box5 share names with boxes of the 1099-MISC but
    // are different boxes.
    expectFormDrawing({"frm109622", printing::OneUp,
                       {"official", "filer", "contact", "phone", "email", "fax", "box1", "box2", "box3", "box4",
                        "box5", "final", "type-1099-misc", "type-1099-nec", "signature", "title", "date"},
                       {},
                       {"1096", "Annual Summary and Transmittal of", "Employer identification number",
                        "Total number of forms", "Federal income tax withheld", "Name of person to contact"}});
}

// miscBoxOf goes by field number from 0, so a name added or dropped shifts every later field to a
// wrong box. Field 30, the state id, takes the 31st name, box17.
TEST_F(MiscPrintFixture, EveryPrintedItemLiesInItsBoxOnThePicture) {
    // The per-payer Form 1096's department question names the 1096; the
    // per-payee runs print payee 101's second form.
    expectTwoUpItemsInBoxes(
        {miscBoxOf, box1096Of, [](const QString& p) { return pictureStem(p); }, 12, 12, 35, 10, 18, 12, 12, 1, "1096"});
}

}  // namespace
}  // namespace tw::test
