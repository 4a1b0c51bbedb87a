// 1099-MISC print benchmark: Copy B of 5,000 and of 20,000 1099-MISC forms of
// one payer (one form a sheet, then the Payer's Report Totals page) printed to
// a PDF file through the per-payer print screen, beside a direct program that
// reads the same rows with sqlite3 and draws the same texts with QPainter on
// QPdfWriter over the same form picture. Each side runs in a process of its
// own; both files must hold the same text on every page.
#include "BenchSupport.h"
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "f1099/print/FormPrintRuns.h"
#include "f1099/print/FormPrintScreens.h"
#include "f1099/print/PrintRunSetup.h"
#include "platform/core/Paths.h"
#include "platform/print/PrintOutput.h"
#include "shell/ScreenNames.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cmath>
#include <sqlite3.h>

using namespace tw;

using bench::inFolder;
using bench::money;
using bench::centsOf;
using bench::textOf;

namespace {

void fillPayer(const QString& path, int forms) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray sql = QStringLiteral(
        "BEGIN; DELETE FROM Dollars; DELETE FROM Payees; DELETE FROM Payers;"
        "INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId, Payer_Str, Payer_City, Payer_ST, Payer_ZIP, "
        "PayerPhone, FATCA) VALUES (1, 'ACME SUPPLY', '1', '123456789', '1 MAIN ST', 'HARTFORD', 'CT', '06103', "
        "'8605551234', 0);"
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
        "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId, PayeeStr, PayeeCity, PayeeState, "
        "PayeeZip, Ctry_Code) SELECT 1000 + i, 1, printf('PAYEE %05d', i), '2', 100000000 + i, '9 OAK AVE', 'SALEM', "
        "'MA', '019701234', 1 FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
        "INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_3, Amt_4, St_Idnum, Amt_12, StateTaxWH) "
        "SELECT 1, 1000 + i, 'A', (120000 + 37 * i) / 100.0, 250, 40, 'MA123456', (120000 + 37 * i) / 100.0, 12 FROM n;"
        "COMMIT;")
                               .arg(forms)
                               .toUtf8();
    char* error = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        // Without its data the section measures nothing: a miss.
        std::printf("fill: %s: MISSED\n", error);
        ++bench::missed();
    }
    sqlite3_free(error);
    sqlite3_close(db);
}

// Copy B through the per-payer print screen, from reading the rows to the
// written file.
bool layerSide(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
    bench::startProgramIn(args.value(0), std::make_unique<bench::Answers>());
    auto* screen = dynamic_cast<f1099::PayerPrintScreen*>(ui::Forms::getByName(screens::frmPrint1099MISC));
    if (!screen) return false;
    const QString pdf = inFolder(args, "misc-engine.pdf");
    QFile::remove(pdf);
    bench::printToPdf(pdf);
    work.time([&] {
        screen->setPayer(Value(1));
        screen->Data1.setRecordSource(f1099::payeeRecordSource(), {Value(1)});
        screen->Data1.Refresh();
        screen->Data2.setRecordSource(f1099::amountRecordSource(), {Value(1), Value(QStringLiteral("A"))});
        screen->Data2.Refresh();
        screen->printCopy(f1099::CopyB);
    });
    report << pdf;
    return QFileInfo(pdf).size() > 0;
}

// The same pages drawn by a program of its own: the payer, then each payee
// with its 1099-MISC amounts in name order, read with sqlite3; the totals
// page summed as the forms are drawn.
bool directSide(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
    const QString pdfPath = inFolder(args, "misc-direct.pdf");
    bool ok = false;
    work.time([&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(inFolder(args, "db1099.mdb").toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_stmt* payer = nullptr;
        sqlite3_prepare_v2(db, "SELECT PayerName1, Payer_Str, Payer_City, Payer_ST, Payer_ZIP, PayerPhone, Pyr_TaxId "
                               "FROM Payers WHERE PayerNo = 1", -1, &payer, nullptr);
        if (sqlite3_step(payer) != SQLITE_ROW) return;
        const QString name = textOf(payer, 0), street = textOf(payer, 1);
        const QString city = textOf(payer, 2) + ' ' + textOf(payer, 3) + ' ' + textOf(payer, 4).left(5);
        const QString phone = textOf(payer, 5), tin = textOf(payer, 6);
        const QString phoneText = phone.left(3) + ' ' + phone.mid(3, 3) + '-' + phone.mid(6, 4);
        const QString tinText = tin.left(2) + '-' + tin.mid(2);
        sqlite3_finalize(payer);

        bench::DirectPdf pdf(pdfPath);
        const QImage form = bench::DirectPdf::picture(inFolder(args, "99misb22.svg"));
        auto payerLines = [&](const QString& amount1) {
            pdf.text(0.6, 0.94, 10, name);
            pdf.text(4.16, 0.94, 10, amount1);
            pdf.text(0.6, 1.24, 10, street);
            pdf.text(0.6, 1.4, 10, city);
        };
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT p.PayeeName1, p.PayeeTaxId, p.PayeeStr, p.PayeeCity, p.PayeeState, p.PayeeZip, "
                               "d.Amt_1, d.Amt_3, d.Amt_4, d.StateTaxWH, d.St_Idnum, d.Amt_12 FROM Payees p JOIN Dollars d "
                               "ON d.PayeeNo = p.PayeeNo AND d.PayerNo = p.PayerNo AND d.FormNo = 'A' WHERE p.PayerNo = 1 "
                               "ORDER BY p.PayeeName1, p.TaxIdType, p.PayeeTaxId",
                           -1, &st, nullptr);
        qint64 total1 = 0, total3 = 0, total4 = 0, totalWh = 0, total12 = 0, records = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const qint64 a1 = centsOf(st, 6), a3 = centsOf(st, 7), a4 = centsOf(st, 8), wh = centsOf(st, 9),
                         a12 = centsOf(st, 11);
            const QString zip = textOf(st, 5);
            pdf.page(&form);
            payerLines(money(a1));
            pdf.text(4.16, 1.825, 10, money(a3));
            pdf.text(5.6, 1.825, 10, money(a4));
            pdf.text(0.6, 2.475, 10, tinText);
            pdf.text(2.4, 2.475, 10, QStringLiteral("XXX-XX-") + textOf(st, 1).right(4));
            pdf.text(0.6, 2.815, 10, textOf(st, 0));
            pdf.text(0.6, 3.415, 10, textOf(st, 2));
            pdf.text(0.6, 3.84, 10, textOf(st, 3) + ' ' + textOf(st, 4) + ' ' + zip.left(5) + '-' + zip.mid(5));
            pdf.text(0.6, 1.56, 10, phoneText);
            pdf.text(4.16, 4.77, 10, money(wh));
            pdf.text(5.39, 4.77, 10, textOf(st, 10));
            pdf.text(6.95, 4.77, 10, money(a12));
            total1 += a1;
            total3 += a3;
            total4 += a4;
            totalWh += wh;
            total12 += a12;
            ++records;
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        pdf.page(&form);
        pdf.text(5.25, 0.47, 10, QStringLiteral("Payer's Report Totals"));
        payerLines(money(total1));
        pdf.text(4.16, 1.825, 10, money(total3));
        pdf.text(5.6, 1.825, 10, money(total4));
        pdf.text(0.6, 2.475, 10, tinText);
        pdf.text(0.6, 2.975, 10, QStringLiteral("Total Records =  %1").arg(records));
        pdf.text(0.6, 1.56, 10, phoneText);
        pdf.text(4.16, 4.77, 10, money(totalWh));
        pdf.text(6.95, 4.77, 10, money(total12));
        ok = records > 0;
    });
    report << pdfPath;
    return ok;
}

const bench::SideRegistration layer("miscprint-layer", layerSide);
const bench::SideRegistration direct("miscprint-direct", directSide);

}  // namespace

void benchMiscPrint() {
    const auto folder = bench::workFolder("miscprint");
    if (!folder) return;
    QTemporaryDir& dir = *folder;
    app::prepareProgramFolder(dir.path());
    const QString db = QDir(dir.path()).filePath("db1099.mdb");
    // Flat: the peak of 20,000 forms within a few MB of that of 5,000.
    bench::printRows({"miscprint-layer", "miscprint-direct", "1099-MISC Copy B to PDF, %L1 forms",
                      "  1099-MISC peak growth from 5,000 to %L1 forms", {5000, 20000}, 1.2, 150, 15},
                     dir.path(), [&](int forms) { fillPayer(db, forms); });
}
