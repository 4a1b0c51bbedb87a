#pragma once
// Driving an amount screen from the keyboard, and a Dollars column read the
// way its kind compares.
#include "../AmountScreenFixture.h"

#include <QDateTime>

namespace tw::f1099::entrytest {

class FormTest : public AmountScreenTest {
protected:
    // Enter in the focused control; the name of the one focused after it.
    static QString pressEnter(AmountScreen& s) { return enter(s); }
    // Focus on `name`, then Enter.
    static QString enterIn(AmountScreen& s, const QString& name) {
        s.focusField(name);
        settle();
        return enter(s);
    }
};

// A stored column as text: amounts as numbers with two decimals, dates as
// YYYYMMDD, flags as 0 or 1.
inline QString stored(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Money:
    case Value::Kind::Double: return QString::number(v.toDouble(), 'f', 2);
    case Value::Kind::Date: return v.toDateTime().date().toString("yyyyMMdd");
    case Value::Kind::Bool: return v.toString() == "True" ? "1" : "0";
    default: return v.toString();
    }
}

}  // namespace tw::f1099::entrytest
