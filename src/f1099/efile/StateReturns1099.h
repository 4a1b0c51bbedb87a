#pragma once
// The returns a 1099 state filing writes beside its file, each from the
// payer's records and totals: the Connecticut CT-1096 line (with its
// questions) and the New Jersey W-3NJ record.
#include "f1099/efile/FireRecords.h"

#include <array>
#include <optional>

namespace tw::f1099::efile {

struct CtAnswers {
    QString registrationId;               // up to 13 digits
    std::array<tw::Currency, 4> quarters{};  // add up to the payer's state tax withheld
};

// Asks the payer's CT Tax Registration ID and its four quarters until they
// add up to `stateTax`; a Cancel stops the run (filing::PromptStop).
CtAnswers askCtReturn(const QString& payerName, tw::Currency stateTax);

// The CT-1096 line of a payer: 29 comma-separated fields, texts in quotes.
QString ct1096Line(const RunValues& run, const PayerRow& payer, const PayerTotals& totals, const CtAnswers& answers);

// The W-3NJ record of a payer, 200 characters.
QString w3njRecord(const PayerRow& payer, const PayerTotals& totals);

// Vermont: the three amounts asked of each payer (the first is filed); every
// answer is read by the one amount reader and asked again when unreadable.
struct VtAnswers {
    tw::Currency paymentsSubjectToWithholding;
    tw::Currency withholdingPaid;
    tw::Currency balanceDue;
};
VtAnswers askVtAmounts(const QString& payerNameField);
// The WH-434 record of a payer, 279 characters.
QString wh434Record(const RunValues& run, const PayerRow& payer, const QString& vermontAccount,
                    const PayerTotals& totals, const VtAnswers& answers);

// West Virginia: the payer's WV account number and its tax due by quarter and
// for the year, in whole dollars.
struct WvAnswers {
    QString accountNumber;               // 8 digits
    std::array<tw::Currency, 5> taxDue{};  // quarters 1 to 4, the year
};
WvAnswers askWvIt103(const QString& payerNameField);
// The IT-103 block of the C record, 241 characters.
QString wvIt103Block(const PayerRow& payer, const PayerTotals& totals, const WvAnswers& answers);

// North Carolina: the payer's NC-3 return, every figure typed and reviewed.
struct Nc3Answers1099 {
    QString accountNumber;                 // 9 digits
    QString finalDate;                     // MMDDYYYY; empty while still in business
    std::array<tw::Currency, 23> lines{};  // by question: 1-12 months, 13 line 13, 14 line 16, 15-22 lines 18-23
    tw::Currency line15And17;              // NC tax withheld as reported on the 1099s
    struct Payment {
        QString routingNumber, accountNumber, accountType;
        tw::Currency amount;
    };
    std::optional<Payment> payment;
};
// `accountDefault`: the NC withholding account of the last NC id that passed.
Nc3Answers1099 askNc3Return1099(const QString& payerNameField, const QString& accountDefault, tw::Currency stateTax);
// The NC3 record of a payer, 512 characters.
QString nc3Record1099(const PayerRow& payer, const Nc3Answers1099& answers);

}  // namespace tw::f1099::efile
