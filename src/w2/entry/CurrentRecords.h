#pragma once
// The W-2 side's current employer, employee and W-2 as the screens that read
// them see them: the employer screen plays CurrentEmployer (its navigator's
// current row is the current employer), the employee screen CurrentEmployee,
// the W-2 amount screen CurrentW2. A reader finds the loaded screen by its
// role (shell::rowsOf<CurrentEmployer>() ...), never by the names of its
// controls; what a screen shows beyond its row it tells through its role.
#include "shell/ScreenRoles.h"
#include "w2/W2Rows.h"

#include <QString>

namespace tw::w2 {

class CurrentEmployer : public shell::RowSource {
public:
    // The state its screen shows (what a run offers as its state); empty
    // where no screen shows one.
    virtual QString shownState() const { return {}; }
};
class CurrentEmployee : public shell::RowSource {
public:
    // Puts the box 13 marks as its screen shows them into `employee`; left
    // as stored where no screen shows them.
    virtual void shownBox13(EmployeeRow&) const {}
};
class CurrentW2 : public shell::RowSource {
public:
    // Puts the W-2 as its screen shows it into `w2`: boxes 1 to 13 and the
    // two state lines (box 14 and the keys are left as they are).
    virtual void shownW2(W2AmountRow& w2) const = 0;
};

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
