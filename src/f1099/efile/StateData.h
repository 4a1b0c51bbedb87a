#pragma once
// The state part of a payee record: which amount records a state filing
// takes (and for 1099-R by which of its two state lines), the special data
// entries of each state from the digits of the payer's state id, and the
// state and local tax withheld the record reports.
#include "f1099/efile/FireRecords.h"
#include "filing/FilingRun.h"

#include <optional>
#include <stdexcept>

namespace tw::f1099::efile {

// A state id that fails its state's check: the run shows the message and stops.
struct StateDataStop : filing::StateEntryStop {
    StateDataStop(QString title, QString text, bool exclamation);
    bool exclamation;  // the message takes the exclamation icon
};

// The payer values the state rules read.
struct PayerStateValues {
    QString nameField;       // the payer's first name line, trimmed and padded to 40
    QString oregonKind = QStringLiteral("BIN");  // "BIN" or "SSN"
    QString vermontAccount;  // "WHT" and eight more
};

// Whether a state filing takes the amount record of `formCode` (a federal
// filing takes every record); nullopt when it is passed over. The line is 1
// or 2 (1099-R's second state line).
std::optional<int> stateLineOf(const RunValues& run, const DollarsRow& d);

// The state data of an amount record taken by `line`; nullopt when the state
// passes the record over (South Carolina without state tax). Throws
// StateDataStop for a state id that fails its check. `ncDefault` takes the NC
// withholding account of the last North Carolina id that passed.
std::optional<PayeeStateData> payeeStateData(const RunValues& run, const PayerStateValues& payer, const DollarsRow& d,
                                             int line, const QString& payeeName, QString& ncDefault);

}  // namespace tw::f1099::efile
