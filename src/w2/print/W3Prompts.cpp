/*
 * Puts the questions of a Form W-3 run to the user in modal boxes and hands each answer back to
 * the caller. The functions keep no state between calls. Where a question can be abandoned, an
 * empty optional says so, which keeps a legitimate zero or empty filter distinct from no answer.
 */
#include "W3Prompts.h"

#include "platform/ui/Dialogs.h"
#include "platform/vb/Vb.h"
#include "printing/PrintPrompts.h"

namespace tw::w2 {

namespace mb = ui::mb;

bool askBlackAndWhiteW3() {
    // Tested against No, so whatever else the box returns selects black-and-white.
    return ui::MsgBox(QStringLiteral("Print the government approved Black and White version of Form W-3 for the SSA?"),
                      mb::YesNo, QStringLiteral("Print Black and White W-3 or Use Red Form W-3?")) != mb::No;
}

QString w3StateIdTooShortText() {
    return QStringLiteral("Please enter the 2 character STate code followed by the Employer's state ID #, EX:  NY  "
                          "123456789");
}

std::optional<QString> askW3StateId(const QString& defaultAnswer) {
    const QString title = QStringLiteral("Print Form W-3");
    for (;;) {
        const QString answer = vb::UCase(ui::InputBox(
            QStringLiteral("Enter the Employer's state ID # to print on Form W-3. Return key = default"), title,
            defaultAnswer));
        // Must come before the length test: an empty answer is also under 2 characters, and Cancel
        // would ask again forever.
        if (answer.isEmpty()) return std::nullopt;
        // Blanks count towards the length: "N" is asked again, "NY" is returned. This upholds the
        // 2-character minimum of W3Page::stateAnswer.
        if (answer.size() >= 2) return answer;
        ui::MsgBox(w3StateIdTooShortText(), mb::OKOnly | mb::Exclamation, title);
    }
}

std::optional<QString> askW3Department() {
    printing::DepartmentPrompt p = printing::w2DepartmentPrompt();
    p.formInQuestion = QStringLiteral("Form W-3");
    const ui::DepartmentAnswer a = ui::askDepartment(printing::departmentQuestionOf(p));
    // The flag decides, not the filter, since an empty filter is the valid answer for every
    // department.
    if (a.blankAnswer) return std::nullopt;
    return a.filter;
}

QString sickPayRefusedText() { return QStringLiteral("Please enter an amount, for example: 12500.00"); }

namespace {

// One amount; no value when the answer is empty (or Cancel).
std::optional<Currency> askAmount(const QString& prompt, const QString& title) {
    for (;;) {
        const QString answer = vb::UCase(ui::InputBox(prompt, title, QStringLiteral("0.00")));
        if (vb::Trim(answer).isEmpty()) return std::nullopt;
        // Accepting the offered "0.00" returns a zero amount, not an empty optional.
        if (vb::IsNumeric(answer)) return vb::CCur(answer);
        ui::MsgBox(sickPayRefusedText(), mb::OKOnly | mb::Exclamation, title);
    }
}

}  // namespace

std::optional<SickPayAmounts> askSickPay() {
    const auto amount =
        askAmount(QStringLiteral("Enter the amount of Third Party Sick Pay Recap for Box 13. For example: 12500.00"),
                  QStringLiteral("Box 13 For Third Party Sick Pay Use Only"));
    if (!amount) return std::nullopt;
    const auto tax = askAmount(QStringLiteral("Enter the amount of Income tax withheld by payer of Third Party Sick "
                                              "Pay Recap for Box 14. For example: 1500.00"),
                               QStringLiteral("Box 14 Income tax withheld by payer of Third Party Sick Pay"));
    // Leaving the second question also drops the box 13 amount, so the caller gets both or
    // neither.
    if (!tax) return std::nullopt;
    return SickPayAmounts{*amount, *tax};
}

}  // namespace tw::w2
