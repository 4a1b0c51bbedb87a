// The 1098-T print screens and copies checked against the values of the
// form's own tables, written out here as numbers rather than read back from
// the configuration: where each screen's label and buttons stand, and where
// every field of a form lands on each copy, per payer and per payee.
#include "CoopTuitionPrintFixture.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {
namespace {

using T1098TableCheck = CoopTuitionPrintFixture;

TEST_F(T1098TableCheck, TheScreensPlaceTheirLabelAndButtonsWhereTheFormsHaveThem) {
    expectScreenColumn("payer", payerScreen(printConfig<f1099::form1098t::place>()), {720, 120, 1080, 720, 3135, 5205});
    expectScreenColumn("payee", payeeScreen(printConfig<f1099::form1098t::place>(), 101), {0, 240, 1200, 840, 2535, 4935});
}

// Fields 1 to 27 before any offset: X and Y on Copy A, X and Y on Copies B,
// C and 1, both routines alike; then each copy's slot offsets (Copy A's
// lower on the red sheet) and its per-payee offset.
TEST_F(T1098TableCheck, EveryFieldLandsWhereTheTablesPutIt) {
    expectFieldsWhereTheTablePutsThem({&printConfig<f1099::form1098t::place>, "1098-T", "1098-T", {
    {1, 3.25, 0.31, 3.25, 0.31}, {2, 0.6, 0.75, 0.6, 0.75}, {3, 4.1, 0.85, 4.1, 0.85}, {4, 0.6, 0.89, 0.6, 0.89},
    {5, 0.6, 1.03, 0.6, 1.03}, {6, 4.1, 1.33, 4.1, 1.33}, {7, 0.6, 1.17, 0.6, 1.17}, {8, 0.6, 1.32, 0.6, 1.32},
    {9, 4.1, 2.17, 4.1, 2.17}, {10, 0.6, 1.66, 0.6, 1.66}, {11, 2.4, 1.66, 2.4, 1.66},
    {12, 5.55, 2.17, 5.55, 2.17}, {13, 6.49, 1.67, 6.53, 1.67}, {14, 0.6, 2.0, 0.6, 2.15},
    {15, 4.1, 2.85, 4.1, 2.85}, {16, 5.5, 2.15, 5.5, 2.15}, {17, 0.6, 2.17, 0.6, 2.36}, {18, 0.6, 2.47, 0.6, 2.54},
    {19, 6.49, 2.84, 6.53, 2.84}, {20, 5.55, 3.17, 5.55, 3.17}, {21, 0.6, 2.82, 0.6, 2.72},
    {22, 4.1, 2.82, 4.1, 2.82}, {23, 5.55, 2.82, 5.55, 2.82}, {24, 1.1, 3.17, 1.1, 3.17},
    {25, 3.55, 3.16, 3.55, 3.16}, {26, 3.69, 3.17, 3.77, 3.17}, {27, 5.09, 3.17, 5.15, 3.17}},
        {{0.12, 3.63 + 0.16, 7.32 + 0.14}, {0.12, 0, 0}, {0.12, 3.63 + 0.1, 7.26 + 0.1}, {0.12, 3.63 + 0.1, 7.26 + 0.1}},
        {0.12, 0.1, 0.1, 0.1}});
}

}  // namespace
}  // namespace tw::test
