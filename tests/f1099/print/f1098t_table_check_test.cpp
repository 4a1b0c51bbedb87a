// The 1098-T print screens and copies checked against the values of the
// form's own tables, written out here as numbers rather than read back from
// the configuration: where each screen's label and buttons stand, and where
// every field of a form lands on each copy, per payer and per payee.
#include "CoopTuitionPrintFixture.h"
#include "ScreenPlaces.h"

namespace tw::test {
namespace {

const f1099::FormPrintConfig& t1098() { return f1099::t1098PrintConfig(); }

using T1098TableCheck = CoopTuitionPrintFixture;

TEST_F(T1098TableCheck, TheScreensPlaceTheirLabelAndButtonsWhereTheFormsHaveThem) {
    auto& payer = payerScreen(t1098());
    expectPlaces({{"payer Label1", &payer.Label1, 720, 120, 0, 255},
                  {"payer DMWin1", &payer.DMWin1, 1080, 720, 3135, 495},
                  {"payer DMWin2", &payer.DMWin2, 1080, 1320, 3135, 495},
                  {"payer DMWin3", &payer.DMWin3, 1080, 1920, 3135, 495},
                  {"payer DMWin4", &payer.DMWin4, 1080, 2520, 3135, 495},
                  {"payer DMWin5", &payer.DMWin5, 1080, 3120, 3135, 495},
                  {"payer cmdClose", &payer.cmdClose, 1080, 3720, 3135, 495}});
    EXPECT_LE(payer.Label1.Left() + payer.Label1.Width(), 5205);

    auto& payee = payeeScreen(t1098(), 101);
    expectPlaces({{"payee Label1", &payee.Label1, 0, 240, 0, 255},
                  {"payee DMWin1", &payee.DMWin1, 1200, 840, 2535, 495},
                  {"payee DMWin2", &payee.DMWin2, 1200, 1440, 2535, 495},
                  {"payee DMWin3", &payee.DMWin3, 1200, 2040, 2535, 495},
                  {"payee DMWin4", &payee.DMWin4, 1200, 2640, 2535, 495},
                  {"payee DMWin5", &payee.DMWin5, 1200, 3240, 2535, 495},
                  {"payee cmdClose", &payee.cmdClose, 1200, 3840, 2535, 495}});
    EXPECT_LE(payee.Label1.Left() + payee.Label1.Width(), 4935);
}

// Fields 1 to 27 before any offset: X and Y on Copy A, X and Y on Copies B,
// C and 1; both routines alike.
struct Row {
    int field;
    double xA, yA, x, y;
};
constexpr Row Rows[] = {
    {1, 3.25, 0.31, 3.25, 0.31},   {2, 0.6, 0.75, 0.6, 0.75},     {3, 4.1, 0.85, 4.1, 0.85},
    {4, 0.6, 0.89, 0.6, 0.89},     {5, 0.6, 1.03, 0.6, 1.03},     {6, 4.1, 1.33, 4.1, 1.33},
    {7, 0.6, 1.17, 0.6, 1.17},     {8, 0.6, 1.32, 0.6, 1.32},     {9, 4.1, 2.17, 4.1, 2.17},
    {10, 0.6, 1.66, 0.6, 1.66},    {11, 2.4, 1.66, 2.4, 1.66},    {12, 5.55, 2.17, 5.55, 2.17},
    {13, 6.49, 1.67, 6.53, 1.67},  {14, 0.6, 2.0, 0.6, 2.15},     {15, 4.1, 2.85, 4.1, 2.85},
    {16, 5.5, 2.15, 5.5, 2.15},    {17, 0.6, 2.17, 0.6, 2.36},    {18, 0.6, 2.47, 0.6, 2.54},
    {19, 6.49, 2.84, 6.53, 2.84},  {20, 5.55, 3.17, 5.55, 3.17},  {21, 0.6, 2.82, 0.6, 2.72},
    {22, 4.1, 2.82, 4.1, 2.82},    {23, 5.55, 2.82, 5.55, 2.82},  {24, 1.1, 3.17, 1.1, 3.17},
    {25, 3.55, 3.16, 3.55, 3.16},  {26, 3.69, 3.17, 3.77, 3.17},  {27, 5.09, 3.17, 5.15, 3.17},
};

void expectForm(const print::PrintPage& page, size_t firstItem, size_t step, int copy, double dy,
                const std::string& what) {
    for (size_t i = 0; i < std::size(Rows); ++i) {
        const Row& r = Rows[i];
        const print::PrintItem& it = page.items.at(firstItem + i * step);
        EXPECT_NEAR(it.left, copy == 1 ? r.xA : r.x, 1e-9) << what << " field " << r.field;
        EXPECT_NEAR(it.top, (copy == 1 ? r.yA : r.y) + dy, 1e-9) << what << " field " << r.field;
    }
}

TEST_F(T1098TableCheck, EveryFieldLandsWhereTheTablesPutIt) {
    auto& payer = payerScreen(t1098());
    print::DMWin* buttons[] = {&payer.DMWin1, &payer.DMWin2, &payer.DMWin3, &payer.DMWin4};
    const double slotDy[5][3] = {{},
                                {0.12, 3.63 + 0.16, 7.32 + 0.14},
                                {0.12, 0, 0},
                                {0.12, 3.63 + 0.1, 7.26 + 0.1},
                                {0.12, 3.63 + 0.1, 7.26 + 0.1}};
    for (int copy = 1; copy <= 4; ++copy) {
        jobs.clear();
        {
            ScriptedDialogs d;
            departmentAndOriginalsOf(d, "1098-T", QString(), true, "1098-T");
            if (copy == 2) d.message("Do you wish to truncate SSNs on Recipient's CopyB?", mb::No);
            buttons[copy - 1]->click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        const auto& first = jobs[0].pages.at(0);
        const std::string what = "per payer copy " + std::to_string(copy);
        if (copy == 2) {
            expectForm(first, 0, 2, copy, 0.12, what);
            expectForm(first, 1, 2, copy, 7.2 + 0.166, what + " second drawing");
        } else {
            for (int slot = 0; slot < 3; ++slot)
                expectForm(first, size_t(slot) * 27, 1, copy, slotDy[copy][slot], what + " slot " + std::to_string(slot));
        }
    }

    auto& payee = payeeScreen(t1098(), 101);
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
        expectForm(page, 0, copy == 2 ? 2 : 1, copy, copy == 1 ? 0.12 : 0.1, what);
        if (copy == 2) expectForm(page, 1, 2, copy, 7.2 + 0.166, what + " second drawing");
    }
}

}  // namespace
}  // namespace tw::test
