// The Social Security and Medicare amounts of a 2022 W-2, without a window.
#include "w2/entry/SocialSecurity.h"

#include "platform/ui/Dialogs.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::w2::socsec;

namespace {

// Amounts enter the tests as text, so a value such as 147000.01 reaches Currency without passing
// through a binary floating-point literal.
Currency c(const char* s) { return Currency::parse(QString::fromLatin1(s)); }
// The plain text drops trailing zeros, so the expected strings read 2131.5 and 0, not 2131.50 and
// 0.00.
std::string str(Currency v) { return v.toPlainString().toStdString(); }

// Box 3 is box 5 capped at 147,000, box 4 is 6.2% of that box 3, and box 6 is 1.45% of the
// uncapped box 5 up to 200,000. Above that, box 6 is 2,900 plus 2.35% of the excess: for 250,000
// it is 2,900 + 1,175 = 4,075.
TEST(SocialSecurityAmounts, DerivedFromMedicareWages) {
    struct Case {
        const char* box5;
        const char* box3;
        const char* box4;
        const char* box6;
    };
    // The rows sit a cent below, on and a cent above each limit, because a wrong comparison shows
    // only there. At 146,999.99 the tax of 9,113.99938 already rounds to 9,114, so box 4 agrees
    // with the capped rows.
    const Case cases[] = {
        {"0", "0", "0", "0"},
        {"10", "10", "0.62", "0.14"},             // 0.145: the exact half goes to the even cent
        {"30", "30", "1.86", "0.44"},             // 0.435 -> 0.44
        {"40000", "40000", "2480", "580"},
        {"50000", "50000", "3100", "725"},
        {"146999.99", "146999.99", "9114", "2131.5"},
        {"147000", "147000", "9114", "2131.5"},   // at the wage base: the first branch
        {"147000.01", "147000", "9114", "2131.5"},
        {"160000", "147000", "9114", "2320"},
        {"200000", "147000", "9114", "2900"},     // at the threshold: the first formula
        {"200000.01", "147000", "9114", "2900"},  // 0.000235 rounds to 0.00
        {"200000.50", "147000", "9114", "2900.01"},
        {"250000", "147000", "9114", "4075"},
        // From here box 6 lies above its field's greatest amount; the amount
        // is computed all the same.
        {"61778723.62", "147000", "9114", "1450000.01"},
        {"9000000000", "147000", "9114", "211498200"},
    };
    for (const Case& k : cases) {
        const MedicareDerivation d = deriveFromMedicareWages(c(k.box5));
        EXPECT_EQ(str(d.ssWages), k.box3) << k.box5;
        EXPECT_EQ(str(d.ssTax), k.box4) << k.box5;
        EXPECT_EQ(str(d.medicareTax), k.box6) << k.box5;
    }
}

// A rate counts ten-thousandths, so 145 means 1.45%. Each product here ends exactly on half a
// cent, the one place where rounding to even differs from rounding up: 1.10 at 500 is 0.055 and
// goes up to 0.06, while 1.30 at 500 is 0.065 and goes down to 0.06.
TEST(SocialSecurityAmounts, ProductsRoundExactlyHalfToEven) {
    struct Case {
        const char* amount;
        std::int64_t rate;
        const char* rounded;
    };
    const Case cases[] = {
        {"10", 145, "0.14"}, {"30", 145, "0.44"}, {"0.01", 5000, "0"}, {"0.03", 5000, "0.02"},
        {"0.05", 1000, "0"}, {"0.15", 1000, "0.02"}, {"1.10", 500, "0.06"}, {"1.30", 500, "0.06"},
    };
    for (const Case& k : cases) EXPECT_EQ(str(roundedProduct(c(k.amount), Rate{k.rate})), k.rounded) << k.amount;
}

// Tips are subtracted only when box 3 still shows an amount the program could have put there: box
// 1, box 5 or the wage base. A box 3 of 120,000 beside wages of 130,000 matches none of these and
// is left to the user.
TEST(SocialSecurityAmounts, TipsComeOffTheSocialSecurityWagesOnce) {
    struct Case {
        const char* name;
        const char *box1, *box5, *box3, *tips;
        const char* expected;  // nullptr: box 3 unchanged
    };
    const Case cases[] = {
        {"box 3 shows box 1", "40000", "40000", "40000", "5000", "35000"},
        {"box 3 shows box 5", "45000", "50000", "50000", "5000", "45000"},
        {"box 3 at the wage base", "160000", "160000", "147000", "10000", "137000"},
        {"box 3 typed by the user", "130000", "130000", "120000", "5000", nullptr},
        {"no tips", "40000", "40000", "40000", "0", nullptr},
        {"tips above the wages stop at zero", "1000", "1000", "1000", "5000", "0"},
    };
    for (const Case& k : cases) {
        // Passing no memory makes this a first pass, so box 3 is judged by its amount alone.
        const TipsOutcome first = applyTips(c(k.box1), c(k.box5), c(k.box3), c(k.tips), std::nullopt);
        if (!k.expected) {
            // An empty box 3 means "leave the field as it is", which differs from an amount of
            // zero. No memory may be kept either, or a later pass would take this box 3 for one
            // already reduced.
            EXPECT_FALSE(first.box3) << k.name;
            EXPECT_FALSE(first.memory) << k.name;
            continue;
        }
        // The assertion has to end the test here, since the lines below read the optional's
        // content.
        ASSERT_TRUE(first.box3) << k.name;
        EXPECT_EQ(str(*first.box3), k.expected) << k.name;
        // The same tips again (the leaving of box 7 after its Enter, or any
        // later pass) leave box 3 where it is.
        Currency box3 = *first.box3;
        std::optional<TipsMemory> memory = first.memory;
        for (int pass = 0; pass < 3; ++pass) {
            const TipsOutcome again = applyTips(c(k.box1), c(k.box5), box3, c(k.tips), memory);
            EXPECT_FALSE(again.box3) << k.name << " pass " << pass;
            // The memory comes back even when box 3 does not, and it must be handed on to each
            // following pass.
            memory = again.memory;
        }
    }
}

// The memory keeps the wages from before the tips, here 50,000. Each new tips amount is taken from
// those and not from the reduced box 3: 50,000 - 7,000 = 43,000, where 45,000 - 7,000 would give
// 38,000.
TEST(SocialSecurityAmounts, ChangedTipsAreTakenFromTheSameWages) {
    // Box 1 45,000 and box 5 = box 3 = 50,000: the wages without tips are 45,000.
    TipsOutcome t = applyTips(c("45000"), c("50000"), c("50000"), c("5000"), std::nullopt);
    ASSERT_TRUE(t.box3);
    EXPECT_EQ(str(*t.box3), "45000");
    // Box 3 now shows box 1, which would take the tips off again without
    // the memory of the first pass.
    t = applyTips(c("45000"), c("50000"), c("45000"), c("5000"), t.memory);
    EXPECT_FALSE(t.box3);
    t = applyTips(c("45000"), c("50000"), c("45000"), c("7000"), t.memory);
    ASSERT_TRUE(t.box3);
    EXPECT_EQ(str(*t.box3), "43000");
    // Zero tips normally change nothing, but with a memory of earlier tips they restore the full
    // 50,000.
    t = applyTips(c("45000"), c("50000"), c("43000"), c("0"), t.memory);
    ASSERT_TRUE(t.box3);
    EXPECT_EQ(str(*t.box3), "50000") << "tips taken back to nothing give the wages back";

    // A box 3 changed since the last pass starts afresh.
    t = applyTips(c("45000"), c("50000"), c("50000"), c("5000"), std::nullopt);
    // The memory expects a box 3 of 45,000 and finds 48,000, so it no longer applies and 48,000 -
    // 5,000 = 43,000 is worked out anew.
    t = applyTips(c("48000"), c("48000"), c("48000"), c("5000"), t.memory);
    ASSERT_TRUE(t.box3);
    EXPECT_EQ(str(*t.box3), "43000");
}

// Each limit itself is still accepted: half of box 1 for federal tax, 9,114 for box 4, 10% of
// state wages and 5% of local wages. With zero wages the limit is zero, so a single cent of tax
// warns but no tax does not.
TEST(SocialSecurityWarnings, ShownOnlyAboveTheirLimits) {
    struct Case {
        const char* name;
        std::optional<Warning> warning;
        bool shown;
    };
    const Case cases[] = {
        {"box 2 at half of box 1", federalWarning(c("40000"), c("20000")), false},
        {"box 2 above half of box 1", federalWarning(c("40000"), c("20000.01")), true},
        {"box 2 of a cent on box 1 of a cent", federalWarning(c("0.01"), c("0.01")), true},
        {"box 4 at the limit", socialSecurityTaxWarning(c("9114"), true), false},
        {"box 4 above the limit", socialSecurityTaxWarning(c("9114.01"), true), true},
        {"state tax at 10%", stateWarning('A', c("1000"), c("100")), false},
        {"state tax above 10%", stateWarning('A', c("1000"), c("100.01")), true},
        {"state tax without state wages", stateWarning('A', c("0"), c("0.01")), true},
        {"no state tax", stateWarning('A', c("0"), c("0")), false},
        {"local tax at 5%", localWarning('B', c("1000"), c("50")), false},
        {"local tax above 5%", localWarning('B', c("1000"), c("50.01")), true},
    };
    for (const Case& k : cases) EXPECT_EQ(k.warning.has_value(), k.shown) << k.name;
}

// The flag given to socialSecurityTaxWarning picks the title, "Withheld" for true and "Error" for
// false; the limit is the same for both.
TEST(SocialSecurityWarnings, TitlesTextsAndIcons) {
    const auto federal = federalWarning(c("100"), c("60"));
    ASSERT_TRUE(federal);
    EXPECT_EQ(federal->title, "Reasonableness of Federal Income Tax Withheld");
    EXPECT_TRUE(federal->text.startsWith("Please review the amount of federal income tax withheld in box 2"));
    EXPECT_EQ(federal->style, ui::mb::OKOnly | ui::mb::Information);

    // 9,200 lies above the limit of 9,114, so there is a warning for the arrow to read.
    EXPECT_EQ(socialSecurityTaxWarning(c("9200"), true)->title, "Social Security Tax Withheld");
    EXPECT_EQ(socialSecurityTaxWarning(c("9200"), false)->title, "Social Security Tax Error");
    EXPECT_EQ(socialSecurityTaxWarning(c("9200"), false)->style, ui::mb::OKOnly | ui::mb::Exclamation);
    EXPECT_EQ(socialSecurityTaxWarning(c("9200"), false)->text,
              "The amount of Social Security Tax Withheld exceeds the maximum limit. Please review the amounts entered "
              "in Boxes 3, 4, and 7.");

    // The line letter appears twice in the text, and both places must follow the argument.
    EXPECT_EQ(stateWarning('B', c("0"), c("1"))->text,
              "Please review the amount of state income tax withheld in Box 17B for reasonableness. If the amount "
              "entered is the amount you intended, no action is required. If it is not, click on Box 17B and enter the "
              "correct amount.");
    EXPECT_EQ(stateWarning('A', c("0"), c("1"))->title, "Reasonableness of State Income Tax Withheld");
    EXPECT_EQ(localWarning('A', c("0"), c("1"))->text,
              "The amount of local income tax entered in Box 19A seems unreasonably high. Please review. If the amount "
              "entered is the amount you intended, no action is required. If it is not, click on Box 19A and enter the "
              "correct amount.");
    EXPECT_EQ(localWarning('A', c("0"), c("1"))->title, "Reasonableness of Local Tax Withheld");
}

}  // namespace
