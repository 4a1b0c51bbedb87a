// From the employer screen to PDF files: Copies A, D, 1, 2, B and C of every
// W-2 of an employer with three employees, one of them with two W-2s.
#include "W2PrintFixture.h"
#include "support/ScriptedDialogs.h"
#include "w2/entry/EmployerScreen.h"
#include "w2/print/W2PrintScreens.h"

#include <QFileInfo>
#include <QDir>
#include <gtest/gtest.h>

using namespace tw;
using namespace tw::w2;

namespace {

// Takes the whole path from the employer screen to finished files, with nothing added to the
// shared fixture. Answers to the dialogs are queued in ScriptedDialogs before the press that
// brings them up, and the files are then read back from the fixture's folder.
class W2PrintRoad : public test::W2PrintFixture {};

TEST_F(W2PrintRoad, EveryCopyOfTheEmployerPrintsToPdfFiles) {
    // An empty sink stops the jobs from being captured in memory, so they go on to the chosen
    // printer and become files.
    print::PrintOutput::setCaptureSink({});
    test::ScriptedDialogs d;
    auto& er = ui::Forms::get<frmEmployersDE>();
    er.Show();
    d.message("This Employer has 4 W-2(s) to be printed.", ui::mb::OK, "Print Form W-2");
    er.cmdPrintW2.Press();
    test::settleEvents();
    auto* pa = ui::Forms::find<frmPrintAllW2>();
    ASSERT_NE(pa, nullptr);
    ASSERT_TRUE(pa->isVisible());

    // The printer setup's choice holds for every later job.
    d.printer(-1);
    // The first press answers -1 and serves to collect the list of choices; the second picks the
    // PDF entry by its place in that list.
    pa->cmdSelectPrinter.Press();
    const QStringList choices = d.printerChoices;
    d.printer(int(choices.indexOf(print::PrintOutput::pdfFileChoice())));
    pa->cmdSelectPrinter.Press();

    const QString departments = QStringLiteral("Print Form W-2 for all Departments or Specify One Department");
    struct Run {
        print::DMWin* button;
        const char* file;
        bool asksBlackAndWhite;
        bool asksState;
        // Copies A and D put two W-2s on a sheet, so 4 W-2s take 2 pages and the totals page makes
        // 3. Copies 2, B and C take a page each: 4 x 3 + 1 = 13.
        int pages;  // expected in the PDF file
    } runs[] = {
        {&pa->DMWin1, "copyA.pdf", true, false, 3},
        {&pa->DMWin3, "copyD.pdf", false, false, 3},
        {&pa->DMWin4, "copy1.pdf", false, true, 2},
        {&pa->DMWin6, "copies2BC.pdf", false, false, 13},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.file);
        // The answers are queued in the order the run asks for them, with the questions peculiar
        // to one copy first.
        if (r.asksBlackAndWhite)
            d.message("Black and White version", ui::mb::Yes, "Print Black and White Copy A or Use Red Forms?");
        if (r.asksState)
            d.input("STate code", "MA", "Enter the State to be printed")
                .input("name of the Locality", "", "Enter the name of the Locality to be printed.");
        d.message("for all Departments", ui::mb::Yes, departments)
            .message("print a Control No.", ui::mb::No, "Include Control No.")
            .saveFile(folder.file(r.file))
            .message(QDir::toNativeSeparators(folder.file(r.file)), ui::mb::OK, "Printed to a PDF File");
        r.button->click();
        const QFileInfo pdf(folder.file(r.file));
        ASSERT_TRUE(pdf.exists());
        EXPECT_GT(pdf.size(), 1000);
        const QByteArray bytes = folder.read(r.file);
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        // The character after "/Page" matters: without it the search would also count "/Type
        // /Pages", the page tree's own node, and a 3-page file would give at least 4.
        EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "),
                  qsizetype(r.pages));
    }
    // No queued answer may be left over, so each expected question was really asked.
    EXPECT_TRUE(d.done());

    pa->CommandClose.Press();
    test::settleEvents();
    EXPECT_EQ(ui::Forms::find<frmPrintAllW2>(), nullptr);
    EXPECT_TRUE(er.isVisible()) << "the employer screen stays open";
    // The printer choice outlasts the screen, so it is put back for the tests that follow.
    print::PrintOutput::selectSystemDefault();
}

}  // namespace
