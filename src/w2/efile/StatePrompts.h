#pragma once
// The questions a W-2 state filing asks about each employer, as plain checks
// (one per kind of answer, testable without a dialog) and short question loops
// over the input and message boxes that keep asking until a check accepts
// (the loops of the filing layer, filing/Prompts.h).
#include "filing/Prompts.h"
#include "platform/core/Currency.h"
#include "w2/efile/StateAnswers.h"
#include "w2/efile/StateRecords.h"

#include <QString>

namespace tw::w2::efile {

using filing::AnswerCheck;
using filing::PromptStop;
using filing::Verdict;

// ---- Checks ----
Verdict checkArkansasTid(const QString& answer);      // 8 digits + "WHW", upper case
Verdict checkIndianaTid(const QString& answer);       // 10 digits
Verdict checkIndianaLocation(const QString& answer);  // 3 digits
Verdict checkNewJerseyTid(const QString& answer);     // 12 digits
Verdict checkPennsylvaniaAccount(const QString& answer); // 8 digits
Verdict checkIdahoNameControl(const QString& answer); // 1 to 4 characters, upper case, padded to 4
Verdict checkIdahoFilingCycle(const QString& answer); // "M", "Q", "B" or "Y"
Verdict checkVermontFrequency(const QString& answer); // "S", "M" or "Q"

// The Indiana taxpayer id offered from the employer's state id: the digits of
// its first 10 characters (after trimming).
QString indianaTidFromStateId(const QString& stateId);
// The Indiana location number offered: characters 12 to 14 of a state id
// longer than 15 characters whose 11th character is a blank, else "001".
QString indianaLocationDefault(const QString& stateId);
// The Pennsylvania account number offered: the digits of the trimmed state id.
QString pennsylvaniaAccountFromStateId(const QString& stateId);

// ---- Question loops ----

// What the employer questions read of the employer.
struct EmployerPromptInfo {
    QString name;       // employer name field without trailing blanks
    QString stateId;    // Employers.StateId
    bool both941and3rdParty = false;
    QString dippNumber;   // 14 characters
    QString flippNumber;  // 14 characters
};

// Asks the employer questions of the run's state (AR, IN, NJ, NM, PA, MD, ID,
// VT; no question for any other state). Throws PromptStop.
EmployerStateAnswers askEmployerStateQuestions(const QString& state, const EmployerPromptInfo& employer);

// The questions asked before the employer's RV record: Maryland lines 6 and 7
// when the employer overpaid, Idaho's penalties, Iowa's employer BEN (the
// state dialogues both runs hold with a filer, the NC-3, IT-103, Connecticut
// and Iowa questions, are the filing layer's: filing/StateDialogues.h).
StateTotalAnswers askStateTotalQuestions(const QString& state, const QString& employerName,
                                         const EmployerStateAnswers& answers, const EmployerStateTotals& totals);

}  // namespace tw::w2::efile
