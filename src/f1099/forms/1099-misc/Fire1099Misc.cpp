// Form 1099-MISC in the filing file: what its amount codes carry and the tail of
// its payee record.
#include "f1099/efile/FireForm.h"
#include "f1099/forms/1099-misc/Form1099Misc.h"

namespace tw::f1099 {

namespace {

using namespace efile;
using namespace efile::tail;

using form1099misc::box;

BLayout miscTail() {
    BLayout l = {secondTinNotice(),
                 directSalesAt547(), fatcaAt(548), specialEntries(), cfsf()};
    return layout::joined(l, taxWithheld());
}

BLayout miscFederalTail() { return layout::changed(miscTail(), zeroTaxWithheld()); }

BLayout tailOf(bool stateFiling) { return stateFiling ? miscTail() : miscFederalTail(); }

}  // namespace

const FireForm form1099misc::filing = {
    // Amount codes 1 to 9, A to H, J.
    {{
        carries(box("1")),                          // 1
        carries(box("2")),                          // 2
        carries(box("3")),                          // 3
        carries(box("4")),                          // 4
        carries(box("5")),                          // 5
        carries(box("6")),                          // 6
        notTheFormsCode(box.hidden("Amt_7")),       // 7
        carries(box("8")),                          // 8
        noAmount,                                   // 9
        carries(box("9")),                          // A
        carries(box("14")),                         // B
        carries(box("10")),                         // C
        carries(box("12")),                         // D
        carries(box("15")),                         // E
        carries(box("11")),                         // F
        noAmount,                                   // G
        noAmount,                                   // H
        noAmount,                                   // J
    }},
    &tailOf,
    "",  // the tail reads no column of its own
    nullptr,
    nullptr,  // no amount may be negative
    box("7"),  // the direct sales indicator
    // A state takes the records its state id names, with the state's
    // entries, which carry the state income (box 18), in Oregon's too.
    FireState{.lines = FireState::Lines::NamedByStateId,
              .amounts = &stateTaxAndIncome,
              .columns = "StateTaxWH Amt_12",
              .specialEntries = true,
              .reportsStateIncome = true,
              .oregonIncome = true},
};

}  // namespace tw::f1099
