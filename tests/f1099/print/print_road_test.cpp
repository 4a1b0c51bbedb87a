// The road from the payer screen to paper: the print selection tells the
// records of a form type, the printer becomes "PDF file", and the payer
// listing and the payee verification report print to PDF files in each of
// their orders.
#include "Print1099Fixture.h"
#include "f1099/print/PayeeReport.h"
#include "f1099/print/PayerListing.h"
#include "f1099/print/PrintSelect.h"
#include "f1099/records/PayeeScreen.h"
#include "support/Program1099.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tw;
using namespace tw::f1099;

namespace {

TEST(Print1099Road, SelectionCountsAndTheListingsPrintToPdf) {
    test::Program1099 program;
    const QString misc = QStringLiteral("frmPrint1099MISC");
    ui::Forms::registerFactory(misc, [misc] { return new test::PayerPrintFormStandIn(misc); });
    auto* pr = program.openPayerScreen();
    ASSERT_NE(pr, nullptr);
    program.addAcmeSupply(*pr);
    {
        auto db = db::DBEngine::OpenDatabase(program.folder.file("db1099.mdb"));
        const char* names[] = {"SMITH JOHN", "JONES MARY", "BROWN ALI", "WHITE KIM", "GREEN LEE"};
        for (int i = 0; i < 5; ++i)
            db->Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId, Ctry_Code) "
                        "VALUES (?, 40, ?, '2', ?, 1)",
                        {Value(qint64(600 + i)), Value(names[i]), Value(QStringLiteral("11122333%1").arg(i))});
        for (int payee : {600, 601, 601})
            db->Execute("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo) VALUES (40, ?, 'A')", {Value(qint64(payee))});
    }

    // Print selection: 1099-MISC has three records; 1099-R none.
    pr->cmdPrint1099.Press();
    auto* select = ui::Forms::find<frm1099PrintSelect>();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->formType_Click(*printFormTypeOfCode("A")), SetupResult::Counted);
    EXPECT_TRUE(program.answers->shown.contains("This Payer has 3 1099-MISC(s) to be printed."));
    ui::Forms::findByName(misc)->Unload();
    select->Show();
    // The payer has no 1099-R records: the user is told so.
    select->Command7.Press();
    EXPECT_TRUE(program.answers->shown.contains("There are no 1099-R records to be printed for this payer at this time. Payee dollar amounts have not yet been entered."));

    // The printer becomes "PDF file" for every later job.
    {
        test::ScriptedDialogs d;
        d.printer(int(print::PrintOutput::availableChoices().indexOf(print::PrintOutput::pdfFileChoice())));
        select->Command9.Press();
    }
    ASSERT_TRUE(print::PrintOutput::currentIsPdfFile());
    QStringList files;
    print::PrintOutput::setSaveAsPrompt([&](const QString& suggested) {
        files << program.folder.file(QString::number(files.size()) + suggested);
        return files.back();
    });
    // The pages of a PDF file: its page objects.
    auto pagesOf = [](const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return -1;
        return int(f.readAll().count("/Type /Page\n"));
    };
    select->cmdClose.Press();

    pr->cmdPrintList.Press();
    auto* payers = ui::Forms::find<frmPrintPayers>();
    ASSERT_NE(payers, nullptr);
    for (ui::OptionButton* o : {&payers->Option1, &payers->Option2, &payers->Option3}) {
        o->setValue(true);
        payers->DMWin1.click();
    }
    payers->Command1.Press();

    pr->cmdZoom.Press();
    test::settleEvents();
    auto* pe = ui::Forms::find<frm1099PayeesDE>();
    ASSERT_NE(pe, nullptr);
    pe->cmdPrintList.Press();
    auto* report = ui::Forms::find<frmPrintPayees>();
    ASSERT_NE(report, nullptr);
    for (ui::OptionButton* o : {&report->Option1, &report->Option2, &report->Option3, &report->Option4}) {
        o->setValue(true);
        report->DMWin1.click();
    }
    // One payer: one page. Five payees, four a page: two pages.
    ASSERT_EQ(files.size(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(pagesOf(files[i]), i < 3 ? 1 : 2) << files[i].toStdString();
    EXPECT_TRUE(files[0].endsWith("Print Payers' Listing.pdf"));
    EXPECT_TRUE(files[3].endsWith("Print Payees' Data Verification Report.pdf"));
    print::PrintOutput::setSaveAsPrompt({});
    print::PrintOutput::selectSystemDefault();
    ui::Forms::registerFactory(misc, {});
}

}  // namespace

namespace {

// The screens that read the payer screen's current payer (the payee
// screen and the amount screens below it, the choice of forms to print, the
// payee report) close with it: none is left to print or store for a payer
// no screen shows.
TEST(Print1099Road, TheScreensOfThePayerCloseWithThePayerScreen) {
    test::Program1099 program;
    auto* pr = program.openPayerScreen();
    ASSERT_NE(pr, nullptr);
    program.addAcmeSupply(*pr);
    {
        auto db = db::DBEngine::OpenDatabase(program.folder.file("db1099.mdb"));
        db->Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId, Ctry_Code) "
                    "VALUES (600, 40, 'SMITH JOHN', '2', '111223330', 1)");
        db->Execute("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo) VALUES (40, 600, 'A')");
    }
    pr->cmdPrint1099.Press();
    ASSERT_NE(ui::Forms::find<frm1099PrintSelect>(), nullptr);
    pr->Show();
    pr->cmdZoom.Press();
    test::settleEvents();
    auto* pe = ui::Forms::find<frm1099PayeesDE>();
    ASSERT_NE(pe, nullptr);
    pe->cmdPrintList.Press();
    ASSERT_NE(ui::Forms::find<frmPrintPayees>(), nullptr);
    pe->option(1).setValue(true);
    pe->cmdZoom.Press();
    test::settleEvents();
    ASSERT_NE(ui::Forms::findByName(QStringLiteral("frm1099MiscDE")), nullptr);

    ASSERT_TRUE(pr->Unload());
    test::settleEvents();
    for (const char* name : {"frm1099PayeesDE", "frm1099PrintSelect", "frmPrintPayees", "frm1099MiscDE"})
        EXPECT_EQ(ui::Forms::findByName(QLatin1String(name)), nullptr) << name;
}

}  // namespace
