/*
 * Turns the current row of a recordset into an employer, employee or W-2 amount row and judges it
 * by the stored-value rules built here. A reader looks up its column positions once, when it is
 * constructed, and then reads row after row through them. A value that breaks a rule does not stop
 * the read: its description goes into the row's `refused` text, which requireStored later turns
 * into a refusal. The last functions check that a W-2, its employee and its employer belong
 * together.
 */
#include "w2/W2Rows.h"

#include "w2/Box12Codes.h"
#include "w2/W2Boxes.h"

#include "filing/StateTable.h"
#include "platform/core/Value.h"
#include "platform/db/Database.h"

#include <QSet>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace tw::w2 {

namespace {

using tw::Currency;
using db::ColumnRule;
using db::StoredKind;
using db::TableRules;

// ---- The rules of the stored rows ----

QStringList offeredBox12Codes() {
    // The codes of the amount screen's lists, and none at all (a new row's).
    QStringList codes{QString()};
    // A table entry without a caption is no choice of the lists, so it is left out and the code
    // rule does not offer it.
    for (const Box12Code& c : box12CodeTable())
        if (c.caption) codes << QLatin1String(c.code);
    return codes;
}

QStringList stateLineCodes() {
    // The W-2 screen's state field takes a Postal Service abbreviation, or
    // is left blank (its two blanks, or nothing).
    QStringList codes{QString(), QStringLiteral(" "), QStringLiteral("  ")};
    codes << filing::postalAbbreviations();
    return codes;
}

const TableRules& rulesOfEmployers() {
    // Built on the first call and kept from then on, so the readers and the registration share one
    // instance.
    static const TableRules t{
        QStringLiteral("Employers"),
        QStringLiteral("the employer screen"),
        {
            {QStringLiteral("IdType"), QStringLiteral("Tax Id Type"), StoredKind::Code,
             {QStringLiteral("1"), QStringLiteral("2")}, QStringLiteral("1 (EIN) or 2 (SSN)")},
            {QStringLiteral("TypePayer"), QStringLiteral("Kind of Employer"), StoredKind::Code,
             QStringLiteral("R F M A X H Q T").split(QLatin1Char(' ')) << QString(),
             QStringLiteral("one of R, F, M, A, X, H, Q and T in capitals, or none")},
            {QStringLiteral("Country"), QStringLiteral("US Address Y/N"), StoredKind::Presence, {},
             QStringLiteral("Y for a US address or another letter for a foreign one, never no value")},
            {QStringLiteral("Pyr_Taxid"), QStringLiteral("ID #"), StoredKind::Digits, {}, QStringLiteral("its digits")},
        },
        // Save keeps exactly one kind-of-employer box ticked (tickedW3Kinds).
        {{QStringLiteral("(IFNULL(W3_501c_non_govt, 0) <> 0) + (IFNULL(W3_Non_501c_STLocal, 0) <> 0) + "
                         "(IFNULL(W3_501c_STLocal, 0) <> 0) + (IFNULL(W3_FedGovt, 0) <> 0) + "
                         "(IFNULL(W3_NoneApply, 0) <> 0) = 1"),
          QStringLiteral("exactly one of its \"Type of Employer - Check only one\" boxes ticked")}},
    };
    return t;
}

const TableRules& rulesOfEmployees() {
    static const TableRules t{
        QStringLiteral("Employees"),
        QStringLiteral("the employee screen"),
        {
            {QStringLiteral("USAddress"), QStringLiteral("US address check box"), StoredKind::Presence, {},
             QStringLiteral("Yes or No, never no value")},
            {QStringLiteral("State"), QStringLiteral("State"), StoredKind::Code,
             filing::postalAbbreviations() + QStringList{QString()},
             QStringLiteral("a state of its State list in capitals, or none")},
            {QStringLiteral("SSN"), QStringLiteral("SSN"), StoredKind::Digits, {}, QStringLiteral("its digits")},
        },
    };
    return t;
}

const TableRules& rulesOfW2Amounts() {
    // The column rules come from the box table: the four box 12 codes first, then the two state
    // codes. The row rules are numbered 1 to 4, and the letter is derived from the number: n = 3
    // gives Box13Desc3, Box13Amt3 and 'a' + 2, so "box 12c".
    static const TableRules t = [] {
        TableRules r{QStringLiteral("W2Dollars"), QStringLiteral("the W-2 screen"), {}};
        const QStringList codes = offeredBox12Codes();
        for (const W2Box& b : w2Boxes())
            if (b.printedAs == PrintedAs::Code)
                r.columns.push_back({QLatin1String(b.column), QStringLiteral("box %1").arg(QLatin1String(b.box)),
                                     StoredKind::Code, codes,
                                     QStringLiteral("a code of its box 12 list as the list writes it (\"D \", \"AA\"), "
                                                    "or none")});
        // The screen files and prints a box 12 amount by its code: an amount
        // beside no code is stored by no screen (and filed by no record).
        for (int n = 1; n <= 4; ++n)
            r.rows.push_back({QStringLiteral("NOT (TRIM(IFNULL(Box13Desc%1, '')) = '' AND IFNULL(Box13Amt%1, 0) <> 0)").arg(n),
                              QStringLiteral("a code beside its box 12%1 amount").arg(QChar(u'a' + n - 1))});
        // A state's ID number is printed as StateText too, so only the ending of the box name
        // tells them apart: "15a state" and "15b state" get the rule, "15a id" and "15b id" do
        // not.
        const QStringList states = stateLineCodes();
        for (const W2Box& b : w2Boxes())
            if (b.part == BoxPart::StateLine && b.printedAs == PrintedAs::StateText &&
                QLatin1String(b.box).endsWith(QLatin1String("state")))
                r.columns.push_back({QLatin1String(b.column), QStringLiteral("box %1").arg(QLatin1String(b.box)),
                                     StoredKind::Code, states,
                                     QStringLiteral("a state's Postal Service abbreviation in capitals, or none")});
        return r;
    }();
    return t;
}

// The rule of a column, by name, of a table above.
const ColumnRule& ruleOf(const TableRules& t, const char* column) {
    // The column must have a rule in `t`, since the pointer is used without a test. Callers pass
    // names that stand in the tables above.
    return *t.rule(QLatin1String(column));
}

// A code refused in words, or nothing for one the screen stores.
void checkCode(const TableRules& t, const ColumnRule& r, const QString& text, QString& refused) {
    // Only the first refusal of a row is kept, so the order of the checks decides which one is
    // reported. The caller must hand in an empty `refused` for each new row.
    if (refused.isEmpty() && !r.holdsCode(text)) refused = db::refusedValueText(t, r, db::shownValue(Value(text)));
}
// A cell of a mark without a value, in words.
void checkPresent(const TableRules& t, const ColumnRule& r, bool present, QString& refused) {
    // The cell has no value to show, so the message is made with an empty Value.
    if (refused.isEmpty() && !present) refused = db::refusedValueText(t, r, db::shownValue(Value()));
}

// Whether the current row's cell `i` holds a value.
// A column the set does not hold is not judged.
bool holdsValueAt(const db::Recordset& rs, int i) { return i < 0 || !rs.valueRef(i).isNull(); }

// The country's presence is passed in because the rule is about the cell having a value, which is
// asked of the recordset and not of the text read into the row. The digits rule of Pyr_Taxid takes
// no part here.
void checkEmployer(const EmployerRow& e, bool countryPresent, QString& refused) {
    const TableRules& t = rulesOfEmployers();
    checkCode(t, ruleOf(t, "IdType"), e.idType, refused);
    checkCode(t, ruleOf(t, "TypePayer"), e.typePayer, refused);
    checkPresent(t, ruleOf(t, "Country"), countryPresent, refused);
    // The same condition as the SQL row rule of rulesOfEmployers, counted on the row already read.
    // The two must name the same five columns. With two boxes ticked the message says "2", with
    // none it says "none".
    if (const int ticked = tickedW3Kinds(e); refused.isEmpty() && ticked != 1)
        refused = QStringLiteral("its \"Type of Employer - Check only one\" boxes (columns W3_501c_non_govt, "
                                 "W3_Non_501c_STLocal, W3_501c_STLocal, W3_FedGovt and W3_NoneApply of the table "
                                 "Employers) hold %1 ticked, which the employer screen does not store; it stores "
                                 "exactly one ticked")
                      .arg(ticked == 0 ? QStringLiteral("none") : QString::number(ticked));
}

// Presence of the address mark comes before the state, so a row failing both is reported for
// USAddress.
void checkEmployee(const EmployeeRow& e, bool usAddressPresent, QString& refused) {
    const TableRules& t = rulesOfEmployees();
    checkPresent(t, ruleOf(t, "USAddress"), usAddressPresent, refused);
    checkCode(t, ruleOf(t, "State"), e.state, refused);
}

// The text and Yes/No columns of a row, each with the field it is read into
// (the keys, the amounts and the numbered box and state columns are read on
// their own).
template <class Row>
struct Columns {
    // Pairs a column name with a pointer to the row's member, so one loop can fill any row type.
    struct Text {
        const char* column;
        QString Row::*field;
    };
    struct Flag {
        const char* column;
        bool Row::*field;
    };
    std::vector<Text> texts;
    std::vector<Flag> flags = {};

    // Texts first, then flags. fieldsAt and readRow walk the columns in this same order and count
    // along, so a change of order here must be made in all three.
    void names(QStringList& out) const {
        for (const Text& c : texts) out << QString::fromLatin1(c.column);
        for (const Flag& c : flags) out << QString::fromLatin1(c.column);
    }
};

// An entry here is enough to have a column named, located and read. EmployerNo is missing because
// it is a whole number and is read ahead of these. It takes position 0, the 25 texts take 1 to 25
// and the flags start at 26.
const Columns<EmployerRow> kEmployerColumns{
    {
        {"IdType", &EmployerRow::idType},
        {"Pyr_Taxid", &EmployerRow::ein},
        {"EmployerName1", &EmployerRow::name1},
        {"EmployerName2", &EmployerRow::name2},
        {"AddressLine1", &EmployerRow::locationAddress},
        {"AddressLine2", &EmployerRow::deliveryAddress},
        {"City", &EmployerRow::city},
        {"State", &EmployerRow::state},
        {"EmployerZipCode", &EmployerRow::zip},
        {"EmployerZipCodeExt", &EmployerRow::zipExtension},
        {"EmployerZip", &EmployerRow::foreignZip},
        {"Country", &EmployerRow::country},
        {"ForeignPostalCode", &EmployerRow::foreignPostalCode},
        {"ForeignCountryCode", &EmployerRow::foreignCountryCode},
        {"TypePayer", &EmployerRow::typePayer},
        {"DIPP_No", &EmployerRow::dippNo},
        {"FLIPP_No", &EmployerRow::flippNo},
        {"EstabNo", &EmployerRow::estabNo},
        {"NameOfSigner", &EmployerRow::signerName},
        {"TitleOfSigner", &EmployerRow::signerTitle},
        {"ContactName", &EmployerRow::contactName},
        {"ContactPhone", &EmployerRow::contactPhone},
        {"ContactFax", &EmployerRow::contactFax},
        {"EMailAddress", &EmployerRow::emailAddress},
        {"StateId", &EmployerRow::stateId},
    },
    {
        {"ThirdPartySickPayer", &EmployerRow::thirdPartySickPayer},
        {"W3_NoneApply", &EmployerRow::w3NoneApply},
        {"W3_501c_non_govt", &EmployerRow::w3_501cNonGovt},
        {"W3_Non_501c_STLocal", &EmployerRow::w3Non501cStLocal},
        {"W3_501c_STLocal", &EmployerRow::w3_501cStLocal},
        {"W3_FedGovt", &EmployerRow::w3FedGovt},
        {"Both941and3rdParty", &EmployerRow::both941And3rdParty},
    },
};

// EmployeeNo and EmployerNo come before these, at positions 0 and 1. DepartmentNo therefore stands
// at 2, and USAddress, the first flag after 15 texts, at 17.
const Columns<EmployeeRow> kEmployeeColumns{
    {
        {"DepartmentNo", &EmployeeRow::departmentNo},
        {"SSN", &EmployeeRow::ssn},
        {"FirstName", &EmployeeRow::firstName},
        {"MiddleName", &EmployeeRow::middleName},
        {"LastName", &EmployeeRow::lastName},
        {"Suffix", &EmployeeRow::suffix},
        {"AddressLine1", &EmployeeRow::locationAddress},
        {"AddressLine2", &EmployeeRow::deliveryAddress},
        {"City", &EmployeeRow::city},
        {"State", &EmployeeRow::state},
        {"ZipCode", &EmployeeRow::zip},
        {"ZipCodeExtension", &EmployeeRow::zipExtension},
        {"ForeignState", &EmployeeRow::foreignState},
        {"ForeignPostalCode", &EmployeeRow::foreignPostalCode},
        {"ForeignCountryCode", &EmployeeRow::foreignCountryCode},
    },
    {
        {"USAddress", &EmployeeRow::usAddress},
        {"StatEmp", &EmployeeRow::statutory},
        {"PenPlan", &EmployeeRow::retirementPlan},
        {"LegalRep", &EmployeeRow::thirdPartySickPay},
    },
};

// Where the text and Yes/No columns of `cols` stand in a set, in the
// reader's order from `k` on.
template <class Row>
RowFields<Row> fieldsAt(const std::vector<int>& at, size_t k, const Columns<Row>& cols) {
    // `k` starts behind the whole-number columns: 1 for employers, 2 for employees. A position of
    // -1 is carried over as it is, and readRow deals with it.
    RowFields<Row> f;
    for (const auto& c : cols.texts) f.texts.emplace_back(at[k++], c.field);
    for (const auto& c : cols.flags) f.flags.emplace_back(at[k++], c.field);
    return f;
}

// Reads the columns before `fields` (whole numbers, at `numbers`) and then
// `fields` of the current row into `row`, the texts into the buffers they
// have. A column the set does not hold raises the error of reading it by
// name.
template <class Row>
void readRow(const db::Recordset& rs, const QStringList& names, std::initializer_list<std::pair<int, qint64 Row::*>> numbers,
             const RowFields<Row>& fields, Row& row) {
    // The lookup by name is made only for the error it raises; its result is dropped.
    const auto missing = [&](int k) { (void)rs.value(names[k]); };
    // Counts through `names` across all three loops, so that an absent column is reported under
    // its own name. It has to advance for every column, held or not, and `numbers` must list its
    // columns in the order of `names`.
    int k = 0;
    for (const auto& [i, field] : numbers) {
        // The check must come before the read, which would otherwise be given the position -1.
        if (i < 0) missing(k);
        row.*field = rs.longAt(i);
        ++k;
    }
    // For an employee `k` is 2 here, the position of DepartmentNo.
    for (const auto& [i, field] : fields.texts) {
        if (i < 0) missing(k);
        rs.textAt(i, row.*field);
        ++k;
    }
    for (const auto& [i, field] : fields.flags) {
        if (i < 0) missing(k);
        row.*field = rs.flagAt(i);
        ++k;
    }
}

}  // namespace

// The columns each reader reads, in the order it reads them.
const QStringList& employerColumnNames() {
    // EmployerNo has to stay first: EmployerReader takes its key from position 0 and the remaining
    // fields from 1 on.
    static const QStringList names = [] {
        QStringList n{QStringLiteral("EmployerNo")};
        kEmployerColumns.names(n);
        return n;
    }();
    return names;
}
const QStringList& employeeColumnNames() {
    // The two keys have to stay first and in this order: EmployeeReader takes them from positions
    // 0 and 1, and its key() reports a missing column as names()[0].
    static const QStringList names = [] {
        QStringList n{QStringLiteral("EmployeeNo"), QStringLiteral("EmployerNo")};
        kEmployeeColumns.names(n);
        return n;
    }();
    return names;
}
const QStringList& amountColumnNames() {
    // One name per box, in the table's order, so position k here is also position k in w2Boxes().
    // W2AmountReader depends on that match.
    static const QStringList names = [] {
        QStringList n;
        for (const W2Box& b : w2Boxes()) n << QString::fromLatin1(b.column);
        return n;
    }();
    return names;
}
namespace {

// The amount columns of the boxes of `parts`.
QStringList amountColumnsOf(std::initializer_list<BoxPart> parts) {
    // The result follows the order of the box table, whatever the order of `parts`.
    QStringList n;
    for (const W2Box& b : w2Boxes())
        if (std::find(parts.begin(), parts.end(), b.part) != parts.end()) n << QString::fromLatin1(b.column);
    return n;
}

}  // namespace

const QStringList& federalAmountColumnNames() {
    // The state lines' codes too: a W-2 whose state line names no state
    // stops the federal run as it stops every other run.
    static const QStringList names = [] {
        // The federal box 12 codes have rules as well but are already in the list, so the loop
        // takes only the other parts. That adds Box16AState and Box16BState at the end; no box 14
        // column has a rule.
        QStringList n = amountColumnsOf({BoxPart::Federal});
        for (const W2Box& b : w2Boxes())
            if (b.part != BoxPart::Federal && rulesOfW2Amounts().rule(QLatin1String(b.column)))
                n << QString::fromLatin1(b.column);
        return n;
    }();
    return names;
}

const QStringList& stateAmountColumnNamesWithoutBox14() {
    // A set selected with these names lacks the box 14 columns, which W2AmountReader then fills
    // with empty texts and zero amounts, unless it reads whole rows and raises an error instead.
    static const QStringList names = amountColumnsOf({BoxPart::Federal, BoxPart::StateLine});
    return names;
}

RowReader::RowReader(const db::Recordset& rs, const QStringList& names, bool wholeRow)
    : rs_(rs), names_(names), wholeRow_(wholeRow) {
    // One position per name, -1 for a column the set lacks, so `indexes_` and `names_` stay
    // parallel and the names need not be looked up for each row.
    indexes_.reserve(size_t(names.size()));
    for (const QString& n : names) indexes_.push_back(rs.fieldIndex(n));
}

namespace {
// Where a column of `names` stands in a set (-1: the set does not hold it).
int indexIn(const RowReader& r, const char* column) {
    // Gives -1 in two cases: the reader does not know the column, or the set does not hold it.
    const qsizetype k = r.names().indexOf(QLatin1String(column));
    return k < 0 ? -1 : r.indexes()[size_t(k)];
}
}  // namespace

// The base class is constructed first, so indexes() is already filled when the fields are set up
// from it.
EmployerReader::EmployerReader(const db::Recordset& rs)
    : RowReader(rs, employerColumnNames()), employerNo_(indexes()[0]), country_(indexIn(*this, "Country")),
      fields_(fieldsAt(indexes(), 1, kEmployerColumns)) {}
EmployerRow EmployerReader::read() const {
    EmployerRow e;
    readRow(recordset(), names(), {{employerNo_, &EmployerRow::employerNo}}, fields_, e);
    // The refusal stays in the row and is not raised here, so the caller can still name the record
    // when it passes the text to requireStored.
    checkEmployer(e, holdsValueAt(recordset(), country_), e.refused);
    return e;
}

// The employee reader reads only what the set holds, in one pass over its
// columns: a run reads every row of an employer through it.
EmployeeReader::EmployeeReader(const db::Recordset& rs)
    : RowReader(rs, employeeColumnNames()), employeeNo_(indexes()[0]), employerNo_(indexes()[1]),
      usAddress_(indexIn(*this, "USAddress")), fields_(fieldsAt(indexes(), 2, kEmployeeColumns)) {}
EmployeeRow EmployeeReader::read() const {
    EmployeeRow e;
    // Goes through the overload that refills a given row; a loop over many employees can call that
    // one with the same row and reuse its text buffers.
    read(e);
    return e;
}
void EmployeeReader::read(EmployeeRow& e) const {
    readRow(recordset(), names(), {{employeeNo_, &EmployeeRow::employeeNo}, {employerNo_, &EmployeeRow::employerNo}},
            fields_, e);
    // A reused row still holds the refusal of the row before. Since the checks keep a refusal they
    // find, it must be cleared first, or one bad employee would mark every one after it.
    e.refused.clear();
    checkEmployee(e, holdsValueAt(recordset(), usAddress_), e.refused);
}
qint64 EmployeeReader::key() const {
    // Reads the employee number alone, with none of the other columns read or judged. A set
    // without the column raises the error of reading it by name.
    if (employeeNo_ < 0) (void)recordset().value(names()[0]);
    return recordset().longAt(employeeNo_);
}

// RecordNo is no box of the table, so its position is looked up apart from the others.
W2AmountReader::W2AmountReader(const db::Recordset& rs, bool wholeRow)
    : RowReader(rs, amountColumnNames(), wholeRow), recordNo_(rs.fieldIndex(QStringLiteral("RecordNo"))) {
    qsizetype k = 0;
    for (const W2Box& b : w2Boxes()) {
        const int i = indexes()[size_t(k)];
        // The columns are sorted once into those to read and those to default. A present one keeps
        // its position in the set, its box and its place in the names, the last for reporting an
        // amount without a value.
        if (i >= 0) present_.push_back({i, &b, k});
        else absent_.push_back(k);
        // Only columns the set holds are judged later; an absent code would be nothing but its
        // default. The order is that of the box table, so Box13Desc1 is checked first and
        // Box16BState last.
        if (i >= 0)
            if (const db::ColumnRule* r = rulesOfW2Amounts().rule(QLatin1String(b.column))) coded_.push_back({&b, r});
        ++k;
    }
}
W2AmountRow W2AmountReader::read() const {
    W2AmountRow w;
    read(w);
    return w;
}
void W2AmountReader::read(W2AmountRow& w) const {
    const db::Recordset& rs = recordset();
    // 0 stands for an unknown record number; w2RecordName then leaves the number out.
    w.recordNo = recordNo_ < 0 ? 0 : rs.longAt(recordNo_);
    // The list is appended to below, so a reused row has to start with an empty one.
    w.amountsWithoutValue.clear();
    // A box of a column the set does not hold: its default, or the error of
    // reading it by name where the reader reads whole rows.
    for (qsizetype k : absent_) {
        // Where whole rows are read this raises the error, so the defaults below are for readers
        // of partial sets.
        if (wholeRow()) (void)rs.value(names()[k]);
        const W2Box& b = w2Boxes()[size_t(k)];
        // The defaults are written on every read, since the caller's row may still hold values
        // from earlier use.
        switch (b.kind) {
        case BoxKind::Key: b.key(w) = 0; break;
        case BoxKind::Flag: b.flag(w) = false; break;
        case BoxKind::Text: b.text(w).clear(); break;
        case BoxKind::Amount: b.amount(w) = Currency(); break;
        }
    }
    for (const Step& s : present_) switch (s.box->kind) {
        case BoxKind::Key: s.box->key(w) = rs.longAt(s.index); break;
        case BoxKind::Flag: s.box->flag(w) = rs.flagAt(s.index); break;
        case BoxKind::Text: rs.textAt(s.index, s.box->text(w)); break;
        case BoxKind::Amount: {
            // An amount without a value reads as 0 and is named in the row's
            // list of such columns.
            Currency c;
            // `c` starts at zero and is stored in either case. The column's name is what lets a
            // caller tell a missing amount from a stored 0.
            if (!rs.moneyAt(s.index, c)) w.amountsWithoutValue << names()[s.name];
            s.box->amount(w) = c;
            break;
        }
        }
    // The codes the set holds, each one its screen stores.
    w.refused.clear();
    // All values must be in the row before this point, as the checks read the row and not the
    // recordset.
    for (const auto& [box, rule] : coded_) checkCode(rulesOfW2Amounts(), *rule, box->text(w), w.refused);
    // And a code beside every box 12 amount.
    for (size_t i = 0; i < w.box12.size() && w.refused.isEmpty(); ++i) {
        // The same condition as the SQL row rules of rulesOfW2Amounts, so both must change
        // together. A code of blanks counts as none, and a line without a code passes if its
        // amount is zero. The loop ends at the first refusal, including one left by the code
        // checks above.
        const Box12Entry& e = w.box12[i];
        if (!e.code.trimmed().isEmpty() || e.amount.isZero()) continue;
        // For i = 2 the line is 'c' and the columns are Box13Desc3 and Box13Amt3; a single arg
        // fills both %2 places.
        const QChar line(u'a' + int(i));
        w.refused = QStringLiteral("its box 12%1 (columns Box13Desc%2 and Box13Amt%2 of the table W2Dollars) holds the "
                                   "amount %3 without a code, which the W-2 screen does not store; it stores a code "
                                   "beside every box 12 amount")
                        .arg(line)
                        .arg(i + 1)
                        .arg(e.amount.toPlainString());
    }
}

// These hand out the same instances the readers judge by, so outside users cannot work from a
// differing set of rules.
const db::TableRules& employerRules() { return rulesOfEmployers(); }
const db::TableRules& employeeRules() { return rulesOfEmployees(); }
const db::TableRules& w2AmountRules() { return rulesOfW2Amounts(); }

void registerW2StoredRules() {
    // Asking for the references builds any table that has not been used yet, so no earlier call is
    // needed.
    for (const TableRules* t : {&rulesOfEmployers(), &rulesOfEmployees(), &rulesOfW2Amounts()})
        db::registerStoredRules(*t);
}

void requireStored(const QString& refused, const QString& record, const QString& screen) {
    if (refused.isEmpty()) return;
    // The parts form one sentence: `refused` must therefore begin in the middle of a sentence and
    // carry no full stop of its own.
    db::refuseStoredValue(record + QStringLiteral(": ") + refused + QStringLiteral(". ") + db::storedValueAdvice(screen));
}

QString employerRecordName(const EmployerRow& e) {
    return QStringLiteral("Employer %1 (No. %2)").arg(e.name1.trimmed()).arg(e.employerNo);
}

QString employeeRecordName(const EmployeeRow& e) {
    // The outer trim removes the joining blank when the first or last name is empty.
    const QString name = (e.firstName.trimmed() + QLatin1Char(' ') + e.lastName.trimmed()).trimmed();
    // The blank before the bracket travels with the name, so an employee without one reads
    // "employee (No. 7)" with a single blank.
    return QStringLiteral("employee %1(No. %2)").arg(name.isEmpty() ? QString() : name + QLatin1Char(' ')).arg(e.employeeNo);
}

QString w2RecordName(const W2AmountRow& w) {
    return w.recordNo > 0 ? QStringLiteral("its W-2 record %1").arg(w.recordNo) : QStringLiteral("its W-2");
}

namespace {
// Shared by the three refusals below that concern a W-2 and its owner.
const QString kOwnerAdvice =
    QStringLiteral("The W-2 screen stores a W-2 under an employee of its own employer: delete the W-2 on the W-2 "
                   "screen and enter it again under its employee, or restore a backup whose W-2s stand under their "
                   "employees.");
}  // namespace

void refuseW2WithoutItsEmployee(const QString& employerRecord, qint64 recordNo, qint64 employeeNo) {
    // The record part brings its own trailing blank: record 5 gives "its W-2 record 5 (column",
    // and a number of 0 or less gives "its W-2 (column".
    db::refuseStoredValue(
        QStringLiteral("%1: its W-2 %2(column EmployerNo of the table W2Dollars) names employee No. %3, who is not "
                       "one of its employees. %4")
            .arg(employerRecord, recordNo > 0 ? QStringLiteral("record %1 ").arg(recordNo) : QString())
            .arg(employeeNo)
            .arg(kOwnerAdvice));
}

void requireW2sUnderTheirEmployees(db::Database& db, const EmployerRow& employer, OwnerCheck check) {
    // Both ways, each by its index: the employer's W-2s whose employee is
    // not its own, and its employees' W-2s held under another employer.
    const Value no(employer.employerNo);
    // This query is used alone or as the second half of the union below. Results are read by
    // position, so both halves must select the same six values in the same order. In the union,
    // its closing LIMIT 1 holds for the whole result.
    const QString heldElsewhere =
        QStringLiteral("SELECT w.RecordNo, w.EmployeeNo, w.EmployerNo, e.EmployerNo, e.FirstName, e.LastName "
                       "FROM Employees AS e INNER JOIN W2Dollars AS w ON w.EmployeeNo = e.EmployeeNo "
                       "WHERE e.EmployerNo = ? AND w.EmployerNo <> e.EmployerNo LIMIT 1");
    // The union contains two parameter marks, one in each half, so the employer number is bound
    // twice; the short form has one.
    auto rs = check == OwnerCheck::HeldElsewhere
                  ? db.OpenForwardOnly(heldElsewhere, {no})
                  : db.OpenForwardOnly(
                        QStringLiteral("SELECT w.RecordNo, w.EmployeeNo, w.EmployerNo, e.EmployerNo AS Owner, "
                                       "e.FirstName, e.LastName FROM W2Dollars AS w LEFT JOIN Employees AS e ON "
                                       "e.EmployeeNo = w.EmployeeNo WHERE w.EmployerNo = ? AND (e.EmployeeNo IS NULL OR "
                                       "e.EmployerNo <> w.EmployerNo) UNION ALL ") +
                            heldElsewhere,
                        {no, no});
    // No row means that no W-2 breaks the rule. Otherwise the one row fetched is reported, even if
    // there are more.
    if (rs->Eof()) return;
    const qint64 recordNo = rs->value(0).toLong(), employeeNo = rs->value(1).toLong(), heldUnder = rs->value(2).toLong();
    const QString record = employerRecordName(employer);
    // Tells which half found the row. For employer 3, a W-2 held under 3 whose employee is unknown
    // or belongs to 5 is reported here; a W-2 held under 5 whose employee belongs to 3 goes on to
    // the message below.
    if (rs->value(3).isNull() || heldUnder == employer.employerNo)
        refuseW2WithoutItsEmployee(record, recordNo, employeeNo);
    // Only the three fields that employeeRecordName uses are filled, enough to word the message
    // without reading the employee's row.
    EmployeeRow e;
    e.employeeNo = employeeNo;
    e.firstName = rs->value(4).toString();
    e.lastName = rs->value(5).toString();
    db::refuseStoredValue(QStringLiteral("%1: the W-2 record %2 of its %3 is held under employer No. %4 (column "
                                         "EmployerNo of the table W2Dollars). %5")
                              .arg(record)
                              .arg(recordNo)
                              .arg(employeeRecordName(e))
                              .arg(heldUnder)
                              .arg(kOwnerAdvice));
}

void requireW2UnderItsEmployee(const EmployerRow& employer, const EmployeeRow& employee, const W2AmountRow& w2) {
    // Works on rows already read, without a query. All three comparisons are needed: a W-2 can
    // name the right employee and still stand under another employer, or the employee's own row
    // can.
    if (w2.employerNo == employer.employerNo && employee.employerNo == employer.employerNo &&
        w2.employeeNo == employee.employeeNo)
        return;
    // The message gives the W-2's two keys and the employee's employer, so it shows which of the
    // three comparisons failed.
    db::refuseStoredValue(QStringLiteral("%1, %2: %3 is held under employer No. %4 and employee No. %5 (columns "
                                         "EmployerNo and EmployeeNo of the table W2Dollars), the employee under "
                                         "employer No. %6. %7")
                              .arg(employerRecordName(employer), employeeRecordName(employee), w2RecordName(w2))
                              .arg(w2.employerNo)
                              .arg(w2.employeeNo)
                              .arg(employee.employerNo)
                              .arg(kOwnerAdvice));
}

int tickedW3Kinds(const EmployerRow& e) {
    // Gives 0 to 5, of which checkEmployer accepts only 1.
    return int(e.w3_501cNonGovt) + int(e.w3Non501cStLocal) + int(e.w3_501cStLocal) + int(e.w3FedGovt) +
           int(e.w3NoneApply);
}

// These three build a reader for a single row, looking up every column name on each call. A loop
// over many rows should construct the reader once and call its read().
EmployerRow readEmployer(const db::Recordset& rs) { return EmployerReader(rs).read(); }
EmployeeRow readEmployee(const db::Recordset& rs) { return EmployeeReader(rs).read(); }
W2AmountRow readW2Amounts(const db::Recordset& rs) { return W2AmountReader(rs).read(); }

}  // namespace tw::w2
