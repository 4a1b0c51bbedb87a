// The state dialogues both filing runs hold with a filer (filing/StateDialogues):
// each dialogue run on the W-2 and the 1099 side, the sides a table of their
// words, and the NC-3 record of the answers on both sides.
#include "filing/StateDialogues.h"
#include "support/RecordText.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::filing;
using namespace tw::test;
namespace mb = tw::ui::mb;

namespace {

// The stop `ask` ends in; a failure, and a stop with no text, when it does
// not stop.
template <class Ask>
PromptStop stopOf(Ask&& ask) {
    // The return in the handler ends the helper, so the lines after it run when `ask` came back
    // without stopping. Another kind of exception is not caught here and reaches the test
    // framework.
    try {
        ask();
    } catch (const PromptStop& s) {
        return s;
    }
    // ADD_FAILURE records the failure without leaving the function, so a value must still be
    // returned; the empty stop then also fails the callers' comparisons with the expected text.
    ADD_FAILURE() << "the question must stop the run";
    return PromptStop(QString());
}

// A side of the dialogues: the filer as it shows, and the words that differ.
struct Side {
    // Names the row in the trace of a failing check, as each test runs the whole table in one
    // loop.
    const char* what;
    tw::Side side;
    // Two forms of one name: `trimmed` for running text and `field` as the name field holds it.
    // Which of them a prompt shows is part of what the scripts check.
    FilerName name;
    QString filer;           // "Employer", "Payer"
    QString statementsLine;  // the NC-3 line beside 17 for the statements' tax
    QString statementsForm;
};

// The 1099 row's two name forms differ, 8 characters against 40, so a prompt that takes the wrong
// form no longer matches its script there. The tests that loop over this table run one script on
// both sides and take the differing words from it.
std::vector<Side> sides() {
    return {
        {"W-2", tw::Side::W2, FilerName::of("ACME"), "Employer", "14", "W-2"},
        // The payer name field keeps its blanks to 40 in some prompts.
        {"1099", tw::Side::F1099, {"GREEN CO", QString("GREEN CO").leftJustified(40)}, "Payer", "15", "1099"},
    };
}

// ---- Checks ----

TEST(StateDialogueChecks, NumbersWithoutTheirBlanksAndWholeDollars) {
    // One row per answer. `check` is a plain function pointer, so a check that needs widths is
    // wrapped in a lambda without captures, which converts to it; the checks without widths are
    // named directly.
    struct Case {
        const char* what;
        Verdict (*check)(const QString&);
        const char* answer;
        bool accepted;
        // The text as it is kept, not a number: blanks around digits go, while the grouping in
        // "1,500" and the decimals in "1500.00" stay.
        const char* value;    // kept when accepted
        const char* message;  // part of the message when refused ("" = asked again silently)
    } cases[] = {
        {"nine digits in blanks", [](const QString& s) { return checkDigitsTrimmed(s, 9); }, " 123456789 ", true,
         "123456789", ""},
        {"eight digits", [](const QString& s) { return checkDigitsTrimmed(s, 9); }, "12345678", false, "", ""},
        {"a blank inside", [](const QString& s) { return checkDigitsTrimmed(s, 9); }, "1234 56789", false, "", ""},
        {"bank account of 17", [](const QString& s) { return checkDigitsTrimmed(s, 5, 17); }, "12345678901234567", true,
         "12345678901234567", ""},
        {"bank account of 4", [](const QString& s) { return checkDigitsTrimmed(s, 5, 17); }, "1234", false, "", ""},
        {"account type 3", checkBankAccountType, " 3", true, "3", ""},
        {"account type 5", checkBankAccountType, "5", false, "", "must be 1, 2, 3, or 4"},
        {"account type 12", checkBankAccountType, "12", false, "", ""},
        {"account type letter", checkBankAccountType, "A", false, "", ""},
        {"dollars grouped", checkWholeDollars, "1,500", true, "1,500", ""},
        {"dollars with a zero cent part", checkWholeDollars, "1500.00", true, "1500.00", ""},
        {"cents", checkWholeDollars, "12.50", false, "", "whole dollars, no cents"},
        {"below zero", checkWholeDollars, "-5", false, "", ""},
        {"no number", checkWholeDollars, "abc", false, "", ""},
    };
    // Three outcomes are told apart: accepted with its value, refused in silence (the message must
    // be empty), and refused with a message that holds the given words. An account type of 5 gets
    // words, whereas 12, which is too long, gets none.
    for (const Case& c : cases) {
        const Verdict v = c.check(QString::fromLatin1(c.answer));
        EXPECT_EQ(v.accepted, c.accepted) << c.what;
        if (c.accepted) EXPECT_EQ(v.value, c.value) << c.what;
        else if (!*c.message) EXPECT_TRUE(v.message.isEmpty()) << c.what;
        else EXPECT_TRUE(v.message.contains(c.message)) << c.what << ": " << v.message.toStdString();
    }
}

// ---- North Carolina NC-3 ----

// The account number (an eight-digit answer asked again, blanks around the
// nine left out) and the still-in-business question.
void nc3Account(ScriptedDialogs& d, const Side& s, bool inBusiness) {
    // Each call scripts one dialogue in the order it is asked: a part of its text, the answer,
    // then its title where that is checked. The eight digits draw no message, just the same
    // question again. A caller that passes false for `inBusiness` must script the final date of
    // payments next.
    d.input("9 Digit NC Withholding Account Number for the employer " + s.name.trimmed + ". For example", "12345678",
            "Employer's Nine Digit Account Number Required!")
        .input("9 Digit NC Withholding", " 123456789 ")
        .message(s.name.trimmed + "`s NC Withholding Account No. = 123456789", mb::Yes,
                 "Is Employer`s NC Withholding Account No. Correct?")
        .message("Is " + s.name.trimmed + " still in business?", inBusiness ? mb::Yes : mb::No, "Still in Business");
}

const char* const kLater[] = {"Line 18", "Line 19", "Line 20", "Line 21a", "Line 21b", "Line 21c", "Line 22"};

// The amounts from the first message to line 23: months of 100 of a line 13
// of 1200.
void nc3Amounts(ScriptedDialogs& d, const Side& s, const QString& line23) {
    const QString monthly = "Monthly NC-3 SIT WH Amounts Need To Be Entered For " + s.name.field + ".";
    d.message("The monthly amounts of NC SIT WH", mb::OK, monthly)
        .message("Are you ready to proceed", mb::OK, monthly)
        .input("Line 13 of Form NC3 for " + s.name.trimmed + ". If zero", "1200", "Form NC3 Line 13 Amount");
    for (int month = 1; month <= 12; ++month)
        d.input(QString("Line %1 ").arg(month), "100", "Amount of NC SIT Withheld to be reported on NC-3");
    d.input("Line 13 Total Amount", "1200").input("Line 16 Total Amount", "1200");
    d.input("Form NC-3 Line " + s.statementsLine + " and Line 17. Enter the amount of NC Tax Withheld as reported on " +
                s.statementsForm + " Statements for " + s.name.trimmed,
            "1200", "NC Tax Withheld on Form " + s.statementsForm);
    for (const char* line : kLater) d.input(line, "0");
    // The answer decides what follows: with an amount such as 500 the caller scripts the payment
    // question and the bank data, with 0 the notice that no payment is made.
    d.input("Line 23 Total Amount Due", line23);
}

// Every amount of the review confirmed.
void nc3ReviewAmounts(ScriptedDialogs& d, const Side& s) {
    d.message("Please review your Form NC-3 amounts.", mb::OK, "Time to review Form NC-3 Entries for " + s.name.trimmed);
    for (int row = 0; row < 14; ++row) d.message("correct? If correct, click Yes.", mb::Yes);
    d.message("Line " + s.statementsLine + " and Line 17 - Total Tax Withheld as Reported on " + s.statementsForm +
                  " Statements for " + s.name.trimmed,
              mb::Yes, "Form NC-3 Amount = $ 1200");
    for (int row = 0; row < 8; ++row) d.message("correct? If correct, click Yes.", mb::Yes);
}

// The closing message of a completed dialogue; it comes after the bank data is confirmed or after
// the notice that no payment is made, so it is scripted last.
void nc3Satisfied(ScriptedDialogs& d, const Side& s) {
    d.message("Are you satisfied your Form NC-3 amounts for " + s.name.trimmed + "?", mb::OK,
              "Review Form NC-3 Entries Completed");
}

TEST(Nc3Dialogue, AnAmountThatCannotBeReadIsAskedAgainByItselfOnBothSides) {
    for (const Side& s : sides()) {
        SCOPED_TRACE(s.what);
        ScriptedDialogs d;
        // Not in business any more, so the final date is asked before the amounts; its answer is
        // given in blanks to show that they are dropped.
        nc3Account(d, s, false);
        d.input("Final Date of Payments Subject to NC Withholding", " 12312022 ")
            .message("The monthly amounts of NC SIT WH", mb::OK)
            .message("Are you ready to proceed", mb::OK)
            .input("Line 13 of Form NC3", "1200")
            .input("Line 1 January Amount of NC tax withheld. If zero, enter 0.00 for " + s.name.field, "100")
            .input("Line 2 February", "abc")
            .input("Line 2 February", "100");  // the month again, not the dialogue from its start
        // January and February are scripted above, February twice, so the loop starts at March.
        for (int month = 3; month <= 12; ++month) d.input(QString("Line %1 ").arg(month), "100");
        d.input("Line 13 Total Amount", "1,200.00").input("Line 16 Total Amount of NC tax withheld", "1150");
        d.input("Form NC-3 Line " + s.statementsLine + " and Line 17", "1200");
        // Each line first gets an answer that is no number and is then asked again by itself,
        // before the next line comes.
        for (const char* line : kLater) d.input(line, "x").input(line, "0");
        d.input("Line 23 Total Amount Due on Form NC-3. If zero, enter 0.00 for " + s.name.trimmed, "0");
        d.message("Please review your Form NC-3 amounts.", mb::OK);
        for (int row = 0; row < 12; ++row) d.message("correct?", mb::Yes, "Form NC-3 Amount = $ 100");
        d.message("Line 13 Total Tax Withheld", mb::Yes, "Form NC-3 Amount = $ 1,200.00")  // as typed
            .message("Line 16 Total Tax Withheld", mb::Yes, "Form NC-3 Amount = $ 1150")
            .message("Total Tax Withheld as Reported on " + s.statementsForm, mb::Yes, "Form NC-3 Amount = $ 1200");
        for (int row = 0; row < 8; ++row) d.message("correct?", mb::Yes, "Form NC-3 Amount = $ 0");
        d.message("No Payment is being made for " + s.name.trimmed + ". Banking Information not Required.", mb::OK,
                  "No Payment for " + s.name.trimmed);
        nc3Satisfied(d, s);
        // The last two arguments are what the dialogue offers, the account number and the
        // statements' tax. Both are answered differently here, so an offered value taken for the
        // answer would show in the checks below.
        const Nc3Answers a = askNc3Return(s.side, s.name, "600123456", money("1234.5"));
        EXPECT_EQ(a.withholdingAccountNumber, "123456789");
        EXPECT_EQ(a.finalDate, "12312022");
        EXPECT_EQ(a.monthlyAndLine13[1], money("100"));
        EXPECT_EQ(a.monthlyAndLine13[12], money("1200"));
        EXPECT_EQ(a.line16, money("1150"));
        EXPECT_EQ(a.statementsTax, money("1200"));
        EXPECT_EQ(a.line23TotalDue, Currency());
        EXPECT_FALSE(a.payment.has_value());
        // Offered: the account default, the line 13 of the form, what is left
        // of it for each month, line 13 for line 13 and for line 16, the
        // statements' tax, then zeros; all in two decimals.
        const QStringList& offered = d.inputDefaults;
        // Index 20 is the highest one read below, so a shorter list must end the test here instead
        // of being read past its end.
        ASSERT_GE(offered.size(), 21);
        EXPECT_EQ(offered[0], "600123456");
        EXPECT_EQ(offered.mid(3, 5), QStringList({"0.00", "1200.00", "1100.00", "1100.00", "1000.00"}));
        EXPECT_EQ(offered[16], "100.00") << "December";
        EXPECT_EQ(offered.mid(17, 4), QStringList({"1200.00", "1200.00", "1234.50", "0.00"}));
    }
}

TEST(Nc3Dialogue, PaymentBankDataAndEachCorrectionOfItInTheReview) {
    for (const Side& s : sides()) {
        SCOPED_TRACE(s.what);
        const QString& name = s.name.trimmed;
        ScriptedDialogs d;
        nc3Account(d, s, true);
        nc3Amounts(d, s, "500");
        // Each bank answer is first given wrongly: a routing number with a letter, an account
        // number of four digits, and account types 5 and 12. Only type 5 brings a message between
        // the two questions, so the script has one there and nowhere else.
        d.message("Are you making a payment with this electronic NC-3?", mb::Yes,
                  "Are You Making a Payment with this Electronic NC-3?")
            .input("Bank Routing Number", "12345678A", "Bank Routing Number")
            .input("Bank Routing Number", "123456789")
            .input("Bank Account Number", "1234", "Bank Account Number")
            .input("Bank Account Number", " 12345 ")
            .input("Type of Bank Account", "5", "Type of Bank Account")
            .message("Bank Account Type must be 1, 2, 3, or 4. Please try again.", mb::OK, "Incorrect Type of Bank Account")
            .input("Type of Bank Account", "12")
            .input("Type of Bank Account", "1")
            .input("Payment Amount to be made with Form NC-3. If zero, enter 0.00 for " + s.name.field, "500",
                   "Amount of NC-3 Payment to be made electronically on this NC-3");
        // A refused routing number: the bank data from it to the payment amount, then the whole review.
        nc3ReviewAmounts(d, s);
        // The second answers all differ from the first ones, so the later passes show whether the
        // corrected data replaced the earlier data.
        d.message("Please review Banking Information", mb::OK, "Review Banking Information for " + name)
            .message(name + "'s Bank Routing Number = 123456789.", mb::No, "Is the Bank Routing Number Correct?")
            .input("Bank Routing Number", "987654321")
            .input("Bank Account Number", "54321")
            .input("Type of Bank Account", "2")
            .input("Payment Amount", "400");
        // A refused account type, in the side's words: from the account number on.
        const bool w2 = s.side == tw::Side::W2;
        // The W-2 side shows the name and the type in the text and asks in the title; the 1099
        // side asks in the text and shows them in the title. The shorter texts used further down
        // follow the same split.
        const QString typeText = w2 ? name + "'s Bank A/C Type = 2. If this correct" : "Is Bank Account Type correct?";
        const QString typeTitle = w2 ? QString("Is the Bank Account Type Correct?") : name + "'s Bank Account Type = 2";
        nc3ReviewAmounts(d, s);
        // The routing number is confirmed in this pass and is not asked again after the refusal
        // below it, so 987654321 must still stand in the next pass.
        d.message("Please review Banking Information", mb::OK)
            .message(name + "'s Bank Routing Number = 987654321.", mb::Yes)
            .message(name + "'s Bank A/C No. = 54321.", mb::Yes, "Is the Bank Account Number Correct?")
            .message(typeText, mb::No, typeTitle)
            .input("Bank Account Number", "54321")
            .input("Type of Bank Account", "3")
            .input("Payment Amount", "450");
        // A refused payment amount: asked again, offering line 23.
        nc3ReviewAmounts(d, s);
        d.message("Please review Banking Information", mb::OK)
            .message("Bank Routing Number = 987654321.", mb::Yes)
            .message("Bank A/C No. = 54321.", mb::Yes)
            .message(w2 ? "Bank A/C Type = 3." : "Is Bank Account Type correct?", mb::Yes)
            .message("Is Electronic Payment Amount correct?", mb::No, name + "'s Electronic Bank Payment = 450")
            .input("Payment Amount", "500");
        // Even a corrected payment amount leads back to the first amount of the review, so the
        // last pass confirms everything once more before the dialogue can close.
        nc3ReviewAmounts(d, s);
        d.message("Please review Banking Information", mb::OK)
            .message("Bank Routing Number", mb::Yes)
            .message("Bank A/C No.", mb::Yes)
            .message(w2 ? "Bank A/C Type" : "Is Bank Account Type correct?", mb::Yes)
            .message("Is Electronic Payment Amount correct?", mb::Yes, name + "'s Electronic Bank Payment = 500");
        nc3Satisfied(d, s);
        const Nc3Answers a = askNc3Return(s.side, s.name, "123456789", Currency());
        ASSERT_TRUE(a.payment.has_value());
        // The result is pieced together from several passes: the routing number from the first
        // correction, the account number and type from the second, and the amount from the third.
        EXPECT_EQ(a.payment->routingNumber, "987654321");
        EXPECT_EQ(a.payment->accountNumber, "54321");
        EXPECT_EQ(a.payment->accountType, "3");
        EXPECT_EQ(a.payment->amount, money("500"));
        EXPECT_EQ(a.line23TotalDue, money("500"));
        EXPECT_EQ(d.lastInputDefault, "500") << "the payment offers line 23 as typed";
    }
}

TEST(Nc3Dialogue, ALine23CorrectedToZeroInTheReviewLeavesNoPayment) {
    for (const Side& s : sides()) {
        SCOPED_TRACE(s.what);
        ScriptedDialogs d;
        nc3Account(d, s, true);
        nc3Amounts(d, s, "500");
        d.message("Are you making a payment", mb::Yes)
            .input("Bank Routing Number", "123456789")
            .input("Bank Account Number", "12345")
            .input("Type of Bank Account", "4")
            .input("Payment Amount", "500");
        d.message("Please review your Form NC-3 amounts.", mb::OK);
        for (int row = 0; row < 14; ++row) d.message("correct", mb::Yes);
        d.message("Total Tax Withheld as Reported on", mb::Yes);
        for (int row = 0; row < 7; ++row) d.message("correct", mb::Yes);
        d.message("Line 23 Total Amount Due correct?", mb::No, "Form NC-3 Amount = $ 500")
            .input("Line 23 Total Amount Due", "0")
            .message("No Payment is being made for " + s.name.trimmed, mb::OK);
        nc3Satisfied(d, s);
        const Nc3Answers a = askNc3Return(s.side, s.name, "123456789", Currency());
        EXPECT_EQ(a.line23TotalDue, Currency());
        // The bank answers given earlier must be dropped along with the amount, or the result
        // would hold a payment of 500 beside a total due of zero.
        EXPECT_FALSE(a.payment.has_value()) << "the record carries no payment the review said is not made";
    }
}

TEST(Nc3Dialogue, CancelStopsTheRunInTheSidesWords) {
    for (const Side& s : sides()) {
        SCOPED_TRACE(s.what);
        {
            ScriptedDialogs d;
            // Cancel at the confirmation of the account number is the stop whose words differ by
            // side; the two stops further down are the same for both.
            d.input("9 Digit NC Withholding", "123456789").message("NC Withholding Account No. = 123456789", mb::Cancel);
            const PromptStop stop = stopOf([&] { askNc3Return(s.side, s.name, "", Currency()); });
            if (s.side == tw::Side::W2) {
                EXPECT_EQ(stop.text, "Aborting operation. Please ascertain the Employer`s NC Withholding Account No.");
                EXPECT_EQ(stop.title, "");
            } else {
                EXPECT_EQ(stop.text, "Aborting process as requested");
                EXPECT_EQ(stop.title, "Aborting.");
            }
        }
        {
            ScriptedDialogs d;
            nc3Account(d, s, true);
            d.message("The monthly amounts", mb::OK).message("Are you ready to proceed", mb::Cancel);
            const PromptStop stop = stopOf([&] { askNc3Return(s.side, s.name, "", Currency()); });
            EXPECT_EQ(stop.text, "Aborting process as requested");
            EXPECT_EQ(stop.title, "Aborting.");
        }
        {
            ScriptedDialogs d;
            nc3Account(d, s, true);
            d.message("The monthly amounts", mb::OK).message("Are you ready to proceed", mb::OK).input("Line 13", "1200");
            // An empty answer counts as Cancel and ends the run, unlike "abc", after which the
            // month is asked again. The text is compared with the shared cancelled stop instead of
            // being spelled out here.
            d.input("Line 1 January", "");  // Cancel
            EXPECT_EQ(stopOf([&] { askNc3Return(s.side, s.name, "", Currency()); }).text, cancelledStop().text);
        }
    }
}

TEST(Nc3Record, EachSidePlacesTheStatementsTaxAndLine16) {
    Nc3Answers a;
    a.withholdingAccountNumber = "600123456";
    a.monthlyAndLine13[12] = money("1250.00");
    a.line16 = money("1100.00");
    a.statementsTax = money("1200.00");
    ReturnFiler filer;
    filer.tin = "987654321";
    filer.idType = "1";
    filer.name = "ACME";
    struct Case {
        tw::Side side;
        const char* lines14To17;
    } cases[] = {
        // Line 14 the W-2s, line 15 zero, line 16 repeats line 13, line 17.
        {tw::Side::W2, "00000120000" "00000000000" "00000125000" "00000120000"},
        // Line 14 zero, line 15 the 1099s, line 16 as answered, line 17.
        {tw::Side::F1099, "00000000000" "00000120000" "00000110000" "00000120000"},
    };
    for (const Case& c : cases) {
        const QString rec = nc3Record(c.side, "2022", filer, a);
        ASSERT_EQ(rec.size(), 512);
        EXPECT_EQ(at(rec, 332, 11), "00000125000");
        EXPECT_EQ(at(rec, 343, 44), c.lines14To17);
    }
}

// ---- West Virginia IT-103 ----

TEST(WvIt103Dialogue, WholeDollarsOnBothSidesAndTheTotalConfirmed) {
    for (const Side& s : sides()) {
        SCOPED_TRACE(s.what);
        const QString filerInText = s.filer.toLower();
        const QString dollars = "  Enter whole dollars, no cents. If none, enter 0";
        ScriptedDialogs d;
        // Two ways back to the same question: seven digits are refused in silence, and a
        // well-formed number is asked again when the filer answers No. The blank before the last
        // number is dropped.
        d.input("8 Digit WV Account Number for the " + filerInText + " " + s.name.trimmed + ". For example", "1234567",
                s.filer + "'s Eight Digit Account Number Required!")
            .input("8 Digit WV Account Number", "12345678")
            .message(s.name.field + "`s WV Account No. = 12345678", mb::No, "Is " + s.filer + "`s WV Account No. Correct?")
            .input("8 Digit WV Account Number", " 87654321")
            .message("`s WV Account No. = 87654321", mb::Yes);
        const QString totalTitle = s.side == tw::Side::W2 ? "Is Employer`s WV Total Tax Due Correct for WV IT-103?"
                                                            : "Is the WV Total Tax Due Correct?";
        // The quarters come to 1500 + 1500 + 0 + 0 = 3000 while the total is given as 3001. The
        // dialogue does not object itself; it shows the total and leaves it to the filer to say
        // No.
        d.input("WV First Quarter Tax Due from " + s.name.field + dollars, "1,500", "WV 1st Quarter Tax Due on Form WV IT-103")
            .input("Second Quarter", "1500.00")
            .input("Third Quarter", "12.50")  // cents: refused, asked again
            .message("Please enter whole dollars, no cents.", mb::OK, "Whole dollars required")
            .input("Third Quarter", "-5")  // below zero: asked again
            .input("Third Quarter", "0")
            .input("Fourth Quarter", "0", "WV 4th Quarter Tax Due on Form WV IT-103")
            .input("WV Total Tax Due for the year from " + s.name.field + dollars, "3001", "WV Total Tax Due on Form WV IT-103")
            .message(s.name.field + "`s Total Tax due = 3001", mb::No, totalTitle);
        // No: the amounts again, the account kept.
        for (const char* q : {"First", "Second", "Third", "Fourth"}) d.input(QString(q) + " Quarter", q == QString("Fourth") ? "0" : "1000");
        d.input("Total Tax Due", "3000").message("`s Total Tax due = 3000", mb::Yes, totalTitle);
        const It103Return a = askWvIt103(s.side, s.name);
        EXPECT_EQ(a.accountNumber, "87654321");
        // These are the quarters of the second round; nothing of the refused 1500s may remain. The
        // parentheses around the array keep the macro from splitting its arguments at the commas
        // inside the braces.
        EXPECT_EQ(a.quarterTaxDue, (std::array<Currency, 4>{money("1000"), money("1000"), money("1000"), Currency()}));
        EXPECT_EQ(a.totalTaxDue, money("3000"));

        ScriptedDialogs c;
        c.input("WV Account Number", "12345678").message("WV Account No.", mb::Yes);
        for (const char* q : {"First", "Second", "Third", "Fourth", "Total"}) c.input(q, "0");
        // Cancel differs from No here: No asks for the amounts again, Cancel ends the run with a
        // text that names the filer in the side's word.
        c.message("Total Tax due = 0", mb::Cancel);
        const PromptStop stop = stopOf([&] { askWvIt103(s.side, s.name); });
        EXPECT_EQ(stop.text, "Aborting operation. Please ascertain the " + s.filer +
                                 "`s Quarterly Taxes Due and Total Tax Due and Re-enter.");
    }
}

// ---- Connecticut ----

TEST(CtQuarters, MatchTheTotalToTheCentEachQuarterTakenToTheCent) {
    // Each row is compared with a total of 300.30. The third misses it by one cent, 300.31, and
    // the fourth shows that four zero quarters do not pass for a total that is not zero.
    struct Case {
        std::array<const char*, 4> q;
        bool match;
    } cases[] = {
        {{"100.10", "100.10", "100.10", "0"}, true},
        {{"300.30", "0", "0", "0"}, true},
        {{"100.10", "100.10", "100.11", "0"}, false},
        {{"0", "0", "0", "0"}, false},
        // Four quarters of 75.075 are filed as 75.08 each: 300.32, not 300.30.
        {{"75.075", "75.075", "75.075", "75.075"}, false},
    };
    for (const Case& c : cases) {
        CtQuarters quarters;
        for (int i = 0; i < 4; ++i) quarters[i] = money(c.q[i]);
        // The first and third quarters are enough to tell the rows apart in a failure message.
        EXPECT_EQ(ctQuartersMatch(quarters, money("300.30")), c.match) << c.q[0] << " " << c.q[2];
    }
}

TEST(CtQuarters, AskedUntilTheyAddUpAnUnreadableQuarterAgainByItself) {
    // The sides differ in more than the form's name: the fourth quarter's prompt is worded apart
    // from the other three, and one side repeats a single title while the other numbers its
    // titles. So each text is listed in full.
    struct CtSide {
        tw::Side side;
        QString form;
        QStringList prompts;  // each quarter's, up to the example
        QStringList titles;
    };
    const QString w3Title = "Amount of CT SIT Withheld reported on CT-W3";
    const CtSide cases[] = {
        {tw::Side::W2,
         "CT-W3",
         {"CT-W3 for Q1 ACME (Example", "CT-W3 for Q2 ACME (Example", "CT-W3 for Q3 ACME (Example",
          "CT-W3 for Q4 forACME (Example"},
         {w3Title, w3Title, w3Title, w3Title}},
        {tw::Side::F1099,
         "CT-1096",
         {"CT-1096 for Q1 ACME (Example", "CT-1096 for Q2 ACME (Example", "CT-1096 for Q3 ACME (Example",
          "CT-1096 for Q4 for ACME (Example"},
         {"CT-1096 Quarter 1", "CT-1096 Quarter 2", "CT-1096 Quarter 3", "CT-1096 Quarter 4"}},
    };
    for (const CtSide& c : cases) {
        SCOPED_TRACE(c.form.toStdString());
        const QString first = "The quarterly amounts of CT SIT WH entered on the quarterly " + c.form + " must be entered.";
        const QString firstTitle = "Quarterly " + c.form + " SIT WH Amounts Need To Be Entered For ACME.";
        ScriptedDialogs d;
        // The first round comes to 3 x 100.10 + 0.01 = 300.31, one cent too much, so the dialogue
        // starts again from its first message. The second comes to 1000.00 - 699.70 = 300.30,
        // which also shows that a grouped amount and a negative quarter are taken.
        d.message(first, mb::OK, firstTitle)
            .input(c.prompts[0], "100.10", c.titles[0])
            .input(c.prompts[1], "letters", c.titles[1])
            .input(c.prompts[1], "100.10", c.titles[1])  // the quarter again
            .input(c.prompts[2], "100.10", c.titles[2])
            .input(c.prompts[3], "0.01", c.titles[3])
            .message("do not equal the total amount of SIT WH.", mb::OK, "Review required.")
            .message(first, mb::OK, firstTitle)
            .input("Q1", "1,000.00")
            .input("Q2", "-699.70")
            .input("Q3", "0")
            .input("Q4", "0");
        const CtQuarters q = askCtQuarters(c.side, "ACME", money("300.30"));
        EXPECT_EQ(q[0], money("1000"));
        EXPECT_EQ(q[1], money("-699.70"));
        // The first round's five questions: 300.30, then 200.20 twice because "letters" takes
        // nothing off, then 100.10 and 0. These offers drop trailing zeros, unlike the two
        // decimals of the NC-3 amounts.
        EXPECT_EQ(d.inputDefaults.mid(0, 5), QStringList({"300.3", "200.2", "200.2", "100.1", "0"}))
            << "each quarter offers what is left of the total";

        ScriptedDialogs cancel;
        cancel.message(first, mb::Cancel);
        const PromptStop s = stopOf([&] { askCtQuarters(c.side, "ACME", money("300.30")); });
        EXPECT_EQ(s.text, "Aborting process as requested");
        EXPECT_EQ(s.title, "Aborting.");
    }
}

// ---- Iowa ----

TEST(IowaBen, EightDigitsConfirmedForTheFilerOfEitherSideAndTheTransmitter) {
    for (const Side& s : sides()) {
        SCOPED_TRACE(s.what);
        ScriptedDialogs d;
        // The question and its title say employer on both sides; the filer's own word, Employer or
        // Payer, comes in the title of the confirmation.
        d.input("Enter the 8 Digit Iowa Business eFile Number for the employer " + s.name.trimmed +
                    ". For example: 12345678  : ",
                "1234567", "Employer's Eight Digit Business eFile Number Required!")
            .input("Iowa Business eFile Number", "12345678")
            .message(s.name.field + "`s IA BEN = 12345678", mb::No, "Is " + s.filer + "`s Iowa BEN Correct?")
            .input("Iowa Business eFile Number", "87654321")
            .message("`s IA BEN = 87654321", mb::Yes);
        EXPECT_EQ(askIowaFilerBen(s.side, s.name), "87654321");

        ScriptedDialogs c;
        // Cancel at the confirmation stops the run, and its text names the Employer on the 1099
        // side too, so the expected words are fixed here and not built from the table.
        c.input("Iowa Business eFile Number", "12345678").message("IA BEN = 12345678", mb::Cancel);
        EXPECT_EQ(stopOf([&] { askIowaFilerBen(s.side, s.name); }).text,
                  "Aborting operation. Please ascertain the Employer`s Iowa BEN.");
    }
    ScriptedDialogs d;
    // The transmitter's name goes into the question as it is passed, with its two blanks at the
    // end, so they stand before the full stop in the expected text.
    d.input("Enter the 8 Digit Iowa Business eFile Number for TAX HELP  . For example: 12345678  : ", "12345678",
            "Transmitter's Eight Digit Business eFile Number Required!")
        .message("Transmitter`s IA BEN = 12345678", mb::Yes, "Is Transmitter`s Iowa BEN Correct?");
    EXPECT_EQ(askIowaTransmitterBen("TAX HELP  "), "12345678");
}

}  // namespace
