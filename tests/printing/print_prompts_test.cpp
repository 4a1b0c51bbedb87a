// The questions of the form print routines and the print error message.
#include "printing/PrintPrompts.h"
#include "platform/ui/Screen.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::printing;

namespace {

const QString kInclude = QStringLiteral("Include Control No.");
const QString kSpecify = QStringLiteral("Specify the Control No.");

TEST(ControlNumberPrompt, RefusedAnswersAreAskedAgain) {
    test::ScriptedDialogs d;
    d.message("print a Control No.", ui::mb::Yes, kInclude)
        .input("six digit Control No.", "1234567", kSpecify)
        .message("not greater than 6 digits", ui::mb::OK, "Control No. is too long")
        .input("six digit Control No.", "12A", kSpecify)
        .message("numbers only", ui::mb::OK, "Invalid Control No.")
        .input("six digit Control No.", "004512", kSpecify);
    EXPECT_EQ(askControlNumber(), "004512");
    EXPECT_EQ(d.lastInputDefault, "");
}

TEST(ControlNumberPrompt, NoOrAnEmptyAnswerGivesABlank) {
    {
        test::ScriptedDialogs d;
        d.message("print a Control No.", ui::mb::No, kInclude);
        EXPECT_EQ(askControlNumber(), " ");
        EXPECT_EQ(d.lastMessage.style & ui::mb::DefaultButton2, ui::mb::DefaultButton2) << "No is the default";
    }
    {
        test::ScriptedDialogs d;
        d.message("print a Control No.", ui::mb::Yes, kInclude).input("six digit", "", kSpecify);
        EXPECT_EQ(askControlNumber(), " ");
    }
    struct Case {
        const char* answer;
        bool accepted;
        bool tooLong;
    } cases[] = {{"1", true, false},     {"123456", true, false}, {"1234567", false, true},
                 {"12A", false, false},  {"ABC", false, false},   {"004512", true, false}};
    for (const Case& c : cases) {
        bool tooLong = false;
        EXPECT_EQ(acceptableControlNumber(c.answer, &tooLong), c.accepted) << c.answer;
        EXPECT_EQ(tooLong, c.tooLong) << c.answer;
    }
}

TEST(DepartmentPrompt, FiveCapitalsWithoutTrailingBlanks) {
    const QString title = QStringLiteral("Print Form W-2 for all Departments or Specify One Department");
    {
        test::ScriptedDialogs d;
        d.message("for all Departments", ui::mb::Yes, title);
        EXPECT_EQ(askDepartment(), "");
    }
    struct Case {
        const char *answer, *filter;
    } cases[] = {{"admin", "ADMIN"}, {"ADMINISTRATION", "ADMIN"}, {"HR  ", "HR"}, {"", ""}, {"   ", ""}};
    for (const Case& c : cases) {
        test::ScriptedDialogs d;
        d.message("for all Departments", ui::mb::No, title)
            .input("Department No. / Name", c.answer, "Enter a Department No. or Name");
        EXPECT_EQ(askDepartment(), c.filter) << c.answer;
    }
}

TEST(DepartmentPrompt, EachSideAsksInItsWordsAndKeepsItsLength) {
    struct Case {
        DepartmentPrompt prompt;
        const char *question, *title, *input;
        const char *answer, *filter;
    } cases[] = {
        {f1099DepartmentPrompt("1099-Misc"),
         "Print 1099-Misc for all Departments of this Payer? Click Yes, if you wish to include all Departments. To "
         "specify a single Department, Click on the No button.",
         "Print Form 1099-Misc for all Departments or Specify One Department",
         "Please enter the Department No. / Name for which to print Form 1099-Misc. Only Payees in the specified "
         "department will be printed. The Department No. / Name can be up to four characters. Ex: ADMN",
         "administration", "ADMI"},
        {f1099DepartmentPrompt("Form 5498"), "Print Form 5498 for all Departments of this Payer?",
         "Print Form Form 5498 for all Departments or Specify One Department",
         "for which to print Form 5498. Only Payees", "admn ", "ADMN"},
        {w2DepartmentPrompt(),
         "Print Form W-2 for all Departments of this Employer? Click Yes, if you wish to include all Departments. "
         "Click No, if you wish to specify a single Department.",
         "Print Form W-2 for all Departments or Specify One Department",
         "Please enter the Department No. / Name for which to print Form W-2. Only Employees in the specified "
         "department will be printed. The Department No. / Name can be up to five characters. Ex: ADMIN",
         "administration", "ADMIN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        test::ScriptedDialogs d;
        d.message(c.question, ui::mb::No, c.title).input(c.input, c.answer, "Enter a Department No. or Name");
        EXPECT_EQ(askDepartment(c.prompt), c.filter);
        EXPECT_EQ(d.lastMessage.style & ui::mb::DefaultButton2, 0) << "Yes is the default";
    }
    // An empty answer on the 1099 side sets the default pointer back; the run goes on for all departments.
    for (Side side : {Side::F1099, Side::W2}) {
        ui::HourglassScope hourglass;
        test::ScriptedDialogs d;
        const DepartmentPrompt p = side == Side::W2 ? w2DepartmentPrompt() : f1099DepartmentPrompt("1096");
        d.message("for all Departments", ui::mb::No).input("Department No. / Name", "  ");
        EXPECT_EQ(askDepartment(p), "");
        EXPECT_EQ(ui::Screen::MousePointer(), side == Side::W2 ? ui::pointer::Hourglass : ui::pointer::Default);
    }
}

TEST(F1099Prompts, YesNoQuestionsAndTheStateEntry) {
    struct Case {
        bool (*ask)();
        const char *text, *title;
    } cases[] = {
        {askOriginalsOnly, "Print Form 1099 originals only? Yes = Originals only, No = Corrected forms only.",
         "Print Form 1099"},
        {askTruncateSsns, "Do you wish to truncate SSNs on Recipient's CopyB? Yes = Truncate SSNs, No = Print entire SSN.",
         "Truncate SSNs on Recipient's Copy of Form 1099?"},
        {askTwoDigitYear,
         "Do you wish to print a 2 digit year or a 4 digit year on Copy A? Yes = Print 2 digit year, No = Print 4 "
         "digit year.",
         "Number of digits of year to print on Copy A of Form 1099?"},
    };
    for (const Case& c : cases)
        for (int answer : {ui::mb::Yes, ui::mb::No}) {
            test::ScriptedDialogs d;
            d.message(c.text, answer, c.title);
            EXPECT_EQ(c.ask(), answer == ui::mb::Yes) << c.title;
        }

    const QString title = QStringLiteral("Enter the State to be printed");
    {
        test::ScriptedDialogs d;
        d.input("Press Enter for All Records or enter the STate/Payer's state no. of the State to be printed, EX:  CT123456789 ",
                "", title);
        EXPECT_EQ(askStateEntry(), AllStates);
    }
    test::ScriptedDialogs d;
    d.input("Press Enter for All Records", "ct1234567890123456", title)
        .message("Enter up to a 17 character STate/Payer's state no of the State to be printed. Please re-enter.",
                 ui::mb::OK, "Error entering the State to be printed")
        .input("Press Enter for All Records", "ct 12345678901234", title)
        .input("Press Enter for All Records", "ct 1234567890123", title)
        .message("Enter up to a 15 character", ui::mb::OK)
        .input("Press Enter for All Records", "ct 123456789012", title);
    EXPECT_EQ(askStateEntry(17), "CT 12345678901234") << "17 characters, the blank kept";
    EXPECT_EQ(askStateEntry(15), "CT 123456789012");
}

TEST(StatePrompt, StateIsRequiredAndLocalityLimited) {
    {
        test::ScriptedDialogs d;
        d.input("STate code of the State to be printed, EX:  NY ", "", "Enter the State to be printed")
            .message("must be entered. Try again or select Close.", ui::mb::OK, "Error entering the State to be printed");
        EXPECT_FALSE(askStateAndLocality("MA").has_value());
        EXPECT_EQ(d.lastInputDefault, "MA");
    }
    test::ScriptedDialogs d;
    d.input("STate code", "new", "Enter the State to be printed")
        .message("You must enter a 2 character STate code", ui::mb::OK, "Error entering the State to be printed")
        .input("STate code", "ny", "Enter the State to be printed")
        .input("name of the Locality", "YONKERSXX", "Enter the name of the Locality to be printed.")
        .message("limited to 8 characters", ui::mb::OK, "Error entering Locality name")
        .input("name of the Locality", "yonkers", "Enter the name of the Locality to be printed.");
    const auto choice = askStateAndLocality("MA");
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->state, "NY");
    EXPECT_EQ(choice->locality, "YONKERS");
}

TEST(BlackAndWhitePrompt, YesIsTheDefault) {
    const QString title = QStringLiteral("Print Black and White Copy A or Use Red Forms?");
    for (int answer : {ui::mb::Yes, ui::mb::No}) {
        test::ScriptedDialogs d;
        d.message("government approved Black and White version of Form W-2 Copy A", answer, title);
        EXPECT_EQ(askBlackAndWhiteCopyA(), answer == ui::mb::Yes);
        EXPECT_EQ(d.lastMessage.style & ui::mb::DefaultButton2, 0);
    }
}

TEST(PrintErrorMessage, WordingsOfTheRoutines) {
    const VbError e(53, QStringLiteral("File not found"), QStringLiteral("DMWin2"));
    EXPECT_EQ(printErrorText(e, 12, PrintErrorWording::ForCaseEquals), "Error # 53 File not found for Case = 12 at DMWin2");
    EXPECT_EQ(printErrorText(e, 31, PrintErrorWording::ForCase), "Error # 53 File not found for Case 31 at DMWin2");
    EXPECT_EQ(printErrorText(e, 0, PrintErrorWording::CaseEquals), "Error # 53 File not found Case = 0 at DMWin2");
    EXPECT_EQ(printErrorText(e, 7, PrintErrorWording::AtThenCase), "Error # 53 File not found at DMWin2 for Case = 7");
    EXPECT_EQ(printErrorText(e, 7, PrintErrorWording::AtCaseEquals), "Error # 53 File not found at DMWin2 Case = 7");
}

}  // namespace
