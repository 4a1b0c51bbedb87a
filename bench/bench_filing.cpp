// W-2 filing run at a payroll bureau's size: 5,000, 20,000 and 50,000 W-2s of
// one employer filed through the run, beside a direct program that reads the
// same rows with sqlite3 and writes records of the same length with fwrite.
// Both files are compared record by record (count, length, the SSN and wage
// fields of every wage record) so that both sides are known to do the same work.
#include "BenchGoals.h"

#include "app/ProgramFolder.h"
#include "platform/core/Paths.h"
#include "platform/print/PrintOutput.h"
#include "platform/print/Printer.h"
#include "w2/efile/FilingRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <sqlite3.h>
#include <string>
#include <unordered_map>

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

// A text column into a left-justified, blank-filled field of `width`, in capitals.
void put(char* rec, int start, int width, const unsigned char* text) {
    int n = 0;
    if (text)
        for (; text[n] && n < width; ++n) rec[start - 1 + n] = char(std::toupper(text[n]));
}
// An amount column (stored dollars) as right-justified cents, zero-filled.
long long centsOf(sqlite3_stmt* st, int col) {
    if (sqlite3_column_type(st, col) == SQLITE_INTEGER) return sqlite3_column_int64(st, col) * 100;
    return std::llround(sqlite3_column_double(st, col) * 100);
}
void putCents(char* rec, int start, int width, long long cents) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", width, cents);
    std::memcpy(rec + start - 1, buf, size_t(width));
}

struct Staff {
    std::string ssn, first, middle, last, address, city, state, zip;
};

// The direct program: the employer's employees by key and its W-2s in key
// order, each W-2 a 512-character record with its line end.
void direct(const QString& dbPath, const QString& out) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(dbPath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    FILE* f = std::fopen(out.toLocal8Bit().constData(), "wb");
    char rec[514];
    auto blank = [&](const char* id) {
        std::memset(rec, ' ', 512);
        rec[0] = id[0];
        rec[1] = id[1];
        rec[512] = '\r';
        rec[513] = '\n';
    };
    auto write = [&] { std::fwrite(rec, 1, sizeof rec, f); };
    blank("RA");
    write();
    blank("RE");
    write();
    sqlite3_stmt *ee, *w2;
    sqlite3_prepare_v2(db, "SELECT * FROM Employees WHERE EmployerNo = ? ORDER BY EmployeeNo", -1, &ee, nullptr);
    sqlite3_prepare_v2(db, "SELECT * FROM W2Dollars WHERE EmployerNo = ? ORDER BY EmployeeNo", -1, &w2, nullptr);
    sqlite3_bind_int64(ee, 1, 7);
    sqlite3_bind_int64(w2, 1, 7);
    auto col = [](sqlite3_stmt* st, const char* name) {
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            if (strcasecmp(sqlite3_column_name(st, i), name) == 0) return i;
        return -1;
    };
    const int eNo = col(ee, "EmployeeNo"), eSsn = col(ee, "SSN"), eFirst = col(ee, "FirstName"),
              eMiddle = col(ee, "MiddleName"), eLast = col(ee, "LastName"), eAddr = col(ee, "AddressLine2"),
              eCity = col(ee, "City"), eState = col(ee, "State"), eZip = col(ee, "ZipCode");
    const int wNo = col(w2, "EmployeeNo");
    const int amounts[] = {col(w2, "FedWages"), col(w2, "FITWH"),         col(w2, "SSWages"),
                           col(w2, "SSTax"),    col(w2, "MedicareWages"), col(w2, "MedicareTax")};
    std::unordered_map<long long, Staff> staff;
    auto s = [](sqlite3_stmt* st, int c) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c))); };
    while (sqlite3_step(ee) == SQLITE_ROW)
        staff.emplace(sqlite3_column_int64(ee, eNo), Staff{s(ee, eSsn), s(ee, eFirst), s(ee, eMiddle), s(ee, eLast),
                                                           s(ee, eAddr), s(ee, eCity), s(ee, eState), s(ee, eZip)});
    long long count = 0, total = 0;
    while (sqlite3_step(w2) == SQLITE_ROW) {
        const Staff& e = staff.at(sqlite3_column_int64(w2, wNo));
        blank("RW");
        auto u = [](const std::string& t) { return reinterpret_cast<const unsigned char*>(t.c_str()); };
        put(rec, 3, 9, u(e.ssn));
        put(rec, 12, 15, u(e.first));
        put(rec, 27, 15, u(e.middle));
        put(rec, 42, 20, u(e.last));
        put(rec, 88, 22, u(e.address));
        put(rec, 110, 22, u(e.city));
        put(rec, 132, 2, u(e.state));
        put(rec, 134, 5, u(e.zip));
        for (int k = 0; k < 6; ++k) putCents(rec, 188 + 11 * k, 11, centsOf(w2, amounts[k]));
        total += centsOf(w2, amounts[0]);
        ++count;
        write();
    }
    blank("RT");
    putCents(rec, 3, 7, count);
    putCents(rec, 10, 15, total);
    write();
    blank("RF");
    putCents(rec, 8, 9, count);
    write();
    sqlite3_finalize(ee);
    sqlite3_finalize(w2);
    std::fclose(f);
    sqlite3_close(db);
}

// Whether both files hold the same records: the same count and length, and
// in every wage record the same SSN and the same six amounts.
bool sameRecords(const QString& a, const QString& b, int count) {
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
    const QByteArray x = fa.readAll(), y = fb.readAll();
    if (x.size() != y.size() || x.size() != qsizetype(count + 4) * 514) return false;
    for (qsizetype at = 0; at < x.size(); at += 514) {
        if (x.mid(at, 2) != y.mid(at, 2)) return false;
        if (x.mid(at, 2) == "RW" && (x.mid(at + 2, 9) != y.mid(at + 2, 9) || x.mid(at + 187, 66) != y.mid(at + 187, 66)))
            return false;
    }
    return x.mid(x.size() - 514 + 7, 9) == y.mid(y.size() - 514 + 7, 9);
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

// The peak memory of one run in a process of its own (MB), or -1 when the
// child failed: a process's high-water mark says what the run needed, which
// a run measured inside the bench cannot once the bench has used more.
double childPeakMb(const char* side, const QString& folder) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--filing-child"), QString::fromLatin1(side), folder});
    p.waitForFinished(300000);
    bool ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    const double mb = QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? mb : -1;
}

}  // namespace

// The child's side: one filing run (or the direct program) over the bench's
// database in `folder`, then the process's peak memory on standard output.
int filingChild(const QString& side, const QString& folder) {
    Paths::setProgramFolder(folder);
    QDir::setCurrent(folder);
    auto oldDialogs = ui::installDialogService(std::make_unique<bench::Answers>());
    print::PrintOutput::setCaptureSink([](const print::PrintJob&) {});
    const QString dbPath = QDir(folder).filePath(QStringLiteral("zevudu.mdb"));
    if (side == QLatin1String("layer")) {
        QFile::remove(QDir(folder).filePath(QStringLiteral("EFILE/W2REPORT.TXT")));
        print::Printer printer;
        if (!w2::efile::runFiling(benchRequest(), dbPath, printer).completed) return 1;
    } else {
        direct(dbPath, QDir(folder).filePath(QStringLiteral("direct.txt")));
    }
    std::printf("%.1f\n", bench::peakMb());
    std::fflush(stdout);
    print::PrintOutput::setCaptureSink({});
    ui::installDialogService(std::move(oldDialogs));
    return 0;
}

void benchFiling() {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tw-bench-XXXXXX"));
    const QString oldFolder = Paths::programFolder();
    const QString oldCurrent = QDir::currentPath();
    Paths::setProgramFolder(dir.path());
    app::prepareProgramFolder(dir.path());
    QDir(dir.path()).mkdir(QStringLiteral("EFILE"));
    QDir::setCurrent(dir.path());
    auto oldDialogs = ui::installDialogService(std::make_unique<bench::Answers>());
    print::PrintOutput::setCaptureSink([](const print::PrintJob&) {});
    const QString dbPath = dir.filePath(QStringLiteral("zevudu.mdb"));
    const QString layerFile = dir.filePath(QStringLiteral("EFILE/W2REPORT.TXT"));
    const QString directFile = dir.filePath(QStringLiteral("direct.txt"));

    const w2::efile::FilingRequest request = benchRequest();

    struct Size {
        int w2s;
        double layerMs, directMs, layerPeak, directPeak;
    };
    std::vector<Size> sizes;
    for (int n : {5000, 20000, 50000}) {
        fill(dbPath, n);
        std::vector<double> layer, straight;
        bool completed = true, same = true;
        // More rounds at the smaller sizes, whose runs are short enough for
        // the machine's noise to move one round's figure.
        const int rounds = n <= 5000 ? 9 : n <= 20000 ? 5 : 3;
        for (int rep = 0; rep < rounds; ++rep) {
            QFile::remove(layerFile);
            auto t = bench::Clock::now();
            print::Printer printer;
            completed = completed && w2::efile::runFiling(request, dbPath, printer).completed;
            layer.push_back(bench::msSince(t));
            t = bench::Clock::now();
            direct(dbPath, directFile);
            straight.push_back(bench::msSince(t));
            same = same && sameRecords(layerFile, directFile, n);
        }
        const double layerPeak = childPeakMb("layer", dir.path());
        const double directPeak = childPeakMb("direct", dir.path());
        completed = completed && layerPeak > 0 && directPeak > 0;
        const QByteArray what = QStringLiteral("W-2 filing run, %L1 W-2s of one employer").arg(n).toLatin1();
        bench::goalRow(what.constData(), bench::median(layer), bench::median(straight), 2.0, completed && same);
        sizes.push_back({n, bench::median(layer), bench::median(straight), layerPeak, directPeak});
    }
    const Size& small = sizes.front();
    const Size& large = sizes.back();
    const double perSmall = small.layerMs / small.w2s, perLarge = large.layerMs / large.w2s;
    std::printf("  time per W-2: %.4f ms at %d, %.4f ms at %d, %.4f ms at %d\n", perSmall, small.w2s,
                sizes[1].layerMs / sizes[1].w2s, sizes[1].w2s, perLarge, large.w2s);
    bench::limitRow("  time per W-2 at 50,000 over at 5,000", perLarge / perSmall, "x", 1.3);
    std::printf("  peak memory of a process that files: %.1f MB at %d, %.1f MB at %d, %.1f MB at %d "
                "(the direct program in the same executable: %.1f MB at %d, %.1f MB at %d)\n",
                small.layerPeak, small.w2s, sizes[1].layerPeak, sizes[1].w2s, large.layerPeak, large.w2s, small.directPeak,
                small.w2s, large.directPeak, large.w2s);
    bench::limitRow("  peak memory of the run at 50,000", large.layerPeak, "MB", 100);
    bench::limitRow("  peak memory growth from 5,000 to 50,000", large.layerPeak - small.layerPeak, "MB", 20);

    print::PrintOutput::setCaptureSink({});
    ui::installDialogService(std::move(oldDialogs));
    QDir::setCurrent(oldCurrent);
    Paths::setProgramFolder(oldFolder);
}
