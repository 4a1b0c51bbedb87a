/*
 * Turns amounts and tax ids into the text that printed forms show.
 */
#include "PrintText.h"

#include "platform/vb/Vb.h"

#include <cstdlib>

namespace tw::printing {

QString formatAmount(Currency v) {
    // Rounding comes before the zero test, so -0.004 gives 0 cents and prints blank, not "-.00".
    const std::int64_t cents = v.roundedToCentsHalfAway().raw() / (Currency::Scale / 100);
    if (cents == 0) return QStringLiteral(" ");
    const std::int64_t magnitude = std::llabs(cents);
    const std::int64_t whole = magnitude / 100;
    QString text = cents < 0 ? QStringLiteral("-") : QString();
    if (whole != 0) text += QString::number(whole);
    text += QLatin1Char('.') + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return text;
}

QString formatTin(const QString& tin, const QString& idType) {
    if (idType == QLatin1String("1")) return vb::Left(tin, 2) + '-' + vb::Right(tin, 7);
    // Mid counts from 1: 123456789 gives 123, 45 and 6789.
    return vb::Left(tin, 3) + '-' + vb::Mid(tin, 4, 2) + '-' + vb::Right(tin, 4);
}

}  // namespace tw::printing
