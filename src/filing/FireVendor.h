#pragma once
// The software vendor block of the 1099 transmitter record: the identity of
// the vendor the software was bought from, kept as program settings in
// "FireVendor.txt" in the program folder, one value a line in the order of
// the fields below.
//
// Without the file (or with a file of blank lines) there are no vendor
// settings: the transmitter record then says the software was made in-house
// ("I") and leaves the block blank. With settings, the record says "V" and
// carries the block, whose every field but the e-mail is required; a file
// that leaves one of them blank is refused before anything is written.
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

    // True when the file gave any value at all.
    bool isSet() const;
    // The caption of the first required field left blank (empty when none is):
    // what the stop message names.
    QString firstMissingField() const;
};

QString fireVendorFileName();
// The full path the settings are read from (the file's own letter case when
// it exists).
QString fireVendorFilePath();
FireVendor fireVendorSettings();

}  // namespace tw::filing
