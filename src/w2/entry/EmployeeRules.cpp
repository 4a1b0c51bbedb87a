#include "EmployeeRules.h"

#include "EmployerRules.h"

namespace tw::w2 {

QString employeeHeaderTaxId(const QString& idType, const QString& taxId) {
    if (taxId.isEmpty()) return QString();
    if (idType == QStringLiteral("1")) return taxId.left(2) + '-' + taxId.right(7);
    return taxId.left(3) + '-' + taxId.mid(3, 2) + '-' + taxId.right(4);
}

bool isBlankEmployeeSsn(const QString& ssn) {
    for (QChar c : ssn)
        if (c >= '0' && c <= '9') return false;
    return true;
}

bool isNineDigitEmployeeSsn(const QString& ssn) {
    if (ssn.size() != 9) return false;
    for (QChar c : ssn)
        if (c < '0' || c > '9') return false;
    return true;
}

EmployeeStateLine newEmployeeStateLine(const QString& employerState, const QString& employerStateId) {
    // Only blanks count as no id: a tab or other character is kept as typed.
    bool blank = true;
    for (QChar c : employerStateId)
        if (c != ' ') blank = false;
    if (blank) return {};
    return {employerState, employerStateId};
}

// The query of the employer screen's Zoom, so that a screen loaded by the
// Zoom already holds what the Zoom would read.
QString employeeScreenRowsSql() { return employeesOfEmployerSql(); }

QString employeeW2DollarsSql() { return QStringLiteral("SELECT * FROM [W2Dollars] WHERE EmployeeNo = ?"); }

QString employeeStateListSql() {
    return QStringLiteral("SELECT [State], [State] & '  ' & [StateName] AS [Listed] FROM [State] ORDER BY [State]");
}

QString employeeCountryListSql() {
    return QStringLiteral("SELECT [ForeignCountryCode], [ForeignCountryCode] & '  ' & [CountryName] AS [Listed] "
                          "FROM [Country] ORDER BY [ForeignCountryCode]");
}

}  // namespace tw::w2
