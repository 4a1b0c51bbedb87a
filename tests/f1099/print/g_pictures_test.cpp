// The blank Form 1099-G pictures, checked as every form picture is
// (printing/FormPictures.h), and every item the 1099-G runs print, per payer
// and per payee, inside the box it belongs to.
#include "CGPrintFixture.h"

namespace tw::test {
namespace {

const std::vector<QString> GBoxes{
    "void",  "corrected", "heading", "payer", "payer-tin", "recipient-tin", "recipient", "account", "box1",
    "box2",  "box3",      "box4",    "box5",  "box6",      "box7",          "box8",      "box9",    "box10a",
    "box10b", "box11",    "omb",     "title", "legend",    "form"};

const std::vector<QString> GCaptions{
    "PAYER\u2019S TIN", "RECIPIENT\u2019S TIN", "RECIPIENT\u2019S name", "Account number (see instructions)",
    "Unemployment compensation", "State or local income tax refunds", "Box 2 amount is for tax year",
    "Federal income tax withheld", "RTAA payments", "Taxable grants", "Agriculture payments",
    "If checked, box 2 is", "Market gain", "State identification no.", "State income tax withheld",
    "OMB No. 1545-0120", "1099-G", "Government", "CORRECTED", "2022"};

// The box each field prints in.
const auto gBoxOf = boxesByField({
    "heading", "corrected", "payer", "box1", "payer", "payer", "box2", "payer", "payer", "box3", "payer-tin",
    "recipient-tin", "box4", "box4", "recipient", "box3", "box5", "recipient", "recipient", "box6", "box7",
    "recipient", "box9", "box8", "account", "account", "box9", "box10a", "box10b", "box11"});

TEST(GDrawings, EveryCopyIsAWholeFormWithItsBoxes) {
    const printing::Sheet recipientSheet{2, {0, 7.26, 0, 0}};
    expectCopyDrawings({{"1099GB22", recipientSheet, {"Copy B", "For Recipient", "CORRECTED (if checked)"}},
                        {"1099GC22", printing::ThreeUp, {"Copy C", "For Payer", "VOID"}},
                        {"1099G122", printing::ThreeUp, {"Copy 1", "For State Tax", "VOID"}}},
                       GBoxes, GCaptions);
}

class GPictures : public CGPrintFixture {
protected:
    GPictures() : CGPrintFixture(gForm()) {}
};

TEST_F(GPictures, EveryPrintedItemLiesInItsBoxOnThePicture) {
    // Copy A's bottom form stands 0.06 inch lower on its sheet than the
    // other copies' bottom form: it fits the red form, not the Copy C boxes,
    // which end a quarter inch above the sheet's edge.
    expectThreeUpItemsInBoxes({gBoxOf, "type-1099-g", {}, {}, 6, 10, copyCStem(), 2, true, false, true});
}

}  // namespace
}  // namespace tw::test
