/*
 * Builds the wording of a department prompt, asks it, and turns the reply into a filter that
 * records are tested against. departmentFilter() normalises the answer once, so
 * matchesDepartment() can compare against the filter as it stands.
 */
#include "platform/ui/DepartmentQuestion.h"

#include "platform/ui/Dialogs.h"
#include "platform/vb/Vb.h"

namespace tw::ui {

DepartmentQuestion departmentQuestion(Side side, const QString& question, const QString& title,
                                      const QString& form) {
    struct Children {
        const char* names;
        const char* length;
        const char* example;
        int characters;
    };
    static const Children kChildren[] = {{"Employees", "five", "ADMIN", 5}, {"Payees", "four", "ADMN", 4}};
    const Children& c = kChildren[side == Side::W2 ? 0 : 1];
    return {question, title,
            QStringLiteral("Please enter the Department No. / Name for which to print %1. Only %2 in the specified "
                           "department will be printed. The Department No. / Name can be up to %3 characters. Ex: %4")
                .arg(form, QString::fromLatin1(c.names), QString::fromLatin1(c.length), QString::fromLatin1(c.example)),
            QStringLiteral("Enter a Department No. or Name"), c.characters};
}

DepartmentAnswer askDepartment(const DepartmentQuestion& q) {
    // Any reply but No means all departments: an empty filter with blankAnswer false, which sets
    // it apart from a blank answer after No.
    if (MsgBox(q.question, mb::YesNo, q.title) != mb::No) return {};
    const QString filter = departmentFilter(InputBox(q.input, q.inputTitle), q.length);
    return {filter, filter.isEmpty()};
}

// Trimming comes last because the cut can leave blanks at the end: "ab   x" at length 5 becomes
// "ab   ", then "AB".
QString departmentFilter(const QString& answer, int length) { return vb::RTrim(vb::UCase(vb::Left(answer, length))); }

bool matchesDepartment(const QString& department, const QString& filter) {
    return filter.isEmpty() || vb::RTrim(department) == filter;
}

}  // namespace tw::ui
