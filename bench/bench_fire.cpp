// 1099 filing benchmark, shaped like a bureau's year-end: the payers' federal
// 1099-NEC file and their 1099-INT file (every payee paid compensation, every
// second one interest as well), one payer of 5,000 to 500,000 payees and 500
// payers of 100, written by the filing run beside a direct program that reads
// the same rows with sqlite3, one pass per payer and form type, and writes
// the same bytes (each side timed from its start of the work, the opening of
// the database included): the transmitter, payer, payee, end-of-payer and
// end-of-transmission records, into a temporary file made durable and
// renamed, as the run's file set does. The files are compared byte for byte.
// Each side runs in a process of its own; its peak memory is the operating
// system's.
#include "BenchSupport.h"
#include "direct/DirectRecord.h"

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
#include <string>
#include <sqlite3.h>
#include <unistd.h>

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

// The two form types a row files, each in a run of its own: the filing's
// form type code, the type of return its payer record names and the folder
// of its file.
struct Filed {
    const char* formCode;
    const char* typeOfReturn;
    const char* folder;
};
constexpr Filed kFiled[] = {{"E", "NE", "nec"}, {"6", "6 ", "int"}};

// The transmitter's two marks, which every payer's A record of the run
// takes (foreign entity indicator at 52, transfer agent indicator at 133),
// whatever the payer's own row holds.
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

bool fireLayer(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
    bench::startProgramIn(args.value(0), std::make_unique<bench::Answers>());
    print::PrintOutput::setCaptureSink([](const print::PrintJob&) {});
    std::vector<f1099::efile::FilingRequest> runs;
    for (const Filed& f : kFiled) {
        const QString out = outFolder(args, "layer", f.folder);
        runs.push_back(request(out, f.formCode, payersOf(args)));
        report << QDir(out).filePath(QStringLiteral("irstax.001"));
    }
    print::Printer printer;
    // Timed from the start of the runs, the database's first opening (with
    // the check of the file) included, as the direct program's is.
    bool completed = true;
    work.time([&] {
        for (const f1099::efile::FilingRequest& r : runs)
            completed = completed &&
                        f1099::efile::runFiling(r, Paths::inProgramFolder(QStringLiteral("db1099.mdb")), printer).completed;
    });
    return completed;
}

// ---- The direct program ----

// One 748-character record with its line end.
struct Record : bench::DirectRecord<748> {
    explicit Record(char id) : DirectRecord(std::string(1, id).c_str()) {}
};

const unsigned char* col(sqlite3_stmt* st, int i) { return sqlite3_column_text(st, i); }
long long cents(sqlite3_stmt* st, int i) { return bench::centsOf(st, i); }

// What the direct program reads of a form type's amount records: the amount
// columns, each with the amount code (0 for code 1) it carries, and the
// column of the payee record's tail.
struct DirectForm {
    const char* amounts;
    std::vector<int> codes;
    const char* tail;
};
const DirectForm& directForm(const Filed& f) {
    static const DirectForm nec{"Amt_1, Amt_2, Amt_3, Amt_4, Amt_9, Amt_10, Amt_11, Amt_13, Amt_14", {0, 1, 2, 3, 8, 9, 10, 12, 13},
                                "DSC_2"};
    static const DirectForm interest{"Amt_1, Amt_2, Amt_3, Amt_4, Amt_5, Amt_6, Amt_8, Amt_9, Amt_10, Amt_11, Amt_13, Amt_12",
                                     {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13},
                                     "For_Ctry"};
    return f.formCode[0] == 'E' ? nec : interest;
}

// One form type's file of every payer: the T record, each payer's A, B and C
// records, and the F record.
void writeFile(sqlite3* db, const Filed& filed, int payers, const QString& path) {
    const DirectForm& form = directForm(filed);
    const bool nec = filed.formCode[0] == 'E';
    const int amounts = int(form.codes.size());
    FILE* f = bench::openTemporary(path);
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
    t.text(304, "PAT LEE");
    t.text(344, "8605551212");
    t.number(500, 8, ++sequence);
    t.text(518, "I");
    write(t);  // written again at the end with the number of payee records

    sqlite3_stmt *pr, *pe, *d;
    sqlite3_prepare_v2(db, "SELECT Pyr_TaxId, Payernmcon, PayerName1, PayerName2, Payer_Str, Payer_City, Payer_ST, "
                           "Payer_ZIP, PayerPhone FROM Payers WHERE PayerNo = ?",
                       -1, &pr, nullptr);
    sqlite3_prepare_v2(db, "SELECT PayeeNo, PayeeName1, PayeeName2, PayeeStr, PayeeCity, PayeeState, PayeeZip, PayeeTaxId, "
                           "TaxIdType, NameControl, DeptNo, TIN_Not, Ctry_Code FROM Payees WHERE PayerNo = ? ORDER BY PayeeNo",
                       -1, &pe, nullptr);
    const QByteArray dq = QByteArray("SELECT PayeeNo, PayerAcct, ") + form.amounts + ", " + form.tail + ", StateTaxWH" +
                          " FROM Dollars WHERE PayerNo = ? AND Cor_RetInd = 0 AND FormNo = ? ORDER BY PayeeNo";
    sqlite3_prepare_v2(db, dq.constData(), -1, &d, nullptr);
    long long allPayees = 0;
    for (int payer = 1; payer <= payers; ++payer) {
        for (sqlite3_stmt* st : {pr, pe, d}) {
            sqlite3_reset(st);
            sqlite3_bind_int64(st, 1, payer);
        }
        sqlite3_bind_text(d, 2, filed.formCode, -1, SQLITE_STATIC);
        sqlite3_step(pr);
        const long long payerAt = std::ftell(f);
        Record a('A');
        write(a);  // its place, written once the codes are known
        const long long payerSequence = ++sequence;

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
            b.text(21, 20, col(d, 1));
            long long amount[18] = {};
            for (int k = 0; k < amounts; ++k) amount[form.codes[size_t(k)]] = cents(d, 2 + k);
            for (int code = 0; code < 18; ++code) {
                b.number(55 + 12 * code, 12, amount[code]);
                totals[code] += amount[code];
                used[code] = used[code] || amount[code] != 0;
            }
            if (sqlite3_column_int64(pe, 12) == 0) b.text(287, "1");
            b.text(288, 40, col(pe, 1));
            b.text(328, 40, col(pe, 2));
            b.text(368, 40, col(pe, 3));
            b.text(448, 40, col(pe, 4));
            b.text(488, 2, col(pe, 5));
            b.text(490, 9, col(pe, 6));
            b.number(500, 8, ++sequence);
            if (sqlite3_column_int64(pe, 11) != 0) b.text(544, "2");
            const unsigned char* tail = col(d, 2 + amounts);
            if (nec && tail && std::strcmp(reinterpret_cast<const char*>(tail), "Y") == 0) b.text(547, "1");
            if (!nec) {
                if (amount[5] > 0) b.text(547, 40, tail);  // the foreign country of foreign tax paid
                b.number(723, 12, cents(d, 3 + amounts));   // state income tax withheld
                b.number(735, 12, 0);                       // local income tax withheld
            }
            write(b);
            ++payees;
        }

        a.text(2, "2022");
        a.text(12, 9, col(pr, 0));
        a.text(21, 4, col(pr, 1));
        a.text(26, filed.typeOfReturn);
        int n = 0;
        for (int code = 0; code < 18; ++code)
            if (used[code]) a.c[27 + n++] = "123456789ABCDEFGHJ"[code];
        if (!kUsTransmitter) a.text(52, "1");
        a.text(53, 40, col(pr, 2));
        a.text(93, 40, col(pr, 3));
        a.text(133, kTransferAgent ? "1" : "0");
        a.text(134, 40, col(pr, 4));
        a.text(174, 40, col(pr, 5));
        a.text(214, 2, col(pr, 6));
        a.text(216, 9, col(pr, 7));
        a.text(225, 15, col(pr, 8));
        a.number(500, 8, payerSequence);
        std::fseek(f, payerAt, SEEK_SET);
        write(a);
        std::fseek(f, 0, SEEK_END);

        Record c('C');
        c.number(2, 8, payees);
        for (int code = 0; code < 18; ++code) c.number(16 + 18 * code, 18, totals[code]);
        c.number(500, 8, ++sequence);
        write(c);
        allPayees += payees;
    }
    Record fr('F');
    fr.number(2, 8, payers);
    fr.number(10, 21, 0);
    fr.number(50, 8, allPayees);
    fr.number(500, 8, ++sequence);
    write(fr);
    t.number(296, 8, allPayees);
    std::fseek(f, 0, SEEK_SET);
    write(t);

    bench::makeDurable(f, path);
    for (sqlite3_stmt* st : {pr, pe, d}) sqlite3_finalize(st);
}

bool fireDirect(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
    QStringList paths;
    for (const Filed& f : kFiled) paths << QDir(outFolder(args, "direct", f.folder)).filePath(QStringLiteral("irstax.001"));
    const QString dbPath = QDir(args.value(0)).filePath(QStringLiteral("db1099.mdb"));
    work.time([&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(dbPath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        // The file checked first, as the program checks it at its first opening.
        if (!bench::quickCheck(db)) return;
        for (size_t i = 0; i < std::size(kFiled); ++i) writeFile(db, kFiled[i], payersOf(args), paths[qsizetype(i)]);
        sqlite3_close(db);
    });
    report << paths;
    return true;
}

const bench::SideRegistration layerSide("fire-layer", fireLayer);
const bench::SideRegistration directSide("fire-direct", fireDirect);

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
    // Every size is held to the time goal beside the direct program (both
    // sides timed from the start of their work) and to the peak.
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
