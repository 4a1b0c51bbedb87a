// 1099 filing benchmark: the federal 1099-NEC file of one payer with 50,000
// payees written by the filing run, beside a direct loop that reads the same
// rows with SQLite and writes records of the same length with QFile. Checks
// that the run's file holds every record at its length.
#include "app/ProgramFolder.h"
#include "f1099/efile/FilingRun1099.h"
#include "platform/core/Paths.h"
#include "platform/db/Database.h"
#include "platform/print/PrintOutput.h"
#include "platform/print/Printer.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>

using namespace tw;

namespace {

constexpr int kPayees = 50000;

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// All departments, a federal filing, OK to every notice.
class Answers : public ui::DialogService {
public:
    int messageBox(const ui::MessageBoxRequest& r) override {
        if (r.buttons() == ui::mb::YesNo || r.buttons() == ui::mb::YesNoCancel) return ui::mb::Yes;
        return ui::mb::OK;
    }
    QString inputBox(const ui::InputBoxRequest&) override { return {}; }
    bool chooseColor(ui::VbColor, ui::VbColor&) override { return false; }
    int choosePrinter(const QStringList&, int) override { return -1; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
};

void fill(const QString& path) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(raw, "INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId, Payer_Str, Payer_City, Payer_ST, "
                      "Payer_ZIP) VALUES (1, 'ACME SUPPLY', '1', '123456789', '5 ELM ST', 'NEW HAVEN', 'CT', '06510')",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* pe;
    sqlite3_stmt* d;
    sqlite3_prepare_v2(raw, "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId, PayeeStr, PayeeCity, "
                            "PayeeState, PayeeZip, Ctry_Code) VALUES (?, 1, ?, '2', ?, '9 OAK AVE', 'HAMDEN', 'CT', '06518', 1)",
                       -1, &pe, nullptr);
    sqlite3_prepare_v2(raw, "INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_4) VALUES (1, ?, 'E', ?, ?)", -1, &d,
                       nullptr);
    for (int i = 1; i <= kPayees; ++i) {
        const QByteArray name = "PAYEE " + QByteArray::number(i);
        const QByteArray tin = QByteArray::number(100000000 + i);
        sqlite3_bind_int64(pe, 1, i);
        sqlite3_bind_text(pe, 2, name.constData(), name.size(), SQLITE_TRANSIENT);
        sqlite3_bind_text(pe, 3, tin.constData(), tin.size(), SQLITE_TRANSIENT);
        sqlite3_step(pe);
        sqlite3_reset(pe);
        sqlite3_bind_int64(d, 1, i);
        sqlite3_bind_int64(d, 2, (1000 + i) * 10000LL);  // ten-thousandths
        sqlite3_bind_int64(d, 3, 100 * 10000LL);
        sqlite3_step(d);
        sqlite3_reset(d);
    }
    sqlite3_finalize(pe);
    sqlite3_finalize(d);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
}

// The same rows read directly, each written as a record of 748 characters and CR LF.
qint64 directLoop(const QString& dbPath, const QString& outPath) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(dbPath.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    QFile out(outPath);
    out.open(QIODevice::WriteOnly);
    sqlite3_stmt* st;
    sqlite3_prepare_v2(raw, "SELECT d.Amt_1, d.Amt_4, p.PayeeName1, p.PayeeTaxId, p.PayeeStr, p.PayeeCity, p.PayeeState, "
                            "p.PayeeZip FROM Dollars d JOIN Payees p ON p.PayeeNo = d.PayeeNo WHERE d.PayerNo = 1 AND "
                            "d.FormNo = 'E' ORDER BY d.PayeeNo",
                       -1, &st, nullptr);
    qint64 n = 0;
    char rec[751];
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::snprintf(rec, sizeof rec, "B2022 %-4s2%-9.9s%-30s%012lld%012lld%-228s%-40.40s%-80s%-40.40s%-40.40s%-2.2s%-9.9s%08lld",
                      "", reinterpret_cast<const char*>(sqlite3_column_text(st, 3)), "",
                      sqlite3_column_int64(st, 0) / 100, sqlite3_column_int64(st, 1) / 100, "",
                      reinterpret_cast<const char*>(sqlite3_column_text(st, 2)), "",
                      reinterpret_cast<const char*>(sqlite3_column_text(st, 4)),
                      reinterpret_cast<const char*>(sqlite3_column_text(st, 5)),
                      reinterpret_cast<const char*>(sqlite3_column_text(st, 6)),
                      reinterpret_cast<const char*>(sqlite3_column_text(st, 7)), n + 3);
        QByteArray line(rec);
        line = line.leftJustified(748, ' ', true) + "\r\n";
        out.write(line);
        ++n;
    }
    sqlite3_finalize(st);
    sqlite3_close(raw);
    return n;
}

}  // namespace

void benchFire() {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tw-fire-bench-XXXXXX"));
    if (!dir.isValid()) {
        std::printf("1099 filing: no temporary folder\n");
        return;
    }
    const QString oldFolder = Paths::programFolder();
    const auto oldSink = print::PrintOutput::captureSink();
    auto oldDialogs = ui::installDialogService(std::make_unique<Answers>());
    Paths::setProgramFolder(dir.path());
    app::prepareProgramFolder(dir.path());
    const QString dbPath = QDir(dir.path()).filePath("db1099.mdb");
    fill(dbPath);
    print::PrintOutput::setCaptureSink([](const print::PrintJob&) {});

    f1099::efile::FilingRequest r;
    r.values.formCode = "E";
    r.values.transmitterTin = "987654321";
    r.values.contactName = "PAT LEE";
    r.values.contactPhone = "8605551212";
    r.values.transmitter = {"11A22", "TAX HELP LLC", "", "1 MAIN ST", "HARTFORD", "CT", "06101", true, false};
    r.outputFolder = dir.path();
    r.payers = {1};
    print::Printer printer;
    auto t0 = std::chrono::steady_clock::now();
    const auto result = f1099::efile::runFiling(r, dbPath, printer);
    const double run = msSince(t0);

    t0 = std::chrono::steady_clock::now();
    const qint64 direct = directLoop(dbPath, QDir(dir.path()).filePath("direct.txt"));
    const double directMs = msSince(t0);

    // T, A, the payee records, C and F, each 750 bytes.
    const qint64 expected = (kPayees + 4) * 750LL;
    const qint64 size = QFile(QDir(dir.path()).filePath("irstax.001")).size();
    const bool ok = result.completed && size == expected && direct == kPayees;
    std::printf("1099 filing: 1099-NEC of one payer with %d payees\n", kPayees);
    std::printf("  filing run                     %9.1f ms  (%lld bytes)\n", run, static_cast<long long>(size));
    std::printf("  direct SQLite/QFile loop       %9.1f ms  (%lld records)\n", directMs, static_cast<long long>(direct));
    std::printf("  ratio run/direct               %9.2f\n", run / directMs);
    std::printf("  check: %s\n", ok ? "every record written at 750 bytes" : "FAILED: the file is not complete");

    ui::installDialogService(std::move(oldDialogs));
    print::PrintOutput::setCaptureSink(oldSink);
    Paths::setProgramFolder(oldFolder);
    if (!ok) std::exit(1);
}
