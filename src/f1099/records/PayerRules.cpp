/*
 * Builds the payee query and the empty-result question that cmdZoom_Click hands to the zoom.
 */
#include "PayerRules.h"

namespace tw::f1099 {

QString payeesOfPayerSql() {
    return QStringLiteral("SELECT * FROM [Payees] WHERE PayerNo = ? ORDER BY [PayeeName1]");
}

QString noPayeesQuestion(const QString& payerName) {
    return payerName + QStringLiteral(" has no Payees yet. Do you want to add one now?");
}

}  // namespace tw::f1099
