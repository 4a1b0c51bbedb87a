// Form 1098-T in the filing file: what its amount codes carry and the tail of
// its payee record.
#include "f1099/efile/FireForm.h"
#include "f1099/forms/1098-t/Form1098T.h"

namespace tw::f1099 {

namespace {

using namespace efile;
using namespace efile::tail;

using form1098t::box;

BLayout tuitionTail() {
    return {indicator(547, "Half-time Student Indicator", [](const BCtx& c) { return dscIs(c, box.codeNumber("8"), "X"); }),
            indicator(548, "Graduate Student Indicator", [](const BCtx& c) { return dscIs(c, box.codeNumber("9"), "X"); }),
            indicator(549, "Academic Period Indicator", [](const BCtx& c) { return dscIs(c, box.codeNumber("7"), "X"); }), cfsf()};
}

BLayout tailOf(bool stateFiling) { return tuitionTail(); }

}  // namespace

const FireForm form1098t::filing = {
    // Amount codes 1 to 9, A to H, J.
    {{
        carries(box("1")),                          // 1
        notTheFormsCode(box("2")),                  // 2 (box 2 is reserved)
        carries(box("4")),                          // 3
        carries(box("5")),                          // 4
        carries(box("6")),                          // 5
        notTheFormsCode(box.unboxed("Amt_6")),      // 6
        carries(box("10")),                         // 7
        notTheFormsCode(box.unboxed("Amt_8")),      // 8
        notTheFormsCode(box.unboxed("Amt_9")),      // 9
        notTheFormsCode(box.unboxed("Amt_10")),     // A
        notTheFormsCode(box.unboxed("Amt_11")),     // B
        notTheFormsCode(box.unboxed("Amt_12")),     // C
        notTheFormsCode(box.unboxed("Amt_13")),     // D
        notTheFormsCode(box.unboxed("Amt_14")),     // E
        notTheFormsCode(box.unboxed("Amt_15")),     // F
        notTheFormsCode(box.unboxed("Amt_16")),     // G
        notTheFormsCode(box.unboxed("Amt_17")),     // H
        notTheFormsCode(box.unboxed("Amt_18")),     // J
    }},
    &tailOf,
    "DSC_1 DSC_2 DSC_3",  // read by the tail
};

}  // namespace tw::f1099
