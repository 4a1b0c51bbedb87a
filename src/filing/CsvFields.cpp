/*
 * Turns single values into finished fields; the separating commas are left to the caller.
 */
#include "filing/CsvFields.h"

#include "filing/FixedFields.h"
#include "platform/vb/Vb.h"

namespace tw::filing {

QString csvQuoted(const QString& text) {
    QString t = text;
    // Doubled before the outer quotes are added, which must stay single.
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString csvAmount(tw::Currency amount, const QString& record) {
    const QString text = PadField(vb::Format(amount, QStringLiteral("0.00")), 13, QStringLiteral("R"), QStringLiteral(" "));
    // Sign and point count too: 1234567890.00 fills 13, -1234567890.00 needs 14 and throws.
    if (text.size() > 13)
        throw FieldError(record, QStringLiteral("amount"), vb::Trim(text),
                         QStringLiteral("the amount %1 is too large for 13 positions.").arg(vb::Trim(text)));
    return text;
}

}  // namespace tw::filing
