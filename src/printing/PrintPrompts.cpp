#include "PrintPrompts.h"

#include "platform/ui/Dialogs.h"
#include "platform/vb/Vb.h"

namespace tw::printing {

namespace mb = ui::mb;

bool acceptableControlNumber(const QString& answer, bool* tooLong) {
    if (tooLong) *tooLong = false;
    if (!vb::IsNumeric(answer)) return false;
    if (answer.size() > 6) {
        if (tooLong) *tooLong = true;
        return false;
    }
    return true;
}

QString askControlNumber() {
    const int wanted = ui::MsgBox(QStringLiteral("Do you wish to print a Control No. on Form W-2?"),
                                  mb::YesNo | mb::DefaultButton2, QStringLiteral("Include Control No."));
    if (wanted != mb::Yes) return QStringLiteral(" ");
    for (;;) {
        const QString answer = vb::UCase(
            ui::InputBox(QStringLiteral("Enter up to a six digit Control No.  :"), QStringLiteral("Specify the Control No.")));
        if (answer.isEmpty()) return QStringLiteral(" ");
        bool tooLong = false;
        if (acceptableControlNumber(answer, &tooLong)) return answer;
        if (tooLong)
            ui::MsgBox(QStringLiteral("Please enter a number not greater than 6 digits"), mb::OKOnly,
                       QStringLiteral("Control No. is too long"));
        else
            ui::MsgBox(QStringLiteral("Please enter numbers only for the Control No."), mb::OKOnly,
                       QStringLiteral("Invalid Control No."));
    }
}

QString departmentFilter(const QString& answer) { return vb::RTrim(vb::UCase(vb::Left(answer, 5))); }

QString askDepartment() {
    const int all = ui::MsgBox(
        QStringLiteral("Print Form W-2 for all Departments of this Employer? Click Yes, if you wish to include all "
                       "Departments. Click No, if you wish to specify a single Department."),
        mb::YesNo, QStringLiteral("Print Form W-2 for all Departments or Specify One Department"));
    if (all != mb::No) return QString();
    const QString answer = ui::InputBox(
        QStringLiteral("Please enter the Department No. / Name for which to print Form W-2. Only Employees in the "
                       "specified department will be printed. The Department No. / Name can be up to five "
                       "characters. Ex: ADMIN"),
        QStringLiteral("Enter a Department No. or Name"));
    // An all-blank answer leaves the filter empty: every department prints.
    return vb::Trim(departmentFilter(answer)).isEmpty() ? QString() : departmentFilter(answer);
}

bool askBlackAndWhiteCopyA() {
    return ui::MsgBox(QStringLiteral("Print the government approved Black and White version of Form W-2 Copy A for the SSA?"),
                      mb::YesNo, QStringLiteral("Print Black and White Copy A or Use Red Forms?")) != mb::No;
}

std::optional<StateChoice> askStateAndLocality(const QString& defaultState) {
    StateChoice choice;
    const QString stateTitle = QStringLiteral("Error entering the State to be printed");
    for (;;) {
        choice.state = vb::UCase(ui::InputBox(
            QStringLiteral("Please enter the 2 character STate code of the State to be printed, EX:  NY "),
            QStringLiteral("Enter the State to be printed"), defaultState));
        if (choice.state.isEmpty()) {
            ui::MsgBox(QStringLiteral("In order to print, the 2 character STate code of the State to be printed must be "
                                      "entered. Try again or select Close."),
                       mb::OKOnly | mb::Exclamation, stateTitle);
            return std::nullopt;
        }
        if (choice.state.size() <= 2) break;
        ui::MsgBox(QStringLiteral("You must enter a 2 character STate code of the State to be printed. Please re-enter."),
                   mb::OKOnly | mb::Exclamation, stateTitle);
    }
    for (;;) {
        choice.locality = vb::UCase(ui::InputBox(
            QStringLiteral("Please enter the name of the Locality to be printed, if applicable. Otherwise leave blank."),
            QStringLiteral("Enter the name of the Locality to be printed.")));
        if (choice.locality.size() <= 8) break;
        ui::MsgBox(QStringLiteral("The Locality name is limited to 8 characters. Please re-enter."),
                   mb::OKOnly | mb::Exclamation, QStringLiteral("Error entering Locality name"));
    }
    return choice;
}

QString printErrorText(const VbError& e, int caseNo, PrintErrorWording wording) {
    const QString head = QStringLiteral("Error # ") + QString::number(e.number()) + ' ' + e.description();
    const QString n = QString::number(caseNo);
    switch (wording) {
    case PrintErrorWording::ForCaseEquals: return head + QStringLiteral(" for Case = ") + n + QStringLiteral(" at ") + e.source();
    case PrintErrorWording::ForCase: return head + QStringLiteral(" for Case ") + n + QStringLiteral(" at ") + e.source();
    case PrintErrorWording::CaseEquals: return head + QStringLiteral(" Case = ") + n + QStringLiteral(" at ") + e.source();
    case PrintErrorWording::AtThenCase: return head + QStringLiteral(" at ") + e.source() + QStringLiteral(" for Case = ") + n;
    }
    return head;
}

void showPrintError(const VbError& e, int caseNo, PrintErrorWording wording) {
    ui::MsgBox(printErrorText(e, caseNo, wording), mb::OKOnly);
}

}  // namespace tw::printing
