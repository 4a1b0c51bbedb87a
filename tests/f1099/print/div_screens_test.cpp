// The 1099-DIV print screens as the bookkeeper meets them: Close first in
// the tab order of both screens, so that it holds the focus when a screen
// opens and Enter never starts a print run by itself.
#include "MiscPrintFixture.h"
#include "f1099/forms/1099-div/Form1099Div.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {
namespace {

class DivScreens : public MiscPrintFixture {
protected:
    DivScreens() : MiscPrintFixture({&printConfig<f1099::form1099div::place>, "1099-DIV", "1099-DIV", 38, 1, 4}) {}
    void SetUp() override {
        MiscPrintFixture::SetUp();
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (1, 101, '1', 100)");
    }
};

TEST_F(DivScreens, CloseHoldsTheFocusWhenEitherScreenOpens) {
    auto& payer = payerScreen();
    EXPECT_EQ(payer.focusWidget(), &payer.cmdClose);
    auto& payee = payeeScreen(101);
    EXPECT_EQ(payee.focusWidget(), &payee.cmdClose);
    // From Close the tab key runs down the buttons from Copy A to Form 1096.
    const std::vector<int> fromClose{6, 1, 2, 3, 4, 5};
    EXPECT_EQ(tabOrderFromClose(payer), fromClose);
    EXPECT_EQ(tabOrderFromClose(payee), fromClose);
}

}  // namespace
}  // namespace tw::test
