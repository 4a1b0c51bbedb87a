#include "platform/print/DMWin.h"
#include "platform/print/PrintOutput.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tw;
using namespace tw::print;

// The printer setup offers every printer and the PDF file; the choice is the
// output of later jobs, and a PDF job asks where to save through the dialogs.
TEST(PrintSetup, ChosenPdfFileIsUsedByTheNextJob) {
    test::TempProgramFolder folder;
    test::ScriptedDialogs dlg;
    const QStringList choices = PrintOutput::availableChoices();
    const int pdf = int(choices.indexOf(PrintOutput::pdfFileChoice()));
    ASSERT_GE(pdf, 0);
    dlg.printer(-1);
    EXPECT_FALSE(PrintOutput::showPrinterSetup());
    dlg.printer(pdf);
    ASSERT_TRUE(PrintOutput::showPrinterSetup());
    EXPECT_EQ(dlg.printerChoices, choices);
    EXPECT_TRUE(PrintOutput::currentIsPdfFile());

    const QString out = folder.file("copy-d.pdf");
    dlg.saveFile(out);
    DMWin e(nullptr, QStringLiteral("DMWin3"));
    e.JobTitle("Print Employer's Copy D of Form W-2 - 2 Up format");
    e.StartDocument(true);
    e.NewPage(true);
    e.ItemLeft(1.0);
    e.ItemTop(1.0);
    e.ItemText("HELLO");
    e.AddItem(true);
    e.PrintDocument(true);
    EXPECT_TRUE(dlg.lastSuggestedFile.endsWith(".pdf"));
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(4) == "%PDF");
    PrintOutput::selectSystemDefault();
}
