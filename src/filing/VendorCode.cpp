#include "filing/VendorCode.h"

#include "platform/core/Paths.h"
#include "platform/vb/Vb.h"

#include <QFile>

namespace tw::filing {

QString vendorCodeFileName() { return QStringLiteral("SoftwareVendorCode.txt"); }

QString SoftwareVendorCode() {
    QFile f(Paths::inProgramFolder(vendorCodeFileName()));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return vb::Trim(QString::fromLatin1(f.readLine()).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')));
}

}  // namespace tw::filing
