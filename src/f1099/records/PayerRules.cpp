#include "PayerRules.h"

namespace tw::f1099 {

QString payerFindText(const QString& answer) {
    QString text = answer;
    const qsizetype quote = text.indexOf(QLatin1Char('\''));
    if (quote >= 0) text.truncate(quote);
    return text.left(10);
}

QString payeesOfPayerSql() {
    return QStringLiteral("SELECT * FROM [Payees] WHERE PayerNo = ? ORDER BY [PayeeName1]");
}

QString noPayeesQuestion(const QString& payerName) {
    return payerName + QStringLiteral(" has no Payees yet. Do you want to add one now?");
}

}  // namespace tw::f1099
