/*
 * Works out which money column of an amount record goes under which payment amount code. The form
 * types' tables name their columns; `resolved` turns the names into indexes, `mapOf` keeps the
 * result, and the questions about a record are answered from that map. A form type that is not
 * filed has no map: `isFiledFormType` and `reportsDirectSales` answer false for it, while whatever
 * goes through `requireMap` throws std::logic_error.
 */
#include "f1099/efile/AmountCodes.h"

#include "f1099/efile/FireForm.h"
#include "f1099/registry/FormTypes.h"
#include "filing/FixedFields.h"
#include "platform/vb/Vb.h"
#include "platform/core/TaxYear.h"

#include <QStringList>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace tw::f1099::efile {

namespace {

constexpr int Z = -1;  // the code always carries zero

// A form type's amount codes with the columns its place names resolved to
// the columns of a DollarsRow.
struct CodeColumns {
    int money[AmountCodeCount];  // the money column each code carries, or Z
    int mark[AmountCodeCount];   // the code column (DSC_1 is 0) that must hold "X" for it, or -1
    int refused[AmountCodeCount];  // the money column of a code the form type does not have, or -1
    bool mayBeNegative[AmountCodeCount];
    int directSales = -1;        // the code column whose "Y" sets the direct sales indicator, or -1
};


int codeColumnOf(const char* name) {
    // The length is tested first, so "DSC_10" is refused. "DSC_3" gives 2, its index in
    // DollarsRow::dsc.
    if (std::strlen(name) == 5 && std::strncmp(name, "DSC_", 4) == 0 && name[4] >= '1' && name[4] <= '5')
        return name[4] - '1';
    throw std::logic_error(std::string("not a code column of an amount record: ") + name);
}

CodeColumns resolved(const FireForm& form) {
    // The braces set the arrays to 0, which is a valid column index, so the loop must give each
    // entry its own value or -1.
    CodeColumns m{};
    for (int i = 0; i < AmountCodeCount; ++i) {
        const CodeSource& s = form.codes[size_t(i)];
        const bool carried = s.kind == CodeSource::Column || s.kind == CodeSource::ColumnWhenMarked;
        // A refused code gets Z here too, so `codeAmounts` would pass over its amount in silence;
        // only `refused` keeps its column.
        m.money[i] = carried ? moneyColumnIndex(s.column) : Z;
        m.mark[i] = s.kind == CodeSource::ColumnWhenMarked ? codeColumnOf(s.mark) : -1;
        m.refused[i] = s.kind == CodeSource::NotTheFormsCode ? moneyColumnIndex(s.column) : -1;
        m.mayBeNegative[i] = form.lossCodes && std::strchr(form.lossCodes, amountCode(i).toLatin1());
    }
    if (form.directSales) m.directSales = codeColumnOf(form.directSales);
    return m;
}

// The resolved codes of a form type the run files; nullptr for any other code.
const CodeColumns* mapOf(const QString& formCode) {
    // Holds one entry per form type in the order of formTypes(), empty for a type that is not
    // filed, so that the index below fits. All are built on the first call: a wrong column name in
    // one type's table throws whichever form code was asked for.
    static const std::vector<std::optional<CodeColumns>> maps = [] {
        std::vector<std::optional<CodeColumns>> v;
        for (const FormType& t : formTypes())
            v.push_back(t.place.filing ? std::optional(resolved(*t.place.filing)) : std::nullopt);
        return v;
    }();
    const FormType* t = formTypeByCode(formCode);
    if (!t) return nullptr;
    // The index is the pointer's distance from the start of formTypes(), so formTypeByCode must
    // return an element of that list, not a copy.
    const std::optional<CodeColumns>& m = maps[size_t(t - formTypes().data())];
    return m ? &*m : nullptr;
}

const CodeColumns& requireMap(const QString& formCode) {
    const CodeColumns* m = mapOf(formCode);
    if (!m) throw std::logic_error("no amount code map for form type " + formCode.toStdString());
    return *m;
}

}  // namespace

// Index 8 gives "9", 9 gives "A" and 17 gives "J"; the index is not checked.
QChar amountCode(int index) { return QLatin1Char("123456789ABCDEFGHJ"[index]); }

bool isFiledFormType(const QString& formCode) { return mapOf(formCode) != nullptr; }

CodeAmounts codeAmounts(const QString& formCode, const DollarsRow& row) {
    const CodeColumns& m = requireMap(formCode);
    CodeAmounts out{};
    for (int i = 0; i < AmountCodeCount; ++i) {
        const int c = m.money[i];
        // The mark must be exactly "X"; otherwise the code stays at zero even when its column
        // holds an amount.
        if (c >= 0 && (m.mark[i] < 0 || row.dsc[m.mark[i]] == QLatin1String("X"))) out[i] = row.money[c];
    }
    return out;
}

QStringList columnsRead(const QString& formCode) {
    QStringList out;
    const CodeColumns& m = requireMap(formCode);
    for (int i = 0; i < AmountCodeCount; ++i) {
        const QLatin1String column(m.money[i] >= 0 ? moneyColumnName(m.money[i]) : "");
        // A code carried only when marked reads a column its form type reads anyway.
        if (!column.isEmpty() && (m.mark[i] < 0 || !out.contains(column))) out << column;
    }
    return out;
}

QStringList columnsNotFiled(const QString& formCode) {
    QStringList out;
    const CodeColumns& m = requireMap(formCode);
    for (int i = 0; i < AmountCodeCount; ++i)
        if (m.refused[i] >= 0) out << QLatin1String(moneyColumnName(m.refused[i]));
    return out;
}

// Stops at the first such code, for a negative amount too. A column left out of the query reads as
// zero and passes, so the query must include `columnsNotFiled`.
void refuseAmountsNotFiled(const QString& formCode, const DollarsRow& row) {
    const CodeColumns& m = requireMap(formCode);
    for (int i = 0; i < AmountCodeCount; ++i) {
        const int c = m.refused[i];
        if (c < 0 || row.money[c].isZero()) continue;
        const FormType* type = formTypeByCode(formCode);
        const QString form = QStringLiteral("Form ") + QLatin1String(type ? type->name : "");
        const QString where = boxOfColumn(formCode, c);
        const QString amount = vb::Format(row.money[c], QStringLiteral("#,##0.00"));
        throw filing::FieldError(
            QStringLiteral("B"), QStringLiteral("Payment Amount ") + amountCode(i) + QStringLiteral(" (") + where + QLatin1Char(')'),
            amount,
            QStringLiteral("the amount record holds %1 in %2, but %3 has no amount code %4 in tax year %5 and the IRS "
                           "takes no amount under it. Remove the amount from the payee's amount record.")
                .arg(amount, where, form, QString(amountCode(i)), taxYearText()));
    }
}

QString amountCodesOf(const CodeSet& set, bool directSales) {
    QString codes;
    for (int i = 0; i < AmountCodeCount; ++i)
        if (set.used[size_t(i)]) codes += amountCode(i);
    // Codes 1 and 4 in use give "14" and sixteen blanks; no code and no direct sales give only
    // blanks, which the filing run takes as a payer with nothing to report.
    if (codes.isEmpty() && directSales) codes = amountCode(0);
    return codes.leftJustified(AmountCodeCount, QLatin1Char(' '));
}

QString amountCodesOf(const std::vector<CodeAmounts>& records, bool directSales) {
    CodeSet set;
    // Codes are marked record by record, not by total: 50 and -50 under one code still list it.
    for (const CodeAmounts& r : records) set.add(r);
    return amountCodesOf(set, directSales);
}

bool reportsDirectSales(const QString& formCode, const DollarsRow& row) {
    const CodeColumns* m = mapOf(formCode);
    return m && m->directSales >= 0 && row.dsc[m->directSales] == QLatin1String("Y");
}

bool negativeAmountAllowed(const QString& formCode, int code) { return requireMap(formCode).mayBeNegative[code]; }

QString boxOfColumn(const QString& formCode, int column) {
    const QLatin1String name(moneyColumnName(column));
    if (const FormType* type = formTypeByCode(formCode))
        for (const BoxSlot& slot : type->boxes)
            if (name == QLatin1String(slot.column) && *slot.box) return QStringLiteral("box ") + QLatin1String(slot.box);
    return QString(name);
}

QString boxOfCode(const QString& formCode, int code) {
    const int c = requireMap(formCode).money[code];
    // A code without a column, a refused one included, is named by its character: index 4 gives
    // "amount code 5".
    if (c < 0) return QStringLiteral("amount code ") + amountCode(code);
    return boxOfColumn(formCode, c);
}

}  // namespace tw::f1099::efile
