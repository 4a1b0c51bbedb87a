// The questions of the form print routines and the print error message.
#include "printing/PrintPrompts.h"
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
}

}  // namespace
