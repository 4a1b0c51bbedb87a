#pragma once
// The 1099 box map: for each form type of the registry, which column of a
// Dollars row holds which box of the form, of what kind, and the limits of
// its entry field. Each form type states its map once, in its place
// (src/f1099/forms/<form>/Form<Type>.h); the amount screens, the print forms
// and the filing writer all take the layout from there.
#include "f1099/registry/FormTypes.h"

#include <QLatin1String>
#include <QStringView>
#include <span>

namespace tw::f1099 {

// The columns every form type has beside its boxes.
std::span<const char* const> commonColumns();
// The slots of a form type, in screen order; empty when the code is unknown.
std::span<const BoxSlot> slotsOf(QStringView code);
// The column of the first field of a box (compared exactly, "2a", "15-16");
// empty when the type or the box is unknown. Boxes with several fields
// (1099-R 2b, 7 and 8; 1098 box 8) are listed in full by slotsOf.
QLatin1String columnForBox(QStringView code, QStringView box);

}  // namespace tw::f1099
