#pragma once
// The department question that a print run and a filing run ask before they
// read their first record: all departments, or one department typed in. The
// question is asked by one routine; each place that asks it gives its words
// and the length of the answer it keeps.
#include "platform/core/Side.h"

#include <QString>

namespace tw::ui {

struct DepartmentQuestion {
    QString question;    // the Yes/No box: all departments?
    QString title;
    QString input;       // the input box on No
    QString inputTitle;
    int length = 5;      // characters of the answer kept
};

struct DepartmentAnswer {
    QString filter;            // empty: every department
    bool blankAnswer = false;  // No, then an empty or all-blank answer (also Cancel)
};

// The question of `side` whose Yes/No box reads `question` under `title`:
// the input box on No names the form printed or filed (`form`: "Form W-2",
// "Form 1099-Misc"), the side's children (an employer's employees, answers of
// up to five characters, or a payer's payees, up to four) and the length its
// answer keeps, the same for a print run and a filing run.
DepartmentQuestion departmentQuestion(Side side, const QString& question, const QString& title,
                                      const QString& form);

// Yes gives the empty filter (every record); No asks for the department, which
// is cut to the question's length, upper-cased and stripped of trailing
// blanks. A blank answer gives the empty filter too, and says so.
DepartmentAnswer askDepartment(const DepartmentQuestion& q);

// The department filter made of an answer, cut to `length` characters.
QString departmentFilter(const QString& answer, int length);
// Whether a record's department passes a filter: an empty filter passes
// every one; otherwise the department without trailing blanks must equal it
// exactly (letter case counts).
bool matchesDepartment(const QString& department, const QString& filter);

}  // namespace tw::ui
