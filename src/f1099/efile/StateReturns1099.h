#pragma once
// The returns a 1099 state filing writes beside its file (or into it), each
// the filing layer's table (filing/StateReturns.h) filed from the payer's
// records, totals and answers: the Connecticut CT-1096 line (with the CT Tax
// Registration ID question), the New Jersey W-3NJ record, the Vermont WH-434
// record (with its amounts asked of the payer), the West Virginia IT-103
// block and the North Carolina NC3 record.
#include "f1099/efile/FireRecords.h"
#include "filing/StateReturns.h"


namespace tw::f1099::efile {

struct CtAnswers {
    QString registrationId;    // up to 13 digits
    filing::CtQuarters quarters{};  // add up to the payer's state tax withheld
};

// Asks the payer's CT Tax Registration ID, then its four quarters (the
// filing layer's dialogue) until they add up to `stateTax`; a Cancel stops
// the run (filing::PromptStop).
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

// West Virginia: the IT-103 block of the C record (241 characters) of the
// payer's answers (filing::askWvIt103).
QString wvIt103Block(const PayerRow& payer, const PayerTotals& totals, const filing::It103Return& answers);

// North Carolina: the NC3 record (512 characters) of the payer's answers
// (filing::askNc3Return).
QString nc3Record1099(const PayerRow& payer, const filing::Nc3Answers& answers);

}  // namespace tw::f1099::efile
