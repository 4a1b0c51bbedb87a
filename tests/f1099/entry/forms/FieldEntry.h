#pragma once
// Entering a value into an amount screen's field the way the user does: the
// focus on the field, the text, then Enter.
#include "f1099/entry/AmountScreen.h"
#include "support/TempFolder.h"

#include <QTest>
#include <gtest/gtest.h>

namespace tw::f1099::entrytest {

// Puts `text` into the field (nullptr: leaves what it holds) and presses
// Enter in it.
inline void enterIn(AmountScreen& s, const QString& control, const char* text = nullptr) {
    ui::Control* c = s.field(control);
    ASSERT_NE(c, nullptr) << control.toStdString();
    s.focusField(control);
    if (text) s.setFieldText(control, QString::fromUtf8(text));
    QTest::keyClick(c->widget(), Qt::Key_Return);
    tw::test::settleEvents();
}

inline bool focusIsOn(AmountScreen& s, const char* control) {
    ui::Control* c = s.field(QString::fromLatin1(control));
    return c && c->hasScreenFocus();
}

inline QString valueOf(AmountScreen& s, const char* control) {
    return s.fieldValue(QString::fromLatin1(control)).toString();
}

}  // namespace tw::f1099::entrytest
