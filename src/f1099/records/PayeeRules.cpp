/*
 * Turns a nine-character TIN such as 123456789 into 12-3456789 or 123-45-6789, depending on its
 * type.
 */
#include "PayeeRules.h"

namespace tw::f1099 {

QString payeeHeaderTaxId(const QString& idType, const QString& taxId) {
    if (idType == QLatin1String("1")) return taxId.left(2) + '-' + taxId.right(7);
    return taxId.left(3) + '-' + taxId.mid(3, 2) + '-' + taxId.right(4);
}

}  // namespace tw::f1099
