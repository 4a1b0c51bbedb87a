// The 1099 filing records one by one: the positions of every field of the T,
// A, B (common fields and each form type's tail), C, K and F records, the
// amount code map and the refusals of values that do not fit.
#include "f1099/efile/FireRecords.h"
#include "filing/FixedFields.h"
#include "support/RecordText.h"

#include <gtest/gtest.h>
#include <utility>

using namespace tw;
using namespace tw::f1099::efile;
using namespace tw::filing;
using tw::test::at;
using tw::test::blanks;
using tw::test::money;
using tw::test::zeros;

namespace {

// An expected slice of a record. The start counts from 1, as the agency's layout does, and the
// length of the text sets the width compared, so blanks written out in a segment are checked as
// strictly as letters. Positions that no segment covers go unchecked.
struct Segment {
    int start;
    QString text;
};

// The record must be 748 characters long before its positions are compared. A wrong length leaves
// this helper through ASSERT_EQ but not the calling test, which carries on. A mismatch in one
// segment does not hide those after it.
void expectSegments(const QString& record, const std::vector<Segment>& segments) {
    ASSERT_EQ(record.size(), 748);
    for (const Segment& s : segments)
        EXPECT_EQ(at(record, s.start, int(s.text.size())), s.text) << "at position " << s.start;
}

// The name, address and phone are typed here as a user might, in mixed case and with punctuation,
// so that the T record tests can see them folded: "Tarn Payroll" is filed as "TARN PAYROLL" and
// "555-123-4567 Ext: 12" as "555123456712". The payment year is left at its default, which the
// tests expect to be 2022.
RunValues federalRun(const char* form) {
    RunValues r;
    r.formCode = QString::fromLatin1(form);
    r.transmitterTin = "987654321";
    r.contactName = "ann lee";
    r.contactPhone = "555-123-4567 Ext: 12";
    r.contactEmail = "ann@example.com";
    r.transmitter = {"11A22", "Tarn Payroll", "", "1 Main St", "Hartford", "CT", "06101", true, false};
    r.vendor = {"VENDOR CO", "2 SIDE ST", "BOSTON", "MA", "02101", "BOB", "6175550000", "V@X.COM"};
    return r;
}

PayerRow acme() {
    PayerRow p;
    p.payerNo = 1234567;
    p.name1 = "ACME SUPPLY";
    p.street = "5 ELM ST";
    p.city = "NEW HAVEN";
    p.state = "CT";
    p.zip = "06510";
    p.tin = "123456789";
    p.nameControl = "ACME";
    p.phone = "2035550100";
    return p;
}

// The TIN type is padded on purpose: " 2 " must reach position 11 of the B record as a bare "2".
// The nine-digit ZIP fills its field exactly.
PayeeRow ann() {
    PayeeRow p;
    p.payeeNo = 501;
    p.name1 = "ANN PAYEE";
    p.street = "9 OAK AVE";
    p.city = "HAMDEN";
    p.state = "CT";
    p.zip = "065181234";
    p.tin = "111223333";
    p.tinType = " 2 ";
    p.nameControl = "PAYE";
    p.secondTinNotice = true;
    p.usAddress = true;
    return p;
}

// Builds a B record the way most tests here need it: the amounts are mapped from the row by the
// run's form type, the state tax is taken from the same row, and the record's sequence number is
// fixed at 3, which shows up as "00000003" at 500-507.
QString payeeRecord(const RunValues& run, const DollarsRow& d, const PayerRow& payer = acme()) {
    // PayeeRecord keeps addresses, not copies, so the payee is static and the dollars row belongs
    // to the caller. Both must outlive the call to buildB.
    static const PayeeRow payee = ann();
    PayeeRecord r{&payee, &d, codeAmounts(run.formCode, d), {}};
    r.state.stateTax = d[StateTaxWH];
    return buildB(run, payer, r, 3);
}

TEST(FireRecords, TransmitterRecord) {
    RunValues run = federalRun("A");
    // The 3 is the number of payee records at 296-303; the T record's own sequence number at
    // 500-507 is 1. The last segment also shows that the vendor's e-mail, though set in the run,
    // is not written: 705-748 stay blank.
    expectSegments(buildT(run, 3), {{1, "T2022 98765432111A22" + blanks(7) + "  TARN PAYROLL"},
                                 {70, blanks(40) + "TARN PAYROLL"},
                                 {190, "1 MAIN ST"},
                                 {230, "HARTFORD"},
                                 {270, "CT06101    "},
                                 {281, blanks(15) + "00000003ANN LEE"},
                                 {344, "555123456712   ANN@EXAMPLE.COM"},
                                 {409, blanks(91) + "00000001" + blanks(10) + "VVENDOR CO"},
                                 {559, "2 SIDE ST"},
                                 {639, "MA02101    BOB"},
                                 {690, "6175550000     " + blanks(44)}});
    // An earlier payment year puts "P" at position 6. The test file and foreign transmitter marks
    // stand side by side at 28 and 29, hence "T1".
    run.paymentYear = "2021";
    run.testFiling = true;
    run.transmitter.usCompany = false;
    run.mediaNumber = "42";
    const QString t = buildT(run, 12345);
    EXPECT_EQ(at(t, 2, 5), "2021P");
    EXPECT_EQ(at(t, 28, 2), "T1");
    EXPECT_EQ(at(t, 296, 8), "00012345") << "the number of payee records, right-justified and zero-filled";
    EXPECT_EQ(at(t, 409, 91), blanks(91)) << "the IRS takes no magnetic media: a media number typed is not filed";
}

TEST(FireRecords, PayerRecordTakesTheRunsMarks) {
    RunValues run = federalRun("E");
    PayerRow p = acme();
    const QString a = buildA(run, p, "1" + blanks(17), 2);
    // The "0" in "05 ELM ST" is not part of the street: position 133 holds the transfer agent mark
    // and the street starts at 134. In the same way "NE1" is the two-letter return type at 26-27
    // followed by the first amount code at 28.
    expectSegments(a, {{1, "A2022 " + blanks(5) + "123456789ACME NE1" + blanks(17) + blanks(6) + " ACME SUPPLY"},
                       {93, blanks(40) + "05 ELM ST"},
                       {174, "NEW HAVEN"},
                       {214, "CT06510    2035550100     " + blanks(260) + "00000002" + blanks(241)}});
    // The marks are the payer's own: a client of a foreign transmitter that
    // is a transfer agent, and the transmitter's own row.
    run.transmitter.usCompany = false;
    run.transmitter.transferAgent = true;
    // The transmitter is recognised among the payers by this number. While the payer's number
    // differs, it is a client and the transmitter's foreign mark must not spill over to it.
    run.transmitter.payerNo = 7;
    run.formCode = "A";
    p.name2 = "C/O AGENT CO";
    p.transferAgent = true;
    const QString b = buildA(run, p, "1" + blanks(17), 2);
    EXPECT_EQ(at(b, 26, 2), "A ");
    EXPECT_EQ(at(b, 52, 1), " ") << "a US address of a client";
    EXPECT_EQ(at(b, 133, 1), "1");
    // The numbers now match, so position 52 follows the transmitter's usCompany. The transfer
    // agent mark at 133 still follows the payer's own box, not the transmitter's.
    p.payerNo = 7;
    p.transferAgent = false;
    const QString own = buildA(run, p, "1" + blanks(17), 2);
    EXPECT_EQ(at(own, 52, 1), "1") << "the transmitter's own row, its box unticked";
    EXPECT_EQ(at(own, 133, 1), "0");
    // A foreign address: city, province and postal code as they stand.
    p.payerNo = 8;
    p.city = "TORONTO ON CANADA";
    p.state = "";
    p.zip = "M5V 2T6";
    // The 51 positions read from 174 are the city (40), the state (2) and the postal code (9).
    // With no state the first two run together as 42 characters, and the space inside the postal
    // code is kept.
    const QString abroad = buildA(run, p, "1" + blanks(17), 2);
    EXPECT_EQ(at(abroad, 52, 1), "1");
    EXPECT_EQ(at(abroad, 174, 51), QString("TORONTO ON CANADA").leftJustified(42) + "M5V 2T6  ");
    p = acme();

    // In this state file position 6 stays blank although the combined filing indicator is set. The
    // "L" at 46 comes from lastNameFirst.
    run.stateFiling = true;
    run.state = "CA";
    run.cfsfIndicator = true;
    run.lastNameFirst = true;
    const QString ca = buildA(run, p, "1" + blanks(17), 2);
    EXPECT_EQ(at(ca, 6, 1), " ");
    EXPECT_EQ(at(ca, 46, 6), "L     ");
}

TEST(FireRecords, PayeeRecordCommonFieldsAndAmounts) {
    RunValues run = federalRun("A");
    DollarsRow d;
    d.payerAcct = "ACCT-9";
    // A corrected row alone does not mark the record: position 6 is still blank below, and the "G"
    // appears once the run itself is of corrected forms.
    d.corrected = true;
    d.money[Amt_1] = money("1234.50");
    d.money[Amt_10] = money("0.07");
    d.money[Amt_15] = money("5");
    d.dsc[1] = "Y";
    const QString b = payeeRecord(run, d);
    // Amounts are written in cents, twelve positions for each of the 18 codes, so the code with
    // index i starts at 55 + 12 * i and the block ends at 270. 1234.50 becomes "000000123450" at
    // 55-66.
    expectSegments(b, {{1, "B2022 PAYE2111223333ACCT-9" + blanks(14) + blanks(4) + blanks(10) + "000000123450"},
                       {55 + 12 * 9, "000000000007"},   // code A: box 9
                       {55 + 12 * 14, "000000000500"},  // code F: box 11
                       {271, blanks(16) + " ANN PAYEE"},
                       {368, "9 OAK AVE"},
                       {448, "HAMDEN"},
                       {488, "CT065181234 00000003" + blanks(36)},
                       {544, "2  1 " + blanks(114)},
                       {723, zeros(24) + "  "}});
    run.correctedForms = true;
    run.department = "ADMN";
    PayeeRow inDept = ann();
    // The department is set on both the run and the payee here, and its code then fills 41-44. A
    // payee without a US address gets "1" at 287, just before the name.
    inDept.deptNo = "ADMN";
    inDept.usAddress = false;
    PayeeRecord r{&inDept, &d, codeAmounts("A", d), {}};
    const QString c = buildB(run, acme(), r, 3);
    EXPECT_EQ(at(c, 6, 1), "G");
    EXPECT_EQ(at(c, 41, 4), "ADMN");
    EXPECT_EQ(at(c, 287, 1), "1");

    // The FATCA box belongs to the payer but is filed in each payee's record, and at 548 for form
    // type "A" but not for "E".
    PayerRow fatca = acme();
    fatca.fatca = true;
    EXPECT_EQ(at(payeeRecord(federalRun("A"), d, fatca), 548, 1), "1") << "the 1099-MISC FATCA box";
    EXPECT_EQ(at(payeeRecord(federalRun("E"), d, fatca), 548, 1), " ");
    // Form type "E" leaves the withholding fields blank where "A" writes 24 zeros for the same
    // empty amounts.
    EXPECT_EQ(at(payeeRecord(federalRun("E"), d), 723, 26), blanks(26));
}

TEST(FireRecords, EveryFormTypesTail) {
    // One row feeds all the form types, with more columns filled than any one tail needs. This
    // shows that a form type picks its own columns and that the same column can mean different
    // things: transDesc starts at 569 for "B" but at 547 for "D".
    DollarsRow d;
    d.transDate = QDate(2022, 1, 5);
    d.transDesc = "100 SH XYZ";
    d.cusipNo = "123456789";
    d.acquiredDate = "20210315";
    d.forCtry = "CANADA";
    d.money[Amt_6] = money("10");
    d.money[Amt_12] = money("3");
    d.money[Amt_2] = money("1");
    d.dsc[0] = "Y";
    d.dsc[1] = "Y";
    PayerRow fatca = acme();
    fatca.fatca = true;
    struct Case {
        const char* form;
        std::vector<Segment> tail;
    };
    const std::vector<Case> cases = {
        {"6", {{544, "2  CANADA"}, {587, "    1234567891"}, {601, blanks(62 + 60)}, {747, "  "}}},
        {"1", {{544, "2  CANADA"}, {587, "1" + blanks(75)}}},
        {"B", {{544, "2  120220105    123456789"}, {569, "100 SH XYZ"}, {608, "202103151X 1 "}}},
        {"S", {{544, "   12022010510"}, {595, "1"}, {723, zeros(24)}}},
        {"5", {{544, "   Y20220105100 SH XYZ"}, {595, "1"}, {723, blanks(24)}}},
        {"D", {{544, "2  100 SH XYZ"}, {586, "1"}}},
        {"7", {{544, "2" + blanks(118 + 60)}, {723, zeros(24) + "  "}}},
        {"8", {{544, blanks(7)}, {747, "  "}}},
        {"3", {{544, "202103151" + blanks(39)}, {670, blanks(4)}, {723, "12345678" + blanks(18)}}},
        {"L", {{544, blanks(7) + "1" + blanks(4) + "EO" + " 13239" + "  " + "20220105"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        DollarsRow row = d;
        // Form type "L" reads the column that holds a country for "6" and "1" as box 13c, so it
        // needs a value of another shape. Row is a copy, which keeps "CANADA" for the other cases.
        if (QLatin1String(c.form) == QLatin1String("L")) row.forCtry = "EO13239";  // box 13c
        expectSegments(payeeRecord(federalRun(c.form), row, fatca), c.tail);
    }
}

// Box 13c of Form 5498 in two fields: the postponed or late contribution
// code at 556-557, the disaster area, public law or executive order number
// right-justified at 558-563.
TEST(FireRecords, PostponedContributionCodeAndReasonStandInFieldsOfTheirOwn) {
    // The first two characters of the kept text are the code and the rest is the number. "EO13239"
    // leaves five characters for six positions, hence one blank in "EO 13239", while "PL106-21"
    // fills all eight. A code without a number leaves 558-563 blank.
    DollarsRow d;
    for (const auto& [kept, filed] : {std::pair{"EO13239", "EO 13239"}, std::pair{"PL106-21", "PL106-21"},
                                      std::pair{"FD", "FD      "}, std::pair{"", "        "}}) {
        d.forCtry = QString::fromLatin1(kept);
        EXPECT_EQ(at(payeeRecord(federalRun("L"), d), 556, 8), QLatin1String(filed)) << kept;
    }
}

// Fields where the agency's layout rules over the record as first designed.
TEST(FireRecords, FieldsWrittenAsTheAgencyReadsThem) {
    DollarsRow d;
    const struct {
        qint64 properties;
        const char* field;  // 670-673
    } mortgages[] = {{0, "    "}, {1, "    "}, {3, "0003"}, {12, "0012"}, {9999, "9999"}};
    for (const auto& m : mortgages) {
        // The count of mortgaged properties is kept in the column for numbers of shares. It is
        // filed from two properties up; none or one leaves the field blank rather than "0000" or
        // "0001".
        d.numberOfShares = m.properties;
        EXPECT_EQ(at(payeeRecord(federalRun("3"), d), 670, 4), m.field) << m.properties << " mortgaged properties";
    }
    d.cusipNo = "12345678X";
    EXPECT_EQ(at(payeeRecord(federalRun("B"), d), 556, 13), "    12345678X") << "CUSIP right-justified";
    d.cusipNo = "1234567890123";
    EXPECT_EQ(at(payeeRecord(federalRun("B"), d), 556, 13), "1234567890123");

    // The vendor indicator: "V" only with the vendor's block, "I" without settings.
    RunValues inHouse = federalRun("A");
    inHouse.vendor = {};
    const QString t = buildT(inHouse, 1);
    EXPECT_EQ(at(t, 518, 1), "I");
    EXPECT_EQ(at(t, 519, 230), blanks(230));
    EXPECT_EQ(at(buildT(federalRun("A"), 1), 518, 11), "VVENDOR CO ");

    // The payee TIN: nine digits, or blanks while it is not known.
    RunValues run = federalRun("A");
    PayeeRow p = ann();
    // Changes the payee captured by reference and builds a fresh record on each call, returning
    // positions 12-20. A refused TIN leaves through the exception, before there is a record to
    // read.
    const auto payeeTin = [&](const char* tin) {
        p.tin = QString::fromLatin1(tin);
        return at(buildB(run, acme(), PayeeRecord{&p, &d, codeAmounts("A", d), {}}, 3), 12, 9);
    };
    EXPECT_EQ(payeeTin("111223333"), "111223333");
    EXPECT_EQ(payeeTin(""), blanks(9));
    // A TIN of the wrong shape must stop the record, neither padded, cut nor stripped of its
    // dashes. The error names the record and the field so that the user can find the entry.
    // ADD_FAILURE does not end the loop, so one accepted value does not hide the next.
    for (const char* wrong : {"11122333", "12345", "11122333A", "111-22-333"}) {
        try {
            payeeTin(wrong);
            ADD_FAILURE() << wrong << " was filed";
        } catch (const filing::FieldError& e) {
            EXPECT_EQ(e.record, "B");
            EXPECT_EQ(e.field, "Payee's TIN");
        }
    }
}

TEST(FireRecords, DirectSalesAloneIsFiledUnderAmountCodeOne) {
    DollarsRow d;
    d.dsc[1] = "Y";
    for (const char* form : {"A", "E"}) {
        SCOPED_TRACE(form);
        EXPECT_TRUE(reportsDirectSales(form, d));
        // No money column is set, so the amounts name no code at all. The indicator passed as the
        // second argument is what brings in the "1", while the twelve-position amounts themselves
        // stay zero.
        const CodeAmounts none = codeAmounts(form, d);
        EXPECT_EQ(amountCodesOf({none}, true), "1" + blanks(17));
        EXPECT_EQ(amountCodesOf({none}, false), blanks(18)) << "nothing to report without the indicator";
        const QString b = payeeRecord(federalRun(form), d);
        EXPECT_EQ(at(b, 55, 216), zeros(216));
        EXPECT_EQ(at(b, 547, 1), "1");
    }
    EXPECT_FALSE(reportsDirectSales("6", d)) << "no other form type has the indicator";
    d.dsc[1] = "N";
    EXPECT_FALSE(reportsDirectSales("A", d));
    DollarsRow paid;
    // An amount in a column the form type does not file counts as no amount, so the fallback to
    // code 1 still applies. Once Amt_3 holds money, code 3 is named and no "1" is added to it.
    paid.money[Amt_7] = money("5");
    EXPECT_EQ(amountCodesOf({codeAmounts("A", paid)}, true), "1" + blanks(17)) << "code 7 is not the form's";
    paid.money[Amt_3] = money("5");
    EXPECT_EQ(amountCodesOf({codeAmounts("A", paid)}, true), "3" + blanks(17)) << "codes of amounts stand alone";
}

TEST(FireRecords, VendorSettingsAreCompleteAndAsTheRecordTakesThemOrAbsent) {
    filing::FireVendor v;
    EXPECT_FALSE(v.isSet());
    ASSERT_TRUE(v.firstProblem());
    EXPECT_EQ(v.firstProblem()->caption, "Vendor Name");
    EXPECT_TRUE(v.firstProblem()->missing);
    const filing::FireVendor good = {"VENDOR CO", "2 SIDE ST", "BOSTON", "MA", "02101", "BOB", "(617) 555-0000", ""};
    EXPECT_TRUE(good.isSet());
    EXPECT_FALSE(good.firstProblem()) << "the e-mail is written in no record";
    // isSet asks whether something was entered, not whether the block is complete: an e-mail alone
    // is enough, although the name, which is required, is still empty.
    v = {};
    v.contactEmail = "V@X.COM";
    EXPECT_TRUE(v.isSet());

    const struct {
        // A pointer to member lets each case spoil one field of an otherwise good vendor, so the
        // first problem reported can only come from that field.
        QString filing::FireVendor::*field;
        const char* value;
        int line;  // of the file, 0: the value is taken
        const char* rule;
    } cases[] = {
        {&filing::FireVendor::city, "", 3, "required"},
        {&filing::FireVendor::state, "..", 4, "Postal Service abbreviation"},
        {&filing::FireVendor::state, "ON", 4, "the line is left blank"},
        {&filing::FireVendor::state, "M", 4, "Postal Service abbreviation"},
        {&filing::FireVendor::state, "ZZ", 4, "Postal Service abbreviation"},
        {&filing::FireVendor::state, "ma", 0, ""},
        {&filing::FireVendor::state, "PR", 0, ""},
        {&filing::FireVendor::state, "GU", 0, ""},
        {&filing::FireVendor::zip, "ABCDE", 5, "5 or 9 digits"},
        {&filing::FireVendor::zip, "0210", 5, "5 or 9 digits"},
        {&filing::FireVendor::zip, "02101-1234", 0, ""},
        {&filing::FireVendor::zip, "021011234", 0, ""},
        {&filing::FireVendor::contactPhone, "617-CALL-NOW", 7, "digits"},
        {&filing::FireVendor::contactPhone, "1234567890123456", 7, "15 digits"},
        {&filing::FireVendor::name, "V\u00c9NDOR CO", 1, "without accents"},
        {&filing::FireVendor::name, "A VENDOR NAME THAT IS LONGER THAN FORTY CHARS", 1, "40 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        filing::FireVendor bad = good;
        // Decoded as UTF-8 for the sake of the accented name among the cases.
        bad.*c.field = QString::fromUtf8(c.value);
        const auto p = bad.firstProblem();
        if (c.line == 0) {
            // The text after << is evaluated only when the expectation fails, that is when there
            // is a problem, so reading p->rule here is sound.
            EXPECT_FALSE(p) << p->rule.toStdString();
            continue;
        }
        ASSERT_TRUE(p);
        EXPECT_EQ(p->line, c.line);
        EXPECT_EQ(p->value, bad.*c.field);
        EXPECT_TRUE(p->rule.contains(QLatin1String(c.rule))) << p->rule.toStdString();
    }

    // A vendor outside the United States: no state, the postal code as it
    // is written there (or none), in at most its nine positions.
    filing::FireVendor abroad = {"MAPLE SOFT LTD", "9 KING ST W", "TORONTO ON CANADA", "", "M5H 1A1", "BOB", "4165550000", ""};
    EXPECT_TRUE(abroad.foreign());
    EXPECT_FALSE(good.foreign());
    EXPECT_FALSE(abroad.firstProblem());
    abroad.zip = "";
    EXPECT_FALSE(abroad.firstProblem());
    // Ten characters, one more than the field takes. "M5H 1A1" has seven and passes without the
    // digit rule that US ZIP codes must meet.
    abroad.zip = "M5H 1A1 CA";
    ASSERT_TRUE(abroad.firstProblem());
    EXPECT_EQ(abroad.firstProblem()->line, 5);
    EXPECT_TRUE(abroad.firstProblem()->rule.contains("at most 9 characters")) << abroad.firstProblem()->rule.toStdString();
}

TEST(FireRecords, AForeignVendorIsNamedWithItsPostalCodeAndMarkedForeign) {
    RunValues run = federalRun("A");
    run.vendor = {"MAPLE SOFT LTD", "9 KING ST W", "TORONTO ON CANADA", "", "M5H 1A1", "BOB", "4165550000", ""};
    const QString t = buildT(run, 3);
    EXPECT_EQ(at(t, 518, 1), "V");
    // City and state take 599-640 and the postal code 641-649. The foreign code keeps its space,
    // whereas the US ZIP below loses its hyphen: "02101-1234" is filed as "021011234".
    EXPECT_EQ(at(t, 599, 51), QString("TORONTO ON CANADA").leftJustified(42) + "M5H 1A1  ");
    EXPECT_EQ(at(t, 740, 9), "1" + blanks(8)) << "the vendor foreign entity indicator";
    run.vendor = {"VENDOR CO", "2 SIDE ST", "BOSTON", "MA", "02101-1234", "BOB", "6175550000", ""};
    const QString us = buildT(run, 3);
    EXPECT_EQ(at(us, 639, 11), "MA021011234");
    EXPECT_EQ(at(us, 740, 1), " ");
    // An absent vendor has an empty state too, just as a foreign one does, but must not be marked
    // foreign.
    run.vendor = {};
    EXPECT_EQ(at(buildT(run, 3), 740, 1), " ") << "software made in-house";
}

TEST(FireRecords, RetirementTail) {
    DollarsRow d;
    // The dsc slots mean different things by form type: slot 1 is the direct sales box for "A" and
    // "E" but holds a distribution code here.
    d.dsc[0] = "7";
    d.dsc[2] = "X";
    d.dsc[3] = "X";
    d.dsc[4] = "x";
    d.yrPercnt = "5";
    d.year = "2019";
    d.acquiredDate = "20220630";
    d.money[Amt_1] = money("5000");
    const QString r = payeeRecord(federalRun("9"), d);
    // With dsc[2] marked, the gross amount in Amt_1 is filed twice: under code 1 at 55 and again
    // under code A at 55 + 12 * 9 = 163. The percentage "5" is zero-filled to "05" at 550-551.
    expectSegments(r, {{55, "000000500000"}, {55 + 12 * 9, "000000500000"}, {544, " 7 11 052019 20220630" + blanks(98)}});
    d.dsc[0] = " ";
    d.dsc[1] = "G";
    d.dsc[2] = "";
    const QString g = payeeRecord(federalRun("9"), d);
    // With dsc[0] blank, the letter from dsc[1] moves to the first of the two positions instead of
    // leaving a gap before it.
    EXPECT_EQ(at(g, 545, 2), "G ");
    EXPECT_EQ(at(g, 55 + 12 * 9, 12), zeros(12)) << "code A only for an IRA distribution";
}

TEST(FireRecords, AmountCodeMapTable) {
    DollarsRow d;
    // A different amount in each column means that a code reading the wrong column cannot pass by
    // chance.
    for (int i = 0; i < MoneyColumns; ++i) d.money[i] = Currency::fromLong(i + 1);  // Amt_1 = 1, Amt_2 = 2 ...
    const auto col = [](Money m) { return Currency::fromLong(m + 1); };
    struct Case {
        const char* form;
        int code;
        Currency expected;
    };
    const Case cases[] = {
        {"1", 3, Currency()},      {"1", 9, col(Amt_10)},   {"L", 6, col(Amt_15)},   {"7", 8, Currency()},
        {"7", 11, col(Amt_9)},     {"E", 4, Currency()},    {"B", 12, col(Amt_6)},   {"B", 0, Currency()},
        {"A", 12, col(Amt_15a)},   {"A", 13, col(Amt_15b)}, {"9", 8, col(T_Emcontrb)}, {"9", 9, Currency()},
        {"6", 13, col(Amt_12)},    {"A", 16, Currency()},   {"3", 5, col(Amt_6)},    {"8", 6, col(Amt_7)},
        // Codes the form type does not have in 2022 carry nothing, whatever
        // their columns hold.
        {"L", 14, Currency()},     {"E", 12, Currency()},   {"E", 2, Currency()},    {"6", 17, Currency()},
        {"6", 6, Currency()},      {"3", 17, Currency()},   {"8", 1, Currency()},    {"A", 6, Currency()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codeAmounts(c.form, d)[c.code], c.expected) << c.form << " code " << amountCode(c.code).toLatin1();
    EXPECT_EQ(boxOfCode("A", 9), "box 9");
}

// The columns whose amounts stop a run of each form type: the own columns
// of the codes it does not have, in code order, but those that keep a box it
// files otherwise and those it does not read; its reserved boxes.
TEST(FireRecords, EachFormTypeRefusesTheAmountsOfTheCodesItDoesNotHave) {
    // Order counts, since whole lists are compared. For "L" Amt_14 comes before Amt_7 because the
    // list runs by code and not by column number.
    const auto amounts = [](std::initializer_list<int> numbers) {
        QStringList out;
        for (int n : numbers) out << QStringLiteral("Amt_%1").arg(n);
        return out;
    };
    const struct {
        const char* form;
        QStringList refused;
    } cases[] = {
        {"A", amounts({7})},
        {"6", amounts({7, 15, 16, 17, 18})},
        {"1", {}},
        {"S", amounts({1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18})},
        {"7", amounts({14, 15, 16, 17, 18})},
        {"3", amounts({5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18})},
        {"9", amounts({7})},
        {"B", {}},
        {"8", amounts({2, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18})},  // box 2 is reserved
        {"5", amounts({1, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18})},
        {"D", amounts({8, 9, 13, 14, 15, 16, 17, 18})},
        {"L", amounts({14, 7, 16, 17, 18})},  // code F refuses Amt_7: code 7 carries box 15a
        {"E", amounts({2, 3, 9, 10, 11, 13, 14})},  // box 3 is reserved
    };
    for (const auto& c : cases) EXPECT_EQ(columnsNotFiled(c.form), c.refused) << c.form;
}

TEST(FireRecords, AmountCodesComeFromTheRecordsWritten) {
    // The braces zero all the codes. Each record is looked at by itself, so 50 and -50 under index
    // 8 still name code 9, where a test on their sum of zero would drop it.
    CodeAmounts a{}, b{};
    a[8] = money("50");
    b[8] = money("-50");  // totals that cancel out still name the code
    b[17] = money("1");
    EXPECT_EQ(amountCodesOf({a, b}), "9J" + blanks(16));
    EXPECT_EQ(amountCodesOf({}), blanks(18));
}

TEST(FireRecords, NegativeAmountsOnlyWhereTheFormAllowsThem) {
    DollarsRow d;
    d.money[Amt_9] = money("-1500.25");
    // A minus sign takes the first of the twelve positions and leaves eleven digits for the cents:
    // -1500.25 becomes "-00000150025".
    EXPECT_EQ(at(payeeRecord(federalRun("B"), d), 55 + 12 * 8, 12), "-00000150025");
    d.money[Amt_1] = money("-1");
    try {
        payeeRecord(federalRun("E"), d);
        FAIL() << "a negative 1099-NEC amount was written";
    } catch (const filing::FieldError& e) {
        EXPECT_TRUE(e.field.contains("box 1")) << e.message().toStdString();
    }
    // Ten billion dollars is 1,000,000,000,000 cents, thirteen digits for twelve positions. The
    // amount must be refused, since cutting it would file a different one.
    d.money[Amt_9] = money("10000000000");
    EXPECT_THROW(payeeRecord(federalRun("B"), d), filing::FieldError) << "too large for 12 positions";
    DollarsRow longText;
    longText.transDesc = QString(40, 'X');
    EXPECT_THROW(payeeRecord(federalRun("S"), longText), filing::FieldError) << "40 characters in 39";
}

TEST(FireRecords, EndRecords) {
    RunValues run = federalRun("B");
    PayerTotals t;
    t.codes[0] = money("1234.56");
    t.codes[8] = money("-60");
    t.codes[17] = money("7");
    t.stateTax = money("250");
    t.localTax = money("1");
    t.payees = 2;
    const QString c = buildC(run, t, 5);
    // Totals are 18 positions wide from position 16, so index 8 starts at 16 + 18 * 8 = 160 and
    // index 17 at 322. The state and local taxes in the totals do not show in this federal record.
    expectSegments(c, {{1, "C00000002" + blanks(6) + zeros(12) + "123456"},
                       {160, "-" + zeros(13) + "6000"},
                       {322, zeros(15) + "700" + blanks(160) + "00000005" + blanks(241)}});
    run.stateFiling = true;
    run.state = "CA";
    EXPECT_EQ(at(buildC(run, t, 5), 707, 18), zeros(12) + "025000");

    run.state = "IA";
    run.cfsfCode = "19";
    ASSERT_TRUE(writesStateTotals(run));
    const QString k = buildK(run, t, 6, "12345678");
    // Apart from the record type, 1-339 must match the C record built from the same totals. State
    // tax, local tax and the combined filing code follow at 707, 725 and 747.
    EXPECT_EQ(at(k, 1, 339), "K" + at(c, 2, 338)) << "the C record's counts and totals";
    expectSegments(k, {{500, "00000006"}, {682, "123456780000000000" + blanks(7) + zeros(12) + "025000"},
                       {725, zeros(15) + "100" + blanks(4) + "19"}});

    run = federalRun("A");
    EXPECT_FALSE(writesStateTotals(run));
    // The amount passed in is not written in a federal file, where 31-49 stay blank. The state
    // file for ME below puts it there in cents, zero-filled to 19 positions.
    expectSegments(buildF(run, 2, 7, money("125.50"), 13),
                   {{1, "F00000002" + zeros(21) + blanks(19) + "00000007" + blanks(442) + "00000013" + blanks(241)}});
    run.stateFiling = true;
    run.state = "ME";
    run.cfsfCode = "23";
    EXPECT_EQ(at(buildF(run, 2, 7, money("125.50"), 13), 31, 19), "0000000000000012550");
    EXPECT_THROW(buildF(run, 2, 100000000, Currency(), 13), filing::FieldError) << "a count too wide for 8";
}

}  // namespace

#include "f1099/efile/FilingSummary1099.h"
#include "filing/StateTable.h"

namespace {

QString lineAt(const filing::SummaryLines& lines, int row) {
    for (const auto& l : lines)
        if (l.row == row) return l.text;
    // A row that is not on the sheet comes back empty, so the comparison with the expected text
    // fails instead of the test stopping here.
    return QString();
}

TEST(FilingSummary1099, EveryAmountCodeHasItsLineHAndJIncluded) {
    RunValues run = federalRun("6");
    // The summary holds the run by address, so the later switch to a state filing is seen without
    // building the values again.
    SummaryValues v{&run, false, acme(), {}, 0, "/tmp/efile/"};
    v.totals.codes[0] = money("0.50");
    v.totals.codes[16] = money("-12.30");
    v.totals.codes[17] = money("7");
    v.totals.payees = 3;
    const auto lines = summaryLines(v);
    // The line of a code is 44 plus its index, which puts H (16) at 60 and J (17) at 61. Amounts
    // end at column 40 and have no zero before the point: 1 + 20 + 16 blanks and marks leave three
    // places for ".50".
    EXPECT_EQ(lineAt(lines, 44), "1" + blanks(20) + blanks(16) + ".50");
    EXPECT_EQ(lineAt(lines, 45), "2" + blanks(20)) << "a zero total shows its label alone";
    EXPECT_EQ(lineAt(lines, 60), "H" + blanks(20) + blanks(13) + "-12.30");
    EXPECT_EQ(lineAt(lines, 61), "J" + blanks(20) + blanks(15) + "7.00");
    EXPECT_TRUE(lineAt(lines, 3).endsWith("PAYER`S SUMMARY OF INFORMATION RETURNS     Federal Filing"));
    EXPECT_TRUE(lineAt(lines, 40).endsWith("3"));
    run.stateFiling = true;
    run.state = "IA";
    // In the grand total, row 40 counts payer records instead of payees. Row 62 shows its label
    // alone because no state tax was set.
    v.grandTotal = true;
    v.payerRecords = 2;
    const auto grand = summaryLines(v);
    EXPECT_TRUE(lineAt(grand, 3).contains("GRAND TOTAL OF ALL PAYER` RETURNS     State Filing - IA"));
    EXPECT_EQ(lineAt(grand, 40), "Total number of payer records:" + blanks(22) + "2");
    EXPECT_EQ(lineAt(grand, 62), blanks(9) + "State inc. tax w/h" + blanks(3));
}

TEST(StateTables, CodesAndFileNames) {
    // The combined federal/state code: "  " for a state that takes the file
    // without one, none for a state the run does not file for.
    const auto cfsfCode = [](const char* state) -> const char* {
        const StateRow* r = stateRow(state);
        return r ? r->f1099.cfsfCode : nullptr;
    };
    // Two blanks and a null pointer are different answers, so the text is compared where a row
    // exists and the pointer itself where none does.
    EXPECT_STREQ(cfsfCode("HI"), "15");
    EXPECT_STREQ(cfsfCode("CT"), "  ");
    EXPECT_EQ(cfsfCode("TX"), nullptr);
    struct Case {
        const char* state;
        const char* form;
        const char* main;
        const char* addOn;
    };
    const Case cases[] = {
        {"", "B", "irstax.001", ""},           {"KS", "MISC", "irstax.001", ""},
        {"NM", "R", "NM1099R.txt", ""},        {"OK", "PATR", "1099PATRREPORT_2022.TXT", ""},
        {"SC", "MISC", "SC1099_21.txt", ""},   {"DE", "R", "DE1099R", ""},
        {"NJ", "INT", "NJ1099INT.txt", "W3NJ1099INT.txt"}, {"CT", "NEC", "CTTAX2022NEC.txt", "CT1096.csv"},
        {"IA", "MISC", "IAIR-12345678-202301311405.txt", ""}, {"IL", "DIV", "IRSTAX.001", ""},
    };
    for (const Case& c : cases) {
        // The time is passed in so that names built from it can be checked: January 31, 2023 at
        // 14:05 gives "202301311405" in the IA name, after the state number. Names are compared
        // with their case, as "irstax.001" and "IRSTAX.001" are for different states.
        const StateFileNames n = stateFileNames(c.state, c.form, "2021", "12345678", QDateTime(QDate(2023, 1, 31), QTime(14, 5)));
        EXPECT_TRUE(n.accepted) << c.state;
        EXPECT_EQ(n.main, c.main) << c.state;
        EXPECT_EQ(n.addOn, c.addOn) << c.state;
    }
    const StateFileNames nc = stateFileNames("NC", "DIV", "2022");
    EXPECT_FALSE(nc.accepted);
    EXPECT_EQ(nc.supportTitle, "North Carolina State Filing");
    EXPECT_EQ(stateFileNames("WV", "PATR", "2022").supportTitle, "West Virginia State Filing");
}

}  // namespace
