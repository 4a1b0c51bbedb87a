// The blank Form 1099-C pictures, checked as every form picture is
// (printing/FormPictures.h), and every item the 1099-C runs print, per payer
// and per payee, inside the box it belongs to.
#include "CGPrintFixture.h"

namespace tw::test {
namespace {

const std::vector<QString> CBoxes{"void",    "corrected", "heading", "payer", "payer-tin", "recipient-tin",
                                  "recipient", "account", "box1",    "box2",  "box3",      "box4",
                                  "box5",    "box6",      "box7",    "omb",   "title",     "legend", "form"};

const std::vector<QString> CCaptions{
    "CREDITOR\u2019S TIN", "DEBTOR\u2019S TIN", "DEBTOR\u2019S name", "Account number (see instructions)",
    "Date of identifiable event", "Amount of debt discharged", "Interest, if included in box 2",
    "Debt description", "If checked, the debtor was", "Identifiable event code", "Fair market value of property",
    "OMB No. 1545-1424", "1099-C", "Cancellation", "CORRECTED", "2022"};

// The box each field prints in.
const auto cBoxOf = boxesByField({
    "heading", "corrected", "payer", "box1", "payer", "payer", "box3", "payer", "payer", "box3", "payer-tin",
    "recipient-tin", "box1", "box2", "recipient", "box4", "box4", "recipient", "recipient", "box3", "box4",
    "recipient", "box5", "box5", "account", "account", "box6", "box7"});

TEST(CDrawings, EveryCopyIsAWholeFormWithItsBoxes) {
    const printing::Sheet recipientSheet{2, {0, 7.26, 0, 0}};
    expectCopyDrawings({{"1099CB22", recipientSheet, {"Copy B", "For Debtor", "CORRECTED (if checked)"}},
                        {"1099CC22", printing::ThreeUp, {"Copy C", "For Creditor", "VOID"}},
                        {"1099C122", printing::ThreeUp, {"Copy 1", "For State Tax", "VOID"}}},
                       CBoxes, CCaptions);
}

class CPictures : public CGPrintFixture {
protected:
    CPictures() : CGPrintFixture(cForm()) {}
};

TEST_F(CPictures, EveryPrintedItemLiesInItsBoxOnThePicture) {
    // Copy A's bottom form stands 0.11 inch lower on its sheet than the
    // other copies' bottom form: it fits the red form, not the Copy C boxes,
    // which end a quarter inch above the sheet's edge.
    expectThreeUpItemsInBoxes({cBoxOf, "type-1099-c", {}, {}, 6, 10, copyCStem(), 2, true, false, true});
}

}  // namespace
}  // namespace tw::test
