#pragma once
// The state tax id repair without a window: stores an employer's new state
// id and writes it, padded with blanks to 12 characters, into the state line
// A id of each of its employees and W-2s whose id (blanks trimmed, letter
// case counting) is the old one. All rows change in one transaction, or none.
#include <QString>

namespace tw::utilities {

// The id the employees and W-2s receive: blanks appended up to 12 characters.
QString paddedStateId(const QString& id);

// What a repair did: the employer's StateId as stored afterwards, and the
// rows whose id it changed (a row that already held the new id is not
// counted).
struct StateIdRepair {
    QString stored;
    qint64 employers = 0, employees = 0, w2s = 0;
};

// Error 3021 when the employer does not exist.
StateIdRepair repairStateId(const QString& w2Database, qint64 employerNo, const QString& oldId, const QString& newId);

// "Update completed." with the rows changed, as the screen reports it.
QString repairCompletedText(const StateIdRepair& r);

}  // namespace tw::utilities
