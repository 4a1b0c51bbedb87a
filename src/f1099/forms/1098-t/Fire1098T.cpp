// Form 1098-T in the filing file: what its amount codes carry and the tail of
// its payee record.
#include "f1099/efile/FireForm.h"
#include "f1099/forms/1098-t/Form1098T.h"

namespace tw::f1099 {

namespace {

using namespace efile;
using namespace efile::tail;
using filing::PadField;
using filing::layout::FieldValue;
using K = filing::layout::Kind;
namespace layout = filing::layout;

using form1098t::box;

BLayout tuitionTail() {
    return {indicator(547, "Half-time Student Indicator", [](const BCtx& c) { return dscIs(c, 2, "X"); }),
            indicator(548, "Graduate Student Indicator", [](const BCtx& c) { return dscIs(c, 3, "X"); }),
            indicator(549, "Academic Period Indicator", [](const BCtx& c) { return dscIs(c, 1, "X"); }), cfsf()};
}

BLayout tailOf(bool stateFiling) { return tuitionTail(); }

}  // namespace

const FireForm form1098t::filing = {
    // Amount codes 1 to 9, A to H, J.
    {{
        carries(box("1")),                          // 1
        carries(box("2")),                          // 2
        carries(box("4")),                          // 3
        carries(box("5")),                          // 4
        carries(box("6")),                          // 5
        carries(box.unboxed("Amt_6")),              // 6
        carries(box("10")),                         // 7
        carries(box.unboxed("Amt_8")),              // 8
        carries(box.unboxed("Amt_9")),              // 9
        carries(box.unboxed("Amt_10")),             // A
        carries(box.unboxed("Amt_11")),             // B
        carries(box.unboxed("Amt_12")),             // C
        carries(box.unboxed("Amt_13")),             // D
        carries(box.unboxed("Amt_14")),             // E
        carries(box.unboxed("Amt_15")),             // F
        carries(box.unboxed("Amt_16")),             // G
        carries(box.unboxed("Amt_17")),             // H
        carries(box.unboxed("Amt_18")),             // J
    }},
    &tailOf,
    "DSC_1 DSC_2 DSC_3",  // read by the tail
};

}  // namespace tw::f1099
