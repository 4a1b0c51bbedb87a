#pragma once
// The rows of the 1099 database that a filing run reads: a payer, a payee and
// an amount record, read by name from the current row of a record set. A text
// column without a value reads as an empty text and a Yes/No column as No; an
// amount column without a value reads as 0 and is named in the row's list of
// such columns, so that the run can refuse to file it.
#include "platform/core/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <string_view>
#include <vector>

namespace tw::db {
class Recordset;
}

namespace tw::f1099::efile {

struct PayerRow {
    qint64 payerNo = 0;
    QString name1, name2, street, city, state, zip, nameControl, phone, tin, idType, stateId;
    bool fatca = false;
    bool transferAgent = false;  // XferAgent: the second name line names the payer's transfer agent
};

struct PayeeRow {
    qint64 payeeNo = 0;
    QString name1, name2, street, city, state, zip, tin, tinType, nameControl, deptNo;
    bool secondTinNotice = false;  // TIN_Not
    bool usAddress = false;        // Ctry_Code
};

// The money columns of an amount record, by index.
enum Money : int {
    Amt_1, Amt_2, Amt_3, Amt_4, Amt_5, Amt_6, Amt_7, Amt_8, Amt_9, Amt_10, Amt_11, Amt_12, Amt_13, Amt_14,
    Amt_15, Amt_16, Amt_17, Amt_18, Amt_15a, Amt_15b, T_Emcontrb, StateTaxWH, Amt_9B, Amt_10B, Amt_12B,
    MoneyColumns
};
inline constexpr const char* kMoneyColumnNames[MoneyColumns] = {
    "Amt_1",  "Amt_2",  "Amt_3",  "Amt_4",   "Amt_5",   "Amt_6",      "Amt_7",      "Amt_8",  "Amt_9",
    "Amt_10", "Amt_11", "Amt_12", "Amt_13",  "Amt_14",  "Amt_15",     "Amt_16",     "Amt_17", "Amt_18",
    "Amt_15a", "Amt_15b", "T_Emcontrb", "StateTaxWH", "Amt_9B", "Amt_10B", "Amt_12B"};
const char* moneyColumnName(int column);
// The index of a money column by its name; throws std::logic_error for any other name.
int moneyColumnIndex(const char* name);
// The same while the program compiles: a name of no money column does not compile.
consteval Money moneyColumnOf(std::string_view name) {
    for (int c = 0; c < MoneyColumns; ++c)
        if (name == kMoneyColumnNames[c]) return Money(c);
    throw "not a money column of an amount record";
}

struct DollarsRow {
    qint64 payerNo = 0;
    qint64 payeeNo = 0;
    QString formNo;
    bool corrected = false;
    QString payerAcct;
    std::array<tw::Currency, MoneyColumns> money{};
    QStringList moneyWithoutValue;  // the money columns that hold no value
    QString dsc[5];                 // DSC_1 .. DSC_5
    QString stIdnum, stIdnumB, forCtry, locNameB, cusipNo, acquiredDate, transDesc, propertyAddress,
        propertyDesc, classOfStock, year, yrPercnt;
    QDate transDate;                // invalid when the column holds no date
    qint64 numberOfShares = 0;

    tw::Currency operator[](Money m) const { return money[m]; }
    // The amount of a money column named as the box maps name it.
    tw::Currency amountOf(const char* column) const { return money[moneyColumnIndex(column)]; }
};

PayerRow readPayer(const db::Recordset& rs);

// Reads the payee rows of one record set, its columns looked up once.
class PayeeReader {
public:
    explicit PayeeReader(const db::Recordset& rs);
    PayeeRow read() const;
    // Into a row read before, whose texts keep their buffers.
    void read(PayeeRow& row) const;
    // The current row's payee number alone: a walk by key reads whole only
    // the rows it stops at.
    qint64 key() const;

private:
    const db::Recordset& rs_;
    std::vector<int> at_;
};

// Reads the amount records of one record set, its columns looked up once.
// A set of the whole row must hold every column (error 3265 for one
// missing); of a set of some columns (not `wholeRow`: the columns a filing
// reads) the others are left at their defaults.
class DollarsReader {
public:
    explicit DollarsReader(const db::Recordset& rs, bool wholeRow = true);
    DollarsRow read() const;
    // Into a row read before, whose texts keep their buffers.
    void read(DollarsRow& row) const;

private:
    const db::Recordset& rs_;
    std::vector<int> at_;
};

}  // namespace tw::f1099::efile
