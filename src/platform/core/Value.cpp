#include "Value.h"
#include "VbError.h"

#include <cmath>

namespace tw {

namespace {
qint64 roundHalfEven(double d) {
    // Casting a NaN, an infinity or a double beyond the range of qint64 is undefined in C++, so
    // these raise error 6 first. The limit lies a little below 2^63, about 9.223e18.
    if (!std::isfinite(d) || std::fabs(d) > 9.2e18) VbError::raise(err::Overflow);
    double r = std::nearbyint(d);  // default rounding mode: to nearest, ties to even
    return qint64(r);
}
}  // namespace

QString Value::toString() const {
    switch (kind()) {
    case Kind::Null: return QString();
    case Kind::Bool: return std::get<bool>(v_) ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Long: return QString::number(std::get<qint64>(v_));
    case Kind::Double: {
        double d = std::get<double>(v_);
        // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 gives "0.3".
        return QString::number(d, 'g', 15);
    }
    case Kind::Money: return std::get<Currency>(v_).toPlainString();
    case Kind::Text: return std::get<QString>(v_);
    case Kind::Date: {
        const QDateTime& dt = std::get<QDateTime>(v_);
        // A time of midnight counts as no time at all, so such a date prints without one.
        if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("M/d/yyyy"));
        return dt.toString(QStringLiteral("M/d/yyyy h:mm:ss AP"));
    }
    }
    return QString();
}

QString Value::toDisplayString() const { return toString(); }

qint64 Value::toLong() const {
    switch (kind()) {
    case Kind::Null: return 0;
    case Kind::Bool: return std::get<bool>(v_) ? -1 : 0;
    case Kind::Long: return std::get<qint64>(v_);
    case Kind::Double: return roundHalfEven(std::get<double>(v_));
    case Kind::Money: {
        qint64 raw = std::get<Currency>(v_).raw();
        qint64 q = raw / Currency::Scale, r = raw % Currency::Scale;
        // Rounds on the integer count of ten-thousandths, without a double. Raw 25000 (2.5) gives
        // q 2 and twice 10000, a tie with q even, so it stays 2; 35000 (3.5) goes to 4. Division
        // truncates toward zero, so a negative amount steps down: -35000 goes from -3 to -4.
        qint64 twice = 2 * (r < 0 ? -r : r);
        if (twice > Currency::Scale || (twice == Currency::Scale && q % 2 != 0)) q += raw < 0 ? -1 : 1;
        return q;
    }
    case Kind::Text: {
        const QString& s = std::get<QString>(v_);
        if (s.trimmed().isEmpty()) return 0;
        Currency c;
        if (!Currency::tryParse(s, c)) VbError::raise(err::TypeMismatch);
        // Going through money gives a text with a fraction the same half-to-even rounding as an
        // amount.
        return Value(c).toLong();
    }
    // The floor drops the time of day, so 6 PM still gives the number of its own day and is not
    // rounded up to the next.
    case Kind::Date: return qint64(std::floor(toDouble()));
    }
    return 0;
}

double Value::toDouble() const {
    switch (kind()) {
    case Kind::Null: return 0;
    case Kind::Bool: return std::get<bool>(v_) ? -1 : 0;
    case Kind::Long: return double(std::get<qint64>(v_));
    case Kind::Double: return std::get<double>(v_);
    case Kind::Money: return std::get<Currency>(v_).toDouble();
    case Kind::Text: {
        const QString& s = std::get<QString>(v_);
        if (s.trimmed().isEmpty()) return 0;
        bool ok = false;
        // Thousands commas and dollar signs are taken out first: "$1,234.50" reads as 1234.5. A
        // lone "$" leaves nothing to read and raises error 13.
        double d = QString(s).remove(',').remove('$').trimmed().toDouble(&ok);
        if (!ok) VbError::raise(err::TypeMismatch);
        return d;
    }
    case Kind::Date: {
        // Days since 30 Dec 1899, the serial date of the platform.
        const QDateTime& dt = std::get<QDateTime>(v_);
        double days = double(QDate(1899, 12, 30).daysTo(dt.date()));
        // The time is the fraction of the day: 1 January 1900 at 6 PM is 2.75.
        return days + dt.time().msecsSinceStartOfDay() / 86400000.0;
    }
    }
    return 0;
}

Currency Value::toCurrency() const {
    switch (kind()) {
    case Kind::Null: return Currency();
    case Kind::Bool: return Currency::fromLong(std::get<bool>(v_) ? -1 : 0);
    case Kind::Long: return Currency::fromLong(std::get<qint64>(v_));
    case Kind::Double: return Currency::fromDouble(std::get<double>(v_));
    case Kind::Money: return std::get<Currency>(v_);
    case Kind::Text: {
        const QString& s = std::get<QString>(v_);
        // Blank text is zero here, before the parser is asked.
        if (s.trimmed().isEmpty()) return Currency();
        return Currency::parse(s);
    }
    case Kind::Date: return Currency::fromDouble(toDouble());
    }
    return Currency();
}

bool Value::toBool() const {
    switch (kind()) {
    case Kind::Null: return false;
    case Kind::Bool: return std::get<bool>(v_);
    case Kind::Text: {
        const QString s = std::get<QString>(v_).trimmed();
        if (s.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 ||
            s.compare(QStringLiteral("Yes"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.isEmpty() || s.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0 ||
            s.compare(QStringLiteral("No"), Qt::CaseInsensitive) == 0)
            return false;
        // Any other text must read as a number: "-1" is true, "0" is false, and a word such as
        // "maybe" raises error 13.
        return toDouble() != 0;
    }
    default: return toDouble() != 0;
    }
}

QDateTime Value::toDateTime() const {
    switch (kind()) {
    case Kind::Date: return std::get<QDateTime>(v_);
    case Kind::Text: {
        const QString s = std::get<QString>(v_).trimmed();
        if (s.isEmpty()) return {};
        // The formats are tried in turn and must match the whole text; the first that gives a
        // valid date wins. A format without a time gives midnight.
        for (const char* f : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd", "M/d/yyyy", "MM/dd/yyyy", "yyyyMMdd"}) {
            QDateTime dt = QDateTime::fromString(s, QString::fromLatin1(f));
            if (dt.isValid()) return dt;
        }
        VbError::raise(err::TypeMismatch);
    }
    case Kind::Null: return {};
    default: {
        double d = toDouble();
        double days = std::floor(d);
        QDate base(1899, 12, 30);
        return QDateTime(base.addDays(qint64(days)), QTime(0, 0).addMSecs(int(std::llround((d - days) * 86400000.0))));
    }
    }
}

// The order of the tests matters: Null is settled first, then the pairs that compare exactly in
// their own kind, and only what is left goes through doubles.
int Value::compare(const Value& o) const {
    if (isNull() || o.isNull()) return isNull() == o.isNull() ? 0 : (isNull() ? -1 : 1);
    if (kind() == Kind::Text && o.kind() == Kind::Text)
        return QString::compare(std::get<QString>(v_), std::get<QString>(o.v_), Qt::CaseInsensitive) < 0
                   ? -1
                   : (QString::compare(std::get<QString>(v_), std::get<QString>(o.v_), Qt::CaseInsensitive) > 0 ? 1 : 0);
    if (kind() == Kind::Date || o.kind() == Kind::Date) {
        // One date is enough to compare both sides as dates. A text that is no date raises error
        // 13, since this stands outside the try below.
        QDateTime a = toDateTime(), b = o.toDateTime();
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    if (kind() == Kind::Money && o.kind() == Kind::Money) {
        auto a = std::get<Currency>(v_), b = std::get<Currency>(o.v_);
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    // Whole numbers stay integers, because a double cannot tell all of them apart above 2^53. True
    // counts as -1 and so sorts before False.
    if ((kind() == Kind::Long || kind() == Kind::Bool) && (o.kind() == Kind::Long || o.kind() == Kind::Bool)) {
        qint64 a = toLong(), b = o.toLong();
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    // Mixed: a text against a number compares numerically when the text reads
    // as a number, else as texts.
    try {
        // A blank text counts as 0 here, so it compares as equal to the number 0.
        double a = toDouble(), b = o.toDouble();
        return a < b ? -1 : (a > b ? 1 : 0);
    } catch (const VbError&) {
        int c = QString::compare(toString(), o.toString(), Qt::CaseInsensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
}

}  // namespace tw
