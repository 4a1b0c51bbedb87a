#pragma once
// The W-2 side's current employer and employee as the screens that read them
// see them: the employer screen plays CurrentEmployer (its navigator's
// current row is the current employer), the employee screen CurrentEmployee.
// A reader finds the loaded screen by its role (shell::rowsOf<CurrentEmployer>()
// ...), never by the names of its controls.
#include "shell/ScreenRoles.h"

namespace tw::w2 {

class CurrentEmployer : public shell::RowSource {};
class CurrentEmployee : public shell::RowSource {};

// What the employer screen's Print Form W-2 gives the all-employee print
// screen (frmPrintAllW2 implements it; so may a stand-in): the employer's
// employees and their W-2s.
class EmployerPrintForm {
public:
    virtual ~EmployerPrintForm() = default;
    virtual ui::DataControl& employeeRecords() = 0;  // Data1
    virtual ui::DataControl& w2Records() = 0;        // Data2
};

}  // namespace tw::w2
