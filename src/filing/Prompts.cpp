/*
 * Drives the questions of a run and judges their answers. The loops pass an answer to an
 * AnswerCheck and act on its Verdict: keep the value, show a message, or ask again at once. The
 * checks open no boxes themselves, so they can be used in any loop. Leaving a question early is
 * done by throwing PromptStop, which passes through the callers up to the run.
 */
#include "filing/Prompts.h"

#include "platform/core/VbError.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Vb.h"
#include "platform/core/TaxYear.h"

namespace tw::filing {

namespace mb = ui::mb;

PromptStop::PromptStop(QString t, QString ti)
    : std::runtime_error(t.toStdString()), text(std::move(t)), title(std::move(ti)) {}

PromptStop cancelledStop() {
    return PromptStop(QStringLiteral("Aborting process as requested."),
                      QStringLiteral("Electronic Output File Creation Aborted!"));
}

QString askUntilAccepted(const QString& prompt, const QString& title, const AnswerCheck& check,
                         const QString& defaultText) {
    for (;;) {
        const QString answer = ui::InputBox(prompt, title, defaultText);
        // Tested before the check runs, so a check is not handed an empty answer.
        if (answer.isEmpty()) throw cancelledStop();
        const Verdict v = check(answer);
        if (v.accepted) return v.value;
        if (!v.message.isEmpty()) ui::MsgBox(v.message, mb::OKOnly, v.title);
    }
}

bool confirmOrStop(const QString& text, const QString& title, const QString& cancelText) {
    const int a = ui::MsgBox(text, mb::YesNoCancel, title);
    if (a == mb::Cancel) throw PromptStop(cancelText);
    return a == mb::Yes;
}

// The box shows the kept value, not the raw typing: " 123 " checked by checkDigitsTrimmed is
// confirmed as "123". No starts over with the default text, not the refused answer.
QString askConfirmed(const ConfirmedAnswer& q) {
    for (;;) {
        const QString answer = askUntilAccepted(q.prompt, q.title, q.check, q.defaultText);
        const int a = ui::MsgBox(q.confirmation + answer, mb::YesNoCancel, q.confirmationTitle);
        if (a == mb::Cancel) throw q.cancelled;
        if (a == mb::Yes) return answer;
    }
}

bool priorYearConfirmed(const QString& year) {
    if (year == taxYearText()) return true;
    // The second button, No, is preset, so pressing Enter does not confirm a prior year.
    return ui::MsgBox(QStringLiteral("Do you really want to report information for a prior year? You selected ") + year +
                          QStringLiteral(" as the year being reported."),
                      mb::YesNo | mb::DefaultButton2 | mb::Exclamation,
                      QStringLiteral("Confirm Prior Year Reporting")) == mb::Yes;
}

void showUnexpectedError(int number, const QString& description) {
    ui::MsgBox(QStringLiteral("An unexpected error has occurred. Error = ") + QString::number(number) + ' ' + description);
}

bool isDigitsOfLength(const QString& text, int minLength, int maxLength) {
    if (text.size() < minLength || text.size() > maxLength) return false;
    // Compared with '0' and '9' because QChar::isDigit would also pass digits of other scripts.
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

Verdict checkDigits(const QString& answer, int length) {
    return isDigitsOfLength(answer, length) ? Verdict::accept(answer) : Verdict::again();
}

Verdict checkDigitsTrimmed(const QString& answer, int minLength, int maxLength) {
    const QString digits = vb::Trim(answer);
    return isDigitsOfLength(digits, minLength, maxLength) ? Verdict::accept(digits) : Verdict::again();
}

Verdict checkAmount(const QString& answer) {
    if (!vb::IsNumeric(answer)) return Verdict::again();
    // The conversion is tried just for its error; the result is dropped and amountOf converts the
    // text again.
    try {
        (void)vb::CCur(answer);
    } catch (const VbError&) {
        return Verdict::again();  // a number too large for a money amount
    }
    return Verdict::accept(answer);
}

// Expects a text checkAmount has accepted; CCur throws on one too large.
tw::Currency amountOf(const QString& acceptedAmountText) { return vb::CCur(acceptedAmountText); }

Verdict checkWholeDollars(const QString& answer) {
    const Verdict v = checkAmount(answer);
    if (!v.accepted) return v;
    // Rounding comes first: 12.004 counts as 12.00 and passes, while 12.50 leaves a remainder and
    // is refused. A negative amount is asked again without a message.
    const tw::Currency cents = amountOf(v.value).roundedToCentsHalfAway();
    if (cents < tw::Currency()) return Verdict::again();
    if (cents.raw() % tw::Currency::Scale != 0)
        return Verdict::again(QStringLiteral("Please enter whole dollars, no cents."), QStringLiteral("Whole dollars required"));
    return v;
}

}  // namespace tw::filing
