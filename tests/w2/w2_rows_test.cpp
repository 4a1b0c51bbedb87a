// The row readers of the W-2 database: every column lands in its own field,
// and a column without a value reads as an empty text, 0 or No, an amount
// without a value staying known as such.
#include "platform/db/Database.h"
#include "support/TempFolder.h"
#include "w2/W2Boxes.h"
#include "w2/W2Rows.h"

#include <QSet>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace tw;
using namespace tw::w2;

namespace {

template <class Row>
struct TextColumn {
    const char* column;
    std::function<QString(const Row&)> field;
};

template <class Row>
struct FlagColumn {
    const char* column;
    std::function<bool(const Row&)> field;
};

template <class Row>
struct MoneyColumn {
    const char* column;
    std::function<Currency(const Row&)> field;
};

const std::vector<TextColumn<EmployerRow>> kEmployerTexts = {
    {"EmployerName1", [](const EmployerRow& r) { return r.name1; }},
    {"EmployerName2", [](const EmployerRow& r) { return r.name2; }},
    {"IdType", [](const EmployerRow& r) { return r.idType; }},
    {"Pyr_Taxid", [](const EmployerRow& r) { return r.ein; }},
    {"TypePayer", [](const EmployerRow& r) { return r.typePayer; }},
    {"Country", [](const EmployerRow& r) { return r.country; }},
    {"AddressLine1", [](const EmployerRow& r) { return r.locationAddress; }},
    {"AddressLine2", [](const EmployerRow& r) { return r.deliveryAddress; }},
    {"City", [](const EmployerRow& r) { return r.city; }},
    {"State", [](const EmployerRow& r) { return r.state; }},
    {"EmployerZipCode", [](const EmployerRow& r) { return r.zip; }},
    {"EmployerZipCodeExt", [](const EmployerRow& r) { return r.zipExtension; }},
    {"StateId", [](const EmployerRow& r) { return r.stateId; }},
    {"DIPP_No", [](const EmployerRow& r) { return r.dippNo; }},
    {"FLIPP_No", [](const EmployerRow& r) { return r.flippNo; }},
    {"EstabNo", [](const EmployerRow& r) { return r.estabNo; }},
    {"ContactName", [](const EmployerRow& r) { return r.contactName; }},
    {"ContactPhone", [](const EmployerRow& r) { return r.contactPhone; }},
    {"ContactFax", [](const EmployerRow& r) { return r.contactFax; }},
    {"NameOfSigner", [](const EmployerRow& r) { return r.signerName; }},
    {"TitleOfSigner", [](const EmployerRow& r) { return r.signerTitle; }},
    {"ForeignCountryCode", [](const EmployerRow& r) { return r.foreignCountryCode; }},
    {"ForeignPostalCode", [](const EmployerRow& r) { return r.foreignPostalCode; }},
    {"EmployerZip", [](const EmployerRow& r) { return r.foreignZip; }},
};
const std::vector<FlagColumn<EmployerRow>> kEmployerFlags = {
    {"W3_501c_non_govt", [](const EmployerRow& r) { return r.w3_501cNonGovt; }},
    {"W3_Non_501c_STLocal", [](const EmployerRow& r) { return r.w3Non501cStLocal; }},
    {"W3_501c_STLocal", [](const EmployerRow& r) { return r.w3_501cStLocal; }},
    {"W3_FedGovt", [](const EmployerRow& r) { return r.w3FedGovt; }},
    {"Both941and3rdParty", [](const EmployerRow& r) { return r.both941And3rdParty; }},
};

const std::vector<TextColumn<EmployeeRow>> kEmployeeTexts = {
    {"FirstName", [](const EmployeeRow& r) { return r.firstName; }},
    {"MiddleName", [](const EmployeeRow& r) { return r.middleName; }},
    {"LastName", [](const EmployeeRow& r) { return r.lastName; }},
    {"Suffix", [](const EmployeeRow& r) { return r.suffix; }},
    {"SSN", [](const EmployeeRow& r) { return r.ssn; }},
    {"DepartmentNo", [](const EmployeeRow& r) { return r.departmentNo; }},
    {"AddressLine1", [](const EmployeeRow& r) { return r.locationAddress; }},
    {"AddressLine2", [](const EmployeeRow& r) { return r.deliveryAddress; }},
    {"City", [](const EmployeeRow& r) { return r.city; }},
    {"State", [](const EmployeeRow& r) { return r.state; }},
    {"ZipCode", [](const EmployeeRow& r) { return r.zip; }},
    {"ZipCodeExtension", [](const EmployeeRow& r) { return r.zipExtension; }},
    {"ForeignState", [](const EmployeeRow& r) { return r.foreignState; }},
    {"ForeignPostalCode", [](const EmployeeRow& r) { return r.foreignPostalCode; }},
    {"ForeignCountryCode", [](const EmployeeRow& r) { return r.foreignCountryCode; }},
};
const std::vector<FlagColumn<EmployeeRow>> kEmployeeFlags = {
    {"USAddress", [](const EmployeeRow& r) { return r.usAddress; }},
    {"StatEmp", [](const EmployeeRow& r) { return r.statutory; }},
    {"PenPlan", [](const EmployeeRow& r) { return r.retirementPlan; }},
    {"LegalRep", [](const EmployeeRow& r) { return r.thirdPartySickPay; }},
};

std::vector<TextColumn<W2AmountRow>> amountTexts() {
    std::vector<TextColumn<W2AmountRow>> t;
    for (int i = 0; i < 4; ++i) {
        static const char* codes[] = {"Box13Desc1", "Box13Desc2", "Box13Desc3", "Box13Desc4"};
        static const char* descs[] = {"Box14Desc1", "Box14Desc2", "Box14Desc3", "Box14Desc4"};
        t.push_back({codes[i], [i](const W2AmountRow& r) { return r.box12[i].code; }});
        t.push_back({descs[i], [i](const W2AmountRow& r) { return r.box14Description[i]; }});
    }
    for (int l = 0; l < 2; ++l) {
        static const char* states[] = {"Box16AState", "Box16BState"};
        static const char* ids[] = {"Box16A_STID", "Box16B_STID"};
        static const char* localities[] = {"Box19ALocalName", "Box19BLocalName"};
        t.push_back({states[l], [l](const W2AmountRow& r) { return r.stateLine(l).state; }});
        t.push_back({ids[l], [l](const W2AmountRow& r) { return r.stateLine(l).stateId; }});
        t.push_back({localities[l], [l](const W2AmountRow& r) { return r.stateLine(l).localityName; }});
    }
    return t;
}

std::vector<MoneyColumn<W2AmountRow>> amountMoney() {
    std::vector<MoneyColumn<W2AmountRow>> m = {
        {"FedWages", [](const W2AmountRow& r) { return r.fedWages; }},
        {"FITWH", [](const W2AmountRow& r) { return r.fedTax; }},
        {"SSWages", [](const W2AmountRow& r) { return r.ssWages; }},
        {"SSTax", [](const W2AmountRow& r) { return r.ssTax; }},
        {"MedicareWages", [](const W2AmountRow& r) { return r.medicareWages; }},
        {"MedicareTax", [](const W2AmountRow& r) { return r.medicareTax; }},
        {"SSTips", [](const W2AmountRow& r) { return r.ssTips; }},
        {"AllocatedTips", [](const W2AmountRow& r) { return r.allocatedTips; }},
        {"AdvEIC", [](const W2AmountRow& r) { return r.advEic; }},
        {"DependentCare", [](const W2AmountRow& r) { return r.dependentCare; }},
        {"NonQualPlans", [](const W2AmountRow& r) { return r.nonQualPlans; }},
        {"Benefits", [](const W2AmountRow& r) { return r.benefits; }},
    };
    for (int i = 0; i < 4; ++i) {
        static const char* box12[] = {"Box13Amt1", "Box13Amt2", "Box13Amt3", "Box13Amt4"};
        static const char* box14[] = {"Box14Amt1", "Box14Amt2", "Box14Amt3", "Box14Amt4"};
        m.push_back({box12[i], [i](const W2AmountRow& r) { return r.box12[i].amount; }});
        m.push_back({box14[i], [i](const W2AmountRow& r) { return r.box14Amount[i]; }});
    }
    for (int l = 0; l < 2; ++l) {
        static const char* cols[2][4] = {{"Box17A", "Box18A", "Box20A", "Box21A"},
                                         {"Box17B", "Box18B", "Box20B", "Box21B"}};
        m.push_back({cols[l][0], [l](const W2AmountRow& r) { return r.stateLine(l).stateWages; }});
        m.push_back({cols[l][1], [l](const W2AmountRow& r) { return r.stateLine(l).stateIncomeTax; }});
        m.push_back({cols[l][2], [l](const W2AmountRow& r) { return r.stateLine(l).localWages; }});
        m.push_back({cols[l][3], [l](const W2AmountRow& r) { return r.stateLine(l).localIncomeTax; }});
    }
    return m;
}

// A W-2 database holding employer 3, its employee 5 and one W-2 of theirs.
struct RowsFixture : ::testing::Test {
    test::TempFolder dir;
    std::unique_ptr<db::Database> d;

    void SetUp() override {
        const QString path = dir.file("zevudu.mdb");
        ASSERT_TRUE(db::createDatabaseFromSchema(path, test::resourceText(":/schema/zevudu.sql")));
        d = db::DBEngine::OpenDatabase(path);
        d->Execute("INSERT INTO Employers (EmployerNo) VALUES (3)");
        d->Execute("INSERT INTO Employees (EmployeeNo, EmployerNo) VALUES (5, 3)");
        d->Execute("INSERT INTO W2Dollars (EmployerNo, EmployeeNo) VALUES (3, 5)");
    }

    void set(const char* table, const char* column, const Value& v) {
        d->Execute(QStringLiteral("UPDATE [%1] SET [%2] = ?").arg(QLatin1String(table), QLatin1String(column)), {v});
    }
    // A text of its own for every column: its position in the list.
    template <class Row>
    void setTexts(const char* table, const std::vector<TextColumn<Row>>& cols) {
        for (std::size_t i = 0; i < cols.size(); ++i) set(table, cols[i].column, Value(QStringLiteral("T%1").arg(i)));
    }
    auto rows(const char* table) { return d->OpenRecordset(QStringLiteral("SELECT * FROM [%1]").arg(QLatin1String(table))); }
};

using W2Rows = RowsFixture;

TEST_F(W2Rows, EveryColumnLandsInItsOwnField) {
    setTexts("Employers", kEmployerTexts);
    setTexts("Employees", kEmployeeTexts);
    const auto texts = amountTexts();
    setTexts("W2Dollars", texts);
    const auto money = amountMoney();
    for (std::size_t i = 0; i < money.size(); ++i) set("W2Dollars", money[i].column, Value(Currency::fromCents(101 + qint64(i))));

    const EmployerRow er = readEmployer(*rows("Employers"));
    EXPECT_EQ(er.employerNo, 3);
    for (std::size_t i = 0; i < kEmployerTexts.size(); ++i)
        EXPECT_EQ(kEmployerTexts[i].field(er), QStringLiteral("T%1").arg(i)) << kEmployerTexts[i].column;
    const EmployeeRow ee = readEmployee(*rows("Employees"));
    EXPECT_EQ(ee.employeeNo, 5);
    EXPECT_EQ(ee.employerNo, 3);
    for (std::size_t i = 0; i < kEmployeeTexts.size(); ++i)
        EXPECT_EQ(kEmployeeTexts[i].field(ee), QStringLiteral("T%1").arg(i)) << kEmployeeTexts[i].column;
    const W2AmountRow w = readW2Amounts(*rows("W2Dollars"));
    EXPECT_EQ(w.employerNo, 3);
    EXPECT_EQ(w.employeeNo, 5);
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i].field(w), QStringLiteral("T%1").arg(i)) << texts[i].column;
    for (std::size_t i = 0; i < money.size(); ++i)
        EXPECT_EQ(money[i].field(w), Currency::fromCents(101 + qint64(i))) << money[i].column;

    // Each flag alone: only its own field turns on.
    const auto eachFlagAlone = [this](const char* table, const auto& flags, auto read) {
        for (const auto& f : flags) set(table, f.column, Value(false));
        for (const auto& on : flags) {
            set(table, on.column, Value(true));
            const auto row = read(*rows(table));
            for (const auto& f : flags) EXPECT_EQ(f.field(row), &f == &on) << on.column << " set, " << f.column << " read";
            set(table, on.column, Value(false));
        }
    };
    eachFlagAlone("Employers", kEmployerFlags, [](const db::Recordset& rs) { return readEmployer(rs); });
    eachFlagAlone("Employees", kEmployeeFlags, [](const db::Recordset& rs) { return readEmployee(rs); });
    set("W2Dollars", "Sec457", Value(true));
    EXPECT_TRUE(readW2Amounts(*rows("W2Dollars")).sec457);
}

// The box table names every column of a W2Dollars row but its row key, each
// once: a column it lacked would be neither read, shown, filed nor printed.
TEST_F(W2Rows, TheBoxTableHoldsEveryW2DollarsColumnOnce) {
    QStringList schema;
    const auto set = rows("W2Dollars");
    for (int i = 0; i < set->fieldCount(); ++i)
        if (set->fieldName(i) != QLatin1String("RecordNo")) schema << set->fieldName(i);
    QStringList table;
    for (const W2Box& b : w2Boxes()) table << QString::fromLatin1(b.column);
    EXPECT_EQ(table.size(), QSet<QString>(table.begin(), table.end()).size());
    QStringList a = schema, b = table;
    a.sort();
    b.sort();
    EXPECT_EQ(a, b);
    EXPECT_EQ(amountColumnNames(), table);
}

TEST_F(W2Rows, ColumnsWithoutAValueReadAsBlankZeroAndNo) {
    for (const auto& c : kEmployerTexts) set("Employers", c.column, Value());
    for (const auto& c : kEmployerFlags) set("Employers", c.column, Value());
    for (const auto& c : kEmployeeTexts) set("Employees", c.column, Value());
    for (const auto& c : kEmployeeFlags) set("Employees", c.column, Value());
    const auto texts = amountTexts();
    const auto money = amountMoney();
    for (const auto& c : texts) set("W2Dollars", c.column, Value());
    for (const auto& c : money) set("W2Dollars", c.column, Value());
    set("W2Dollars", "Sec457", Value());

    const EmployerRow er = readEmployer(*rows("Employers"));
    for (const auto& c : kEmployerTexts) EXPECT_EQ(c.field(er), QString()) << c.column;
    for (const auto& c : kEmployerFlags) EXPECT_FALSE(c.field(er)) << c.column;
    EXPECT_FALSE(er.usAddress()) << "no country is not a US address";
    const EmployeeRow ee = readEmployee(*rows("Employees"));
    for (const auto& c : kEmployeeTexts) EXPECT_EQ(c.field(ee), QString()) << c.column;
    for (const auto& c : kEmployeeFlags) EXPECT_FALSE(c.field(ee)) << c.column;
    const W2AmountRow w = readW2Amounts(*rows("W2Dollars"));
    for (const auto& c : texts) EXPECT_EQ(c.field(w), QString()) << c.column;
    // An amount reads as 0 and stays known as one without a value.
    QStringList without;
    for (const auto& c : money) {
        EXPECT_TRUE(c.field(w).isZero()) << c.column;
        EXPECT_FALSE(w.holdsValue(QString::fromLatin1(c.column))) << c.column;
        without << QString::fromLatin1(c.column);
    }
    EXPECT_EQ(w.amountsWithoutValue, without);
    EXPECT_FALSE(w.sec457);

    // A stored 0 is a value.
    set("W2Dollars", "Box21B", Value(Currency()));
    without.removeAll(QStringLiteral("Box21B"));
    const W2AmountRow zero = readW2Amounts(*rows("W2Dollars"));
    EXPECT_TRUE(zero.holdsValue(QStringLiteral("Box21B")));
    EXPECT_EQ(zero.amountsWithoutValue, without);
}

}  // namespace
