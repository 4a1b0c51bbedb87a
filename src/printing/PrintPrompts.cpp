#include "PrintPrompts.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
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

QString askControlNumber(const QString& form) {
    const int wanted = ui::MsgBox(QStringLiteral("Do you wish to print a Control No. on ") + form + '?',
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

namespace {

// The department question of each side.
const DepartmentWording kDepartmentWordings[] = {
    // W-2 side: an employer's employees.
    {"Print %1 for all Departments of this Employer? Click Yes, if you wish to include all Departments. Click No, "
     "if you wish to specify a single Department.",
     "Print %1 for all Departments or Specify One Department", false},
    // 1099 side: a payer's payees.
    {"Print %1 for all Departments of this Payer? Click Yes, if you wish to include all Departments. To specify a "
     "single Department, Click on the No button.",
     "Print Form %1 for all Departments or Specify One Department", true},
};

QString worded(const char* pattern, const QString& form) { return QString::fromUtf8(pattern).arg(form); }

}  // namespace

const DepartmentWording& departmentWording(Side side) { return kDepartmentWordings[int(side)]; }

const DepartmentPrompt& w2DepartmentPrompt() {
    static const DepartmentPrompt p{Side::W2, QStringLiteral("Form W-2"), QStringLiteral("Form W-2")};
    return p;
}

DepartmentPrompt f1099DepartmentPrompt(const QString& form) {
    const QString form_ = QStringLiteral("Form ");
    return {Side::F1099, form, form.startsWith(form_) ? form : form_ + form};
}

QString departmentQuestion(const DepartmentPrompt& p) { return worded(departmentWording(p.side).question, p.formInQuestion); }
QString departmentTitle(const DepartmentPrompt& p) { return worded(departmentWording(p.side).title, p.formInQuestion); }
QString departmentInput(const DepartmentPrompt& p) { return departmentQuestionOf(p).input; }

ui::DepartmentQuestion departmentQuestionOf(const DepartmentPrompt& p) {
    return ui::departmentQuestion(p.side, departmentQuestion(p), departmentTitle(p), p.formInInput);
}

QString askDepartment(const DepartmentPrompt& p) {
    const ui::DepartmentAnswer a = ui::askDepartment(departmentQuestionOf(p));
    // A blank answer leaves the filter empty: every department prints.
    if (a.blankAnswer && departmentWording(p.side).emptyAnswerRestoresPointer)
        ui::Screen::setMousePointer(ui::pointer::Default);
    return a.filter;
}

QString askDepartment() { return askDepartment(w2DepartmentPrompt()); }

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

const YesNoWording OriginalsOnlyWording{
    "Print Form 1099 originals only? Yes = Originals only, No = Corrected forms only.", "Print Form 1099"};
const YesNoWording TruncateSsnsWording{
    "Do you wish to truncate SSNs on Recipient's CopyB? Yes = Truncate SSNs, No = Print entire SSN.",
    "Truncate SSNs on Recipient's Copy of Form 1099?"};
const YesNoWording TwoDigitYearWording{
    "Do you wish to print a 2 digit year or a 4 digit year on Copy A? Yes = Print 2 digit year, No = Print 4 digit "
    "year.",
    "Number of digits of year to print on Copy A of Form 1099?"};

namespace {
bool askYes(const YesNoWording& w) {
    return ui::MsgBox(QString::fromUtf8(w.text), mb::YesNo, QString::fromUtf8(w.title)) == mb::Yes;
}
}  // namespace

bool askOriginalsOnly() { return askYes(OriginalsOnlyWording); }
bool askOriginalsOnly(const QString& form) {
    return ui::MsgBox(QStringLiteral("Print Form %1 originals only? Yes = Originals only, No = Corrected forms only.")
                          .arg(form),
                      mb::YesNo, QStringLiteral("Print Form %1").arg(form)) == mb::Yes;
}
bool askTruncateSsns() { return askYes(TruncateSsnsWording); }
bool askTwoDigitYear() { return askYes(TwoDigitYearWording); }

QString stateEntryWarning(int limit) {
    return QStringLiteral("Enter up to a %1 character STate/Payer's state no of the State to be printed. Please re-enter.")
        .arg(limit);
}

QString askStateEntry(int limit, const char* prompt) {
    const QString text = prompt ? QString::fromUtf8(prompt)
                                : QStringLiteral("Press Enter for All Records or enter the STate/Payer's state no. of "
                                                 "the State to be printed, EX:  CT123456789 ");
    for (;;) {
        const QString answer = vb::UCase(ui::InputBox(text, QStringLiteral("Enter the State to be printed")));
        if (answer.isEmpty()) return AllStates;
        if (answer.size() <= limit) return answer;
        ui::MsgBox(stateEntryWarning(limit), mb::OKOnly | mb::Exclamation, QStringLiteral("Error entering the State to be printed"));
    }
}

namespace {

// Each wording of the print error message: %1 the error number and
// description, %2 the case, %3 the source.
const char* const kErrorWordings[] = {
    "%1 for Case = %2 at %3",
    "%1 for Case %2 at %3",
    "%1 Case = %2 at %3",
    "%1 at %3 for Case = %2",
    "%1 at %3 Case = %2",
};

}  // namespace

QString printErrorText(const VbError& e, int caseNo, PrintErrorWording wording) {
    const QString head = QStringLiteral("Error # ") + QString::number(e.number()) + ' ' + e.description();
    return QString::fromUtf8(kErrorWordings[int(wording)]).arg(head, QString::number(caseNo), e.source());
}

void showPrintError(const VbError& e, int caseNo, PrintErrorWording wording) {
    if (e.number() == err::StoredValueRefused) {
        showRefusedRecord(e);
        return;
    }
    ui::MsgBox(printErrorText(e, caseNo, wording), mb::OKOnly);
}

void showRefusedRecord(const VbError& e) {
    ui::MsgBox(e.description() + QStringLiteral(" Nothing was printed."), mb::OKOnly | mb::Exclamation,
               QStringLiteral("Record to correct"));
}

void showOutputError(const VbError& e) {
    ui::MsgBox(e.description(), mb::OKOnly | mb::Exclamation, QStringLiteral("Not printed"));
}

}  // namespace tw::printing
