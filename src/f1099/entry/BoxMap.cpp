/*
 * Finds a form type's slots by code through the registry, without copying them.
 */
#include "f1099/entry/BoxMap.h"

namespace tw::f1099 {

std::span<const BoxSlot> slotsOf(QStringView code) {
    const FormType* t = formTypeByCode(code);
    return t ? t->boxes : std::span<const BoxSlot>{};
}

}  // namespace tw::f1099
