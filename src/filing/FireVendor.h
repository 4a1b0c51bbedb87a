#pragma once
// The software vendor block of the 1099 transmitter record: the program's own
// identity as a vendor, kept as program settings in "FireVendor.txt" in the
// program folder, one value a line in the order of the fields below. Without
// the file (or for a line that is missing) a value is blank.
#include <QString>

namespace tw::filing {

struct FireVendor {
    QString name;           // up to 40
    QString mailingAddress; // up to 40
    QString city;           // up to 40
    QString state;          // 2
    QString zip;            // up to 9
    QString contactName;    // up to 40
    QString contactPhone;   // up to 15, digits
    QString contactEmail;   // up to 50; written in no record
};

QString fireVendorFileName();
FireVendor fireVendorSettings();

}  // namespace tw::filing
