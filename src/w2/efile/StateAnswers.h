#pragma once
// What the user tells the state filing about each employer. The employer state
// questions fill EmployerStateAnswers once per employer before its RE record;
// the later answer sets are asked where their records or returns are written.
// The records and returns only read these; every question and its refusal loop
// lives with the prompts.
#include "filing/Prompts.h"
#include "platform/core/Currency.h"

#include <QString>
#include <array>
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

// West Virginia IT-103: the 8-digit account number and the tax due of each
// quarter and of the year, in dollars (written rounded to whole dollars).
struct WvIt103Answers {
    QString accountNumber;
    std::array<tw::Currency, 4> quarterTaxDue{};
    tw::Currency totalTaxDue;
};

// Connecticut CT-W3: the income tax withheld of the four quarters, which must
// add up to the employer's state income tax total.
struct CtW3Answers {
    std::array<tw::Currency, 4> quarters{};
};

// North Carolina NC-3 return of one employer.
struct Nc3Answers {
    QString withholdingAccountNumber;   // exactly 9 digits
    QString finalDate;                  // MMDDYYYY (8 digits), empty while still in business
    // Lines 1 to 12 (January to December) and line 13.
    std::array<tw::Currency, 13> monthlyAndLine13{};
    tw::Currency line14And17;           // NC tax withheld as reported on the W-2s
    tw::Currency line18Overpayment;
    tw::Currency line19AdditionalTaxDue;
    tw::Currency line20Interest;
    tw::Currency line21aFailureToFile;
    tw::Currency line21bPrescribedFormat;
    tw::Currency line21cTotalPenalties;
    tw::Currency line22Refund;
    tw::Currency line23TotalDue;
    // Electronic payment (present when the return carries a payment).
    struct Payment {
        QString routingNumber;           // exactly 9 digits
        QString accountNumber;           // 5 to 17 digits
        QString accountType;             // "1", "2", "3" or "4"
        tw::Currency amount;
    };
    std::optional<Payment> payment;
};

// Text checks shared by the questions and the writers.
// An Arkansas employer TID: 8 digits followed by "WHW".
inline bool isArkansasTid(const QString& text) {
    return text.size() == 11 && filing::isDigitsOfLength(text.left(8), 8) && text.mid(8) == QLatin1String("WHW");
}

}  // namespace tw::w2::efile
