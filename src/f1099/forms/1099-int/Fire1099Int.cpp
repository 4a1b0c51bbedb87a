// Form 1099-INT in the filing file: what its amount codes carry and the tail of
// its payee record.
#include "f1099/efile/FireForm.h"
#include "f1099/forms/1099-int/Form1099Int.h"

namespace tw::f1099 {

namespace {

using namespace efile;
using namespace efile::tail;

using form1099int::box;

BLayout intTail() {
    BLayout l = {secondTinNotice(),
                 {547, 40, K::Text, "Foreign Country or U.S. Possession",
                  [](const BCtx& c) -> FieldValue { return c.d()[Amt_6] > Currency() ? c.d().forCtry : QString(); }},
                 cusipAt(587),
                 fatcaAt(600), specialEntries(), cfsf()};
    return layout::joined(l, taxWithheld());
}

BLayout tailOf(bool stateFiling) { return intTail(); }

}  // namespace

const FireForm form1099int::filing = {
    // Amount codes 1 to 9, A to H, J.
    {{
        carries(box("1")),                          // 1
        carries(box("2")),                          // 2
        carries(box("3")),                          // 3
        carries(box("4")),                          // 4
        carries(box("5")),                          // 5
        carries(box("6")),                          // 6
        notTheFormsCode(box.unboxed("Amt_7")),      // 7
        carries(box("8")),                          // 8
        carries(box("9")),                          // 9
        carries(box("10")),                         // A
        carries(box("11")),                         // B
        noAmount,                                   // C
        carries(box("13")),                         // D
        carries(box("12")),                         // E
        notTheFormsCode(box.unboxed("Amt_15")),     // F
        notTheFormsCode(box.unboxed("Amt_16")),     // G
        notTheFormsCode(box.unboxed("Amt_17")),     // H
        notTheFormsCode(box.unboxed("Amt_18")),     // J
    }},
    &tailOf,
    "For_Ctry Cusip_No",  // read by the tail
    nullptr,
    nullptr,  // no amount may be negative
    nullptr,  // no direct sales indicator
    // A state takes the records its state id names, with the state's entries.
    FireState{.lines = FireState::Lines::NamedByStateId, .specialEntries = true},
};

}  // namespace tw::f1099
