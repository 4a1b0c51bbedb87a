// The 1099-PATR print screens and copies checked against the values of the
// form's own tables, written out here as numbers rather than read back from
// the configuration: where each screen's label and buttons stand, and where
// every field of a form lands on each copy, per payer and per payee.
#include "CoopTuitionPrintFixture.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {
namespace {

using PatrTableCheck = CoopTuitionPrintFixture;

TEST_F(PatrTableCheck, TheScreensPlaceTheirLabelAndButtonsWhereTheFormsHaveThem) {
    expectScreenColumn("payer", payerScreen(printConfig<f1099::form1099patr::place>()), {360, 240, 720, 840, 3135, 4680});
    expectScreenColumn("payee", payeeScreen(printConfig<f1099::form1099patr::place>(), 101), {240, 360, 1440, 960, 2535, 5145});
}

// Fields 1 to 29 before any offset: X and Y on Copy A, X and Y on Copies B,
// C and 1 per payer, and Y per payee (boxes 2, 3, 6 and 7 a little lower);
// then each copy's slot offsets and its per-payee offset.
TEST_F(PatrTableCheck, EveryFieldLandsWhereTheTablesPutIt) {
    expectFieldsWhereTheTablePutsThem({&printConfig<f1099::form1099patr::place>, "1099-PATR", "1099", {
    {1, 3.25, 0.31, 3.25, 0.31, 0.31}, {2, 0.6, 0.72, 0.6, 0.72, 0.72}, {3, 4.1, 0.66, 4.1, 0.66, 0.66},
    {4, 0.6, 0.87, 0.6, 0.87, 0.87}, {5, 0.6, 1.02, 0.6, 1.02, 1.02}, {6, 4.1, 0.98, 4.1, 0.98, 1.01},
    {7, 0.6, 1.17, 0.6, 1.17, 1.17}, {8, 0.6, 1.32, 0.6, 1.32, 1.32}, {9, 4.1, 1.3, 4.1, 1.3, 1.34},
    {10, 0.6, 1.66, 0.6, 1.66, 1.66}, {11, 2.4, 1.66, 2.4, 1.66, 1.66}, {12, 4.1, 1.66, 4.1, 1.66, 1.66},
    {13, 5.5, 1.62, 5.5, 1.62, 1.62}, {14, 0.6, 1.94, 0.6, 2.15, -1}, {15, 5.55, 1.66, 5.55, 1.66, 1.66},
    {16, 5.55, 2.17, 5.55, 2.17, 2.19}, {17, 0.6, 2.1, 0.6, 2.36, -1}, {18, 0.6, 2.47, 0.6, 2.54, -1},
    {19, 4.1, 2.17, 4.1, 2.17, 2.19}, {20, 4.1, 2.82, 4.1, 2.82, 2.82}, {21, 0.6, 2.82, 0.6, 2.72, -1},
    {22, 5.55, 2.82, 5.55, 2.82, 2.82}, {23, 4.1, 2.5, 4.1, 2.5, 2.5}, {24, 0.6, 3.17, 0.6, 3.17, 3.17},
    {25, 3.58, 3.17, 3.58, 3.17, 3.17}, {26, 4.1, 3.17, 4.1, 3.17, 3.17}, {27, 5.5, 3.17, 5.5, 3.17, 3.17},
    {28, 5.55, 2.5, 5.55, 2.5, 2.5}, {29, 6.3, 3.19, 6.3, 3.19, 3.19}},
        {{0.12, 3.63 + 0.145, 7.26 + 0.196}, {0.12, 0, 0}, {0.12, 3.63 + 0.1, 7.26 + 0.1}, {0.12, 3.63 + 0.1, 7.26 + 0.1}},
        {0.1, 0.1, 0.1, 0.1}});
}

}  // namespace
}  // namespace tw::test
