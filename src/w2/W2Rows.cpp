#include "w2/W2Rows.h"

#include "platform/core/Value.h"
#include "platform/db/Database.h"

#include <vector>

namespace tw::w2 {

namespace {

using tw::Currency;

QString text(const db::Recordset& rs, const QString& column) { return rs.value(column).toString(); }
// An amount of a W2Dollars row; a column without a value reads as 0 and is
// named in the row's list of such columns.
Currency amount(const db::Recordset& rs, const QString& column, W2AmountRow& row) {
    const Value v = rs.value(column);
    if (v.isNull()) row.amountsWithoutValue << column;
    return v.toCurrency();
}

// The text and Yes/No columns of a row read by name, each with the field it is
// read into (the keys, the amounts and the numbered box and state columns are
// read on their own).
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

    void read(const db::Recordset& rs, Row& row) const {
        for (const Text& c : texts) row.*c.field = text(rs, QString::fromLatin1(c.column));
        for (const Flag& c : flags) row.*c.field = rs.value(QString::fromLatin1(c.column)).toBool();
    }
};

qint64 number(const db::Recordset& rs, const char* column) { return rs.value(QString::fromLatin1(column)).toLong(); }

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

const Columns<W2AmountRow> kAmountColumns{
    {},
    {
        {"Sec457", &W2AmountRow::sec457},
    },
};

struct AmountColumn {
    const char* column;
    Currency W2AmountRow::*field;
};
const AmountColumn kAmounts[] = {
    {"FedWages", &W2AmountRow::fedWages},
    {"FITWH", &W2AmountRow::fedTax},
    {"SSWages", &W2AmountRow::ssWages},
    {"SSTax", &W2AmountRow::ssTax},
    {"MedicareWages", &W2AmountRow::medicareWages},
    {"MedicareTax", &W2AmountRow::medicareTax},
    {"SSTips", &W2AmountRow::ssTips},
    {"AllocatedTips", &W2AmountRow::allocatedTips},
    {"AdvEIC", &W2AmountRow::advEic},
    {"DependentCare", &W2AmountRow::dependentCare},
    {"NonQualPlans", &W2AmountRow::nonQualPlans},
    {"Benefits", &W2AmountRow::benefits},
};

// State line A or B: Box16?State, Box16?_STID, Box17? to Box21?, Box19?LocalName.
W2StateLine readStateLine(const db::Recordset& rs, QChar x, W2AmountRow& row) {
    W2StateLine l;
    l.state = text(rs, QStringLiteral("Box16%1State").arg(x));
    l.stateId = text(rs, QStringLiteral("Box16%1_STID").arg(x));
    l.stateWages = amount(rs, QStringLiteral("Box17%1").arg(x), row);
    l.stateIncomeTax = amount(rs, QStringLiteral("Box18%1").arg(x), row);
    l.localWages = amount(rs, QStringLiteral("Box20%1").arg(x), row);
    l.localIncomeTax = amount(rs, QStringLiteral("Box21%1").arg(x), row);
    l.localityName = text(rs, QStringLiteral("Box19%1LocalName").arg(x));
    return l;
}

}  // namespace

EmployerRow readEmployer(const db::Recordset& rs) {
    EmployerRow e;
    e.employerNo = number(rs, "EmployerNo");
    kEmployerColumns.read(rs, e);
    return e;
}

EmployeeRow readEmployee(const db::Recordset& rs) {
    EmployeeRow e;
    e.employeeNo = number(rs, "EmployeeNo");
    e.employerNo = number(rs, "EmployerNo");
    kEmployeeColumns.read(rs, e);
    return e;
}

W2AmountRow readW2Amounts(const db::Recordset& rs) {
    W2AmountRow w;
    w.employerNo = number(rs, "EmployerNo");
    w.employeeNo = number(rs, "EmployeeNo");
    kAmountColumns.read(rs, w);
    for (const AmountColumn& c : kAmounts) w.*c.field = amount(rs, QString::fromLatin1(c.column), w);
    for (int i = 0; i < 4; ++i) {
        const int n = i + 1;
        w.box12[i].code = text(rs, QStringLiteral("Box13Desc%1").arg(n));
        w.box12[i].amount = amount(rs, QStringLiteral("Box13Amt%1").arg(n), w);
        w.box14Description[i] = text(rs, QStringLiteral("Box14Desc%1").arg(n));
        w.box14Amount[i] = amount(rs, QStringLiteral("Box14Amt%1").arg(n), w);
    }
    w.lineA = readStateLine(rs, QLatin1Char('A'), w);
    w.lineB = readStateLine(rs, QLatin1Char('B'), w);
    return w;
}

}  // namespace tw::w2
