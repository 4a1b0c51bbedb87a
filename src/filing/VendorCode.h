#pragma once
// The program's software vendor code, written into the W-2 RA record, the
// 1099 transmitter record and the Vermont WH-434 returns: blank until a code
// is assigned to the program.
#include <QString>

namespace tw::filing {

QString SoftwareVendorCode();

}  // namespace tw::filing
