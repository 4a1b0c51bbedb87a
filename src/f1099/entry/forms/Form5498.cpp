/*
 * Accepts one or two letters from A to H in either case, after dropping trailing blanks; empty
 * text fails.
 */
#include "f1099/entry/forms/Form5498.h"

#include "platform/vb/Vb.h"

namespace tw::f1099 {

bool isCategoryCode(const QString& value) {
    const QString t = vb::RTrim(value);
    if (t.size() != 1 && t.size() != 2) return false;
    for (QChar c : t)
        if (!QStringLiteral("ABCDEFGH").contains(c, Qt::CaseInsensitive)) return false;
    return true;
}

}  // namespace tw::f1099
