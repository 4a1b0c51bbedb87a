// The employer questions of a W-2 state filing: each answer check, and the
// question loops that ask again until an answer passes or stop the run (the
// dialogues both runs hold, the NC-3, IT-103, Connecticut and Iowa ones, are
// tested on both sides in tests/filing/state_dialogues_test.cpp).
#include "filing/StateDialogues.h"
#include "support/ScriptedDialogs.h"
#include "w2/efile/StatePrompts.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::w2::efile;
using namespace tw::filing;
namespace mb = tw::ui::mb;

namespace {

// The stop `ask` ends in; a failure, and a stop with no text, when it does
// not stop.
template <class Ask>
PromptStop stopOf(Ask&& ask, const char* why = "the question must stop the run") {
    try {
        ask();
    } catch (const PromptStop& s) {
        return s;
    }
    // ADD_FAILURE records the failure without leaving the function, so a stop with a null text
    // still goes back and the caller's comparison of the text fails as well.
    ADD_FAILURE() << why;
    return PromptStop(QString());
}

// One row holds one answer given to one check function. std::function lets checks for different
// states share a table; `value` is compared for accepted answers and `message` for refused ones,
// so the unused member of a row stays empty.
struct CheckCase {
    const char* what;
    std::function<Verdict(const QString&)> check;
    QString answer;
    bool accepted;
    QString value;     // kept value when accepted
    QString message;   // part of the message when refused ("" = asked again silently)
};

// Calls the checks directly, without dialogs, so a wrong verdict shows up here rather than as a
// question loop that asks once too often. Length and characters are separate conditions:
// "1234567.WHW" has the eleven characters Arkansas needs, yet its point among the digits gets it
// refused.
TEST(StatePromptChecks, AcceptOnlyWhatTheRecordsCanTake) {
    const CheckCase cases[] = {
        {"AR lower case", checkArkansasTid, "12345678whw", true, "12345678WHW", ""},
        {"AR seven digits and a letter", checkArkansasTid, "1234567XWHW", false, "", ""},
        {"AR other letters", checkArkansasTid, "12345678ABC", false, "", "format of 12345678WHW"},
        {"AR ten characters", checkArkansasTid, "1234567WHW", false, "", "11 Characters only"},
        {"AR a point in the digits", checkArkansasTid, "1234567.WHW", false, "", ""},
        {"IN ten digits", checkIndianaTid, "1234567890", true, "1234567890", ""},
        {"IN grouping comma", checkIndianaTid, "12,345,678", false, "", ""},
        {"IN nine digits", checkIndianaTid, "123456789", false, "", "10 digits only"},
        {"IN location", checkIndianaLocation, "002", true, "002", ""},
        {"IN location sign", checkIndianaLocation, "-12", false, "", ""},
        {"IN location four", checkIndianaLocation, "0002", false, "", "3 digits only"},
        {"NJ twelve digits", checkNewJerseyTid, "123456789000", true, "123456789000", ""},
        {"NJ decimal", checkNewJerseyTid, "1234567890.0", false, "", ""},
        {"NJ short", checkNewJerseyTid, "12345678900", false, "", "12 Digits"},
        {"PA 1,234.56", checkPennsylvaniaAccount, "1,234.56", false, "", ""},
        {"PA seven", checkPennsylvaniaAccount, "1234567", false, "", "8 digits only"},
        {"ID name control", checkIdahoNameControl, " ab", true, "AB  ", ""},
        {"ID five letters", checkIdahoNameControl, "ABCDE", false, "", "cannot be longer"},
        {"ID blank", checkIdahoNameControl, "   ", false, "", "Please enter the Idaho Name Control"},
        {"ID cycle lower q", checkIdahoFilingCycle, "q", true, "Q", ""},
        {"ID cycle blank around", checkIdahoFilingCycle, " M", false, "", "Valid Filing Cycle codes"},
        {"ID cycle two", checkIdahoFilingCycle, "MQ", false, "", "1 character Filing Cycle"},
        {"ID cycle X", checkIdahoFilingCycle, "X", false, "", "Valid Filing Cycle codes"},
        {"VT m", checkVermontFrequency, "m", true, "M", ""},
        {"VT W", checkVermontFrequency, "W", false, "", ""},
        {"amount 7", checkAmount, "7", true, "7", ""},
        {"amount grouped", checkAmount, "1,234.56", true, "1,234.56", ""},
        {"amount letters", checkAmount, "ABC", false, "", ""},
        {"amount too large", checkAmount, "99999999999999999999", false, "", ""},
    };
    for (const CheckCase& c : cases) {
        const Verdict v = c.check(c.answer);
        EXPECT_EQ(v.accepted, c.accepted) << c.what;
        // A refused row with an empty message demands silence, not merely any text, because the
        // loops show a message box exactly when the verdict carries one. An extra message would
        // upset the scripted dialogs of the tests below.
        if (c.accepted) EXPECT_EQ(v.value, c.value) << c.what;
        else if (c.message.isEmpty()) EXPECT_TRUE(v.message.isEmpty()) << c.what;
        else EXPECT_TRUE(v.message.contains(c.message)) << c.what << ": " << v.message.toStdString();
    }
    // checkAmount keeps "1,234.56" as typed, so the conversion to money has to cope with the
    // grouping comma: the result is 123456 cents.
    EXPECT_EQ(amountOf("1,234.56"), Currency::fromCents(123456));
}

TEST(StatePromptChecks, NumbersOfferedFromTheStateId) {
    // The expected value depends on the order of steps. Trimmed and cut to ten characters the id
    // is "12-345-678", which leaves 12345678 without its hyphens; dropping the hyphens before the
    // cut would give 1234567890 instead.
    EXPECT_EQ(indianaTidFromStateId(" 12-345-678-90123"), "12345678");
    EXPECT_EQ(indianaTidFromStateId("1234567890 002"), "1234567890");
    EXPECT_EQ(indianaLocationDefault("1234567890 002"), "001") << "14 characters are not more than 15";
    // With 16 characters the id is long enough, and characters 12 to 14, after the blank, supply
    // "002".
    EXPECT_EQ(indianaLocationDefault("1234567890 00299"), "002");
    // Length alone does not decide. This id has 17 characters and "002" in the same place, but its
    // eleventh character is a digit and not a blank, so the default stays "001".
    EXPECT_EQ(indianaLocationDefault("12345678901002999"), "001");
    EXPECT_EQ(pennsylvaniaAccountFromStateId(" 1234-5678 "), "12345678");
}

TEST(EmployerStateQuestions, FederalAndOtherStatesAskNothing) {
    test::ScriptedDialogs d;
    // The members are the employer's name, the state id, a flag that the Vermont test sees come
    // back as a "Y" mark, and the two private plan numbers. The plan numbers must pass through
    // untouched when the state asks nothing.
    EmployerPromptInfo e{"ACME", "123", false, "DIPP", "FLIPP"};
    for (const char* s : {"", "OH", "CT", "IL"}) {
        const EmployerStateAnswers a = askEmployerStateQuestions(s, e);
        EXPECT_EQ(a.arEmployerTid, "");
        EXPECT_EQ(a.dippNumber, "DIPP");
    }
    EXPECT_TRUE(d.shown.isEmpty());
}

// Walks through three kinds of refusal in one loop. Ten characters bring the length message, a
// letter among the digits is asked again with no message, and a wrong ending brings the format
// message. The fourth answer passes and is kept in upper case.
TEST(EmployerStateQuestions, ArkansasAsksAgainUntilTheNumberIsRight) {
    test::ScriptedDialogs d;
    d.input("11 character AR Employer TID", "1234567WHW", "Employer's 11 Character Arkansas Employer TID Number")
        .message("must be 11 Characters only", mb::OK, "Arkansas Employer TID Number not 11 Characters")
        .input("ACME's 11 character", "1234567XWHW")
        .input("ACME's 11 character", "12345678ABC")
        .message("format of 12345678WHW", mb::OK, "Arkansas Employer TID Number not correctly formatted.")
        .input("ACME's 11 character", "12345678whw");
    EXPECT_EQ(askEmployerStateQuestions("AR", {"ACME", "", false, "", ""}).arEmployerTid, "12345678WHW");
}

// An empty answer stands for Cancel. It must end the run and not count as a wrong answer, or the
// user could never leave the loop.
TEST(EmployerStateQuestions, CancelOfAnInputBoxStopsTheRun) {
    test::ScriptedDialogs d;
    d.input("Payroll frequency", "");
    EXPECT_THROW(askEmployerStateQuestions("VT", {"ACME", "", true, "", ""}), PromptStop);
}

TEST(EmployerStateQuestions, IndianaConfirmsOnlyTenDigits) {
    {
        test::ScriptedDialogs d;
        // The id yields ten digits, so the number is offered for confirmation and Yes keeps it
        // without an input box. The location is asked either way: "1" is refused for its length,
        // then "002" passes.
        d.message("The Ten Digit Indiana Tax ID Number for ACME is 1234567890. Is this correct?", mb::Yes,
                  "Verify Employer's Indiana Tax ID Number")
            .input("3 Digit IN Employer TID Location", "1", "Employer's 3 Digit Indiana Employer TID Location No.")
            .message("Location Number must be 3 digits only", mb::OK)
            .input("3 Digit IN Employer TID Location", "002");
        const auto a = askEmployerStateQuestions("IN", {"ACME", "1234567890 002", false, "", ""});
        EXPECT_EQ(a.inEmployerTid, "1234567890");
        EXPECT_EQ(a.inLocationNumber, "002");
        // The default is "001" although the id ends in 002, because its 14 characters are too
        // short for the location to be taken from it.
        EXPECT_EQ(d.lastInputDefault, "001");
    }
    {
        // Seven digits cannot be confirmed: the number is asked for at once.
        test::ScriptedDialogs d;
        // "12345.6789" has ten characters but is not all digits, so it is refused without a
        // message. A typed number that passes goes straight on to the location question; unlike in
        // New Jersey, no confirmation follows.
        d.input("10 Digit IN Employer TID Number", "12345.6789")
            .input("10 Digit IN Employer TID Number", "9876543210")
            .input("Location", "001");
        EXPECT_EQ(askEmployerStateQuestions("IN", {"ACME", "1234567", false, "", ""}).inEmployerTid, "9876543210");
    }
}

// A typed New Jersey number is confirmed each time, and No leads back to the input box. The plan
// and filing questions come after the number is settled, in the order of the script.
TEST(EmployerStateQuestions, NewJerseyConfirmsThenAsksThePlansAndTheFilingKind) {
    test::ScriptedDialogs d;
    d.input("12 character NJ Employer TID", "123456789000")
        .message("ACME`s NJ Taxpayer Identification No. = 123456789000", mb::No)
        .input("12 character NJ Employer TID", "123456789001")
        .message("NJ Taxpayer Identification No. = 123456789001", mb::Yes,
                 "Is Employer`s NJ Taxpayer Identification No. Correct?")
        .message("Disability Plan private", mb::No, "Is Employer`s NJ Disability Plan Approved?")
        .message("Family Leave Plan private", mb::Yes, "Is Employer`s NJ Family Leave Plan Approved?")
        .message("Yes = Real Filing, No = Test Filing", mb::No, "Is this a Real Filing or a Test Filing?");
    const auto a = askEmployerStateQuestions("NJ", {"ACME", "", false, "DIPP0000000001", "FLIPP000000001"});
    EXPECT_EQ(a.njEmployerTid, "123456789001");
    EXPECT_EQ(a.njDisabilityPlanMark, " ");
    // Answering No to the disability plan discards the number the employer had on file. It becomes
    // 14 blanks, not an empty string, so the fixed-width field keeps its size; the approved family
    // leave plan keeps its number and gets a "P".
    EXPECT_EQ(a.dippNumber, QString(14, ' '));
    EXPECT_EQ(a.njFamilyLeavePlanMark, "P");
    EXPECT_EQ(a.flippNumber, "FLIPP000000001");
    EXPECT_EQ(a.njFilingKind, "T    ");

    // Cancel on a plan question differs from No: it ends the run with a text of its own instead of
    // blanking the plan.
    test::ScriptedDialogs stop;
    stop.input("NJ Employer TID", "123456789000")
        .message("NJ Taxpayer", mb::Yes)
        .message("Disability Plan", mb::Cancel);
    EXPECT_EQ(stopOf([] { askEmployerStateQuestions("NJ", {"ACME", "", false, "", ""}); },
                     "Cancel must stop the run")
                  .text,
              "Aborting operation. Please ascertain if the Employer`s Disability Plan is private and approved.");
}

TEST(EmployerStateQuestions, MarylandGoesBackWhenLine3bIsNoNumber) {
    test::ScriptedDialogs d;
    // Yes does not help here, since "1234567X" is not eight digits; the account number is asked
    // for all the same. The five-digit NAICS code is then refused silently, and the empty MW506
    // answer stops the run.
    d.message("Maryland Tax Withholding Account Number for ACME is 1234567X", mb::Yes)
        .input("8 Digit MD Tax Withholding", "12345678")
        .input("6 Digit NAICS", "12345")
        .input("6 Digit NAICS", "123456")
        .input("Forms MW506", "")  // Cancel
        ;
    EXPECT_THROW(askEmployerStateQuestions("MD", {"ACME", "1234567X", false, "", ""}), PromptStop)
        << "an account number that is not eight digits cannot be confirmed";

    test::ScriptedDialogs again;
    again.message("Account Number for ACME is 12345678", mb::Yes)
        .input("NAICS", "123456")
        .input("MW506", "7")
        .input("paid this year", "1200")
        .input("500CR", "none")
        .input("NAICS", "654321")
        .input("MW506", "7.00")
        .input("paid this year", "1,200.00")
        .input("500CR", "0");
    const auto a = askEmployerStateQuestions("MD", {"ACME", "12345678", false, "", ""});
    EXPECT_EQ(a.mdAccountNumber, "12345678");
    EXPECT_EQ(a.naicsCode, "654321");
    EXPECT_EQ(a.mw508Line2, Currency::fromCents(700));
    EXPECT_EQ(a.mw508Line3a, Currency::fromCents(120000));
    EXPECT_EQ(a.mw508Line3b, Currency());
}

TEST(EmployerStateQuestions, IdahoSplitMonthlyRestartsThePaymentsOnAWrongAmount) {
    test::ScriptedDialogs d;
    // The refused split payment "x" takes the loop back to the yearly total, not to its own
    // question. So 1250 replaces 1000, while the name control and filing cycle, answered before,
    // stay as they are.
    d.input("Idaho name control", " ab")
        .input("filing cycle for ACME", "b")
        .input("withholding tax paid this year by ACME", "1000")
        .input("Split monthly payments", "x")
        .input("withholding tax paid this year by ACME", "1250")
        .input("Split monthly payments", "100")
        .input("calendar year payments", "1300");
    const auto a = askEmployerStateQuestions("ID", {"ACME", "", false, "", ""});
    EXPECT_EQ(a.idNameControl, "AB  ");
    EXPECT_EQ(a.idFilingCycle, "B");
    EXPECT_EQ(a.idTotalPayments, Currency::fromCents(125000));
    EXPECT_EQ(a.idSplitMonthlyPayments, Currency::fromCents(10000));
    EXPECT_EQ(a.idCalendarYearPayments, Currency::fromCents(130000));

    test::ScriptedDialogs monthly;
    // Cycle M ends after the yearly total. The split payment must stay without a value, since zero
    // would read as an answer to a question never asked.
    monthly.input("name control", "ABCD").input("filing cycle", "M").input("paid this year", "5");
    const auto m = askEmployerStateQuestions("ID", {"ACME", "", false, "", ""});
    EXPECT_FALSE(m.idSplitMonthlyPayments.has_value());
}

TEST(EmployerStateQuestions, PennsylvaniaNewMexicoAndVermont) {
    test::ScriptedDialogs d;
    d.input("8 Digit PA Tax Account", "1234567")
        .message("must be 8 digits only", mb::OK, "PA Tax Acct. No. not 8 digits")
        .input("8 Digit PA Tax Account", "87654321");
    EXPECT_EQ(askEmployerStateQuestions("PA", {"ACME", "123456789", false, "", ""}).paAccountNumber, "87654321")
        << "nine digits skip the confirmation";

    test::ScriptedDialogs nm;
    // The first answer is ten characters long but holds a comma and a point, so it is asked again
    // without a message. The typed number is then confirmed, as in New Jersey.
    nm.input("NM CRS Identification Number for the employer ACME", "1,234.5678")
        .input("NM CRS", "1234567890")
        .message("ACME`s NM CRS Identification No. = 1234567890", mb::Yes);
    EXPECT_EQ(askEmployerStateQuestions("NM", {"ACME", "", false, "", ""}).nmCrsNumber, "1234567890");

    test::ScriptedDialogs vt;
    // "w" is no accepted frequency and is asked again silently; "q" is kept in upper case. The box
    // offers "S" as its default, and the "Y" mark comes from the flag passed in, not from a
    // question.
    vt.input("Payroll frequency", "w").input("Payroll frequency", "q");
    const auto v = askEmployerStateQuestions("VT", {"ACME", "", true, "", ""});
    EXPECT_EQ(v.vtPayrollFrequency, "Q");
    EXPECT_EQ(v.vtBoth941Mark, "Y");
    EXPECT_EQ(vt.lastInputDefault, "S");
}

TEST(StateTotalQuestions, IowaBenIsConfirmedAndCancelStops) {
    test::ScriptedDialogs d;
    // Seven digits are asked again without a message, eight are shown for confirmation, and No
    // returns to the input box.
    d.input("Iowa Business eFile Number for the employer ACME", "1234567")
        .input("Iowa Business eFile Number", "12345678")
        .message("ACME`s IA BEN = 12345678", mb::No, "Is Employer`s Iowa BEN Correct?")
        .input("Iowa Business eFile Number", "87654321")
        .message("IA BEN = 87654321", mb::Yes);
    EXPECT_EQ(askStateTotalQuestions("IA", "ACME", {}, {}).iowaBen, "87654321");

    test::ScriptedDialogs c;
    // The transmitter has its own question and its own stop text, so a Cancel tells the user whose
    // number is missing.
    c.input("eFile Number for TAX HELP", "12345678").message("Transmitter`s IA BEN = 12345678", mb::Cancel);
    EXPECT_EQ(stopOf([] { askIowaTransmitterBen("TAX HELP"); }).text,
              "Aborting operation. Please ascertain the Transmitter's Iowa BEN.");
}

TEST(StateTotalQuestions, MarylandCreditAboveTheOverpaymentIsAskedAgainAndIdahoTakesItsPenalties) {
    EmployerStateAnswers md;
    // Withheld payments of 1200.00 against tax of 1000.00 leave an overpayment of 200.00. A credit
    // of 300 exceeds it and "fifty" is no amount, so both are asked again; 50 passes and leaves
    // 150.00 to be asked about as a refund.
    md.mw508Line3a = Currency::fromCents(120000);
    EmployerStateTotals totals;
    totals.stateIncomeTax = Currency::fromCents(100000);
    test::ScriptedDialogs d;
    d.input("applied as a credit to the account of ACME", "300", "Maryland Form MW508 Line 6 amount to be credited")
        .input("applied as a credit", "fifty")
        .input("applied as a credit", "50")
        .input("to be refunded to ACME", "150", "Maryland Form MW508 Line 7 amount to be refunded");
    const StateTotalAnswers t = askStateTotalQuestions("MD", "ACME", md, totals);
    ASSERT_TRUE(t.maryland.has_value());
    EXPECT_EQ(t.maryland->credited, Currency::fromCents(5000));
    EXPECT_EQ(t.maryland->refunded, Currency::fromCents(15000));

    test::ScriptedDialogs none;
    // Payments of 600.00 are below the tax of 1000.00, so nothing is left to credit and the answer
    // has no Maryland part at all.
    md.mw508Line3a = Currency::fromCents(60000);
    EXPECT_FALSE(askStateTotalQuestions("MD", "ACME", md, totals).maryland.has_value()) << "no overpayment, no question";

    test::ScriptedDialogs id;
    // A wrong penalty repeats that one question; the interest and late filing questions follow
    // once it passes, in contrast to the split payments above, which restart from an earlier
    // question.
    id.input("penalty due on balance of tax due by ACME", "x", "Idaho Penalty on Tax Due")
        .input("penalty due", "25")
        .input("interest due", "5.00", "Idaho Interest on Tax Due")
        .input("late filing penalty", "0", "Idaho Late Filing Penalty");
    const StateTotalAnswers i = askStateTotalQuestions("ID", "ACME", {}, totals);
    EXPECT_EQ(i.idaho->penalty, Currency::fromCents(2500));
    EXPECT_EQ(i.idaho->interest, Currency::fromCents(500));
}

}  // namespace
