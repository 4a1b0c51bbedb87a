/*
 * Builds the fixed-width opening and closing lines of state filing files, each blank-padded or
 * counted out to one exact length. The two closing lines go through FixedRecord, which places
 * values by 1-based position; the opening line is padded by hand.
 */
#include "filing/ReturnEnds.h"

#include "filing/FixedFields.h"

namespace tw::filing {

QString nc3EofLine(const Nc3RunCounters& counters, const QDateTime& now) {
    FixedRecord rec(QStringLiteral("EOF"), Efw2RecordLength);
    // The time stamp takes positions 33 to 50, day before month: 2024-31-0109:05:00.
    rec.raw(1, QStringLiteral("EOF"))
        .count(4, 9, counters.records, QStringLiteral("number of NC-3 records"))
        .count(13, 9, counters.payments, QStringLiteral("number of payments"))
        .money(22, 11, counters.paymentTotal, QStringLiteral("total of the payments"))
        .raw(33, now.toString(QStringLiteral("yyyy-dd-MMHH:mm:ss")));
    return rec.str();
}

QString wh434Trailer(qint64 recordCount) {
    FixedRecord rec(QStringLiteral("TRAILER"), 15);
    rec.raw(1, QStringLiteral("TRAILER   ")).count(11, 5, recordCount, QStringLiteral("number of WH-434 records"));
    return rec.str();
}

QString illinoisHeaderLine(const QString& fileKind) {
    // With a six-letter kind the head is 21 characters, so 491 blanks follow.
    const QString head = QStringLiteral("***HEADER***") + fileKind + QStringLiteral("***");
    return head + QString(512 - head.size(), QLatin1Char(' '));
}

}  // namespace tw::filing
