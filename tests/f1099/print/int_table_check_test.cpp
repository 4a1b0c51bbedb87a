// The 1099-INT print screens: their labels and buttons stand where the
// design of each screen puts them, higher than the family's column.
#include "IntPrintFixture.h"
#include "ScreenPlaces.h"

namespace tw::test {
namespace {

TEST_F(IntPrintFixture, TheScreensPlaceTheirLabelAndButtonsAsDesigned) {
    expectScreenPlaces(payerScreen(), {240, 240, 720, 3015, 495, {600, 1200, 1800, 2400, 3000, 3600}});
    expectScreenPlaces(payeeScreen(101), {240, 120, 1320, 2535, 495, {480, 1080, 1680, 2280, 2880, 3480}});
}

}  // namespace
}  // namespace tw::test
