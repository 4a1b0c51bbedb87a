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

// The buttons in the order the focus chain takes them from Close (1 to 5
// DMWin1 to DMWin5, 6 Close).
std::vector<int> tabOrderFrom(f1099::FormPrintScreen& s) {
    QWidget* buttons[6] = {&s.DMWin1, &s.DMWin2, &s.DMWin3, &s.DMWin4, &s.DMWin5, &s.cmdClose};
    std::vector<int> order;
    QWidget* w = &s.cmdClose;
    for (int step = 0; step < 200 && order.size() < 6; ++step, w = w->nextInFocusChain())
        for (int i = 0; i < 6; ++i)
            if (w == buttons[i]) order.push_back(i + 1);
    return order;
}

TEST_F(DivScreens, CloseHoldsTheFocusWhenEitherScreenOpens) {
    auto& payer = payerScreen();
    EXPECT_EQ(payer.focusWidget(), &payer.cmdClose);
    auto& payee = payeeScreen(101);
    EXPECT_EQ(payee.focusWidget(), &payee.cmdClose);
    // From Close the tab key runs down the buttons from Copy A to Form 1096.
    const std::vector<int> fromClose{6, 1, 2, 3, 4, 5};
    EXPECT_EQ(tabOrderFrom(payer), fromClose);
    EXPECT_EQ(tabOrderFrom(payee), fromClose);
}

}  // namespace
}  // namespace tw::test
