// Form 1099-S in the filing file: what its amount codes carry and the tail of
// its payee record.
#include "f1099/efile/FireForm.h"
#include "f1099/forms/1099-s/Form1099S.h"

namespace tw::f1099 {

namespace {

using namespace efile;
using namespace efile::tail;

using form1099s::box;

BLayout sTail() {
    BLayout l = {indicator(547, "Property or Services Indicator", [](const BCtx& c) { return dscIs(c, box.codeNumber("4"), "Y"); }),
                 dateOf(548, "Date of Closing"), description(556, "Address or Legal Description"),
                 indicator(595, "Foreign Transferor Indicator", [](const BCtx& c) { return dscIs(c, box.codeNumber("5"), "Y"); }), cfsf()};
    return layout::joined(l, zeroTaxWithheld());
}

BLayout tailOf(bool stateFiling) { return sTail(); }

}  // namespace

const FireForm form1099s::filing = {
    // Amount codes 1 to 9, A to H, J.
    {{
        notTheFormsCode(box.unboxed("Amt_1")),      // 1
        carries(box("2")),                          // 2
        notTheFormsCode(box.unboxed("Amt_3")),      // 3
        notTheFormsCode(box.unboxed("Amt_4")),      // 4
        carries(box("6")),                          // 5
        notTheFormsCode(box.unboxed("Amt_6")),      // 6
        notTheFormsCode(box.unboxed("Amt_7")),      // 7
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
