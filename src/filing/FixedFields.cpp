#include "filing/FixedFields.h"

#include "platform/core/VbError.h"
#include "platform/vb/Vb.h"

namespace tw::filing {

namespace {

QString trimBlanks(const QString& s) { return vb::Trim(s); }

}  // namespace

QString digitsOf(const QString& text) {
    QString out;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) out += c;
    return out;
}

bool isAllDigits(const QString& text) {
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

QString PadField(const QString& text, int width, const QString& justification, const QString& fill) {
    const QString trimmed = trimBlanks(text);
    if (trimmed.size() >= width) return trimmed;
    if (fill.isEmpty()) VbError::raise(err::InvalidArgument, QStringLiteral("PadField"));
    const QString filling(width - trimmed.size(), fill.at(0));
    return justification == QLatin1String("L") ? trimmed + filling : filling + trimmed;
}

QString CentsField(const QString& amountText, int width) {
    QString result;
    const qsizetype point = amountText.lastIndexOf(QLatin1Char('.'));
    if (point >= 0) result = trimBlanks(amountText.left(point) + amountText.mid(point + 1));
    if (result.size() >= width) return result;
    return QString(width - result.size(), QLatin1Char('0')) + result;
}

QString centsDigits(tw::Currency amount) {
    return CentsField(vb::Format(amount, QStringLiteral("0.00")), 0);
}

FieldError::FieldError(QString record_, QString field_, QString value_, QString reason_)
    : std::runtime_error((record_ + QStringLiteral(" record, ") + field_ + QStringLiteral(": ") + reason_)
                             .toStdString()),
      record(std::move(record_)), field(std::move(field_)), value(std::move(value_)),
      reason(std::move(reason_)) {}

QString FieldError::message() const {
    return record + QStringLiteral(" record, ") + field + QStringLiteral(": ") + reason;
}

FixedRecord::FixedRecord(QString recordId, int length)
    : id_(std::move(recordId)), buf_(length, QLatin1Char(' ')) {}

void FixedRecord::place(int start, int width, const QString& value, const QString& field) {
    if (start < 1 || width < 0 || start - 1 + width > buf_.size() || value.size() != width)
        throw std::logic_error(QStringLiteral("%1 record: field %2 at %3 width %4 does not lie inside the record")
                                   .arg(id_, field)
                                   .arg(start)
                                   .arg(width)
                                   .toStdString());
    buf_.replace(start - 1, width, value);
}

void FixedRecord::refuse(const QString& field, const QString& value, const QString& reason) const {
    throw FieldError(id_, field, value, reason);
}

FixedRecord& FixedRecord::text(int start, int width, const QString& value, const QString& field) {
    const QString t = trimBlanks(value).toUpper();
    // The files are plain ASCII, one byte a position; any other character
    // would change the record's length on disk or reach the agency garbled.
    for (QChar c : t)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            refuse(field, value,
                   QStringLiteral("\"%1\" holds a character that the file cannot carry.").arg(trimBlanks(value)));
    if (t.size() > width)
        refuse(field, value,
               QStringLiteral("\"%1\" is longer than its %2 positions.").arg(trimBlanks(value)).arg(width));
    place(start, width, PadField(t, width, QStringLiteral("L"), QStringLiteral(" ")), field);
    return *this;
}

FixedRecord& FixedRecord::digits(int start, int width, const QString& value, const QString& field,
                                 bool blankAllowed) {
    const QString t = trimBlanks(value);
    if (t.isEmpty() && blankAllowed) {
        place(start, width, QString(width, QLatin1Char(' ')), field);
        return *this;
    }
    if (t.size() != width || !isAllDigits(t))
        refuse(field, value, QStringLiteral("\"%1\" is not exactly %2 digits.").arg(t).arg(width));
    place(start, width, t, field);
    return *this;
}

FixedRecord& FixedRecord::money(int start, int width, tw::Currency amount, const QString& field) {
    const QString shown = vb::Format(amount, QStringLiteral("0.00"));
    if (amount < tw::Currency())
        refuse(field, shown, QStringLiteral("the amount %1 is negative.").arg(shown));
    const QString cents = CentsField(shown, width);
    if (cents.size() > width)
        refuse(field, shown, QStringLiteral("the amount %1 is too large for %2 positions.").arg(shown).arg(width));
    place(start, width, cents, field);
    return *this;
}

FixedRecord& FixedRecord::signedMoney(int start, int width, tw::Currency amount, const QString& field) {
    // The sign follows the amount as written: less than half a cent below
    // zero is written as zero.
    const tw::Currency rounded = amount.roundedToCentsHalfAway();
    if (!(rounded < tw::Currency())) return money(start, width, rounded, field);
    const QString shown = vb::Format(rounded, QStringLiteral("0.00"));
    const QString cents = CentsField(vb::Format(-rounded, QStringLiteral("0.00")), width - 1);
    if (cents.size() > width - 1)
        refuse(field, shown, QStringLiteral("the amount %1 is too large for %2 positions.").arg(shown).arg(width));
    place(start, width, QLatin1Char('-') + cents, field);
    return *this;
}

FixedRecord& FixedRecord::count(int start, int width, qint64 n, const QString& field) {
    const QString shown = QString::number(n);
    if (n < 0) refuse(field, shown, QStringLiteral("the number %1 is negative.").arg(shown));
    if (shown.size() > width)
        refuse(field, shown, QStringLiteral("the number %1 is too large for %2 positions.").arg(shown).arg(width));
    place(start, width, PadField(shown, width, QStringLiteral("R"), QStringLiteral("0")), field);
    return *this;
}

FixedRecord& FixedRecord::raw(int start, const QString& value) {
    place(start, int(value.size()), value, QStringLiteral("literal \"%1\"").arg(value));
    return *this;
}

QString FixedRecord::str() const { return buf_; }

}  // namespace tw::filing
