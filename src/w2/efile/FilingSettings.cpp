#include "FilingSettings.h"

#include <QFile>
#include <QSaveFile>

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

std::optional<SubmitterSettings> parseSettingsLines(const QStringList& lines) {
    if (lines.size() < SettingsLineCount) return std::nullopt;
    SubmitterSettings s;
    s.name = lines[0];
    s.ein = lines[1];
    s.usAddress = lines[2] == QLatin1String("USAddress");
    s.suite = lines[3];
    s.address = lines[4];
    s.city = lines[5];
    s.state = lines[6];
    s.zipCode = lines[7];
    s.zipExtension = lines[8];
    if (!s.usAddress) {
        s.foreignProvince = lines[9];
        s.foreignPostalCode = lines[10];
        s.countryCode = lines[12];
    }
    s.pin = lines[11];
    s.contactName = lines[13];
    s.contactPhone = lines[14];
    s.contactFax = lines[15];
    s.contactEmail = lines[16];
    s.viaEmail = lines[17] == QLatin1String("viaEmail");
    s.kind = settingsKindOf(lines[18]);
    return s;
}

bool writeSettingsFile(const QString& path, const SubmitterSettings& s) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QByteArray bytes;
    for (const QString& line : settingsLines(s)) bytes += line.toLocal8Bit() + "\r\n";
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

std::optional<QStringList> readSettingsFileLines(const QString& path) {
    QFile f(path);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return std::nullopt;
    QString text = QString::fromLocal8Bit(f.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split('\n');
    // The last line end closes the last line; it does not begin another.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace tw::w2::efile
