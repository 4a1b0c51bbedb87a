#pragma once
// The employer the state filing record tests write: ACME TOOL CO, its EIN
// and street address, in the city, state and ZIP code each test file files
// from.
#include "w2/efile/StateRecords.h"

namespace tw::test {

inline w2::efile::StateEmployer acmeToolCo(const char* city, const char* state, const char* zipCode) {
    w2::efile::StateEmployer r;
    r.ein = QStringLiteral("987654321");
    r.idType = QStringLiteral("1");
    r.name = QStringLiteral("ACME TOOL CO");
    r.locationAddress = QStringLiteral("BLDG 2");
    r.deliveryAddress = QStringLiteral("400 OAK AVE");
    r.city = QString::fromLatin1(city);
    r.state = QString::fromLatin1(state);
    r.zipCode = QString::fromLatin1(zipCode);
    r.zipExtension = QStringLiteral("0001");
    return r;
}

}  // namespace tw::test
