/*
 * Reads one payer row's transmitter data into a Transmitter, using the same column constants to
 * build the query and to fetch the values.
 */
#include "Transmitter.h"

#include "platform/db/Database.h"

#include <QStringList>

namespace tw::f1099 {

std::optional<Transmitter> storedTransmitter(db::Database& db, qint64 payerNo) {
    namespace c = transmitterColumn;
    // A column read below must also be in this list, since values are fetched by name.
    const QString columns = QStringList{c::Tcc,   c::Name1, c::Name2,     c::Address,      c::City,
                                        c::State, c::Zip,   c::UsCompany, c::TransferAgent}
                                .join(QStringLiteral(", "));
    const auto rs =
        db.OpenForwardOnly(QStringLiteral("SELECT %1 FROM Payers WHERE PayerNo = ?").arg(columns), {Value(payerNo)});
    // No such payer gives nullopt, which differs from a payer whose transmitter fields are blank.
    if (rs->Eof()) return std::nullopt;
    auto text = [&](const char* column) { return rs->value(QLatin1String(column)).toString(); };
    Transmitter t;
    t.tcc = text(c::Tcc);
    t.name1 = text(c::Name1);
    t.name2 = text(c::Name2);
    t.address = text(c::Address);
    t.city = text(c::City);
    t.state = text(c::State);
    t.zip = text(c::Zip);
    t.usCompany = rs->value(QLatin1String(c::UsCompany)).toBool();
    t.transferAgent = rs->value(QLatin1String(c::TransferAgent)).toBool();
    // Taken from the argument, as PayerNo is not among the selected columns.
    t.payerNo = payerNo;
    return t;
}

}  // namespace tw::f1099
