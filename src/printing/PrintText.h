#pragma once
// Text rules that every printed form shares.
#include "platform/core/Currency.h"

#include <QString>

namespace tw::printing {

// An amount to the nearest cent (halves away from zero), two decimals, no
// separators, no zero before the point (".50"), a leading minus when
// negative; a single blank when that would read ".00", so a zero box stays
// empty.
QString formatAmount(Currency v);
// A filer's tax id of 9 digits: type "1" as 12-3456789, any other type as
// 123-45-6789.
QString formatTin(const QString& tin, const QString& idType);

}  // namespace tw::printing
