/*
 * Turns stored tax ids, address parts and telephone numbers into the texts a form prints. The
 * functions keep no state and cut their input by position, without checking its length. The two
 * stricter telephone functions screen the number first and leave the layout to phoneText.
 */
#include "F1099Text.h"

#include "platform/vb/Vb.h"

namespace tw::f1099 {

namespace {
const QString kBlank = QStringLiteral(" ");
}

QString payeeTinText(const QString& tin, const QString& type, bool truncate) {
    if (tin.isEmpty()) return kBlank;
    if (type == QLatin1String("2")) {
        if (truncate) return QStringLiteral("XXX-XX-") + vb::Right(tin, 4);
        // vb::Mid counts from 1: "123456789" gives "123", "45" from the fourth character, and
        // "6789".
        return vb::Left(tin, 3) + '-' + vb::Mid(tin, 4, 2) + '-' + vb::Right(tin, 4);
    }
    if (type == QLatin1String("1")) return vb::Left(tin, 2) + '-' + vb::Right(tin, 7);
    return kBlank;
}

QString payeeCityLine(const QString& city, const QString& state, const QString& zip, bool usAddress) {
    if (usAddress) {
        const QString z = vb::RTrim(zip);
        const QString shownZip = z.size() == 9 ? vb::Left(z, 5) + '-' + vb::Right(z, 4) : z;
        return vb::RTrim(city) + ' ' + state + ' ' + shownZip;
    }
    QString line = vb::RTrim(city) + ' ';
    if (!state.isEmpty()) line += state + ' ';
    if (!zip.isEmpty()) line += zip;
    return line;
}

QString payerCityLine(const QString& city, const QString& state, const QString& zip, int zipDigits) {
    const QString z = vb::RTrim(zip);
    return vb::RTrim(city) + ' ' + vb::RTrim(state) + ' ' + (zipDigits > 0 ? vb::Left(z, zipDigits) : z);
}

QString phoneText(const QString& phone) {
    return vb::Left(phone, 3) + ' ' + vb::Mid(phone, 4, 3) + '-' + vb::Right(phone, 4);
}

QString phoneText1096(const QString& phone) {
    if (vb::Trim(phone).isEmpty()) return kBlank;
    return phoneText(phone);
}

QString phoneDigitsText(const QString& phone) {
    QString digits;
    for (QChar ch : phone)
        if (ch.isDigit()) digits += ch;
    // "(123) 456-7890" is reduced to "1234567890" before phoneText cuts it by position.
    return digits.isEmpty() ? kBlank : phoneText(digits);
}

QString fieldText(const QString& stored) {
    const QString t = vb::RTrim(stored);
    // The full trim only tests for emptiness; leading blanks are kept, so " A " prints as " A".
    return vb::Trim(t).isEmpty() ? kBlank : t;
}

}  // namespace tw::f1099
