/*
 * Copies the current row of a record set into plain structs for the filing run. A payer is read by
 * column name; payees and amount records go through readers that look up the column positions
 * once, in the constructor, and then step through them by a running count. The order of each name
 * table must therefore match the order of the reads. A reader keeps only a reference to its record
 * set, which must outlive it.
 */
#include "f1099/efile/FilingRows.h"

#include "platform/core/Value.h"
#include "platform/core/VbError.h"
#include "platform/db/Database.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace tw::f1099::efile {

namespace {

QString text(const db::Recordset& rs, const char* column) { return rs.value(QString::fromLatin1(column)).toString(); }
bool flag(const db::Recordset& rs, const char* column) { return rs.value(QString::fromLatin1(column)).toBool(); }
qint64 whole(const db::Recordset& rs, const char* column) { return rs.value(QString::fromLatin1(column)).toLong(); }

}  // namespace

// The index is not checked; it must lie in 0 to 24.
const char* moneyColumnName(int column) { return kMoneyColumnNames[column]; }

// The match is exact, including case: "Amt_18" gives 17 and "Amt_15a" gives 18.
int moneyColumnIndex(const char* name) {
    for (int c = 0; c < MoneyColumns; ++c)
        if (std::strcmp(kMoneyColumnNames[c], name) == 0) return c;
    throw std::logic_error(std::string("not a money column of an amount record: ") + name);
}

PayerRow readPayer(const db::Recordset& rs) {
    PayerRow p;
    p.payerNo = whole(rs, "PayerNo");
    p.name1 = text(rs, "Payername1");
    p.name2 = text(rs, "Payername2");
    p.street = text(rs, "Payer_Str");
    p.city = text(rs, "Payer_City");
    p.state = text(rs, "Payer_ST");
    p.zip = text(rs, "Payer_Zip");
    p.nameControl = text(rs, "Payernmcon");
    p.phone = text(rs, "PayerPhone");
    p.tin = text(rs, "Pyr_TaxId");
    p.idType = text(rs, "Pyr_IdType");
    p.stateId = text(rs, "StateId");
    p.fatca = flag(rs, "FATCA");
    p.transferAgent = flag(rs, "XferAgent");
    return p;
}

namespace {

// The columns of a payee row, in reading order.
constexpr const char* kPayeeColumns[] = {"PayeeNo",    "PayeeName1", "PayeeName2", "PayeeStr",    "PayeeCity",
                                         "PayeeState", "PayeeZip",   "PayeeTaxId", "TaxIdType",   "NameControl",
                                         "DeptNo",     "TIN_Not",    "Ctry_Code"};

// Raises the error while the reader is being built, before a row is read, and names the column.
int columnIndex(const db::Recordset& rs, const char* name) {
    const int i = rs.fieldIndex(QString::fromLatin1(name));
    if (i < 0) VbError::raise(err::ItemNotFound, QString::fromLatin1(name));
    return i;
}

}  // namespace

PayeeReader::PayeeReader(const db::Recordset& rs) : rs_(rs) {
    for (const char* c : kPayeeColumns) at_.push_back(columnIndex(rs, c));
}

// Relies on PayeeNo staying first in kPayeeColumns.
qint64 PayeeReader::key() const { return rs_.longAt(at_[0]); }

PayeeRow PayeeReader::read() const {
    PayeeRow p;
    read(p);
    return p;
}

void PayeeReader::read(PayeeRow& p) const {
    size_t k = 0;
    p.payeeNo = rs_.longAt(at_[k++]);
    // These ten texts take entries 1 to 10 of kPayeeColumns, leaving 11 and 12 for the two flags.
    // Swapping two of them on one side alone would put values in the wrong fields without an
    // error.
    for (QString* t : {&p.name1, &p.name2, &p.street, &p.city, &p.state, &p.zip, &p.tin, &p.tinType, &p.nameControl,
                       &p.deptNo})
        rs_.textAt(at_[k++], *t);
    p.secondTinNotice = rs_.flagAt(at_[k++]);
    p.usAddress = rs_.flagAt(at_[k++]);
}

namespace {

// The columns of an amount record other than its money, in reading order.
constexpr const char* kDollarsColumns[] = {
    "PayerNo",  "PayeeNo",   "FormNo",       "Cor_RetInd",    "PayerAcct",        "DSC_1",        "DSC_2",
    "DSC_3",    "DSC_4",     "DSC_5",        "St_Idnum",      "St_IdnumB",        "For_Ctry",     "LocName_B",
    "Cusip_No", "Acquired_Date", "Trans_Desc", "Property_Address", "Property_Desc", "ClassOfStock", "Year",
    "Yr_Percnt", "Trans_Date", "NumberOfShares"};
// There are 24 such columns, so money column i has its position at at_[24 + i]: Amt_1 at 24,
// Amt_12B at 48.
constexpr int kOther = int(std::size(kDollarsColumns));

}  // namespace

DollarsReader::DollarsReader(const db::Recordset& rs, bool wholeRow) : rs_(rs) {
    // For a partial set a missing column is stored as -1 instead of being left out, so later
    // entries keep their places.
    const auto at = [&](const char* c) { return wholeRow ? columnIndex(rs, c) : rs.fieldIndex(QString::fromLatin1(c)); };
    for (const char* c : kDollarsColumns) at_.push_back(at(c));
    for (int i = 0; i < MoneyColumns; ++i) at_.push_back(at(kMoneyColumnNames[i]));
}

DollarsRow DollarsReader::read() const {
    DollarsRow d;
    read(d);
    return d;
}

void DollarsReader::read(DollarsRow& d) const {
    // `next` returns a reference, so the value for a missing column must outlive the call.
    static const Value none;
    int k = 0;
    const auto next = [&]() -> const Value& {
        const int i = at_[size_t(k++)];
        return i < 0 ? none : rs_.valueRef(i);
    };
    // A column the set does not hold reads as no value.
    const auto number = [&] {
        // The count moves on even when the column is missing; otherwise each later field would
        // read its neighbour's column.
        const int i = at_[size_t(k++)];
        return i < 0 ? 0 : rs_.longAt(i);
    };
    const auto flag = [&] {
        const int i = at_[size_t(k++)];
        return i >= 0 && rs_.flagAt(i);
    };
    const auto text = [&](QString& into) {
        const int i = at_[size_t(k++)];
        // The row may be reused, so the text of the record before must be cleared.
        if (i < 0) into.clear();
        else rs_.textAt(i, into);
    };
    d.payerNo = number();
    d.payeeNo = number();
    text(d.formNo);
    d.corrected = flag();
    text(d.payerAcct);
    for (QString& c : d.dsc) text(c);
    for (QString* t : {&d.stIdnum, &d.stIdnumB, &d.forCtry, &d.locNameB, &d.cusipNo, &d.acquiredDate, &d.transDesc,
                       &d.propertyAddress, &d.propertyDesc, &d.classOfStock, &d.year, &d.yrPercnt})
        text(*t);
    const Value& td = next();
    d.transDate = td.isNull() ? QDate() : td.toDateTime().date();
    d.numberOfShares = number();
    // Without this a reused row would still name the columns of earlier records.
    d.moneyWithoutValue.clear();
    for (int i = 0; i < MoneyColumns; ++i) {
        // Reset before the test below, so that a missing column does not keep the amount of the
        // record before.
        d.money[i] = tw::Currency();
        const int at = at_[size_t(kOther + i)];
        if (at < 0) continue;
        // Only a column that is in the set but has no value is listed; a missing one is not. The
        // filing run raises its error only if the form type reads a listed column.
        if (!rs_.moneyAt(at, d.money[i])) d.moneyWithoutValue << QString::fromLatin1(kMoneyColumnNames[i]);
    }
}

}  // namespace tw::f1099::efile
