#include "StatePrompts.h"

#include "filing/FixedFields.h"
#include "filing/Nc3Questions.h"
#include "filing/StateTable.h"
#include "platform/core/VbError.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Vb.h"

namespace tw::w2::efile {

using namespace tw::filing;
using ui::InputBox;
using ui::MsgBox;
namespace mb = ui::mb;

// ---- Checks ----

Verdict checkArkansasTid(const QString& answer) {
    const QString a = answer.toUpper();
    if (a.size() != 11)
        return Verdict::again(QStringLiteral("AR Employer ID Number must be 11 Characters only."),
                              QStringLiteral("Arkansas Employer TID Number not 11 Characters"));
    if (!isDigitsOfLength(a.left(8), 8)) return Verdict::again();
    if (a.right(3) != QLatin1String("WHW"))
        return Verdict::again(QStringLiteral("AR Employer ID Number must be in the format of 12345678WHW."),
                              QStringLiteral("Arkansas Employer TID Number not correctly formatted."));
    return Verdict::accept(a);
}

Verdict checkIndianaTid(const QString& answer) {
    if (answer.size() != 10)
        return Verdict::again(QStringLiteral("IN Tax ID Number must be 10 digits only."),
                              QStringLiteral("IN Employer TID No. not 10 digits"));
    return checkDigits(answer, 10);
}

Verdict checkIndianaLocation(const QString& answer) {
    if (answer.size() != 3)
        return Verdict::again(QStringLiteral("IN Tax ID Location Number must be 3 digits only."),
                              QStringLiteral("IN Employer TID No. not 3 digits"));
    return checkDigits(answer, 3);
}

Verdict checkNewJerseyTid(const QString& answer) {
    const QString a = answer.toUpper();
    if (a.size() != 12)
        return Verdict::again(
            QStringLiteral("NJ Employer ID Number must be 12 Digits (9 Digit FEIN plus 3 digit suffix)."),
            QStringLiteral("New Jersey Employer TID Number not 12 Digits"));
    return checkDigits(a, 12);
}

Verdict checkPennsylvaniaAccount(const QString& answer) {
    if (answer.size() != 8)
        return Verdict::again(QStringLiteral("PA Tax Account Number must be 8 digits only."),
                              QStringLiteral("PA Tax Acct. No. not 8 digits"));
    return checkDigits(answer, 8);
}

Verdict checkIdahoNameControl(const QString& answer) {
    const QString a = vb::Trim(answer.toUpper());
    if (a.size() > 4)
        return Verdict::again(QStringLiteral("The Idaho Name Control cannot be longer the 4 characters"),
                              QStringLiteral("Idaho Name Control too long"));
    if (a.isEmpty())
        return Verdict::again(QStringLiteral("Please enter the Idaho Name Control for this employer."),
                              QStringLiteral("Idaho Name Control cannot be blank."));
    return Verdict::accept(a.leftJustified(4, ' '));
}

Verdict checkIdahoFilingCycle(const QString& answer) {
    const QString a = answer.toUpper();
    if (vb::Trim(a).size() != 1)
        return Verdict::again(QStringLiteral("Please enter a 1 character Filing Cycle code"),
                              QStringLiteral("Enter the Filing Cycle Code"));
    static const QStringList cycles = {"M", "Q", "B", "Y"};
    if (!cycles.contains(a))
        return Verdict::again(QStringLiteral("Valid Filing Cycle codes are M, Q, B, or Y. Please re-enter."),
                              QStringLiteral("Filing Cycle Code Incorrect"));
    return Verdict::accept(a);
}

Verdict checkVermontFrequency(const QString& answer) {
    const QString a = answer.toUpper();
    static const QStringList kinds = {"S", "M", "Q"};
    return kinds.contains(a) ? Verdict::accept(a) : Verdict::again();
}

QString indianaTidFromStateId(const QString& stateId) { return digitsOf(vb::Trim(stateId).left(10)); }

QString indianaLocationDefault(const QString& stateId) {
    if (vb::Trim(stateId).size() > 15 && stateId.size() > 10 && stateId[10] == QLatin1Char(' '))
        return stateId.mid(11, 3);
    return QStringLiteral("001");
}

QString pennsylvaniaAccountFromStateId(const QString& stateId) { return digitsOf(vb::Trim(stateId)); }

// ---- Employer questions ----

namespace {

void askArkansas(const EmployerPromptInfo& e, EmployerStateAnswers& a) {
    a.arEmployerTid = askUntilAccepted(
        QStringLiteral("Enter ") + e.name +
            QStringLiteral("'s 11 character AR Employer TID Number. For Example: 12345678WHW  "),
        QStringLiteral("Employer's 11 Character Arkansas Employer TID Number"), checkArkansasTid);
}

void askIndiana(const EmployerPromptInfo& e, EmployerStateAnswers& a) {
    const QString offered = indianaTidFromStateId(e.stateId);
    // Only a number of the ten digits the record takes can be confirmed.
    bool confirmed = false;
    if (isDigitsOfLength(offered, 10)) {
        confirmed = MsgBox(QStringLiteral("The Ten Digit Indiana Tax ID Number for ") + e.name + QStringLiteral(" is ") +
                               offered + QStringLiteral(". Is this correct?"),
                           mb::YesNo, QStringLiteral("Verify Employer's Indiana Tax ID Number")) == mb::Yes;
    }
    a.inEmployerTid = confirmed ? offered
                                : askUntilAccepted(QStringLiteral("Enter ") + e.name +
                                                       QStringLiteral("'s 10 Digit IN Employer TID Number. For "
                                                                      "Example: 1234567890  "),
                                                   QStringLiteral("Employer's 10 Digit IN Employer TID No."),
                                                   checkIndianaTid);
    a.inLocationNumber = askUntilAccepted(
        QStringLiteral("Enter ") + e.name +
            QStringLiteral("'s 3 Digit IN Employer TID Location Number. For Example: 001  "),
        QStringLiteral("Employer's 3 Digit Indiana Employer TID Location No."), checkIndianaLocation,
        indianaLocationDefault(e.stateId));
}

void askNewJersey(const EmployerPromptInfo& e, EmployerStateAnswers& a) {
    for (;;) {
        const QString tid = askUntilAccepted(
            QStringLiteral("Enter ") + e.name +
                QStringLiteral("'s 12 character NJ Employer TID Number. For Example: 123456789000  "),
            QStringLiteral("Employer's 12 Digit New Jersey Employer TID Number"), checkNewJerseyTid);
        if (confirmOrStop(e.name + QStringLiteral("`s NJ Taxpayer Identification No. = ") + tid,
                          QStringLiteral("Is Employer`s NJ Taxpayer Identification No. Correct?"),
                          QStringLiteral("Aborting operation. Please ascertain the Employer`s NJ Taxpayer "
                                         "Identification No."))) {
            a.njEmployerTid = tid;
            break;
        }
    }
    const QString blanks(14, ' ');
    a.dippNumber = e.dippNumber;
    a.flippNumber = e.flippNumber;
    if (confirmOrStop(QStringLiteral("Is ") + e.name +
                          QStringLiteral("`s Disability Plan private and approved by the NJ Dept of Labor and "
                                         "Workforce Development? "),
                      QStringLiteral("Is Employer`s NJ Disability Plan Approved?"),
                      QStringLiteral("Aborting operation. Please ascertain if the Employer`s Disability Plan is "
                                     "private and approved."))) {
        a.njDisabilityPlanMark = QStringLiteral("P");
    } else {
        a.njDisabilityPlanMark = QStringLiteral(" ");
        a.dippNumber = blanks;
    }
    if (confirmOrStop(QStringLiteral("Is ") + e.name +
                          QStringLiteral("`s Family Leave Plan private and approved by the NJ Dept of Labor and "
                                         "Workforce Development? "),
                      QStringLiteral("Is Employer`s NJ Family Leave Plan Approved?"),
                      QStringLiteral("Aborting operation. Please ascertain if the Employer`s Family Leave Plan is "
                                     "private and approved."))) {
        a.njFamilyLeavePlanMark = QStringLiteral("P");
    } else {
        a.njFamilyLeavePlanMark = QStringLiteral(" ");
        a.flippNumber = blanks;
    }
    a.njFilingKind = confirmOrStop(QStringLiteral("Yes = Real Filing, No = Test Filing"),
                                   QStringLiteral("Is this a Real Filing or a Test Filing?"),
                                   QStringLiteral("Aborting operation. Please ascertain if this is a Real Filing "
                                                  "or a Test Filing."))
                         ? QStringLiteral("P    ")
                         : QStringLiteral("T    ");
}

void askNewMexico(const EmployerPromptInfo& e, EmployerStateAnswers& a) {
    for (;;) {
        const QString crs = askUntilAccepted(
            QStringLiteral("Enter the 10 Digit NM CRS Identification Number for the employer ") + e.name +
                QStringLiteral(". For example: 1234567890 Exclude leading zero  : "),
            QStringLiteral("Employer's 10 Digit NM CRS Identification Number Required!"),
            [](const QString& s) { return checkDigits(s, 10); });
        if (confirmOrStop(e.name + QStringLiteral("`s NM CRS Identification No. = ") + crs,
                          QStringLiteral("Is Employer`s NM CRS Identification No. Correct?"),
                          QStringLiteral("Aborting operation. Please ascertain the Employer`s NM CRS "
                                         "Identification No."))) {
            a.nmCrsNumber = crs;
            return;
        }
    }
}

void askPennsylvania(const EmployerPromptInfo& e, EmployerStateAnswers& a) {
    const QString offered = pennsylvaniaAccountFromStateId(e.stateId);
    // Only an account number of the eight digits the records take can be confirmed.
    if (isDigitsOfLength(offered, 8) &&
        MsgBox(QStringLiteral("The Eight Digit Pennsylvania Tax Account Number for ") + e.name + QStringLiteral(" is ") +
                   offered + QStringLiteral(". Is this correct?"),
               mb::YesNo, QStringLiteral("Verify Employer's Pennsylvania Tax Account Number")) == mb::Yes) {
        a.paAccountNumber = offered;
        return;
    }
    a.paAccountNumber = askUntilAccepted(
        QStringLiteral("Enter ") + e.name + QStringLiteral("'s 8 Digit PA Tax Account Number. For Example: 12345678  "),
        QStringLiteral("Employer's 8 Digit PA Tax Account No."), checkPennsylvaniaAccount);
}

void askMaryland(const EmployerPromptInfo& e, EmployerStateAnswers& a) {
    const QString offered = vb::Trim(e.stateId);
    bool typed = true;
    if (offered.size() == 8 &&
        MsgBox(QStringLiteral("The Eight Digit Maryland Tax Withholding Account Number for ") + e.name +
                   QStringLiteral(" is ") + offered + QStringLiteral(". Is this correct?"),
               mb::YesNo, QStringLiteral("Verify Employer's Maryland Tax Withholding Account Number")) == mb::Yes &&
        isDigitsOfLength(offered, 8)) {
        a.mdAccountNumber = offered;
        typed = false;
    }
    for (;;) {
        if (typed)
            a.mdAccountNumber = askUntilAccepted(
                QStringLiteral("Enter the 8 Digit MD Tax Withholding Account Number for ") + e.name +
                    QStringLiteral(". For example: 12345678  : "),
                QStringLiteral("Employer's Eight Digit Maryland Tax Withholding Account Number Required!"),
                [](const QString& s) { return checkDigits(s, 8); });
        a.naicsCode = askUntilAccepted(QStringLiteral("Enter the 6 Digit NAICS Code for ") + e.name +
                                           QStringLiteral(". For example: 123456  : "),
                                       QStringLiteral("Employer's Six Digit NAICS Code Number Required!"),
                                       [](const QString& s) { return checkDigits(s, 6); });
        a.mw508Line2 = amountOf(askUntilAccepted(
            QStringLiteral("Enter total amount of withholding tax reported on Forms MW506 for this year for ") + e.name,
            QStringLiteral("Maryland Form MW508 Line 2 amount"), checkAmount));
        a.mw508Line3a = amountOf(askUntilAccepted(
            QStringLiteral("Enter total amount of withholding tax paid this year by ") + e.name,
            QStringLiteral("Maryland Form MW508 Line 3a amount"), checkAmount));
        const QString line3b = InputBox(QStringLiteral("Enter total tax-exempt credit form MD Form 500CR for ") + e.name +
                                            QStringLiteral(". For example:  1.00. If zero, enter 0.00  "),
                                        QStringLiteral("Maryland Form MW508 Line 3b amount"));
        if (line3b.isEmpty()) throw cancelledStop();
        if (checkAmount(line3b).accepted) {
            a.mw508Line3b = amountOf(line3b);
            return;
        }
    }
}

void askIdaho(const EmployerPromptInfo& e, EmployerStateAnswers& a) {
    a.idNameControl = askUntilAccepted(
        QStringLiteral("Enter the first four letters and/or characters of the Employer's legal name. See your Idaho "
                       "State documents for the Idaho name control. Do not include punctuation except for the "
                       "ampersand (&) and the hyphen (-)."),
        QStringLiteral("Enter Idaho Name Control"), checkIdahoNameControl);
    a.idFilingCycle = askUntilAccepted(
        QStringLiteral("Enter the filing cycle for ") + e.name +
            QStringLiteral(". M - Monthly, Q - Quarterly, B - Split-monthly, Y - Yearly"),
        QStringLiteral("Idaho Employer's Filing Cycle"), checkIdahoFilingCycle);
    for (;;) {
        a.idTotalPayments = amountOf(askUntilAccepted(
            QStringLiteral("Enter total amount of withholding tax paid this year by ") + e.name +
                QStringLiteral("  Example: 1250.00"),
            QStringLiteral("Idaho Total Withholding Payments Made"), checkAmount));
        a.idSplitMonthlyPayments.reset();
        a.idCalendarYearPayments.reset();
        if (a.idFilingCycle != QLatin1String("B")) return;
        const QString split = InputBox(
            QStringLiteral("Enter total amount of Split monthly payments (1/01/10 - 1/15/10) made by ") + e.name +
                QStringLiteral("  Example: 100.00"),
            QStringLiteral("Idaho Split Monthly Filer Payments Made 1/01 - 1/15"));
        if (split.isEmpty()) throw cancelledStop();
        if (!checkAmount(split).accepted) continue;
        const QString year = InputBox(
            QStringLiteral("Enter total amount of calendar year payments (1/1 - 12/31) paid this year by ") + e.name +
                QStringLiteral("  Example: 1250.00"),
            QStringLiteral("Idaho Calendar Year 1/1 - 12/31 Split Filer Payments Made"));
        if (year.isEmpty()) throw cancelledStop();
        if (!checkAmount(year).accepted) continue;
        a.idSplitMonthlyPayments = amountOf(split);
        a.idCalendarYearPayments = amountOf(year);
        return;
    }
}

void askVermont(const EmployerPromptInfo& e, EmployerStateAnswers& a) {
    a.vtBoth941Mark = e.both941and3rdParty ? QStringLiteral("Y") : QStringLiteral("N");
    a.vtPayrollFrequency = askUntilAccepted(
        QStringLiteral("Enter the Payroll frequency. S = SemiWeekly, M = Monthly, Q = Quarterly."),
        QStringLiteral("Vermont Employer`s Payroll Frequency"), checkVermontFrequency, QStringLiteral("S"));
}

}  // namespace

EmployerStateAnswers askEmployerStateQuestions(const QString& state, const EmployerPromptInfo& employer) {
    EmployerStateAnswers a;
    a.dippNumber = employer.dippNumber;
    a.flippNumber = employer.flippNumber;
    using Q = filing::EmployerQuestions;
    using Ask = void (*)(const EmployerPromptInfo&, EmployerStateAnswers&);
    static const std::pair<Q, Ask> byQuestions[] = {
        {Q::Arkansas, askArkansas},         {Q::Indiana, askIndiana}, {Q::NewJersey, askNewJersey},
        {Q::NewMexico, askNewMexico},       {Q::Pennsylvania, askPennsylvania},
        {Q::Maryland, askMaryland},         {Q::Idaho, askIdaho},     {Q::Vermont, askVermont},
    };
    const Q questions = filing::rowOrFederal(state).w2.questions;
    for (const auto& [kind, ask] : byQuestions)
        if (questions == kind) ask(employer, a);
    return a;
}

// ---- Questions before the RV record ----

StateTotalAnswers askStateTotalQuestions(const QString& state, const QString& name, const EmployerStateAnswers& answers,
                                         const EmployerStateTotals& totals) {
    StateTotalAnswers t;
    const filing::TotalQuestions questions = filing::rowOrFederal(state).w2.totalQuestions;
    if (questions == filing::TotalQuestions::Maryland) {
        const MarylandBalance b = marylandBalance(totals, answers);
        if (!b.overpaid()) return t;
        MarylandOverpaymentAnswers md;
        // A credit larger than the overpayment cannot be right: asked again.
        md.credited = amountOf(askUntilAccepted(
            QStringLiteral("Enter total amount of overpayment to be applied as a credit to the account of ") + name,
            QStringLiteral("Maryland Form MW508 Line 6 amount to be credited"), [&](const QString& s) {
                Verdict v = checkAmount(s);
                if (v.accepted && !marylandCreditAccepted(amountOf(s), b.overpayment())) return Verdict::again();
                return v;
            }));
        if (marylandRefundAsked(md.credited, b.overpayment()))
            md.refunded = amountOf(askUntilAccepted(QStringLiteral("Enter amount of overpayment to be refunded to ") + name,
                                                    QStringLiteral("Maryland Form MW508 Line 7 amount to be refunded"),
                                                    checkAmount));
        t.maryland = md;
    } else if (questions == filing::TotalQuestions::Idaho) {
        IdahoPenaltyAnswers id;
        id.penalty = amountOf(askUntilAccepted(
            QStringLiteral("Enter total amount of penalty due on balance of tax due by ") + name +
                QStringLiteral("  If none, enter 0.00"),
            QStringLiteral("Idaho Penalty on Tax Due"), checkAmount));
        id.interest = amountOf(askUntilAccepted(
            QStringLiteral("Enter total amount of interest due on balance of tax due by ") + name +
                QStringLiteral("  If none, enter 0.00"),
            QStringLiteral("Idaho Interest on Tax Due"), checkAmount));
        id.lateFilingPenalty = amountOf(askUntilAccepted(
            QStringLiteral("Enter total amount of late filing penalty due by ") + name +
                QStringLiteral("  If none, enter 0.00"),
            QStringLiteral("Idaho Late Filing Penalty"), checkAmount));
        t.idaho = id;
    } else if (questions == filing::TotalQuestions::Iowa) {
        for (;;) {
            const QString ben = askUntilAccepted(
                QStringLiteral("Enter the 8 Digit Iowa Business eFile Number for the employer ") + name +
                    QStringLiteral(". For example: 12345678  : "),
                QStringLiteral("Employer's Eight Digit Business eFile Number Required!"),
                [](const QString& s) { return checkDigits(s, 8); });
            if (confirmOrStop(name + QStringLiteral("`s IA BEN = ") + ben,
                              QStringLiteral("Is Employer`s Iowa BEN Correct?"),
                              QStringLiteral("Aborting operation. Please ascertain the Employer`s Iowa BEN."))) {
                t.iowaBen = ben;
                break;
            }
        }
    }
    return t;
}

QString askIowaTransmitterBen(const QString& submitterName) {
    for (;;) {
        const QString ben = askUntilAccepted(
            QStringLiteral("Enter the 8 Digit Iowa Business eFile Number for ") + submitterName +
                QStringLiteral(". For example: 12345678  : "),
            QStringLiteral("Transmitter's Eight Digit Business eFile Number Required!"),
            [](const QString& s) { return checkDigits(s, 8); });
        if (confirmOrStop(QStringLiteral("Transmitter`s IA BEN = ") + ben, QStringLiteral("Is Transmitter`s Iowa BEN Correct?"),
                          QStringLiteral("Aborting operation. Please ascertain the Transmitter's Iowa BEN.")))
            return ben;
    }
}

}  // namespace tw::w2::efile

namespace tw::w2::efile {

CtW3Answers askCtW3Quarters(const QString& name, const EmployerStateTotals& totals) {
    const QString title = QStringLiteral("Amount of CT SIT Withheld reported on CT-W3");
    const QString example = QStringLiteral(" (Example: 400.00  If zero, enter 0.00)");
    const QString prompts[4] = {
        QStringLiteral("Enter amount of CT SIT Withheld reported on CT-W3 for Q1 ") + name + example,
        QStringLiteral("Enter amount of CT SIT Withheld reported on CT-W3 for Q2 ") + name + example,
        QStringLiteral("Enter amount of CT SIT Withheld reported on CT-W3 for Q3 ") + name + example,
        QStringLiteral("Enter amount of CT SIT Withheld reported on CT-W3 for Q4 for") + name + example,
    };
    for (;;) {
        if (MsgBox(QStringLiteral("The quarterly amounts of CT SIT WH entered on the quarterly CT-W3 must be entered. "
                                  "Click OK to continue or Cancel to Abort."),
                   mb::OKCancel,
                   QStringLiteral("Quarterly CT-W3 SIT WH Amounts Need To Be Entered For ") + name + '.') == mb::Cancel)
            throw PromptStop(QStringLiteral("Aborting process as requested"), QStringLiteral("Aborting."));
        CtW3Answers a;
        tw::Currency left = totals.stateIncomeTax;
        bool allNumbers = true;
        for (int q = 0; q < 4 && allNumbers; ++q) {
            const QString answer = InputBox(prompts[q], title, vb::CStr(left));
            if (answer.isEmpty()) throw cancelledStop();
            if (!checkAmount(answer).accepted) {
                allNumbers = false;
                break;
            }
            a.quarters[q] = amountOf(answer);
            left = left - a.quarters[q];
        }
        if (!allNumbers) continue;
        if (ctW3QuartersMatch(a, totals)) return a;
        MsgBox(QStringLiteral("Quarterly amounts entered do not equal the total amount of SIT WH."), mb::OKOnly,
               QStringLiteral("Review required."));
    }
}

WvIt103Answers askWvIt103(const QString& name) {
    WvIt103Answers a;
    for (;;) {
        const QString account = askUntilAccepted(
            QStringLiteral("Enter the 8 Digit WV Account Number for the employer ") + name +
                QStringLiteral(". For example: 12345678  : "),
            QStringLiteral("Employer's Eight Digit Account Number Required!"),
            [](const QString& s) { return checkDigits(s, 8); });
        if (confirmOrStop(name + QStringLiteral("`s WV Account No. = ") + account,
                          QStringLiteral("Is Employer`s WV Account No. Correct?"),
                          QStringLiteral("Aborting operation. Please ascertain the Employer`s WV Account No."))) {
            a.accountNumber = account;
            break;
        }
    }
    struct Ask {
        const char* title;
        const char* which;
    };
    static const Ask quarters[4] = {{"WV 1st Quarter Tax Due on Form WV IT-103", "First"},
                                    {"WV 2nd Quarter Tax Due on Form WV IT-103", "Second"},
                                    {"WV 3rd Quarter Tax Due on Form WV IT-103", "Third"},
                                    {"WV 4th Quarter Tax Due on Form WV IT-103", "Fourth"}};
    const QString dollars = QStringLiteral("  Enter whole dollars, no cents. If none, enter 0");
    for (;;) {
        for (int q = 0; q < 4; ++q)
            a.quarterTaxDue[q] = amountOf(askUntilAccepted(QStringLiteral("Enter the amount of WV ") +
                                                               QLatin1String(quarters[q].which) +
                                                               QStringLiteral(" Quarter Tax Due from ") + name + dollars,
                                                           QLatin1String(quarters[q].title), checkAmount));
        const QString total = askUntilAccepted(
            QStringLiteral("Enter the amount of WV Total Tax Due for the year from ") + name + dollars,
            QStringLiteral("WV Total Tax Due on Form WV IT-103"), checkAmount);
        a.totalTaxDue = amountOf(total);
        if (confirmOrStop(name + QStringLiteral("`s Total Tax due = ") + total,
                          QStringLiteral("Is Employer`s WV Total Tax Due Correct for WV IT-103?"),
                          QStringLiteral("Aborting operation. Please ascertain the Employer`s Quarterly Taxes Due and "
                                         "Total Tax Due and Re-enter.")))
            return a;
    }
}

}  // namespace tw::w2::efile

namespace tw::w2::efile {

Verdict checkBankAccountType(const QString& answer) {
    if (answer.size() != 1 || !isDigitsOfLength(answer, 1)) return Verdict::again();
    if (answer < QLatin1String("1") || answer > QLatin1String("4"))
        return Verdict::again(QStringLiteral("Bank Account Type must be 1, 2, 3, or 4. Please try again."),
                              QStringLiteral("Incorrect Type of Bank Account"));
    return Verdict::accept(answer);
}

namespace {


QString twoDecimals(tw::Currency c) { return vb::Format(c, QStringLiteral("0.00")); }

PromptStop nc3Aborted() { return PromptStop(QStringLiteral("Aborting process as requested"), QStringLiteral("Aborting.")); }

// One employer's NC-3 dialogue; `restart` is thrown back to the first
// message of the amounts.
class Nc3Dialogue {
public:
    Nc3Dialogue(const QString& name, tw::Currency stateTax) : name_(name), stateTax_(stateTax) {}

    struct Restart {};

    void amounts() {
        const QString title = QStringLiteral("Monthly NC-3 SIT WH Amounts Need To Be Entered For ") + name_ + '.';
        if (MsgBox(QStringLiteral("The monthly amounts of NC SIT WH reported to the Department must be entered for the "
                                  "NC-3. It is recommended that you have a completed paper NC-3 from which to get your "
                                  "numbers. Click OK to continue or Cancel to Abort."),
                   mb::OKCancel, title) == mb::Cancel)
            throw nc3Aborted();
        if (MsgBox(QStringLiteral("Are you ready to proceed with entering the monthly amounts of NC SIT WH reported to "
                                  "the Department? Click OK to continue or Cancel to Abort."),
                   mb::OKCancel, title) == mb::Cancel)
            throw nc3Aborted();
        const tw::Currency pre = amountOf(askUntilAccepted(
            QStringLiteral("Enter the amount reported on Line 13 of Form NC3 for ") + name_ +
                QStringLiteral(". If zero, enter 0.00."),
            QStringLiteral("Form NC3 Line 13 Amount"), checkAmount, QStringLiteral("0.00")));
        tw::Currency left = pre;
        for (int row = 0; row < 14; ++row) {
            QString offered = row < 12 ? twoDecimals(left) : row == 12 ? twoDecimals(pre) : twoDecimals(amountOf(rows_[12]));
            const QString answer = InputBox(rowPrompt(row), rowTitle(), offered);
            if (answer.isEmpty()) throw cancelledStop();
            if (!checkAmount(answer).accepted) throw Restart{};
            rows_[row] = answer;
            if (row < 12) left = left - amountOf(answer);
        }
        line1417_ = askLine1417(twoDecimals(stateTax_));
        for (int row = 14; row < 22; ++row) rows_[row] = askRow(row, QStringLiteral("0.00"));
        payment_ = false;
        if (amountOf(rows_[21]) > tw::Currency()) {
            const int a = MsgBox(QStringLiteral("Are you making a payment with this electronic NC-3? If Yes, you will be "
                                                "asked to provide bank account information."),
                                 mb::YesNoCancel, QStringLiteral("Are You Making a Payment with this Electronic NC-3?"));
            if (a == mb::Cancel) throw nc3Aborted();
            if (a == mb::Yes) bank(true);
        }
    }

    // Step through the bank data from the routing number (or the account number).
    void bank(bool fromRouting) {
        if (fromRouting)
            routing_ = askUntilAccepted(QStringLiteral("Enter the Bank Routing Number. It must have 9 digits. For Example: "
                                                       "123456789"),
                                        QStringLiteral("Bank Routing Number"), [](const QString& s) { return checkDigits(s, 9); });
        account_ = askUntilAccepted(
            QStringLiteral("Enter the Bank Account Number. It must be a minimum of 5 digits and a maximum of 17 digits."),
            QStringLiteral("Bank Account Number"), [](const QString& s) {
                return isDigitsOfLength(s, 5, 17) ? Verdict::accept(s) : Verdict::again();
            });
        type_ = askUntilAccepted(QStringLiteral("Enter the Type of Bank Account. 1 = Personal/Consumer Checking, 2 = "
                                                "Personal/Consumer Savings, 3 = Business/Corporate Checking, 4 = "
                                                "Business/Corporate Savings."),
                                 QStringLiteral("Type of Bank Account"), checkBankAccountType);
        askPaymentAmount();
        payment_ = true;
    }

    void askPaymentAmount() {
        const QString answer = InputBox(QStringLiteral("Enter the Payment Amount to be made with Form NC-3. If zero, enter "
                                                       "0.00 for ") + name_,
                                        QStringLiteral("Amount of NC-3 Payment to be made electronically on this NC-3"),
                                        rows_[21]);
        if (answer.isEmpty()) throw cancelledStop();
        if (!checkAmount(answer).accepted) throw Restart{};
        paymentAmount_ = answer;
    }

    // The review; false when a correction asks for the whole review again.
    bool review() {
        MsgBox(QStringLiteral("Please review your Form NC-3 amounts."), mb::OKOnly,
               QStringLiteral("Time to review Form NC-3 Entries for ") + name_);
        for (int row = 0; row < 14; ++row) confirmRow(row);
        if (MsgBox(QStringLiteral("Line 14 and Line 17 - Total Tax Withheld as Reported on W-2 Statements for ") + name_,
                   mb::YesNo, QStringLiteral("Form NC-3 Amount = $ ") + line1417_) == mb::No)
            line1417_ = askLine1417(QStringLiteral("0.00"));
        for (int row = 14; row < 22; ++row) confirmRow(row);
        const QString satisfied = QStringLiteral("Are you satisfied your Form NC-3 amounts for ") + name_ +
                                  QStringLiteral("? Click OK to continue with the filing, or click Cancel to Abort the "
                                                 "filing.");
        if (payment_ && amountOf(rows_[21]) > tw::Currency()) {
            MsgBox(QStringLiteral("Please review Banking Information for the Electronic Payment."), mb::OKCancel,
                   QStringLiteral("Review Banking Information for ") + name_);
            if (MsgBox(name_ + QStringLiteral("'s Bank Routing Number = ") + routing_ +
                           QStringLiteral(". If this is correct, click Yes. Otherwise, click No."),
                       mb::YesNo, QStringLiteral("Is the Bank Routing Number Correct?")) == mb::No) {
                bank(true);
                return false;
            }
            if (MsgBox(name_ + QStringLiteral("'s Bank A/C No. = ") + account_ +
                           QStringLiteral(". If this correct, click Yes. Otherwise, click No."),
                       mb::YesNo, QStringLiteral("Is the Bank Account Number Correct?")) == mb::No ||
                MsgBox(name_ + QStringLiteral("'s Bank A/C Type = ") + type_ +
                           QStringLiteral(". If this correct, click Yes. Otherwise, click No."),
                       mb::YesNo, QStringLiteral("Is the Bank Account Type Correct?")) == mb::No) {
                bank(false);
                return false;
            }
            if (MsgBox(QStringLiteral("Is Electronic Payment Amount correct? If correct, click Yes. Otherwise, click No."),
                       mb::YesNo, name_ + QStringLiteral("'s Electronic Bank Payment = ") + paymentAmount_) == mb::No) {
                askPaymentAmount();
                return false;
            }
            if (MsgBox(satisfied, mb::OKCancel, QStringLiteral("Review Form NC-3 Entries Completed")) == mb::Cancel)
                throw nc3Aborted();
            withPayment_ = true;
            return true;
        }
        MsgBox(QStringLiteral("No Payment is being made for ") + name_ + QStringLiteral(". Banking Information not Required."),
               mb::OKOnly, QStringLiteral("No Payment for ") + name_);
        if (MsgBox(satisfied, mb::OKCancel, QStringLiteral("Review Form NC-3 Entries Completed")) == mb::Cancel)
            throw nc3Aborted();
        withPayment_ = false;
        return true;
    }

    void fill(Nc3Answers& a) const {
        for (int i = 0; i < 13; ++i) a.monthlyAndLine13[i] = amountOf(rows_[i]);
        a.line14And17 = amountOf(line1417_);
        tw::Currency* later[8] = {&a.line18Overpayment,   &a.line19AdditionalTaxDue,  &a.line20Interest,
                                  &a.line21aFailureToFile, &a.line21bPrescribedFormat, &a.line21cTotalPenalties,
                                  &a.line22Refund,         &a.line23TotalDue};
        for (int i = 0; i < 8; ++i) *later[i] = amountOf(rows_[14 + i]);
        a.payment.reset();
        if (withPayment_) a.payment = Nc3Answers::Payment{routing_, account_, type_, amountOf(paymentAmount_)};
    }

private:
    QString rowPrompt(int row) const { return QLatin1String(filing::nc3Questions()[row].prompt) + QStringLiteral(" for ") + name_; }
    static QString rowTitle() { return QStringLiteral("Amount of NC SIT Withheld to be reported on NC-3"); }
    QString askRow(int row, const QString& offered) {
        return askUntilAccepted(rowPrompt(row), rowTitle(), checkAmount, offered);
    }
    QString askLine1417(const QString& offered) {
        return askUntilAccepted(QStringLiteral("Form NC-3 Line 14 and Line 17. Enter the amount of NC Tax Withheld as "
                                               "reported on W-2 Statements for ") + name_,
                                QStringLiteral("NC Tax Withheld on Form W-2"), checkAmount, offered);
    }
    void confirmRow(int row) {
        if (MsgBox(QLatin1String(filing::nc3Questions()[row].confirmation) + QStringLiteral(" If correct, click Yes. Otherwise, click No."),
                   mb::YesNo, QStringLiteral("Form NC-3 Amount = $ ") + rows_[row]) == mb::No)
            rows_[row] = askRow(row, QStringLiteral("0.00"));
    }

    QString name_;
    tw::Currency stateTax_;
    QString rows_[22];
    QString line1417_;
    bool payment_ = false;
    bool withPayment_ = false;
    QString routing_, account_, type_, paymentAmount_;
};

}  // namespace

Nc3Answers askNc3Return(const QString& name, const QString& accountNumberText, tw::Currency stateIncomeTax) {
    Nc3Answers a;
    for (;;) {
        const QString account = askUntilAccepted(
            QStringLiteral("Enter the 9 Digit NC Withholding Account Number for the employer ") + name +
                QStringLiteral(". For example: 123456789  : "),
            QStringLiteral("Employer's Nine Digit Account Number Required!"),
            [](const QString& s) { return checkDigits(s, 9); }, accountNumberText.left(9));
        if (confirmOrStop(name + QStringLiteral("`s NC Withholding Account No. = ") + account,
                          QStringLiteral("Is Employer`s NC Withholding Account No. Correct?"),
                          QStringLiteral("Aborting operation. Please ascertain the Employer`s NC Withholding Account "
                                         "No."))) {
            a.withholdingAccountNumber = account;
            break;
        }
    }
    if (MsgBox(QStringLiteral("Is ") + name + QStringLiteral(" still in business?"), mb::YesNo,
               QStringLiteral("Still in Business")) == mb::Yes)
        a.finalDate.clear();
    else
        a.finalDate = askUntilAccepted(
            QStringLiteral("Enter the Final Date of Payments Subject to NC Withholding in MMDDYYYY format."),
            QStringLiteral("Final Date of Payments Subject to NC Withholding"),
            [](const QString& s) { return checkDigits(s, 8); });
    Nc3Dialogue d(name, stateIncomeTax);
    for (;;) {
        try {
            d.amounts();
            while (!d.review()) {
            }
            d.fill(a);
            return a;
        } catch (const Nc3Dialogue::Restart&) {
        }
    }
}

}  // namespace tw::w2::efile
