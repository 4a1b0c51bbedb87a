/*
 * Searches the box table at run time by column name or by field number; no match gives null or an
 * empty string.
 */
#include "w2/W2Boxes.h"

namespace tw::w2 {

const W2Box* w2BoxOfColumn(QStringView column) {
    for (const W2Box& b : w2Boxes())
        if (column == QLatin1String(b.column)) return &b;
    return nullptr;
}

QString printedFieldCaption(int field) {
    for (const W2Box& b : w2Boxes())
        if (field > 0 && b.printed == field) return QString::fromLatin1(b.caption);
    return {};
}

}  // namespace tw::w2
