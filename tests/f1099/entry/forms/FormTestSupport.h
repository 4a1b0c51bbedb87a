#pragma once
// Driving an amount screen from the keyboard: Enter in a field, the control
// that has the focus, and a Dollars column read the way its kind compares.
#include "../AmountScreenFixture.h"

#include <QDateTime>

namespace tw::f1099::entrytest {

// The name of the screen's control that has the focus ("" for none).
inline QString focused(AmountScreen& s) {
    for (ui::Control* c : s.entryFields())
        if (c->hasScreenFocus()) return c->name();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&s.Check1, &s.cmdAddRecord, &s.cmdDeleteRecord,
                                                              &s.cmdEditRecord, &s.cmdPrint1099, &s.cmdSaveRecord,
                                                              &s.cmdClose})
        if (c->hasScreenFocus()) return c->name();
    return {};
}

// Enter in the control that has the focus; the name of the one that has it after.
inline QString pressEnter(AmountScreen& s) {
    const QString from = focused(s);
    if (ui::Control* c = s.field(from)) QTest::keyClick(c->widget(), Qt::Key_Return);
    tw::test::settleEvents();
    return focused(s);
}

// Focus on `name`, then Enter.
inline QString enterIn(AmountScreen& s, const QString& name) {
    s.focusField(name);
    tw::test::settleEvents();
    return pressEnter(s);
}

// A stored column as text: amounts as numbers with two decimals, dates as
// YYYYMMDD, flags as 0 or 1.
inline QString stored(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Money:
    case Value::Kind::Double: return QString::number(v.toDouble(), 'f', 2);
    case Value::Kind::Date: return v.toDateTime().date().toString("yyyyMMdd");
    case Value::Kind::Bool: return v.toString() == "True" || v.toString() == "1" || v.toString() == "-1" ? "1" : "0";
    default: return v.toString();
    }
}

}  // namespace tw::f1099::entrytest
