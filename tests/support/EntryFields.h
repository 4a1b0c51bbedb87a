#pragma once
// The entry fields of a screen, found among its widgets by kind: masked and
// amount fields, pull-downs and check boxes.
#include "platform/ui/Controls.h"
#include "platform/ui/EntryFields.h"

#include <QWidget>

#include <vector>

namespace tw::test {

inline std::vector<QWidget*> entryFieldsOf(QWidget& screen) {
    std::vector<QWidget*> fields;
    for (auto* w : screen.findChildren<ui::CurrencyEdit*>()) fields.push_back(w);
    for (auto* w : screen.findChildren<ui::MaskedEdit*>()) fields.push_back(w);
    for (auto* w : screen.findChildren<ui::ComboBox*>()) fields.push_back(w);
    for (auto* w : screen.findChildren<ui::CheckBox*>()) fields.push_back(w);
    return fields;
}

}  // namespace tw::test
