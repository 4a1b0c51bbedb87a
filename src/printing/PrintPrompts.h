#pragma once
// The questions the form print routines ask before their first page, and
// the message that reports a failed print job.
#include "platform/core/VbError.h"

#include <QString>
#include <optional>

namespace tw::printing {

// "Do you wish to print a Control No. on Form W-2?": No, Cancel or an empty
// answer give a single blank; an answer that is not a number, or a number of
// more than six characters, is refused and asked for again. The accepted
// answer is kept as typed (upper-cased), leading zeros included.
QString askControlNumber();
// Whether an answer is taken as a control number: a number (digits with an
// optional sign, decimal point or surrounding blanks) of at most 6
// characters. `tooLong` tells a number refused for its length.
bool acceptableControlNumber(const QString& answer, bool* tooLong = nullptr);

// "Print Form W-2 for all Departments of this Employer?": Yes gives an
// empty filter (every employee); No asks for the department, which is cut
// to five characters, upper-cased and stripped of trailing blanks.
QString askDepartment();
// The department filter made of an answer.
QString departmentFilter(const QString& answer);

// "Print the government approved Black and White version of Form W-2 Copy A
// for the SSA?": true for Yes (the default), false for No.
bool askBlackAndWhiteCopyA();

// The state and locality whose W-2s a Copy 1 run prints. The state is asked
// with `defaultState` offered and must have one or two characters; the
// locality is optional, up to 8 characters. Both are upper-cased. An empty
// state answer (or Cancel) is reported and gives no value: the run ends.
struct StateChoice {
    QString state;
    QString locality;
};
std::optional<StateChoice> askStateAndLocality(const QString& defaultState);

// The wording of the print error message, which differs between routines.
enum class PrintErrorWording {
    ForCaseEquals,  // "Error # 5 Text for Case = 12 at Source"
    ForCase,        // "Error # 5 Text for Case 12 at Source"
    CaseEquals,     // "Error # 5 Text Case = 12 at Source"
    AtThenCase,     // "Error # 5 Text at Source for Case = 12"
};
QString printErrorText(const VbError& e, int caseNo, PrintErrorWording wording);
// Shows the print error message in an OK box without a title of its own.
void showPrintError(const VbError& e, int caseNo, PrintErrorWording wording);

}  // namespace tw::printing
