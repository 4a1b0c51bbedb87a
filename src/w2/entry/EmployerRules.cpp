/*
 * Holds an employer's entry checks and queries as free functions without state: the screen passes
 * in typed text or box values and gets back a verdict, a reduced set or SQL text.
 */
#include "EmployerRules.h"
#include "platform/vb/Vb.h"

namespace tw::w2 {

bool isTaxIdType(const QString& text) { return text == QLatin1String("1") || text == QLatin1String("2"); }

bool isKindOfEmployerOnEnter(const QString& text) {
    return text.size() == 1 && QStringLiteral("RFMAXHQ").contains(text[0]);
}

bool isKindOfEmployerOnLeave(const QString& text) {
    return text.size() == 1 && QStringLiteral("RFMAXHTQ").contains(text[0]);
}

bool isBlankEntry(const QString& clipText) { return vb::Trim(clipText).isEmpty(); }

int firstTickedW3Kind(const W3Kinds& boxes) {
    for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]) return int(i);
    return -1;
}

// With the second and fourth boxes ticked, first is 1, so out[1] alone is set; with none ticked it
// is -1 and out stays clear.
W3Kinds keepFirstW3Kind(const W3Kinds& boxes) {
    W3Kinds out{};
    const int first = firstTickedW3Kind(boxes);
    if (first >= 0) out[size_t(first)] = true;
    return out;
}

QString employeesOfEmployerSql() {
    return QStringLiteral(
        "SELECT * FROM [Employees] WHERE EmployerNo = ? ORDER BY [LastName], [FirstName], [MiddleName], [Suffix], [SSN]");
}

QString w2DollarsOfEmployerSql() {
    return QStringLiteral("SELECT * FROM [W2Dollars] WHERE EmployerNo = ? ORDER BY W2Dollars.[EmployeeNo]");
}

}  // namespace tw::w2
