// The blank Form 1099-PATR pictures, checked as every form picture is
// (printing/FormPictures.h), and every item the 1099-PATR runs print, per
// payer and per payee, inside the box it belongs to. Copy A goes onto the red
// form, whose boxes are those of Copy C; its bottom form stands lower on the
// red sheet than the picture's lowest form, so it is checked by its offsets.
#include "CoopTuitionPrintFixture.h"
#include "printing/FormPictures.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {
namespace {

const std::vector<QString> PatrBoxes{
    "corrected", "heading", "payer", "payer-tin", "recipient-tin", "recipient", "account", "tin-not",
    "box1", "box2", "box3", "box4", "box5", "box6", "box7", "box8", "box9", "box10", "box11", "box12",
    "box13", "omb", "title", "legend", "form"};

const std::vector<QString> PatrCaptions{
    "PAYER\u2019S TIN", "RECIPIENT\u2019S TIN", "Account number (see instructions)", "2nd TIN not.",
    "Patronage dividends", "Nonpatronage distributions", "Per-unit retain allocations",
    "Federal income tax withheld", "Redemption of nonqualified notices", "Section 199A(g) deduction",
    "Qualified payments", "Section 199A(a) qual. items", "Section 199A(a) SSTB items", "Investment credit",
    "Work opportunity credit", "Other credits and deductions", "Specified Coop", "OMB No. 1545-0118",
    "1099-PATR", "Cooperatives", "CORRECTED", "2022"};

// The second recipient copy of Copy B stands in the bottom third.
constexpr printing::Sheet RecipientTwice{2, {0, 7.26, 0, 0}};

// The box each field prints in (field 0: the totals page's title).
const auto patrBoxOf = boxesByField({
    "heading", "corrected", "payer", "box1", "payer", "payer", "box2", "payer", "payer", "box3", "payer-tin",
    "recipient-tin", "box4", "box5", "recipient", "box5", "box7", "recipient", "recipient", "box6", "box10",
    "recipient", "box11", "box8", "account", "tin-not", "box12", "box13", "box9", "box13"});

TEST(PatrPictures, EveryCopyIsAWholeFormWithItsBoxes) {
    expectCopyDrawings({{"99PATB22", RecipientTwice, {"Copy B", "For Recipient", "CORRECTED (if checked)"}},
                        {"99PATC22", printing::ThreeUp, {"Copy C", "For Payer", "VOID"}},
                        {"99PAT122", printing::ThreeUp, {"Copy 1", "For State Tax"}}},
                       PatrBoxes, PatrCaptions);
    expectFormDrawing({"frm109622", printing::OneUp,
                       {"type-1099-patr", "type-1098-t", "type-1099-misc", "type-1099-nec"}, {}, {"1099-PATR"}});
}

using PatrPictureRuns = CoopTuitionPrintFixture;

TEST_F(PatrPictureRuns, EveryPrintedItemLiesInItsBoxOnThePicture) {
    expectItemsInTheirBoxes(
        {&printConfig<f1099::form1099patr::place>, "1099-PATR", "1099", 29, 29, "99PATC22", patrBoxOf, "type-1099-patr", 0, 10, 14});
}

}  // namespace
}  // namespace tw::test
