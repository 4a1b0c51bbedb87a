#pragma once
// The question loops of a filing run: an input box asked until a check
// accepts its answer, a Yes/No/Cancel confirmation, and the checks that the
// W-2 and the 1099 runs share. Every input box of these loops can only be left
// with a valid answer or by Cancel: an empty answer (which is what Cancel
// gives) stops the run, which then removes its unfinished files.
#include "platform/core/Currency.h"

#include <QString>
#include <functional>
#include <stdexcept>

namespace tw::filing {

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

// A Yes/No/Cancel confirmation: true for Yes; Cancel stops the run with
// `cancelText`.
bool confirmOrStop(const QString& text, const QString& title, const QString& cancelText);

// A number asked until `check` accepts it, then confirmed in a Yes/No/Cancel
// box, `confirmation` followed by the number: No asks for it again, Cancel
// stops the run with `cancelled`.
struct ConfirmedAnswer {
    QString prompt, title;
    AnswerCheck check;
    QString confirmation, confirmationTitle;
    PromptStop cancelled;
    QString defaultText;
};
QString askConfirmed(const ConfirmedAnswer& q);

// The prior-year question of a run for a year other than 2022: true when the
// year is 2022 or the user confirms it.
bool priorYearConfirmed(const QString& year);
// The message of an error no handler of the run expects.
void showUnexpectedError(int number, const QString& description);

// True when `text` is made of the digits 0-9 only and is `minLength` to
// `maxLength` characters long (a sign, point, comma or blank never passes).
bool isDigitsOfLength(const QString& text, int minLength, int maxLength);
inline bool isDigitsOfLength(const QString& text, int length) { return isDigitsOfLength(text, length, length); }

// Exactly `length` digits, asked again without a message otherwise.
Verdict checkDigits(const QString& answer, int length);
// `minLength` to `maxLength` digits once the blanks at either end are left
// out; the kept value is the digits.
Verdict checkDigitsTrimmed(const QString& answer, int minLength, int maxLength);
inline Verdict checkDigitsTrimmed(const QString& answer, int length) { return checkDigitsTrimmed(answer, length, length); }
// An amount: a text that reads as a number and fits a money value; the kept
// value is the text as typed.
Verdict checkAmount(const QString& answer);
tw::Currency amountOf(const QString& acceptedAmountText);
// A whole-dollar amount: any text the amount reader reads, not below zero;
// cents are refused with a message.
Verdict checkWholeDollars(const QString& answer);

}  // namespace tw::filing
