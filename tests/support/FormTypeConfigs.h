#pragma once
// A 1099 form type's amount screen and print configuration as the registry
// completes them, by the form type's place (f1099::form1099nec::place ...):
// `printConfig<f1099::form1099nec::place>` is what a fixture takes as its
// configuration, and called gives it.
#include "f1099/registry/FormTypes.h"

namespace tw::test {

template <const f1099::FormPlace& Place> const f1099::AmountScreenConfig& entryConfig() {
    return f1099::amountScreenConfigOf(f1099::formTypeOf(Place));
}
template <const f1099::FormPlace& Place> const f1099::FormPrintConfig& printConfig() {
    return f1099::printConfigOf(f1099::formTypeOf(Place));
}

}  // namespace tw::test
