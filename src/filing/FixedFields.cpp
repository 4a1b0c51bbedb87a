#include "filing/FixedFields.h"

#include "platform/core/VbError.h"
#include "platform/vb/Vb.h"

#include <algorithm>
#include <cstdint>

namespace tw::filing {

namespace {

QString trimBlanks(const QString& s) { return vb::Trim(s); }

// The text between the blanks at either end of `s`, as vb::Trim gives it.
QStringView blankTrimmed(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (e > 0 && s[e - 1] == u' ') --e;
    while (b < e && s[b] == u' ') ++b;
    return QStringView(s).sliced(b, e - b);
}

// The byte a character takes in the file, as Latin-1 gives it ('?' beyond).
char byteOf(char16_t c) { return c < 0x100 ? char(c) : '?'; }
char byteOf(QChar c) { return byteOf(c.unicode()); }
// The bytes of `width` characters of `value` at `out`.
void placeBytes(char* out, const QString& value, int width) {
    const char16_t* v = reinterpret_cast<const char16_t*>(value.constData());
    for (int i = 0; i < width; ++i) out[i] = byteOf(v[i]);
}

// The whole cents of an amount that is not negative, rounded as the amount is
// shown ("0.00", halves away from zero), as decimal digits: at least three
// ("0.05" is "005"). Every amount field and cents text is written from these.
struct CentsDigits {
    explicit CentsDigits(tw::Currency amount) {
        for (std::int64_t cents = amount.roundedToCentsHalfAway().raw() / 100; cents > 0 || n < 3; cents /= 10)
            digits[sizeof digits - 1 - n++] = char('0' + cents % 10);
    }
    const char* first() const { return digits + sizeof digits - n; }
    char digits[24];
    int n = 0;
};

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

std::optional<QString> zipCodeDigits(const QString& text) {
    QString d = trimBlanks(text);
    if (d.isEmpty()) return d;
    if (d.size() == 10 && d.at(5) == QLatin1Char('-')) d.remove(5, 1);
    if ((d.size() == 5 || d.size() == 9) && isAllDigits(d)) return d;
    return std::nullopt;
}

QString usZipCode(const QString& text) {
    const std::optional<QString> d = zipCodeDigits(text);
    if (!d)
        throw ValueRefused{text, QStringLiteral("\"%1\" is no ZIP code; a US ZIP code is 5 or 9 digits.").arg(trimBlanks(text))};
    return *d;
}

bool isPhoneText(const QString& text) {
    for (QChar c : text)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !QStringLiteral(" -().").contains(c)) return false;
    return true;
}

QString phoneDigits(const QString& text) {
    if (!isPhoneText(text))
        throw ValueRefused{text, QStringLiteral("\"%1\" is no telephone number; it may hold only digits (blanks, "
                                                "hyphens, dots and parentheses between them are left out).")
                                     .arg(trimBlanks(text))};
    return digitsOf(text);
}

// One text made for the result: the field is written on every record.
QString PadField(const QString& text, int width, const QString& justification, const QString& fill) {
    const QStringView trimmed = blankTrimmed(text);
    if (trimmed.size() >= width) return trimmed.size() == text.size() ? text : trimmed.toString();
    if (fill.isEmpty()) VbError::raise(err::InvalidArgument, QStringLiteral("PadField"));
    QString padded(width, fill.at(0));
    const bool left = justification == QLatin1String("L");
    std::copy(trimmed.begin(), trimmed.end(), padded.begin() + (left ? 0 : width - trimmed.size()));
    return padded;
}

void padInto(QString& out, const QString& text, int width) {
    const QStringView trimmed = blankTrimmed(text);
    const qsizetype n = std::max<qsizetype>(trimmed.size(), width);
    out.resize(n);
    QChar* o = out.data();
    std::copy(trimmed.begin(), trimmed.end(), o);
    std::fill(o + trimmed.size(), o + n, QLatin1Char(' '));
}

QString centsDigits(tw::Currency amount) {
    const bool negative = amount.roundedToCentsHalfAway() < tw::Currency();
    const CentsDigits d(negative ? -amount : amount);
    return (negative ? QStringLiteral("-") : QString()) + QString::fromLatin1(d.first(), d.n);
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
    : id_(std::move(recordId)), buf_(length, ' ') {}

void FixedRecord::notInside(int start, int width, const QString& field) const {
    throw std::logic_error(QStringLiteral("%1 record: field %2 at %3 width %4 does not lie inside the record")
                                   .arg(id_, field)
                                   .arg(start)
                                   .arg(width)
                                   .toStdString());
}

void FixedRecord::place(int start, int width, const QString& value, const QString& field) {
    checkInside(start, value.size() == width ? width : -1, field);
    placeBytes(buf_.data() + (start - 1), value, width);
}

void FixedRecord::refuse(const QString& field, const QString& value, const QString& reason, bool namesField) const {
    FieldError e(id_, field, value, reason);
    e.namesField = namesField;
    throw e;
}

FixedRecord& FixedRecord::text(int start, int width, const QString& value, const QString& field) {
    // Printable ASCII, the text of nearly every field, is upper-cased and
    // written in place; any other text takes the general path below.
    const QStringView trimmed = blankTrimmed(value);
    const char16_t* v = trimmed.utf16();
    const qsizetype to = trimmed.size();
    bool ascii = to <= width;
    for (qsizetype i = 0; i < to && ascii; ++i) ascii = v[i] >= 0x20 && v[i] <= 0x7E;
    if (ascii) {
        checkInside(start, width, field);
        char* out = buf_.data() + (start - 1);
        int n = 0;
        for (; n < to; ++n) {
            const char16_t c = v[n];
            out[n] = char(c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c);
        }
        for (; n < width; ++n) out[n] = ' ';
        return *this;
    }
    const QString t = trimBlanks(value).toUpper();
    // The files are plain ASCII, one byte a position; any other character
    // would change the record's length on disk or reach the agency garbled.
    for (QChar c : t)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            refuse(field, value,
                   QStringLiteral("\"%1\" holds a character that the file cannot carry.").arg(trimBlanks(value)),
                   true);
    if (t.size() > width)
        refuse(field, value,
               QStringLiteral("\"%1\" is longer than its %2 positions.").arg(trimBlanks(value)).arg(width), true);
    place(start, width, PadField(t, width, QStringLiteral("L"), QStringLiteral(" ")), field);
    return *this;
}

FixedRecord& FixedRecord::digits(int start, int width, const QString& value, const QString& field,
                                 bool blankAllowed) {
    // The value between its surrounding blanks, read in place: a ZIP code is
    // written for every wage record, so no text is built on the way.
    const QStringView trimmed = blankTrimmed(value);
    const char16_t* v = trimmed.utf16();
    const qsizetype to = trimmed.size();
    if (to == 0 && blankAllowed) {
        checkInside(start, width, field);
        std::fill_n(buf_.data() + (start - 1), width, ' ');
        return *this;
    }
    bool digitsOnly = to == width;
    for (qsizetype i = 0; i < to && digitsOnly; ++i) digitsOnly = v[i] >= u'0' && v[i] <= u'9';
    if (!digitsOnly)
        refuse(field, value, QStringLiteral("\"%1\" is not exactly %2 digits.").arg(trimBlanks(value)).arg(width), true);
    checkInside(start, width, field);
    char* out = buf_.data() + (start - 1);
    for (int i = 0; i < width; ++i) out[i] = char(v[i]);
    return *this;
}

void FixedRecord::reset() { buf_.fill(' '); }

FixedRecord& FixedRecord::money(int start, int width, tw::Currency amount, const QString& field) {
    // The cents are written straight from the amount, rounded as the amount
    // is shown ("0.00", halves away from zero): a file of many thousand
    // records writes several amounts each, so no text is built on the way.
    if (amount.raw() == 0 && start >= 1 && width > 0 && start - 1 + width <= buf_.size()) {
        std::fill_n(buf_.data() + (start - 1), width, '0');
        return *this;
    }
    const auto shown = [&] { return vb::Format(amount, QStringLiteral("0.00")); };
    if (amount < tw::Currency())
        refuse(field, shown(), QStringLiteral("the amount %1 is negative.").arg(shown()));
    const CentsDigits d(amount);
    placeCents(start, width, d.first(), d.n, 0, field, shown);
    return *this;
}

template <class Shown>
void FixedRecord::placeCents(int start, int width, const char* digits, int n, char sign, const QString& field,
                             const Shown& shown) {
    const int room = sign ? width - 1 : width;
    if (n > room)
        refuse(field, shown(), QStringLiteral("the amount %1 is too large for %2 positions.").arg(shown()).arg(width));
    checkInside(start, width, field);
    char* out = buf_.data() + (start - 1);
    if (sign) *out++ = sign;
    for (int i = 0; i < room - n; ++i) out[i] = '0';
    for (int i = 0; i < n; ++i) out[room - n + i] = digits[i];
}

FixedRecord& FixedRecord::signedMoney(int start, int width, tw::Currency amount, const QString& field) {
    // The sign follows the amount as written: less than half a cent below
    // zero is written as zero.
    const tw::Currency rounded = amount.roundedToCentsHalfAway();
    if (!(rounded < tw::Currency())) return money(start, width, rounded, field);
    const CentsDigits d(-rounded);
    placeCents(start, width, d.first(), d.n, '-', field, [&] { return vb::Format(rounded, QStringLiteral("0.00")); });
    return *this;
}

FixedRecord& FixedRecord::count(int start, int width, qint64 n, const QString& field) {
    const auto shown = [n] { return QString::number(n); };
    if (n < 0) refuse(field, shown(), QStringLiteral("the number %1 is negative.").arg(shown()));
    // The digits from the right, zero-filled; no text is built on the way.
    char digits[24];
    int used = 0;
    for (qint64 v = n; v > 0 || used == 0; v /= 10) digits[sizeof digits - 1 - used++] = char('0' + v % 10);
    if (used > width)
        refuse(field, shown(), QStringLiteral("the number %1 is too large for %2 positions.").arg(shown()).arg(width));
    checkInside(start, width, field);
    char* out = buf_.data() + (start - 1);
    for (int i = 0; i < width - used; ++i) out[i] = '0';
    for (int i = 0; i < used; ++i) out[width - used + i] = digits[sizeof digits - used + i];
    return *this;
}

FixedRecord& FixedRecord::raw(int start, const QString& value) {
    const int width = int(value.size());
    if (start < 1 || start - 1 + width > buf_.size()) checkInside(start, width, QStringLiteral("literal \"%1\"").arg(value));
    placeBytes(buf_.data() + (start - 1), value, width);
    return *this;
}

FixedRecord& FixedRecord::raw(int start, const char* ascii, int width) {
    if (start < 1 || width < 0 || start - 1 + width > buf_.size())
        checkInside(start, width, QStringLiteral("literal \"%1\"").arg(QLatin1StringView(ascii, width)));
    std::copy_n(ascii, width, buf_.data() + (start - 1));
    return *this;
}

FixedRecord& FixedRecord::fill(int start, int width, QChar c) {
    if (start < 1 || width < 0 || start - 1 + width > buf_.size())
        checkInside(start, width, QStringLiteral("%1 positions of \"%2\"").arg(width).arg(c));
    std::fill_n(buf_.data() + (start - 1), width, byteOf(c));
    return *this;
}

QString FixedRecord::str() const { return QString::fromLatin1(buf_); }

}  // namespace tw::filing
