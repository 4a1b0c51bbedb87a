/*
 * Loads the vendor settings, one value a line, and checks whether they can be filed. A single
 * table ties each line to its member, caption and rule. Loading, the test for any value and the
 * check all walk it, so its order decides both which member a line fills and which line number a
 * problem names. Loading judges no value; firstProblem() does that afterwards, and
 * vendorLineText() words what it finds.
 */
#include "filing/FireVendor.h"

#include "filing/FixedFields.h"
#include "filing/StateTable.h"
#include "platform/core/Paths.h"
#include "platform/core/ReplacingFile.h"
#include "platform/vb/Vb.h"

#include <QDir>
#include <QFile>

namespace tw::filing {

namespace {

// Why a value cannot stand in its field; empty when it can.
using Rule = QString (*)(const QString& value);

// The characters the IRS file is written in: printable ASCII.
bool printable(const QString& v) {
    for (QChar c : v)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
    return true;
}

QString textOf(const QString& v, int width) {
    if (!printable(v)) return QStringLiteral("it may hold only letters without accents, digits, blanks and punctuation.");
    if (v.size() > width) return QStringLiteral("it may be at most %1 characters long.").arg(width);
    return QString();
}
QString text40(const QString& v) { return textOf(v, 40); }
QString email(const QString& v) { return textOf(v, 50); }

// Upper-cased for the look-up only: "ma" passes and the stored value keeps its case.
bool usState(const QString& v) { return isPostalAbbreviation(v.toUpper()); }

QString state(const QString& v) {
    if (usState(v)) return QString();
    return QStringLiteral("a state is the Postal Service abbreviation of a state or territory, such as MA; for a "
                          "vendor outside the United States the line is left blank and the city line holds its city, "
                          "province and country.");
}

// Tests whether zipCodeDigits() gave a result at all, and a blank text does give one;
// firstProblem() handles empty values before it calls a rule.
QString zip(const QString& v) {
    // 12345-6789 as well as 123456789.
    return zipCodeDigits(v) ? QString() : QStringLiteral("a ZIP code is 5 or 9 digits.");
}

QString postalCode(const QString& v) {
    if (const QString why = textOf(v, 9); !why.isEmpty()) return QStringLiteral("a postal code outside the United States: ") + why;
    return QString();
}

QString phone(const QString& v) {
    if (!isPhoneText(v))
        return QStringLiteral("a telephone number is digits (blanks, hyphens, dots and parentheses between them "
                              "are left out).");
    // The limit counts digits, not characters: "(800) 555-0199" is 14 characters but 10 digits.
    if (digitsOf(v).size() > 15) return QStringLiteral("a telephone number and extension is at most 15 digits.");
    return QString();
}

struct VendorField {
    QString FireVendor::*value;
    const char* caption;  // as the transmitter record names the field
    bool required;
    Rule rule;
};

// In the order of the file's lines.
constexpr VendorField kFields[] = {
    {&FireVendor::name, "Vendor Name", true, text40},
    {&FireVendor::mailingAddress, "Vendor Mailing Address", true, text40},
    {&FireVendor::city, "Vendor City", true, text40},
    {&FireVendor::state, "Vendor State", true, state},
    {&FireVendor::zip, "Vendor ZIP Code", true, zip},
    {&FireVendor::contactName, "Vendor Contact Name", true, text40},
    {&FireVendor::contactPhone, "Vendor Contact Phone Number", true, phone},
    {&FireVendor::contactEmail, "Vendor Contact Email Address", false, email},
};

}  // namespace

bool FireVendor::isSet() const {
    for (const VendorField& f : kFields)
        if (!(this->*f.value).isEmpty()) return true;
    return false;
}

bool FireVendor::foreign() const { return state.isEmpty(); }

std::optional<VendorProblem> FireVendor::firstProblem() const {
    int line = 0;
    for (const VendorField& f : kFields) {
        ++line;
        const QString& v = this->*f.value;
        const QString caption = QString::fromLatin1(f.caption);
        // A vendor abroad may have no state (a blank line says so) and no
        // postal code; its postal code is not a US ZIP code.
        const bool abroad = foreign() && (f.value == &FireVendor::state || f.value == &FireVendor::zip);
        if (v.isEmpty()) {
            if (f.required && !abroad) return VendorProblem{line, caption, v, QStringLiteral("the field is required."), true};
            continue;
        }
        // A code such as "K1A 0B1" would fail the ZIP rule, so without a state the line needs only
        // to be printable and at most 9 characters long.
        const Rule rule = abroad && f.value == &FireVendor::zip ? postalCode : f.rule;
        if (const QString why = rule(v); !why.isEmpty()) return VendorProblem{line, caption, v, why, false};
    }
    return std::nullopt;
}

// Caption and value go in through one arg() call and the rule is appended, so a "%1" typed in the
// file is shown as it stands.
QString vendorLineText(const QString& fileWords, const QString& path, const VendorProblem& p) {
    return fileWords + ' ' + QDir::toNativeSeparators(path) +
           QStringLiteral(", line %1, %2 \"%3\": ").arg(p.line).arg(p.caption, p.value) + p.rule;
}

QString fireVendorFileName() { return QStringLiteral("FireVendor.txt"); }

QString fireVendorFilePath() { return Paths::inProgramFolder(fireVendorFileName()); }

QStringList settingsFileLines(const QString& path, int count, QString* refusal) {
    QStringList lines;
    std::optional<QList<QByteArray>> read = readSettingsLines(path, refusal);
    if (!read) return lines;
    // A byte order mark that an editor put in front of the first line.
    if (!read->isEmpty() && read->first().startsWith("\xEF\xBB\xBF")) read->first().remove(0, 3);
    // Blank lines stay in the list as empty texts, which keeps later lines at their index. The
    // carriage return goes before the trim, since blanks in front of it would otherwise remain.
    for (qsizetype i = 0; i < read->size() && lines.size() < count; ++i)
        lines << vb::Trim(QString::fromUtf8(read->at(i)).remove(QLatin1Char('\r')));
    return lines;
}

FireVendor fireVendorSettings(QString* refusal) {
    FireVendor v;
    const QStringList lines = settingsFileLines(fireVendorFilePath(), int(std::size(kFields)), refusal);
    // The table's size was the line limit, so the index stays inside it; a short file leaves the
    // later members empty.
    for (qsizetype i = 0; i < lines.size(); ++i) v.*kFields[i].value = lines[i];
    return v;
}

}  // namespace tw::filing
