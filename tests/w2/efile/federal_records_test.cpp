/*
 * Checks the builders of the fixed-width records of a W-2 electronic file against expected text by
 * position. Sample submitter, employer, employee and amounts are built afresh for each case;
 * w2ElementAmounts sorts a W-2's amounts into elements, which buildRW and buildRO write and
 * EmployerTotals adds up for buildRT and buildRU. Layouts are given as segments whose start counts
 * from 1, and two helpers compare them, one of them also requiring that the segments fill the
 * record. Values that cannot be filed must raise a FieldError naming the record and field. The
 * last test reads the same structures from database rows.
 */
#include "platform/db/Database.h"
#include "support/RecordText.h"
#include "support/TempFolder.h"
#include "w2/Box12Codes.h"
#include "w2/efile/FederalRecords.h"
#include "w2/entry/W2DollarsScreen.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace tw;
using namespace tw::w2::efile;
using namespace tw::filing;
using namespace tw::test;

namespace {

// A record's expected content as {start, text} segments.
using Segments = std::vector<std::pair<int, QString>>;

// Text longer than the width is not cut, so a wrong width in a layout table shows up as a gap or
// overlap in expectWholeRecord.
QString pad(const char* s, int width) { return QString::fromLatin1(s).leftJustified(width, ' '); }

// A record of 512 positions whose every segment matches.
void expectSegments(const QString& rec, const Segments& segments, const std::string& what) {
    // Stops here on a wrong length, as the comparisons by position would then produce a long list
    // of misleading failures.
    ASSERT_EQ(rec.size(), 512) << what;
    // Positions count from 1 and string indexes from 0, hence start - 1: a segment at 12 is read
    // from index 11.
    for (const auto& [start, text] : segments)
        EXPECT_EQ(rec.mid(start - 1, text.size()).toStdString(), text.toStdString()) << what << " at " << start;
}

// Every segment matches, and the segments cover positions 1-512 exactly once.
void expectWholeRecord(const QString& rec, const Segments& segments, const char* what) {
    // A fatal failure inside the helper leaves just the helper; this wrapper makes it end the
    // present function too.
    ASSERT_NO_FATAL_FAILURE(expectSegments(rec, segments, what));
    // The position at which the next segment has to start. After {1, "RA"} it is 3, so a following
    // segment at 4 would be reported as a gap and one at 2 as an overlap.
    int next = 1;
    for (const auto& [start, text] : segments) {
        EXPECT_EQ(start, next) << what << ": segments must follow each other";
        next = start + int(text.size());
    }
    EXPECT_EQ(next, 513) << what << ": segments must end at 512";
}

// The mixed-case name, lower-case e-mail and punctuated phone are deliberate input for buildRA,
// which is expected to write capitals and the bare digits 2175550100.
Submitter submitter() {
    Submitter s;
    s.ein = "123456789";
    s.pin = "AB12CD34";
    s.name = "Acme Payroll Services";
    s.locationAddress = "SUITE 200";
    s.deliveryAddress = "100 MAIN ST";
    s.city = "SPRINGFIELD";
    s.state = "IL";
    s.zip = "62701";
    s.zipExtension = "1234";
    s.contactName = "JANE DOE";
    s.contactPhone = "(217) 555-0100";
    s.contactEmail = "jane@acme.example";
    s.preparerCode = "A";
    return s;
}

// name2 is filled in but appears nowhere in the expected RE record, where positions 97 to 118 stay
// blank. No W-3 kind flag is set, which gives N at position 174.
Employer employer() {
    Employer e;
    e.employerNo = 7;
    e.name1 = "NORTHWIND TRADING";
    e.name2 = "DIVISION WEST";
    e.deliveryAddress = "500 OAK AVE";
    e.city = "DENVER";
    e.state = "CO";
    e.zip = "80202";
    e.country = "Y";
    e.ein = "987654321";
    e.typePayer = "R";
    e.contactName = "BOB SMITH";
    e.contactPhone = "3035550199";
    e.contactFax = "3035550198";
    return e;
}

// The first name is lower case so that the RW record shows it turned into capitals. The retirement
// plan flag accounts for the 1 at position 488.
Employee employee() {
    Employee e;
    e.employeeNo = 11;
    e.ssn = "123456789";
    e.firstName = "mary";
    e.middleName = "K";
    e.lastName = "JONES";
    e.suffix = "JR";
    e.locationAddress = "APT 4";
    e.deliveryAddress = "12 ELM ST";
    e.city = "DENVER";
    e.usAddress = true;
    e.state = "CO";
    e.zip = "80203";
    e.zipExtension = "4321";
    e.retirementPlan = true;
    return e;
}

// Three box 12 codes, D repeated, and allocated tips for the RO record.
W2Amounts w2() {
    // Codes of one letter carry a trailing blank, because codes are matched as two characters. The
    // two D entries come to 3,000.00 in a single field, and the advance EIC of 9.99 is there to
    // show that no record writes it.
    W2Amounts w;
    w.employeeNo = 11;
    w.fedWages = money("50000");
    w.fedTax = money("6000");
    w.ssWages = money("50000");
    w.ssTax = money("3100");
    w.medicareWages = money("50000");
    w.medicareTax = money("725");
    w.allocatedTips = money("125.50");
    w.advEic = money("9.99");
    w.dependentCare = money("1000");
    w.box12 = {{{"D ", money("2500")}, {"DD", money("4800.25")}, {"C ", money("120")}, {"D ", money("500")}}};
    return w;
}

// The year can be chosen so that a layout can be checked with one that differs from the usual
// 2022.
Filing federal(const char* year = "2022") {
    Filing f;
    f.taxYear = year;
    return f;
}
// Leaves the tax year at the default of Filing, which the NY case of the employer record expects
// to be 2022.
Filing stateFiling(const char* st) {
    Filing f;
    f.stateFiling = true;
    f.state = st;
    return f;
}

// ---------------------------------------------------------------------------

TEST(SubmitterRecord, EveryPositionOfTheFederalLayout) {
    // The submitter's name and address are expected twice, from position 38 and again from 217.
    // With no vendor code given, 20 to 23 stay blank and the software code at 36 is 98.
    expectWholeRecord(buildRA(submitter(), federal()),
                      {{1, "RA"},
                       {3, "123456789"},
                       {12, "AB12CD34"},
                       {20, blanks(4)},  // software vendor code: blank by default
                       {24, blanks(5)},
                       {29, "0"},
                       {30, blanks(6)},
                       {36, "98"},  // software code without a vendor code
                       {38, pad("ACME PAYROLL SERVICES", 57)},
                       {95, pad("SUITE 200", 22)},
                       {117, pad("100 MAIN ST", 22)},
                       {139, pad("SPRINGFIELD", 22)},
                       {161, "IL"},
                       {163, "62701"},
                       {168, "1234"},
                       {172, blanks(5)},
                       {177, blanks(23 + 15 + 2)},
                       {217, pad("ACME PAYROLL SERVICES", 57)},
                       {274, pad("SUITE 200", 22)},
                       {296, pad("100 MAIN ST", 22)},
                       {318, pad("SPRINGFIELD", 22)},
                       {340, "IL"},
                       {342, "62701"},
                       {347, "1234"},
                       {351, blanks(5)},
                       {356, blanks(23 + 15 + 2)},
                       {396, pad("JANE DOE", 27)},
                       {423, pad("2175550100", 15)},
                       {438, blanks(5 + 3)},
                       {446, pad("JANE@ACME.EXAMPLE", 40)},
                       {486, blanks(3 + 10 + 1)},
                       {500, "A"},
                       {501, blanks(12)}},
                      "RA");
}

// One submitter with every variation switched on is built for several filings, so the differences
// between the cases come from the state alone. The vendor code changes the software code from 98
// to 99.
TEST(SubmitterRecord, ResubmissionForeignAddressAndStateVariants) {
    Submitter s = submitter();
    s.resubmission = true;
    s.resubCode = "ab1";
    s.foreignProvince = "ONTARIO";
    s.foreignPostalCode = "K1A 0B1";
    s.countryCode = "CA";
    s.preparerCode = "L";
    s.softwareVendorCode = "1234";
    // MA and CT leave the resubmission code and positions 351 to 395 blank although the submitter
    // has values for them. IN blanks the PIN and puts a 1 at position 499, ahead of the preparer
    // code at 500; the federal and NY records have a blank there.
    const struct {
        const char* state;  // "" for a federal filing
        Segments segments;
    } cases[] = {
        {"",
         {{12, "AB12CD34"}, {20, "1234"}, {29, "1"}, {30, "AB1   "}, {36, "99"}, {177, pad("ONTARIO", 23)},
          {200, pad("K1A 0B1", 15)}, {215, "CA"}, {356, pad("ONTARIO", 23)}, {379, pad("K1A 0B1", 15)},
          {394, "CA"}, {499, " L"}}},
        {"MA", {{29, "1"}, {30, blanks(6)}, {177, pad("ONTARIO", 23)}, {351, blanks(45)}, {396, pad("JANE DOE", 27)}}},
        {"CT", {{30, blanks(6)}, {215, "CA"}, {351, blanks(45)}}},
        {"IN", {{12, blanks(8)}, {30, "AB1   "}, {394, "CA"}, {499, "1L"}}},
        {"NY", {{12, "AB12CD34"}, {30, "AB1   "}, {394, "CA"}, {499, " L"}}},
    };
    for (const auto& c : cases) {
        // An empty state text has the terminating zero as its first character, which selects the
        // federal filing.
        const Filing f = *c.state ? stateFiling(c.state) : federal();
        expectSegments(buildRA(s, f), c.segments, std::string("RA ") + c.state);
    }
}

// The year 2021 differs from the default, so position 3 shows that the year comes from the filing.
// The e-mail argument is the submitter's address and is written because the sample employer has
// none of its own.
TEST(EmployerRecord, EveryPositionOfTheFederalLayoutWithTheChosenTaxYear) {
    expectWholeRecord(buildRE(employer(), "jane@acme.example", federal("2021")),
                      {{1, "RE"},
                       {3, "2021"},
                       {7, " "},
                       {8, "987654321"},
                       {17, blanks(9)},
                       {26, "0"},
                       {27, blanks(4)},
                       {31, blanks(9)},
                       {40, pad("NORTHWIND TRADING", 57)},
                       {97, blanks(22)},
                       {119, pad("500 OAK AVE", 22)},
                       {141, pad("DENVER", 22)},
                       {163, "CO"},
                       {165, "80202"},
                       {170, blanks(4)},
                       {174, "N"},
                       {175, blanks(4 + 23 + 15 + 2)},
                       {219, "R"},
                       {220, " "},
                       {221, "0"},
                       {222, pad("BOB SMITH", 27)},
                       {249, pad("3035550199", 15)},
                       {264, blanks(5)},
                       {269, "3035550198"},
                       {279, pad("JANE@ACME.EXAMPLE", 40)},
                       {319, blanks(194)}},
                      "RE");
}

TEST(EmployerRecord, AddressKindOfEmployerEmploymentCodeAndStateVariants) {
    // The time is passed in rather than read from the clock, so the Maryland record is repeatable:
    // 31 January 2023, 14:05:09 begins its stamp with 20230131140509. The NY case gets the same
    // time and must stay blank there.
    const QDateTime stamp(QDate(2023, 1, 31), QTime(14, 5, 9));
    const struct {
        const char* what;
        // Alters a fresh copy of the sample employer, so a case states just what differs from the
        // full layout above.
        std::function<void(Employer&)> change;
        const char* state;
        Segments segments;
    } cases[] = {
        {"foreign address",
         [](Employer& e) {
             // State and zip remain set from the sample, yet positions 163 to 173 must be blank
             // once the country is not Y.
             e.country = "N";
             e.foreignPostalCode = "W1A 1AA";
             e.foreignCountryCode = "UK";
         },
         "",
         {{163, blanks(11)}, {179, blanks(23)}, {202, pad("W1A 1AA", 15)}, {217, "UK"}}},
        {"foreign zip in front",
         [](Employer& e) {
             // An empty country counts as foreign as well. The postal code is put together from
             // both fields with the blanks trimmed: "12" and " 345 " give "12345".
             e.country = "";
             e.foreignZip = "12";
             e.foreignPostalCode = " 345 ";
         },
         "",
         {{163, blanks(11)}, {202, pad("12345", 15)}}},
        {"S beats F", [](Employer& e) { e.w3Non501cStLocal = e.w3FedGovt = true; }, "", {{174, "S"}}},
        {"501c non-government", [](Employer& e) { e.w3_501cNonGovt = e.w3FedGovt = true; }, "", {{174, "T"}}},
        {"501c state or local", [](Employer& e) { e.w3_501cStLocal = true; }, "", {{174, "Y"}}},
        {"federal government", [](Employer& e) { e.w3FedGovt = true; }, "", {{174, "F"}}},
        {"third-party sick pay", [](Employer& e) { e.typePayer = "T"; }, "", {{219, "R"}, {220, " "}, {221, "1"}}},
        {"household", [](Employer& e) { e.typePayer = "H"; }, "", {{219, "H"}, {221, "0"}}},
        {"the employer contact's own e-mail",
         [](Employer& e) { e.emailAddress = " pay@northwind.example "; },
         "",
         {{222, pad("BOB SMITH", 27)}, {279, pad("PAY@NORTHWIND.EXAMPLE", 40)}}},
        {"no e-mail of its own: the submitter's", [](Employer& e) { e.emailAddress = "   "; }, "",
         {{279, pad("JANE@ACME.EXAMPLE", 40)}}},
        {"Connecticut: no contact block", [](Employer&) {}, "CT", {{219, "R"}, {221, "0"}, {222, blanks(291)}}},
        {"Maryland: time stamp",
         [](Employer&) {},
         "MD",
         {{219, " "}, {222, pad("BOB SMITH", 27)}, {319, blanks(178)}, {497, "2023013114050905"}}},
        {"Maryland third-party sick pay", [](Employer& e) { e.typePayer = "T"; }, "MD", {{219, " "}, {221, "1"}}},
        {"another state", [](Employer&) {}, "NY", {{3, "2022"}, {222, pad("BOB SMITH", 27)}, {319, blanks(194)}}},
    };
    for (const auto& c : cases) {
        Employer e = employer();
        c.change(e);
        const Filing f = *c.state ? stateFiling(c.state) : federal();
        // The expected segments cover just the positions a case is about; the remaining ones are
        // pinned by the full layout test.
        expectSegments(buildRE(e, "jane@acme.example", f, stamp), c.segments, c.what);
    }
}

// Amounts are written as cents in eleven digits without a point, so 50,000.00 becomes 00005000000.
// A filed element without an amount is zeros, while a field that is not filed at all is blanks,
// and the expected segments keep the two apart.
TEST(EmployeeWageRecord, EveryPositionWithRepeatedBox12CodesAdded) {
    const W2Amounts w = w2();
    expectWholeRecord(buildRW(employee(), w2ElementAmounts(w, employer())),
                      {{1, "RW"},
                       {3, "123456789"},
                       {12, pad("MARY", 15)},
                       {27, pad("K", 15)},
                       {42, pad("JONES", 20)},
                       {62, "JR  "},
                       {66, pad("APT 4", 22)},
                       {88, pad("12 ELM ST", 22)},
                       {110, pad("DENVER", 22)},
                       {132, "CO"},
                       {134, "80203"},
                       {139, "4321"},
                       {143, blanks(5 + 23 + 15 + 2)},
                       {188, "00005000000"},
                       {199, "00000600000"},
                       {210, "00005000000"},
                       {221, "00000310000"},
                       {232, "00005000000"},
                       {243, "00000072500"},
                       {254, zeros(11)},
                       {265, blanks(11)},  // advance EIC is not filed
                       {276, "00000100000"},
                       {287, "00000300000"},  // D: 2,500.00 + 500.00
                       {298, zeros(44)},      // E F G H
                       {342, blanks(11)},
                       {353, zeros(33)},  // 457, W, not 457
                       {386, zeros(11)},
                       {397, blanks(11)},
                       {408, "00000012000"},   // C
                       {419, zeros(44)},       // V Y AA BB
                       {463, "00000480025"},   // DD
                       {474, zeros(11)},       // FF
                       {485, " 0 10"},
                       {490, blanks(23)}},
                      "RW");
}

// Covers the choices buildRW makes from the employee and the amounts together. In the SSN cases a
// number that is not issued becomes nine zeros rather than an error, while a number beginning with
// 8 is kept.
TEST(EmployeeWageRecord, SsnAddressAndIndicatorRules) {
    const struct {
        const char* what;
        std::function<void(Employee&, W2Amounts&)> change;
        Segments segments;
    } cases[] = {
        {"empty SSN", [](Employee& e, W2Amounts&) { e.ssn = ""; }, {{3, zeros(9)}}},
        {"SSN beginning with 9", [](Employee& e, W2Amounts&) { e.ssn = "912345678"; }, {{3, zeros(9)}}},
        {"SSN beginning with 666", [](Employee& e, W2Amounts&) { e.ssn = "666123456"; }, {{3, zeros(9)}}},
        {"SSN beginning with 8", [](Employee& e, W2Amounts&) { e.ssn = "812345678"; }, {{3, "812345678"}}},
        {"foreign address",
         [](Employee& e, W2Amounts&) {
             // The sample's state CO and its zip stay in the structure, but the 16 positions from
             // 132 must be blank and the foreign fields from 148 filled instead.
             e.usAddress = false;
             e.foreignState = "BAVARIA";
             e.foreignPostalCode = "80331";
             e.foreignCountryCode = "GM";
         },
         {{110, pad("DENVER", 22)}, {132, blanks(16)}, {148, pad("BAVARIA", 23)}, {171, pad("80331", 15)}, {186, "GM"}}},
        {"section 457 plan",
         [](Employee&, W2Amounts& w) {
             // The same 5.00 goes to position 353 with the section 457 flag and to 375 without it,
             // and the field not chosen holds zeros.
             w.nonQualPlans = money("5");
             w.sec457 = true;
         },
         {{353, "00000000500"}, {375, zeros(11)}}},
        {"other plan", [](Employee&, W2Amounts& w) { w.nonQualPlans = money("5"); }, {{353, zeros(11)}, {375, "00000000500"}}},
        {"indicators",
         [](Employee& e, W2Amounts&) {
             // The three flags sit at 486 for statutory, 488 for retirement plan and 489 for
             // third-party sick pay, with blanks at 485 and 487. Turning all three round from the
             // sample changes " 0 10" to " 1 01".
             e.statutory = e.thirdPartySickPay = true;
             e.retirementPlan = false;
         },
         {{485, " 1 01"}}},
        {"amount under one dollar", [](Employee&, W2Amounts& w) { w.fedTax = money("0.34"); }, {{199, "00000000034"}}},
    };
    for (const auto& c : cases) {
        Employee e = employee();
        W2Amounts w = w2();
        c.change(e, w);
        expectSegments(buildRW(e, w2ElementAmounts(w, employer())), c.segments, c.what);
    }
}

// The SSA takes zeros for a number it never issues: an area of 9xx, 666 or
// 000, a group of 00, a serial of 0000. Its neighbours stay as they are.
TEST(EmployeeWageRecord, AnSsnTheSsaNeverIssuesIsFiledAsZeros) {
    // Each refused range has its nearest accepted values beside it, such as 665 and 667 around
    // 666, and 899 below 912. The last pair shows that blanks around a number are trimmed before
    // it is judged.
    const struct {
        const char* ssn;
        const char* filed;
    } cases[] = {
        {"000123456", "000000000"}, {"123006789", "000000000"}, {"123450000", "000000000"},
        {"666123456", "000000000"}, {"912345678", "000000000"}, {"999999999", "000000000"},
        {"001123456", "001123456"}, {"123016789", "123016789"}, {"123450001", "123450001"},
        {"665999999", "665999999"}, {"667010001", "667010001"}, {"899999999", "899999999"},
        {"100100001", "100100001"}, {" 123456789 ", "123456789"},
    };
    for (const auto& c : cases) {
        Employee e = employee();
        e.ssn = c.ssn;
        const QString rw = buildRW(e, w2ElementAmounts(w2(), employer()));
        // Index 2 with length 9 is the SSN field at positions 3 to 11.
        EXPECT_EQ(rw.mid(2, 9).toStdString(), c.filed) << c.ssn;
    }
}

TEST(EmployeeOptionalRecord, EveryPositionAndWhenItIsWritten) {
    const W2Amounts w = w2();
    const Amounts a = w2ElementAmounts(w, employer());
    // buildRO is meant for a W-2 for which this holds; here the 125.50 of allocated tips make it
    // so.
    ASSERT_TRUE(carriesOptionalAmount(a));
    expectWholeRecord(buildRO(a),
                      {{1, "RO"},
                       {3, blanks(9)},
                       {12, "00000012550"},
                       {23, zeros(11 * 7)},  // A+B, R, S, T, M, N, Z
                       {100, blanks(11)},
                       {111, zeros(33)},  // EE, GG, HH
                       {144, blanks(131 + 1 + 9)},
                       {285, zeros(77)},
                       {362, blanks(11)},
                       {373, zeros(22)},
                       {395, blanks(118)}},
                      "RO");

    // An RO record is due once one of its own elements is not zero. Codes that belong to RW, or to
    // no record, do not call for one, while a single cent of tips does.
    const struct {
        const char* what;
        std::array<Box12Entry, 4> box12;
        const char* tips;
        bool carries;
    } cases[] = {
        {"RW codes only", {{{"AA", money("10")}, {"D ", money("5")}}}, "0", false},
        {"codes carried nowhere", {{{"J ", money("10")}, {"K ", money("1")}, {"L ", money("1")}, {"P ", money("1")}}}, "0", false},
        {"a cent of tips", {}, "0.01", true},
        {"code HH", {{{"HH", money("3")}}}, "0", true},
        {"code A", {{{"A ", money("3")}}}, "0", true},
    };
    for (const auto& c : cases) {
        // Starts from empty amounts rather than the sample W-2, whose tips would make every case
        // carry an RO.
        W2Amounts x;
        x.box12 = c.box12;
        x.allocatedTips = money(c.tips);
        EXPECT_EQ(carriesOptionalAmount(w2ElementAmounts(x, employer())), c.carries) << c.what;
    }
}

// Each code lands in its own field of RW or RO, and in no other field.
TEST(Box12Mapping, EachCodeHasItsOwnField) {
    // Starts are positions counted from 1. A and B share the field at 23 of the RO record, and Q,
    // W, C and the double letters do not follow alphabetical order in the RW record, so the
    // positions cannot be worked out from the order of the codes.
    const struct {
        const char* code;
        const char* record;
        int start;
    } cases[] = {
        {"A ", "RO", 23},  {"B ", "RO", 23},  {"C ", "RW", 408}, {"D ", "RW", 287}, {"E ", "RW", 298},
        {"F ", "RW", 309}, {"G ", "RW", 320}, {"H ", "RW", 331}, {"M ", "RO", 67},  {"N ", "RO", 78},
        {"Q ", "RW", 386}, {"R ", "RO", 34},  {"S ", "RO", 45},  {"T ", "RO", 56},  {"V ", "RW", 419},
        {"W ", "RW", 364}, {"Y ", "RW", 430}, {"Z ", "RO", 89},  {"AA", "RW", 441}, {"BB", "RW", 452},
        {"DD", "RW", 463}, {"EE", "RO", 111}, {"FF", "RW", 474}, {"GG", "RO", 122}, {"HH", "RO", 133},
    };
    W2Amounts none;
    // Records of a W-2 without amounts serve as the baseline: each amount field that a code can
    // fill holds eleven zeros here.
    const Amounts zero = w2ElementAmounts(none, employer());
    const QString plainRW = buildRW(employee(), zero);
    const QString plainRO = buildRO(zero);
    for (const auto& c : cases) {
        W2Amounts x;
        // The code is put on the third line, with the other three lines left empty, so an amount
        // has to be found without the first line being in use.
        x.box12[2] = {c.code, money("1.23")};
        const Amounts a = w2ElementAmounts(x, employer());
        QString rw = buildRW(employee(), a);
        QString ro = buildRO(a);
        // Refers to whichever record the code belongs to, so that the edit below changes rw or ro
        // itself.
        QString& home = QString(c.record) == "RW" ? rw : ro;
        EXPECT_EQ(home.mid(c.start - 1, 11).toStdString(), "00000000123") << c.code;
        // Once its own field is set back to zeros, both records must equal the baseline. A code
        // written to a second field, or to the other record, would still differ.
        home.replace(c.start - 1, 11, zeros(11));
        EXPECT_EQ(rw, plainRW) << c.code << " also changed RW";
        EXPECT_EQ(ro, plainRO) << c.code << " also changed RO";
    }
}

// Every code that the W-2 amount screen's four code lists offer is filed:
// an amount under it changes the RW or the RO record and adds to its
// element; or the box 12 code table names it as carried nowhere, and then no
// record and no total changes. A code offered without a row of the table, or
// a filed code whose amount no record writes, fails.
TEST(Box12Mapping, EveryCodeTheScreenOffersIsFiledOrNamedAsCarriedNowhere) {
    w2::frmW2DollarsDE screen;
    const Amounts zero = w2ElementAmounts(W2Amounts(), employer());
    const QString plainRW = buildRW(employee(), zero);
    const QString plainRO = buildRO(zero);
    // The index in this array is the line of box 12, so the order matters: CSComboBox4 stands for
    // line c and CSComboBox3 for line d.
    const ui::ComboBox* lists[] = {&screen.CSComboBox1, &screen.CSComboBox2, &screen.CSComboBox4, &screen.CSComboBox3};
    int offered = 0;
    for (int line = 0; line < 4; ++line)
        for (int i = 0; i < lists[line]->ListCount(); ++i) {
            // A list entry begins with its code, and two characters are taken so that a one-letter
            // code keeps the blank it has in the table.
            const QString code = lists[line]->List(i).left(2);
            SCOPED_TRACE(code.toStdString() + " in box 12" + char('a' + line));
            const w2::Box12Code* row = nullptr;
            for (const w2::Box12Code& c : w2::box12CodeTable())
                if (code == QLatin1String(c.code)) row = &c;
            // Fatal, because row is dereferenced straight after.
            ASSERT_NE(row, nullptr) << "a code the table does not know";
            // A null caption in the table marks a code that the screen is not supposed to offer.
            EXPECT_NE(row->caption, nullptr) << "a code the table says is not offered";
            W2Amounts x;
            // The amount goes on the line whose list offered the code, so each list is tried on
            // its own line.
            x.box12[size_t(line)] = {code, money("1.23")};
            const Amounts a = w2ElementAmounts(x, employer());
            // Either record may carry the code, so a change in one of them is enough; which field
            // it lands in is checked by the test above.
            const bool recordsChange = buildRW(employee(), a) != plainRW || buildRO(a) != plainRO;
            if (row->filing == w2::Box12Filing::Nowhere) {
                EXPECT_FALSE(recordsChange);
                EXPECT_EQ(a, zero);
            } else {
                EXPECT_TRUE(recordsChange) << "a filed code that no record carries";
                // The element named by the table row must hold the amount, which ties the table to
                // the sorting done by w2ElementAmounts.
                EXPECT_EQ(a[size_t(row->element)], money("1.23"));
            }
            ++offered;
        }
    // Guards the loops themselves: with empty lists they would check nothing and still pass.
    // Thirty codes on four lines make 120.
    EXPECT_EQ(offered, 4 * 30);
}

// A code the box 12 code table keeps in an element that no record writes
// (CC) adds to that element, and the wage records and the employer's total
// records are the same with it as without it, whichever line holds it.
TEST(Box12Mapping, ACodeWhoseElementNoRecordWritesLeavesEveryRecordAsItWas) {
    const Amounts zero = w2ElementAmounts(W2Amounts(), employer());
    EmployerTotals without;
    // Counted with an RO record, as is the total it is compared with below. Otherwise the record
    // counts in RT and RU would differ, or there would be no RU to compare.
    without.add(zero, true);
    int kept = 0;
    for (const w2::Box12Code& c : w2::box12CodeTable()) {
        if (c.filing != w2::Box12Filing::ElementNotWritten) continue;
        ++kept;
        for (size_t line = 0; line < 4; ++line) {
            SCOPED_TRACE(std::string(c.code) + " in box 12" + char('a' + line));
            W2Amounts x;
            x.box12[line] = {QString::fromLatin1(c.code), money("1.23")};
            const Amounts a = w2ElementAmounts(x, employer());
            // The amount must really have arrived in its element; without this check, a code that
            // was simply ignored would pass the comparisons that follow.
            EXPECT_EQ(a[size_t(c.element)], money("1.23"));
            EXPECT_EQ(buildRW(employee(), a), buildRW(employee(), zero));
            EXPECT_EQ(buildRO(a), buildRO(zero));
            EmployerTotals with;
            with.add(a, true);
            EXPECT_EQ(buildRT(with, federal()), buildRT(without, federal()));
            EXPECT_EQ(buildRU(with, federal()), buildRU(without, federal()));
        }
    }
    // Also fails when the table has no such row, in which case the loop would have compared
    // nothing.
    EXPECT_EQ(kept, 1) << "CC, and no other code";
}

// Matching is exact: "W" without its blank and a lower-case "d " add nothing. CC counts for a
// business but not for a household employer. Half cents are rounded per entry, so two entries of
// 0.005 give 0.01 each and 0.02 together, where rounding their sum would give 0.01.
TEST(Box12Mapping, RepeatedCodesAreAddedAndUnknownCodesCountNowhere) {
    const struct {
        const char* what;
        std::array<Box12Entry, 4> box12;
        bool household;
        int element;
        const char* expected;
    } cases[] = {
        {"D twice", {{{"D ", money("1000")}, {}, {"D ", money("500")}}}, false, Code_D, "1500"},
        {"A and B share a field", {{{}, {"A ", money("1")}, {}, {"B ", money("0.25")}}}, false, Code_AB, "1.25"},
        {"A twice and B", {{{"A ", money("1")}, {"A ", money("2")}, {"B ", money("4")}}}, false, Code_AB, "7"},
        {"W without its blank", {{{"W", money("9")}}}, false, Code_W, "0"},
        {"lower case code", {{{"d ", money("9")}}}, false, Code_D, "0"},
        {"CC of a business", {{{"CC", money("40")}, {"CC", money("2")}}}, false, Code_CC, "42"},
        {"CC of a household", {{{"CC", money("40")}}}, true, Code_CC, "0"},
        {"half cent taken to the cent", {{{"E ", money("0.005")}, {"E ", money("0.005")}}}, false, Code_E, "0.02"},
    };
    for (const auto& c : cases) {
        W2Amounts x;
        x.box12 = c.box12;
        Employer er = employer();
        // Type H makes the employer a household, the one property of the employer that these cases
        // vary.
        if (c.household) er.typePayer = "H";
        const Amounts a = w2ElementAmounts(x, er);
        EXPECT_EQ(a[c.element], money(c.expected)) << c.what;
        // Adding up all elements and expecting the same figure shows that the amount was not
        // counted in a second element as well.
        Currency all;
        for (const auto& v : a) all += v;
        EXPECT_EQ(all, money(c.expected)) << c.what << ": nothing else may be added";
    }
    // Zero is the answer for a code without an element, an empty code included.
    EXPECT_EQ(box12Element("J "), 0);
    EXPECT_EQ(box12Element("P "), 0);
    EXPECT_EQ(box12Element(""), 0);
}

// The two W-2s of the fixture employer: the fixture W-2 and a second one.
EmployerTotals twoW2Totals(const Filing& f, std::vector<QString>* rws = nullptr, std::vector<QString>* ros = nullptr) {
    // Chosen so that its amounts can be told apart in the totals: wages of 3.00 turn 50,000.00
    // into 50,003.00, codes A and B give 1.25 together, and the section 457 flag sends the 500.00
    // to the 457 total.
    W2Amounts second;
    second.fedWages = money("3.00");
    second.fedTax = money("0.34");
    second.nonQualPlans = money("500");
    second.sec457 = true;
    second.box12 = {{{"A ", money("1")}, {"B ", money("0.25")}, {"W ", money("100")}, {"EE", money("7")}}};
    EmployerTotals t;
    for (const W2Amounts& w : {w2(), second}) {
        const Amounts a = w2ElementAmounts(w, employer());
        // The RO count may rise just when the record would be written, so the filing has a say
        // besides the amounts. The W-2 itself is counted by add in either case.
        const bool ro = carriesOptionalAmount(a) && f.writesEmployeeRecords();
        t.add(a, ro);
        if (rws) rws->push_back(buildRW(employee(), a));
        if (ros && ro) ros->push_back(buildRO(a));
    }
    return t;
}

TEST(EmployerTotalsRecords, EveryPositionOfRtAndRu) {
    // Both W-2s carry an RO amount, the first through its tips and the second through codes A, B
    // and EE, hence two records in both counts.
    const EmployerTotals t = twoW2Totals(federal());
    EXPECT_EQ(t.rwCount(), 2);
    EXPECT_EQ(t.roCount(), 2);
    EXPECT_EQ(t[AdvEic], money("9.99"));  // kept for the summary, written nowhere
    const auto rt = buildRT(t, federal());
    // Both total records are optional results, as some filings have none, so their presence is
    // established before they are dereferenced.
    ASSERT_TRUE(rt);
    // Totals have fifteen digits where the employee records have eleven: wages of 50,003.00 appear
    // as 000000005000300. The order also differs from the RW record, with the DD total at 295
    // ahead of C at 310.
    expectWholeRecord(*rt,
                      {{1, "RT"},
                       {3, "0000002"},
                       {10, "000000005000300"},
                       {25, "000000000600034"},
                       {40, "000000005000000"},
                       {55, "000000000310000"},
                       {70, "000000005000000"},
                       {85, "000000000072500"},
                       {100, zeros(15)},
                       {115, blanks(15)},
                       {130, "000000000100000"},
                       {145, "000000000300000"},  // D
                       {160, zeros(60)},          // E F G H
                       {220, blanks(15)},
                       {235, "000000000050000"},  // 457
                       {250, "000000000010000"},  // W
                       {265, zeros(15)},          // not 457
                       {280, zeros(15)},          // Q
                       {295, "000000000480025"},  // DD
                       {310, "000000000012000"},  // C
                       {325, zeros(15)},
                       {340, zeros(75)},  // V Y AA BB FF
                       {415, blanks(98)}},
                      "RT");
    const auto ru = buildRU(t, federal());
    ASSERT_TRUE(ru);
    // The 125.50 at position 10 comes from the first W-2 alone, and the 1.25 at 25 and 7.00 at 145
    // from the second.
    expectWholeRecord(*ru,
                      {{1, "RU"},
                       {3, "0000002"},
                       {10, "000000000012550"},
                       {25, "000000000000125"},
                       {40, zeros(90)},  // R S T M N Z
                       {130, blanks(15)},
                       {145, "000000000000700"},
                       {160, zeros(30)},
                       {190, blanks(165)},
                       {355, zeros(135)},
                       {490, blanks(23)}},
                      "RU");
}

// Reads every amount field of the written RW and RO records and checks that
// RT and RU carry their sums.
TEST(EmployerTotalsRecords, TotalsEqualTheSumsOfTheRecordsTheyTotal) {
    // {record, start} of an employee amount -> {record, start} of its total.
    const struct {
        const char* rec;
        // Start of an eleven-digit amount in the employee record, counted from 1.
        int start;
        const char* totalRec;
        // Start of the matching fifteen-digit total. The two orders do not run in parallel
        // throughout: RW 463 goes to RT 295, but RW 408 goes to RT 310.
        int totalStart;
    } links[] = {
        {"RW", 188, "RT", 10},  {"RW", 199, "RT", 25},  {"RW", 210, "RT", 40},  {"RW", 221, "RT", 55},
        {"RW", 232, "RT", 70},  {"RW", 243, "RT", 85},  {"RW", 254, "RT", 100}, {"RW", 276, "RT", 130},
        {"RW", 287, "RT", 145}, {"RW", 298, "RT", 160}, {"RW", 309, "RT", 175}, {"RW", 320, "RT", 190},
        {"RW", 331, "RT", 205}, {"RW", 353, "RT", 235}, {"RW", 364, "RT", 250}, {"RW", 375, "RT", 265},
        {"RW", 386, "RT", 280}, {"RW", 463, "RT", 295}, {"RW", 408, "RT", 310}, {"RW", 419, "RT", 340},
        {"RW", 430, "RT", 355}, {"RW", 441, "RT", 370}, {"RW", 452, "RT", 385}, {"RW", 474, "RT", 400},
        {"RO", 12, "RU", 10},   {"RO", 23, "RU", 25},   {"RO", 34, "RU", 40},   {"RO", 45, "RU", 55},
        {"RO", 56, "RU", 70},   {"RO", 67, "RU", 85},   {"RO", 78, "RU", 100},  {"RO", 89, "RU", 115},
        {"RO", 111, "RU", 145}, {"RO", 122, "RU", 160}, {"RO", 133, "RU", 175},
    };
    // Every code and amount once, some more than once, across three W-2s.
    const char* codes[] = {"A ", "B ", "C ", "D ", "E ", "F ", "G ", "H ", "M ", "N ", "Q ", "R ", "S ",
                           "T ", "V ", "W ", "Y ", "Z ", "AA", "BB", "DD", "EE", "FF", "GG", "HH", "D "};
    EmployerTotals t;
    std::vector<QString> rws, ros;
    // Runs on across the three W-2s and is raised for every amount, so the amounts differ from one
    // another and a total taken from a wrong field does not match by chance.
    int n = 0;
    for (int k = 0; k < 3; ++k) {
        W2Amounts w;
        // 1.07, 2.07 and 3.07 for the three W-2s. The first amount of the first W-2 thus becomes
        // 1.08, the next 1.09.
        Currency base = Currency::fromCents(100 * (k + 1) + 7);
        for (Currency* c : {&w.fedWages, &w.fedTax, &w.ssWages, &w.ssTax, &w.medicareWages, &w.medicareTax,
                            &w.ssTips, &w.dependentCare, &w.allocatedTips, &w.nonQualPlans})
            *c = base + Currency::fromCents(++n);
        // Box 5 at least boxes 3 and 7 together, as the SSA takes a wage record.
        w.medicareWages += w.ssWages + w.ssTips;
        // The middle W-2 has a section 457 plan and the others do not, so both the 457 total and
        // the total of other plans receive amounts.
        w.sec457 = k == 1;
        // Picks four codes per W-2, three apart in the list: k = 1 takes entries 4, 7, 10 and 13,
        // which are E, H, Q and T. The added 0.0049 is under half a cent, so it must be missing
        // from the records and from their totals alike.
        for (int s = 0; s < 4; ++s)
            w.box12[s] = {codes[(4 * k + s * 3) % 26], Currency::fromCents(1000 + 13 * ++n) + money("0.0049")};
        const Amounts a = w2ElementAmounts(w, employer());
        // Every one of these W-2s has allocated tips, so each gets an RO record and the RU record
        // read below exists.
        t.add(a, carriesOptionalAmount(a));
        rws.push_back(buildRW(employee(), a));
        if (carriesOptionalAmount(a)) ros.push_back(buildRO(a));
    }
    const QString rt = *buildRT(t, federal());
    const QString ru = *buildRU(t, federal());
    // Positions 3 to 9 hold the number of records totalled, which has to match the records really
    // built.
    EXPECT_EQ(rt.mid(2, 7).toInt(), int(rws.size()));
    EXPECT_EQ(ru.mid(2, 7).toInt(), int(ros.size()));
    for (const auto& l : links) {
        const auto& records = QString(l.rec) == "RW" ? rws : ros;
        // Sums whole cents as they stand in the written text, so the check does not rely on the
        // Currency arithmetic it is meant to confirm.
        qint64 sum = 0;
        for (const QString& r : records) sum += r.mid(l.start - 1, 11).toLongLong();
        const QString& total = QString(l.totalRec) == "RT" ? rt : ru;
        EXPECT_EQ(total.mid(l.totalStart - 1, 15).toLongLong(), sum) << l.rec << " " << l.start;
    }
}

// CT and MA replace the federal totals in RT by state wages and state tax, 1,234.56 and 7.50 here,
// and blank the rest. NY keeps the federal layout and ignores the state amounts passed in. MD and
// PA have neither RT nor RU.
TEST(EmployerTotalsRecords, StateFilingVariants) {
    const struct {
        const char* state;
        bool rt, ru;
        Segments rtSegments;
    } cases[] = {
        {"CT", true, true, {{1, "RT0000002"}, {10, "000000000123456"}, {25, "000000000000750"}, {40, blanks(473)}}},
        {"MA", true, true, {{1, "RT0000002"}, {10, "000000000123456"}, {25, "000000000000750"}, {40, blanks(473)}}},
        {"MD", false, false, {}},
        {"PA", false, false, {}},
        {"NY", true, true, {{1, "RT0000002"}, {10, "000000005000300"}, {325, zeros(15)}}},
    };
    for (const auto& c : cases) {
        const Filing f = stateFiling(c.state);
        const EmployerTotals t = twoW2Totals(f);
        const auto rt = buildRT(t, f, money("1234.56"), money("7.5"));
        // Ends the test on a mismatch, as the segments can be compared just when a record is
        // there.
        ASSERT_EQ(rt.has_value(), c.rt) << c.state;
        if (rt) expectSegments(*rt, c.rtSegments, c.state);
        EXPECT_EQ(buildRU(t, f).has_value(), c.ru) << c.state;
        EXPECT_EQ(t.rwCount(), 2) << c.state;  // counted also where no RW is written
    }
    // An employer none of whose W-2s has an RO gets no RU record, even in a federal filing.
    EmployerTotals noOptional;
    noOptional.add(Amounts{}, false);
    EXPECT_FALSE(buildRU(noOptional, federal()));
    EXPECT_TRUE(addsToRunStateTotals(stateFiling("CT")));
    EXPECT_TRUE(addsToRunStateTotals(stateFiling("PA")));
    EXPECT_TRUE(addsToRunStateTotals(stateFiling("MD")));
    // MA writes state amounts in its RT like CT, yet does not add them to the totals of the run.
    EXPECT_FALSE(addsToRunStateTotals(stateFiling("MA")));
    EXPECT_FALSE(addsToRunStateTotals(federal()));
}

// The totals are one object that can be used for employer after employer; both counts and the
// amounts have to go back to zero or the next RT and RU would include the previous employer.
TEST(EmployerTotalsRecords, ResetStartsTheNextEmployerAtZero) {
    EmployerTotals t = twoW2Totals(federal());
    t.reset();
    EXPECT_EQ(t.rwCount(), 0);
    EXPECT_EQ(t.roCount(), 0);
    EXPECT_EQ(t[FedWages], Currency());
}

TEST(FinalRecord, LayoutsByFiling) {
    // State wages of 5.25 and state tax of 1.50 are handed to every case, but just CT and PA are
    // expected to write them.
    const RunStateTotals run{money("5.25"), money("1.5")};
    const struct {
        const char* state;
        // For the federal layout this is the nine-digit count at position 8; a count of zero still
        // gives a record. CT has it at position 3, and PA repeats it with seven digits at 476.
        qint64 count;
        Segments segments;
    } cases[] = {
        {"", 1234, {{1, "RF"}, {3, blanks(5)}, {8, "000001234"}, {17, blanks(496)}}},
        {"", 0, {{1, "RF"}, {3, blanks(5)}, {8, "000000000"}, {17, blanks(496)}}},
        {"CT", 3,
         {{1, "RF"}, {3, "000000003"}, {12, "0000000000000525"}, {28, "0000000000000150"}, {44, blanks(469)}}},
        {"PA", 3,
         {{1, "RF"}, {3, blanks(5)}, {8, "000000003"}, {17, blanks(459)}, {476, "0000003"},
          {483, "000000000000525"}, {498, "000000000000150"}}},
        {"NY", 4, {{1, "RF"}, {3, blanks(5)}, {8, "000000004"}, {17, blanks(496)}}},
    };
    for (const auto& c : cases) {
        const Filing f = *c.state ? stateFiling(c.state) : federal();
        const auto rf = buildRF(c.count, run, f);
        ASSERT_TRUE(rf) << c.state;
        // The amounts of the run are cents as well, but their widths differ: 5.25 is sixteen
        // digits at position 12 for CT and fifteen digits at 483 for PA.
        expectWholeRecord(*rf, c.segments, c.state);
    }
    // Maryland ends its file without an RF record, so the result is empty rather than a blank
    // record.
    EXPECT_FALSE(buildRF(3, run, stateFiling("MD")));
}

// A value that does not fit is refused rather than cut or wrapped, so that a wrong figure or name
// is not filed unnoticed. Each case spoils one value of an otherwise good record and expects the
// error to name that field.
TEST(FederalRecords, ValuesThatDoNotFitAreRefusedNamingTheField) {
    const struct {
        const char* what;
        std::function<void()> build;
        const char* record;
        const char* field;
    } cases[] = {
        {"wages of a billion",
         [] {
             W2Amounts w = w2();
             // 1,000,000,000.00 is 100000000000 cents, twelve digits for a field of eleven.
             w.fedWages = money("1000000000");
             buildRW(employee(), w2ElementAmounts(w, employer()));
         },
         "RW", "Box 1 Wages, Tips and Other Compensation"},
        {"negative tax from a restore",
         [] {
             W2Amounts w = w2();
             w.ssTax = money("-5");
             buildRW(employee(), w2ElementAmounts(w, employer()));
         },
         "RW", "Box 4 Social Security Tax Withheld"},
        {"negative allocated tips",
         [] {
             W2Amounts w = w2();
             w.allocatedTips = money("-1");
             buildRO(w2ElementAmounts(w, employer()));
         },
         "RO", "Box 8 Allocated Tips"},
        {"repeated code too large together",
         [] {
             W2Amounts w;
             // Either amount fits alone with 60000000000 cents; their sum of 120000000000 has
             // twelve digits. The width therefore has to be judged after repeated codes are added.
             w.box12 = {{{"DD", money("600000000")}, {"DD", money("600000000")}}};
             buildRW(employee(), w2ElementAmounts(w, employer()));
         },
         "RW", "Box 12 Code DD"},
        {"SSN of eight digits",
         [] {
             Employee e = employee();
             // Eight digits are not filled up with a leading zero, as that would make a different
             // number of it.
             e.ssn = "12345678";
             buildRW(e, w2ElementAmounts(w2(), employer()));
         },
         "RW", "Employee SSN"},
        {"SSN with a dash",
         [] {
             Employee e = employee();
             e.ssn = "123-45-678";
             buildRW(e, w2ElementAmounts(w2(), employer()));
         },
         "RW", "Employee SSN"},
        {"last name too long",
         [] {
             Employee e = employee();
             // Twenty-one letters for a field of twenty positions.
             e.lastName = "ABCDEFGHIJKLMNOPQRSTU";
             buildRW(e, w2ElementAmounts(w2(), employer()));
         },
         "RW", "Employee Last Name"},
        {"EIN with its dash",
         [] {
             Employer e = employer();
             // Dashes are not removed from an EIN, unlike the punctuation of a contact phone.
             e.ein = "98-7654321";
             buildRE(e, "", federal());
         },
         "RE", "Employer EIN"},
        {"empty EIN",
         [] {
             Employer e = employer();
             // An empty EIN is an error, whereas an empty employee SSN is filed as zeros.
             e.ein = "";
             buildRE(e, "", federal());
         },
         "RE", "Employer EIN"},
        {"employment code of two letters",
         [] {
             Employer e = employer();
             e.typePayer = "RX";
             buildRE(e, "", federal());
         },
         "RE", "Employment Code"},
        {"submitter EIN too short",
         [] {
             Submitter s = submitter();
             s.ein = "12345";
             buildRA(s, federal());
         },
         "RA", "Submitter EIN"},
        {"PIN too long",
         [] {
             Submitter s = submitter();
             // Nine characters, one more than the PIN field holds.
             s.pin = "123456789";
             buildRA(s, federal());
         },
         "RA", "Submitter PIN"},
        {"vendor code that is not four digits",
         [] {
             Submitter s = submitter();
             s.softwareVendorCode = "12A";
             buildRA(s, federal());
         },
         "RA", "Software Vendor Code"},
        {"total beyond fifteen digits",
         [] {
             Amounts a{};
             // In cents this is fifteen nines, the largest total that fits, so the second add
             // below takes it to sixteen digits. The elements are set directly because an RW
             // record could not carry such an amount.
             a[FedWages] = money("9999999999999.99");
             EmployerTotals t;
             t.add(a, false);
             t.add(a, false);
             buildRT(t, federal());
         },
         "RT", "Total of Box 1 Wages, Tips and Other Compensation"},
        {"negative state total",
         [] { buildRF(1, RunStateTotals{money("-1"), {}}, stateFiling("CT")); }, "RF", "Total State Wages"},
    };
    for (const auto& c : cases) {
        try {
            c.build();
            // Reached just when the builder returned normally. Exceptions of another type are not
            // caught below and fail the test as well.
            ADD_FAILURE() << c.what << ": not refused";
        } catch (const FieldError& e) {
            EXPECT_EQ(e.record.toStdString(), c.record) << c.what;
            EXPECT_EQ(e.field.toStdString(), c.field) << c.what;
        }
    }
}

// The 2022 limits the SSA holds a wage record's Social Security amounts to,
// at and beyond each edge; the amounts are judged to the cent as written.
TEST(EmployeeWageRecord, SocialSecurityAmountsTheSsaRejectsAreRefusedNamingTheBox) {
    const struct {
        const char* what;
        // Given as text so that fractions of a cent can be stated exactly. The maximum tax of
        // 9,114.00 is 6.2% of the wage base of 147,000.00.
        const char *ssWages, *ssTips, *ssTax, *medicareWages;
        const char* field;  // nullptr: filed
        // Left empty where the wording is not checked. The last case needs it: its wages are above
        // the wage base too, and the text shows that the field width is judged first.
        const char* reason = "";
    } cases[] = {
        {"at the wage base and the maximum tax", "147000", "0", "9114", "147000", nullptr},
        {"wages and tips at the wage base together", "140000", "7000", "9114", "200000", nullptr},
        {"wages above the wage base", "147000.01", "0", "9114", "147000.01", "Box 3 Social Security Wages",
         "Social Security wages 147,000.01 plus Social Security tips 0.00 are more than the 2022 wage base of "
         "147,000.00; the SSA rejects the W-2."},
        {"tips taking the wages above it", "140000", "7000.01", "9114", "147000.01", "Box 7 Social Security Tips",
         "Social Security wages 140,000.00 plus Social Security tips 7,000.01 are more than the 2022 wage base of "
         "147,000.00; the SSA rejects the W-2."},
        {"a part of a cent the record rounds away", "147000.004", "0", "9114.004", "147000", nullptr},
        {"half a cent the record rounds up", "147000.005", "0", "9114", "147000.01", "Box 3 Social Security Wages"},
        {"tax above the maximum", "100000", "0", "9114.01", "100000", "Box 4 Social Security Tax Withheld",
         "Social Security tax withheld 9,114.01 is more than the 2022 maximum of 9,114.00 (6.2% of the wage base of "
         "147,000.00); the SSA rejects the W-2."},
        {"Medicare wages below the wages", "50000", "0", "3100", "49999.99", "Box 5 Medicare Wages and Tips",
         "Medicare wages and tips 49,999.99 are less than Social Security wages 50,000.00 plus Social Security tips "
         "0.00; the SSA rejects the W-2."},
        {"Medicare wages below the wages plus tips", "40000", "10000", "3100", "49999.99",
         "Box 5 Medicare Wages and Tips"},
        {"Medicare wages equal to the wages plus tips", "40000", "10000", "3100", "50000", nullptr},
        {"no Social Security wages reported", "0", "500", "0", "0", nullptr},
        {"a value too long for its field is named as such", "1000000000", "0", "0", "1000000000",
         "Box 3 Social Security Wages", "the amount 1000000000.00 is too large for 11 positions."},
    };
    for (const auto& c : cases) {
        // The sample W-2 supplies the other amounts; the four amounts set here decide the outcome.
        // With wages of zero, tips of 500.00 may exceed Medicare wages of zero and the record is
        // still filed.
        W2Amounts w = w2();
        w.ssWages = money(c.ssWages);
        w.ssTips = money(c.ssTips);
        w.ssTax = money(c.ssTax);
        w.medicareWages = money(c.medicareWages);
        const Amounts a = w2ElementAmounts(w, employer());
        try {
            const QString rw = buildRW(employee(), a);
            EXPECT_EQ(c.field, nullptr) << c.what << ": filed";
            // Positions 210 to 220 hold box 3, which must show the amount after rounding:
            // 147,000.004 is written as 147,000.00 and is thus within the wage base.
            EXPECT_EQ(rw.mid(209, 11), centsDigits(a[SSWages]).rightJustified(11, '0')) << c.what;
            FixedRecord rec(QStringLiteral("RW"), 512);
            // The overload that writes into a record supplied by the caller must give the same
            // text as the one that makes its own.
            EXPECT_EQ(QString::fromLatin1(buildRW(rec, employee(), a)), rw) << c.what << ": the reused record";
        } catch (const FieldError& e) {
            // A case expected to be filed has no field name; stopping here prints the error's own
            // message and keeps the null pointer out of the comparison below.
            ASSERT_NE(c.field, nullptr) << c.what << ": " << e.message().toStdString();
            EXPECT_EQ(e.record, "RW") << c.what;
            EXPECT_EQ(e.field.toStdString(), c.field) << c.what;
            if (*c.reason) {
                EXPECT_EQ(e.reason.toStdString(), c.reason) << c.what;
            }
            FixedRecord rec(QStringLiteral("RW"), 512);
            // The limits must hold for the other overload too, so that neither way of building a
            // record gets round them.
            EXPECT_THROW(buildRW(rec, employee(), a), FieldError) << c.what << ": the reused record";
        }
    }
}

// Writes a row to each table and reads it back through the functions that fill the structures, so
// that a column tied to the wrong field is noticed.
TEST(FederalRecords, ReadsTheRowsOfTheW2Database) {
    test::TempFolder dir;
    const QString path = dir.file("zevudu.mdb");
    // Creates the tables from the schema resource; nothing after it can work if this fails.
    ASSERT_TRUE(db::createDatabaseFromSchema(path, test::resourceText(":/schema/zevudu.sql")));
    auto d = db::DBEngine::OpenDatabase(path);
    // The zip is put in EmployerZip, which is read as the foreign zip, not in EmployerZipCode.
    d->Execute("INSERT INTO Employers (EmployerNo, EmployerName1, Pyr_Taxid, TypePayer, Country, W3_FedGovt, "
               "EmployerZip) VALUES (3, 'ACME', '111111111', 'T', 'Y', True, 'X1')");
    // LegalRep is the column that is read as the third-party sick pay flag.
    d->Execute("INSERT INTO Employees (EmployeeNo, EmployerNo, SSN, LastName, USAddress, LegalRep) "
               "VALUES (5, 3, '222222222', 'DOE', True, True)");
    // The table's Box13 columns are read as the box 12 entries, and FITWH as the federal tax.
    // Filling the second pair alone shows that a pair keeps its line instead of moving up to the
    // first.
    d->Execute("INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages, FITWH, Sec457, Box13Desc2, Box13Amt2) "
               "VALUES (3, 5, ?, ?, True, 'DD', ?)",
               {Value(money("12.5")), Value(money("1")), Value(money("7.25"))});
    auto er = d->OpenRecordset("SELECT * FROM Employers");
    const Employer e = readEmployer(*er);
    EXPECT_EQ(e.employerNo, 3);
    EXPECT_EQ(e.ein, "111111111");
    EXPECT_EQ(e.typePayer, "T");
    EXPECT_EQ(e.foreignZip, "X1");
    EXPECT_TRUE(e.usAddress());
    // W3_FedGovt is the one kind flag set in the row, so the kind of employer is F.
    EXPECT_EQ(kindOfEmployerCode(e), "F");
    auto ee = d->OpenRecordset("SELECT * FROM Employees");
    const Employee p = readEmployee(*ee);
    EXPECT_EQ(p.employeeNo, 5);
    EXPECT_EQ(p.lastName, "DOE");
    EXPECT_TRUE(p.usAddress);
    EXPECT_TRUE(p.thirdPartySickPay);
    EXPECT_FALSE(p.statutory);
    auto w = d->OpenRecordset("SELECT * FROM W2Dollars");
    const W2Amounts a = readW2Amounts(*w);
    EXPECT_EQ(a.employeeNo, 5);
    EXPECT_EQ(a.fedWages, money("12.5"));
    EXPECT_EQ(a.fedTax, money("1"));
    EXPECT_TRUE(a.sec457);
    // Column pair 2 becomes index 1, since the columns count from 1 and the array from 0.
    EXPECT_EQ(a.box12[1].code, "DD");
    EXPECT_EQ(a.box12[1].amount, money("7.25"));
    // A code column that the INSERT leaves out reads as an empty code, which adds to no element.
    EXPECT_EQ(a.box12[0].code, "");
}

}  // namespace
