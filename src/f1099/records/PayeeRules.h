#pragma once
// Text rules of the payee screen that need no window: the payer's TIN as the
// header shows it and the text that Find searches for.
#include <QString>

namespace tw::f1099 {

// The payer TIN of the header, punctuated by its TIN type: type "1" (an
// employer identification number) as NN-NNNNNNN, any other type as
// NNN-NN-NNNN. The stored text is cut by position, so a short or empty TIN
// still shows its dashes ("-" or "--").
QString payeeHeaderTaxId(const QString& idType, const QString& taxId);

// The text Find searches for: the answer up to its first apostrophe, at most
// its first 10 characters, not trimmed. Empty: nothing to search for.
QString payeeFindText(const QString& answer);

}  // namespace tw::f1099
