#pragma once
// Plain rules of the payer screen that need no window.
#include <QString>

namespace tw::f1099 {

// The current payer's payees in name order; one bound parameter, the payer
// number.
QString payeesOfPayerSql();

// The question asked when a payer has no payees yet.
QString noPayeesQuestion(const QString& payerName);

}  // namespace tw::f1099
