#pragma once
// The returns a 1099 state filing writes beside its file, each from the
// payer's records and totals: the Connecticut CT-1096 line (with its
// questions) and the New Jersey W-3NJ record.
#include "f1099/efile/FireRecords.h"

#include <array>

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

}  // namespace tw::f1099::efile
