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
    // Amount codes 1 to 9, A to H, J.
    {{
        carries(box("1")),                          // 1
        notTheFormsCode(box.hidden("Amt_2")),       // 2
        notTheFormsCode(box("3")),                  // 3 (box 3 is reserved)
        carries(box("4")),                          // 4
        noAmount,                                   // 5
        noAmount,                                   // 6
        noAmount,                                   // 7
        noAmount,                                   // 8
        notTheFormsCode(box.unboxed("Amt_9")),      // 9
        notTheFormsCode(box.unboxed("Amt_10")),     // A
        notTheFormsCode(box.unboxed("Amt_11")),     // B
        noAmount,                                   // C
        notTheFormsCode(box.unboxed("Amt_13")),     // D
        notTheFormsCode(box.unboxed("Amt_14")),     // E
        noAmount,                                   // F
        noAmount,                                   // G
        noAmount,                                   // H
        noAmount,                                   // J
    }},
    &tailOf,
    "",  // the tail reads no column of its own
    "NE",  // type of return
    nullptr,  // no amount may be negative
    box("2"),  // the direct sales indicator
    // A state takes the records its state id names, with the state's
    // entries, which carry the state income (box 7).
    FireState{.lines = FireState::Lines::NamedByStateId,
              .amounts = &stateTaxAndIncome,
              .columns = "StateTaxWH Amt_12",
              .specialEntries = true,
              .reportsStateIncome = true},
};

}  // namespace tw::f1099
