// 1099 filing benchmark, shaped like a bureau's year-end: the payers' federal
// 1099-NEC file and their 1099-INT file (every payee paid compensation, every
// second one interest as well), one payer of 5,000 to 500,000 payees and 500
// payers of 100, written by the filing run, one run per form type, beside a
// direct program (bench/direct/fire_direct.cpp) that first checks the
// database as the program does at a file's first opening (the engine's quick
// check) and then reads the same rows with sqlite3, one pass per payer and
// form type, and writes the same bytes: the transmitter, payer, payee,
// end-of-payer and end-of-transmission records, into a temporary file made
// durable and renamed, as the run's file set does. The files are compared
// byte for byte, pair by pair. Each side is a process of its own, timed
// whole, as the user waits for it: the program's start, its first opening of
// the database with the check of the file, the two runs, and the files on the
// disk; its peak memory is the operating system's.
#include "BenchSupport.h"

#include "app/ProgramFolder.h"
#include "f1099/efile/FilingRun1099.h"
#include "platform/core/Paths.h"
#include "platform/print/PrintOutput.h"
#include "platform/print/Printer.h"

#include <QDir>
#include <QTemporaryDir>
#include <sqlite3.h>

using namespace tw;

namespace {

// `payers` payers of `payees` payees each: every payee a 1099-NEC, every
// second payee a 1099-INT too.
void fill(const QString& path, int payers, int payees) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(raw, "DELETE FROM Dollars; DELETE FROM Payees; DELETE FROM Payers; BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *pr, *pe, *d;
    sqlite3_prepare_v2(raw, "INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId, Payer_Str, Payer_City, Payer_ST, "
                            "Payer_ZIP) VALUES (?, ?, '1', ?, '5 ELM ST', 'NEW HAVEN', 'CT', '06510')",
                       -1, &pr, nullptr);
    sqlite3_prepare_v2(raw, "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId, PayeeStr, PayeeCity, "
                            "PayeeState, PayeeZip, Ctry_Code) VALUES (?, ?, ?, '2', ?, '9 OAK AVE', 'HAMDEN', 'CT', '06518', 1)",
                       -1, &pe, nullptr);
    sqlite3_prepare_v2(raw, "INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_4) VALUES (?, ?, ?, ?, ?)", -1, &d,
                       nullptr);
    auto dollars = [&](int payer, qint64 payee, const char* form, double amount1, qint64 amount4) {
        sqlite3_bind_int64(d, 1, payer);
        sqlite3_bind_int64(d, 2, payee);
        sqlite3_bind_text(d, 3, form, -1, SQLITE_STATIC);
        sqlite3_bind_double(d, 4, amount1);  // dollars
        sqlite3_bind_int64(d, 5, amount4);
        sqlite3_step(d);
        sqlite3_reset(d);
    };
    qint64 payeeNo = 0;
    for (int p = 1; p <= payers; ++p) {
        const QByteArray payerName = "PAYER " + QByteArray::number(p);
        const QByteArray payerTin = QByteArray::number(123000000 + p);
        sqlite3_bind_int64(pr, 1, p);
        sqlite3_bind_text(pr, 2, payerName.constData(), int(payerName.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(pr, 3, payerTin.constData(), int(payerTin.size()), SQLITE_TRANSIENT);
        sqlite3_step(pr);
        sqlite3_reset(pr);
        for (int i = 1; i <= payees; ++i) {
            ++payeeNo;
            const QByteArray name = "PAYEE " + QByteArray::number(payeeNo);
            const QByteArray tin = QByteArray::number(100000000 + payeeNo);
            sqlite3_bind_int64(pe, 1, payeeNo);
            sqlite3_bind_int64(pe, 2, p);
            sqlite3_bind_text(pe, 3, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(pe, 4, tin.constData(), int(tin.size()), SQLITE_TRANSIENT);
            sqlite3_step(pe);
            sqlite3_reset(pe);
            dollars(p, payeeNo, "E", 1000 + i + (i % 100) / 100.0, 100);
            if (i % 2 == 0) dollars(p, payeeNo, "6", 50 + (i % 1000) / 100.0, 0);
        }
    }
    for (sqlite3_stmt* st : {pr, pe, d}) sqlite3_finalize(st);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
}

// The two form types a row files, each in a run of its own (the direct
// program files the same two into folders of the same names): the filing's
// form type code and the folder of its file.
struct Filed {
    const char* formCode;
    const char* folder;
};
constexpr Filed kFiled[] = {{"E", "nec"}, {"6", "int"}};

// The transmitter's two marks, which every payer's A record of the run
// takes (foreign entity indicator at 52, transfer agent indicator at 133),
// whatever the payer's own row holds; the direct program writes the same.
constexpr bool kUsTransmitter = true;
constexpr bool kTransferAgent = false;

f1099::efile::FilingRequest request(const QString& out, const char* formCode, int payers) {
    f1099::efile::FilingRequest r;
    r.values.formCode = QString::fromLatin1(formCode);
    r.values.transmitterTin = QStringLiteral("987654321");
    r.values.contactName = QStringLiteral("PAT LEE");
    r.values.contactPhone = QStringLiteral("8605551212");
    r.values.transmitter = {QStringLiteral("11A22"), QStringLiteral("TAX HELP LLC"), QString(),
                            QStringLiteral("1 MAIN ST"), QStringLiteral("HARTFORD"), QStringLiteral("CT"),
                            QStringLiteral("06101"), kUsTransmitter, kTransferAgent};
    r.outputFolder = out;
    for (int p = 1; p <= payers; ++p) r.payers.push_back(p);
    return r;
}

QString outFolder(const QStringList& args, const char* side, const char* form) {
    const QString out = QDir(args.value(0)).filePath(QString::fromLatin1(side) + '/' + QString::fromLatin1(form));
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    return out;
}

int payersOf(const QStringList& args) { return args.value(1).toInt(); }

// The program's side, timed as a whole process: its start, the database's
// first opening with the check of the file, the two runs, and the files
// written and made durable, as the user waits for them.
bool fireLayer(const QStringList& args, bench::Stopwatch&, QStringList& report) {
    bench::startProgramIn(args.value(0), std::make_unique<bench::Answers>());
    print::PrintOutput::setCaptureSink([](const print::PrintJob&) {});
    print::Printer printer;
    bool completed = true;
    for (const Filed& f : kFiled) {
        const QString out = outFolder(args, "layer", f.folder);
        const f1099::efile::FilingRequest r = request(out, f.formCode, payersOf(args));
        completed = completed &&
                    f1099::efile::runFiling(r, Paths::inProgramFolder(QStringLiteral("db1099.mdb")), printer).completed;
        report << QDir(out).filePath(QStringLiteral("irstax.001"));
    }
    return completed;
}

const bench::SideRegistration layerSide("fire-layer", fireLayer);
// The direct program: a process of its own linking SQLite alone (bench/direct).
const bench::ProgramSide directSide("fire-direct", "tarnwell_fire_direct", {});

}  // namespace

void benchFire() {
    const auto folder = bench::workFolder("fire");
    if (!folder) return;
    QTemporaryDir& dir = *folder;
    const QString oldFolder = Paths::programFolder();
    Paths::setProgramFolder(dir.path());
    app::prepareProgramFolder(dir.path());
    Paths::setProgramFolder(oldFolder);
    const QString dbPath = QDir(dir.path()).filePath(QStringLiteral("db1099.mdb"));
    // Every size is held to the time goal beside the direct program (each
    // side a whole process) and to the peak.
    const bench::FileRows rows{"fire-layer", "fire-direct", "FIRE filing run, 1099-NEC and -INT, %L1 payer(s) of %L2 payees",
                               {{1, 5000, bench::MinimumRounds, 1.5},
                                {1, 50000, 5},
                                {1, 200000, bench::MinimumRounds},
                                {500, 100, 5},
                                {1, 500000, bench::MinimumRounds, 1.5}},
                               1.15, 50};
    const std::vector<bench::Side> sides =
        bench::fileRows(rows, dir.path(), [&](int owners, int size) { fill(dbPath, owners, size); });
    bench::limitRow("  peak memory growth of the run from 5,000 to 500,000 payees", sides.back().peakMb - sides.front().peakMb,
                    "MB", 10);
}
