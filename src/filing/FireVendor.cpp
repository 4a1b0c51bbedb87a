#include "filing/FireVendor.h"

#include "platform/core/Paths.h"
#include "platform/vb/Vb.h"

#include <QFile>

namespace tw::filing {

namespace {

struct VendorField {
    QString FireVendor::*value;
    const char* caption;  // as the transmitter record names the field
    bool required;
};

// In the order of the file's lines.
constexpr VendorField kFields[] = {
    {&FireVendor::name, "Vendor Name", true},
    {&FireVendor::mailingAddress, "Vendor Mailing Address", true},
    {&FireVendor::city, "Vendor City", true},
    {&FireVendor::state, "Vendor State", true},
    {&FireVendor::zip, "Vendor ZIP Code", true},
    {&FireVendor::contactName, "Vendor Contact Name", true},
    {&FireVendor::contactPhone, "Vendor Contact Phone Number", true},
    {&FireVendor::contactEmail, "Vendor Contact Email Address", false},
};

}  // namespace

bool FireVendor::isSet() const {
    for (const VendorField& f : kFields)
        if (!(this->*f.value).isEmpty()) return true;
    return false;
}

QString FireVendor::firstMissingField() const {
    for (const VendorField& f : kFields)
        if (f.required && (this->*f.value).isEmpty())
            return QString::fromLatin1(f.caption);
    return QString();
}

QString fireVendorFileName() { return QStringLiteral("FireVendor.txt"); }

QString fireVendorFilePath() { return Paths::inProgramFolder(fireVendorFileName()); }

FireVendor fireVendorSettings() {
    FireVendor v;
    QFile f(fireVendorFilePath());
    if (!f.open(QIODevice::ReadOnly)) return v;
    for (const VendorField& field : kFields) {
        if (f.atEnd()) break;
        v.*field.value = vb::Trim(QString::fromLatin1(f.readLine()).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')));
    }
    return v;
}

}  // namespace tw::filing
