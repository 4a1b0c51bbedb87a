#pragma once
// The number of the error a piece of code raises, for tests that check it.
#include "platform/core/VbError.h"

#include <functional>

namespace tw::test {

// The error number `f` raises, 0 when it returns normally.
inline int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace tw::test
