/*
 * Checks the map that ties each form type's boxes to columns of the Dollars table, from both ends.
 * The DollarsTable tests build a real database from the schema and compare its columns, new-row
 * values and cascading deletes with what the map and the amount screens rely on. The BoxMap tests
 * need no database: they read the map through formTypes, formTypeByCode and slotsOf, first for
 * general rules, then against literal tables of codes, limits and layouts. A deliberate change to
 * the map or the schema therefore has to be made in the matching table here too.
 */
#include "f1099/entry/BoxMap.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <set>

using namespace tw;
using namespace tw::f1099;

namespace {

// The columns every form type's row has beside its boxes.
constexpr const char* kCommonColumns[] = {"PayerNo", "PayeeNo", "FormNo", "Cor_RetInd", "PayerAcct"};

// GoogleTest builds a new fixture object for each test, so no test sees rows another one stored.
class DollarsTable : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the bodies use d without testing
    // it. Payers are inserted before the payees that name them: payees 10 and 11 belong to payer
    // 1, payee 20 to payer 2.
    void SetUp() override {
        // The path is a Qt resource, so the schema has to be linked into the test program; it is
        // not looked up on disk.
        QFile schema(":/schema/db1099.sql");
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        ASSERT_TRUE(db::createDatabaseFromSchema(folder.file("db1099.mdb"), QString::fromUtf8(schema.readAll())));
        d = db::DBEngine::OpenDatabase(folder.file("db1099.mdb"));
        for (const char* sql : {
                 "INSERT INTO Payers (PayerNo, PayerName1) VALUES (1, 'ACME')",
                 "INSERT INTO Payers (PayerNo, PayerName1) VALUES (2, 'BETA')",
                 "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1) VALUES (10, 1, 'DOE')",
                 "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1) VALUES (11, 1, 'ROE')",
                 "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1) VALUES (20, 2, 'POE')",
             })
            d->Execute(sql);
    }
    // Adds a row the way an amount screen does: only owners and type set.
    void addRow(qint64 payer, qint64 payee, const char* formNo) {
        // Whatever is not set here comes from AddNew, Update or the table's defaults, and that is
        // what the new-row test looks at. Setting more columns here would hide a missing default.
        auto rs = d->OpenRecordset("Dollars");
        rs->AddNew();
        rs->setValue("PayerNo", Value(payer));
        rs->setValue("PayeeNo", Value(payee));
        rs->setValue("FormNo", Value(QString::fromLatin1(formNo)));
        rs->Update();
    }
    // Gives one entry per stored row, so a payee with three rows appears three times. Being
    // sorted, the result can be compared without an ORDER BY in the query.
    std::multiset<qint64> payeesWithRows() {
        std::multiset<qint64> out;
        for (auto rs = d->OpenRecordset("SELECT PayeeNo FROM Dollars"); !rs->Eof(); rs->MoveNext())
            out.insert(rs->value("PayeeNo").toLong());
        return out;
    }

    // Members are destroyed in reverse order, so d goes before the folder its file lies in. Keep
    // folder declared first.
    test::TempFolder folder;
    std::unique_ptr<db::Database> d;
};

// Code, Year, Digits, StateAndNumber and TwoLineText slots all fall to the default and are
// expected in text columns. A new slot kind kept in another type of column needs its own case, or
// the column check will expect text.
db::ColumnKind columnKindOf(SlotKind k) {
    switch (k) {
        case SlotKind::Amount: return db::ColumnKind::Money;
        case SlotKind::Flag: return db::ColumnKind::Bool;
        case SlotKind::Date: return db::ColumnKind::Date;
        case SlotKind::WholeNumber: return db::ColumnKind::Long;
        default: return db::ColumnKind::Text;
    }
}

}  // namespace

TEST_F(DollarsTable, NewRowHoldsZeroInEveryMoneyColumnAndEmptyTexts) {
    addRow(1, 10, "1");
    auto rs = d->OpenRecordset("Dollars");
    ASSERT_FALSE(rs->Eof());
    // Walks the table's own columns instead of the box map, so a money or text column no form type
    // uses is checked as well. FormNo is left out of the empty-text check because addRow fills it.
    for (int i = 0; i < rs->fieldCount(); ++i) {
        const QString name = rs->fieldName(i);
        const Value v = rs->value(i);
        if (rs->fieldKind(i) == db::ColumnKind::Money) {
            // The kind is tested as well as the amount, so that a Null which happened to convert
            // to zero would not pass.
            EXPECT_EQ(v.kind(), Value::Kind::Money) << name.toStdString();
            EXPECT_TRUE(v.toCurrency().isZero()) << name.toStdString();
        } else if (rs->fieldKind(i) == db::ColumnKind::Text && name != "FormNo") {
            EXPECT_EQ(v.toString(), "") << name.toStdString();
        }
    }
    EXPECT_EQ(rs->value("Cor_RetInd").kind(), Value::Kind::Bool);
}

TEST_F(DollarsTable, RowsGoWithTheirPayeeOrPayer) {
    struct Case {
        const char* remove;
        std::multiset<qint64> left;
    };
    // Each case starts from rows for payees 10, 10, 10, 11 and 20. Removing payee 10 leaves 11 and
    // 20; removing payer 1 takes the rows of both its payees and leaves 20; removing payer 2 takes
    // only the row of 20.
    const Case cases[] = {
        {"DELETE FROM Payees WHERE PayeeNo = 10", {11, 20}},
        {"DELETE FROM Payers WHERE PayerNo = 1", {20}},
        {"DELETE FROM Payers WHERE PayerNo = 2", {10, 10, 10, 11}},
    };
    for (const Case& c : cases) {
        // Clears the rows that outlived the previous case, which would otherwise be counted again.
        d->Execute("DELETE FROM Dollars");
        // Several rows of one payee, of one type or of several, may coexist.
        addRow(1, 10, "1");
        addRow(1, 10, "1");
        addRow(1, 10, "A");
        addRow(1, 11, "6");
        addRow(2, 20, "E");
        d->Execute(c.remove);
        EXPECT_EQ(payeesWithRows(), c.left) << c.remove;
        // Put the removed owners back for the next case.
        d->Execute("INSERT OR IGNORE INTO Payers (PayerNo) VALUES (1)");
        d->Execute("INSERT OR IGNORE INTO Payers (PayerNo) VALUES (2)");
        // Payees follow both payers because each names its payer. OR IGNORE passes over the owners
        // a case left in place, so the same five statements serve all cases.
        d->Execute("INSERT OR IGNORE INTO Payees (PayeeNo, PayerNo) VALUES (10, 1)");
        d->Execute("INSERT OR IGNORE INTO Payees (PayeeNo, PayerNo) VALUES (11, 1)");
        d->Execute("INSERT OR IGNORE INTO Payees (PayeeNo, PayerNo) VALUES (20, 2)");
    }
}

TEST_F(DollarsTable, EveryMappedColumnExistsWithItsKind) {
    // The table has no rows here; only its column names and kinds are read.
    auto rs = d->OpenRecordset("Dollars");
    for (const char* name : kCommonColumns) EXPECT_GE(rs->fieldIndex(name), 0) << name;
    for (const FormType& t : formTypes()) {
        EXPECT_FALSE(t.boxes.empty()) << t.name;
        for (const BoxSlot& s : t.boxes) {
            const int i = rs->fieldIndex(QLatin1String(s.column));
            // Has to stop the test, since the next check uses the index and a missing column gives
            // a negative one.
            ASSERT_GE(i, 0) << t.name << " box " << s.box << " " << s.column;
            EXPECT_EQ(rs->fieldKind(i), columnKindOf(s.kind)) << t.name << " " << s.column;
            if (s.kind == SlotKind::Amount) {
                // Equal limits are allowed: Amt_2 of type E has 0 for both.
                EXPECT_LE(s.minimum, s.maximum) << t.name << " " << s.column;
            }
        }
    }
}

TEST(BoxMap, FormTypeCodes) {
    const std::pair<const char*, const char*> codes[] = {
        {"A", "1099-MISC"}, {"6", "1099-INT"}, {"1", "1099-DIV"}, {"S", "1099-S"},  {"7", "1099-PATR"},
        {"3", "1098"},      {"9", "1099-R"},   {"B", "1099-B"},   {"8", "1098-T"},  {"5", "1099-C"},
        {"D", "1099-OID"},  {"L", "5498"},     {"F", "1099-G"},   {"E", "1099-NEC"},
    };
    // With equal counts and every listed code found under its own name, the map can hold no form
    // type that is missing from this list.
    ASSERT_EQ(formTypes().size(), std::size(codes));
    for (const auto& [code, name] : codes) {
        const FormType* t = formTypeByCode(QString::fromLatin1(code));
        ASSERT_NE(t, nullptr) << code;
        EXPECT_STREQ(t->name, name);
    }
    // An unknown code gives a null pointer. Among the odd codes below, U+0145 has the low byte
    // 0x45, the same as "E", so a lookup that cut characters down to one byte would wrongly find
    // 1099-NEC.
    EXPECT_EQ(formTypeByCode(u"Z"), nullptr);
    EXPECT_EQ(formTypeByCode(u""), nullptr);
    // Only the code itself: not in lower case, doubled or with a blank.
    for (const char16_t* other : {u"a", u"e", u"AA", u"E ", u" E", u"\u0145"}) EXPECT_EQ(formTypeByCode(other), nullptr);
    // An unknown code gives an empty range, so a loop over its slots simply does nothing.
    EXPECT_TRUE(slotsOf(u"Z").empty());
}

// What every form type's box map must hold: each column is kept by one slot
// and none is a column every form type has; a slot without a box is a hidden
// field; the fields of a box of several stand together.
TEST(BoxMap, BoxesToColumns) {
    for (const FormType& t : formTypes()) {
        SCOPED_TRACE(t.name);
        // Both sets start afresh for each form type: the same column may serve different boxes in
        // different types, but only one slot within a type.
        std::set<std::string> columns, boxes;
        std::string previous;
        for (const BoxSlot& s : t.boxes) {
            EXPECT_TRUE(columns.insert(s.column).second) << s.column << " is kept by two slots";
            for (const char* common : kCommonColumns) EXPECT_STRNE(s.column, common);
            const std::string box = s.box;
            // The rule runs one way only: a slot without a box must be hidden, while a hidden slot
            // that has a box is not rejected.
            if (box.empty()) {
                EXPECT_TRUE(s.hidden) << s.column << " has no box but is not hidden";
            } else if (box != previous) {
                // Reached only when the box differs from the slot before. Type 9 has box 7 in
                // three slots in a row, so "7" is inserted once; another "7" after box 8 would be
                // a second insert and fail.
                EXPECT_TRUE(boxes.insert(box).second) << "the fields of box " << box << " stand apart";
            }
            // Also set for a slot without a box, so a hidden field placed between two fields of
            // one box counts as splitting them.
            previous = box;
        }
    }
}

TEST(BoxMap, EntryLimits) {
    // The pointer is used after the loop has ended, so slotsOf must give access to lasting slots,
    // not to a temporary copy.
    auto slot = [](const char16_t* code, const char* column) -> const BoxSlot* {
        for (const BoxSlot& s : slotsOf(code))
            if (QLatin1String(s.column) == QLatin1String(column)) return &s;
        return nullptr;
    };
    struct Case {
        const char16_t* code;
        const char* column;
        SlotKind kind;
        qint64 minimum, maximum;
        int width;
        const char* addValue;
    };
    // Limits, width and new-row value belong to the slot, not the column: DSC_1 starts as "N" in
    // type S but "Y" in type 3, and St_Idnum is 15 wide in type 9 but 17 in type A. Amounts and
    // whole numbers carry limits and width 0; the other kinds carry a width and limits of 0.
    const Case cases[] = {
        {u"A", "Amt_1", SlotKind::Amount, 0, 999999999999, 0, nullptr},
        {u"A", "Amt_15", SlotKind::Amount, 0, 900000000000, 0, nullptr},
        {u"6", "Amt_8", SlotKind::Amount, -900000000000, 900000000000, 0, nullptr},
        {u"B", "Amt_10", SlotKind::Amount, -9999999999, 999999999999, 0, nullptr},
        {u"E", "Amt_2", SlotKind::Amount, 0, 0, 0, nullptr},
        {u"S", "DSC_1", SlotKind::Code, 0, 0, 1, "N"},
        {u"3", "DSC_1", SlotKind::Code, 0, 0, 1, "Y"},
        {u"L", "Year", SlotKind::Year, 0, 0, 4, "0000"},
        {u"9", "St_Idnum", SlotKind::StateAndNumber, 0, 0, 15, nullptr},
        {u"A", "St_Idnum", SlotKind::StateAndNumber, 0, 0, 17, nullptr},
        {u"5", "Trans_Desc", SlotKind::TwoLineText, 0, 0, 39, nullptr},
        {u"3", "NumberOfShares", SlotKind::WholeNumber, 0, 9999, 0, nullptr},
        {u"9", "Dis_Percnt", SlotKind::Digits, 0, 0, 3, nullptr},
    };
    for (const Case& c : cases) {
        const BoxSlot* s = slot(c.code, c.column);
        ASSERT_NE(s, nullptr) << c.column;
        EXPECT_EQ(s->kind, c.kind) << c.column;
        EXPECT_EQ(s->minimum, c.minimum) << c.column;
        EXPECT_EQ(s->maximum, c.maximum) << c.column;
        EXPECT_EQ(s->width, c.width) << c.column;
        // A null addValue in a case means unchecked, not that the slot must have none.
        if (c.addValue) {
            ASSERT_NE(s->addValue, nullptr) << c.column;
            EXPECT_STREQ(s->addValue, c.addValue);
        }
    }
    // Of the two state number fields in type 9, only the first takes the payer's state id.
    EXPECT_TRUE(slot(u"9", "St_Idnum")->copiesPayerStateId);
    EXPECT_FALSE(slot(u"9", "St_IdnumB")->copiesPayerStateId);
    EXPECT_STREQ(slot(u"B", "Trans_Date")->dateFormat, "yyyy/MM/dd");
    EXPECT_TRUE(slot(u"A", "Amt_7")->hidden);
}

// Every form type's boxes, in screen order, with the column each is kept in
// (a hidden field shows as "-").
TEST(BoxMap, EveryFormTypesBoxesAndColumns) {
    // Each entry reads box=column. A box with several fields is repeated, as in
    // "8=Property_Address 8=Property_Desc", and one field covering two boxes has a joined name
    // such as "15-16". The literals are joined as they stand, so a line that is continued must end
    // in a blank.
    const std::pair<const char*, const char*> layouts[] = {
        {"A", "1=Amt_1 2=Amt_2 3=Amt_3 4=Amt_4 5=Amt_5 6=Amt_6 7=DSC_2 8=Amt_8 9=Amt_10 10=Amt_14 11=Amt_15 "
              "12=Amt_15a 14=Amt_11 15=Amt_15b 16=StateTaxWH 17=St_Idnum 18=Amt_12 -=Amt_7 -=For_Ctry"},
        {"6", "1=Amt_1 2=Amt_2 3=Amt_3 4=Amt_4 5=Amt_5 6=Amt_6 7=For_Ctry 8=Amt_8 9=Amt_9 10=Amt_10 11=Amt_11 "
              "12=Amt_12 13=Amt_13 14=Cusip_No 15-16=St_Idnum 17=StateTaxWH"},
        {"1", "1a=Amt_1 1b=Amt_2 2a=Amt_3 2b=Amt_6 2c=Amt_7 2d=Amt_8 2e=Amt_17 2f=Amt_18 3=Amt_9 4=Amt_10 5=Amt_5 "
              "6=Amt_11 7=Amt_12 8=For_Ctry 9=Amt_13 10=Amt_14 12=Amt_15 13=Amt_16 14-15=St_Idnum 16=StateTaxWH"},
        {"S", "1=Trans_Date 2=Amt_2 3=Trans_Desc 4=DSC_1 5=DSC_2 6=Amt_5"},
        {"7", "1=Amt_1 2=Amt_2 3=Amt_3 4=Amt_4 5=Amt_5 6=Amt_6 7=Amt_11 8=Amt_9 9=Amt_12 10=Amt_7 11=Amt_8 "
              "12=Amt_10 13=CheckBox_1"},
        {"3", "1=Amt_1 2=Amt_6 3=Acquired_Date 4=Amt_3 5=Amt_4 6=Amt_2 7=DSC_1 8=Property_Address 8=Property_Desc "
              "9=NumberOfShares 10=Trans_Desc 11=Cusip_No"},
        {"9", "1=Amt_1 2a=Amt_2 2b=DSC_4 2b=DSC_5 3=Amt_3 4=Amt_4 5=Amt_5 6=Amt_6 7=DSC_1 7=DSC_2 7=DSC_3 8=Amt_8 "
              "8=Dis_Percnt 9a=Yr_Percnt 9b=T_Emcontrb 10=Amt_13 11=Year 13=Acquired_Date 14a=Amt_9 14b=Amt_9B "
              "15a=St_Idnum 15b=St_IdnumB 16a=Amt_12 16b=Amt_12B 17a=Amt_10 17b=Amt_10B 18a=For_Ctry 18b=LocName_B "
              "19a=Amt_11 19b=Amt_11B"},
        {"B", "1a=Trans_Desc 1b=Acquired_Date 1c=Trans_Date 1d=Amt_2 1e=Amt_3 1f=Amt_6 1g=Amt_5 2=DSC_4 "
              "3=ClassOfStock 4=Amt_4 5=DSC_3 6=DSC_1 7=DSC_2 8=Amt_9 9=Amt_10 10=Amt_11 11=Amt_12 12=DSC_5 13=Amt_7 "
              "CUSIP=Cusip_No 14-15=St_Idnum 16=StateTaxWH"},
        {"8", "1=Amt_1 2=Amt_2 3=DSC_4 4=Amt_3 5=Amt_4 6=Amt_5 7=DSC_1 8=DSC_2 9=DSC_3 10=Amt_7"},
        {"5", "1=Trans_Date 2=Amt_2 3=Amt_3 4=Trans_Desc 5=DSC_2 6=DSC_1 7=Amt_7"},
        {"D", "1=Amt_1 2=Amt_2 3=Amt_3 4=Amt_4 5=Amt_10 6=Amt_11 7=Trans_Desc 8=Amt_6 9=Amt_7 10=Amt_5 11=Amt_12 "
              "12-13=St_Idnum 14=StateTaxWH"},
        {"L", "1=Amt_1 2=Amt_2 3=Amt_3 4=Amt_4 5=Amt_5 6=Amt_6 7=DSC_1 8=Amt_8 9=Amt_9 10=Amt_10 11=DSC_2 "
              "12a=Trans_Date 12b=Amt_11 13a=Amt_12 13b=Year 13c=For_Ctry 14a=Amt_13 14b=LocName_B 15a=Amt_15 "
              "15b=ClassOfStock"},
        {"F", "1=Amt_1 2=Amt_2 3=Year 4=Amt_4 5=Amt_5 6=Amt_6 7=Amt_7 8=DSC_1 9=Amt_9 10=St_Idnum 11=Amt_11"},
        {"E", "1=Amt_1 2=DSC_2 3=Amt_3 4=Amt_4 5=StateTaxWH 6=St_Idnum 7=Amt_12 -=Amt_2"},
    };
    // A form type added to the map fails here until its layout is listed.
    ASSERT_EQ(std::size(layouts), formTypes().size());
    for (const auto& [code, expected] : layouts) {
        QStringList shown;
        // The "-" is chosen by an empty box name, not by the hidden flag, so Amt_2 of type E,
        // which has no box, comes out as "-=Amt_2".
        for (const BoxSlot& s : slotsOf(QString::fromLatin1(code)))
            shown << (*s.box ? QString::fromLatin1(s.box) : QStringLiteral("-")) + '=' + QLatin1String(s.column);
        // Compares the whole joined string, so a changed order fails just as a changed column
        // does.
        EXPECT_EQ(shown.join(' ').toStdString(), expected) << code;
    }
}
