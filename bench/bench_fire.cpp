// 1099 filing benchmark: the federal 1099-NEC file of one payer with 5,000,
// 50,000 and 500,000 payees written by the filing run, beside a direct
// program that reads the same rows with sqlite3 and writes the same bytes:
// the transmitter, payer, payee, end-of-payer and end-of-transmission
// records, into a temporary file made durable and renamed, as the run's file
// set does. The two files are compared byte for byte. Each side runs in a
// process of its own; its peak memory is the operating system's.
#include "BenchSupport.h"

#include "app/ProgramFolder.h"
#include "f1099/efile/FilingRun1099.h"
#include "platform/core/Paths.h"
#include "platform/print/PrintOutput.h"
#include "platform/print/Printer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

using namespace tw;

namespace {

void fill(const QString& path, int payees) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(raw, "DELETE FROM Dollars; DELETE FROM Payees; DELETE FROM Payers; BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(raw, "INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId, Payer_Str, Payer_City, Payer_ST, "
                      "Payer_ZIP) VALUES (1, 'ACME SUPPLY', '1', '123456789', '5 ELM ST', 'NEW HAVEN', 'CT', '06510')",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *pe, *d;
    sqlite3_prepare_v2(raw, "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId, PayeeStr, PayeeCity, "
                            "PayeeState, PayeeZip, Ctry_Code) VALUES (?, 1, ?, '2', ?, '9 OAK AVE', 'HAMDEN', 'CT', '06518', 1)",
                       -1, &pe, nullptr);
    sqlite3_prepare_v2(raw, "INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_4) VALUES (1, ?, 'E', ?, ?)", -1, &d,
                       nullptr);
    for (int i = 1; i <= payees; ++i) {
        const QByteArray name = "PAYEE " + QByteArray::number(i);
        const QByteArray tin = QByteArray::number(100000000 + i);
        sqlite3_bind_int64(pe, 1, i);
        sqlite3_bind_text(pe, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(pe, 3, tin.constData(), int(tin.size()), SQLITE_TRANSIENT);
        sqlite3_step(pe);
        sqlite3_reset(pe);
        sqlite3_bind_int64(d, 1, i);
        sqlite3_bind_double(d, 2, 1000 + i + (i % 100) / 100.0);  // dollars
        sqlite3_bind_int64(d, 3, 100);
        sqlite3_step(d);
        sqlite3_reset(d);
    }
    sqlite3_finalize(pe);
    sqlite3_finalize(d);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
}

f1099::efile::FilingRequest request(const QString& out) {
    f1099::efile::FilingRequest r;
    r.values.formCode = QStringLiteral("E");
    r.values.transmitterTin = QStringLiteral("987654321");
    r.values.contactName = QStringLiteral("PAT LEE");
    r.values.contactPhone = QStringLiteral("8605551212");
    r.values.transmitter = {QStringLiteral("11A22"), QStringLiteral("TAX HELP LLC"), QString(),
                            QStringLiteral("1 MAIN ST"), QStringLiteral("HARTFORD"), QStringLiteral("CT"),
                            QStringLiteral("06101"), true, false};
    r.outputFolder = out;
    r.payers = {1};
    return r;
}

QString outFolder(const QStringList& args, const char* side) {
    const QString out = QDir(args.value(0)).filePath(QString::fromLatin1(side));
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    return out;
}

bool fireLayer(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
    bench::startProgramIn(args.value(0), std::make_unique<bench::Answers>());
    print::PrintOutput::setCaptureSink([](const print::PrintJob&) {});
    const QString out = outFolder(args, "layer");
    const f1099::efile::FilingRequest r = request(out);
    print::Printer printer;
    bool completed = false;
    work.time([&] { completed = f1099::efile::runFiling(r, Paths::inProgramFolder(QStringLiteral("db1099.mdb")), printer).completed; });
    report << QDir(out).filePath(QStringLiteral("irstax.001"));
    return completed;
}

// ---- The direct program ----

// One 748-character record with its line end.
struct Record {
    char c[750];
    explicit Record(char id) {
        std::memset(c, ' ', 748);
        c[0] = id;
        c[748] = '\r';
        c[749] = '\n';
    }
    // Text in capitals, left-justified.
    void text(int start, int width, const unsigned char* t) {
        for (int n = 0; t && t[n] && n < width; ++n) c[start - 1 + n] = char(std::toupper(t[n]));
    }
    void text(int start, const char* t) { std::memcpy(c + start - 1, t, std::strlen(t)); }
    // A whole number, right-justified and zero-filled.
    void number(int start, int width, long long v) {
        for (int i = width - 1; i >= 0; --i, v /= 10) c[start - 1 + i] = char('0' + v % 10);
    }
};

const unsigned char* col(sqlite3_stmt* st, int i) { return sqlite3_column_text(st, i); }
long long cents(sqlite3_stmt* st, int i) { return bench::centsOf(st, i); }

// The columns the run reads of a 1099-NEC amount record, with the amount
// codes they carry.
constexpr const char* kNecColumns = "PayeeNo, Cor_RetInd, PayerAcct, StateTaxWH, Amt_12, Amt_1, Amt_2, Amt_3, Amt_4, "
                                    "Amt_9, Amt_10, Amt_11, Amt_13, Amt_14, DSC_2";
constexpr int kNecCodes[] = {0, 1, 2, 3, 8, 9, 10, 12, 13};  // of Amt_1 to Amt_14 above, by index from 5

bool fireDirect(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
    const QString out = outFolder(args, "direct");
    const QString path = QDir(out).filePath(QStringLiteral("irstax.001"));
    const QString dbPath = QDir(args.value(0)).filePath(QStringLiteral("db1099.mdb"));
    work.time([&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(dbPath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        const QByteArray temporary = (path + QStringLiteral(".part")).toLocal8Bit();
        FILE* f = std::fopen(temporary.constData(), "wb");
        long long sequence = 0;
        const auto write = [&](const Record& r) { std::fwrite(r.c, 1, sizeof r.c, f); };

        Record t('T');
        t.text(2, "2022");
        t.text(7, "987654321");
        t.text(16, "11A22");
        t.text(30, 40, reinterpret_cast<const unsigned char*>("TAX HELP LLC"));
        t.text(110, 40, reinterpret_cast<const unsigned char*>("TAX HELP LLC"));
        t.text(190, "1 MAIN ST");
        t.text(230, "HARTFORD");
        t.text(270, "CT06101");
        t.number(296, 8, 0);
        t.text(304, "PAT LEE");
        t.text(344, "8605551212");
        t.number(500, 8, ++sequence);
        t.text(518, "I");
        write(t);

        sqlite3_stmt *pr, *pe, *d;
        sqlite3_prepare_v2(db, "SELECT Pyr_TaxId, Payernmcon, PayerName1, PayerName2, XferAgent, Payer_Str, Payer_City, "
                               "Payer_ST, Payer_ZIP, PayerPhone, ForCorpInd FROM Payers WHERE PayerNo = 1",
                           -1, &pr, nullptr);
        sqlite3_step(pr);
        const long long payerAt = std::ftell(f);
        Record a('A');
        write(a);  // its place, written once the codes are known
        const long long payerSequence = ++sequence;

        sqlite3_prepare_v2(db, "SELECT PayeeNo, PayeeName1, PayeeName2, PayeeStr, PayeeCity, PayeeState, PayeeZip, PayeeTaxId, "
                               "TaxIdType, NameControl, DeptNo, TIN_Not, Ctry_Code FROM Payees WHERE PayerNo = 1 ORDER BY PayeeNo",
                           -1, &pe, nullptr);
        const QByteArray dq = QByteArray("SELECT ") + kNecColumns +
                              " FROM Dollars WHERE PayerNo = 1 AND Cor_RetInd = 0 AND FormNo = 'E' ORDER BY PayeeNo";
        sqlite3_prepare_v2(db, dq.constData(), -1, &d, nullptr);
        bool havePayee = sqlite3_step(pe) == SQLITE_ROW;
        long long totals[18] = {};
        bool used[18] = {};
        long long payees = 0;
        while (sqlite3_step(d) == SQLITE_ROW) {
            const long long key = sqlite3_column_int64(d, 0);
            while (havePayee && sqlite3_column_int64(pe, 0) < key) havePayee = sqlite3_step(pe) == SQLITE_ROW;
            if (!havePayee || sqlite3_column_int64(pe, 0) != key) continue;
            Record b('B');
            b.text(2, "2022");
            b.text(7, 4, col(pe, 9));
            b.text(11, 1, col(pe, 8));
            b.text(12, 9, col(pe, 7));
            b.text(21, 20, col(d, 2));
            for (int k = 0; k < 9; ++k) {
                const long long v = cents(d, 5 + k);
                const int code = kNecCodes[k];
                b.number(55 + 12 * code, 12, v);
                totals[code] += v;
                used[code] = used[code] || v != 0;
            }
            for (int code = 0; code < 18; ++code)
                if (b.c[54 + 12 * code] == ' ') b.number(55 + 12 * code, 12, 0);
            if (sqlite3_column_int64(pe, 12) == 0) b.text(287, "1");
            b.text(288, 40, col(pe, 1));
            b.text(328, 40, col(pe, 2));
            b.text(368, 40, col(pe, 3));
            b.text(448, 40, col(pe, 4));
            b.text(488, 2, col(pe, 5));
            b.text(490, 9, col(pe, 6));
            b.number(500, 8, ++sequence);
            if (sqlite3_column_int64(pe, 11) != 0) b.text(544, "2");
            if (col(d, 14) && std::strcmp(reinterpret_cast<const char*>(col(d, 14)), "Y") == 0) b.text(547, "1");
            write(b);
            ++payees;
        }

        a.text(2, "2022");
        a.text(12, 9, col(pr, 0));
        a.text(21, 4, col(pr, 1));
        a.text(26, "NE");
        int n = 0;
        for (int code = 0; code < 18; ++code)
            if (used[code]) a.c[27 + n++] = "123456789ABCDEFGHJ"[code];
        if (sqlite3_column_int64(pr, 10) == 0) a.text(52, "1");
        a.text(53, 40, col(pr, 2));
        a.text(93, 40, col(pr, 3));
        a.text(133, sqlite3_column_int64(pr, 4) != 0 ? "1" : "0");
        a.text(134, 40, col(pr, 5));
        a.text(174, 40, col(pr, 6));
        a.text(214, 2, col(pr, 7));
        a.text(216, 9, col(pr, 8));
        a.text(225, 15, col(pr, 9));
        a.number(500, 8, payerSequence);
        std::fseek(f, payerAt, SEEK_SET);
        write(a);
        std::fseek(f, 0, SEEK_END);

        Record c('C');
        c.number(2, 8, payees);
        for (int code = 0; code < 18; ++code) c.number(16 + 18 * code, 18, totals[code]);
        c.number(500, 8, ++sequence);
        write(c);
        Record fr('F');
        fr.number(2, 8, 1);
        fr.number(10, 21, 0);
        fr.number(50, 8, payees);
        fr.number(500, 8, ++sequence);
        write(fr);

        // Made durable under its temporary name, then given its own.
        std::fflush(f);
        fdatasync(fileno(f));
        std::fclose(f);
        std::rename(temporary.constData(), path.toLocal8Bit().constData());
        for (sqlite3_stmt* st : {pr, pe, d}) sqlite3_finalize(st);
        sqlite3_close(db);
    });
    report << path;
    return true;
}

const bench::SideRegistration layerSide("fire-layer", fireLayer);
const bench::SideRegistration directSide("fire-direct", fireDirect);

}  // namespace

void benchFire() {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tw-fire-bench-XXXXXX"));
    if (!dir.isValid()) {
        std::printf("1099 filing: no temporary folder\n");
        return;
    }
    const QString oldFolder = Paths::programFolder();
    Paths::setProgramFolder(dir.path());
    app::prepareProgramFolder(dir.path());
    Paths::setProgramFolder(oldFolder);
    const QString dbPath = QDir(dir.path()).filePath(QStringLiteral("db1099.mdb"));
    // The time is held to its goal at the bureau's size; every size to the peak.
    const bench::FileRows rows{"fire-layer", "fire-direct", "FIRE filing run, 1099-NEC of one payer, %L1 payees",
                               {{5000, 5, false}, {50000, 3, true}, {500000, 1, false}}, 1.5, 50};
    const std::vector<bench::Side> sides = bench::fileRows(rows, dir.path(), [&](int size) { fill(dbPath, size); });
    bench::limitRow("  peak memory growth of the run from 5,000 to 500,000 payees",
                    sides.back().peakMb - sides.front().peakMb, "MB", 10);
}
