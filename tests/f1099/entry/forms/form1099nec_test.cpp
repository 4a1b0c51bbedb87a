// The 1099-NEC screen's own rules: the direct sales gate of box 2, the
// reserved boxes, the chain and the corrected-return box's colour.
#include "../AmountScreenFixture.h"
#include "f1099/forms/1099-nec/Form1099Nec.h"
#include "support/FormTypeConfigs.h"

namespace tw::f1099::entrytest {
namespace {

using Form1099Nec = AmountScreenTest;

TEST_F(Form1099Nec, Box2LeadsOnOnlyWithNOrY) {
    // Edit needs a record to work on, so the payee gets one first.
    insertRow(EmptyPayee, "E", 5);
    AmountScreen& s = open(test::entryConfig<form1099nec::place>(), EmptyPayee);
    s.cmdEditRecord.Press();  // the fields take typing in the edit state
    struct Case {
        const char* typed;
        const char* focusAfter;
    } cases[] = {{"N", "sicrEdit4"}, {"y", "sicrEdit4"}, {"", "MaskEdBox3"}, {"X", "MaskEdBox3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A refused letter stays in the box, so it is emptied before each case; otherwise the next
        // letter would meet the old text.
        s.setFieldText("MaskEdBox3", "");
        type(s, "MaskEdBox3", c.typed);
        // No box is named here, so Enter relies on type() having left the focus in MaskEdBox3.
        EXPECT_EQ(enter(s), c.focusAfter);
        // The table keeps what was typed and the expected text is its capital: "y" leads on and is
        // read back as "Y".
        EXPECT_EQ(s.fieldValue("MaskEdBox3").toString(), QString(c.typed).toUpper()) << "the text stays";
    }
}

TEST_F(Form1099Nec, InTheEmptyStateBox2StaysEnabledAndKeepsTheFocus) {
    AmountScreen& s = open(test::entryConfig<form1099nec::place>(), EmptyPayee);
    EXPECT_TRUE(s.field("MaskEdBox3")->widget()->isEnabled());
    // N is a value that leads on in the edit state. Here it shows that an accepted letter alone is
    // not enough: the box that follows must be enabled too.
    type(s, "MaskEdBox3", "N");
    EXPECT_EQ(enter(s), "MaskEdBox3") << "box 4 is disabled";
}

TEST_F(Form1099Nec, AddRunsTheChainToSaveAndNeverEnablesTheReservedBoxes) {
    AmountScreen& s = adding(test::entryConfig<form1099nec::place>());
    EXPECT_FALSE(s.field("sicrEdit2")->widget()->isEnabled());
    EXPECT_FALSE(s.field("sicrEdit3")->widget()->isEnabled());
    // The N set by Add is what lets the walk below pass this box without typing.
    EXPECT_EQ(s.fieldValue("MaskEdBox3").toString(), "N");
    // The walk stops on Check1, and the last Enter is pressed separately. Check1 then no longer
    // has the focus when its colour is read.
    const QStringList visited = enterVisits(s, 7);
    EXPECT_EQ(visited.join(','),
              "mskAmt1,MaskEdBox3,sicrEdit4,sicrEdit10,MaskEdBox2,mskAmt_12,MaskEdBox1,Check1");
    EXPECT_EQ(enter(s), "cmdSaveRecord");
    EXPECT_EQ(s.Check1.BackColor(), ui::color::SysWindowBackground) << "the box returns to the window colour";
}

TEST_F(Form1099Nec, Box7StopsAtWholeDollarsAndNoBoxTakesANegativeAmount) {
    AmountScreen& s = open(test::entryConfig<form1099nec::place>(), EmptyPayee);
    // The two limits differ by the cents: mskAmt_12 ends at 9999999999, mskAmt1 at 9999999999.99.
    EXPECT_EQ(s.fieldAs<ui::CurrencyEdit>("mskAmt_12")->MaxValue(), Currency::fromLong(9999999999));
    EXPECT_EQ(s.fieldAs<ui::CurrencyEdit>("mskAmt1")->MaxValue(), Currency::parse("9999999999.99"));
    // The list mixes several kinds of control, and the cast passes over those that hold no amount.
    // An amount field added to the screen later is checked without a change here.
    for (ui::Control* c : s.entryFields())
        if (auto* a = dynamic_cast<ui::CurrencyEdit*>(c)) {
            EXPECT_EQ(a->MinValue(), Currency()) << c->name().toStdString();
        }
}

}  // namespace
}  // namespace tw::f1099::entrytest
