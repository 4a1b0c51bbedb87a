#pragma once
// The transmitter data of a 1099 filing as the payer screen shows them for its
// current payer row (frm1099PayersDE::shownTransmitter); the filing run writes
// them into the transmitter record.
#include <QString>

namespace tw::f1099 {

struct Transmitter {
    QString tcc;
    QString name1, name2, address, city, state, zip;
    bool usCompany = false;      // "Check if Transmitter is a US Company:"
    bool transferAgent = false;  // "Check if Transfer Agent:"
};

}  // namespace tw::f1099
