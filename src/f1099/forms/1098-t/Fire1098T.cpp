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
    // The amount codes it has; every other code is not the form type's.
    amountCodes(box,
                {
                    {'1', carries(box("1"))},
                    {'2', notTheFormsCode(box("2"))},  // box 2 is reserved
                    {'3', carries(box("4"))},
                    {'4', carries(box("5"))},
                    {'5', carries(box("6"))},
                    {'7', carries(box("10"))},
                }),
    &tailOf,
    "DSC_1 DSC_2 DSC_3",  // read by the tail
};

}  // namespace tw::f1099
