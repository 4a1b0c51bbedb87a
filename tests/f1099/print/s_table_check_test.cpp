// The 1099-S print screens: their labels and buttons stand where the design
// of each screen puts them.
#include "ScreenPlaces.h"
#include "ThreeUpPrintFixture.h"
#include "f1099/forms/1099-s/Form1099S.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {
namespace {

const f1099::FormPrintConfig& s1099() { return printConfig<f1099::form1099s::place>(); }

class SScreens : public ThreeUpPrintFixture {
protected:
    SScreens() : ThreeUpPrintFixture(&printConfig<f1099::form1099s::place>, "1099-S") {}
    void SetUp() override {
        ThreeUpPrintFixture::SetUp();
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_2) VALUES (1, 101, 'S', 100)");
    }
};

TEST_F(SScreens, TheScreensPlaceTheirLabelAndButtonsAsDesigned) {
    expectScreenPlaces(payerScreen(s1099()), {360, 240, 720, 3135, 495, {840, 1440, 2040, 2640, 3240, 3840}});
    expectScreenPlaces(payeeScreen(s1099(), 101),
                       {240, 360, 1440, 2535, 495, {960, 1560, 2160, 2760, 3360, 3960}});
}

}  // namespace
}  // namespace tw::test
