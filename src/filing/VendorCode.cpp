#include "filing/VendorCode.h"

namespace tw::filing {

QString SoftwareVendorCode() { return QString(); }

}  // namespace tw::filing
