#pragma once
// The transmitter data of a 1099 filing as the payer screen shows them for its
// current payer row (frm1099PayersDE::shownTransmitter); the filing run writes
// them into the transmitter record.
#include <QString>
#include <QtGlobal>

namespace tw::f1099 {

struct Transmitter {
    QString tcc;
    QString name1, name2, address, city, state, zip;
    bool usCompany = false;      // "Check if Transmitter is a US Company:"
    bool transferAgent = false;  // "Check if Transfer Agent:"
    // The payer row the data were read from (the payer screen's current
    // row): the transmitter's own payer row; 0 when none.
    qint64 payerNo = 0;
};

}  // namespace tw::f1099
