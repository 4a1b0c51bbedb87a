#include "f1099/forms/5498/Form5498.h"

#include <gtest/gtest.h>

using namespace tw::f1099;

namespace {

TEST(CategoryCode, OneOrTwoLettersAToH) {
    for (const char* ok : {"A", "A ", "AH", "HH", "ab", "H", "GC"})
        EXPECT_TRUE(isCategoryCode(QString::fromLatin1(ok))) << ok;
    for (const char* bad : {"I", "AI", " A", "  ", "", "A B", "ABC", "1"})
        EXPECT_FALSE(isCategoryCode(QString::fromLatin1(bad))) << bad;
}

}  // namespace

// ---- The screen ----

#include "f1099/entry/forms/EntryRoad.h"
#include "platform/ui/EntryFields.h"
#include "support/FormTypeConfigs.h"

namespace tw::f1099::entrytest {

namespace {

using Form5498 = AddingTest<test::entryConfig<form5498::place>>;

TEST_F(Form5498, AddStartsWithTheUsualAnswersAndEnterAcceptsThem) {
    AmountScreen& s = adding();
    EXPECT_EQ(valueOf(s, "MaskEdBox2"), "1");
    EXPECT_EQ(valueOf(s, "MaskEdBox3"), "N");
    EXPECT_EQ(valueOf(s, "mskYear"), "0000");
    EXPECT_EQ(valueOf(s, "MaskEdBox1"), "ACCT-7");
    EXPECT_EQ(s.Check1.Value(), 0);
    EXPECT_TRUE(focusIsOn(s, "mskAmt1"));
    enterIn(s, "MaskEdBox2");
    EXPECT_TRUE(focusIsOn(s, "mskAmt8"));
    enterIn(s, "MaskEdBox3");
    EXPECT_TRUE(focusIsOn(s, "mskAmt12"));
}

struct RuleCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> before;
    const char* control;
    const char* typed;  // nullptr: what the field holds
    const char* focus;
    std::vector<std::pair<const char*, const char*>> after;
    const char* messageTitle = nullptr;
};

TEST_F(Form5498, CodeBoxesFollowTheirRulesOnEnter) {
    const RuleCase cases[] = {
        {"box 7, 4", {}, "MaskEdBox2", "4", "mskAmt8", {{"MaskEdBox2", "4"}}},
        {"box 7, 5", {}, "MaskEdBox2", "5", "MaskEdBox2", {{"MaskEdBox2", " "}}},
        {"box 7, empty", {}, "MaskEdBox2", "", "MaskEdBox2", {{"MaskEdBox2", " "}}},
        {"box 11, Y", {}, "MaskEdBox3", "Y", "fpDateTime1", {{"MaskEdBox3", "Y"}}},
        {"box 11, N", {{"mskAmt11", "500"}}, "MaskEdBox3", "N", "mskAmt12", {{"mskAmt11", "0"}}},
        {"box 11, X", {}, "MaskEdBox3", "X", "fpDateTime1", {{"MaskEdBox3", ""}}},
        {"box 11, empty", {}, "MaskEdBox3", "", "fpDateTime1", {{"MaskEdBox3", ""}}},
        {"box 13a zero", {{"mskYear", "2021"}, {"msk13cCode", "SC"}}, "mskAmt12", "0", "mskAmt13",
         {{"mskYear", "0000"}, {"msk13cCode", "  "}}},
        {"box 13a not zero", {}, "mskAmt12", "100", "mskYear", {}},
        {"box 13b, the tax year", {}, "mskYear", "2022", "mskYear", {{"mskYear", "2022"}},
         "Box 13b - Prior Year of Postponed Contribution"},
        {"box 13b, 2021", {}, "mskYear", "2021", "msk13cCode", {}},
        {"box 13b, 2023", {}, "mskYear", "2023", "msk13cCode", {}},
        {"box 13b, 0000", {}, "mskYear", "0000", "msk13cCode", {}},
        {"box 13c, PL106-21", {}, "msk13cCode", "PL106-21", "mskAmt13", {}},
        {"box 13c, EO13239", {}, "msk13cCode", "EO13239", "mskAmt13", {}},
        {"box 13c, FD", {}, "msk13cCode", "FD", "mskAmt13", {}},
        {"box 13c, S C", {}, "msk13cCode", "S C", "msk13cCode", {{"msk13cCode", "S C"}},
         "Box 13c Postponed Contribution Code"},
        {"box 13c, SCX", {}, "msk13cCode", "SCX", "msk13cCode", {}, "Box 13c Postponed Contribution Code"},
        {"box 13c, blanks", {}, "msk13cCode", "  ", "msk13cCode", {}, "Box 13c Postponed Contribution Code"},
        {"box 13c, empty", {}, "msk13cCode", "", "msk13cCode", {}, "Box 13c Postponed Contribution Code"},
        {"box 14a zero", {{"msk14bCode", "QR"}}, "mskAmt13", "0", "mskAmt15", {{"msk14bCode", "  "}}},
        {"box 14a not zero", {}, "mskAmt13", "10", "msk14bCode", {}},
        {"box 14b, BA", {}, "msk14bCode", "BA", "mskAmt15", {}},
        {"box 14b, RQ", {}, "msk14bCode", "RQ", "msk14bCode", {}, "Box 14a - Repayment Code error"},
        {"box 14b, Q", {}, "msk14bCode", "Q", "msk14bCode", {}, "Box 14a - Repayment Code error"},
        {"box 15a zero", {{"msk15bCode", "AB"}}, "mskAmt15", "0", "MaskEdBox1", {{"msk15bCode", "  "}}},
        {"box 15a not zero", {}, "mskAmt15", "10", "msk15bCode", {}},
        {"box 15b, AH", {}, "msk15bCode", "AH", "MaskEdBox1", {}},
        {"box 15b, A and a blank", {}, "msk15bCode", "A ", "MaskEdBox1", {}},
        {"box 15b, AI", {}, "msk15bCode", "AI", "msk15bCode", {{"msk15bCode", "AI"}}, "Box 15b - Category Code Error"},
        {"box 15b, a blank and A", {}, "msk15bCode", " A", "msk15bCode", {}, "Box 15b - Category Code Error"},
    };
    AmountScreen& s = adding();
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [control, text] : c.before) s.setFieldText(control, text);
        if (c.messageTitle) dlg.message(QString(), mb::OK, c.messageTitle);
        if (c.typed) s.setFieldText(c.control, {});
        enterIn(s, c.control, c.typed);
        EXPECT_TRUE(focusIsOn(s, c.focus));
        for (const auto& [control, text] : c.after) EXPECT_EQ(valueOf(s, control), text) << control;
        EXPECT_TRUE(dlg.done());
        if (c.messageTitle) {
            EXPECT_EQ(dlg.lastMessage.icon(), mb::Critical);
        }
    }
}

TEST_F(Form5498, ALowerCaseCategoryPairPasses) {
    AmountScreen& s = adding();
    type(s, "msk15bCode", "ab");
    enterIn(s, "msk15bCode");
    EXPECT_TRUE(focusIsOn(s, "MaskEdBox1"));
}

// The required distribution reported on a 2022 form falls in 2023: box 12a
// takes the dates of 2023 and its tool tip says so.
TEST_F(Form5498, TheRmdDateIsADateOfTheFollowingYear) {
    AmountScreen& s = adding();
    auto* rmd = s.fieldAs<ui::DateEdit>("fpDateTime1");
    ASSERT_NE(rmd, nullptr);
    EXPECT_EQ(rmd->ToolTipText(), "Enter the date of the Required Minimum Distribution in 2023.");
    struct Case {
        const char* date;
        bool taken;
    } cases[] = {{"01012023", true}, {"12312023", true}, {"04012023", true}, {"12312022", false}, {"01012024", false}};
    for (const Case& c : cases) {
        rmd->setText(c.date);
        EXPECT_EQ(rmd->IsValid(), c.taken) << c.date;
    }
    // A date of the tax year typed from the keyboard is not taken: the focus
    // stays until it is corrected.
    type(s, "fpDateTime1", "12312022");
    enterIn(s, "fpDateTime1");
    EXPECT_FALSE(rmd->IsValid());
    EXPECT_TRUE(focusIsOn(s, "fpDateTime1"));
    enterIn(s, "fpDateTime1", "04012023");
    EXPECT_TRUE(focusIsOn(s, "mskAmt11"));
    s.setFieldText("MaskEdBox2", "1");
    saveWithOk(s);
    auto rs = rowsOf(EmptyPayee, "L");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->value("Trans_Date").toDateTime().date(), QDate(2023, 4, 1));
}

TEST_F(Form5498, TheCorrectedBoxFallsBackToClose) {
    insertRow(EmptyPayee, "L", 10);
    AmountScreen& s = open(test::entryConfig<form5498::place>(), EmptyPayee);
    EXPECT_TRUE(s.cmdClose.hasScreenFocus());
    s.Check1.SetFocus();
    QTest::keyClick(&s.Check1, Qt::Key_Return);
    EXPECT_TRUE(s.cmdClose.hasScreenFocus());
}

TEST_F(Form5498, TheEmptyStateLeavesBoxes12aTo15b) {
    AmountScreen& s = open(test::entryConfig<form5498::place>(), EmptyPayee);
    expectEnabled(s, {"fpDateTime1", "mskAmt11", "mskAmt12", "mskYear", "msk13cCode", "mskAmt13", "msk14bCode",
                      "mskAmt15", "msk15bCode"});
    enterIn(s, "mskAmt15", "0");
    EXPECT_EQ(valueOf(s, "msk15bCode"), "  ");
    EXPECT_TRUE(focusIsOn(s, "mskAmt15")) << "the account number is disabled";
}

// A 5498 entered along the Enter chain.
TEST_F(Form5498, EntryRoadStoresTheRow) {
    AmountScreen& s = adding();
    const TextPairs road = {
        {"mskAmt1", "6000"},  {"mskAmt2", "0"},     {"mskAmt3", "0"},        {"mskAmt4", "0"},
        {"mskAmt5", "85000"}, {"mskAmt6", "0"},     {"MaskEdBox2", "1"},     {"mskAmt8", "0"},
        {"mskAmt9", "0"},     {"mskAmt10", "0"},    {"MaskEdBox3", "Y"},     {"fpDateTime1", "12312023"},
        {"mskAmt11", "3200"}, {"mskAmt12", "500"},  {"mskYear", "2021"},     {"msk13cCode", "FD"},
        {"mskAmt13", "0"},    {"mskAmt15", "700"},  {"msk15bCode", "B"},     {"MaskEdBox1", ""},
    };
    ASSERT_NO_FATAL_FAILURE(enterAlongTheChain(s, road));
    ASSERT_TRUE(s.cmdSaveRecord.hasScreenFocus());
    saveWithOk(s);
    auto rs = rowsOf(EmptyPayee, "L");
    ASSERT_EQ(rs->RecordCount(), 1);
    const TextPairs row = {
        {"FormNo", "L"},  {"Amt_1", "6000"}, {"Amt_5", "85000"}, {"DSC_1", "1"},      {"DSC_2", "Y"},
        {"Amt_11", "3200"}, {"Amt_12", "500"}, {"Year", "2021"},  {"For_Ctry", "FD"},  {"LocName_B", "  "},
        {"Amt_15", "700"},  {"ClassOfStock", "B"}, {"PayerAcct", "ACCT-7"},
    };
    expectColumns(*rs, row);
    EXPECT_EQ(rs->value("Trans_Date").toDateTime().date(), QDate(2023, 12, 31));
}

}  // namespace

}  // namespace tw::f1099::entrytest
