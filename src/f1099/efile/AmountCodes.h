#pragma once
// The eighteen payment amount codes of the 1099 filing file and, per form
// type, which money column of an amount record each code carries (each form
// type's place names the box, FireForm.h; the column comes from its box
// map). The payee records, the payer's amount codes, the control totals and
// the summary all take their amounts from here.
#include "f1099/efile/FilingRows.h"
#include "platform/core/Currency.h"

#include <QString>
#include <array>

namespace tw::f1099::efile {

constexpr int AmountCodeCount = 18;
using CodeAmounts = std::array<tw::Currency, AmountCodeCount>;

// "1" ... "9", "A" ... "H", "J" (there is no "I").
QChar amountCode(int index);

// True for the form type codes the filing run files (every type but 1099-G).
bool isFiledFormType(const QString& formCode);

// The amounts a payee record of `formCode` carries under each code, taken from
// `row`; a code the form type does not use carries zero.
CodeAmounts codeAmounts(const QString& formCode, const DollarsRow& row);

// The money columns `codeAmounts` reads of a row of `formCode` (to refuse a
// row whose filed amount holds no value).
QStringList columnsRead(const QString& formCode);

// The codes under which the records of a payer carry an amount other than
// zero, gathered record by record.
struct CodeSet {
    std::array<bool, AmountCodeCount> used{};
    void add(const CodeAmounts& amounts) {
        for (int i = 0; i < AmountCodeCount; ++i) used[size_t(i)] = used[size_t(i)] || !amounts[size_t(i)].isZero();
    }
};
QString amountCodesOf(const CodeSet& codes, bool directSales);

// The codes under which at least one of `records` carries an amount other than
// zero, in code order, blank-filled to 18. A return that reports only the
// direct sales indicator (`directSales`: some record sets it, none carries an
// amount) takes amount code "1", its payee amounts all zero.
QString amountCodesOf(const std::vector<CodeAmounts>& records, bool directSales = false);

// Whether the record of `formCode` sets the direct sales indicator
// (1099-MISC and 1099-NEC: "Y" in DSC_2).
bool reportsDirectSales(const QString& formCode, const DollarsRow& row);

// Whether the amount under `code` of the form type may be negative: the
// items that reflect a loss (1099-B boxes 8 to 11, 1099-OID).
bool negativeAmountAllowed(const QString& formCode, int code);

// The money columns of the codes the form type does not have in the tax
// year (reserved boxes, hidden fields, columns without a box): read with the
// record so that an amount kept in one is refused.
QStringList columnsNotFiled(const QString& formCode);
// Throws filing::FieldError, naming the code, the box or column and the
// amount, when `row` keeps an amount under a code the form type does not
// have: the IRS takes no amount there, and dropping it would lose it unseen.
void refuseAmountsNotFiled(const QString& formCode, const DollarsRow& row);

// "box 1", "box 2a": the box of the form whose amount `code` carries, for the
// messages that name a box; the column name where the form has no box for it.
QString boxOfCode(const QString& formCode, int code);
// The same for a money column of the amount record.
QString boxOfColumn(const QString& formCode, int column);

}  // namespace tw::f1099::efile
