#include "f1099/entry/forms/Form1099B.h"

namespace tw::f1099 {

bool dateAcquiredAfterSold(const QString& acquired, const QDate& sold) {
    if (acquired.size() != 8 || !sold.isValid()) return false;
    // Both in the shown order year, month, day: comparing the texts
    // character by character is comparing the dates.
    return acquired > sold.toString(QStringLiteral("yyyyMMdd"));
}

}  // namespace tw::f1099
