#pragma once
// The questions the form print routines ask before their first page, and
// the message that reports a failed print job.
//
// Every question's wording and limits are data: a side's row (the W-2 side
// asks of an employer's employees, the 1099 side of a payer's payees) and the
// form's name as the question words it. The W-2 functions without arguments
// ask the Form W-2 questions.
#include "platform/core/VbError.h"
#include "platform/ui/DepartmentQuestion.h"

#include <QString>
#include <optional>

namespace tw::printing {

// ---- Control number (W-2 side) ----

// "Do you wish to print a Control No. on Form W-2?" (`form` names the form):
// No, Cancel or an empty answer give a single blank; an answer that is not a
// number, or a number of more than six characters, is refused and asked for
// again. The accepted answer is kept as typed (upper-cased), leading zeros
// included.
QString askControlNumber(const QString& form = QStringLiteral("Form W-2"));
// Whether an answer is taken as a control number: a number (digits with an
// optional sign, decimal point or surrounding blanks) of at most 6
// characters. `tooLong` tells a number refused for its length.
bool acceptableControlNumber(const QString& answer, bool* tooLong = nullptr);

// ---- Department ----

// The wording of one side's department question (its input box is the
// department routine's, ui::departmentQuestion). %1 in the texts is the form
// as the question names it.
struct DepartmentWording {
    const char* question;  // the Yes/No box: all departments?
    const char* title;
    // An empty answer sets the default pointer back for the rest of the run.
    bool emptyAnswerRestoresPointer;
};
const DepartmentWording& departmentWording(Side side);

// One form's department question: its side and the form as the question
// ("Form W-2", "1099-Misc", "1096") and the input box ("Form W-2",
// "Form 1099-Misc", "Form 1096") name it.
struct DepartmentPrompt {
    Side side = Side::W2;
    QString formInQuestion;
    QString formInInput;
};
const DepartmentPrompt& w2DepartmentPrompt();
// The 1099 side's question for a form named `form` ("1099-Misc", "1096",
// "Form 5498"); its input box names "Form " and the form unless the name
// starts with "Form " already.
DepartmentPrompt f1099DepartmentPrompt(const QString& form);

// The question's texts, as shown.
QString departmentQuestion(const DepartmentPrompt& p);
QString departmentTitle(const DepartmentPrompt& p);
QString departmentInput(const DepartmentPrompt& p);

// The whole question as the department routine (ui::askDepartment) asks it.
ui::DepartmentQuestion departmentQuestionOf(const DepartmentPrompt& p);

// Yes gives an empty filter (every record); No asks for the department, which
// is cut to the side's length, upper-cased and stripped of trailing blanks. An
// empty or all-blank answer (also Cancel) gives the empty filter.
QString askDepartment(const DepartmentPrompt& p);
// "Print Form W-2 for all Departments of this Employer?", five characters.
QString askDepartment();
// The filter of an answer and the test of a record's department against it.
using ui::departmentFilter;
using ui::matchesDepartment;

// ---- Copy A of Form W-2 ----

// "Print the government approved Black and White version of Form W-2 Copy A
// for the SSA?": true for Yes (the default), false for No.
bool askBlackAndWhiteCopyA();

// ---- State (W-2 side) ----

// The state and locality whose W-2s a Copy 1 run prints. The state is asked
// with `defaultState` offered and must have one or two characters; the
// locality is optional, up to 8 characters. Both are upper-cased. An empty
// state answer (or Cancel) is reported and gives no value: the run ends.
struct StateChoice {
    QString state;
    QString locality;
};
std::optional<StateChoice> askStateAndLocality(const QString& defaultState);

// ---- 1099 side ----

// A Yes/No question without icon, Yes the default button.
struct YesNoWording {
    const char* text;
    const char* title;
};
// "Print Form 1099 originals only? ...": true (Yes) for originals only.
extern const YesNoWording OriginalsOnlyWording;
bool askOriginalsOnly();
// The same question naming `form` ("1098-T": "Print Form 1098-T originals
// only? ...", title "Print Form 1098-T").
bool askOriginalsOnly(const QString& form);
// "Do you wish to truncate SSNs on Recipient's CopyB? ...": true for Yes.
extern const YesNoWording TruncateSsnsWording;
bool askTruncateSsns();
// "Do you wish to print a 2 digit year or a 4 digit year on Copy A? ...":
// true (Yes) for the two-digit year.
extern const YesNoWording TwoDigitYearWording;
bool askTwoDigitYear();

// The state entry of a 1099 Copy 1 run: "Press Enter for All Records or enter
// the STate/Payer's state no. ..."; the answer is upper-cased (blanks kept),
// an empty one (or Cancel) is "ALL"; an answer of more than `limit`
// characters is refused with its warning and asked for again. A form that
// words the prompt its own way gives it as `prompt`.
inline const QString AllStates = QStringLiteral("ALL");
QString askStateEntry(int limit = 17, const char* prompt = nullptr);
// The warning that refuses a longer entry.
QString stateEntryWarning(int limit);

// ---- Print error message ----

// The wording of the print error message, which differs between routines.
enum class PrintErrorWording {
    ForCaseEquals,  // "Error # 5 Text for Case = 12 at Source"
    ForCase,        // "Error # 5 Text for Case 12 at Source"
    CaseEquals,     // "Error # 5 Text Case = 12 at Source"
    AtThenCase,     // "Error # 5 Text at Source for Case = 12"
    AtCaseEquals,   // "Error # 5 Text at Source Case = 12"
};
QString printErrorText(const VbError& e, int caseNo, PrintErrorWording wording);
// Shows the print error message in an OK box without a title of its own.
void showPrintError(const VbError& e, int caseNo, PrintErrorWording wording);
// A record that holds a value the screens do not store (StoredValueRefused):
// its description, and that nothing was printed.
void showRefusedRecord(const VbError& e);
// Shows an error of the output (print::isOutputError), whose description
// says what happened and where: "The PDF file /home/ann/W-2.pdf was not
// written: No space left on device".
void showOutputError(const VbError& e);

}  // namespace tw::printing
