#include "f1099/entry/BoxMap.h"
#include "shell/ScreenNames.h"

#include <array>

namespace tw::f1099 {

namespace {

// Amount ranges in cents.
constexpr qint64 k10b99 = 999999999999;  // 9,999,999,999.99
constexpr qint64 k10b = 999999999900;    // 9,999,999,999
constexpr qint64 k9b = 900000000000;     // 9,000,000,000
constexpr qint64 k1b99 = 99999999999;    // 999,999,999.99
constexpr qint64 k100m99 = 9999999999;   // 99,999,999.99

constexpr BoxSlot amount(const char* box, const char* col, qint64 max = k10b99, qint64 min = 0) {
    return {box, col, SlotKind::Amount, min, max};
}
constexpr BoxSlot signedAmount(const char* box, const char* col, qint64 min = -k9b, qint64 max = k9b) {
    return {box, col, SlotKind::Amount, min, max};
}
constexpr BoxSlot code(const char* box, const char* col, const char* accepted, const char* addValue = nullptr) {
    return {box, col, SlotKind::Code, 0, 0, 1, accepted, addValue};
}
constexpr BoxSlot text(const char* box, const char* col, int width, const char* accepted = "") {
    return {box, col, SlotKind::Text, 0, 0, width, accepted};
}
constexpr BoxSlot stateId(const char* box, const char* col, int width = 17, bool fromPayer = true) {
    return {box, col, SlotKind::StateAndNumber, 0, 0, width, "", nullptr, fromPayer};
}
constexpr BoxSlot twoLines(const char* box, const char* col, const char* addValue = nullptr) {
    return {box, col, SlotKind::TwoLineText, 0, 0, 39, "", addValue};
}
constexpr BoxSlot date(const char* box, const char* col, const char* format = "MM/dd/yyyy") {
    return {box, col, SlotKind::Date, 0, 0, 0, "", nullptr, false, format};
}
constexpr BoxSlot dateDigits(const char* box, const char* col) { return {box, col, SlotKind::DateDigits, 0, 0, 8}; }
constexpr BoxSlot year(const char* box, const char* col, const char* addValue = nullptr) {
    return {box, col, SlotKind::Year, 0, 0, 4, "", addValue};
}
constexpr BoxSlot digits(const char* box, const char* col, int width) { return {box, col, SlotKind::Digits, 0, 0, width}; }
constexpr BoxSlot wholeNumber(const char* box, const char* col) { return {box, col, SlotKind::WholeNumber, 0, 9999}; }
constexpr BoxSlot flag(const char* box, const char* col) { return {box, col, SlotKind::Flag}; }

constexpr const char* kCommon[] = {"PayerNo", "PayeeNo", "FormNo", "Cor_RetInd", "PayerAcct"};

// Box 13 (FATCA) has no field: the print forms take it from the payer.
constexpr BoxSlot kMisc[] = {
    amount("1", "Amt_1"),
    amount("2", "Amt_2"),
    amount("3", "Amt_3"),
    amount("4", "Amt_4"),
    amount("5", "Amt_5"),
    amount("6", "Amt_6"),
    code("7", "DSC_2", "YN", "N"),
    amount("8", "Amt_8"),
    amount("9", "Amt_10"),
    amount("10", "Amt_14"),
    amount("11", "Amt_15", k9b),
    amount("12", "Amt_15a", k9b),
    amount("14", "Amt_11"),
    amount("15", "Amt_15b", k9b),
    amount("16", "StateTaxWH"),
    stateId("17", "St_Idnum"),
    amount("18", "Amt_12", k10b),
    amount("", "Amt_7").hiddenField(),
    text("", "For_Ctry", 12).hiddenField(),
};

constexpr BoxSlot kInt[] = {
    amount("1", "Amt_1"),
    amount("2", "Amt_2"),
    amount("3", "Amt_3"),
    amount("4", "Amt_4"),
    amount("5", "Amt_5"),
    amount("6", "Amt_6"),
    text("7", "For_Ctry", 12),
    signedAmount("8", "Amt_8"),
    signedAmount("9", "Amt_9"),
    amount("10", "Amt_10", k9b),
    amount("11", "Amt_11", k9b),
    amount("12", "Amt_12", k9b),
    amount("13", "Amt_13", k9b),
    text("14", "Cusip_No", 13),
    stateId("15-16", "St_Idnum"),
    amount("17", "StateTaxWH", k9b),
};

// Box 4 is kept in Amt_10; Amt_4 stays 0. Box 11 (FATCA) comes from the payer.
constexpr BoxSlot kDiv[] = {
    amount("1a", "Amt_1"),
    amount("1b", "Amt_2"),
    amount("2a", "Amt_3"),
    amount("2b", "Amt_6"),
    amount("2c", "Amt_7"),
    amount("2d", "Amt_8"),
    amount("2e", "Amt_17", k9b),
    amount("2f", "Amt_18", k9b),
    amount("3", "Amt_9"),
    amount("4", "Amt_10"),
    amount("5", "Amt_5", k9b),
    amount("6", "Amt_11"),
    amount("7", "Amt_12", k1b99),
    text("8", "For_Ctry", 12),
    amount("9", "Amt_13", k1b99),
    amount("10", "Amt_14", k1b99),
    amount("12", "Amt_15", k9b),
    amount("13", "Amt_16", k9b),
    stateId("14-15", "St_Idnum"),
    amount("16", "StateTaxWH", k9b),
};

constexpr BoxSlot kS[] = {
    date("1", "Trans_Date"),
    amount("2", "Amt_2"),
    twoLines("3", "Trans_Desc"),
    code("4", "DSC_1", "YN", "N"),
    code("5", "DSC_2", "YN", "N"),
    amount("6", "Amt_5"),
};

constexpr BoxSlot kPatr[] = {
    amount("1", "Amt_1"),
    amount("2", "Amt_2"),
    amount("3", "Amt_3"),
    amount("4", "Amt_4"),
    amount("5", "Amt_5"),
    amount("6", "Amt_6"),
    amount("7", "Amt_11"),
    amount("8", "Amt_9"),
    amount("9", "Amt_12"),
    amount("10", "Amt_7", k9b),
    amount("11", "Amt_8", k9b),
    signedAmount("12", "Amt_10"),
    flag("13", "CheckBox_1"),
};

constexpr BoxSlot k1098[] = {
    amount("1", "Amt_1"),
    amount("2", "Amt_6", k9b),
    dateDigits("3", "Acquired_Date"),
    amount("4", "Amt_3"),
    amount("5", "Amt_4", k9b),
    amount("6", "Amt_2"),
    code("7", "DSC_1", "YN", "Y"),
    twoLines("8", "Property_Address"),
    twoLines("8", "Property_Desc"),
    wholeNumber("9", "NumberOfShares"),
    twoLines("10", "Trans_Desc"),
    dateDigits("11", "Cusip_No"),
};

// Box 12 (FATCA) comes from the payer. Which second distribution code goes
// with which first one is the 1099-R screen's rule.
constexpr BoxSlot kR[] = {
    amount("1", "Amt_1"),
    amount("2a", "Amt_2"),
    code("2b", "DSC_4", "X "),
    code("2b", "DSC_5", "X "),
    amount("3", "Amt_3"),
    amount("4", "Amt_4"),
    amount("5", "Amt_5"),
    amount("6", "Amt_6"),
    code("7", "DSC_1", "123456789ABCDEFGHJKLMNPQRSTUW"),
    code("7", "DSC_2", "123456789ABCDEFGHJKLMNPQRSTUW "),
    code("7", "DSC_3", "X "),
    amount("8", "Amt_8"),
    digits("8", "Dis_Percnt", 3),
    digits("9a", "Yr_Percnt", 2),
    amount("9b", "T_Emcontrb"),
    amount("10", "Amt_13", k9b),
    year("11", "Year"),
    dateDigits("13", "Acquired_Date"),
    amount("14a", "Amt_9"),
    amount("14b", "Amt_9B"),
    stateId("15a", "St_Idnum", 15),
    stateId("15b", "St_IdnumB", 15, false),
    amount("16a", "Amt_12"),
    amount("16b", "Amt_12B"),
    amount("17a", "Amt_10"),
    amount("17b", "Amt_10B"),
    text("18a", "For_Ctry", 12),
    text("18b", "LocName_B", 12),
    amount("19a", "Amt_11"),
    amount("19b", "Amt_11B"),
};

constexpr BoxSlot kB[] = {
    twoLines("1a", "Trans_Desc", ""),
    dateDigits("1b", "Acquired_Date"),
    date("1c", "Trans_Date", "yyyy/MM/dd"),
    amount("1d", "Amt_2"),
    amount("1e", "Amt_3"),
    signedAmount("1f", "Amt_6"),
    amount("1g", "Amt_5"),
    code("2", "DSC_4", "SLO "),
    code("3", "ClassOfStock", "CQ "),
    amount("4", "Amt_4"),
    code("5", "DSC_3", "X "),
    code("6", "DSC_1", "YN ", ""),
    code("7", "DSC_2", "X "),
    signedAmount("8", "Amt_9", -k1b99, k10b99),
    signedAmount("9", "Amt_10", -k100m99, k10b99),
    signedAmount("10", "Amt_11", -k100m99, k10b99),
    signedAmount("11", "Amt_12", -k100m99, k10b99),
    code("12", "DSC_5", "YN", "N"),
    amount("13", "Amt_7", k9b),
    text("CUSIP", "Cusip_No", 13),
    stateId("14-15", "St_Idnum"),
    amount("16", "StateTaxWH", k9b),
};

constexpr BoxSlot k1098T[] = {
    amount("1", "Amt_1"),
    amount("2", "Amt_2").notTabStop(),
    code("3", "DSC_4", "YN").notTabStop(),
    amount("4", "Amt_3"),
    amount("5", "Amt_4"),
    amount("6", "Amt_5"),
    code("7", "DSC_1", "X "),
    code("8", "DSC_2", "X "),
    code("9", "DSC_3", "X "),
    amount("10", "Amt_7"),
};

// The 2022 form lists identifiable event codes A to H.
constexpr BoxSlot kC[] = {
    date("1", "Trans_Date"),
    amount("2", "Amt_2"),
    amount("3", "Amt_3", k9b),
    twoLines("4", "Trans_Desc"),
    code("5", "DSC_2", "YN", "N"),
    code("6", "DSC_1", "ABCDEFGH", "A"),
    amount("7", "Amt_7"),
};

constexpr BoxSlot kOid[] = {
    amount("1", "Amt_1"),
    amount("2", "Amt_2"),
    amount("3", "Amt_3"),
    amount("4", "Amt_4"),
    amount("5", "Amt_10", k9b),
    amount("6", "Amt_11", k9b),
    twoLines("7", "Trans_Desc"),
    amount("8", "Amt_6"),
    amount("9", "Amt_7"),
    amount("10", "Amt_5", k9b),
    signedAmount("11", "Amt_12"),
    stateId("12-13", "St_Idnum"),
    amount("14", "StateTaxWH", k9b),
};

constexpr BoxSlot k5498[] = {
    amount("1", "Amt_1"),
    amount("2", "Amt_2"),
    amount("3", "Amt_3"),
    amount("4", "Amt_4"),
    amount("5", "Amt_5"),
    amount("6", "Amt_6", k9b),
    code("7", "DSC_1", "1234", "1"),
    amount("8", "Amt_8"),
    amount("9", "Amt_9", k9b),
    amount("10", "Amt_10", k9b),
    code("11", "DSC_2", "YN", "N"),
    date("12a", "Trans_Date"),
    amount("12b", "Amt_11", k9b),
    amount("13a", "Amt_12", k9b),
    year("13b", "Year", "0000"),
    text("13c", "For_Ctry", 8, "SC|PO|FD|PL106-21|EO13119|EO12744|EO13239"),
    amount("14a", "Amt_13", k9b),
    text("14b", "LocName_B", 2, "QR|DD|BA"),
    amount("15a", "Amt_15", k9b),
    // Up to two characters, each one of A to H.
    BoxSlot{"15b", "ClassOfStock", SlotKind::Text, 0, 0, 2, "ABCDEFGH"}.notTabStop(),
};

// Box 11, the state tax withheld, is kept in Amt_11, not StateTaxWH.
constexpr BoxSlot kG[] = {
    amount("1", "Amt_1"),
    amount("2", "Amt_2"),
    year("3", "Year"),
    amount("4", "Amt_4"),
    amount("5", "Amt_5"),
    amount("6", "Amt_6"),
    amount("7", "Amt_7"),
    code("8", "DSC_1", "X "),
    signedAmount("9", "Amt_9"),
    stateId("10", "St_Idnum", 15),
    amount("11", "Amt_11", k9b),
};

constexpr BoxSlot kNec[] = {
    amount("1", "Amt_1"),
    code("2", "DSC_2", "YN", "N"),
    amount("3", "Amt_3").notTabStop(),
    amount("4", "Amt_4"),
    amount("5", "StateTaxWH"),
    stateId("6", "St_Idnum"),
    amount("7", "Amt_12", k10b),
    amount("", "Amt_2", 0).hiddenField(),
};

const FormType kTypes[] = {
    {"A", "1099-MISC", screens::frm1099MiscDE, kMisc},
    {"6", "1099-INT", screens::frm1099IntDE, kInt},
    {"1", "1099-DIV", screens::frm1099DivDE, kDiv},
    {"S", "1099-S", screens::frm1099SDE, kS},
    {"7", "1099-PATR", screens::frm1099PatrDE, kPatr},
    {"3", "1098", screens::frm1098DE, k1098},
    {"9", "1099-R", screens::frm1099RDE, kR},
    {"B", "1099-B", screens::frm1099BDE, kB},
    {"8", "1098-T", screens::frm1098TDE, k1098T},
    {"5", "1099-C", screens::frm1099CDE, kC},
    {"D", "1099-OID", screens::frm1099oidDE, kOid},
    {"L", "5498", screens::frm5498DE, k5498},
    {"F", "1099-G", screens::frm1099GDE, kG},
    {"E", "1099-NEC", screens::frm1099necDE, kNec},
};

}  // namespace

std::span<const char* const> commonColumns() { return kCommon; }

std::span<const FormType> formTypes() { return kTypes; }

const FormType* formTypeByCode(QStringView code) {
    for (const FormType& t : kTypes)
        if (code == QLatin1String(t.code)) return &t;
    return nullptr;
}

std::span<const BoxSlot> slotsOf(QStringView code) {
    const FormType* t = formTypeByCode(code);
    return t ? t->boxes : std::span<const BoxSlot>{};
}

QLatin1String columnForBox(QStringView code, QStringView box) {
    if (box.isEmpty()) return {};
    for (const BoxSlot& s : slotsOf(code))
        if (box == QLatin1String(s.box)) return QLatin1String(s.column);
    return {};
}

}  // namespace tw::f1099
