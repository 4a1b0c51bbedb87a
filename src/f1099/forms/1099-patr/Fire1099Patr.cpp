// Form 1099-PATR in the filing file: what its amount codes carry and the tail of
// its payee record.
#include "f1099/efile/FireForm.h"
#include "f1099/forms/1099-patr/Form1099Patr.h"

namespace tw::f1099 {

namespace {

using namespace efile;
using namespace efile::tail;

using form1099patr::box;

BLayout patrTail() { return layout::joined(BLayout{secondTinNotice(), cfsf()}, zeroTaxWithheld()); }

BLayout tailOf(bool stateFiling) { return patrTail(); }

}  // namespace

const FireForm form1099patr::filing = {
    // Amount codes 1 to 9, A to H, J.
    {{
        carries(box("1")),                          // 1
        carries(box("2")),                          // 2
        carries(box("3")),                          // 3
        carries(box("4")),                          // 4
        carries(box("5")),                          // 5
        carries(box("6")),                          // 6
        carries(box("10")),                         // 7
        carries(box("11")),                         // 8
        noAmount,                                   // 9
        carries(box("12")),                         // A
        carries(box("7")),                          // B
        carries(box("8")),                          // C
        carries(box("9")),                          // D
        notTheFormsCode(box.unboxed("Amt_14")),     // E
        notTheFormsCode(box.unboxed("Amt_15")),     // F
        notTheFormsCode(box.unboxed("Amt_16")),     // G
        notTheFormsCode(box.unboxed("Amt_17")),     // H
        notTheFormsCode(box.unboxed("Amt_18")),     // J
    }},
    &tailOf,
    "",  // the tail reads no column of its own
};

}  // namespace tw::f1099
