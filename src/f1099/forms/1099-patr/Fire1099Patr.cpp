// Form 1099-PATR in the filing file: what its amount codes carry and the tail of
// its payee record.
#include "f1099/efile/FireForm.h"
#include "f1099/forms/1099-patr/Form1099Patr.h"

namespace tw::f1099 {

namespace {

using namespace efile;
using namespace efile::tail;

using form1099patr::box;

BLayout patrTail() { return layout::joined(BLayout{secondTinNotice(), cfsf()}, zeroTaxWithheld()); }

BLayout tailOf(bool stateFiling) { return patrTail(); }

}  // namespace

const FireForm form1099patr::filing = {
    // The amount codes it has; every other code is not the form type's.
    amountCodes(box,
                {
                    {'1', carries(box("1"))},
                    {'2', carries(box("2"))},
                    {'3', carries(box("3"))},
                    {'4', carries(box("4"))},
                    {'5', carries(box("5"))},
                    {'6', carries(box("6"))},
                    {'7', carries(box("10"))},
                    {'8', carries(box("11"))},
                    {'A', carries(box("12"))},
                    {'B', carries(box("7"))},
                    {'C', carries(box("8"))},
                    {'D', carries(box("9"))},
                }),
    &tailOf,
    "",  // the tail reads no column of its own
};

}  // namespace tw::f1099
