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
                    {'A', carries(box("9"))},
                    {'B', carries(box("14"))},
                    {'C', carries(box("10"))},
                    {'D', carries(box("12"))},
                    {'E', carries(box("15"))},
                    {'F', carries(box("11"))},
                },
                "9GHJ"),  // not the form type's either, their columns not read
    &tailOf,
    "",  // the tail reads no column of its own
    nullptr,
    nullptr,  // no amount may be negative
    box("7"),  // the direct sales indicator
    // A state takes the records its state id names, with the state's
    // entries, which carry the state income (box 18), in Oregon's too.
    FireState{.lines = FireState::Lines::NamedByStateId,
              .amounts = &stateTaxAndIncome<moneyColumnOf(box("16")), moneyColumnOf(box("18"))>,
              .columns = {box("16"), box("18")},
              .specialEntries = true,
              .reportsStateIncome = true,
              .oregonIncome = true},
};

}  // namespace tw::f1099
