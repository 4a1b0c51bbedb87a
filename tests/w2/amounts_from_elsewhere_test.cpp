// A W-2 amount that holds no amount (text or a number past the range of
// money, only possible in a file written by another program) stops the W-2
// print run and the W-2 filing run with a message naming the row, and
// nothing is printed or filed.
#include "efile/SampleSubmitter.h"
#include "print/W2PrintFixture.h"
#include "platform/print/Printer.h"
#include "platform/ui/Screen.h"
#include "support/ScriptedDialogs.h"
#include "w2/efile/FilingRun.h"
#include "w2/entry/EmployerScreen.h"
#include "w2/print/W2PrintScreens.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace tw;
using namespace tw::w2;
namespace mb = tw::ui::mb;

namespace {

class AmountsFromElsewhere : public test::W2PrintFixture {
protected:
    // BAKER's W-2 (RecordNo 3) gets `literal` as its box 1 amount.
    void storeInBox1(const char* literal) {
        db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"))
            ->Execute(QStringLiteral("UPDATE W2Dollars SET FedWages = %1 WHERE EmployeeNo = 10").arg(literal));
    }
};

const char* kTextNamed = "Type mismatch in table W2Dollars, column FedWages, key RecordNo = 3: \"12,34\" is not an amount";

TEST_F(AmountsFromElsewhere, StopTheW2PrintRunAndNothingPrints) {
    storeInBox1("'12,34'");
    test::ScriptedDialogs d;
    auto& er = ui::Forms::get<frmEmployersDE>();
    er.Show();
    d.message("This Employer has 4 W-2(s) to be printed.", mb::OK, "Print Form W-2");
    er.cmdPrintW2.Press();
    test::settleEvents();
    auto* pa = ui::Forms::find<frmPrintAllW2>();
    ASSERT_NE(pa, nullptr);
    d.message("for all Departments", mb::Yes).message("print a Control No.", mb::No);
    d.message(QStringLiteral("Error # 13 ") + kTextNamed, mb::OK);
    pa->DMWin3.click();
    EXPECT_TRUE(d.done());
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(ui::Screen::MousePointer(), ui::pointer::Default);
}

TEST_F(AmountsFromElsewhere, StopTheW2FilingRunAndNoFileIsLeft) {
    struct Case {
        const char* literal;
        QString error;
    } cases[] = {
        {"'12,34'", QStringLiteral("Error = 13 ") + kTextNamed},
        {"1e+300", "Error = 6 Overflow in table W2Dollars, column FedWages, key RecordNo = 3: 1e+300 is past the range"},
    };
    efile::FilingRequest request;
    request.submitter = test::sampleSubmitter();
    request.outputFolder = "EFILE\\";
    request.employers = {1};
    QDir(cwd.path()).mkdir("EFILE");
    for (const Case& c : cases) {
        storeInBox1(c.literal);
        test::ScriptedDialogs d;
        d.message("for all Departments", mb::Yes).message("Is this a Federal filing?", mb::Yes);
        d.message(c.error, mb::OK);
        print::Printer printer;
        EXPECT_FALSE(efile::runFiling(request, folder.file("zevudu.mdb"), printer).completed) << c.literal;
        EXPECT_TRUE(d.done()) << c.literal;
        EXPECT_EQ(QDir(cwd.file("EFILE")).entryList(QDir::Files | QDir::Hidden), QStringList()) << c.literal;
        EXPECT_TRUE(jobs.empty()) << "no summary page is printed";
    }
}

}  // namespace
