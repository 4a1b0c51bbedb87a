#pragma once
// The 1099 side's current payer, payee and amount record as the screens
// that read them see them: the payer screen plays CurrentPayer (its
// navigator's current row is the current payer) and TransmitterScreen, the
// payee screen CurrentPayee and PayeeHeader, each form type's amount screen
// CurrentAmount. A reader finds the loaded screen by its role
// (shell::rowsOf<CurrentPayer>() ...), never by the names of its controls.
#include "f1099/records/Transmitter.h"
#include "shell/ScreenRoles.h"

#include <QString>

namespace tw::f1099 {

class CurrentPayer : public shell::RowSource {};
class CurrentPayee : public shell::RowSource {};
// The current amount record of a form type, the row of its amount screen
// (found by the screen's name).
class CurrentAmount : public shell::RowSource {};

// The transmitter data as the payer screen shows them for its current payer,
// and the way back to them: a filing run stopped on them sends the user to
// the screen's Edit.
class TransmitterScreen {
public:
    virtual ~TransmitterScreen() = default;
    virtual Transmitter shownTransmitter() const = 0;
    // The focus on Edit, when Edit can be used.
    virtual void focusEdit() = 0;
};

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
