#pragma once
// The submitter the W-2 filing runs' tests file as, as the filing screen
// hands it over.
#include "w2/efile/FederalRecords.h"

namespace tw::test {

inline w2::efile::Submitter sampleSubmitter() {
    w2::efile::Submitter s;
    s.ein = "123456789";
    s.pin = "PIN12345";
    s.name = "TAX HELP LLC";
    s.deliveryAddress = "1 MAIN ST";
    s.city = "HARTFORD";
    s.state = "CT";
    s.zip = "06101";
    s.contactName = "PAT LEE";
    s.contactPhone = "(860)555-1212";
    s.contactEmail = "PAT@EXAMPLE.COM";
    s.preparerCode = "A";
    return s;
}

}  // namespace tw::test
