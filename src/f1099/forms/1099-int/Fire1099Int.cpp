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
    // The amount codes it has; every other code is not the form type's.
    amountCodes(box,
                {
                    {'1', carries(box("1"))},
                    {'2', carries(box("2"))},
                    {'3', carries(box("3"))},
                    {'4', carries(box("4"))},
                    {'5', carries(box("5"))},
                    {'6', carries(box("6"))},
                    {'8', carries(box("8"))},
                    {'9', carries(box("9"))},
                    {'A', carries(box("10"))},
                    {'B', carries(box("11"))},
                    {'D', carries(box("13"))},
                    {'E', carries(box("12"))},
                }),
    &tailOf,
    "For_Ctry Cusip_No",  // read by the tail
    nullptr,
    nullptr,  // no amount may be negative
    nullptr,  // no direct sales indicator
    // A state takes the records its state id names, with the state's entries.
    FireState{.lines = FireState::Lines::NamedByStateId, .specialEntries = true},
};

}  // namespace tw::f1099
