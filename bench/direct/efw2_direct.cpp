// The direct program of the W-2 filing rows of the bench: a process of its
// own that links SQLite alone and writes the EFW2 file of the bench's
// employers as lean as such a program can be. It reads the W-2 database with
// sqlite3, one pass over each employer's employees and W-2s in key order, and
// writes the same bytes as the filing run: the submitter, employer, wage,
// total and final records, and in the Illinois state filing the state's
// header, each wage record's state wage record and the state total record,
// into a temporary file made durable and renamed, as the run's file set does.
//
//   tarnwell_efw2_direct federal|illinois FOLDER EMPLOYERS [ROUND]
//
// It writes FOLDER/direct/W2REPORT.TXT and ends with the lines the bench
// reads of each side: "@report PATH" and "@side OK -1 PEAK_MB" (no time of
// its own: the bench times the whole process).
#include "DirectRecord.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

// One 512-character record with its line end.
using Record = bench::DirectRecord<512>;

// The wage record's amount fields (11 positions) and the total record's (15),
// in one order: boxes 1 to 7 and 10, then box 12 codes and box 11.
constexpr int kRwAmounts[] = {188, 199, 210, 221, 232, 243, 254, 276, 287, 298, 309, 320, 331,
                              353, 364, 375, 386, 408, 419, 430, 441, 452, 463, 474};
constexpr int kRtAmounts[] = {10, 25, 40, 55, 70, 85, 100, 130, 145, 160, 175, 190, 205,
                              235, 250, 265, 280, 310, 340, 355, 370, 385, 295, 400};
constexpr int kAmounts = int(sizeof kRwAmounts / sizeof kRwAmounts[0]);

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
    if (!code || !code[0] || code[0] == ' ') return -1;
    char c[3] = {};
    for (int i = 0; i < 2 && code[i] && code[i] != ' '; ++i) c[i] = char(std::toupper(code[i]));
    for (const auto& p : places)
        if (std::strcmp(p.code, c) == 0) return p.place;
    return -1;
}

using bench::cents;
using bench::col;

FILE* out = nullptr;
void write(const Record& r) { std::fwrite(r.c, 1, sizeof r.c, out); }

void submitterBlock(Record& ra, int at) {
    ra.text(at + 0, "TAX HELP LLC");
    ra.text(at + 79, "1 MAIN ST");
    ra.text(at + 101, "HARTFORD");
    ra.text(at + 123, "CT06101");
}

// One employer's block: its RE record, each W-2's RW (and in the Illinois
// filing RS) record, its RT (and RV) record. Returns the number of W-2s
// written; `optionalRecord` is set when a W-2 holds an amount of the
// optional records, which this program does not write.
long long employerBlock(sqlite3_stmt* er, sqlite3_stmt* ee, sqlite3_stmt* w2, bool illinois, bool& optionalRecord) {
    if (sqlite3_step(er) != SQLITE_ROW) return 0;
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
    long long count = 0, totals[kAmounts] = {}, stateWages = 0, stateTax = 0;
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
        long long amount[kAmounts] = {};
        for (int k = 0; k < 8; ++k) amount[k] = cents(w2, 1 + k);
        amount[sqlite3_column_int64(w2, 11) ? 13 : 15] = cents(w2, 10);
        optionalRecord = optionalRecord || cents(w2, 9) != 0;
        for (int e = 0; e < 4; ++e) {
            const int place = box12Place(col(w2, 12 + 2 * e));
            const long long c = cents(w2, 13 + 2 * e);
            if (place >= 0) amount[place] += c;
            else if (place == kOptional) optionalRecord = optionalRecord || c != 0;
        }
        for (int k = 0; k < kAmounts; ++k) {
            rw.number(kRwAmounts[k], 11, amount[k]);
            totals[k] += amount[k];
        }
        rw.text(486, sqlite3_column_int64(ee, 12) ? "1" : "0");
        rw.text(488, sqlite3_column_int64(ee, 13) ? "1" : "0");
        rw.text(489, sqlite3_column_int64(ee, 14) ? "1" : "0");
        write(rw);
        ++count;
        if (!illinois) continue;

        // The state wage record: the employee as the wage record names
        // them, the state account and line A's state wages and tax; the
        // Illinois file gives the local fields as zeros.
        Record rs("RS");
        rs.text(3, "17");
        std::memcpy(rs.c + 9, rw.c + 2, 9);                                               // SSN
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
    }
    Record rt("RT");
    rt.number(3, 7, count);
    for (int k = 0; k < kAmounts; ++k) rt.number(kRtAmounts[k], 15, totals[k]);
    rt.number(325, 15, 0);
    write(rt);
    if (illinois) {
        Record rv("RV");
        rv.number(3, 7, count);
        rv.number(10, 15, stateWages);
        rv.number(25, 15, stateTax);
        write(rv);
    }
    return count;
}

// The whole file into `out`: the submitter record, each employer's block
// and the final record. `optionalRecord` is set when a W-2 needs an
// optional record.
bool writeReport(sqlite3* db, bool illinois, int employers, bool& optionalRecord) {
    if (illinois) {
        Record header("**");
        header.text(1, "***HEADER***ILEFW2***");
        write(header);
    }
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
    // foreign) and marks; every amount of the W-2 with a place in the wage or
    // the optional record, the four box 12 entries, and line A's state
    // account, wages and tax.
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
        count += employerBlock(er, ee, w2, illinois, optionalRecord);
    }
    Record rf("RF");
    rf.number(8, 9, count);
    write(rf);
    for (sqlite3_stmt* st : {er, ee, w2}) sqlite3_finalize(st);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s federal|illinois FOLDER EMPLOYERS [ROUND]\n", argv[0]);
        return 2;
    }
    const bool illinois = std::strcmp(argv[1], "illinois") == 0;
    const std::string folder = std::string(argv[2]) + "/direct";
    mkdir(folder.c_str(), 0700);
    const std::string path = folder + "/W2REPORT.TXT";
    const std::string dbPath = std::string(argv[2]) + "/zevudu.mdb";
    const int employers = std::atoi(argv[3]);

    sqlite3* db = bench::openChecked(dbPath);
    if (!db) return 1;
    bool optionalRecord = false;
    const bool written = bench::writeDurable(path, [&](FILE* file) {
        out = file;
        return writeReport(db, illinois, employers, optionalRecord);
    });
    sqlite3_close(db);
    // The optional records (RO, RU) are not written here: a fixture that
    // needs them is one this program cannot stand beside.
    const bool ok = written && !optionalRecord;
    std::printf("@report %s\n@side %d -1 %.1f\n", path.c_str(), ok ? 1 : 0, bench::peakMb());
    return ok ? 0 : 1;
}
