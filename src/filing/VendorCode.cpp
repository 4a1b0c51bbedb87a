#include "filing/VendorCode.h"

#include "filing/FilingRun.h"
#include "filing/FixedFields.h"
#include "platform/core/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Vb.h"

#include <QFile>

namespace tw::filing {

QString vendorCodeFileName() { return QStringLiteral("SoftwareVendorCode.txt"); }

QString vendorCodeFilePath() { return Paths::inProgramFolder(vendorCodeFileName()); }

QString SoftwareVendorCode() {
    QFile f(vendorCodeFilePath());
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return vb::Trim(QString::fromLatin1(f.readLine()).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')));
}

std::optional<VendorProblem> vendorCodeProblem() {
    const QString code = SoftwareVendorCode();
    if (code.isEmpty() || (code.size() == 4 && isAllDigits(code))) return std::nullopt;
    return VendorProblem{1, QStringLiteral("Software Vendor Code"), code,
                         QStringLiteral("the code the SSA assigns is 4 digits."), false};
}

void refuseUnfiledVendorCode() {
    const std::optional<VendorProblem> p = vendorCodeProblem();
    if (!p) return;
    throw RunStop{vendorLineText(QStringLiteral("The software vendor code file"), vendorCodeFilePath(), *p) +
                      QStringLiteral(" Correct the line, or remove the file when the SSA assigned no vendor code, and "
                                     "prepare the filing again. No file was created."),
                  ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Software vendor code to correct")};
}

}  // namespace tw::filing
