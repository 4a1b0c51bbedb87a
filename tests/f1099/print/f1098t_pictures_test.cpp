// The blank Form 1098-T pictures, checked as every form picture is
// (printing/FormPictures.h), and every item the 1098-T runs print, per payer
// and per payee, inside the box it belongs to. Copy A goes onto the red form
// without a picture; its boxes are those of Copy C, and its bottom form
// stands lower on the red sheet than the picture's lowest form, so that one
// is checked by its offsets (f1098t_print_test.cpp).
#include "CoopTuitionPrintFixture.h"
#include "printing/FormPictures.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {
namespace {

const std::vector<QString> T1098Boxes{
    "corrected", "heading", "filer", "filer-tin", "student-tin", "student", "account", "box1", "box2", "box3",
    "box4", "box5", "box6", "box7", "box8", "box9", "box10", "omb", "title", "legend", "form"};

const std::vector<QString> T1098Captions{
    "FILER\u2019S employer identification no.", "STUDENT\u2019S TIN", "Service Provider/Acct. No.",
    "Payments received for qualified", "Adjustments made for a prior year", "Scholarships or grants",
    "Adjustments to scholarships", "Half-time student", "Graduate student", "Ins. contract reimb./refund",
    "OMB No. 1545-1574", "1098-T", "Tuition", "CORRECTED", "2022"};

constexpr printing::Sheet RecipientTwice{2, {0, 7.26, 0, 0}};

const auto t1098BoxOf = boxesByField({
    "heading", "corrected", "filer", "box1", "filer", "filer", "box2", "filer", "filer", "box4", "filer-tin",
    "student-tin", "box5", "box3", "student", "box6", "box5", "student", "student", "box7", "box10", "student",
    "box6", "box7", "account", "box8", "box8", "box9"});

TEST(T1098Pictures, EveryCopyIsAWholeFormWithItsBoxes) {
    expectCopyDrawings({{"1098TB22", RecipientTwice, {"Copy B", "For Student", "CORRECTED (if checked)"}},
                        {"1098TC22", printing::ThreeUp, {"Copy C", "For Filer", "VOID"}},
                        {"1098T122", printing::ThreeUp, {"Copy 1", "For State Tax"}}},
                       T1098Boxes, T1098Captions);
}

using T1098PictureRuns = CoopTuitionPrintFixture;

TEST_F(T1098PictureRuns, EveryPrintedItemLiesInItsBoxOnThePicture) {
    // Payee 101's second form; Copy A's and Copy C's slots want 9 items with
    // text, Form 1096 12.
    expectItemsInTheirBoxes(
        {&printConfig<f1099::form1098t::place>, "1098-T", "1098-T", 27, 28, "1098TC22", t1098BoxOf, "type-1098-t", 1, 9, 12});
}

}  // namespace
}  // namespace tw::test
