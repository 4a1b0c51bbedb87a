// The 1099-PATR print screens and copies checked against the values of the
// form's own tables, written out here as numbers rather than read back from
// the configuration: where each screen's label and buttons stand, and where
// every field of a form lands on each copy, per payer and per payee.
#include "CoopTuitionPrintFixture.h"
#include "ScreenPlaces.h"

namespace tw::test {
namespace {

const f1099::FormPrintConfig& patr() { return f1099::patr1099PrintConfig(); }

using PatrTableCheck = CoopTuitionPrintFixture;

TEST_F(PatrTableCheck, TheScreensPlaceTheirLabelAndButtonsWhereTheFormsHaveThem) {
    auto& payer = payerScreen(patr());
    expectPlaces({{"payer Label1", &payer.Label1, 360, 240, 0, 255},
                  {"payer DMWin1", &payer.DMWin1, 720, 840, 3135, 495},
                  {"payer DMWin2", &payer.DMWin2, 720, 1440, 3135, 495},
                  {"payer DMWin3", &payer.DMWin3, 720, 2040, 3135, 495},
                  {"payer DMWin4", &payer.DMWin4, 720, 2640, 3135, 495},
                  {"payer DMWin5", &payer.DMWin5, 720, 3240, 3135, 495},
                  {"payer cmdClose", &payer.cmdClose, 720, 3840, 3135, 495}});
    EXPECT_LE(payer.Label1.Left() + payer.Label1.Width(), 4680);

    auto& payee = payeeScreen(patr(), 101);
    expectPlaces({{"payee Label1", &payee.Label1, 240, 360, 0, 255},
                  {"payee DMWin1", &payee.DMWin1, 1440, 960, 2535, 495},
                  {"payee DMWin2", &payee.DMWin2, 1440, 1560, 2535, 495},
                  {"payee DMWin3", &payee.DMWin3, 1440, 2160, 2535, 495},
                  {"payee DMWin4", &payee.DMWin4, 1440, 2760, 2535, 495},
                  {"payee DMWin5", &payee.DMWin5, 1440, 3360, 2535, 495},
                  {"payee cmdClose", &payee.cmdClose, 1440, 3960, 2535, 495}});
    EXPECT_LE(payee.Label1.Left() + payee.Label1.Width(), 5145);
}

// Fields 1 to 29 before any offset: X, Y on Copy A, Y on Copies B, C and 1,
// per payer and (boxes 2, 3, 6 and 7 a little lower) per payee.
struct Row {
    int field;
    double x, yA, yOthers, payeeY;
};
constexpr Row Rows[] = {
    {1, 3.25, 0.31, 0.31, 0.31},   {2, 0.6, 0.72, 0.72, 0.72},    {3, 4.1, 0.66, 0.66, 0.66},
    {4, 0.6, 0.87, 0.87, 0.87},    {5, 0.6, 1.02, 1.02, 1.02},    {6, 4.1, 0.98, 0.98, 1.01},
    {7, 0.6, 1.17, 1.17, 1.17},    {8, 0.6, 1.32, 1.32, 1.32},    {9, 4.1, 1.3, 1.3, 1.34},
    {10, 0.6, 1.66, 1.66, 1.66},   {11, 2.4, 1.66, 1.66, 1.66},   {12, 4.1, 1.66, 1.66, 1.66},
    {13, 5.5, 1.62, 1.62, 1.62},   {14, 0.6, 1.94, 2.15, -1},     {15, 5.55, 1.66, 1.66, 1.66},
    {16, 5.55, 2.17, 2.17, 2.19},  {17, 0.6, 2.1, 2.36, -1},      {18, 0.6, 2.47, 2.54, -1},
    {19, 4.1, 2.17, 2.17, 2.19},   {20, 4.1, 2.82, 2.82, 2.82},   {21, 0.6, 2.82, 2.72, -1},
    {22, 5.55, 2.82, 2.82, 2.82},  {23, 4.1, 2.5, 2.5, 2.5},      {24, 0.6, 3.17, 3.17, 3.17},
    {25, 3.58, 3.17, 3.17, 3.17},  {26, 4.1, 3.17, 3.17, 3.17},   {27, 5.5, 3.17, 3.17, 3.17},
    {28, 5.55, 2.5, 2.5, 2.5},     {29, 6.3, 3.19, 3.19, 3.19},
};
double rowY(const Row& r, int copy, bool perPayee) {
    if (perPayee && r.payeeY >= 0) return r.payeeY;
    return copy == 1 ? r.yA : r.yOthers;
}

void expectForm(const print::PrintPage& page, size_t firstItem, size_t step, int copy, bool perPayee, double dy,
                const std::string& what) {
    for (size_t i = 0; i < std::size(Rows); ++i) {
        const Row& r = Rows[i];
        const print::PrintItem& it = page.items.at(firstItem + i * step);
        EXPECT_NEAR(it.left, r.x, 1e-9) << what << " field " << r.field;
        EXPECT_NEAR(it.top, rowY(r, copy, perPayee) + dy, 1e-9) << what << " field " << r.field;
    }
}

TEST_F(PatrTableCheck, EveryFieldLandsWhereTheTablesPutIt) {
    auto& payer = payerScreen(patr());
    print::DMWin* buttons[] = {&payer.DMWin1, &payer.DMWin2, &payer.DMWin3, &payer.DMWin4};
    // Each copy's three slots (sheet and copy offset together).
    const double slotDy[5][3] = {{},
                                {0.12, 3.63 + 0.145, 7.26 + 0.196},
                                {0.12, 0, 0},
                                {0.12, 3.63 + 0.1, 7.26 + 0.1},
                                {0.12, 3.63 + 0.1, 7.26 + 0.1}};
    for (int copy = 1; copy <= 4; ++copy) {
        jobs.clear();
        {
            ScriptedDialogs d;
            departmentAndOriginalsOf(d, "1099-PATR", QString(), true, "1099");
            if (copy == 2) d.message("Do you wish to truncate SSNs on Recipient's CopyB?", mb::No);
            buttons[copy - 1]->click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        const auto& first = jobs[0].pages.at(0);
        const std::string what = "per payer copy " + std::to_string(copy);
        if (copy == 2) {
            expectForm(first, 0, 2, copy, false, 0.12, what);
            expectForm(first, 1, 2, copy, false, 7.2 + 0.166, what + " second drawing");
        } else {
            for (int slot = 0; slot < 3; ++slot)
                expectForm(first, size_t(slot) * 29, 1, copy, false, slotDy[copy][slot],
                           what + " slot " + std::to_string(slot));
        }
    }

    auto& payee = payeeScreen(patr(), 101);
    print::DMWin* payeeButtons[] = {&payee.DMWin1, &payee.DMWin2, &payee.DMWin3, &payee.DMWin4};
    for (int copy = 1; copy <= 4; ++copy) {
        jobs.clear();
        {
            ScriptedDialogs d;
            if (copy == 2) d.message("Do you wish to truncate SSNs on Recipient's CopyB?", mb::No);
            payeeButtons[copy - 1]->click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        const auto& page = jobs[0].pages.at(0);
        const std::string what = "per payee copy " + std::to_string(copy);
        expectForm(page, 0, copy == 2 ? 2 : 1, copy, true, 0.1, what);
        if (copy == 2) expectForm(page, 1, 2, copy, true, 7.2 + 0.166, what + " second drawing");
    }
}

}  // namespace
}  // namespace tw::test
