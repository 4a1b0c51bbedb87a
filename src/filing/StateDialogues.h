#pragma once
// The state dialogues that the W-2 and the 1099 filing runs both hold with
// each filer (an employer or a payer): the North Carolina NC-3 return, the
// West Virginia IT-103 amounts, the Connecticut quarters and the Iowa business
// eFile number. Each dialogue is written once; what a side words its own way
// ("employer" or "payer", "W-2 Statements" or "1099 Statements", the lines and
// titles that differ, the filer's name as its prompts show it) is data picked
// by its `Side`.
//
// Every amount is read by the one amount reader and an answer it cannot read
// is asked again by itself; a number is taken without the blanks around it.
// A Cancel stops the run (PromptStop), which then removes its unfinished
// files.
#include "filing/Prompts.h"
#include "filing/StateReturns.h"
#include "platform/core/Currency.h"

#include <QString>
#include <array>

namespace tw::filing {

// The filer's name as a side's prompts show it: without trailing blanks, and
// as its name field. The 1099 payer name field keeps its blanks to 40
// characters in some of the prompts; a W-2 employer shows its name without
// them everywhere (both the same).
struct FilerName {
    QString trimmed;
    QString field;
    static FilerName of(const QString& name) { return {name, name}; }
};

// North Carolina NC-3: the withholding account number (offered
// `accountDefault`), the final date, the monthly amounts and the lines after
// them, an optional electronic payment with its bank data, and the review of
// every answer. `statementsTax` is offered for the tax withheld as reported
// on the side's statements.
Nc3Answers askNc3Return(Side side, const FilerName& name, const QString& accountDefault,
                        tw::Currency statementsTax);
// The bank account type of the NC-3 payment: "1" to "4".
Verdict checkBankAccountType(const QString& answer);

// West Virginia IT-103: the 8-digit account number (confirmed), then the tax
// due of the four quarters and of the year in whole dollars (the total
// confirmed; No asks the amounts again).
It103Return askWvIt103(Side side, const FilerName& name);

// Connecticut: the state income tax withheld of the four quarters, asked
// until they add up to `stateTax` to the cent; each quarter offers what is
// left of the total and is kept to the cent.
CtQuarters askCtQuarters(Side side, const QString& trimmedName, tw::Currency stateTax);
// True when the quarters, each to the cent, add up to the total to the cent.
bool ctQuartersMatch(const CtQuarters& quarters, tw::Currency stateTax);

// Iowa: the 8-digit business eFile number (BEN), confirmed, of the
// transmitter (named by the side's transmitter name field) or of one filer.
QString askIowaTransmitterBen(const QString& transmitterNameField);
QString askIowaFilerBen(Side side, const FilerName& name);

}  // namespace tw::filing
