#pragma once
// Plain rules of the payer screen that need no window.
#include <QString>

namespace tw::f1099 {

// The text Find searches for from the user's answer: the characters before
// the first apostrophe, at most 10 of them. Empty: nothing to search.
QString payerFindText(const QString& answer);

// The current payer's payees in name order; one bound parameter, the payer
// number.
QString payeesOfPayerSql();

// The question asked when a payer has no payees yet.
QString noPayeesQuestion(const QString& payerName);

}  // namespace tw::f1099
