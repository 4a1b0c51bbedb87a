#include "filing/FireVendor.h"

#include "platform/core/Paths.h"
#include "platform/vb/Vb.h"

#include <QFile>

namespace tw::filing {

QString fireVendorFileName() { return QStringLiteral("FireVendor.txt"); }

FireVendor fireVendorSettings() {
    FireVendor v;
    QFile f(Paths::inProgramFolder(fireVendorFileName()));
    if (!f.open(QIODevice::ReadOnly)) return v;
    QString* fields[] = {&v.name,        &v.mailingAddress, &v.city,         &v.state,
                         &v.zip,         &v.contactName,    &v.contactPhone, &v.contactEmail};
    for (QString* field : fields) {
        if (f.atEnd()) break;
        *field = vb::Trim(QString::fromLatin1(f.readLine()).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')));
    }
    return v;
}

}  // namespace tw::filing
