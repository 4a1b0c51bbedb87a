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
    // The amount codes it has; every other code is not the form type's.
    amountCodes(box,
                {
                    {'2', carries(box("2"))},
                    {'3', carries(box("3"))},
                    {'7', carries(box("7"))},
                }),
    &tailOf,
    "DSC_1 DSC_2 Trans_Date Trans_Desc",  // read by the tail
};

}  // namespace tw::f1099
