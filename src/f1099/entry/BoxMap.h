#pragma once
// The 1099 box map: for each form type of the registry, which column of a
// Dollars row holds which box of the form, of what kind, and the limits of
// its entry field. Each form type states its map once, in its place
// (src/f1099/forms/<form>/Form<Type>.h); the amount screens, the print forms
// and the filing writer all take the layout from there.
#include "f1099/registry/FormTypes.h"

#include <QStringView>
#include <span>

namespace tw::f1099 {

// The slots of a form type, in screen order; empty when the code is unknown.
std::span<const BoxSlot> slotsOf(QStringView code);
}  // namespace tw::f1099
