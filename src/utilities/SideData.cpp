#include "SideData.h"

#include "platform/core/Paths.h"
#include "platform/db/Connection.h"
#include "platform/core/TaxYear.h"

#include <QFileInfo>
#include <QLocale>

namespace tw::utilities {

const SideData& w2Side() {
    static const SideData s{
        QStringLiteral("zevudu.mdb"),
        QStringLiteral("W2Backup.mdb"),
        QStringLiteral("W2Backup for %1 on ").arg(taxYearText()),
        QStringLiteral("LastW2Backup.txt"),
        {QStringLiteral("Employers"), QStringLiteral("Employees"), QStringLiteral("W2Dollars")},
        {{{QStringLiteral("Employers_ID"), QStringLiteral("Employers_ID")},
          {QStringLiteral("Employees_ID"), QStringLiteral("Employees_ID")}}},
        {QStringLiteral("Employer"), QStringLiteral("Employee"), QStringLiteral("W2 Dollar")},
        QStringLiteral("Restoring your latest W-2 backup brings your data back: on the W-2 main menu choose "
                       "\"Utility Programs\", then \"BackUp / Restore\", then \"Restore\"."),
        {QStringLiteral("EmployerNo"), QStringLiteral("EmployeeNo")},
    };
    return s;
}

const SideData& side1099() {
    static const SideData s{
        QStringLiteral("db1099.mdb"),
        QStringLiteral("Backup99.mdb"),
        QStringLiteral("1099Backup for %1 on ").arg(taxYearText()),
        QStringLiteral("Last1099Backup.txt"),
        {QStringLiteral("Payers"), QStringLiteral("Payees"), QStringLiteral("Dollars")},
        {{{QStringLiteral("Pyr_ID"), QStringLiteral("Payers_ID")}, {QStringLiteral("Pye_ID"), QStringLiteral("Payees_ID")}}},
        {QStringLiteral("Payer"), QStringLiteral("Payee"), QStringLiteral("1099 Dollar")},
        QStringLiteral("Restoring your latest 1099 backup brings your data back: on the 1099 main menu choose "
                       "\"Utility Programs\", then \"Backup/Restore\", then \"Restore\"."),
        {QStringLiteral("PayerNo"), QStringLiteral("PayeeNo")},
    };
    return s;
}

QString backupFolderName(const SideData& side, const QDate& day) {
    // The month's English abbreviation, so that a folder's name does not
    // depend on the machine's language.
    return side.folderPrefix + QLocale(QLocale::English).toString(day, QStringLiteral("MMM dd yyyy"));
}

QString joinFolder(const QString& folder, const QString& name) {
    if (folder.endsWith('/') || folder.endsWith('\\')) return folder + name;
    return folder + '/' + name;
}

QString restoreAdviceFor(const QString& file) {
    const QString canonical = QFileInfo(file).canonicalFilePath();
    for (const SideData* side : {&w2Side(), &side1099()}) {
        const QString own = QFileInfo(Paths::inProgramFolder(side->database)).canonicalFilePath();
        if (!canonical.isEmpty() && canonical == own) return side->restoreAdvice;
    }
    return QString();
}

void useRestoreAdvice() { db::Connection::damagedFileAdvice = restoreAdviceFor; }

QString unexpectedErrorText(int number, const QString& source, const QString& description) {
    // The engine's message is often the description and the source both:
    // it is said once.
    if (source == description) return QStringLiteral("%1 %2").arg(number).arg(description);
    return QStringLiteral("%1 %2 %3").arg(number).arg(source, description);
}

}  // namespace tw::utilities
