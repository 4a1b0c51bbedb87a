#pragma once
// The records of the 1099 filing file: T (transmitter), A (payer), B (payee),
// C (end of payer), K (state totals) and F (end of transmission), each 748
// characters without its line end. Every record is a field table of the
// filing layer (filing/RecordLayout.h); the B record is one table of common
// fields joined to the tail table of its form type. Every builder throws
// filing::FieldError for a value that does not fit its field: nothing is cut,
// and a negative amount is written only where the form type allows one.
#include "f1099/efile/AmountCodes.h"
#include "f1099/efile/FilingRows.h"
#include "f1099/records/Transmitter.h"
#include "filing/FireVendor.h"
#include "filing/FixedFields.h"
#include "filing/RecordLayout.h"
#include "filing/StateTable.h"
#include "platform/core/TaxYear.h"

#include <QString>

namespace tw::f1099::efile {

// What the whole run writes alike: the screen's choices, the transmitter, the
// vendor block and the filing scope.
struct RunValues {
    QString formCode;                            // Dollars.FormNo of the form type filed
    QString paymentYear = taxYearText();
    bool testFiling = false;
    bool correctedForms = false;                 // "Corrected Forms Only"
    QString transmitterTin;                      // 9 digits
    QString contactName, contactPhone, contactEmail;
    QString mediaNumber;                         // up to 6; blank when none; on the summary page only
    QString electronicFileName;                  // summary page only
    Transmitter transmitter;
    filing::FireVendor vendor;
    QString department;                          // department filter; empty: all
    // Filing scope.
    bool stateFiling = false;
    QString state;                               // 2 letters of a state filing
    QString cfsfCode = QStringLiteral("  ");     // two blanks unless the state has a code
    bool cfsfIndicator = false;                  // Combined Federal/State filer
    bool lastNameFirst = false;                  // California: payees' last names first

    bool priorYear() const { return paymentYear != taxYearText(); }
    // The state's row of the state table; the federal row for a federal filing.
    const filing::StateRow& row() const { return filing::rowOrFederal(stateFiling ? state : QString()); }
    const filing::F1099StateRules& rules() const { return row().f1099; }
};

// The state fields at the end of a payee record (special data entries, state
// and local income tax withheld) and the state income it reports.
struct PayeeStateData {
    QString specialEntries;         // up to 60
    tw::Currency stateTax;          // state income tax withheld
    tw::Currency localTax;          // local income tax withheld
    tw::Currency stateIncome;       // state income (1099-MISC, 1099-NEC, 1099-R)
    tw::Currency lineIncome;        // the state income of the record's own state line (1099-R 16a or 16b)
    QString countyCode;             // Indiana 1099-R: 2 characters
};

// One payee record's inputs.
struct PayeeRecord {
    const PayeeRow* payee = nullptr;
    const DollarsRow* dollars = nullptr;
    CodeAmounts amounts{};
    PayeeStateData state;
};

// A payer's running totals over the payee records written for it.
struct PayerTotals {
    CodeAmounts codes{};
    tw::Currency stateTax, localTax, stateIncome;
    qint64 payees = 0;

    void add(const PayeeRecord& r);
};

// The transmitter record of a file that holds `payeeRecords` payee (B)
// records: written first as a place holder, then again in its place once the
// file's payee records are known.
QString buildT(const RunValues& run, qint64 payeeRecords);
QString buildA(const RunValues& run, const PayerRow& payer, const QString& amountCodes, qint64 sequence);
QString buildB(const RunValues& run, const PayerRow& payer, const PayeeRecord& record, qint64 sequence);
struct BCtx;
// The payee records of one run, built one after the other in one record: the
// layout of the run's form type and filing is looked up once.
class PayeeRecords {
public:
    explicit PayeeRecords(const RunValues& run);
    // The record buildB() gives, valid until the next one is built.
    const QByteArray& build(const PayerRow& payer, const PayeeRecord& record, qint64 sequence);

private:
    const RunValues& run_;
    const filing::layout::Layout<BCtx>& layout_;
    filing::FixedRecord rec_;
};
// `wvBlock`: the 241 characters of a West Virginia filing's C record tail.
QString buildC(const RunValues& run, const PayerTotals& totals, qint64 sequence, const QString& wvBlock = QString());
bool writesStateTotals(const RunValues& run);
QString buildK(const RunValues& run, const PayerTotals& totals, qint64 sequence, const QString& iowaBen = QString());
QString buildF(const RunValues& run, qint64 payerRecords, qint64 payees, tw::Currency stateTax, qint64 sequence);

// The columns of an amount record that the run's payee records read: the
// form type's amounts and the fields of its record's tail, the state columns
// of a state filing, and what every record reads.
QStringList dollarsColumns(const RunValues& run);
// The columns of a payee that its payee records read.
QStringList payeeColumns();

// The caption of a payee record field that a stop message names.
QString payeeFieldCaption(const QString& formCode, int amountCode);

// Where the fields of the T, A, B, C, K and F records stand, every variant on
// its own: the B record of each form type filed, of a federal and a state
// filing.
std::vector<filing::layout::RecordPlaces> fireRecordPlaces();

}  // namespace tw::f1099::efile
