#pragma once
// The state tax id repair without a window: stores an employer's new state
// id and writes it, padded with blanks to 12 characters, into the state line
// A id of each of its employees and W-2s whose id (blanks trimmed, letter
// case counting) is the old one. All rows change in one transaction, or none.
#include <QString>

namespace tw::utilities {

// The id the employees and W-2s receive: blanks appended up to 12 characters.
QString paddedStateId(const QString& id);

// Returns the employer's StateId as stored after the change. Error 3021 when
// the employer does not exist.
QString repairStateId(const QString& w2Database, qint64 employerNo, const QString& oldId, const QString& newId);

}  // namespace tw::utilities
