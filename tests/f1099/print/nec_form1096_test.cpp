// Form 1096 for 1099-NEC: the per-payer page ends with the fax number and
// draws nothing in the final-return box; the per-payee page ends with a
// blank in that box.
#include "ThreeUpPrintFixture.h"
#include "f1099/forms/1099-nec/Form1099Nec.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {
namespace {

const f1099::FormPrintConfig& nec() { return printConfig<f1099::form1099nec::place>(); }

class NecForm1096 : public ThreeUpPrintFixture {
protected:
    NecForm1096() : ThreeUpPrintFixture(&printConfig<f1099::form1099nec::place>, "1099-NEC") {}
    void SetUp() override {
        ThreeUpPrintFixture::SetUp();
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_4) VALUES (1, 101, 'E', 100, 10)");
    }
};

bool drawsAt(const print::PrintPage& page, double left, double top) {
    for (const print::PrintItem& it : page.items)
        if (std::abs(it.left - left) < 1e-9 && std::abs(it.top - top) < 1e-9) return true;
    return false;
}

TEST_F(NecForm1096, ThePerPayerPageDrawsFieldsZeroToSixteenOnly) {
    auto& screen = payerScreen(nec());
    printPayer1096(screen);
    const print::PrintPage& p = jobs[0].pages.at(0);
    ASSERT_EQ(p.items.size(), 17u);
    // The last item is the fax number, field 16 at (3.40, 2.99 + 0.13).
    EXPECT_DOUBLE_EQ(p.items.back().left, 3.40);
    EXPECT_NEAR(p.items.back().top, 2.99 + 0.13, 1e-9);
    EXPECT_FALSE(drawsAt(p, 7.49, 3.48 + 0.13));
    EXPECT_EQ(p.items[9].text, "1");
    EXPECT_EQ(p.items[11].text, "100.00");
}

TEST_F(NecForm1096, ThePerPayeePageEndsWithABlankFinalReturnBox) {
    auto& screen = payeeScreen(nec(), 101);
    screen.DMWin5.click();
    ASSERT_EQ(jobs.size(), 1u);
    const print::PrintPage& p = jobs[0].pages.at(0);
    ASSERT_EQ(p.items.size(), 18u);
    EXPECT_DOUBLE_EQ(p.items[17].left, 7.49);
    EXPECT_NEAR(p.items[17].top, 3.48 + 0.13, 1e-9);
    EXPECT_EQ(p.items[17].text, " ");
}

}  // namespace
}  // namespace tw::test
