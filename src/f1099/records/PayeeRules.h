#pragma once
// Text rules of the payee screen that need no window: the payer's TIN as the
// header shows it.
#include <QString>

namespace tw::f1099 {

// The payer TIN of the header, punctuated by its TIN type: type "1" (an
// employer identification number) as NN-NNNNNNN, any other type as
// NNN-NN-NNNN. The stored text is cut by position, so a short or empty TIN
// still shows its dashes ("-" or "--").
QString payeeHeaderTaxId(const QString& idType, const QString& taxId);

}  // namespace tw::f1099
