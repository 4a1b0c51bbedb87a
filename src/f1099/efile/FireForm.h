#pragma once
// What a form type gives the 1099 filing file, kept in the form type's place
// (src/f1099/forms/<form>/Fire<Type>.cpp): what each of the eighteen payment
// amount codes carries (named by the box whose column it is), the tail of its
// payee (B) record and the columns that tail reads, and the few facts of its
// A and B records that differ between form types. A tail is a field table
// over `BCtx`, written with the fields several tails share (`tail`).
#include "f1099/efile/FireRecords.h"
#include "f1099/registry/Boxes.h"
#include "filing/RecordLayout.h"

#include <QStringView>
#include <array>
#include <initializer_list>
#include <string_view>

namespace tw::f1099::efile {

// What one payment amount code carries.
struct CodeSource {
    enum Kind {
        Zero,              // always zero
        Column,            // the money column `column`
        ColumnWhenMarked,  // the money column `column` when the code column `mark` holds "X", else zero
        // A code the form type does not have in the tax year: it carries
        // zero, and an amount kept in `column` (a reserved box, a hidden
        // field or a column without a box, as rows from an import or an
        // older version may hold) stops the run, as the IRS takes no amount
        // under the code.
        NotTheFormsCode,
    };
    Kind kind = Zero;
    const char* column = nullptr;
    const char* mark = nullptr;
};
inline constexpr CodeSource noAmount{};
constexpr CodeSource carries(const char* column) { return {CodeSource::Column, column}; }
constexpr CodeSource carriesWhenMarked(const char* column, const char* mark) {
    return {CodeSource::ColumnWhenMarked, column, mark};
}
constexpr CodeSource notTheFormsCode(const char* column) { return {CodeSource::NotTheFormsCode, column}; }

using AmountCodeSources = std::array<CodeSource, AmountCodeCount>;
// A code a form type lists ('1' to '9', 'A' to 'H', 'J') and what it carries.
struct ListedCode {
    char code;
    CodeSource source;
};

// The eighteen amount codes of a form type whose box map is `box`, from the
// codes it lists: a listed code carries what it says; every other code is not
// the form type's. Such a code carries nothing, and its own column (Amt_1 for
// code 1 ... Amt_10 for A ... Amt_18 for J) is refused when it holds an
// amount (notTheFormsCode), unless the column keeps a box of the map, which
// the form type files under another code or in its state entries. The codes
// of `unread` are not the form type's either, but their own columns are
// neither filed nor refused: the run does not read them. A code listed twice,
// or both listed and unread, and an unread code whose column keeps a box, do
// not compile.
consteval AmountCodeSources amountCodes(const BoxColumns& box, std::initializer_list<ListedCode> listed,
                                        std::string_view unread = "") {
    constexpr std::string_view codes = "123456789ABCDEFGHJ";
    constexpr const char* ownColumns[AmountCodeCount] = {"Amt_1",  "Amt_2",  "Amt_3",  "Amt_4",  "Amt_5",  "Amt_6",
                                                         "Amt_7",  "Amt_8",  "Amt_9",  "Amt_10", "Amt_11", "Amt_12",
                                                         "Amt_13", "Amt_14", "Amt_15", "Amt_16", "Amt_17", "Amt_18"};
    AmountCodeSources out{};
    bool given[AmountCodeCount] = {};
    for (const ListedCode& l : listed) {
        const size_t i = codes.find(l.code);
        if (i == std::string_view::npos) throw "no such amount code";
        if (given[i]) throw "an amount code listed twice";
        given[i] = true;
        out[i] = l.source;
    }
    for (const char c : unread) {
        const size_t i = codes.find(c);
        if (i == std::string_view::npos) throw "no such amount code";
        if (given[i]) throw "an unread amount code is listed";
        if (box.holdsABox(ownColumns[i])) throw "the unread code's column keeps a box";
        given[i] = true;
    }
    for (size_t i = 0; i < codes.size(); ++i)
        if (!given[i] && !box.holdsABox(ownColumns[i])) out[i] = notTheFormsCode(ownColumns[i]);
    return out;
}

// The inputs of one payee record.
struct BCtx {
    const RunValues& run;
    const PayerRow& payer;
    const PayeeRecord& r;
    qint64 sequence;
    const PayeeRow& payee() const { return *r.payee; }
    const DollarsRow& d() const { return *r.dollars; }
};
using BLayout = filing::layout::Layout<BCtx>;
using BField = filing::layout::Field<BCtx>;

// The state tax withheld of StateTaxWH, and nothing else.
PayeeStateData stateTaxWithheld(const DollarsRow& d, bool stateFiling, int line);
// The state tax withheld of the column `Tax` and the state income of the
// column `Income`, whatever the line, in a state filing or a federal one
// (1099-MISC, 1099-NEC): each form type names its boxes,
// stateTaxAndIncome<moneyColumnOf(box("16")), moneyColumnOf(box("18"))>.
template <Money Tax, Money Income>
PayeeStateData stateTaxAndIncome(const DollarsRow& d, bool, int) {
    PayeeStateData s;
    s.stateTax = d[Tax];
    s.stateIncome = d[Income];
    return s;
}

// What a form type gives a state filing: which of its amount records a state
// takes and by which state line, the state amounts each record reports, and
// the facts of the form type that the states' rules read.
struct FireState {
    enum class Lines {
        Every,           // a state filing takes every record
        NamedByStateId,  // only a record whose state id (St_Idnum) names the state
        TwoLines,        // a record by the first of its two state ids (St_Idnum, St_IdnumB) that names the state
    };
    Lines lines = Lines::Every;
    // The state and local tax withheld and the state income of a record, of
    // its state line `line` (1 or 2) in a state filing; `stateFiling` false:
    // what a federal record reports.
    PayeeStateData (*amounts)(const DollarsRow& d, bool stateFiling, int line) = &stateTaxWithheld;
    // The columns `amounts` reads (null after the last).
    std::array<const char*, 8> columns = {"StateTaxWH"};
    // The state's special data entries are written for the form type.
    bool specialEntries = false;
    // The form type reports a state income (1099-MISC, 1099-NEC, 1099-R): the
    // states that take only such forms write their entries for it, and the
    // entries carry the income (else twelve zeros).
    bool reportsStateIncome = false;
    // Oregon's entries for a payer reporting by SSN carry the state income.
    bool oregonIncome = false;
    // The states' rules for Form 1099-R: its messages and entries of Iowa and
    // North Carolina, Oregon's BIN, Indiana's county, Connecticut's income.
    bool retirementRules = false;
};

struct FireForm {
    // Amount codes 1 to 9, A to H and J (amountCodes).
    AmountCodeSources codes;
    // The record's fields after the payee's address (positions 544 on); a
    // state filing may write more of them than a federal one.
    BLayout (*tail)(bool stateFiling);
    // The columns the tail reads beside the amounts, separated by blanks.
    const char* tailColumns;
    // The A record's type of return; nullptr: the form type code and a blank.
    const char* typeOfReturn = nullptr;
    // The amount codes whose amounts may be negative, the items that reflect
    // a loss ("9ABC"); nullptr: none. Every other amount is refused when
    // negative.
    const char* lossCodes = nullptr;
    // The code column whose "Y" sets the direct sales indicator; nullptr:
    // the form type has none.
    const char* directSales = nullptr;
    FireState state = {};
    // Refuses an amount record the form type cannot file (throws
    // filing::RunStop with its message); nullptr: every record can be filed.
    void (*checkRecord)(const DollarsRow& d, const QString& payeeName) = nullptr;
};

// The filing part of a form type code; nullptr for a form type the run does
// not file, or an unknown code.
const FireForm* fireFormOf(QStringView formCode);

// The fields several tails share, and the readers they are written with.
namespace tail {

// The names a tail's fields are written with.
using filing::PadField;
using filing::layout::FieldValue;
using K = filing::layout::Kind;
namespace layout = filing::layout;

QString trimmed(const QString& s);
QString trimmedRight(const QString& s);
// `yes` when `on`, else a blank.
QString mark(bool on, const char* yes = "1");
// DSC_1 .. DSC_5 of the record.
QString dsc(const BCtx& c, int n);
bool dscIs(const BCtx& c, int n, const char* v);
bool dscTrimmedIs(const BCtx& c, int n, const char* v);
// A date kept as text (YYYYMMDD), without blanks around it.
QString textDate(const QString& s);
// A year kept as text; "0000" or nothing is blank.
QString yearOrBlank(const QString& y);

BField secondTinNotice();
BField fatcaAt(int pos);
BField specialEntries();
BField cfsf();
BLayout taxWithheld();
BLayout zeroTaxWithheld();
BField cusipAt(int pos);
BField dateOf(int pos, const char* caption);
BField description(int pos, const char* caption);
BField indicator(int pos, const char* caption, bool (*on)(const BCtx&));
BField directSalesAt547();

}  // namespace tail

}  // namespace tw::f1099::efile
