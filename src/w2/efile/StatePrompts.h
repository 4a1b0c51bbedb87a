#pragma once
// The questions a W-2 state filing asks about each employer, as plain checks
// (one per kind of answer, testable without a dialog) and short question loops
// over the input and message boxes that keep asking until a check accepts.
//
// Every input box of these loops can only be left with a valid answer or by
// Cancel: an empty answer (which is what Cancel gives) stops the run, which
// then removes its unfinished files.
#include "platform/core/Currency.h"
#include "w2/efile/StateAnswers.h"
#include "w2/efile/StateRecords.h"
#include "w2/efile/StateReturns.h"

#include <QString>
#include <functional>
#include <stdexcept>

namespace tw::w2::efile {

// Ends the filing run from a question. `text` is shown in an OK box (with
// `title`, or the program's title when empty) before the run ends.
struct PromptStop : std::runtime_error {
    PromptStop(QString text, QString title = QString());
    QString text;
    QString title;
};

// The stop of a cancelled input box.
PromptStop cancelledStop();

// What a check says about one answer.
struct Verdict {
    bool accepted = false;
    QString value;    // the answer as kept (upper-cased, trimmed ... as the check says)
    QString message;  // shown before the question is asked again; empty: asked again at once
    QString title;

    static Verdict accept(const QString& v) { return {true, v, {}, {}}; }
    static Verdict again(const QString& message = {}, const QString& title = {}) { return {false, {}, message, title}; }
};
using AnswerCheck = std::function<Verdict(const QString&)>;

// Asks the input box until `check` accepts the answer and gives the kept value.
// An empty answer throws cancelledStop().
QString askUntilAccepted(const QString& prompt, const QString& title, const AnswerCheck& check,
                         const QString& defaultText = QString());

// ---- Checks ----
Verdict checkArkansasTid(const QString& answer);      // 8 digits + "WHW", upper case
Verdict checkIndianaTid(const QString& answer);       // 10 digits
Verdict checkIndianaLocation(const QString& answer);  // 3 digits
Verdict checkNewJerseyTid(const QString& answer);     // 12 digits
Verdict checkDigits(const QString& answer, int length);  // exactly `length` digits, silent
Verdict checkPennsylvaniaAccount(const QString& answer); // 8 digits
Verdict checkIdahoNameControl(const QString& answer); // 1 to 4 characters, upper case, padded to 4
Verdict checkIdahoFilingCycle(const QString& answer); // "M", "Q", "B" or "Y"
Verdict checkVermontFrequency(const QString& answer); // "S", "M" or "Q"
// An amount: a text that reads as a number and fits a money value; the kept
// value is the text as typed.
Verdict checkAmount(const QString& answer);
tw::Currency amountOf(const QString& acceptedAmountText);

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
// when the employer overpaid, Idaho's penalties, Iowa's employer BEN.
StateTotalAnswers askStateTotalQuestions(const QString& state, const QString& employerName,
                                         const EmployerStateAnswers& answers, const EmployerStateTotals& totals);

// The Iowa transmitter's BEN (for the main file's name). `submitterName` is
// the submitter name field padded to 57.
QString askIowaTransmitterBen(const QString& submitterName);

}  // namespace tw::w2::efile

namespace tw::w2::efile {

// Connecticut: the income tax withheld of the four quarters of the CT-W3,
// asked until they are numbers that add up to the state income tax total.
CtW3Answers askCtW3Quarters(const QString& employerName, const EmployerStateTotals& totals);

// West Virginia IT-103: the 8-digit account number (confirmed) and the tax due
// of the quarters and of the year, in whole dollars (confirmed).
WvIt103Answers askWvIt103(const QString& employerName);

}  // namespace tw::w2::efile

namespace tw::w2::efile {

// North Carolina NC-3: the withholding account number (offered from the
// state account number text), the final date, the monthly and yearly
// amounts, an optional electronic payment with its bank data, and the review
// of every answer. Every amount is checked as a number.
Nc3Answers askNc3Return(const QString& employerName, const QString& accountNumberText, tw::Currency stateIncomeTax);

// Bank data checks of the NC-3 payment.
Verdict checkBankAccountType(const QString& answer);  // "1" to "4"

}  // namespace tw::w2::efile
