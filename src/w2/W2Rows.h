#pragma once
// The rows of the W-2 database (Employers, Employees, W2Dollars) as plain
// values, and their readers. The print routines and the filing run both read
// their W-2s through these; what each makes of a row (box texts, record
// fields, totals) stays with it.
//
// A column without a value reads as an empty text, 0 or No, as everywhere in
// the W-2 database; the texts are kept exactly as stored (no trimming). An
// amount column without a value is also named in its row's
// amountsWithoutValue, so that a run that prints, files or sums that amount
// can stop rather than take it as 0.
//
// The coded columns are read by the rules of the W-2 tables (storedRules:
// what the employer, employee and W-2 screens store, platform/db/StoredRules):
// a row whose code no screen stores, whose address mark holds no value or
// whose W-3 kind of employer is not one ticked box says so in its `refused`,
// and every run that reads it stops there (requireStored), naming the
// record; none reads such a row its own way.
#include "platform/core/Currency.h"
#include "platform/db/StoredRules.h"

#include <QString>
#include <QStringList>
#include <array>
#include <utility>
#include <vector>

namespace tw::db {
class Database;
class Recordset;
}

namespace tw::w2 {

// One Employers row.
struct EmployerRow {
    qint64 employerNo = 0;
    QString idType;              // "1": an EIN (NN-NNNNNNN), otherwise NNN-NN-NNNN
    QString ein;                 // Pyr_Taxid, 9 bare digits
    QString name1, name2;
    QString locationAddress;     // AddressLine1
    QString deliveryAddress;     // AddressLine2
    QString city, state, zip, zipExtension;
    QString foreignZip;          // EmployerZip, put in front of the foreign postal code
    QString country;             // "Y" for a US address
    QString foreignPostalCode, foreignCountryCode;
    QString typePayer;           // kind of employment, one letter; "H" household, "T" third-party sick pay
    QString dippNo;              // New Jersey disability insurance private plan number
    QString flippNo;             // New Jersey family leave insurance private plan number
    QString estabNo;
    QString signerName, signerTitle;
    QString contactName, contactPhone, contactFax;
    QString emailAddress;
    QString stateId;
    bool thirdPartySickPayer = false;  // boxes 13 and 14 of Form W-3 are used
    bool w3NoneApply = false;
    bool w3_501cNonGovt = false, w3Non501cStLocal = false, w3_501cStLocal = false, w3FedGovt = false;
    bool both941And3rdParty = false;
    // What the row holds that its screen does not store, in words; empty
    // for a row the screens could have stored.
    QString refused;

    bool usAddress() const { return country == QLatin1String("Y"); }
    bool household() const { return typePayer == QLatin1String("H"); }
};

// One Employees row.
struct EmployeeRow {
    qint64 employeeNo = 0;
    qint64 employerNo = 0;
    QString departmentNo;
    QString ssn;
    QString firstName, middleName, lastName, suffix;
    QString locationAddress;     // AddressLine1
    QString deliveryAddress;     // AddressLine2
    QString city;
    bool usAddress = true;
    QString state, zip, zipExtension;
    QString foreignState, foreignPostalCode, foreignCountryCode;
    bool statutory = false;          // StatEmp, box 13
    bool retirementPlan = false;     // PenPlan, box 13
    bool thirdPartySickPay = false;  // LegalRep, box 13
    QString refused;                 // as the employer row's
};

// One box 12 line.
struct Box12Entry {
    QString code;                // two characters as stored: "D ", "AA"; blank when unused
    tw::Currency amount;
};

// One state line of a W-2 (Box16?State ... Box21?, boxes 15 to 20 of the form).
struct W2StateLine {
    QString state;               // two letters as stored
    QString stateId;             // employer's state id
    tw::Currency stateWages;
    tw::Currency stateIncomeTax;
    tw::Currency localWages;
    tw::Currency localIncomeTax;
    QString localityName;
};

// One W2Dollars row: one Form W-2's amounts.
struct W2AmountRow {
    qint64 recordNo = 0;  // the row's key where the set holds it, for the messages that name the row
    qint64 employerNo = 0;
    qint64 employeeNo = 0;
    tw::Currency fedWages, fedTax, ssWages, ssTax, medicareWages, medicareTax, ssTips, allocatedTips, advEic,
        dependentCare, nonQualPlans, benefits;
    bool sec457 = false;
    std::array<Box12Entry, 4> box12;              // 12a to 12d (Box13Desc1..4, Box13Amt1..4)
    std::array<QString, 4> box14Description;      // Box14Desc1..4
    std::array<tw::Currency, 4> box14Amount;      // Box14Amt1..4
    W2StateLine lineA;
    W2StateLine lineB;
    // The amount columns of the row that hold no value (read as 0 above), by
    // column name in the order they are read.
    QStringList amountsWithoutValue;
    QString refused;  // as the employer row's

    bool holdsValue(const QString& column) const { return !amountsWithoutValue.contains(column); }

    // Line A for 0, line B for 1.
    W2StateLine& stateLine(int index) { return index == 0 ? lineA : lineB; }
    const W2StateLine& stateLine(int index) const { return index == 0 ? lineA : lineB; }
};

// The rules of the coded columns of Employers, Employees and W2Dollars,
// registered with the database layer at start (registerW2StoredRules).
const db::TableRules& employerRules();
const db::TableRules& employeeRules();
const db::TableRules& w2AmountRules();
void registerW2StoredRules();
// Stops the run (StoredValueRefused) at a row whose `refused` says it holds
// what its screen does not store: `record` names it ("Employer ACME (No.
// 1)"), and the message ends with how it is corrected.
void requireStored(const QString& refused, const QString& record, const QString& screen);

// The W-3 kind-of-employer boxes of an employer row: the screen stores
// exactly one of them ticked.
int tickedW3Kinds(const EmployerRow& e);

// How the messages of the runs' stops name an employer and an employee:
// "Employer ACME (No. 1)", "employee JOHN SMITH (No. 12)".
QString employerRecordName(const EmployerRow& e);
QString employeeRecordName(const EmployeeRow& e);
// "its W-2 record 7" (or "its W-2" where the set does not hold the key).
QString w2RecordName(const W2AmountRow& w);
// Every run that reads an employer's W-2s reads the same ones: those of
// its employees. A W-2 of `employer` whose employee is missing or another
// employer's, and a W-2 of one of its employees held under another
// employer, would be counted by one run and printed or filed by another:
// the first such W-2 stops the run (StoredValueRefused), named. A run that
// walks the employer's W-2s beside its employees meets the first kind
// itself, in its own words, and asks only for the second (`heldElsewhere`).
enum class OwnerCheck { Both, HeldElsewhere };
void requireW2sUnderTheirEmployees(db::Database& db, const EmployerRow& employer, OwnerCheck check = OwnerCheck::Both);
// The same stop for a W-2 row of `employerRecord` whose employee is not
// among the employer's (`employeeNo`, its `recordNo`; 0 when the set does
// not hold it).
[[noreturn]] void refuseW2WithoutItsEmployee(const QString& employerRecord, qint64 recordNo, qint64 employeeNo);
// The same for one W-2 read with its employee and employer (a print of the
// W-2 on screen): all three stand under the one employer.
void requireW2UnderItsEmployee(const EmployerRow& employer, const EmployeeRow& employee, const W2AmountRow& w2);

// Readers of the current row of a record set holding every column of its table.
EmployerRow readEmployer(const db::Recordset& rs);
EmployeeRow readEmployee(const db::Recordset& rs);
W2AmountRow readW2Amounts(const db::Recordset& rs);

// The same readers for a run over many rows of one set: the columns are found
// once, then each read() reads the set's current row.
// The columns each reader reads: what a run selects. A federal filing reads
// no box 14 line and of a W-2's state lines only their state codes, a state
// filing whose state takes nothing of box 14 no box 14 line.
const QStringList& employeeColumnNames();
const QStringList& amountColumnNames();
const QStringList& federalAmountColumnNames();
const QStringList& stateAmountColumnNamesWithoutBox14();

class RowReader {
public:
    const std::vector<int>& indexes() const { return indexes_; }
    const QStringList& names() const { return names_; }
    // A column the set does not hold is left at its default (not `wholeRow`),
    // else reading it raises the error of reading it by name.
    bool wholeRow() const { return wholeRow_; }

protected:
    RowReader(const db::Recordset& rs, const QStringList& names, bool wholeRow = true);
    const db::Recordset& recordset() const { return rs_; }

private:
    const db::Recordset& rs_;
    const QStringList& names_;
    std::vector<int> indexes_;  // -1 for a column the set does not hold
    bool wholeRow_ = true;
};
// The text and Yes/No columns of a row that a set holds, each with where it
// goes (-1 for a column the set does not hold).
template <class Row>
struct RowFields {
    std::vector<std::pair<int, QString Row::*>> texts;
    std::vector<std::pair<int, bool Row::*>> flags;
};
class EmployerReader : public RowReader {
public:
    explicit EmployerReader(const db::Recordset& rs);
    EmployerRow read() const;

private:
    int employerNo_ = -1;
    int country_ = -1;
    RowFields<EmployerRow> fields_;
};
// read(row) reads the current row into `row`, every field of it, reusing
// the buffers of its texts: a run over many rows keeps one row.
class EmployeeReader : public RowReader {
public:
    explicit EmployeeReader(const db::Recordset& rs);
    EmployeeRow read() const;
    void read(EmployeeRow& row) const;
    // The current row's employee number alone: a walk by key reads whole
    // only the rows it stops at.
    qint64 key() const;

private:
    int employeeNo_ = -1, employerNo_ = -1;
    int usAddress_ = -1;
    RowFields<EmployeeRow> fields_;
};
struct W2Box;
class W2AmountReader : public RowReader {
public:
    explicit W2AmountReader(const db::Recordset& rs, bool wholeRow = true);
    W2AmountRow read() const;
    void read(W2AmountRow& row) const;

private:
    // The boxes the set holds, each with its column's place, and those it
    // does not, which read as their defaults (or raise, for a whole row).
    struct Step {
        int index;
        const W2Box* box;
        qsizetype name;  // of names()
    };
    std::vector<Step> present_;
    std::vector<qsizetype> absent_;
    // The coded boxes the set holds, each with its rule.
    std::vector<std::pair<const W2Box*, const db::ColumnRule*>> coded_;
    int recordNo_ = -1;
};

}  // namespace tw::w2
