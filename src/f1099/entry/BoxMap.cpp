#include "f1099/entry/BoxMap.h"

namespace tw::f1099 {

namespace {

constexpr const char* kCommon[] = {"PayerNo", "PayeeNo", "FormNo", "Cor_RetInd", "PayerAcct"};

}  // namespace

std::span<const char* const> commonColumns() { return kCommon; }

std::span<const BoxSlot> slotsOf(QStringView code) {
    const FormType* t = formTypeByCode(code);
    return t ? t->boxes : std::span<const BoxSlot>{};
}

QLatin1String columnForBox(QStringView code, QStringView box) {
    if (box.isEmpty()) return {};
    for (const BoxSlot& s : slotsOf(code))
        if (box == QLatin1String(s.box)) return QLatin1String(s.column);
    return {};
}

}  // namespace tw::f1099
