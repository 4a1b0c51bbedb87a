// Form 1099-R in the filing file: what its amount codes carry and the tail of
// its payee record.
#include "f1099/efile/FireForm.h"
#include "f1099/forms/1099-r/DistributionCodes.h"
#include "f1099/forms/1099-r/Form1099R.h"
#include "filing/FilingRun.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Vb.h"

#include <utility>

namespace tw::f1099 {

namespace {

using namespace efile;
using namespace efile::tail;

using form1099r::box;

// The two box 7 codes as one distribution code; a second code alone stands
// first. Only a pair the amount screen takes is filed: an allowed first code,
// and a second code only where it may stand beside it (a row from an import
// or an older version may hold another).
QString distributionCode(const BCtx& c) {
    const auto code = [](const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s.left(1); };
    QString d1 = code(dsc(c, box.codeNumber("7"))), d2 = code(dsc(c, box.codeNumber("7", 2)));
    if (d1 == QLatin1String(" ")) std::swap(d1, d2);
    if (d1 == QLatin1String(" ")) return QStringLiteral("  ");
    QString refused;
    if (!isFirstDistributionCode(d1)) {
        refused = QString::fromLatin1(FirstDistributionCodeMessage);
    } else {
        const PairCheck pair = checkDistributionPair(d1, d2);
        if (pair.outcome == PairCheck::Refused) refused = pair.message;
        else if (pair.outcome == PairCheck::Blanked && d2 != QLatin1String(" "))
            refused = QStringLiteral("Distribution code %1 takes no second code.").arg(d1);
    }
    if (!refused.isEmpty())
        throw filing::FieldError(QStringLiteral("B"), QStringLiteral("Distribution Code (box 7)"), d1 + d2,
                                 QStringLiteral("the codes \"%1\" are not a pair box 7 takes. %2").arg(vb::RTrim(d1 + d2), refused));
    return d1 + d2;
}

BLayout rTail() {
    BLayout l = {
        {545, 2, K::Exact, "Distribution Code", [](const BCtx& c) -> FieldValue { return distributionCode(c); }},
        indicator(547, "Taxable Amount Not Determined Indicator", [](const BCtx& c) { return dscIs(c, box.codeNumber("2b"), "X"); }),
        indicator(548, "IRA/SEP/SIMPLE Indicator", [](const BCtx& c) { return dscIs(c, box.codeNumber("7", 3), "X"); }),
        indicator(549, "Total Distribution Indicator", [](const BCtx& c) { return dscIs(c, box.codeNumber("2b", 2), "X"); }),
        {550, 2, K::Digits, "Percentage of Total Distribution (box 9a)",
         [](const BCtx& c) -> FieldValue {
             const QString p = trimmed(c.d().yrPercnt);
             return p.isEmpty() ? p : PadField(p, 2, QStringLiteral("R"), QStringLiteral("0"));
         }},
        {552, 4, K::Digits, "First Year of Designated Roth Contribution (box 11)",
         [](const BCtx& c) -> FieldValue { return yearOrBlank(c.d().year); }},
        fatcaAt(556),
        {557, 8, K::Digits, "Date of Payment", [](const BCtx& c) -> FieldValue { return textDate(c.d().acquiredDate); }},
        specialEntries(),
        cfsf(),
    };
    return layout::joined(l, taxWithheld());
}

BLayout tailOf(bool stateFiling) { return rTail(); }

// The state amounts of a record's state line: the state tax (14a, 14b) and
// local tax (17a, 17b) of the line in a state filing, none in a federal one;
// the state distribution of 16a, and of the line's own box 16.
PayeeStateData stateAmounts(const DollarsRow& d, bool stateFiling, int line) {
    const bool second = line == 2;
    PayeeStateData s;
    s.stateIncome = d.amountOf(box("16a"));
    s.lineIncome = d.amountOf(second ? box("16b") : box("16a"));
    if (stateFiling) {
        s.stateTax = d.amountOf(second ? box("14b") : box("14a"));
        s.localTax = d.amountOf(second ? box("17b") : box("17a"));
    }
    return s;
}

// A record without any distribution code in box 7 cannot be filed.
void refuseWithoutDistributionCodes(const DollarsRow& d, const QString& payeeName) {
    if (!vb::Trim(d.dsc[box.codeNumber("7") - 1]).isEmpty() || !vb::Trim(d.dsc[box.codeNumber("7", 2) - 1]).isEmpty())
        return;
    throw filing::RunStop{QStringLiteral("The Payee ") + vb::RTrim(payeeName) +
                              QStringLiteral("  does not have distribution codes assigned to this 1099-R. Please review and "
                                             "edit the Payee's dollar record. Process Aborted"),
                          ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Missing 1099-R Distribution Code(s)")};
}

}  // namespace

const FireForm form1099r::filing = {
    // The amount codes it has; every other code is not the form type's.
    amountCodes(box,
                {
                    {'1', carries(box("1"))},
                    {'2', carries(box("2a"))},
                    {'3', carries(box("3"))},
                    {'4', carries(box("4"))},
                    {'5', carries(box("5"))},
                    {'6', carries(box("6"))},
                    {'8', carries(box("8"))},
                    {'9', carries(box("9b"))},
                    {'A', carriesWhenMarked(box("1"), box("7", 3))},
                    {'B', carries(box("10"))},
                },
                "EFGHJ"),  // not the form type's either, their columns not read
    &tailOf,
    "DSC_1 DSC_2 DSC_3 DSC_4 DSC_5 Yr_Percnt Year Acquired_Date",  // read by the tail
    nullptr,
    nullptr,  // no amount may be negative
    nullptr,  // no direct sales indicator
    // A state takes a record by the first of its two state lines that names
    // it, with the state's entries and the 1099-R rules of the states.
    FireState{.lines = FireState::Lines::TwoLines,
              .amounts = &stateAmounts,
              .columns = {box("14a"), box("14b"), box("17a"), box("17b"), box("16a"), box("16b"), box("18a"), box("18b")},
              .specialEntries = true,
              .reportsStateIncome = true,
              .retirementRules = true},
    &refuseWithoutDistributionCodes,
};

}  // namespace tw::f1099
