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
    // Each amount code carries the column of its number.
    codesByNumber(),
    &tailOf,
    "Trans_Desc",  // read by the tail
    nullptr,
    true,  // signed amounts
};

}  // namespace tw::f1099
