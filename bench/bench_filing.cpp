// W-2 filing run at a payroll bureau's size: the Illinois state filing (an
// EFW2 file whose every wage record is followed by its state wage record)
// of one employer of 5,000 to 200,000 W-2s and of 500 employers of 100,
// filed through the run, beside a direct program that reads the same rows
// with sqlite3, one pass per employer, and writes the same bytes (the
// state's header, the submitter, employer, wage, state wage, total, state
// total and final records) into a temporary file made durable and renamed,
// as the run's file set does. The two files are compared byte for byte.
// Each side runs in a process of its own; its peak memory is the operating
// system's.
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

// `employers` employers of `count` employees with a W-2 each, every W-2
// with its Illinois wages and tax on line A.
void fill(const QString& path, int employers, int count) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "DELETE FROM W2Dollars; DELETE FROM Employees; DELETE FROM Employers;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *er, *ee, *w2;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer, Country, AddressLine2, "
                       "City, State, EmployerZipCode, StateId) VALUES (?, ?, '1', ?, 'R', 'Y', '2 ELM ST', 'CHICAGO', 'IL', "
                       "'60601', '12345678')",
                       -1, &er, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, MiddleName, LastName, SSN, AddressLine2, "
                       "City, State, ZipCode) VALUES (?, ?, 'JO', 'Q', ?, ?, ?, 'CHICAGO', 'IL', '60601')",
                       -1, &ee, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages, FITWH, SSWages, SSTax, MedicareWages, "
                       "MedicareTax, Box16AState, Box16A_STID, Box17A, Box18A) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'IL', "
                       "'12345678', ?, ?)",
                       -1, &w2, nullptr);
    qint64 employeeNo = 0;
    for (int e = 1; e <= employers; ++e) {
        const QByteArray name = "EMPLOYER " + QByteArray::number(e);
        const QByteArray ein = QByteArray::number(987000000 + e);
        sqlite3_reset(er);
        sqlite3_bind_int64(er, 1, e);
        sqlite3_bind_text(er, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(er, 3, ein.constData(), int(ein.size()), SQLITE_TRANSIENT);
        sqlite3_step(er);
        for (int i = 1; i <= count; ++i) {
            ++employeeNo;
            char last[32], ssn[32], street[32];
            std::snprintf(last, sizeof last, "EMPLOYEE%lld", employeeNo);
            // Numbers the SSA issues (no group 00, no serial 0000), which the
            // wage record carries as they are.
            std::snprintf(ssn, sizeof ssn, "101%02lld%04lld", 10 + employeeNo / 9999, employeeNo % 9999 + 1);
            std::snprintf(street, sizeof street, "%d OAK ST", i % 997 + 1);
            sqlite3_reset(ee);
            sqlite3_bind_int64(ee, 1, employeeNo);
            sqlite3_bind_int64(ee, 2, e);
            sqlite3_bind_text(ee, 3, last, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(ee, 4, ssn, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(ee, 5, street, -1, SQLITE_TRANSIENT);
            sqlite3_step(ee);
            const double wages = 20000 + (i % 5000) + (i % 100) / 100.0;
            const double values[] = {wages, 1000 + (i % 37) / 100.0, wages, 1240.25, wages, 290.05, wages, 990.0 + (i % 10)};
            sqlite3_reset(w2);
            sqlite3_bind_int64(w2, 1, e);
            sqlite3_bind_int64(w2, 2, employeeNo);
            for (int k = 0; k < 8; ++k) sqlite3_bind_double(w2, k + 3, values[k]);
            sqlite3_step(w2);
        }
    }
    for (sqlite3_stmt* st : {er, ee, w2}) sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The run's questions answered for the Illinois filing: a state filing, of
// IL; Yes to every other question but the control number's.
class StateAnswers : public bench::Answers {
public:
    int messageBox(const ui::MessageBoxRequest& r) override {
        if (r.title == QLatin1String("Type of Filing Federal or State")) return ui::mb::No;
        return bench::Answers::messageBox(r);
    }
    QString inputBox(const ui::InputBoxRequest& r) override {
        return r.prompt.contains(QLatin1String("STate abbreviation")) ? QStringLiteral("IL") : r.defaultText;
    }
};

w2::efile::FilingRequest benchRequest(int employers) {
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
    for (int e = 1; e <= employers; ++e) request.employers.push_back(e);
    return request;
}

bool w2Layer(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
    bench::startProgramIn(args.value(0), std::make_unique<StateAnswers>());
    print::PrintOutput::setCaptureSink([](const print::PrintJob&) {});
    const QString folder = QDir(args.value(0)).filePath(QStringLiteral("EFILE"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const w2::efile::FilingRequest r = benchRequest(args.value(1).toInt());
    print::Printer printer;
    const auto screen = bench::openedByTheScreen("zevudu.mdb");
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
// in one order: boxes 1 to 7 and 10, then box 12 codes and box 11.
constexpr int kRwAmounts[] = {188, 199, 210, 221, 232, 243, 254, 276, 287, 298, 309, 320, 331,
                              353, 364, 375, 386, 408, 419, 430, 441, 452, 463, 474};
constexpr int kRtAmounts[] = {10, 25, 40, 55, 70, 85, 100, 130, 145, 160, 175, 190, 205,
                              235, 250, 265, 280, 310, 340, 355, 370, 385, 295, 400};

// Where a box 12 code's amount goes among the wage record's amounts (by
// index into kRwAmounts), kOptional for a code of the optional record, -1
// for a code carried nowhere.
constexpr int kOptional = -2;
int box12Place(const unsigned char* code) {
    static const struct {
        const char* code;
        int place;
    } places[] = {{"C", 17},        {"D", 8},         {"E", 9},         {"F", 10},        {"G", 11},
                  {"H", 12},        {"V", 18},        {"W", 14},        {"Q", 16},        {"Y", 19},
                  {"AA", 20},       {"BB", 21},       {"DD", 22},       {"FF", 23},       {"A", kOptional},
                  {"B", kOptional}, {"M", kOptional}, {"N", kOptional}, {"R", kOptional}, {"S", kOptional},
                  {"T", kOptional}, {"Z", kOptional}, {"EE", kOptional}, {"GG", kOptional}, {"HH", kOptional}};
    if (!code) return -1;
    char c[3] = {};
    for (int i = 0; i < 2 && code[i] && code[i] != ' '; ++i) c[i] = char(std::toupper(code[i]));
    for (const auto& p : places)
        if (std::strcmp(p.code, c) == 0) return p.place;
    return -1;
}

long long cents(sqlite3_stmt* st, int i) { return std::llround(sqlite3_column_double(st, i) * 100); }
const unsigned char* col(sqlite3_stmt* st, int i) { return sqlite3_column_text(st, i); }

void submitterBlock(Record& ra, int at) {
    ra.text(at + 0, "TAX HELP LLC");
    ra.text(at + 79, "1 MAIN ST");
    ra.text(at + 101, "HARTFORD");
    ra.text(at + 123, "CT06101");
}

// One employer's block: its RE record, each W-2's RW and RS records, its RT
// and RV records. Returns the number of W-2s written; `optionalRecord` is
// set when a W-2 holds an amount of the optional records.
long long employerBlock(sqlite3_stmt* er, sqlite3_stmt* ee, sqlite3_stmt* w2, const std::function<void(const Record&)>& write,
                        bool& optionalRecord) {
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

    bool haveEmployee = sqlite3_step(ee) == SQLITE_ROW;
    long long count = 0, totals[std::size(kRwAmounts)] = {}, stateWages = 0, stateTax = 0;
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
        if (sqlite3_column_int64(ee, 15) != 0) {
            rw.text(132, 2, col(ee, 9));
            rw.text(134, 5, col(ee, 10));
            rw.text(139, 4, col(ee, 11));
        } else {
            rw.text(148, 23, col(ee, 16));
            rw.text(171, 15, col(ee, 17));
            rw.text(186, 2, col(ee, 18));
        }
        long long amount[std::size(kRwAmounts)] = {};
        for (int k = 0; k < 8; ++k) amount[k] = cents(w2, 1 + k);
        amount[sqlite3_column_int64(w2, 11) ? 13 : 15] = cents(w2, 10);
        optionalRecord = optionalRecord || cents(w2, 9) != 0;
        for (int e = 0; e < 4; ++e) {
            const int place = box12Place(col(w2, 12 + 2 * e));
            const long long c = cents(w2, 13 + 2 * e);
            if (place >= 0) amount[place] += c;
            else if (place == kOptional) optionalRecord = optionalRecord || c != 0;
        }
        for (int k = 0; k < int(std::size(kRwAmounts)); ++k) {
            rw.number(kRwAmounts[k], 11, amount[k]);
            totals[k] += amount[k];
        }
        rw.text(486, sqlite3_column_int64(ee, 12) ? "1" : "0");
        rw.text(488, sqlite3_column_int64(ee, 13) ? "1" : "0");
        rw.text(489, sqlite3_column_int64(ee, 14) ? "1" : "0");
        write(rw);

        // The state wage record: the employee as the wage record names
        // them, the state account and line A's state wages and tax; the
        // Illinois file gives the local fields as zeros.
        Record rs("RS");
        rs.text(3, "17");
        std::memcpy(rs.c + 9, rw.c + 2, 9);       // SSN
        std::memcpy(rs.c + 18, rw.c + 11, 15 + 15 + 20 + 4 + 22 + 22 + 22 + 2 + 5 + 4);  // name and address
        rs.text(248, 20, col(w2, 20));
        rs.text(274, "17");
        const long long wages = cents(w2, 21), tax = cents(w2, 22);
        rs.number(276, 11, wages);
        rs.number(287, 11, tax);
        rs.number(309, 11, 0);
        rs.number(320, 11, 0);
        write(rs);
        stateWages += wages;
        stateTax += tax;
        ++count;
    }
    Record rt("RT");
    rt.number(3, 7, count);
    for (int k = 0; k < int(std::size(kRtAmounts)); ++k) rt.number(kRtAmounts[k], 15, totals[k]);
    rt.number(325, 15, 0);
    write(rt);
    Record rv("RV");
    rv.number(3, 7, count);
    rv.number(10, 15, stateWages);
    rv.number(25, 15, stateTax);
    write(rv);
    return count;
}

bool w2Direct(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
    const QString folder = QDir(args.value(0)).filePath(QStringLiteral("direct"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("W2REPORT.TXT"));
    const QString dbPath = QDir(args.value(0)).filePath(QStringLiteral("zevudu.mdb"));
    const int employers = args.value(1).toInt();
    bool optionalRecord = false;
    work.time([&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(dbPath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        FILE* f = bench::openTemporary(path);
        const auto write = [&](const Record& r) { std::fwrite(r.c, 1, sizeof r.c, f); };

        Record header("**");
        header.text(1, "***HEADER***ILEFW2***");
        write(header);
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

        // What a wage record carries: the employee's name, address (US or
        // foreign) and marks; every amount of the W-2 with a place in the
        // wage or the optional record, the four box 12 entries, and line A's
        // state account, wages and tax.
        sqlite3_stmt *er, *ee, *w2;
        sqlite3_prepare_v2(db, "SELECT Pyr_Taxid, EmployerName1, AddressLine2, City, State, EmployerZipCode, TypePayer "
                               "FROM Employers WHERE EmployerNo = ?",
                           -1, &er, nullptr);
        sqlite3_prepare_v2(db, "SELECT EmployeeNo, SSN, FirstName, MiddleName, LastName, Suffix, AddressLine1, AddressLine2, "
                               "City, State, ZipCode, ZipCodeExtension, StatEmp, PenPlan, LegalRep, USAddress, ForeignState, "
                               "ForeignPostalCode, ForeignCountryCode FROM Employees WHERE EmployerNo = ? ORDER BY EmployeeNo",
                           -1, &ee, nullptr);
        sqlite3_prepare_v2(db, "SELECT EmployeeNo, FedWages, FITWH, SSWages, SSTax, MedicareWages, MedicareTax, SSTips, "
                               "DependentCare, AllocatedTips, NonQualPlans, Sec457, Box13Desc1, Box13Amt1, Box13Desc2, "
                               "Box13Amt2, Box13Desc3, Box13Amt3, Box13Desc4, Box13Amt4, Box16A_STID, Box17A, Box18A "
                               "FROM W2Dollars WHERE EmployerNo = ? ORDER BY EmployeeNo",
                           -1, &w2, nullptr);
        long long count = 0;
        for (int e = 1; e <= employers; ++e) {
            for (sqlite3_stmt* st : {er, ee, w2}) {
                sqlite3_reset(st);
                sqlite3_bind_int64(st, 1, e);
            }
            count += employerBlock(er, ee, w2, write, optionalRecord);
        }
        Record rf("RF");
        rf.number(8, 9, count);
        write(rf);

        bench::makeDurable(f, path);
        for (sqlite3_stmt* st : {er, ee, w2}) sqlite3_finalize(st);
        sqlite3_close(db);
    });
    report << path;
    // The optional records (RO, RU) are not written here: a fixture that
    // needs them is one this program cannot stand beside.
    return !optionalRecord;
}

const bench::SideRegistration layerSide("w2-filing-layer", w2Layer);
const bench::SideRegistration directSide("w2-filing-direct", w2Direct);

}  // namespace

void benchFiling() {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tw-bench-XXXXXX"));
    app::prepareProgramFolder(dir.path());
    const QString dbPath = dir.filePath(QStringLiteral("zevudu.mdb"));
    // More rounds at the smaller sizes, whose runs are short enough for the
    // machine's noise to move one round's figure; the time is held to its
    // goal at the bureau's sizes, every size to the peak.
    const bench::FileRows rows{"w2-filing-layer", "w2-filing-direct",
                               "W-2 filing run, Illinois, %L1 employer(s) of %L2 W-2s",
                               {{1, 5000, 7, false},
                                {1, 50000, 5, true},
                                {1, 200000, bench::MinimumRounds, true},
                                {500, 100, 5, true}},
                               1.5, 100};
    const std::vector<bench::Side> sides =
        bench::fileRows(rows, dir.path(), [&](int owners, int size) { fill(dbPath, owners, size); });
    const bench::Side& small = sides[0];
    const bench::Side& large = sides[2];
    const double perW2 = (large.ms / rows.sizes[2].size) / (small.ms / rows.sizes[0].size);
    bench::limitRow("  time per W-2 at 200,000 over at 5,000", perW2, "x", 1.3);
    bench::limitRow("  peak memory growth of the run from 5,000 to 200,000", large.peakMb - small.peakMb, "MB", 20);
}
