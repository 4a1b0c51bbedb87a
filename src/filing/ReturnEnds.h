#pragma once
// The opening and closing lines of the state files and returns that the W-2 and the 1099 runs both
// write beside their files: the North Carolina NC-3 end line and the Vermont
// WH-434 trailer, and the Illinois header line.
#include "platform/core/Currency.h"

#include <QDateTime>
#include <QString>

namespace tw::filing {

// The run's NC-3 counters, ending in the EOF line.
struct Nc3RunCounters {
    qint64 records = 0;
    qint64 payments = 0;
    tw::Currency paymentTotal;
};
// The EOF line (512 characters) with the counts and the time of writing.
QString nc3EofLine(const Nc3RunCounters& counters, const QDateTime& now);

// The Illinois header line that opens a state file (512 characters):
// "***HEADER***", the file kind ("ILEFW2", "ILFIRE"), "***" and blanks.
QString illinoisHeaderLine(const QString& fileKind);

// The WH-434 trailer: "TRAILER   " and the record count in 5 digits (15
// characters); it ends the file without a line end.
QString wh434Trailer(qint64 recordCount);

}  // namespace tw::filing
