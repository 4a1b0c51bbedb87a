// Form 1099-OID in the filing file: what its amount codes carry and the tail of
// its payee record.
#include "f1099/efile/FireForm.h"
#include "f1099/forms/1099-oid/Form1099Oid.h"

namespace tw::f1099 {

namespace {

using namespace efile;
using namespace efile::tail;

BLayout oidTail() {
    BLayout l = {secondTinNotice(), {547, 39, K::Text, "Description", [](const BCtx& c) -> FieldValue { return c.d().transDesc; }},
                 fatcaAt(586), cfsf()};
    return layout::joined(l, taxWithheld());
}

BLayout tailOf(bool stateFiling) { return oidTail(); }

}  // namespace

const FireForm form1099oid::filing = {
    // Amount codes 1 to 9, A to H, J.
    {{
        carries(box("1")),                          // 1
        carries(box("2")),                          // 2
        carries(box("3")),                          // 3
        carries(box("4")),                          // 4
        carries(box("10")),                         // 5
        carries(box("8")),                          // 6
        carries(box("9")),                          // 7
        notTheFormsCode(box.unboxed("Amt_8")),      // 8
        notTheFormsCode(box.unboxed("Amt_9")),      // 9
        carries(box("5")),                          // A
        carries(box("6")),                          // B
        carries(box("11")),                         // C
        notTheFormsCode(box.unboxed("Amt_13")),     // D
        notTheFormsCode(box.unboxed("Amt_14")),     // E
        notTheFormsCode(box.unboxed("Amt_15")),     // F
        notTheFormsCode(box.unboxed("Amt_16")),     // G
        notTheFormsCode(box.unboxed("Amt_17")),     // H
        notTheFormsCode(box.unboxed("Amt_18")),     // J
    }},
    &tailOf,
    "Trans_Desc",  // read by the tail
    nullptr,
    "123456789ABCDEFGHJ",  // signed amounts
    nullptr,  // no direct sales indicator
    // A state takes the records its state id names.
    FireState{.lines = FireState::Lines::NamedByStateId},
};

}  // namespace tw::f1099
