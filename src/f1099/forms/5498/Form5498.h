#pragma once
// Form 5498 (IRA contribution information) amount screen: its rules
// that can be tried without a window.
#include <QString>

namespace tw::f1099 {

// Box 15b: one or two category letters A to H, in either case; trailing
// blanks do not count, any other blank does.
bool isCategoryCode(const QString& value);

}  // namespace tw::f1099
