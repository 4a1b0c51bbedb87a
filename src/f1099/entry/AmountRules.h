#pragma once
// Rules that several amount screens share beside the frame's gates: the
// date field that takes the focus back while its entry is not a date of its
// range, an Enter that passes over fields to a later one, the box 8 mark of
// 1099-G, fields that Tab passes by, the identifiable event codes of 1099-C,
// and the small readers the form rules test field values with.
#include "f1099/entry/AmountConfig.h"

#include <QString>
#include <initializer_list>

namespace tw::f1099 {

// While the date field `name` holds no acceptable date (an incomplete entry,
// no such date, a date outside its range), leaving it puts the focus back.
void keepFocusOnInvalidDate(AmountScreen& s, const QString& name);

// Enter moves the focus to `target`, passing over the fields between.
EnterRule enterMovesTo(const QString& target);

// "X" and " " pass; an empty field becomes " " and passes; anything else
// keeps the focus.
EnterRule markOrBlankGate();

// The fields are reached by the mouse and the chain, never by Tab.
void noTabStops(AmountScreen& s, std::initializer_list<const char*> names);

// The tab order: the controls `before`, the field-entry chain, then the
// controls `after` (by name); the first of them takes the focus when the
// screen opens.
void tabOrder(AmountScreen& s, std::initializer_list<const char*> before, std::initializer_list<const char*> after);

// A check box beside the corrected-return box: the focus colours, and back
// to the screen colour when it loses the focus.
void colourAsCheckBox(AmountScreen& s, const QString& name);

// The value of the screen's field `control`, as text.
QString valueOf(AmountScreen& s, const char* control);

// `v` is exactly one of `allowed`.
bool oneOf(const QString& v, std::initializer_list<const char*> allowed);

// The identifiable event codes of the 2022 Form 1099-C, "A" to "H".
bool isIdentifiableEventCode(const QString& code);

}  // namespace tw::f1099
