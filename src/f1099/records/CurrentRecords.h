#pragma once
// The 1099 side's current payer and payee as the screens that read them see
// them: the payer screen plays CurrentPayer (its navigator's current row is
// the current payer), the payee screen CurrentPayee and PayeeHeader. A
// reader finds the loaded screen by its role (shell::rowsOf<CurrentPayer>()
// ...), never by the names of its controls.
#include "shell/ScreenRoles.h"

#include <QString>

namespace tw::f1099 {

class CurrentPayer : public shell::RowSource {};
class CurrentPayee : public shell::RowSource {};

// The payer as the payee screen's header shows it.
struct ShownPayer {
    QString number;
    QString name;
    QString taxId;
};

class PayeeHeader {
public:
    virtual ~PayeeHeader() = default;
    virtual ShownPayer shownPayer() const = 0;
};

}  // namespace tw::f1099
