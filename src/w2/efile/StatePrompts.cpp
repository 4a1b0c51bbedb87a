/*
 * Turns typed answers into the fixed-width values a state filing needs. The check functions judge
 * one text each and return a Verdict that either carries the normalized value or refuses it; the
 * ask functions put the questions and store what was accepted in an EmployerStateAnswers.
 * askEmployerStateQuestions picks the ask function by the question kind in the state's table row.
 * askStateTotalQuestions comes later, since it needs those answers together with the employer's
 * totals. Giving up on a question leaves through an exception, so a caller never receives a
 * half-filled set of answers.
 */
#include "StatePrompts.h"

#include "filing/FixedFields.h"
#include "filing/StateDialogues.h"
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
    // Upper-casing comes first, so "12345678whw" is accepted and stored as "12345678WHW". With the
    // length fixed at 11, the left 8 and the right 3 characters cover the whole text and nothing
    // between them goes unchecked.
    const QString a = answer.toUpper();
    if (a.size() != 11)
        return Verdict::again(QStringLiteral("AR Employer ID Number must be 11 Characters only."),
                              QStringLiteral("Arkansas Employer TID Number not 11 Characters"));
    // Refused without a message of its own, unlike the length and the suffix: "1234567AWHW" has
    // the right length but fails here.
    if (!isDigitsOfLength(a.left(8), 8)) return Verdict::again();
    if (a.right(3) != QLatin1String("WHW"))
        return Verdict::again(QStringLiteral("AR Employer ID Number must be in the format of 12345678WHW."),
                              QStringLiteral("Arkansas Employer TID Number not correctly formatted."));
    return Verdict::accept(a);
}

Verdict checkIndianaTid(const QString& answer) {
    // The length is tested before checkDigits only to give a message that names the Indiana
    // number. Ten characters with a letter among them pass this test and are refused by
    // checkDigits. The location, New Jersey and Pennsylvania checks work the same way with their
    // own lengths.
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
    // Trimming comes before the length test, so outer blanks do not count: " abcd " is accepted as
    // "ABCD", while "abcde" is too long.
    const QString a = vb::Trim(answer.toUpper());
    if (a.size() > 4)
        return Verdict::again(QStringLiteral("The Idaho Name Control cannot be longer the 4 characters"),
                              QStringLiteral("Idaho Name Control too long"));
    if (a.isEmpty())
        return Verdict::again(QStringLiteral("Please enter the Idaho Name Control for this employer."),
                              QStringLiteral("Idaho Name Control cannot be blank."));
    // Padded because the control fills four positions: "ab" becomes "AB" and two blanks. Code that
    // compares it later must expect the blanks.
    return Verdict::accept(a.leftJustified(4, ' '));
}

Verdict checkIdahoFilingCycle(const QString& answer) {
    const QString a = answer.toUpper();
    // Only the length is judged on the trimmed text. " M" passes here but is not in the list
    // below, so it is refused there, and an accepted code is exactly one letter without blanks.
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
    // Matched against the untrimmed text, so an empty answer or "S " is refused, without a
    // message. Lower case is fine: "m" is accepted as "M".
    static const QStringList kinds = {"S", "M", "Q"};
    return kinds.contains(a) ? Verdict::accept(a) : Verdict::again();
}

// Cutting to 10 characters happens before the digits are picked out, so punctuation uses up
// places: "12-3456789" yields the nine digits "123456789", which askIndiana then does not offer.
QString indianaTidFromStateId(const QString& stateId) { return digitsOf(vb::Trim(stateId).left(10)); }

QString indianaLocationDefault(const QString& stateId) {
    // The 11th character must be the blank between the taxpayer id and the location. "1234567890
    // 002 A" is 16 characters long and gives "002"; "1234567890 002" has only 14 and gives "001".
    // The result is a proposal and still goes through checkIndianaLocation.
    if (vb::Trim(stateId).size() > 15 && stateId.size() > 10 && stateId[10] == QLatin1Char(' '))
        return stateId.mid(11, 3);
    return QStringLiteral("001");
}

// Takes the digits of the whole text, without the cut at ten characters made for Indiana:
// "1234-5678" gives "12345678".
QString pennsylvaniaAccountFromStateId(const QString& stateId) { return digitsOf(vb::Trim(stateId)); }

// ---- Employer questions ----

namespace {

void askArkansas(const EmployerPromptInfo& e, EmployerStateAnswers& a) {
    // Stores the text the check accepted, not the one typed, so the field is already upper case
    // when isArkansasTid looks at it.
    a.arEmployerTid = askUntilAccepted(
        QStringLiteral("Enter ") + e.name +
            QStringLiteral("'s 11 character AR Employer TID Number. For Example: 12345678WHW  "),
        QStringLiteral("Employer's 11 Character Arkansas Employer TID Number"), checkArkansasTid);
}

void askIndiana(const EmployerPromptInfo& e, EmployerStateAnswers& a) {
    // The number in the employer's record is only a proposal. It is used after a Yes; a No, or a
    // number that is not ten digits, leads to the typed question instead.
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
    // Asked even when the taxpayer id was confirmed, because the confirmation shows the ten digits
    // alone. The location from the state id is passed as the default answer.
    a.inLocationNumber = askUntilAccepted(
        QStringLiteral("Enter ") + e.name +
            QStringLiteral("'s 3 Digit IN Employer TID Location Number. For Example: 001  "),
        QStringLiteral("Employer's 3 Digit Indiana Employer TID Location No."), checkIndianaLocation,
        indianaLocationDefault(e.stateId));
}

void askNewJersey(const EmployerPromptInfo& e, EmployerStateAnswers& a) {
    // The braces bundle the question with its check, the text and title for confirming the number,
    // and the PromptStop for a user who cannot confirm it. A well-formed number is thus still
    // shown back before it is stored.
    a.njEmployerTid = askConfirmed(
        {QStringLiteral("Enter ") + e.name +
             QStringLiteral("'s 12 character NJ Employer TID Number. For Example: 123456789000  "),
         QStringLiteral("Employer's 12 Digit New Jersey Employer TID Number"), checkNewJerseyTid,
         e.name + QStringLiteral("`s NJ Taxpayer Identification No. = "),
         QStringLiteral("Is Employer`s NJ Taxpayer Identification No. Correct?"),
         PromptStop(QStringLiteral("Aborting operation. Please ascertain the Employer`s NJ Taxpayer Identification No.")),
         QString()});
    // Plan numbers are 14 characters wide, so an unapproved plan gets 14 blanks and not an empty
    // text, which keeps the field at its width.
    const QString blanks(14, ' ');
    a.dippNumber = e.dippNumber;
    a.flippNumber = e.flippNumber;
    // Mark and number change together: true gives "P" and keeps the employer's plan number, false
    // gives a blank and wipes the number. The family leave plan below follows the same rule,
    // independently of this answer.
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
    // One letter and four blanks, five characters in all; keep the width when changing it. This
    // "P" means a real filing and has nothing to do with the "P" of the plan marks.
    a.njFilingKind = confirmOrStop(QStringLiteral("Yes = Real Filing, No = Test Filing"),
                                   QStringLiteral("Is this a Real Filing or a Test Filing?"),
                                   QStringLiteral("Aborting operation. Please ascertain if this is a Real Filing "
                                                  "or a Test Filing."))
                         ? QStringLiteral("P    ")
                         : QStringLiteral("T    ");
}

void askNewMexico(const EmployerPromptInfo& e, EmployerStateAnswers& a) {
    // Works as for New Jersey: the ten digits must first pass the check and then be confirmed by
    // the user.
    a.nmCrsNumber = askConfirmed(
        {QStringLiteral("Enter the 10 Digit NM CRS Identification Number for the employer ") + e.name +
             QStringLiteral(". For example: 1234567890 Exclude leading zero  : "),
         QStringLiteral("Employer's 10 Digit NM CRS Identification Number Required!"),
         [](const QString& s) { return checkDigits(s, 10); }, e.name + QStringLiteral("`s NM CRS Identification No. = "),
         QStringLiteral("Is Employer`s NM CRS Identification No. Correct?"),
         PromptStop(QStringLiteral("Aborting operation. Please ascertain the Employer`s NM CRS Identification No.")),
         QString()});
}

void askPennsylvania(const EmployerPromptInfo& e, EmployerStateAnswers& a) {
    // The tests below run left to right, so the message box appears only for a number of exactly
    // eight digits. After a Yes the function returns at once; otherwise it falls through to the
    // typed question.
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
    // Stays true unless the state id has eight characters, the user says Yes and all eight are
    // digits. The loop below reads it to decide whether the account number has to be asked.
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
        // Uses InputBox directly because a refusal here restarts the whole group, whereas
        // askUntilAccepted would repeat this one question.
        const QString line3b = InputBox(QStringLiteral("Enter total tax-exempt credit form MD Form 500CR for ") + e.name +
                                            QStringLiteral(". For example:  1.00. If zero, enter 0.00  "),
                                        QStringLiteral("Maryland Form MW508 Line 3b amount"));
        // An empty text counts as cancelling and ends the questions, which is why the prompt asks
        // for 0.00 when there is no credit.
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
    // The cycle is settled before the payments because it decides how many amounts follow: one for
    // M, Q and Y, three for B.
    a.idFilingCycle = askUntilAccepted(
        QStringLiteral("Enter the filing cycle for ") + e.name +
            QStringLiteral(". M - Monthly, Q - Quarterly, B - Split-monthly, Y - Yearly"),
        QStringLiteral("Idaho Employer's Filing Cycle"), checkIdahoFilingCycle);
    // A refused split-monthly or calendar-year amount starts over from the total, so the three
    // amounts come from one uninterrupted round. The name control and the cycle stay as they are.
    for (;;) {
        a.idTotalPayments = amountOf(askUntilAccepted(
            QStringLiteral("Enter total amount of withholding tax paid this year by ") + e.name +
                QStringLiteral("  Example: 1250.00"),
            QStringLiteral("Idaho Total Withholding Payments Made"), checkAmount));
        // An empty optional means the amount does not apply, which differs from a payment of 0.00.
        // For the cycles other than "B" both stay empty.
        a.idSplitMonthlyPayments.reset();
        a.idCalendarYearPayments.reset();
        if (a.idFilingCycle != QLatin1String("B")) return;
        const QString split = InputBox(
            QStringLiteral("Enter total amount of Split monthly payments (1/01/10 - 1/15/10) made by ") + e.name +
                QStringLiteral("  Example: 100.00"),
            QStringLiteral("Idaho Split Monthly Filer Payments Made 1/01 - 1/15"));
        if (split.isEmpty()) throw cancelledStop();
        // The continue goes back to the total payments question, not to this one.
        if (!checkAmount(split).accepted) continue;
        const QString year = InputBox(
            QStringLiteral("Enter total amount of calendar year payments (1/1 - 12/31) paid this year by ") + e.name +
                QStringLiteral("  Example: 1250.00"),
            QStringLiteral("Idaho Calendar Year 1/1 - 12/31 Split Filer Payments Made"));
        if (year.isEmpty()) throw cancelledStop();
        if (!checkAmount(year).accepted) continue;
        // Stored only after both texts were accepted, so the two optionals are either both filled
        // or both empty.
        a.idSplitMonthlyPayments = amountOf(split);
        a.idCalendarYearPayments = amountOf(year);
        return;
    }
}

void askVermont(const EmployerPromptInfo& e, EmployerStateAnswers& a) {
    // Comes from the employer's data without a question. Only the payroll frequency is asked, with
    // "S" as its default answer.
    a.vtBoth941Mark = e.both941and3rdParty ? QStringLiteral("Y") : QStringLiteral("N");
    a.vtPayrollFrequency = askUntilAccepted(
        QStringLiteral("Enter the Payroll frequency. S = SemiWeekly, M = Monthly, Q = Quarterly."),
        QStringLiteral("Vermont Employer`s Payroll Frequency"), checkVermontFrequency, QStringLiteral("S"));
}

}  // namespace

EmployerStateAnswers askEmployerStateQuestions(const QString& state, const EmployerPromptInfo& employer) {
    EmployerStateAnswers a;
    // Copied for every state, before the state is looked at; askNewJersey is where a number is
    // replaced by blanks if its plan is not approved.
    a.dippNumber = employer.dippNumber;
    a.flippNumber = employer.flippNumber;
    using Q = filing::EmployerQuestions;
    using Ask = void (*)(const EmployerPromptInfo&, EmployerStateAnswers&);
    // Pairs a question kind with the function that asks it. A new state with questions needs a
    // kind in its table row and an entry here; without the entry nothing is asked and no error is
    // raised.
    static const std::pair<Q, Ask> byQuestions[] = {
        {Q::Arkansas, askArkansas},         {Q::Indiana, askIndiana}, {Q::NewJersey, askNewJersey},
        {Q::NewMexico, askNewMexico},       {Q::Pennsylvania, askPennsylvania},
        {Q::Maryland, askMaryland},         {Q::Idaho, askIdaho},     {Q::Vermont, askVermont},
    };
    // The choice hangs on the table row and not on the state code, so a state whose kind is not
    // listed above runs through the loop without a question.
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
        // The balance needs the MW508 amounts typed earlier, so askEmployerStateQuestions must
        // have run for this same employer. If nothing was overpaid, t.maryland is left unset and
        // no question appears.
        const MarylandBalance b = marylandBalance(totals, answers);
        if (!b.overpaid()) return t;
        MarylandOverpaymentAnswers md;
        // A credit larger than the overpayment cannot be right: asked again.
        md.credited = amountOf(askUntilAccepted(
            QStringLiteral("Enter total amount of overpayment to be applied as a credit to the account of ") + name,
            QStringLiteral("Maryland Form MW508 Line 6 amount to be credited"), [&](const QString& s) {
                // The amount check goes first because amountOf should only see a text that was
                // accepted. With an overpayment of 100.00, a credit of 150.00 is a valid amount
                // and is still refused, without a message.
                Verdict v = checkAmount(s);
                if (v.accepted && !marylandCreditAccepted(amountOf(s), b.overpayment())) return Verdict::again();
                return v;
            }));
        // With an overpayment of 100.00, a credit of 60.00 leads to the refund question, while a
        // credit of 100.00 leaves nothing to refund and md.refunded stays empty.
        if (marylandRefundAsked(md.credited, b.overpayment()))
            md.refunded = amountOf(askUntilAccepted(QStringLiteral("Enter amount of overpayment to be refunded to ") + name,
                                                    QStringLiteral("Maryland Form MW508 Line 7 amount to be refunded"),
                                                    checkAmount));
        t.maryland = md;
    } else if (questions == filing::TotalQuestions::Idaho) {
        // The three amounts are gathered in a local first, so t.idaho is set only once all of them
        // were accepted. A charge that does not apply has to be typed as 0.00.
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
        // The dialogue is shared with the filing layer; Side::W2 tells it which of the two runs is
        // asking.
        t.iowaBen = askIowaFilerBen(Side::W2, FilerName::of(name));
    }
    // For a state without total questions the answers go back as they were created, with nothing
    // set.
    return t;
}

}  // namespace tw::w2::efile
