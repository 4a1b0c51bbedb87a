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
    // The amount codes it has; every other code is not the form type's.
    amountCodes(box,
                {
                    {'2', carries(box("2"))},
                    {'5', carries(box("6"))},
                }),
    &tailOf,
    "DSC_1 DSC_2 Trans_Date Trans_Desc",  // read by the tail
};

}  // namespace tw::f1099
