/*
 * Turns the submitter settings into fixed-position text lines and back, and moves those lines to
 * and from a file. Saving runs through settingsLines into writeSettingsFile; loading runs through
 * readSettingsFileLines into parseSettingsLines. A line carries no field name, so its position
 * alone says what it holds, and both directions must be changed together. Reading puts up with
 * short or damaged input by falling back to the defaults of SubmitterSettings.
 */
#include "FilingSettings.h"
#include "platform/core/FileMode.h"

#include <QFile>
#include <optional>

namespace tw::w2::efile {

QString settingsFileName() { return QStringLiteral("W2Input.txt"); }

QString settingsKindLetter(SubmitterKind k) {
    switch (k) {
    case SubmitterKind::AccountingFirm: return QStringLiteral("A");
    case SubmitterKind::SelfPreparer: return QStringLiteral("S");
    case SubmitterKind::ServiceBureau: return QStringLiteral("B");
    case SubmitterKind::ParentCompany: return QStringLiteral("P");
    case SubmitterKind::Other: break;
    }
    return QStringLiteral("O");
}

SubmitterKind settingsKindOf(const QString& letter) {
    if (letter == QLatin1String("A")) return SubmitterKind::AccountingFirm;
    if (letter == QLatin1String("S")) return SubmitterKind::SelfPreparer;
    if (letter == QLatin1String("B")) return SubmitterKind::ServiceBureau;
    if (letter == QLatin1String("P")) return SubmitterKind::ParentCompany;
    return SubmitterKind::Other;
}

QStringList settingsLines(const SubmitterSettings& s) {
    return {s.name,
            s.ein,
            s.usAddress ? QStringLiteral("USAddress") : QStringLiteral("ForeignAddress"),
            s.suite,
            s.address,
            s.city,
            s.state,
            s.zipCode,
            s.zipExtension,
            s.foreignProvince,
            s.foreignPostalCode,
            QString(),  // the PIN is not kept
            s.countryCode,
            s.contactName,
            s.contactPhone,
            s.contactFax,
            s.contactEmail,
            s.viaEmail ? QStringLiteral("viaEmail") : QStringLiteral("viaUSPostalService"),
            settingsKindLetter(s.kind)};
}

namespace {

// A line a settings file can hold: text without control characters and
// without bytes that decoded to no character.
bool isText(const QString& line) {
    // An empty line passes, since the loop finds nothing to refuse, and so do spaces; a tab does
    // not.
    for (QChar c : line)
        if (!c.isPrint() || c == QChar::ReplacementCharacter) return false;
    return true;
}

}  // namespace

SubmitterSettings parseSettingsLines(const QStringList& lines) {
    // Line n (from 1), or nothing when the file does not hold it as text.
    auto line = [&lines](int n) -> std::optional<QString> {
        // The size test must come first: with 5 lines, line(6) stops there, where lines[5] would
        // be past the end.
        if (n > lines.size() || !isText(lines[n - 1])) return std::nullopt;
        return lines[n - 1];
    };
    auto text = [&line](int n) { return line(n).value_or(QString()); };
    SubmitterSettings s;
    s.name = text(1);
    s.ein = text(2);
    // Only a missing or unreadable line keeps the default of true. A line that is present but
    // holds another word, even an empty one, means a foreign address.
    if (const auto kind = line(3)) s.usAddress = *kind == QLatin1String("USAddress");
    s.suite = text(4);
    s.address = text(5);
    s.city = text(6);
    s.state = text(7);
    s.zipCode = text(8);
    s.zipExtension = text(9);
    if (!s.usAddress) {
        s.foreignProvince = text(10);
        s.foreignPostalCode = text(11);
        s.countryCode = text(13);
    }
    s.pin = text(12);
    s.contactName = text(14);
    s.contactPhone = text(15);
    s.contactFax = text(16);
    s.contactEmail = text(17);
    if (const auto contact = line(18)) s.viaEmail = *contact == QLatin1String("viaEmail");
    // A missing line leaves AccountingFirm, but a present line with an unknown letter gives Other.
    if (const auto kind = line(19)) s.kind = settingsKindOf(*kind);
    return s;
}

OwnFileWrite writeSettingsFile(const QString& path, const SubmitterSettings& s, int* why) {
    QByteArray bytes;
    // The last line gets its CR LF too, and empty fields still take a line, so later fields keep
    // their numbers.
    for (const QString& line : settingsLines(s)) bytes += line.toLocal8Bit() + "\r\n";
    return writeOwnFile(path, bytes, why);
}

std::optional<QStringList> readSettingsFileLines(const QString& path, QString* refusal) {
    const std::optional<QList<QByteArray>> read = readSettingsLines(path, refusal);
    if (!read) return std::nullopt;
    QStringList lines;
    for (const QByteArray& line : *read) lines << QString::fromLocal8Bit(line);
    return lines;
}

}  // namespace tw::w2::efile
