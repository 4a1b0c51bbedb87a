#pragma once
// The payee screen's Zoom: from the form type chosen for the current payee
// to the amount screen of that type, limited to the payee's amount records
// of the type's form type code, in its browse state (records found) or its
// empty state (only Add and Close usable).
#include "platform/core/Value.h"

#include <QString>
#include <vector>

namespace tw::ui {
class DataControl;
class Form;
}  // namespace tw::ui

namespace tw::f1099 {

// One form type the payee screen offers: its option and screen from the
// registry, its empty state from its amount screen's configuration.
struct PayeeZoomTarget {
    const char* option;        // the payee screen's option button, Option<optionNumber>
    int optionNumber;
    const char* caption;       // its caption
    const char* formType;      // the form's name
    const char* code;          // the form type code (Dollars.FormNo)
    const char* screen;        // the amount screen opened
    bool focusCloseWithRows;   // with records: the focus goes to the screen's Close
    const char* emptyMessage;  // shown before the empty state, or nullptr
    const char* emptyTitle;
    // The entry fields disabled in the empty state (with Check1).
    std::vector<const char*> emptyStateFields;
};

// An amount screen as the payee screen's Zoom sets it up (AmountScreen
// implements it; so may a stand-in).
class AmountZoomTarget {
public:
    virtual ~AmountZoomTarget() = default;
    // The data source Zoom points at the payee's amount records of the type.
    virtual ui::DataControl& zoomRecords() = 0;
    // Records found: Save off, and the focus on Close when `focusClose`.
    virtual void zoomedWithRecords(bool focusClose) = 0;
    // None: the navigator, Edit, Delete, Print and Save off, Add and Close
    // on, the entry fields named and the corrected-return box off, the
    // focus on Add.
    virtual void zoomedWithoutRecords(const std::vector<const char*>& fields) = 0;
};

// The form types of the registry in the order of their option buttons.
const std::vector<PayeeZoomTarget>& payeeZoomTable();

// The record source of the amount screen's datDollars: the payee's amount
// records of one form type code, in the engine's order.
QString payeeZoomQuery(qint64 payerNo, qint64 payeeNo, const QString& code);

// The amount screen of `t` is part of the program (it can be loaded by name,
// or is loaded already).
bool payeeZoomScreenAvailable(const PayeeZoomTarget& t);

// Shows the amount screen of `t`, hides `payeeScreen`, points the amount
// screen's records at the payee's records and sets its starting state.
// Errors of the database layer reach the caller.
void openPayeeAmountScreen(ui::Form& payeeScreen, const PayeeZoomTarget& t, qint64 payerNo, qint64 payeeNo);

}  // namespace tw::f1099
