// W-2 filing run at a payroll bureau's size: 5,000, 20,000 and 50,000 W-2s of
// one employer filed through the run, beside a direct program that reads the
// same rows with sqlite3 and writes the same bytes (the submitter, employer,
// wage, total and final records) into a temporary file made durable and
// renamed, as the run's file set does. The two files are compared byte for
// byte. Each side runs in a process of its own; its peak memory is the
// operating system's.
#include "BenchSupport.h"

#include "app/ProgramFolder.h"
#include "platform/core/Paths.h"
#include "platform/print/PrintOutput.h"
#include "platform/print/Printer.h"
#include "w2/efile/FilingRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

using namespace tw;

namespace {

void fill(const QString& path, int count) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "DELETE FROM W2Dollars; DELETE FROM Employees; DELETE FROM Employers;", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer, Country, AddressLine2, "
                 "City, State, EmployerZipCode, StateId) VALUES (7, 'ACME TOOLS', '1', '987654321', 'R', 'Y', '2 ELM ST', "
                 "'BOSTON', 'MA', '02101', '12345678')",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *ee, *w2;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, MiddleName, LastName, SSN, AddressLine2, "
                       "City, State, ZipCode) VALUES (?, 7, 'JO', 'Q', ?, ?, ?, 'BOSTON', 'MA', '02101')",
                       -1, &ee, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages, FITWH, SSWages, SSTax, MedicareWages, "
                       "MedicareTax) VALUES (7, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &w2, nullptr);
    for (int i = 1; i <= count; ++i) {
        char last[32], ssn[16], street[32];
        std::snprintf(last, sizeof last, "EMPLOYEE%d", i);
        std::snprintf(ssn, sizeof ssn, "%09d", 100000000 + i);
        std::snprintf(street, sizeof street, "%d OAK ST", i % 997 + 1);
        sqlite3_reset(ee);
        sqlite3_bind_int64(ee, 1, i);
        sqlite3_bind_text(ee, 2, last, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(ee, 3, ssn, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(ee, 4, street, -1, SQLITE_TRANSIENT);
        sqlite3_step(ee);
        const double wages = 20000 + (i % 5000) + (i % 100) / 100.0;
        const double values[] = {wages, 1000 + (i % 37) / 100.0, wages, 1240.25, wages, 290.05};
        sqlite3_reset(w2);
        sqlite3_bind_int64(w2, 1, i);
        for (int k = 0; k < 6; ++k) sqlite3_bind_double(w2, k + 2, values[k]);
        sqlite3_step(w2);
    }
    sqlite3_finalize(ee);
    sqlite3_finalize(w2);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

w2::efile::FilingRequest benchRequest() {
    w2::efile::FilingRequest request;
    request.submitter.ein = QStringLiteral("123456789");
    request.submitter.pin = QStringLiteral("PIN12345");
    request.submitter.name = QStringLiteral("TAX HELP LLC");
    request.submitter.deliveryAddress = QStringLiteral("1 MAIN ST");
    request.submitter.city = QStringLiteral("HARTFORD");
    request.submitter.state = QStringLiteral("CT");
    request.submitter.zip = QStringLiteral("06101");
    request.submitter.contactName = QStringLiteral("PAT LEE");
    request.submitter.contactPhone = QStringLiteral("(860)555-1212");
    request.submitter.contactEmail = QStringLiteral("PAT@EXAMPLE.COM");
    request.submitter.preparerCode = QStringLiteral("A");
    request.outputFolder = QStringLiteral("EFILE\\");
    request.employers = {7};
    return request;
}

bool w2Layer(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
    bench::startProgramIn(args.value(0), std::make_unique<bench::Answers>());
    print::PrintOutput::setCaptureSink([](const print::PrintJob&) {});
    const QString folder = QDir(args.value(0)).filePath(QStringLiteral("EFILE"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const w2::efile::FilingRequest r = benchRequest();
    print::Printer printer;
    bool completed = false;
    work.time([&] { completed = w2::efile::runFiling(r, Paths::inProgramFolder(QStringLiteral("zevudu.mdb")), printer).completed; });
    report << QDir(folder).filePath(QStringLiteral("W2REPORT.TXT"));
    return completed;
}

// ---- The direct program ----

// One 512-character record with its line end.
struct Record {
    char c[514];
    explicit Record(const char* id) {
        std::memset(c, ' ', 512);
        c[0] = id[0];
        c[1] = id[1];
        c[512] = '\r';
        c[513] = '\n';
    }
    void text(int start, int width, const unsigned char* t) {
        for (int n = 0; t && t[n] && n < width; ++n) c[start - 1 + n] = char(std::toupper(t[n]));
    }
    void text(int start, const char* t) { std::memcpy(c + start - 1, t, std::strlen(t)); }
    void number(int start, int width, long long v) {
        for (int i = width - 1; i >= 0; --i, v /= 10) c[start - 1 + i] = char('0' + v % 10);
    }
};

// The wage record's amount fields (11 positions) and the total record's (15),
// in the order of the six amounts read first, then the ones always zero.
constexpr int kRwAmounts[] = {188, 199, 210, 221, 232, 243, 254, 276, 287, 298, 309, 320, 331,
                              353, 364, 375, 386, 408, 419, 430, 441, 452, 463, 474};
constexpr int kRtAmounts[] = {10, 25, 40, 55, 70, 85, 100, 130, 145, 160, 175, 190, 205,
                              235, 250, 265, 280, 310, 340, 355, 370, 385, 295, 400};

long long cents(sqlite3_stmt* st, int i) { return std::llround(sqlite3_column_double(st, i) * 100); }
const unsigned char* col(sqlite3_stmt* st, int i) { return sqlite3_column_text(st, i); }

void submitterBlock(Record& ra, int at) {
    ra.text(at + 0, "TAX HELP LLC");
    ra.text(at + 79, "1 MAIN ST");
    ra.text(at + 101, "HARTFORD");
    ra.text(at + 123, "CT06101");
}

bool w2Direct(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
    const QString folder = QDir(args.value(0)).filePath(QStringLiteral("direct"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("W2REPORT.TXT"));
    const QString dbPath = QDir(args.value(0)).filePath(QStringLiteral("zevudu.mdb"));
    work.time([&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(dbPath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        const QByteArray temporary = (path + QStringLiteral(".part")).toLocal8Bit();
        FILE* f = std::fopen(temporary.constData(), "wb");
        const auto write = [&](const Record& r) { std::fwrite(r.c, 1, sizeof r.c, f); };

        Record ra("RA");
        ra.text(3, "123456789PIN12345");
        ra.text(29, "0");
        ra.text(36, "98");
        submitterBlock(ra, 38);
        submitterBlock(ra, 217);
        ra.text(396, "PAT LEE");
        ra.text(423, "8605551212");
        ra.text(446, "PAT@EXAMPLE.COM");
        ra.text(500, "A");
        write(ra);

        sqlite3_stmt *er, *ee, *w2;
        sqlite3_prepare_v2(db, "SELECT Pyr_Taxid, EmployerName1, AddressLine2, City, State, EmployerZipCode, TypePayer "
                               "FROM Employers WHERE EmployerNo = 7",
                           -1, &er, nullptr);
        sqlite3_step(er);
        Record re("RE");
        re.text(3, "2022");
        re.text(8, 9, col(er, 0));
        re.text(26, "0");
        re.text(40, 57, col(er, 1));
        re.text(119, 22, col(er, 2));
        re.text(141, 22, col(er, 3));
        re.text(163, 2, col(er, 4));
        re.text(165, 5, col(er, 5));
        re.text(174, "N");
        re.text(219, 1, col(er, 6));
        re.text(221, "0");
        re.text(279, "PAT@EXAMPLE.COM");
        write(re);

        sqlite3_prepare_v2(db, "SELECT EmployeeNo, SSN, FirstName, MiddleName, LastName, Suffix, AddressLine1, AddressLine2, "
                               "City, State, ZipCode, ZipCodeExtension, StatEmp, PenPlan, LegalRep FROM Employees "
                               "WHERE EmployerNo = 7 ORDER BY EmployeeNo",
                           -1, &ee, nullptr);
        sqlite3_prepare_v2(db, "SELECT EmployeeNo, FedWages, FITWH, SSWages, SSTax, MedicareWages, MedicareTax FROM W2Dollars "
                               "WHERE EmployerNo = 7 ORDER BY EmployeeNo",
                           -1, &w2, nullptr);
        bool haveEmployee = sqlite3_step(ee) == SQLITE_ROW;
        long long count = 0, totals[6] = {};
        while (sqlite3_step(w2) == SQLITE_ROW) {
            const long long key = sqlite3_column_int64(w2, 0);
            while (haveEmployee && sqlite3_column_int64(ee, 0) < key) haveEmployee = sqlite3_step(ee) == SQLITE_ROW;
            if (!haveEmployee) break;
            Record rw("RW");
            rw.text(3, 9, col(ee, 1));
            rw.text(12, 15, col(ee, 2));
            rw.text(27, 15, col(ee, 3));
            rw.text(42, 20, col(ee, 4));
            rw.text(62, 4, col(ee, 5));
            rw.text(66, 22, col(ee, 6));
            rw.text(88, 22, col(ee, 7));
            rw.text(110, 22, col(ee, 8));
            rw.text(132, 2, col(ee, 9));
            rw.text(134, 5, col(ee, 10));
            rw.text(139, 4, col(ee, 11));
            for (int k = 0; k < int(std::size(kRwAmounts)); ++k) {
                const long long v = k < 6 ? cents(w2, 1 + k) : 0;
                rw.number(kRwAmounts[k], 11, v);
                if (k < 6) totals[k] += v;
            }
            rw.text(486, sqlite3_column_int64(ee, 12) ? "1" : "0");
            rw.text(488, sqlite3_column_int64(ee, 13) ? "1" : "0");
            rw.text(489, sqlite3_column_int64(ee, 14) ? "1" : "0");
            write(rw);
            ++count;
        }
        Record rt("RT");
        rt.number(3, 7, count);
        for (int k = 0; k < int(std::size(kRtAmounts)); ++k) rt.number(kRtAmounts[k], 15, k < 6 ? totals[k] : 0);
        rt.number(325, 15, 0);
        write(rt);
        Record rf("RF");
        rf.number(8, 9, count);
        write(rf);

        // Made durable under its temporary name, then given its own.
        std::fflush(f);
        fdatasync(fileno(f));
        std::fclose(f);
        std::rename(temporary.constData(), path.toLocal8Bit().constData());
        for (sqlite3_stmt* st : {er, ee, w2}) sqlite3_finalize(st);
        sqlite3_close(db);
    });
    report << path;
    return true;
}

const bench::SideRegistration layerSide("w2-filing-layer", w2Layer);
const bench::SideRegistration directSide("w2-filing-direct", w2Direct);

}  // namespace

void benchFiling() {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tw-bench-XXXXXX"));
    app::prepareProgramFolder(dir.path());
    const QString dbPath = dir.filePath(QStringLiteral("zevudu.mdb"));
    struct Size {
        int w2s;
        int rounds;
        bench::Side layer;
    };
    // More rounds at the smaller sizes, whose runs are short enough for the
    // machine's noise to move one round's figure.
    std::vector<Size> sizes = {{5000, 7, {}}, {20000, 5, {}}, {50000, 3, {}}};
    for (Size& s : sizes) {
        fill(dbPath, s.w2s);
        const bench::Pair p =
            bench::compareSides(QStringLiteral("w2-filing-layer"), QStringLiteral("w2-filing-direct"), {dir.path()}, s.rounds);
        QString why;
        const bool same = bench::sameFile(p.layer.report.value(0), p.direct.report.value(0), &why);
        const QByteArray what = QStringLiteral("W-2 filing run, %L1 W-2s of one employer").arg(s.w2s).toLatin1();
        // The time is held to its goal at the bureau's sizes; every size to the peak.
        if (s.w2s >= 20000)
            bench::comparisonRow(what.constData(), p.layer.side, p.direct.side, 1.5, 100, same, why);
        else
            bench::limitRow(what.constData(), p.layer.side.peakMb, "MB", 100, p.layer.side, same && p.direct.side.ok, why);
        s.layer = p.layer.side;
    }
    const Size& small = sizes.front();
    const Size& large = sizes.back();
    bench::limitRow("  time per W-2 at 50,000 over at 5,000", (large.layer.ms / large.w2s) / (small.layer.ms / small.w2s),
                    "x", 1.3);
    bench::limitRow("  peak memory growth of the run from 5,000 to 50,000", large.layer.peakMb - small.layer.peakMb, "MB", 20);
}
