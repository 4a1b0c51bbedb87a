#pragma once
// Reading and building the fixed-width texts of filing records in tests:
// runs of zeros and blanks, padded text, the field at a 1-based position,
// amounts from their text, and record texts shown as text in failure
// messages.
#include "platform/core/Currency.h"

#include <QString>
#include <ostream>

// Shows record texts as text in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace tw::test {

inline Currency money(const char* text) { return Currency::parse(QString::fromLatin1(text)); }
inline QString zeros(int n) { return QString(n, QLatin1Char('0')); }
inline QString blanks(int n) { return QString(n, QLatin1Char(' ')); }
inline QString padRight(const QString& s, int width) { return s + blanks(width - int(s.size())); }
// The `width` characters of `record` from position `start` (1-based).
inline QString at(const QString& record, int start, int width) { return record.mid(start - 1, width); }

}  // namespace tw::test
