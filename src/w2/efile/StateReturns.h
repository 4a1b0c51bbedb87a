#pragma once
// The state annual returns written beside a W-2 state file: West Virginia's
// IT-103 record (in the main file, in place of an RV record), the Connecticut
// CT-W3 line ("CTW3.csv"), the New Jersey W-3NJ record ("W3NJ.txt"), the North
// Carolina NC-3 record ("NC3RETURN.txt") and the Vermont WH-434 record
// ("WH434.txt"); the NC-3 end line and the WH-434 trailer that close those
// files are the filing layer's (filing/ReturnEnds.h). Pure writers: each
// returns the text of one line without its line end. Amounts and numbers are
// checked by the fixed-field layer (FieldError when a value does not fit).
#include "filing/ReturnEnds.h"
#include "filing/StateReturns.h"
#include "platform/core/Currency.h"
#include "w2/efile/StateAnswers.h"
#include "w2/efile/StateRecords.h"

#include <QDateTime>
#include <QString>

namespace tw::w2::efile {

// The submitter of the run as the returns name it (the filing layer's
// sender: the submitter's EIN, its address and contact).
using StateSubmitter = filing::ReturnSender;

// West Virginia IT-103 record (512 characters, record id "RV").
QString wvIt103Record(const StateFiling& filing, const StateEmployer& employer,
                      const EmployerStateTotals& totals, qint64 rwCount, const filing::It103Return& answers);

// The CT-W3 line: 29 comma-separated fields; text fields are quoted (a quote
// inside is doubled), amounts and the W-2 count are not.
QString ctW3Line(const StateFiling& filing, const StateEmployer& employer, const StateSubmitter& submitter,
                 const EmployerStateTotals& totals, qint64 rwCount, const filing::CtQuarters& quarters);

// New Jersey W-3NJ record (200 characters, ending in "#").
QString w3njRecord(const StateFiling& filing, const StateEmployer& employer,
                   const EmployerStateTotals& totals, qint64 rwCount);

// North Carolina NC-3 record of one employer (512 characters).
QString nc3Record(const StateFiling& filing, const StateEmployer& employer, const filing::Nc3Answers& answers);

// Vermont WH-434 record (279 characters). `employerTotalDD` is the employer's
// total of box 12 code DD.
QString wh434Record(const StateFiling& filing, const StateEmployer& employer, const StateSubmitter& submitter,
                    const EmployerStateAnswers& answers, const EmployerStateTotals& totals, qint64 rwCount,
                    tw::Currency employerTotalDD);

}  // namespace tw::w2::efile
