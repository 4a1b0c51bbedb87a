// The 1099-INT screen's own rules: boxes 8 and 9 take negative amounts, the
// others do not.
#include "../AmountScreenFixture.h"
#include "f1099/forms/1099-int/Form1099Int.h"
#include "support/FormTypeConfigs.h"

namespace tw::f1099::entrytest {
namespace {

using Form1099Int = AmountScreenTest;

TEST_F(Form1099Int, Boxes8And9TakeNegativeAmountsAndAreStoredSo) {
    AmountScreen& s = adding(test::entryConfig<form1099int::place>());
    // The last two cases show that a minus sign is dropped, not refused: "-5" in mskAmt10 is shown
    // as 5 and "-7" in mskAmt1 as 7.
    struct Case {
        const char* control;
        const char* typed;
        double shown;
    } cases[] = {{"mskAmt8", "-9000000000", -9000000000.0}, {"mskAmt9", "-12.34", -12.34},
                 {"mskAmt10", "-5", 5.0},                   {"mskAmt1", "-7", 7.0}};
    for (const Case& c : cases) {
        type(s, c.control, c.typed);
        EXPECT_EQ(s.fieldAs<ui::CurrencyEdit>(c.control)->Value().toDouble(), c.shown) << c.control;
    }
    saveWithOk(s);
    // The values are read again from the table, because the loop above proves only what the
    // controls show. The sign has to survive the save in Amt_8 and Amt_9.
    auto rs = rowsOf(EmptyPayee, "6");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->value("Amt_8").toDouble(), -9000000000.0);
    EXPECT_EQ(rs->value("Amt_9").toDouble(), -12.34);
    EXPECT_EQ(rs->value("Amt_10").toDouble(), 5.0) << "a minus sign cannot be typed where no negative amount is taken";
}

}  // namespace
}  // namespace tw::f1099::entrytest
