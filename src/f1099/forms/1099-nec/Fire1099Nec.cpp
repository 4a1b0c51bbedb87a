// Form 1099-NEC in the filing file: what its amount codes carry and the tail of
// its payee record.
#include "f1099/efile/FireForm.h"
#include "f1099/forms/1099-nec/Form1099Nec.h"

namespace tw::f1099 {

namespace {

using namespace efile;
using namespace efile::tail;

using form1099nec::box;

BLayout necTail() {
    BLayout l = {secondTinNotice(),
                 directSalesAt547(), specialEntries(), cfsf()};
    return layout::joined(l, taxWithheld());
}

BLayout necFederalTail() {
    return layout::changed(necTail(), BLayout{{723, 24, K::Blank, "State and Local Income Tax Withheld"}});
}

BLayout tailOf(bool stateFiling) { return stateFiling ? necTail() : necFederalTail(); }

}  // namespace

const FireForm form1099nec::filing = {
    // The amount codes it has; every other code is not the form type's.
    amountCodes(box,
                {
                    {'1', carries(box("1"))},
                    {'3', notTheFormsCode(box("3"))},  // box 3 is reserved
                    {'4', carries(box("4"))},
                },
                "5678FGHJ"),  // not the form type's either, their columns not read
    &tailOf,
    "",  // the tail reads no column of its own
    "NE",  // type of return
    nullptr,  // no amount may be negative
    box("2"),  // the direct sales indicator
    // A state takes the records its state id names, with the state's
    // entries, which carry the state income (box 7).
    FireState{.lines = FireState::Lines::NamedByStateId,
              .amounts = &stateTaxAndIncome<moneyColumnOf(box("5")), moneyColumnOf(box("7"))>,
              .columns = {box("5"), box("7")},
              .specialEntries = true,
              .reportsStateIncome = true},
};

}  // namespace tw::f1099
