#pragma once
// The questions a Form W-3 run asks before its page: black-and-white or red
// form, the state ID to print, the department (the employer's W-3), and the
// third-party sick pay amounts of boxes 13 and 14.
#include "platform/core/Currency.h"

#include <QString>
#include <optional>

namespace tw::w2 {

// "Print the government approved Black and White version of Form W-3 for the
// SSA?": true for Yes (the default), false for No.
bool askBlackAndWhiteW3();

// The state ID to print, upper-cased, with `defaultAnswer` offered (the
// employer's state, two blanks and state ID). An answer of one character
// holds no state code and is asked for again; an empty answer (or Cancel)
// gives no value: the run ends without printing.
std::optional<QString> askW3StateId(const QString& defaultAnswer);
// The text of the message that asks again after a one-character answer.
QString w3StateIdTooShortText();

// The department whose W-2s the W-3 covers: Yes gives the empty filter
// (every department); No asks for it (five characters, upper-cased, trailing
// blanks cut). An empty answer there, Cancel or blanks only give no value:
// the run ends without printing.
std::optional<QString> askW3Department();

// Boxes 13 and 14: the third-party sick pay and the income tax withheld on it.
struct SickPayAmounts {
    Currency amount;
    Currency tax;
};
// Both amounts, "0.00" offered. An answer that is not an amount is refused
// and asked for again; an empty answer or Cancel gives no value: the run
// ends without printing.
std::optional<SickPayAmounts> askSickPay();
QString sickPayRefusedText();

}  // namespace tw::w2
