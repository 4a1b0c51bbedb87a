#include "f1099/efile/FilingRows.h"

#include "platform/core/Value.h"
#include "platform/db/Database.h"

namespace tw::f1099::efile {

namespace {

QString text(const db::Recordset& rs, const char* column) { return rs.value(QString::fromLatin1(column)).toString(); }
bool flag(const db::Recordset& rs, const char* column) { return rs.value(QString::fromLatin1(column)).toBool(); }
qint64 whole(const db::Recordset& rs, const char* column) { return rs.value(QString::fromLatin1(column)).toLong(); }

constexpr const char* kMoneyNames[MoneyColumns] = {
    "Amt_1",  "Amt_2",  "Amt_3",  "Amt_4",   "Amt_5",   "Amt_6",      "Amt_7",      "Amt_8",  "Amt_9",
    "Amt_10", "Amt_11", "Amt_12", "Amt_13",  "Amt_14",  "Amt_15",     "Amt_16",     "Amt_17", "Amt_18",
    "Amt_15a", "Amt_15b", "T_Emcontrb", "StateTaxWH", "Amt_9B", "Amt_10B", "Amt_12B"};

}  // namespace

const char* moneyColumnName(int column) { return kMoneyNames[column]; }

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
    p.forCorpInd = flag(rs, "ForCorpInd");
    p.xferAgent = flag(rs, "XferAgent");
    return p;
}

PayeeRow readPayee(const db::Recordset& rs) {
    PayeeRow p;
    p.payeeNo = whole(rs, "PayeeNo");
    p.name1 = text(rs, "PayeeName1");
    p.name2 = text(rs, "PayeeName2");
    p.street = text(rs, "PayeeStr");
    p.city = text(rs, "PayeeCity");
    p.state = text(rs, "PayeeState");
    p.zip = text(rs, "PayeeZip");
    p.tin = text(rs, "PayeeTaxId");
    p.tinType = text(rs, "TaxIdType");
    p.nameControl = text(rs, "NameControl");
    p.deptNo = text(rs, "DeptNo");
    p.secondTinNotice = flag(rs, "TIN_Not");
    p.usAddress = flag(rs, "Ctry_Code");
    return p;
}

DollarsRow readDollars(const db::Recordset& rs) {
    DollarsRow d;
    d.payerNo = whole(rs, "PayerNo");
    d.payeeNo = whole(rs, "PayeeNo");
    d.formNo = text(rs, "FormNo");
    d.corrected = flag(rs, "Cor_RetInd");
    d.payerAcct = text(rs, "PayerAcct");
    for (int i = 0; i < MoneyColumns; ++i) {
        const Value v = rs.value(QString::fromLatin1(kMoneyNames[i]));
        if (v.isNull()) d.moneyWithoutValue << QString::fromLatin1(kMoneyNames[i]);
        d.money[i] = v.toCurrency();
    }
    for (int i = 0; i < 5; ++i) d.dsc[i] = rs.value(QStringLiteral("DSC_%1").arg(i + 1)).toString();
    d.stIdnum = text(rs, "St_Idnum");
    d.stIdnumB = text(rs, "St_IdnumB");
    d.forCtry = text(rs, "For_Ctry");
    d.locNameB = text(rs, "LocName_B");
    d.cusipNo = text(rs, "Cusip_No");
    d.acquiredDate = text(rs, "Acquired_Date");
    d.transDesc = text(rs, "Trans_Desc");
    d.propertyAddress = text(rs, "Property_Address");
    d.propertyDesc = text(rs, "Property_Desc");
    d.classOfStock = text(rs, "ClassOfStock");
    d.year = text(rs, "Year");
    d.yrPercnt = text(rs, "Yr_Percnt");
    const Value td = rs.value(QStringLiteral("Trans_Date"));
    if (!td.isNull()) d.transDate = td.toDateTime().date();
    d.numberOfShares = whole(rs, "NumberOfShares");
    return d;
}

}  // namespace tw::f1099::efile
