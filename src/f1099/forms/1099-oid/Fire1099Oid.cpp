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
    // The amount codes it has; every other code is not the form type's.
    amountCodes(box,
                {
                    {'1', carries(box("1"))},
                    {'2', carries(box("2"))},
                    {'3', carries(box("3"))},
                    {'4', carries(box("4"))},
                    {'5', carries(box("10"))},
                    {'6', carries(box("8"))},
                    {'7', carries(box("9"))},
                    {'A', carries(box("5"))},
                    {'B', carries(box("6"))},
                    {'C', carries(box("11"))},
                }),
    &tailOf,
    "Trans_Desc",  // read by the tail
    nullptr,
    "123456789ABCDEFGHJ",  // signed amounts
    nullptr,  // no direct sales indicator
    // A state takes the records its state id names.
    FireState{.lines = FireState::Lines::NamedByStateId},
};

}  // namespace tw::f1099
