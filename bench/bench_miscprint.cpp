// 1099-MISC print benchmark: Copy B of 5,000 1099-MISC forms of one payer
// (one form a sheet, then the totals page) printed to a PDF file through the
// per-payer print screen, beside the same items drawn directly with QPainter
// on QPdfWriter over the same picture. Reports time and peak memory of each.
#include "BenchSupport.h"
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "f1099/print/FormPrintRuns.h"
#include "f1099/print/FormPrintScreens.h"
#include "f1099/print/PrintRunSetup.h"
#include "platform/core/Paths.h"
#include "platform/db/Database.h"
#include "platform/print/PrintOutput.h"
#include "shell/ScreenNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

using namespace tw;
using bench::msSince;
using bench::peakMb;
using bench::resetPeak;

namespace {

constexpr int kForms = 5000;

void fillPayer(const QString& path) {
    auto db = db::DBEngine::OpenDatabase(path);
    db->Execute("INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId, Payer_Str, Payer_City, Payer_ST, "
                "Payer_ZIP, PayerPhone, FATCA) VALUES (1, 'ACME SUPPLY', '1', '123456789', '1 MAIN ST', 'HARTFORD', "
                "'CT', '06103', '8605551234', 0)");
    // One transaction of generated rows: the statements are the bench's own.
    QString sql = QStringLiteral("BEGIN;");
    for (int i = 0; i < kForms; ++i) {
        const int no = 1000 + i;
        const QString amount = QString::number((120000 + 37 * i) / 100.0, 'f', 2);
        sql += QStringLiteral("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId, PayeeStr, "
                              "PayeeCity, PayeeState, PayeeZip, Ctry_Code) VALUES (%1, 1, 'PAYEE %2', '2', '%3', "
                              "'9 OAK AVE', 'SALEM', 'MA', '019701234', 1);")
                   .arg(no).arg(i, 5, 10, QLatin1Char('0')).arg(100000000 + i);
        sql += QStringLiteral("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_3, Amt_4, St_Idnum, Amt_12, "
                              "StateTaxWH) VALUES (1, %1, 'A', %2, 250, 40, 'MA123456', %2, 12);")
                   .arg(no).arg(amount);
    }
    sql += QStringLiteral("COMMIT;");
    db->connection().exec(sql);
}

}  // namespace

void benchMiscPrint() {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tw-miscprint-bench-XXXXXX"));
    if (!dir.isValid()) {
        std::printf("1099-MISC print: no temporary folder\n");
        return;
    }
    bench::KeptState kept(std::make_unique<bench::Answers>());

    Paths::setProgramFolder(dir.path());
    app::prepareProgramFolder(dir.path());
    auto t0 = std::chrono::steady_clock::now();
    fillPayer(QDir(dir.path()).filePath("db1099.mdb"));
    const double filling = msSince(t0);

    app::registerScreens();
    auto* screen = dynamic_cast<f1099::PayerPrintScreen*>(ui::Forms::getByName(screens::frmPrint1099MISC));
    screen->setPayer(Value(1));
    screen->Data1.setRecordSource(f1099::payeeRecordSource(), {Value(1)});
    screen->Data1.Refresh();
    screen->Data2.setRecordSource(f1099::amountRecordSource(), {Value(1), Value(QStringLiteral("A"))});
    screen->Data2.Refresh();

    print::PrintJob recorded;
    print::PrintOutput::setCaptureSink([&](const print::PrintJob& j) { recorded = j; });
    // The best of a few recorded runs: the layout and record walk alone.
    double recording = 0;
    for (int run = 0; run < 5; ++run) {
        t0 = std::chrono::steady_clock::now();
        screen->printCopy(f1099::CopyB);
        const double ms = msSince(t0);
        if (run == 0 || ms < recording) recording = ms;
    }
    size_t items = 0;
    for (const auto& p : recorded.pages) items += p.items.size();
    if (recorded.pages.size() != size_t(kForms + 1)) {
        std::printf("1099-MISC print: %zu pages recorded, %d expected\n", recorded.pages.size(), kForms + 1);
        return;
    }

    std::printf("1099-MISC print: Copy B of %d forms, %zu pages (%zu items; database filled in %.0f ms)\n", kForms,
                recorded.pages.size(), items, filling);
    bench::compareWithDirect(recorded, QDir(dir.path()).filePath("99misb22.svg"), dir.path(), recording, [&] { screen->printCopy(f1099::CopyB); });
}
