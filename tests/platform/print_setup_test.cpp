#include "platform/print/DMWin.h"
#include "platform/print/PrintOutput.h"
#include "support/LenientDialogs.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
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
    dlg.saveFile(out).message(QDir::toNativeSeparators(out), ui::mb::OK, "Printed to a PDF File");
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

// A PDF file that is there already is replaced only when the user says so;
// No asks where to save again, and a cancel then leaves the earlier file alone.
TEST(PrintSetup, AnEarlierPdfIsReplacedOnlyAfterYes) {
    test::TempProgramFolder folder;
    test::ScriptedDialogs dlg;
    const QStringList choices = PrintOutput::availableChoices();
    dlg.printer(int(choices.indexOf(PrintOutput::pdfFileChoice())));
    ASSERT_TRUE(PrintOutput::showPrinterSetup());
    const QString out = folder.file("summary.pdf");
    const auto earlier = [&] {
        QFile f(out);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier");
    };
    const auto printOne = [] {
        DMWin e(nullptr, QStringLiteral("DMWin1"));
        e.JobTitle("Summary");
        e.StartDocument(true);
        e.NewPage(true);
        e.ItemText("HELLO");
        e.AddItem(true);
        e.PrintDocument(true);
    };
    const auto contents = [&] {
        QFile f(out);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    const QString replace = "The file " + QDir::toNativeSeparators(out) + " already exists. Replace it?";

    earlier();
    dlg.saveFile(out).message(replace, ui::mb::No, "Replace the PDF file?").saveFile(QString());
    printOne();
    EXPECT_EQ(dlg.lastSuggestedFile, out) << "the second question offers the name the user gave";
    EXPECT_EQ(contents(), QByteArray("earlier"));

    dlg.saveFile(out)
        .message(replace, ui::mb::Yes, "Replace the PDF file?")
        .message(QDir::toNativeSeparators(out), ui::mb::OK, "Printed to a PDF File");
    printOne();
    EXPECT_TRUE(contents().startsWith("%PDF"));

    // A name with a NUL (which would cut it) is refused and asked again; a
    // link at the name is told with where it leads, and the PDF takes the
    // link's place, what it led to left as it was.
    test::TempFolder elsewhere;
    elsewhere.write("other.pdf", "THE USER'S");
    QFile::remove(out);
    ASSERT_TRUE(QFile::link(elsewhere.file("other.pdf"), out));
    dlg.saveFile(folder.file(QString("AB") + QChar(0) + "CD.pdf"))
        .message("The file name " + QDir::toNativeSeparators(folder.file("AB?CD.pdf")) +
                     " cannot be used: it holds a NUL character after",
                 ui::mb::OK, "Save Printed Document As")
        .saveFile(out)
        .message("The file " + QDir::toNativeSeparators(out) + " is a link to " +
                     QDir::toNativeSeparators(elsewhere.file("other.pdf")) + ". Replace the link with the PDF file?",
                 ui::mb::Yes, "Replace the PDF file?")
        .message(QDir::toNativeSeparators(out), ui::mb::OK, "Printed to a PDF File");
    printOne();
    EXPECT_TRUE(dlg.done());
    EXPECT_FALSE(QFileInfo(out).isSymLink());
    EXPECT_TRUE(contents().startsWith("%PDF"));
    EXPECT_EQ(elsewhere.read("other.pdf"), "THE USER'S");
    EXPECT_FALSE(QFileInfo::exists(folder.file("AB")));
    PrintOutput::selectSystemDefault();
}

// With no printer installed the printer choice and the question where to save
// say that the output goes to a PDF file.
TEST(PrintSetup, WithoutAPrinterTheChoiceAndTheSaveQuestionSaySo) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed here";
    struct Recorder : test::LenientDialogs {
        QString note, saveTitle, path;
        int choosePrinterWithNote(const QStringList&, int, const QString& n) override {
            note = n;
            return 0;
        }
        QString saveFileName(const QString& t, const QString&, const QString&) override {
            saveTitle = t;
            return path;
        }
    };
    test::TempProgramFolder folder;
    auto* rec = new Recorder;
    rec->path = folder.file("w2.pdf");
    auto previous = ui::installDialogService(std::unique_ptr<ui::DialogService>(rec));
    ASSERT_TRUE(PrintOutput::showPrinterSetup());
    EXPECT_TRUE(rec->note.contains("No printer is installed")) << rec->note.toStdString();
    EXPECT_TRUE(rec->note.contains("PDF file"));
    DMWin e(nullptr, QStringLiteral("DMWin1"));
    e.JobTitle("Print W-2");
    e.StartDocument(true);
    e.NewPage(true);
    e.PrintDocument(true);
    EXPECT_TRUE(rec->saveTitle.contains("No printer is installed")) << rec->saveTitle.toStdString();
    ASSERT_FALSE(rec->shown.isEmpty());
    EXPECT_TRUE(rec->shown.last().contains(QDir::toNativeSeparators(rec->path))) << "says where the file went";
    ui::installDialogService(std::move(previous));
    PrintOutput::selectSystemDefault();
}
