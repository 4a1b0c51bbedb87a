/*
 * Leads the user through the prompts for the North Carolina NC-3, the West Virginia IT-103, the
 * Connecticut quarters and the Iowa eFile numbers, and hands back the accepted answers. One flow
 * serves the W-2 and the 1099 side; wording that differs between them is looked up in kWords by
 * Side. Answers pass a check function before they are parsed or stored, and rejected figures are
 * asked again. Cancelling one of the abort boxes throws a PromptStop, so no half-filled return
 * reaches the caller. Only the NC-3 keeps state between steps, in Nc3Dialogue, whose calls must
 * run in order: amounts(), review() until it gives true, then fill().
 */
#include "filing/StateDialogues.h"

#include "filing/Nc3Questions.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Vb.h"

namespace tw::filing {

namespace {

using tw::Currency;
using ui::MsgBox;
namespace mb = ui::mb;

// What each side words its own way, by Side.
struct SideWords {
    // Plain char pointers keep the table constant data; text() turns them into QString where they
    // are used.
    const char* filer;        // in titles and messages: "Employer", "Payer"
    const char* filerInText;  // within a prompt: "employer", "payer"
    // NC-3: the line that takes the tax withheld on the side's statements
    // besides line 17, and the statements' form.
    const char* statementsLine;
    const char* statementsForm;
    // NC-3: Cancel in the confirmation of the withholding account number.
    const char* ncAccountCancelled;
    const char* ncAccountCancelledTitle;
    // NC-3: the review of the bank account type, %1 the name, %2 the type.
    const char* accountTypeReview;
    // The message and the title both go through filledIn, so either may carry the placeholders:
    // the W-2 side puts name and type in the message, the 1099 side in the title.
    const char* accountTypeReviewTitle;
    // IT-103: the confirmation of the total tax due.
    const char* wvTotalTitle;
    // Connecticut: the return's form, and each quarter's prompt (the name
    // follows) and title.
    const char* ctForm;
    // Index 0 is the first quarter. The filer's name is appended directly to the prompt, so any
    // blank between them belongs to the text here.
    std::array<const char*, 4> ctQuarterPrompts;
    std::array<const char*, 4> ctQuarterTitles;
};

// The order of the rows is fixed by wordsOf: the W-2 row first, the 1099 row second. Members are
// filled by position, so a new member of SideWords needs its text at the same place in both rows;
// two neighbouring strings swapped would still compile.
const SideWords kWords[] = {
    // Side::W2
    {"Employer",
     "employer",
     "14",
     "W-2",
     "Aborting operation. Please ascertain the Employer`s NC Withholding Account No.",
     "",
     "%1's Bank A/C Type = %2. If this correct, click Yes. Otherwise, click No.",
     "Is the Bank Account Type Correct?",
     "Is Employer`s WV Total Tax Due Correct for WV IT-103?",
     "CT-W3",
     {"Enter amount of CT SIT Withheld reported on CT-W3 for Q1 ", "Enter amount of CT SIT Withheld reported on CT-W3 for Q2 ",
      "Enter amount of CT SIT Withheld reported on CT-W3 for Q3 ", "Enter amount of CT SIT Withheld reported on CT-W3 for Q4 for"},
     {"Amount of CT SIT Withheld reported on CT-W3", "Amount of CT SIT Withheld reported on CT-W3",
      "Amount of CT SIT Withheld reported on CT-W3", "Amount of CT SIT Withheld reported on CT-W3"}},
    // Side::F1099
    {"Payer",
     "payer",
     "15",
     "1099",
     "Aborting process as requested",
     "Aborting.",
     "Is Bank Account Type correct? If correct, click Yes. Otherwise, click No. 1 = Personal/Consumer Checking, 2 = "
     "Personal/Consumer Savings, 3 = Business/Corp. Checking, 4 = Business/Corp. Saving",
     "%1's Bank Account Type = %2",
     "Is the WV Total Tax Due Correct?",
     "CT-1096",
     {"Enter amount of CT SIT Withheld reported on CT-1096 for Q1 ",
      "Enter amount of CT SIT Withheld reported on CT-1096 for Q2 ",
      "Enter amount of CT SIT Withheld reported on CT-1096 for Q3 ",
      "Enter amount of CT SIT Withheld reported on CT-1096 for Q4 for "},
     {"CT-1096 Quarter 1", "CT-1096 Quarter 2", "CT-1096 Quarter 3", "CT-1096 Quarter 4"}},
};

// Any side other than W2 gets the second row. The reference points into a table that lives as long
// as the program, which is why Nc3Dialogue can keep it.
const SideWords& wordsOf(Side side) { return kWords[side == Side::W2 ? 0 : 1]; }

QString text(const char* s) { return QString::fromUtf8(s); }

// `pattern` with %1 and %2 replaced, in one pass, by `first` and `second`.
QString filledIn(const char* pattern, const QString& first, const QString& second) {
    // Replacing in one pass keeps inserted text from being searched again. With the pattern "%1's
    // Bank Account Type = %2", the name "A %2 Co" and the type "3", the result is "A %2 Co's Bank
    // Account Type = 3"; replacing %1 first and %2 afterwards would put the 3 into the name as
    // well.
    const QString p = text(pattern);
    QString out;
    for (qsizetype i = 0; i < p.size(); ++i) {
        // The bound on i + 1 comes first so that a "%" at the very end is copied instead of
        // reading past the text. A "%" before any other character is copied too.
        if (p[i] == QLatin1Char('%') && i + 1 < p.size() && (p[i + 1] == QLatin1Char('1') || p[i + 1] == QLatin1Char('2'))) {
            out += p[i + 1] == QLatin1Char('1') ? first : second;
            // Steps over the digit of the placeholder; the loop's own step only passes the "%".
            ++i;
        } else {
            out += p[i];
        }
    }
    return out;
}

// Gives offered amounts the same look as kZero: 12.5 becomes "12.50".
QString twoDecimals(Currency c) { return vb::Format(c, QStringLiteral("0.00")); }
const QString kZero = QStringLiteral("0.00");

// Only builds the stop; the caller has to throw it.
PromptStop abortedAsRequested() { return PromptStop(QStringLiteral("Aborting process as requested"), QStringLiteral("Aborting.")); }

// ---------------------------------------------------------------------------
// North Carolina NC-3

// An NC-3 amount as answered: the text as typed, which the review shows.
struct Typed {
    // Both members come from one answer: the review shows the text, while sums, comparisons and
    // the finished return use the amount.
    QString text;
    Currency amount;
};

// The NC-3 amounts of one filer, asked, reviewed and corrected.
class Nc3Dialogue {
public:
    // The name is copied but the words are held by reference into kWords. statementsTax is only
    // the figure first offered for the statements line; what the user answers there is what the
    // return carries.
    Nc3Dialogue(Side side, const FilerName& name, Currency statementsTax)
        : w_(wordsOf(side)), name_(name), statementsTax_(statementsTax) {}

    void amounts() {
        const QString title = QStringLiteral("Monthly NC-3 SIT WH Amounts Need To Be Entered For ") + name_.field + '.';
        for (const char* message :
             {"The monthly amounts of NC SIT WH reported to the Department must be entered for the NC-3. It is recommended "
              "that you have a completed paper NC-3 from which to get your numbers. Click OK to continue or Cancel to Abort.",
              "Are you ready to proceed with entering the monthly amounts of NC SIT WH reported to the Department? Click "
              "OK to continue or Cancel to Abort."})
            if (MsgBox(text(message), mb::OKCancel, title) == mb::Cancel) throw abortedAsRequested();
        // Line 13 as the form reports it feeds what the months offer.
        const Currency line13 = amountOf(askUntilAccepted(
            QStringLiteral("Enter the amount reported on Line 13 of Form NC3 for ") + name_.trimmed +
                QStringLiteral(". If zero, enter 0.00."),
            QStringLiteral("Form NC3 Line 13 Amount"), checkAmount, kZero));
        Currency left = line13;
        for (int q = 0; q < 14; ++q) {
            const Currency offered = q < 12 ? left : q == 12 ? line13 : lines_[12].amount;
            askLine(q, twoDecimals(offered));
            if (q < 12) left -= lines_[q].amount;
        }
        askStatementsTax(twoDecimals(statementsTax_));
        for (int q = 14; q < 22; ++q) askLine(q, kZero);
        // Cleared here because only bank() sets it; answering No below leaves it false and the
        // bank fields unfilled.
        paying_ = false;
        if (lines_[21].amount > Currency()) {
            const int a = MsgBox(QStringLiteral("Are you making a payment with this electronic NC-3? If Yes, you will be "
                                                "asked to provide bank account information."),
                                 mb::YesNoCancel, QStringLiteral("Are You Making a Payment with this Electronic NC-3?"));
            if (a == mb::Cancel) throw abortedAsRequested();
            if (a == mb::Yes) bank(true);
        }
    }

    // Every answer reviewed; false when a correction of the payment asks for
    // the whole review again.
    bool review() {
        // One pass over everything answered, in the order it was asked. A rejected line is asked
        // again on the spot and the pass goes on; a rejected bank detail or payment ends it with
        // false, and the caller starts over from the first line.
        MsgBox(QStringLiteral("Please review your Form NC-3 amounts."), mb::OKOnly,
               QStringLiteral("Time to review Form NC-3 Entries for ") + name_.trimmed);
        for (int q = 0; q < 14; ++q) confirmLine(q);
        if (!confirmed(QStringLiteral("Line ") + text(w_.statementsLine) +
                           QStringLiteral(" and Line 17 - Total Tax Withheld as Reported on ") + text(w_.statementsForm) +
                           QStringLiteral(" Statements for ") + name_.trimmed,
                       QStringLiteral("Form NC-3 Amount = $ ") + statements_.text))
            askStatementsTax(kZero);
        for (int q = 14; q < 22; ++q) confirmLine(q);
        // A line 23 corrected to zero or less leaves no amount to pay.
        withPayment_ = paying_ && lines_[21].amount > Currency();
        // Leaves before the final question, so the user states satisfaction only after a pass in
        // which the payment was not altered.
        if (withPayment_ && !paymentReviewed()) return false;
        if (!withPayment_)
            MsgBox(QStringLiteral("No Payment is being made for ") + name_.trimmed +
                       QStringLiteral(". Banking Information not Required."),
                   mb::OKOnly, QStringLiteral("No Payment for ") + name_.trimmed);
        if (MsgBox(QStringLiteral("Are you satisfied your Form NC-3 amounts for ") + name_.trimmed +
                       QStringLiteral("? Click OK to continue with the filing, or click Cancel to Abort the filing."),
                   mb::OKCancel, QStringLiteral("Review Form NC-3 Entries Completed")) == mb::Cancel)
            throw abortedAsRequested();
        return true;
    }

    // Reads withPayment_, which only review() sets, so it belongs after a review that gave true.
    void fill(Nc3Answers& a) const {
        for (int q = 0; q < 13; ++q) a.monthlyAndLine13[q] = lines_[q].amount;
        Currency* later[9] = {&a.line16,
                              &a.line18Overpayment,
                              &a.line19AdditionalTaxDue,
                              &a.line20Interest,
                              &a.line21aFailureToFile,
                              &a.line21bPrescribedFormat,
                              &a.line21cTotalPenalties,
                              &a.line22Refund,
                              &a.line23TotalDue};
        for (int i = 0; i < 9; ++i) *later[i] = lines_[13 + i].amount;
        a.statementsTax = statements_.amount;
        a.payment.reset();
        if (withPayment_) a.payment = Nc3Answers::Payment{routing_, account_, type_, payment_.amount};
    }

private:
    // The bank data from the routing number (or from the account number),
    // then the payment amount.
    void bank(bool fromRouting) {
        // With false the routing number already confirmed is kept, and account number, type and
        // payment amount are asked again.
        if (fromRouting)
            routing_ = askUntilAccepted(
                QStringLiteral("Enter the Bank Routing Number. It must have 9 digits. For Example: 123456789"),
                QStringLiteral("Bank Routing Number"), [](const QString& s) { return checkDigitsTrimmed(s, 9); });
        account_ = askUntilAccepted(
            QStringLiteral("Enter the Bank Account Number. It must be a minimum of 5 digits and a maximum of 17 digits."),
            QStringLiteral("Bank Account Number"), [](const QString& s) { return checkDigitsTrimmed(s, 5, 17); });
        type_ = askUntilAccepted(QStringLiteral("Enter the Type of Bank Account. 1 = Personal/Consumer Checking, 2 = "
                                                "Personal/Consumer Savings, 3 = Business/Corporate Checking, 4 = "
                                                "Business/Corporate Savings."),
                                 QStringLiteral("Type of Bank Account"), checkBankAccountType);
        askPaymentAmount();
        // Set last, so a stop thrown by any prompt above leaves it false.
        paying_ = true;
    }

    // The payment offers line 23, the total amount due, as typed.
    void askPaymentAmount() {
        payment_ = asked(QStringLiteral("Enter the Payment Amount to be made with Form NC-3. If zero, enter 0.00 for ") +
                             name_.field,
                         QStringLiteral("Amount of NC-3 Payment to be made electronically on this NC-3"), lines_[21].text);
    }

    // The bank data and the payment reviewed; false when one was corrected.
    bool paymentReviewed() {
        // Goes through routing number, account number with type, and amount, stopping at the first
        // rejection. How much is asked again depends on where that happens: everything, everything
        // but the routing number, or the amount alone.
        const QString& name = name_.trimmed;
        MsgBox(QStringLiteral("Please review Banking Information for the Electronic Payment."), mb::OKCancel,
               QStringLiteral("Review Banking Information for ") + name);
        if (!confirmed(name + QStringLiteral("'s Bank Routing Number = ") + routing_ +
                           QStringLiteral(". If this is correct, click Yes. Otherwise, click No."),
                       QStringLiteral("Is the Bank Routing Number Correct?"))) {
            // A new routing number means another bank, so the account, its type and the payment
            // are asked anew as well.
            bank(true);
            return false;
        }
        if (!confirmed(name + QStringLiteral("'s Bank A/C No. = ") + account_ +
                           QStringLiteral(". If this correct, click Yes. Otherwise, click No."),
                       QStringLiteral("Is the Bank Account Number Correct?")) ||
            !confirmed(filledIn(w_.accountTypeReview, name, type_), filledIn(w_.accountTypeReviewTitle, name, type_))) {
            // The || above puts the question about the type only once the account number is
            // confirmed; a No to either one leads here.
            bank(false);
            return false;
        }
        if (!confirmed(QStringLiteral("Is Electronic Payment Amount correct? If correct, click Yes. Otherwise, click No."),
                       name + QStringLiteral("'s Electronic Bank Payment = ") + payment_.text)) {
            askPaymentAmount();
            return false;
        }
        return true;
    }

    // Parses the very text it keeps, so the figure shown in the review and the amount filed cannot
    // drift apart.
    static Typed asked(const QString& prompt, const QString& title, const QString& offered) {
        const QString answer = askUntilAccepted(prompt, title, checkAmount, offered);
        return {answer, amountOf(answer)};
    }
    // The amount of question `q` (nc3Questions()): the months and lines 13
    // and 16 name the filer by its name field.
    void askLine(int q, const QString& offered) {
        // Overwrites the slot, so the same call serves the first entry and a later correction. The
        // name form changes at q = 14: questions 0 to 13 use the name field, the later ones the
        // trimmed name.
        lines_[q] = asked(text(nc3Questions()[q].prompt) + QStringLiteral(" for ") + (q < 14 ? name_.field : name_.trimmed),
                          QStringLiteral("Amount of NC SIT Withheld to be reported on NC-3"), offered);
    }
    void askStatementsTax(const QString& offered) {
        statements_ = asked(QStringLiteral("Form NC-3 Line ") + text(w_.statementsLine) +
                                QStringLiteral(" and Line 17. Enter the amount of NC Tax Withheld as reported on ") +
                                text(w_.statementsForm) + QStringLiteral(" Statements for ") + name_.trimmed,
                            QStringLiteral("NC Tax Withheld on Form ") + text(w_.statementsForm), offered);
    }
    void confirmLine(int q) {
        // The amount is shown in the title and the question in the message. After a No the prompt
        // offers 0.00, not the rejected figure, and the new answer is shown again only if the
        // whole review is repeated.
        if (!confirmed(text(nc3Questions()[q].confirmation) + QStringLiteral(" If correct, click Yes. Otherwise, click No."),
                       QStringLiteral("Form NC-3 Amount = $ ") + lines_[q].text))
            askLine(q, kZero);
    }
    // Anything but Yes counts as a rejection, so closing the box cannot confirm a figure.
    static bool confirmed(const QString& message, const QString& title) {
        return MsgBox(message, mb::YesNo, title) == mb::Yes;
    }

    const SideWords& w_;
    FilerName name_;
    Currency statementsTax_;
    std::array<Typed, 22> lines_;
    Typed statements_;
    bool paying_ = false;       // the bank data was entered
    bool withPayment_ = false;  // the reviewed return carries the payment
    QString routing_, account_, type_;
    Typed payment_;
};

}  // namespace

// Hands on the Verdict of the digit check both when that refuses the answer and when the digit is
// in range, so callers receive the value as that check left it.
Verdict checkBankAccountType(const QString& answer) {
    const Verdict digit = checkDigitsTrimmed(answer, 1);
    if (!digit.accepted) return digit;
    // Compares texts, not numbers, which gives the same order for single digits: "0" sorts before
    // "1" and "7" after "4", and both are asked again. With longer texts it would not hold, as
    // "10" sorts between "1" and "4".
    if (digit.value < QLatin1String("1") || digit.value > QLatin1String("4"))
        return Verdict::again(QStringLiteral("Bank Account Type must be 1, 2, 3, or 4. Please try again."),
                              QStringLiteral("Incorrect Type of Bank Account"));
    return digit;
}

// Account number first, then the final date if the business has closed, then the amounts. The
// answers are gathered in a local value, so a PromptStop thrown at any point discards them all.
Nc3Answers askNc3Return(Side side, const FilerName& name, const QString& accountDefault, Currency statementsTax) {
    const SideWords& w = wordsOf(side);
    Nc3Answers a;
    // The member order of this list is what gives each text its role. accountDefault comes last,
    // where the other states' calls pass a blank QString.
    a.withholdingAccountNumber = askConfirmed(
        {QStringLiteral("Enter the 9 Digit NC Withholding Account Number for the employer ") + name.trimmed +
             QStringLiteral(". For example: 123456789  : "),
         QStringLiteral("Employer's Nine Digit Account Number Required!"),
         [](const QString& s) { return checkDigitsTrimmed(s, 9); },
         name.trimmed + QStringLiteral("`s NC Withholding Account No. = "),
         QStringLiteral("Is Employer`s NC Withholding Account No. Correct?"),
         PromptStop(text(w.ncAccountCancelled), text(w.ncAccountCancelledTitle)), accountDefault});
    // The final date is asked on any answer but Yes; after Yes the member stays as Nc3Answers
    // starts it. March 31, 2024 is typed as 03312024.
    if (MsgBox(QStringLiteral("Is ") + name.trimmed + QStringLiteral(" still in business?"), mb::YesNo,
               QStringLiteral("Still in Business")) != mb::Yes)
        a.finalDate = askUntilAccepted(
            QStringLiteral("Enter the Final Date of Payments Subject to NC Withholding in MMDDYYYY format."),
            QStringLiteral("Final Date of Payments Subject to NC Withholding"),
            [](const QString& s) { return checkDigitsTrimmed(s, 8); });
    Nc3Dialogue d(side, name, statementsTax);
    d.amounts();
    // The body is empty because review() makes the corrections itself. It ends when a pass gives
    // true, or by the PromptStop thrown when the user cancels the last question.
    while (!d.review()) {
    }
    d.fill(a);
    return a;
}

// ---------------------------------------------------------------------------
// West Virginia IT-103

It103Return askWvIt103(Side side, const FilerName& name) {
    // The account number is confirmed once, before the loop over the amounts, so rejecting the
    // amounts does not bring it up again.
    const SideWords& w = wordsOf(side);
    const QString filer = text(w.filer);
    It103Return a;
    a.accountNumber = askConfirmed(
        {QStringLiteral("Enter the 8 Digit WV Account Number for the ") + text(w.filerInText) + ' ' + name.trimmed +
             QStringLiteral(". For example: 12345678  : "),
         filer + QStringLiteral("'s Eight Digit Account Number Required!"),
         [](const QString& s) { return checkDigitsTrimmed(s, 8); }, name.field + QStringLiteral("`s WV Account No. = "),
         QStringLiteral("Is ") + filer + QStringLiteral("`s WV Account No. Correct?"),
         PromptStop(QStringLiteral("Aborting operation. Please ascertain the ") + filer + QStringLiteral("`s WV Account No.")),
         QString()});
    struct Ask {
        const char* prompt;
        const char* title;
    };
    // The position decides where an answer goes: rows 0 to 3 are the quarters, row 4 the year's
    // total.
    static const Ask amounts[5] = {
        {"Enter the amount of WV First Quarter Tax Due from ", "WV 1st Quarter Tax Due on Form WV IT-103"},
        {"Enter the amount of WV Second Quarter Tax Due from ", "WV 2nd Quarter Tax Due on Form WV IT-103"},
        {"Enter the amount of WV Third Quarter Tax Due from ", "WV 3rd Quarter Tax Due on Form WV IT-103"},
        {"Enter the amount of WV Fourth Quarter Tax Due from ", "WV 4th Quarter Tax Due on Form WV IT-103"},
        {"Enter the amount of WV Total Tax Due for the year from ", "WV Total Tax Due on Form WV IT-103"},
    };
    // Each round asks all five amounts and overwrites those of the round before, so nothing
    // rejected survives into the result.
    for (;;) {
        QString total;
        for (int i = 0; i < 5; ++i) {
            const QString answer =
                askUntilAccepted(text(amounts[i].prompt) + name.field + QStringLiteral("  Enter whole dollars, no cents. If none, enter 0"),
                                 text(amounts[i].title), checkWholeDollars);
            const Currency dollars = amountOf(answer).roundedToCentsHalfAway();
            if (i < 4) a.quarterTaxDue[i] = dollars;
            else a.totalTaxDue = dollars;
            // Overwritten on every step, so after the loop it holds the fifth answer, the total,
            // as text for the confirmation.
            total = answer;
        }
        // Shows only the total, but a rejection repeats the quarters too. The stop text is handed
        // over for the case that the user gives up here.
        if (confirmOrStop(name.field + QStringLiteral("`s Total Tax due = ") + total, text(w.wvTotalTitle),
                          QStringLiteral("Aborting operation. Please ascertain the ") + filer +
                              QStringLiteral("`s Quarterly Taxes Due and Total Tax Due and Re-enter.")))
            return a;
    }
}

// ---------------------------------------------------------------------------
// Connecticut

bool ctQuartersMatch(const CtQuarters& quarters, Currency stateTax) {
    // Each quarter is rounded to cents before adding, and the tax once, then compared exactly.
    // Quarters of 100.00 each match a tax of 400.004, which rounds to 400.00, but not one of
    // 400.01.
    Currency sum;
    for (Currency q : quarters) sum += q.roundedToCentsHalfAway();
    return sum == stateTax.roundedToCentsHalfAway();
}

CtQuarters askCtQuarters(Side side, const QString& name, Currency stateTax) {
    const SideWords& w = wordsOf(side);
    const QString form = text(w.ctForm);
    // Each round starts from fresh quarters and the full tax. The opening box comes up every time,
    // which gives a user whose figures do not add up a way out by Cancel.
    for (;;) {
        if (MsgBox(QStringLiteral("The quarterly amounts of CT SIT WH entered on the quarterly ") + form +
                       QStringLiteral(" must be entered. Click OK to continue or Cancel to Abort."),
                   mb::OKCancel, QStringLiteral("Quarterly ") + form + QStringLiteral(" SIT WH Amounts Need To Be Entered For ") +
                                     name + '.') == mb::Cancel)
            throw abortedAsRequested();
        CtQuarters quarters;
        // Starts from the whole tax and drops with each answer. For 1000.00, answers of 300.00,
        // 200.00 and 100.00 make the fourth quarter offer 400.00, and accepting that closes the
        // sum.
        Currency left = stateTax;
        for (int q = 0; q < 4; ++q) {
            // Every quarter is read by the one amount reader, thousands
            // separators and all, so what is summed is what was typed.
            const QString answer = askUntilAccepted(
                text(w.ctQuarterPrompts[q]) + name + QStringLiteral(" (Example: 400.00  If zero, enter 0.00)"),
                text(w.ctQuarterTitles[q]), checkAmount, left.roundedToCentsHalfAway().toPlainString());
            // Rounded before it is stored and subtracted, so the next offer and the final
            // comparison work with the same figure.
            quarters[q] = amountOf(answer).roundedToCentsHalfAway();
            left -= quarters[q];
        }
        if (ctQuartersMatch(quarters, stateTax)) return quarters;
        MsgBox(QStringLiteral("Quarterly amounts entered do not equal the total amount of SIT WH."), mb::OKOnly,
               QStringLiteral("Review required."));
    }
}

// ---------------------------------------------------------------------------
// Iowa

namespace {

// Holds what the transmitter's and the filer's number share: the example ending of the prompt, the
// eight-digit check and the confirmation. The caller's prompt must therefore end without a full
// stop, since one is added here.
QString askIowaBen(const QString& prompt, const QString& title, const QString& confirmation,
                   const QString& confirmationTitle, const QString& cancelled) {
    return askConfirmed({prompt + QStringLiteral(". For example: 12345678  : "), title,
                         [](const QString& s) { return checkDigitsTrimmed(s, 8); }, confirmation, confirmationTitle,
                         PromptStop(cancelled), QString()});
}

}  // namespace

// Takes a plain name field instead of a Side and FilerName, because the transmitter's wording is
// the same for both runs.
QString askIowaTransmitterBen(const QString& transmitterNameField) {
    return askIowaBen(QStringLiteral("Enter the 8 Digit Iowa Business eFile Number for ") + transmitterNameField,
                      QStringLiteral("Transmitter's Eight Digit Business eFile Number Required!"),
                      QStringLiteral("Transmitter`s IA BEN = "), QStringLiteral("Is Transmitter`s Iowa BEN Correct?"),
                      QStringLiteral("Aborting operation. Please ascertain the Transmitter's Iowa BEN."));
}

// Only the title of the confirmation follows the side, as Employer or Payer; the other texts are
// fixed.
QString askIowaFilerBen(Side side, const FilerName& name) {
    return askIowaBen(QStringLiteral("Enter the 8 Digit Iowa Business eFile Number for the employer ") + name.trimmed,
                      QStringLiteral("Employer's Eight Digit Business eFile Number Required!"),
                      name.field + QStringLiteral("`s IA BEN = "),
                      QStringLiteral("Is ") + text(wordsOf(side).filer) + QStringLiteral("`s Iowa BEN Correct?"),
                      QStringLiteral("Aborting operation. Please ascertain the Employer`s Iowa BEN."));
}

}  // namespace tw::filing
