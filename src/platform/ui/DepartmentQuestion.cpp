#include "platform/ui/DepartmentQuestion.h"

#include "platform/ui/Dialogs.h"
#include "platform/vb/Vb.h"

namespace tw::ui {

DepartmentAnswer askDepartment(const DepartmentQuestion& q) {
    if (MsgBox(q.question, mb::YesNo, q.title) != mb::No) return {};
    const QString filter = departmentFilter(InputBox(q.input, q.inputTitle), q.length);
    return {filter, filter.isEmpty()};
}

QString departmentFilter(const QString& answer, int length) { return vb::RTrim(vb::UCase(vb::Left(answer, length))); }

bool matchesDepartment(const QString& department, const QString& filter) {
    return filter.isEmpty() || vb::RTrim(department) == filter;
}

}  // namespace tw::ui
