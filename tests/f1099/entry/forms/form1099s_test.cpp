// 1099-S: the yes-or-no gates of boxes 4 and 5, the closing date of the tax
// year, what Add sets and the Enter chain.
#include "FormTestSupport.h"
#include "f1099/forms/1099-s/Form1099S.h"
#include "support/FormTypeConfigs.h"

namespace tw::f1099::entrytest {

namespace {

using Form1099S = FormTest;

TEST_F(Form1099S, AddSetsBothIndicatorsToNoAndClearsTheCorrectedBox) {
    insertRow(EmptyPayee, "S", 1);
    payDb()->Execute("UPDATE Dollars SET Cor_RetInd = 1, DSC_1 = 'Y', DSC_2 = 'Y'");
    AmountScreen& s = adding(test::entryConfig<form1099s::place>());
    EXPECT_EQ(s.fieldValue("MaskEdBox3").toString(), "N");
    EXPECT_EQ(s.fieldValue("MaskEdBox1").toString(), "N");
    EXPECT_EQ(s.Check1.Value(), 0);
    EXPECT_EQ(s.fieldValue("MaskEdBox4").toString(), "ACCT-7");
    EXPECT_EQ(focused(s), "fpDateTime1");
}

TEST_F(Form1099S, BoxesFourAndFiveHoldTheFocusUntilYesOrNo) {
    AmountScreen& s = adding(test::entryConfig<form1099s::place>());
    struct Case {
        const char* box;
        const char* typed;
        const char* focusAfter;
    } cases[] = {
        {"MaskEdBox3", "Y", "MaskEdBox1"}, {"MaskEdBox3", "N", "MaskEdBox1"}, {"MaskEdBox3", " ", "MaskEdBox3"},
        {"MaskEdBox3", "X", "MaskEdBox3"}, {"MaskEdBox3", "1", "MaskEdBox3"}, {"MaskEdBox3", "", "MaskEdBox3"},
        {"MaskEdBox1", "N", "mskAmt5"},    {"MaskEdBox1", "Q", "MaskEdBox1"},
    };
    for (const Case& c : cases) {
        s.setFieldText(c.box, c.typed);
        EXPECT_EQ(enterIn(s, c.box), c.focusAfter) << c.box << " '" << c.typed << "'";
    }
    // Left by Tab, a value the gate would refuse is stored as typed.
    s.setFieldText("MaskEdBox3", "X");
    saveWithOk(s);
    EXPECT_EQ(rowsOf(EmptyPayee, "S")->value("DSC_1").toString(), "X");
}

TEST_F(Form1099S, EnterFromTheDateWithTheDefaultsVisitsEveryBoxAndEndsOnSave) {
    AmountScreen& s = adding(test::entryConfig<form1099s::place>());
    s.setFieldText("fpDateTime1", "03/01/2022");
    const QStringList visited = enterVisits(s, 8);
    EXPECT_EQ(visited, QStringList({"fpDateTime1", "mskAmt2", "MaskEdBox2", "MaskEdBox3", "MaskEdBox1", "mskAmt5",
                                    "MaskEdBox4", "Check1", "cmdSaveRecord"}));
}

TEST_F(Form1099S, AClosingDateOutside2022BringsTheFocusBack) {
    AmountScreen& s = adding(test::entryConfig<form1099s::place>());
    for (const char* typed : {"12/31/2021", "01/01/2023", "13/01/2022"}) {
        s.setFieldText("fpDateTime1", typed);
        s.focusField("mskAmt2");
        settle();
        EXPECT_EQ(focused(s), "fpDateTime1") << typed;
    }
    s.setFieldText("fpDateTime1", "12/31/2022");
    s.focusField("mskAmt2");
    settle();
    EXPECT_EQ(focused(s), "mskAmt2");
}

TEST_F(Form1099S, TheDescriptionKeepsTwentyAndNineteenCharactersWithoutTheBreak) {
    AmountScreen& s = adding(test::entryConfig<form1099s::place>());
    s.setFieldText("MaskEdBox2", QString(20, 'a') + QString(25, 'b'));
    EXPECT_EQ(s.fieldValue("MaskEdBox2").toString(), QString(20, 'A') + QString(19, 'B'));
}

}  // namespace

}  // namespace tw::f1099::entrytest
