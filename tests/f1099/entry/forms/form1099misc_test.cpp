// The 1099-MISC screen's own rules: the chain through every box, box 7 as
// typed, the hidden fields kept, the limits.
#include "../AmountScreenFixture.h"
#include "f1099/forms/1099-misc/Form1099Misc.h"
#include "support/FormTypeConfigs.h"

namespace tw::f1099::entrytest {
namespace {

using Form1099Misc = AmountScreenTest;

TEST_F(Form1099Misc, EnterRunsFromBox1ThroughEveryBoxToSave) {
    AmountScreen& s = adding(test::entryConfig<form1099misc::place>());
    // Nineteen Enters give twenty names, the starting box included. The numbers in the control
    // names do not follow the chain: sicrEdit11 comes between mskAmt_15a and mskAmt_15b, and
    // sicrEdit10 after them. A change to the chain therefore has to be made in this list by hand.
    const QStringList visited = enterVisits(s, 19);
    EXPECT_EQ(visited.join(','),
              "mskAmt1,sicrEdit2,sicrEdit3,sicrEdit4,sicrEdit5,sicrEdit6,MaskEdBox5,sicrEdit8,sicrEdit9,sicrEdit12,"
              "fpCurrency1,mskAmt_15a,sicrEdit11,mskAmt_15b,sicrEdit10,MaskEdBox2,mskAmt_12,MaskEdBox1,Check1,"
              "cmdSaveRecord");
}

TEST_F(Form1099Misc, Box7TakesAnyLetterInCapitalsAndEditKeepsTheHiddenColumns) {
    // Amt_7 and For_Ctry are filled by SQL and not touched on the screen afterwards. Finding 77
    // and CANADA after the edit shows that Save does not blank columns the user cannot see.
    payDb()->Execute("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_7, For_Ctry) VALUES (1, 10, 'A', ?, 'CANADA')",
                     {Value(Currency::fromLong(77))});
    AmountScreen& s = open(test::entryConfig<form1099misc::place>(), EmptyPayee);
    s.cmdEditRecord.Press();
    EXPECT_TRUE(s.cmdClose.isEnabled()) << "Close stays enabled during an Edit";
    type(s, "MaskEdBox5", "q");
    // This control is stored in Amt_10, not in a column numbered 9.
    type(s, "sicrEdit9", "12.5");
    saveWithOk(s);
    auto rs = rowsOf(EmptyPayee, "A");
    EXPECT_EQ(rs->value("DSC_2").toString(), "Q");
    EXPECT_EQ(rs->value("Amt_10").toDouble(), 12.5) << "box 9";
    EXPECT_EQ(rs->value("Amt_7").toDouble(), 77.0);
    EXPECT_EQ(rs->value("For_Ctry").toString(), "CANADA");
}

TEST_F(Form1099Misc, EveryFieldTakesTheLimitsOfItsBox) {
    AmountScreen& s = open(test::entryConfig<form1099misc::place>(), EmptyPayee);
    struct Case {
        const char* control;
        // The limit is given as text and parsed to Currency, so that 9999999999.99 is compared in
        // the type the control uses and not through a double.
        const char* max;
    } cases[] = {{"mskAmt1", "9999999999.99"}, {"fpCurrency1", "9000000000"}, {"mskAmt_15a", "9000000000"},
                 {"mskAmt_15b", "9000000000"},  {"mskAmt_12", "9999999999"},  {"sicrEdit7", "9999999999.99"}};
    for (const Case& c : cases) {
        auto* a = s.fieldAs<ui::CurrencyEdit>(c.control);
        // The cast gives null for a control of another type, and the lines below use the pointer.
        ASSERT_NE(a, nullptr) << c.control;
        EXPECT_EQ(a->MaxValue(), Currency::parse(c.max)) << c.control;
        EXPECT_EQ(a->MinValue(), Currency()) << c.control;
    }
    // This control is also in the table above: a hidden amount field carries limits as the visible
    // ones do.
    EXPECT_FALSE(s.field("sicrEdit7")->Visible());
    EXPECT_FALSE(s.field("MaskEdBox3")->Visible());
    EXPECT_EQ(s.fieldAs<ui::MaskedEdit>("MaskEdBox2")->Mask(), ">CC/CCCCCCCCCCCCCCCCC");
    EXPECT_EQ(s.fieldAs<ui::MaskedEdit>("MaskEdBox1")->Mask(), ">CCCCCCCCCCCCCCCCCCCC");
}

}  // namespace
}  // namespace tw::f1099::entrytest
