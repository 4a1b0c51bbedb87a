#pragma once
// The fields of the comma-separated state returns (Connecticut's, beside the
// W-2 and the 1099 files): texts in quotes, amounts right-aligned in 13.
#include "platform/core/Currency.h"

#include <QString>

namespace tw::filing {

// The text in double quotes, a quote inside doubled, so that a comma in a
// name or address stays in its field.
QString csvQuoted(const QString& text);

// Two decimals, a point, "-" in front when negative, right-aligned in 13
// characters ("       400.00"); FieldError naming `record` when the amount
// needs more than 13.
QString csvAmount(tw::Currency amount, const QString& record);

}  // namespace tw::filing
