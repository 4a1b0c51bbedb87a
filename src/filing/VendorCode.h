#pragma once
// The program's software vendor code, written into the W-2 RA record, the
// 1099 transmitter record and the Vermont WH-434 returns. It is kept as the
// first line of "SoftwareVendorCode.txt" in the program folder; without that
// file (or with a blank line) the program has no vendor code and its records
// say so (the RA record then carries software code "98").
#include <QString>

namespace tw::filing {

QString vendorCodeFileName();
// The code without surrounding blanks; empty when none is set.
QString SoftwareVendorCode();

}  // namespace tw::filing
