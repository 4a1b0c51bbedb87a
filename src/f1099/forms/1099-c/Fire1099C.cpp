// Form 1099-C in the filing file: what its amount codes carry and the tail of
// its payee record.
#include "f1099/efile/FireForm.h"
#include "f1099/forms/1099-c/Form1099C.h"

namespace tw::f1099 {

namespace {

using namespace efile;
using namespace efile::tail;

using form1099c::box;

BLayout cancellationTail() {
    return {{547, 1, K::Text, "Identifiable Event Code", [](const BCtx& c) -> FieldValue { return trimmedRight(dsc(c, box.codeNumber("6"))); }},
            dateOf(548, "Date of Identifiable Event"), description(556, "Debt Description"),
            indicator(595, "Personal Liability Indicator", [](const BCtx& c) { return dscIs(c, box.codeNumber("5"), "Y"); }), cfsf()};
}

BLayout tailOf(bool stateFiling) { return cancellationTail(); }

}  // namespace

const FireForm form1099c::filing = {
    // Amount codes 1 to 9, A to H, J.
    {{
        notTheFormsCode(box.unboxed("Amt_1")),      // 1
        carries(box("2")),                          // 2
        carries(box("3")),                          // 3
        notTheFormsCode(box.unboxed("Amt_4")),      // 4
        notTheFormsCode(box.unboxed("Amt_5")),      // 5
        notTheFormsCode(box.unboxed("Amt_6")),      // 6
        carries(box("7")),                          // 7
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
    "DSC_1 DSC_2 Trans_Date Trans_Desc",  // read by the tail
};

}  // namespace tw::f1099
