#include "f1099/efile/AmountCodes.h"

#include "f1099/entry/BoxMap.h"

#include <QStringList>

namespace tw::f1099::efile {

namespace {

constexpr int Z = -1;    // the code always carries zero
constexpr int IRA = -2;  // 1099-R: the gross distribution when the IRA/SEP/SIMPLE box is marked

struct FormMap {
    char code;
    int column[AmountCodeCount];  // codes 1-9, A-H, J
};

// clang-format off
constexpr FormMap kMap[] = {
    //        1      2      3      4      5      6      7       8      9           A       B       C       D        E        F       G       H       J
    {'A', {Amt_1, Amt_2, Amt_3, Amt_4, Amt_5, Amt_6, Amt_7,  Amt_8, Z,          Amt_10, Amt_11, Amt_14, Amt_15a, Amt_15b, Amt_15, Z,      Z,      Z}},
    {'E', {Amt_1, Amt_2, Amt_3, Amt_4, Z,     Z,     Z,      Z,     Amt_9,      Amt_10, Amt_11, Z,      Amt_13,  Amt_14,  Z,      Z,      Z,      Z}},
    {'6', {Amt_1, Amt_2, Amt_3, Amt_4, Amt_5, Amt_6, Amt_7,  Amt_8, Amt_9,      Amt_10, Amt_11, Z,      Amt_13,  Amt_12,  Amt_15, Amt_16, Amt_17, Amt_18}},
    {'1', {Amt_1, Amt_2, Amt_3, Z,     Amt_5, Amt_6, Amt_7,  Amt_8, Amt_9,      Amt_10, Amt_11, Amt_12, Amt_13,  Amt_14,  Amt_15, Amt_16, Amt_17, Amt_18}},
    {'B', {Z,     Amt_2, Amt_3, Amt_4, Amt_5, Z,     Amt_7,  Z,     Amt_9,      Amt_10, Amt_11, Amt_12, Amt_6,   Z,       Z,      Z,      Z,      Z}},
    {'9', {Amt_1, Amt_2, Amt_3, Amt_4, Amt_5, Amt_6, Amt_7,  Amt_8, T_Emcontrb, IRA,    Amt_13, Z,      Z,       Z,       Z,      Z,      Z,      Z}},
    {'S', {Amt_1, Amt_2, Amt_3, Amt_4, Amt_5, Amt_6, Amt_7,  Amt_8, Amt_9,      Amt_10, Amt_11, Amt_12, Amt_13,  Amt_14,  Amt_15, Amt_16, Amt_17, Amt_18}},
    {'7', {Amt_1, Amt_2, Amt_3, Amt_4, Amt_5, Amt_6, Amt_7,  Amt_8, Z,          Amt_10, Amt_11, Amt_9,  Amt_12,  Amt_14,  Amt_15, Amt_16, Amt_17, Amt_18}},
    {'3', {Amt_1, Amt_2, Amt_3, Amt_4, Amt_5, Amt_6, Amt_7,  Amt_8, Amt_9,      Amt_10, Amt_11, Amt_12, Amt_13,  Amt_14,  Amt_15, Amt_16, Amt_17, Amt_18}},
    {'8', {Amt_1, Amt_2, Amt_3, Amt_4, Amt_5, Amt_6, Amt_7,  Amt_8, Amt_9,      Amt_10, Amt_11, Amt_12, Amt_13,  Amt_14,  Amt_15, Amt_16, Amt_17, Amt_18}},
    {'5', {Amt_1, Amt_2, Amt_3, Amt_4, Amt_5, Amt_6, Amt_7,  Amt_8, Amt_9,      Amt_10, Amt_11, Amt_12, Amt_13,  Amt_14,  Amt_15, Amt_16, Amt_17, Amt_18}},
    {'D', {Amt_1, Amt_2, Amt_3, Amt_4, Amt_5, Amt_6, Amt_7,  Amt_8, Amt_9,      Amt_10, Amt_11, Amt_12, Amt_13,  Amt_14,  Amt_15, Amt_16, Amt_17, Amt_18}},
    {'L', {Amt_1, Amt_2, Amt_3, Amt_4, Amt_5, Amt_6, Amt_15, Amt_8, Amt_9,      Amt_10, Amt_11, Amt_12, Amt_13,  Amt_14,  Amt_7,  Amt_16, Amt_17, Amt_18}},
};
// clang-format on

const FormMap* mapOf(const QString& formCode) {
    if (formCode.size() != 1) return nullptr;
    for (const FormMap& m : kMap)
        if (formCode.at(0) == QLatin1Char(m.code)) return &m;
    return nullptr;
}

const FormMap& requireMap(const QString& formCode) {
    const FormMap* m = mapOf(formCode);
    if (!m) throw std::logic_error("no amount code map for form type " + formCode.toStdString());
    return *m;
}

bool iraMarked(const DollarsRow& row) { return row.dsc[2] == QLatin1String("X"); }

}  // namespace

QChar amountCode(int index) { return QLatin1Char("123456789ABCDEFGHJ"[index]); }

bool isFiledFormType(const QString& formCode) { return mapOf(formCode) != nullptr; }

CodeAmounts codeAmounts(const QString& formCode, const DollarsRow& row) {
    const FormMap& m = requireMap(formCode);
    CodeAmounts out{};
    for (int i = 0; i < AmountCodeCount; ++i) {
        const int c = m.column[i];
        if (c >= 0) out[i] = row.money[c];
        else if (c == IRA && iraMarked(row)) out[i] = row.money[Amt_1];
    }
    return out;
}

QStringList columnsRead(const QString& formCode, const DollarsRow& row) {
    QStringList out;
    for (int c : requireMap(formCode).column)
        if (c >= 0) out << QString::fromLatin1(moneyColumnName(c));
    (void)row;
    return out;
}

QString amountCodesOf(const CodeSet& set, bool directSales) {
    QString codes;
    for (int i = 0; i < AmountCodeCount; ++i)
        if (set.used[size_t(i)]) codes += amountCode(i);
    if (codes.isEmpty() && directSales) codes = amountCode(0);
    return codes.leftJustified(AmountCodeCount, QLatin1Char(' '));
}

QString amountCodesOf(const std::vector<CodeAmounts>& records, bool directSales) {
    CodeSet set;
    for (const CodeAmounts& r : records) set.add(r);
    return amountCodesOf(set, directSales);
}

bool reportsDirectSales(const QString& formCode, const DollarsRow& row) {
    return (formCode == QLatin1String("A") || formCode == QLatin1String("E")) && row.dsc[1] == QLatin1String("Y");
}

bool negativeAmountsAllowed(const QString& formCode) {
    return formCode == QLatin1String("B") || formCode == QLatin1String("D");
}

QString boxOfCode(const QString& formCode, int code) {
    const FormMap& m = requireMap(formCode);
    const int c = m.column[code] == IRA ? Amt_1 : m.column[code];
    if (c < 0) return QStringLiteral("amount code ") + amountCode(code);
    const QLatin1String column(moneyColumnName(c));
    if (const FormType* type = formTypeByCode(formCode))
        for (const BoxSlot& slot : type->boxes)
            if (column == QLatin1String(slot.column) && *slot.box) return QStringLiteral("box ") + QLatin1String(slot.box);
    return QString(column);
}

}  // namespace tw::f1099::efile
