#pragma once
// The transmitter data of a 1099 filing as the payer screen shows them for its
// current payer row (frm1099PayersDE::shownTransmitter), or as a payer row
// keeps them (storedTransmitter); the filing run writes them into the
// transmitter record.
#include <QString>
#include <QtGlobal>
#include <optional>

namespace tw::db {
class Database;
}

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

// The Payers columns that keep the transmitter data, the payer screen's
// fields and check boxes bound to them.
namespace transmitterColumn {
inline constexpr char Tcc[] = "TCC";
inline constexpr char Name1[] = "TransName1";
inline constexpr char Name2[] = "TransName2";
inline constexpr char Address[] = "TransAddrs";
inline constexpr char City[] = "TransCity";
inline constexpr char State[] = "TransSt";
inline constexpr char Zip[] = "Trans_Zip";
inline constexpr char UsCompany[] = "ForCorpInd";
inline constexpr char TransferAgent[] = "XferAgent";
}  // namespace transmitterColumn

// The transmitter data payer row `payerNo` of `db` keeps, as the payer
// screen shows them for that row; none when no payer has the number.
std::optional<Transmitter> storedTransmitter(db::Database& db, qint64 payerNo);

}  // namespace tw::f1099
