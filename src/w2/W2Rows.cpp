#include "w2/W2Rows.h"

#include "w2/W2Boxes.h"

#include "platform/core/Value.h"
#include "platform/db/Database.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace tw::w2 {

namespace {

using tw::Currency;

// The text and Yes/No columns of a row, each with the field it is read into
// (the keys, the amounts and the numbered box and state columns are read on
// their own).
template <class Row>
struct Columns {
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

    void names(QStringList& out) const {
        for (const Text& c : texts) out << QString::fromLatin1(c.column);
        for (const Flag& c : flags) out << QString::fromLatin1(c.column);
    }
};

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
    const auto missing = [&](int k) { (void)rs.value(names[k]); };
    int k = 0;
    for (const auto& [i, field] : numbers) {
        if (i < 0) missing(k);
        row.*field = rs.longAt(i);
        ++k;
    }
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
    static const QStringList names = [] {
        QStringList n{QStringLiteral("EmployerNo")};
        kEmployerColumns.names(n);
        return n;
    }();
    return names;
}
const QStringList& employeeColumnNames() {
    static const QStringList names = [] {
        QStringList n{QStringLiteral("EmployeeNo"), QStringLiteral("EmployerNo")};
        kEmployeeColumns.names(n);
        return n;
    }();
    return names;
}
const QStringList& amountColumnNames() {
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
    QStringList n;
    for (const W2Box& b : w2Boxes())
        if (std::find(parts.begin(), parts.end(), b.part) != parts.end()) n << QString::fromLatin1(b.column);
    return n;
}

}  // namespace

const QStringList& federalAmountColumnNames() {
    static const QStringList names = amountColumnsOf({BoxPart::Federal});
    return names;
}

const QStringList& stateAmountColumnNamesWithoutBox14() {
    static const QStringList names = amountColumnsOf({BoxPart::Federal, BoxPart::StateLine});
    return names;
}

RowReader::RowReader(const db::Recordset& rs, const QStringList& names, bool wholeRow)
    : rs_(rs), names_(names), wholeRow_(wholeRow) {
    indexes_.reserve(size_t(names.size()));
    for (const QString& n : names) indexes_.push_back(rs.fieldIndex(n));
}

EmployerReader::EmployerReader(const db::Recordset& rs)
    : RowReader(rs, employerColumnNames()), employerNo_(indexes()[0]), fields_(fieldsAt(indexes(), 1, kEmployerColumns)) {}
EmployerRow EmployerReader::read() const {
    EmployerRow e;
    readRow(recordset(), names(), {{employerNo_, &EmployerRow::employerNo}}, fields_, e);
    return e;
}

// The employee reader reads only what the set holds, in one pass over its
// columns: a run reads every row of an employer through it.
EmployeeReader::EmployeeReader(const db::Recordset& rs)
    : RowReader(rs, employeeColumnNames()), employeeNo_(indexes()[0]), employerNo_(indexes()[1]),
      fields_(fieldsAt(indexes(), 2, kEmployeeColumns)) {}
EmployeeRow EmployeeReader::read() const {
    EmployeeRow e;
    read(e);
    return e;
}
void EmployeeReader::read(EmployeeRow& e) const {
    readRow(recordset(), names(), {{employeeNo_, &EmployeeRow::employeeNo}, {employerNo_, &EmployeeRow::employerNo}},
            fields_, e);
}
qint64 EmployeeReader::key() const {
    if (employeeNo_ < 0) (void)recordset().value(names()[0]);
    return recordset().longAt(employeeNo_);
}

W2AmountReader::W2AmountReader(const db::Recordset& rs, bool wholeRow) : RowReader(rs, amountColumnNames(), wholeRow) {
    qsizetype k = 0;
    for (const W2Box& b : w2Boxes()) {
        const int i = indexes()[size_t(k)];
        if (i >= 0) present_.push_back({i, &b, k});
        else absent_.push_back(k);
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
    w.amountsWithoutValue.clear();
    // A box of a column the set does not hold: its default, or the error of
    // reading it by name where the reader reads whole rows.
    for (qsizetype k : absent_) {
        if (wholeRow()) (void)rs.value(names()[k]);
        const W2Box& b = w2Boxes()[size_t(k)];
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
            if (!rs.moneyAt(s.index, c)) w.amountsWithoutValue << names()[s.name];
            s.box->amount(w) = c;
            break;
        }
        }
}

EmployerRow readEmployer(const db::Recordset& rs) { return EmployerReader(rs).read(); }
EmployeeRow readEmployee(const db::Recordset& rs) { return EmployeeReader(rs).read(); }
W2AmountRow readW2Amounts(const db::Recordset& rs) { return W2AmountReader(rs).read(); }

}  // namespace tw::w2
