// The direct program of the 1099 filing rows of the bench: a process of its
// own that links SQLite alone and writes the bench's payers' 1099-NEC and
// 1099-INT files as lean as such a program can be. It checks the database
// first, as the program does at a file's first opening (the engine's quick
// check), then reads it with sqlite3, one pass per payer and form type over
// the payer's payees and amounts in key order, and writes the same bytes as
// the filing run: the transmitter, payer, payee, end-of-payer and
// end-of-transmission records, each file into a temporary file made durable
// and renamed, as the run's file set does.
//
//   tarnwell_fire_direct FOLDER PAYERS [ROUND]
//
// It reads FOLDER/db1099.mdb, writes FOLDER/direct/nec/irstax.001 and
// FOLDER/direct/int/irstax.001 and ends with the lines the bench reads of
// each side: "@report PATH" for each file, in that order, and
// "@side OK -1 PEAK_MB" (no time of its own: the bench times the whole
// process).
#include "DirectRecord.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// One 748-character record with its line end.
struct Record : bench::DirectRecord<748> {
    explicit Record(char id) : DirectRecord(std::string(1, id).c_str()) {}
};

using bench::cents;
using bench::col;

// The two form types the bench files (bench_fire.cpp), each in a file of its
// own: the filing's form type code, the type of return its payer record
// names and the folder of its file.
struct Filed {
    const char* formCode;
    const char* typeOfReturn;
    const char* folder;
};
constexpr Filed kFiled[] = {{"E", "NE", "nec"}, {"6", "6 ", "int"}};

// The transmitter's two marks, as the bench's filing request gives them,
// which every payer's A record of the run takes (foreign entity indicator at
// 52, transfer agent indicator at 133), whatever the payer's own row holds.
constexpr bool kUsTransmitter = true;
constexpr bool kTransferAgent = false;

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
// records, and the F record, written to `out`. False when a statement could
// not be prepared.
bool writeFile(sqlite3* db, const Filed& filed, int payers, FILE* out) {
    const DirectForm& form = directForm(filed);
    const bool nec = filed.formCode[0] == 'E';
    const int amounts = int(form.codes.size());
    long long sequence = 0;
    const auto write = [&](const Record& r) { std::fwrite(r.c, 1, sizeof r.c, out); };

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

    sqlite3_stmt *pr = nullptr, *pe = nullptr, *d = nullptr;
    sqlite3_prepare_v2(db, "SELECT Pyr_TaxId, Payernmcon, PayerName1, PayerName2, Payer_Str, Payer_City, Payer_ST, "
                           "Payer_ZIP, PayerPhone FROM Payers WHERE PayerNo = ?",
                       -1, &pr, nullptr);
    sqlite3_prepare_v2(db, "SELECT PayeeNo, PayeeName1, PayeeName2, PayeeStr, PayeeCity, PayeeState, PayeeZip, PayeeTaxId, "
                           "TaxIdType, NameControl, DeptNo, TIN_Not, Ctry_Code FROM Payees WHERE PayerNo = ? ORDER BY PayeeNo",
                       -1, &pe, nullptr);
    const std::string dq = std::string("SELECT PayeeNo, PayerAcct, ") + form.amounts + ", " + form.tail + ", StateTaxWH" +
                           " FROM Dollars WHERE PayerNo = ? AND Cor_RetInd = 0 AND FormNo = ? ORDER BY PayeeNo";
    sqlite3_prepare_v2(db, dq.c_str(), -1, &d, nullptr);
    const bool prepared = pr && pe && d;
    long long allPayees = 0;
    for (int payer = 1; prepared && payer <= payers; ++payer) {
        for (sqlite3_stmt* st : {pr, pe, d}) {
            sqlite3_reset(st);
            sqlite3_bind_int64(st, 1, payer);
        }
        sqlite3_bind_text(d, 2, filed.formCode, -1, SQLITE_STATIC);
        sqlite3_step(pr);
        const long payerAt = std::ftell(out);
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
        std::fseek(out, payerAt, SEEK_SET);
        write(a);
        std::fseek(out, 0, SEEK_END);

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
    std::fseek(out, 0, SEEK_SET);
    write(t);

    for (sqlite3_stmt* st : {pr, pe, d}) sqlite3_finalize(st);
    return prepared;
}

// The file of one form type at `path`. False when any step failed.
bool fileOf(sqlite3* db, const Filed& filed, int payers, const std::string& path) {
    std::remove(path.c_str());  // no file of an earlier round left to compare
    return bench::writeDurable(path, [&](FILE* out) { return writeFile(db, filed, payers, out); });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER PAYERS [ROUND]\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/direct";
    const std::string dbPath = std::string(argv[1]) + "/db1099.mdb";
    const int payers = std::atoi(argv[2]);

    sqlite3* db = bench::openChecked(dbPath);
    if (!db) return 1;

    mkdir(folder.c_str(), 0700);
    bool ok = true;
    std::vector<std::string> paths;
    for (const Filed& f : kFiled) {
        const std::string formFolder = folder + "/" + f.folder;
        mkdir(formFolder.c_str(), 0700);
        paths.push_back(formFolder + "/irstax.001");
        ok = fileOf(db, f, payers, paths.back()) && ok;
    }
    sqlite3_close(db);

    for (const std::string& path : paths) std::printf("@report %s\n", path.c_str());
    std::printf("@side %d -1 %.1f\n", ok ? 1 : 0, bench::peakMb());
    return ok ? 0 : 1;
}
