#pragma once
// The state annual returns that both filing runs write beside (or into) a
// state file: the New Jersey W-3NJ record, the North Carolina NC-3 record,
// the Vermont WH-434 record, the West Virginia IT-103 (a record of the W-2
// file, a block of the 1099 file's end-of-payer record) and the Connecticut
// return line (CT-W3 for W-2s, CT-1096 for 1099s).
//
// Each return is one field table. The W-2 run files it for an employer and
// the 1099 run for a payer: what differs between the two is data, the `Side`
// of the return, which picks a side's value where the forms differ (a
// section of the WH-434 that only one of them fills, a quoted CSV field) and
// leaves every other field to the one table. The runs hand in what they read
// and asked; every value goes through the fixed-field layer (FieldError when
// it does not fit).
#include "filing/RecordLayout.h"
#include "filing/ReturnEnds.h"
#include "platform/core/Currency.h"
#include "platform/core/Side.h"

#include <QString>
#include <array>
#include <optional>

namespace tw::filing {

// The employer of a W-2 filing or the payer of a 1099 filing, as its returns
// name it (trimmed; state and ZIP blank for a foreign address).
struct ReturnFiler {
    QString tin;              // 9 digits
    QString idType;           // "1": an EIN
    QString name;
    QString secondName;
    QString locationAddress;  // the W-2 "Ste. or Attn:" line; 1099: none
    QString deliveryAddress;  // the street
    QString city;
    QString state;
    QString zip;              // 5 digits (a 1099 ZIP of 9 gives its last 4 as the extension)
    QString zipExtension;
};

// The submitter of a W-2 filing or the transmitter of a 1099 filing.
struct ReturnSender {
    QString tin;
    QString name;
    QString secondName;
    QString locationAddress;
    QString deliveryAddress;
    QString city;
    QString state;
    QString zip;
    QString zipExtension;
    QString contactPhone;     // digits
    QString contactEmail;
    QString softwareVendorCode;
};

// What the filer's records that the run files add up to.
struct ReturnTotals {
    qint64 forms = 0;          // W-2s, or payee records
    tw::Currency stateWages;   // W-2s only
    tw::Currency stateTax;
    tw::Currency localTax;
    tw::Currency stateIncome;  // 1099s only (the Connecticut return)
};

// New Jersey W-3NJ record (200 characters, ending in "#").
QString w3njRecord(Side side, const QString& year, const ReturnFiler& filer, const ReturnTotals& totals);

// North Carolina NC-3: the answers of one filer's return, as its dialogue
// asks them (filing/StateDialogues.h), and its record (512 characters). The
// tax withheld as reported on the filer's statements goes on lines 14 and 17
// of the W-2 return and on lines 15 and 17 of the 1099 return; line 16 of the
// W-2 return repeats line 13, the 1099 return files line 16 as answered.
struct Nc3Answers {
    QString withholdingAccountNumber;  // 9 digits
    QString finalDate;                 // MMDDYYYY; empty while still in business
    std::array<tw::Currency, 13> monthlyAndLine13{};  // lines 1 to 12 (January to December), line 13
    tw::Currency line16;
    tw::Currency statementsTax;
    tw::Currency line18Overpayment;
    tw::Currency line19AdditionalTaxDue;
    tw::Currency line20Interest;
    tw::Currency line21aFailureToFile;
    tw::Currency line21bPrescribedFormat;
    tw::Currency line21cTotalPenalties;
    tw::Currency line22Refund;
    tw::Currency line23TotalDue;
    // An electronic payment made with the return.
    struct Payment {
        QString routingNumber;  // 9 digits
        QString accountNumber;  // 5 to 17 digits
        QString accountType;    // "1" to "4"
        tw::Currency amount;
    };
    std::optional<Payment> payment;
};
QString nc3Record(Side side, const QString& year, const ReturnFiler& filer, const Nc3Answers& answers);
// Counts one written NC-3 record (and its payment, when it carries one) for
// the EOF line (filing/ReturnEnds.h).
void countNc3Return(Nc3RunCounters& counters, const Nc3Answers& answers);

// Vermont WH-434 record (279 characters). The W-2 section (wages and the
// health coverage total) and the 1099 section (payments subject to
// withholding) are filled by their side; the other stays zero.
struct Wh434Return {
    QString accountNumber;     // the Vermont withholding account
    QString payrollFrequency;  // W-2: as answered; 1099: "Q"
    QString mark;              // W-2: the both-941 mark; 1099: "N" (not amended)
    tw::Currency healthCoverage;      // W-2: box 12 code DD total
    tw::Currency paymentsSubjectToWithholding;  // 1099
};
QString wh434Record(Side side, const QString& year, const ReturnFiler& filer, const ReturnSender& sender,
                    const ReturnTotals& totals, const Wh434Return& r);

// West Virginia IT-103: the W-2 file's "RV" record (512 characters), or the
// 241 characters the 1099 file's end-of-payer record carries from its
// position 508 ("C" in front). Amounts are written in whole dollars.
struct It103Return {
    QString accountNumber;                    // 8 digits
    std::array<tw::Currency, 4> quarterTaxDue{};
    tw::Currency totalTaxDue;
};
QString it103Record(Side side, const QString& year, const ReturnFiler& filer, const ReturnTotals& totals,
                    const It103Return& r);
// A dollar amount rounded to whole dollars, halves away from zero.
qint64 wholeDollars(tw::Currency amount);

// The Connecticut return line: 29 comma-separated fields (the CT-W3 of a W-2
// filing, the CT-1096 of a 1099 filing).
// The state income tax withheld of the four quarters.
using CtQuarters = std::array<tw::Currency, 4>;
struct CtReturn {
    QString accountNumber;  // W-2: the state account number (13 at most); 1099: the CT Tax Registration ID
    QString formType;       // 1099: "1099-MISC", "1099-NEC " or "1099-R   "
    CtQuarters quarters{};
};
QString ctReturnLine(Side side, const QString& year, const ReturnFiler& filer, const ReturnSender& sender,
                     const ReturnTotals& totals, const CtReturn& r);

// Where the fields of the fixed-width state returns above stand, each
// variant on its own.
std::vector<layout::RecordPlaces> stateReturnPlaces();

}  // namespace tw::filing
