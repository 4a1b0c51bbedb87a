#pragma once
// What the user tells the state filing about each employer. The employer state
// questions fill EmployerStateAnswers once per employer before its RE record;
// the later answer sets are asked where their records or returns are written.
// The records and returns only read these; every question and its refusal loop
// lives with the prompts.
#include "filing/Prompts.h"
#include "platform/core/Currency.h"

#include <QString>
#include <optional>

namespace tw::w2::efile {

// Answers of the employer state questions (asked again for every employer).
// Only the answers of the run's state are filled; the rest stay empty.
struct EmployerStateAnswers {
    // Arkansas: 8 digits followed by "WHW", upper case (11 characters).
    QString arEmployerTid;

    // Indiana: the 10-digit taxpayer id and the 3-digit location number.
    QString inEmployerTid;
    QString inLocationNumber;

    // New Jersey: 12-digit taxpayer id, the private plan marks ("P" approved,
    // " " not), the plan numbers (14 blanks when the plan is not approved) and
    // the filing kind ("P    " real filing, "T    " test filing).
    QString njEmployerTid;
    QString njDisabilityPlanMark = QStringLiteral(" ");
    QString njFamilyLeavePlanMark = QStringLiteral(" ");
    QString dippNumber;
    QString flippNumber;
    QString njFilingKind;

    // New Mexico: 10-digit CRS identification number.
    QString nmCrsNumber;

    // Pennsylvania: 8-digit tax account number.
    QString paAccountNumber;

    // Maryland: 8-digit withholding account number, 6-digit NAICS code and the
    // MW508 line 2, 3a and 3b amounts as typed (parsed to amounts).
    QString mdAccountNumber;
    QString naicsCode;
    tw::Currency mw508Line2;
    tw::Currency mw508Line3a;
    tw::Currency mw508Line3b;

    // Idaho: name control (up to 4 characters, upper case), filing cycle
    // ("M", "Q", "B" or "Y"), total withholding payments, and for the
    // split-monthly cycle "B" the 1/01-1/15 and calendar-year payments.
    QString idNameControl;
    QString idFilingCycle;
    tw::Currency idTotalPayments;
    std::optional<tw::Currency> idSplitMonthlyPayments;
    std::optional<tw::Currency> idCalendarYearPayments;

    // Vermont: payroll frequency ("S", "M" or "Q") and the both-941 mark
    // ("Y" when the employer's Both941and3rdParty is true, else "N").
    QString vtPayrollFrequency;
    QString vtBoth941Mark = QStringLiteral("N");
};

// Maryland MW508 lines 6 and 7, asked when the employer has overpaid.
// `refunded` is asked only when less than the whole overpayment is credited.
struct MarylandOverpaymentAnswers {
    tw::Currency credited;
    std::optional<tw::Currency> refunded;
};

// Idaho penalty, interest and late filing penalty, asked before the RV record.
struct IdahoPenaltyAnswers {
    tw::Currency penalty;
    tw::Currency interest;
    tw::Currency lateFilingPenalty;
};

// The answers of the returns both runs write (the NC-3, the IT-103, the
// Connecticut quarters) are the filing layer's (filing/StateReturns.h), asked
// by its dialogues (filing/StateDialogues.h).

// Text checks shared by the questions and the writers.
// An Arkansas employer TID: 8 digits followed by "WHW".
inline bool isArkansasTid(const QString& text) {
    return text.size() == 11 && filing::isDigitsOfLength(text.left(8), 8) && text.mid(8) == QLatin1String("WHW");
}

}  // namespace tw::w2::efile
