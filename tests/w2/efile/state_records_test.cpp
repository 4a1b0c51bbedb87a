/*
 * Checks how one employee's W-2 becomes a state's 512-character RS record and how a run's sums
 * become its RV record. Most tests build a W2StateData, let makeEmployeeStateValues choose line A
 * or B and apply the state's rules, then compare the text from stateWageRecords. addToStateTotals
 * gathers the same values over several W-2s, and stateTotalRecord writes the sums together with
 * the employer's answers. The shared fixtures are valid for each state tested, so a test changes
 * just the field it is about. Positions in the expected fields count from 1, as record layouts do.
 */
#include "platform/db/Database.h"
#include "support/RecordText.h"
#include "support/StateEmployerFixture.h"
#include "support/TempFolder.h"
#include "filing/FixedFields.h"
#include "w2/efile/StateRecords.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace tw;
using namespace tw::w2::efile;
using namespace tw::filing;
using namespace tw::test;

namespace {

// The creation time is fixed because Maryland writes it into its records: 2023-01-20 14:05:09
// appears there as 20230120140509. The filing year is a separate value, and the layout tests pass
// 2021 so that a year taken from the date would show.
StateFiling filing(const QString& state, const QString& code, const QString& year = QStringLiteral("2022")) {
    return StateFiling{state, code, year, QDateTime(QDate(2023, 1, 20), QTime(14, 5, 9))};
}

// The four amounts differ, so a swapped pair of fields fails a comparison. The locality is eight
// characters long to show that Ohio's school district is cut to four, and the default id has a
// hyphen because states differ in whether they keep it.
W2StateLine line(const QString& state, const QString& id = QStringLiteral("12-3456789")) {
    return W2StateLine{state, id, money("1000.00"), money("50.00"), money("900.00"), money("9.00"),
                       QStringLiteral("ABCD1234")};
}

// Line B carries full amounts even when its state is empty. If a record or total took money from a
// line that was not chosen, the result would be visibly too high.
W2StateData w2For(const QString& stateA, const QString& stateB = QString()) {
    W2StateData w2;
    w2.lineA = line(stateA);
    w2.lineB = line(stateB);
    w2.fedWages = money("1200.00");
    return w2;
}

// Names and addresses are already trimmed, as plain values rather than padded fields. The federal
// amounts, the code D amount and the retirement plan are set because some states repeat them in
// their own part of the RS, among them Alabama, Maryland and New Jersey.
RsEmployee employee() {
    RsEmployee e;
    e.ssn = QStringLiteral("111223333");
    e.firstName = QStringLiteral("MARY");
    e.middleName = QStringLiteral("ANN");
    e.lastName = QStringLiteral("SMITH");
    e.suffix = QStringLiteral("JR");
    e.locationAddress = QStringLiteral("SUITE 4");
    e.deliveryAddress = QStringLiteral("12 MAIN ST");
    e.city = QStringLiteral("DAYTON");
    e.state = QStringLiteral("OH");
    e.zipCode = QStringLiteral("45402");
    e.zipExtension = QStringLiteral("1234");
    e.federalWages = money("1200.00");
    e.federalIncomeTax = money("120.00");
    e.box12CodeD = money("300.00");
    e.retirementPlan = true;
    return e;
}

// The fixture supplies the EIN and the address; the signer and telephone are added because
// Maryland's RV prints them.
StateEmployer employer() {
    StateEmployer r = test::acmeToolCo("ATLANTA", "GA", "30301");
    r.secondName = QStringLiteral("PAYROLL DEPT");
    r.signerName = QStringLiteral("JOHN DOE");
    r.signerTitle = QStringLiteral("CONTROLLER");
    r.contactPhone = QStringLiteral("4045551212");
    return r;
}

// Holds valid answers for several states at once, so an answer that leaks into another state's
// record breaks that state's comparison. The two plan numbers end in different digits to reveal a
// swap.
EmployerStateAnswers answers() {
    EmployerStateAnswers a;
    a.arEmployerTid = QStringLiteral("12345678WHW");
    a.inEmployerTid = QStringLiteral("1234567890");
    a.inLocationNumber = QStringLiteral("001");
    a.njEmployerTid = QStringLiteral("123456789000");
    a.njDisabilityPlanMark = QStringLiteral("P");
    a.njFamilyLeavePlanMark = QStringLiteral("P");
    a.dippNumber = QStringLiteral("DIPP0000000001");
    a.flippNumber = QStringLiteral("FLIPP000000002");
    a.njFilingKind = QStringLiteral("T    ");
    a.nmCrsNumber = QStringLiteral("1234567890");
    a.paAccountNumber = QStringLiteral("12345678");
    a.mdAccountNumber = QStringLiteral("87654321");
    a.naicsCode = QStringLiteral("541211");
    return a;
}

// ---- Line choice and the state values ----

TEST(EmployeeStateData, TheFiledStateChoosesTheLineExactly) {
    // The comparison is exact: "il" and "IL " do not match "IL", and a W-2 without a match gives
    // None. When both lines carry the state, line A wins.
    struct Case {
        const char *a, *b, *state;
        StateLine chosen;
    } cases[] = {
        {"IN", "IL", "IL", StateLine::B}, {"IN", "IL", "IN", StateLine::A}, {"IN", "IL", "OH", StateLine::None},
        {"OH", "OH", "OH", StateLine::A}, {"il", "", "IL", StateLine::None}, {"IL ", "", "IL", StateLine::None},
        {"", "", "IL", StateLine::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseStateLine(w2For(c.a, c.b), c.state), c.chosen) << c.a << "/" << c.b << " in " << c.state;
}

TEST(EmployeeStateData, AccountNumberTextFollowsEachStatesRule) {
    const QString ein = QStringLiteral("987654321");
    // Each row shows one rule. Alabama puts an R before ids from 700000 up and fills with zeros on
    // the right, while 699999 is filled on the left to ten digits. Nebraska drops a "21-" prefix,
    // but a blank before it hides the prefix and the hyphen stays. West Virginia ignores the id
    // and uses the EIN.
    struct Case {
        const char *state, *id, *text;
    } cases[] = {
        {"AL", "700000", "R700000000"},
        {"AL", "699999", "0000699999"},
        {"AL", "NONE", "0000000000"},
        {"AZ", " 12-34 ", "1234                "},
        {"DC", "ab-12C", "12C                 "},
        {"GA", "ab12CD", "12CD00000"},
        {"ID", "12-3", "00000000000000000123"},
        {"LA", "12-3", "12300000000000000000"},
        {"ME", "123", "12300000000         "},
        {"NE", "21-1234567", "00000000000001234567"},
        {"NE", " 21-1234567", "000000000021-1234567"},
        {"OK", "WTH-12345678-90", "WTH-12345678-90"},
        {"OK", "WTH1234567890", "WTH-12345678-90"},
        {"OK", "XTH-12345678-90", "000000000000000"},
        {"UT", "12-345", "12345WTH            "},
        {"VT", "WHT-12345678", "WHT12345678         "},
        {"WV", "anything", "987654321           "},
        {"IN", "0012345678 001", "0012345678 001      "},
    };
    // A fixed line A is enough here, because none of these ids leads to a stop, and the line
    // matters for the box named in a stop text.
    for (const Case& c : cases)
        EXPECT_EQ(stateAccountNumber(c.state, c.id, ein, StateLine::A), QString::fromLatin1(c.text))
            << c.state << " " << c.id;
}

TEST(EmployeeStateData, StateDataThatCannotBeFiledStopsTheRun) {
    // Each row names data that would make an unusable record, with the part of the title and text
    // the user must see. The county rows include "1." and "+5", which a lenient number parser
    // might accept, so the check has to look at the characters and not just at the value.
    struct Case {
        const char *state, *id, *locality;
        StateLine line;
        const char* titleStart;
        const char* textPart;
        bool icon;
    } cases[] = {
        {"OK", "WTH-12345678-9", "", StateLine::A, "Problem with Employer`s State ID", "Box 15a", true},
        {"OK", "WTH-12345678-9", "", StateLine::B, "Problem with Employer`s State ID", "Box 15b", true},
        {"VT", "WHT-1234567", "", StateLine::A, "Problem with Vermont", "WHT-12345678", false},
        {"VT", "WHT-123456789", "", StateLine::A, "Problem with Vermont", "WHT-12345678", false},
        {"IN", "1", "0", StateLine::A, "Invalid Indiana County Code", "between 1 and 92", false},
        {"IN", "1", "93", StateLine::A, "Invalid Indiana County Code", "between 1 and 92", false},
        {"IN", "1", "", StateLine::A, "Invalid Indiana County Code", "between 1 and 92", false},
        {"IN", "1", "123", StateLine::A, "Invalid Indiana County Code", "between 1 and 92", false},
        {"IN", "1", "AB", StateLine::A, "Invalid Indiana County Code", "between 1 and 92", false},
        {"IN", "1", "1.", StateLine::A, "Invalid Indiana County Code", "between 1 and 92", false},
        {"IN", "1", "+5", StateLine::A, "Invalid Indiana County Code", "between 1 and 92", false},
    };
    for (const Case& c : cases) {
        // For a line B row, line A gets KY so that the filed state is found on B alone. The
        // Oklahoma text must then speak of Box 15b, which tells the user where to correct the id.
        W2StateData w2 = w2For(c.line == StateLine::A ? c.state : "KY", c.line == StateLine::B ? c.state : "");
        W2StateLine& l = c.line == StateLine::A ? w2.lineA : w2.lineB;
        l.stateId = QString::fromLatin1(c.id);
        l.localityName = QString::fromLatin1(c.locality);
        try {
            makeEmployeeStateValues(w2, filing(c.state, "00"), QStringLiteral("987654321"));
            // Reached when no exception came. The failure is recorded and the loop goes on, so one
            // missing stop does not hide the rows after it.
            ADD_FAILURE() << "no stop for " << c.state << " " << c.id << " " << c.locality;
        } catch (const StateDataStop& stop) {
            EXPECT_TRUE(stop.title.startsWith(QString::fromLatin1(c.titleStart))) << stop.title.toStdString();
            EXPECT_TRUE(stop.text.contains(QString::fromLatin1(c.textPart))) << stop.text.toStdString();
            EXPECT_EQ(stop.errorIcon, c.icon);
        }
    }
}

TEST(EmployeeStateData, IndianaCountyCodesOneToNinetyTwoAreRightJustified) {
    // One digit is padded on the left to two places with a blank, not a zero, and blanks around
    // the code are dropped first. A typed "05" already fills the field and is kept as it is.
    for (const auto& [locality, code] : std::vector<std::pair<const char*, const char*>>{
             {"1", " 1"}, {" 7 ", " 7"}, {"92", "92"}, {"05", "05"}}) {
        W2StateData w2 = w2For("IN");
        w2.lineA.localityName = QString::fromLatin1(locality);
        EXPECT_EQ(makeEmployeeStateValues(w2, filing("IN", "18"), "987654321").countyCode, QString::fromLatin1(code));
    }
}

TEST(EmployeeStateData, MarylandFilesStatePlusLocalTaxButTotalsThemApart) {
    W2StateData w2 = w2For("MD");
    // The record gets 100.00 + 50.00 = 150.00 as state tax and zero in both local fields. The
    // totals still need the two taxes apart for the RV, which is why addToStateTotals receives the
    // W-2 as well as the converted values.
    w2.lineA.stateIncomeTax = money("100.00");
    w2.lineA.localIncomeTax = money("50.00");
    const EmployeeStateValues v = makeEmployeeStateValues(w2, filing("MD", "24"), "987654321");
    EXPECT_EQ(v.stateIncomeTax, money("150.00"));
    EXPECT_EQ(v.localWages, Currency());
    EXPECT_EQ(v.localIncomeTax, Currency());
    EmployerStateTotals t;
    addToStateTotals(t, w2, v, "MD");
    EXPECT_EQ(t.stateIncomeTax, money("100.00"));
    EXPECT_EQ(t.localIncomeTax, money("50.00"));
    EXPECT_EQ(t.localWages, money("900.00"));
}

TEST(EmployeeStateData, OhioOnBothLinesAddsTheSecondLine) {
    // Both lines count in the local totals, 900.00 + 40.00 and 9.00 + 4.00, though line A is the
    // chosen one. The second district is trimmed to "XY" and kept apart for the extra RS record.
    W2StateData both = w2For("OH", "OH");
    both.lineB.localWages = money("40.00");
    both.lineB.localIncomeTax = money("4.00");
    both.lineB.localityName = QStringLiteral(" XY ");
    const EmployeeStateValues v = makeEmployeeStateValues(both, filing("OH", "39"), "987654321");
    EXPECT_EQ(v.line, StateLine::A);
    EXPECT_TRUE(v.bothLinesOhio);
    EXPECT_EQ(v.schoolDistrict, QStringLiteral("ABCD"));
    EXPECT_EQ(v.ohioLineBSchoolDistrict, QStringLiteral("XY"));
    EXPECT_EQ(v.ohioFederalWages, money("1200.00"));
    EmployerStateTotals t;
    addToStateTotals(t, both, v, "OH");
    EXPECT_EQ(t.localWages, money("940.00"));
    EXPECT_EQ(t.localIncomeTax, money("13.00"));

    // Ohio on line B alone is an ordinary choice of line: the flag for both lines stays off, and
    // no second record is due.
    const EmployeeStateValues fromB = makeEmployeeStateValues(w2For("KY", "OH"), filing("OH", "39"), "987654321");
    EXPECT_EQ(fromB.line, StateLine::B);
    EXPECT_FALSE(fromB.bothLinesOhio);
}

TEST(EmployeeStateData, Box14StateItemsMatchTheirDescriptions) {
    // `item` is a pointer to a member, so one table can check different results of the same
    // conversion. For Oregon a match may stand in any box and trailing blanks are ignored, but a
    // leading blank or lower case is not accepted.
    struct Case {
        const char* state;
        std::array<const char*, 4> desc;
        Currency EmployeeStateValues::*item;
        const char* expected;
    } cases[] = {
        {"OR", {"", "", "STT-WAGES", "ORSTT WAGES"}, &EmployeeStateValues::orTransitWages, "4.00"},
        {"OR", {"", "", "STT-WAGES", ""}, &EmployeeStateValues::orTransitWages, "3.00"},
        {"OR", {"ORSTT WAGES  ", "", "", ""}, &EmployeeStateValues::orTransitWages, "1.00"},
        {"OR", {" ORSTT WAGES", "orstt wages", "", ""}, &EmployeeStateValues::orTransitWages, "0"},
        {"OR", {"", "STT-WITHHELD", "ORSTT W/H", ""}, &EmployeeStateValues::orTransitWithheld, "3.00"},
        {"NJ", {"FLI -", "", "", ""}, &EmployeeStateValues::njFamilyLeave, "0"},
        {"NJ", {"FLI -", "", "", ""}, &EmployeeStateValues::njUiWfSwf, "0"},
        {"NJ", {"UI/WF/SWF -", "DI -", "FLI -", ""}, &EmployeeStateValues::njUiWfSwf, "1.00"},
        {"NJ", {"UI/WF/SWF -", "DI -", "FLI -", ""}, &EmployeeStateValues::njDisability, "2.00"},
        {"NJ", {"UI/WF/SWF -", "DI -", "FLI -", ""}, &EmployeeStateValues::njFamilyLeave, "3.00"},
        {"NJ", {"DI -", "", "DI -", ""}, &EmployeeStateValues::njDisability, "0"},
        {"MA", {"MAPFML", "", "", ""}, &EmployeeStateValues::maPaidFamilyLeave, "1.00"},
        {"MA", {"", "MAPFML", "", ""}, &EmployeeStateValues::maPaidFamilyLeave, "0"},
    };
    for (const Case& c : cases) {
        W2StateData w2 = w2For(c.state);
        // The amounts are 1 to 4 in box order, so the result tells which box was used. With Oregon
        // wages described in boxes 3 and 4 it is 4.00. In New Jersey the place counts too: "DI -"
        // gives 2.00 in box 2 and nothing in boxes 1 and 3.
        for (int i = 0; i < 4; ++i) {
            w2.box14Description[i] = QString::fromLatin1(c.desc[i]);
            w2.box14Amount[i] = Currency::fromLong(i + 1);
        }
        const EmployeeStateValues v = makeEmployeeStateValues(w2, filing(c.state, "00"), "987654321");
        EXPECT_EQ(v.*c.item, money(c.expected)) << c.state << " " << c.desc[0] << "|" << c.desc[1] << "|" << c.desc[2];
    }
}

TEST(EmployeeStateData, TotalsTakeOnlyTheW2sAddedAndTheLastAccountNumber) {
    // The run adds the W-2s that pass its department filter; a W-2 of another
    // department is never added and so never counted.
    EmployerStateTotals t;
    W2StateData first = w2For("OR");
    first.box14Description[0] = QStringLiteral("ORSTT WAGES");
    first.box14Amount[0] = money("500.00");
    // The state stands on line B here, so its wages and tax must come from there. Two W-2s of
    // 1000.00 wages and 50.00 tax make 2000.00 and 100.00.
    W2StateData second = w2For("KY", "OR");
    second.lineB.stateId = QStringLiteral("99");
    W2StateData skipped = w2For("OR");
    skipped.lineA.stateWages = money("77777.00");
    for (const W2StateData* w2 : {&first, &second})
        addToStateTotals(t, *w2, makeEmployeeStateValues(*w2, filing("OR", "41"), "987654321"), "OR");
    addToStateTotals(t, skipped, EmployeeStateValues{}, "OR");  // no chosen line: nothing added
    EXPECT_EQ(t.stateWages, money("2000.00"));
    EXPECT_EQ(t.stateIncomeTax, money("100.00"));
    EXPECT_EQ(t.orTransitWages, money("500.00"));
    EXPECT_EQ(t.w2Count, 2);
    // The id of the last W-2 added replaces the earlier one, in the state's account format: "99"
    // filled with zeros on the left to 20. The skipped W-2 leaves it alone.
    EXPECT_EQ(t.accountNumber, zeros(18) + "99");
}

// ---- RS ----

QString rsFor(const QString& state, const QString& code, W2StateData w2, RsEmployee e = employee(),
              EmployerStateAnswers a = answers(), const QString& year = QStringLiteral("2022")) {
    const StateFiling f = filing(state, code, year);
    // Runs the same two steps as a filing, conversion first and then the record, so errors raised
    // in either step reach the caller.
    const EmployeeStateValues v = makeEmployeeStateValues(w2, f, employer().ein);
    const QStringList lines = stateWageRecords(f, e, employer(), a, v);
    EXPECT_GE(lines.size(), 1);
    // value(0) gives an empty string for an empty list, where indexing would fail hard. The
    // expectation above does not leave the function, so this line can run even then.
    return lines.value(0);
}

// The default W-2 does not suit each state: Oklahoma, Vermont and Indiana would stop on its id or
// locality. Others need box 14 descriptions in the boxes where their rules look for them, or their
// items would be zero.
W2StateData w2ForState(const QString& state) {
    W2StateData w2 = w2For(state);
    if (state == QLatin1String("OK")) w2.lineA.stateId = QStringLiteral("WTH-12345678-90");
    if (state == QLatin1String("VT")) w2.lineA.stateId = QStringLiteral("WHT-12345678");
    if (state == QLatin1String("IN")) w2.lineA.localityName = QStringLiteral("5");
    if (state == QLatin1String("MA")) w2.box14Description = {"MAPFML", "", "", ""};
    if (state == QLatin1String("NJ")) w2.box14Description = {"UI/WF/SWF -", "DI -", "FLI -", ""};
    if (state == QLatin1String("OR")) w2.box14Description = {"ORSTT WAGES", "ORSTT W/H", "", ""};
    // Set for all states, since the amounts count only where a description matches. 123.45 becomes
    // 12345 and exactly fills New Jersey's field of five digits.
    w2.box14Amount = {money("123.45"), money("5.00"), money("12.34"), Currency()};
    return w2;
}

TEST(StateWageRecord, EveryStatesStatePartHoldsExactlyItsFields) {
    // Money is written in cents without a point, filled with zeros to 11 digits: 1000.00 becomes
    // 00000100000.
    const QString W = "00000100000", T = "00000005000", LW = "00000090000", LT = "00000000900";
    // These are the forms the id "12-3456789" takes: digits or unchanged text followed by blanks,
    // and digits with zeros before or after them. A state's row therefore shows which account rule
    // it follows.
    const QString digits20 = padRight("123456789", 20), asIs20 = padRight("12-3456789", 20);
    const QString rightZero20 = zeros(11) + "123456789", leftZero20 = "123456789" + zeros(11);
    const QString ein = "987654321";
    using F = std::vector<std::pair<int, QString>>;
    const F local = {{309, LW}, {320, LT}};
    const F localZeros = {{309, zeros(11)}, {320, zeros(11)}};
    // Adds a state's own fields to a shared base. The base is taken by value, so the lists reused
    // by other rows do not change.
    auto with = [](F base, const F& more) {
        base.insert(base.end(), more.begin(), more.end());
        return base;
    };
    // The four fields many layouts share: account number at 248, state code at 274, state wages at
    // 276 and state tax at 287. States that leave one out, such as Michigan without the code at
    // 274, spell out their fields instead.
    auto standard = [&](const QString& code, const QString& account) {
        return F{{248, account}, {274, code}, {276, W}, {287, T}};
    };
    // Rows list the filled fields, and all other positions must be blank. Some values join several
    // inputs: Maryland's 00000005900 at 287 is state tax 50.00 plus local tax 9.00, and Ohio's
    // 0000120000 at 298 is the federal wages of 1200.00 in ten digits.
    struct Case {
        const char *state, *code;
        F fields;
    } cases[] = {
        {"CT", "09", standard("09", digits20)},
        {"DE", "10", standard("10", digits20)},
        {"HI", "15", standard("15", digits20)},
        {"ID", "16", standard("16", rightZero20)},
        {"MN", "27", standard("27", asIs20)},
        {"MO", "29", standard("29", asIs20)},
        {"NE", "31", standard("31", zeros(10) + "12-3456789")},
        {"NC", "37", standard("37", digits20)},
        {"RI", "44", standard("44", asIs20)},
        {"UT", "49", standard("49", padRight("123456789WTH", 20))},
        {"VA", "51", standard("51", digits20)},
        {"WV", "54", standard("54", padRight(ein, 20))},
        {"WI", "55", standard("55", digits20)},
        {"AZ", "04", with(standard("04", digits20), local)},
        {"DC", "11", with(standard("11", digits20), local)},
        {"IA", "19", with(standard("19", rightZero20), local)},
        {"VT", "50", with(standard("50", padRight("WHT12345678", 20)), local)},
        {"IL", "17", with(standard("17", digits20), localZeros)},
        {"LA", "22", with(standard("22", leftZero20), localZeros)},
        {"MS", "28", with(standard("28", digits20), localZeros)},
        {"ME", "23", with(standard("23", padRight("12345678900", 20)), {{298, zeros(10)}})},
        {"MI", "26", {{248, asIs20}, {276, W}, {287, T}}},
        {"KS", "20", with(with(standard("20", asIs20), local), {{338, zeros(11)}})},
        {"NM", "35", with(with(standard("35", digits20), local), {{298, "1234567890"}})},
        {"OH", "39", with(with(standard("39", digits20), local), {{298, "0000120000"}, {308, "E"}, {334, "ABCD"}})},
        {"IN", "18",
         with({{274, "18"}, {276, W}, {287, T}, {306, " 5"}, {308, "D"}, {331, "1234567890"}, {341, "001"}}, local)},
        {"ND", "38", with(standard("38", leftZero20), {{197, zeros(46)}})},
        {"PA", "42", {{197, zeros(46)}, {248, "12345678"}, {274, "42"}, {276, W}, {287, T}}},
        {"KY", "21", with(standard("21", rightZero20), {{195, zeros(48)}, {298, zeros(40)}})},
        {"CO", "08", with(standard("08", asIs20), {{195, zeros(48)}, {298, zeros(190)}})},
        {"MT", "30",
         with(with(standard("30", asIs20), localZeros), {{197, "122021"}, {203, zeros(11)}, {214, zeros(11)}})},
        {"SC", "45",
         with(standard("45", digits20), {{197, "122021"}, {203, zeros(22)}, {227, zeros(8)}, {235, zeros(8)}})},
        {"OR", "41",
         with(standard("41", rightZero20), {{227, zeros(16)}, {348, "00000012345"}, {359, "00000000500"}})},
        {"OK", "40", with({{274, "40"}, {276, W}, {287, T}, {338, "WTH-12345678-90"}}, localZeros)},
        {"AL", "01",
         with({{248, "R123456789"}, {258, ein}, {274, "01"}, {276, W}, {287, T}, {298, "0000012000"},
               {338, zeros(11)}, {393, "2021"}},
              local)},
        {"AR", "05",
         {{248, padRight(ein, 20)}, {274, "05"}, {276, W}, {287, T}, {338, padRight(ein, 75)},
          {413, padRight("12345678WHW", 75)}}},
        {"GA", "13",
         {{274, "13"}, {276, W}, {287, T}, {298, "12/31/2021"}, {331, "123456789"},
          {340, padRight("ACME TOOL CO", 57)}, {397, padRight("BLDG 2", 22)}, {419, padRight("400 OAK AVE", 22)},
          {441, padRight("ATLANTA", 22)}, {463, "GA"}, {465, "30301"}, {470, "0001"}, {474, ein}}},
        {"MA", "25", {{274, "25"}, {276, W}, {287, T}, {371, "00000012345"}}},
        {"MD", "24",
         {{274, "24"}, {276, W}, {287, "00000005900"}, {298, zeros(10)}, {328, ein}, {338, "87654321"},
          {346, "00000120000"}, {357, "00000012000"}, {368, "00"}, {497, "2023012014050905"}}},
        {"NJ", "34",
         {{248, "123456789000"}, {276, W}, {287, T}, {299, "P"}, {300, "FLIPP000000002"}, {314, "01234"},
          {338, "P"}, {339, "DIPP0000000001"}, {353, "12345"}, {358, "00500"}, {363, "P"}, {364, "D"},
          {365, "000030000"}}},
    };
    int states = 0;
    for (const Case& c : cases) {
        const QString state = QString::fromLatin1(c.state);
        ASSERT_TRUE(hasStateWageLayout(state)) << c.state;
        const QString rs = rsFor(state, c.code, w2ForState(state), employee(), answers(), "2021");
        ASSERT_EQ(rs.size(), 512) << c.state;
        EXPECT_EQ(at(rs, 1, 2), "RS");
        // The state part runs from position 195 to 512, which makes 318 characters. Starting from
        // blanks and comparing the whole part also catches text written where no field is listed.
        QString expected = blanks(318);
        // Position 195 is index 0 of this part, so a field at 248 goes to index 53. Each text
        // overwrites as many characters as it has, which keeps the length at 318.
        for (const auto& [start, text] : c.fields) expected.replace(start - 195, text.size(), text);
        EXPECT_EQ(rs.mid(194), expected) << c.state;
        ++states;
    }
    // Guards the table itself: a row removed by mistake would otherwise pass unnoticed, as its
    // state would simply not be tested.
    EXPECT_EQ(states, 40);
    EXPECT_FALSE(hasStateWageLayout("NY"));
}

TEST(StateWageRecord, CommonPartCarriesTheEmployeeAndTheStatesCodes) {
    // The pieces add up to 194 characters, the part before the state's own fields. A domestic
    // address leaves the 40 places for province, postal code and country blank.
    const QString common = "RS39     111223333" + padRight("MARY", 15) + padRight("ANN", 15) + padRight("SMITH", 20) +
                           "JR  " + padRight("SUITE 4", 22) + padRight("12 MAIN ST", 22) + padRight("DAYTON", 22) +
                           "OH" + "45402" + "1234" + blanks(5) + blanks(23) + blanks(15) + blanks(2);
    EXPECT_EQ(rsFor("OH", "39", w2For("OH")).left(194), common);
    // Positions 3 to 9 are not the same for all states. Colorado fills the five places after its
    // code with zeros, and New Jersey puts the filing kind from the employer's answers there, "T"
    // and four blanks.
    EXPECT_EQ(at(rsFor("CO", "08", w2For("CO")), 3, 7), "0800000");
    EXPECT_EQ(at(rsFor("NJ", "34", w2ForState("NJ")), 3, 7), "34T    ");

    RsEmployee foreign = employee();
    foreign.state.clear();
    foreign.foreignStateProvince = QStringLiteral("ONTARIO");
    foreign.foreignPostalCode = QStringLiteral("K1A0B1");
    foreign.countryCode = QStringLiteral("CA");
    // Maryland leaves out the code at position 3, the name suffix and the whole foreign address,
    // even when the employee has them. Ohio, given the same employee, writes the foreign address.
    const QString md = rsFor("MD", "24", w2For("MD"), foreign);
    EXPECT_EQ(at(md, 1, 9), "RS       ");
    EXPECT_EQ(at(md, 69, 4), blanks(4));
    EXPECT_EQ(at(md, 155, 40), blanks(40));
    EXPECT_EQ(at(rsFor("OH", "39", w2For("OH"), foreign), 155, 40),
              padRight("ONTARIO", 23) + padRight("K1A0B1", 15) + "CA");
}

TEST(StateWageRecord, PennsylvaniaWritesAnAttentionLineForAnEmptyLocation) {
    RsEmployee e = employee();
    // Twenty-two blanks count as an empty location, as in a padded field, so the test for
    // emptiness must trim first. Ohio, with the same employee, keeps the blanks.
    e.locationAddress = blanks(22);
    EXPECT_EQ(at(rsFor("PA", "42", w2For("PA"), e), 73, 22), padRight("ATTN", 22));
    EXPECT_EQ(at(rsFor("PA", "42", w2For("PA")), 73, 22), padRight("SUITE 4", 22));
    EXPECT_EQ(at(rsFor("OH", "39", w2For("OH"), e), 73, 22), blanks(22));
}

TEST(StateWageRecord, NewJerseyMarksFollowTheEmployee) {
    RsEmployee e = employee();
    // Without a retirement plan and with no code D amount, the two marks at 363 turn blank, but
    // the amount after them is still written as nine zeros. The unapproved disability plan leaves
    // its mark and number, 15 places, blank.
    e.retirementPlan = false;
    e.box12CodeD = Currency();
    EmployerStateAnswers a = answers();
    a.njDisabilityPlanMark = QStringLiteral(" ");
    a.dippNumber = blanks(14);
    const QString rs = rsFor("NJ", "34", w2ForState("NJ"), e, a);
    EXPECT_EQ(at(rs, 338, 15), blanks(15));
    EXPECT_EQ(at(rs, 363, 2), "  ");
    EXPECT_EQ(at(rs, 365, 9), zeros(9));
}

TEST(StateWageRecord, BothLinesOhioAddTheSecondOhioLine) {
    W2StateData w2 = w2For("OH", "OH");
    w2.lineB.localWages = money("40.00");
    w2.lineB.localIncomeTax = money("4.00");
    w2.lineB.localityName = QStringLiteral("XY");
    const StateFiling f = filing("OH", "39");
    const EmployeeStateValues v = makeEmployeeStateValues(w2, f, employer().ein);
    const QStringList lines = stateWageRecords(f, employee(), employer(), answers(), v);
    // A hard assertion, because the second line is indexed below.
    ASSERT_EQ(lines.size(), 2);
    // The second record repeats the common part but reports no state money: 32 zeros from 276
    // cover wages, tax and the ten digits of federal wages, so nothing is counted twice. Line B's
    // local amounts and its district "XY", padded to four, are what it adds.
    QString expected = blanks(318);
    for (const auto& [start, text] : std::vector<std::pair<int, QString>>{
             {248, padRight("123456789", 20)}, {274, "39"}, {276, zeros(32)}, {308, "E"},
             {309, "00000004000"}, {320, "00000000400"}, {334, "XY  "}})
        expected.replace(start - 195, text.size(), text);
    EXPECT_EQ(lines[1].left(194), lines[0].left(194));
    EXPECT_EQ(lines[1].mid(194), expected);
    EXPECT_EQ(stateWageRecords(f, employee(), employer(), answers(),
                               makeEmployeeStateValues(w2For("KY", "OH"), f, employer().ein))
                  .size(),
              1);
}

TEST(StateWageRecord, ValuesThatDoNotFitAreRefused) {
    // `change` is a plain function pointer, which the lambdas convert to because they capture
    // nothing. Each one spoils a single value of a valid set, so the FieldError can be traced to
    // it.
    struct Case {
        const char* what;
        const char* state;
        void (*change)(W2StateData&, RsEmployee&, EmployerStateAnswers&);
    } cases[] = {
        {"negative state wages", "OH", [](W2StateData& w, RsEmployee&, EmployerStateAnswers&) {
             w.lineA.stateWages = Currency::parse("-5.00");
         }},
        {"state wages of a billion", "OH", [](W2StateData& w, RsEmployee&, EmployerStateAnswers&) {
             // In cents this is 100000000000, twelve digits for a field of eleven. Cutting it to
             // size would file a wrong amount that looks right, hence the error.
             w.lineA.stateWages = Currency::parse("1000000000.00");
         }},
        {"account number above 20", "MN", [](W2StateData& w, RsEmployee&, EmployerStateAnswers&) {
             // Twenty-one characters, one more than the field holds; Minnesota keeps the id as
             // written, so nothing shortens it first.
             w.lineA.stateId = QStringLiteral("123456789012345678901");
         }},
        {"NJ amount wider than 5", "NJ", [](W2StateData& w, RsEmployee&, EmployerStateAnswers&) {
             // 123456 in cents needs six digits where the New Jersey field has five.
             w.box14Amount[0] = Currency::parse("1234.56");
         }},
        {"short IN TID", "IN", [](W2StateData&, RsEmployee&, EmployerStateAnswers& a) {
             a.inEmployerTid = QStringLiteral("1234567");
         }},
        {"PA account with a comma", "PA", [](W2StateData&, RsEmployee&, EmployerStateAnswers& a) {
             // Exactly eight characters, like a valid account number, so a check of the width
             // alone would let it through. The record has to insist on digits.
             a.paAccountNumber = QStringLiteral("1,234.56");
         }},
        {"AR TID not 8 digits and WHW", "AR", [](W2StateData&, RsEmployee&, EmployerStateAnswers& a) {
             // Eleven characters with the right ending, but a comma among the digits; again the
             // length alone proves nothing.
             a.arEmployerTid = QStringLiteral("1,345678WHW");
         }},
        {"empty NM CRS number", "NM", [](W2StateData&, RsEmployee&, EmployerStateAnswers& a) {
             a.nmCrsNumber.clear();
         }},
        {"Ohio federal wages wider than 10", "OH", [](W2StateData& w, RsEmployee&, EmployerStateAnswers&) {
             // In cents this has eleven digits, one more than the ten Ohio gives to federal wages,
             // although it would fit the wider state wage fields.
             w.fedWages = Currency::parse("100000000.00");
         }},
    };
    for (const Case& c : cases) {
        W2StateData w2 = w2ForState(c.state);
        RsEmployee e = employee();
        EmployerStateAnswers a = answers();
        c.change(w2, e, a);
        EXPECT_THROW(rsFor(c.state, "00", w2, e, a), FieldError) << c.what;
    }
}

// ---- Inputs ----

TEST(StateInputs, ReadsTheStateColumnsOfTheW2Row) {
    test::TempFolder dir;
    const QString path = dir.file("zevudu.mdb");
    ASSERT_TRUE(db::createDatabaseFromSchema(path, test::resourceText(":/schema/zevudu.sql")));
    auto d = db::DBEngine::OpenDatabase(path);
    d->Execute("INSERT INTO Employers (EmployerNo, EmployerName1) VALUES (3, 'ACME')");
    d->Execute("INSERT INTO Employees (EmployeeNo, EmployerNo, LastName) VALUES (5, 3, 'DOE')");
    // The values after the statement fill the question marks from left to right, so their order
    // must follow the column list. The amounts all differ, which makes a column read into the
    // wrong member visible.
    d->Execute("INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages, Box16AState, Box16A_STID, Box17A, Box18A, "
               "Box20A, Box21A, Box19ALocalName, Box16BState, Box21B, Box14Desc4, Box14Amt4) "
               "VALUES (3, 5, ?, 'oh', ' 12-34', ?, ?, ?, ?, 'DAYT', 'KY', ?, 'ORSTT W/H', ?)",
               {Value(money("12.5")), Value(money("1000")), Value(money("50")), Value(money("900")),
                Value(money("9")), Value(money("2")), Value(money("3.5"))});
    auto w = d->OpenRecordset("SELECT * FROM W2Dollars");
    const W2StateData w2 = readW2Amounts(*w);
    // The reader hands on the text as stored, lower case and leading blank included. Trimming and
    // matching belong to the later steps, where "oh" would not be chosen for an Ohio filing.
    EXPECT_EQ(w2.lineA.state, "oh");
    EXPECT_EQ(w2.lineA.stateId, " 12-34");
    EXPECT_EQ(w2.lineA.stateWages, money("1000"));
    EXPECT_EQ(w2.lineA.stateIncomeTax, money("50"));
    EXPECT_EQ(w2.lineA.localWages, money("900"));
    EXPECT_EQ(w2.lineA.localIncomeTax, money("9"));
    EXPECT_EQ(w2.lineA.localityName, "DAYT");
    EXPECT_EQ(w2.lineB.state, "KY");
    EXPECT_EQ(w2.lineB.localIncomeTax, money("2"));
    EXPECT_EQ(w2.fedWages, money("12.5"));
    // Box14Desc4 and Box14Amt4 are numbered from 1, so the fourth pair lands at index 3.
    EXPECT_EQ(w2.box14Description[3], "ORSTT W/H");
    EXPECT_EQ(w2.box14Amount[3], money("3.5"));
}

TEST(StateInputs, EmployerFieldsBlankTheStateAndZipOfAForeignAddress) {
    Employer e;
    e.ein = QStringLiteral(" 987654321 ");
    e.name1 = QStringLiteral("  ACME ");
    e.state = QStringLiteral("GA");
    e.zip = QStringLiteral("30301");
    e.zipExtension = QStringLiteral("0001");
    e.signerTitle = QStringLiteral("VICE PRESIDENT OF FINANCE");
    // "Y" keeps the state and ZIP code, and the "N" below blanks all three fields, although the
    // employer's row still holds them.
    e.country = QStringLiteral("Y");
    StateEmployer r = stateEmployer(e);
    EXPECT_EQ(r.ein, "987654321");
    EXPECT_EQ(r.name, "ACME");
    EXPECT_EQ(r.state + r.zipCode + r.zipExtension, "GA303010001");
    // The title is cut to the 15 characters of the Maryland RV field, and the blank left at the
    // end of "VICE PRESIDENT " is trimmed away.
    EXPECT_EQ(r.signerTitle, "VICE PRESIDENT");
    e.country = QStringLiteral("N");
    r = stateEmployer(e);
    EXPECT_EQ(r.state + r.zipCode + r.zipExtension, "");
}

TEST(StateInputs, TheRsCarriesTheEmployeeExactlyAsTheRwDoes) {
    Employer er;
    er.ein = QStringLiteral("987654321");
    er.country = QStringLiteral("Y");
    // Runs once with a domestic and once with a foreign address, because the two fill different
    // parts of the record from the same employee.
    for (bool us : {true, false}) {
        Employee ee;
        ee.ssn = QStringLiteral("666112222");
        ee.firstName = QStringLiteral("MARY");
        ee.lastName = QStringLiteral("SMITH");
        ee.suffix = QStringLiteral("III");
        ee.deliveryAddress = QStringLiteral("12 MAIN ST");
        ee.city = QStringLiteral("DAYTON");
        ee.usAddress = us;
        ee.state = QStringLiteral("OH");
        ee.zip = QStringLiteral("45402");
        ee.foreignState = QStringLiteral("ONTARIO");
        ee.foreignPostalCode = QStringLiteral("K1A0B1");
        ee.foreignCountryCode = QStringLiteral("CA");
        ee.retirementPlan = true;
        W2Amounts w2;
        w2.fedWages = money("1200.004");
        w2.fedTax = money("120");
        // Two entries with code D must be added, 100 + 200 = 300, and the blank after the code
        // must not prevent the match.
        w2.box12[0] = Box12Entry{QStringLiteral("D "), money("100")};
        w2.box12[2] = Box12Entry{QStringLiteral("D "), money("200")};
        const Amounts amounts = w2ElementAmounts(w2, er);
        const QString rw = buildRW(ee, amounts);
        // The employee is read back from the finished RW text, so cuts and padding made there
        // carry over to the RS and the two records cannot disagree. The code D amount and the plan
        // mark come along for New Jersey.
        const RsEmployee e = rsEmployee(rw, amounts);
        EXPECT_TRUE(e.retirementPlan);
        EXPECT_EQ(e.box12CodeD, money("300"));
        const StateFiling f = filing("NJ", "34");
        const QString rs =
            stateWageRecords(f, e, employer(), answers(), makeEmployeeStateValues(w2ForState("NJ"), f, "987654321"))
                .value(0);
        // The RS has seven more characters after its identifier than the RW, so index 9 here
        // matches index 2 there. The 140 characters run from the social security number through
        // the ZIP extension; the foreign address further on is shifted by the same seven.
        EXPECT_EQ(rs.mid(9, 140), rw.mid(2, 140)) << us;
        EXPECT_EQ(rs.mid(149, 5), blanks(5));
        EXPECT_EQ(rs.mid(154, 40), rw.mid(147, 40)) << us;
        EXPECT_EQ(at(rs, 363, 11), "PD000030000");
    }
    // A record with another identifier is refused, since its columns would be read as if they held
    // a name and address.
    EXPECT_THROW(rsEmployee(QStringLiteral("RO"), Amounts{}), std::invalid_argument);
}

// ---- RV ----

EmployerStateTotals totals(const char* wages, const char* tax, const char* localTax = "0") {
    EmployerStateTotals t;
    t.stateWages = money(wages);
    t.stateIncomeTax = money(tax);
    t.localIncomeTax = money(localTax);
    return t;
}

QString rvFor(const QString& state, const EmployerStateAnswers& a, const EmployerStateTotals& t,
              const StateTotalAnswers& more = {}, const QString& year = QStringLiteral("2022")) {
    // The state code is passed as "00" on purpose: the expected records still begin with codes
    // such as RV18 or RV42, so the RV takes them from its layout and not from the filing. The
    // count of 12 W-2s is fixed for all tests.
    const QString rv = stateTotalRecord(filing(state, "00", year), employer(), a, t, 12, more);
    EXPECT_EQ(rv.size(), 512) << state.toStdString();
    return rv;
}

TEST(StateTotalRecord, SimpleLayoutsPlaceCountAndTotals) {
    EmployerStateTotals t = totals("5000.00", "250.00", "10.00");
    t.orTransitWages = money("4000.00");
    t.orTransitWithheld = money("4.00");
    // Padded with blanks to 20, as the totals keep it. Missouri has room for eight digits, so the
    // padding must go and the digits must fit.
    t.accountNumber = padRight("12345678", 20);
    StateTotalAnswers more;
    more.iowaBen = QStringLiteral("11223344");
    const QString w15 = "000000000500000", t15 = "000000000025000";
    // `head` is the filled start of the record. Widths differ between states: the same tax of
    // 250.00 takes 13 digits in Indiana, 15 in Iowa and 12 in Missouri.
    struct Case {
        const char* state;
        QString head;
    } cases[] = {
        {"IN", "RV18" + zeros(6) + "0000012" + "0000000025000" + "0000000001000"},
        {"IA", "RV0000012" + w15 + t15 + "11223344" + zeros(10)},
        {"IL", "RV0000012" + w15 + t15},
        {"NE", "RV0000012" + w15 + t15},
        {"MO", "RV2021987654321" + QString("12345678") + padRight("ACME TOOL CO", 57) + "000012" + "000000025000"},
        {"OK", "RV400000012987654321" + blanks(21) + w15 + t15 + zeros(30)},
        {"OR", "RV0000012" + w15 + t15 + "000000000400000" + "000000000000400"},
        {"PA", "RV422021" + QString("12345678") + "987654321" + "0000012" + w15 + t15},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(hasStateTotalRecord(c.state));
        const QString rv = rvFor(c.state, answers(), t, more, "2021");
        EXPECT_EQ(rv.left(c.head.size()), c.head) << c.state;
        // The rest of the 512 characters must be blank, so a field written beyond the listed ones
        // also fails.
        EXPECT_EQ(rv.mid(c.head.size()), blanks(512 - int(c.head.size()))) << c.state;
    }
    for (const char* none : {"OH", "CT", "WV", "NY"}) EXPECT_FALSE(hasStateTotalRecord(none)) << none;
}

TEST(StateTotalRecord, MarylandBalanceAndTheLineSixCredit) {
    EmployerStateAnswers a = answers();
    a.mw508Line2 = money("7");
    // Payments of 600.00 + 400.00 equal the state and local tax of 900.00 + 100.00. Neither a
    // balance nor an overpayment is left, and the four 12-digit fields from 197 are all zero.
    a.mw508Line3a = money("600.00");
    a.mw508Line3b = money("400.00");
    const EmployerStateTotals t = totals("20000.00", "900.00", "100.00");
    const QString even = rvFor("MD", a, t, {}, "2021");
    EXPECT_EQ(at(even, 1, 13), "RV24MW5082021");
    EXPECT_EQ(at(even, 14, 17), "98765432187654321");
    EXPECT_EQ(at(even, 143, 6), "000012");
    EXPECT_EQ(at(even, 149, 12), "000000000700");
    EXPECT_EQ(at(even, 161, 12), "000000100000");
    EXPECT_EQ(at(even, 197, 48), zeros(48));
    EXPECT_EQ(at(even, 245, 12), "000002000000");
    EXPECT_EQ(at(even, 269, 43), padRight("JOHN DOE", 28) + padRight("CONTROLLER", 15));
    EXPECT_EQ(at(even, 312, 27), "202301204045551212YNN541211");
    EXPECT_EQ(at(even, 497, 16), "2023012014050905");

    // Now 1200.00 is paid against the same 1000.00 of tax, which leaves an overpayment of 200.00
    // to divide between credit and refund.
    a.mw508Line3a = money("1200.00");
    a.mw508Line3b = Currency();
    const MarylandBalance b = marylandBalance(t, a);
    ASSERT_TRUE(b.overpaid());
    EXPECT_EQ(b.overpayment(), money("200.00"));
    // The 48 digits hold four amounts of 12. In the second row they read zero, 200.00 overpaid,
    // 50.00 credited and 150.00 refunded. A credit of the full 200.00 leaves no refund, so that
    // row has no refund answer.
    struct Case {
        const char* credited;
        std::optional<const char*> refunded;
        bool accepted;
        const char* fields;  // positions 197-244
    } cases[] = {
        {"200", std::nullopt, true, "000000000000000000020000000000020000000000000000"},
        {"50", "150", true, "000000000000000000020000000000005000000000015000"},
        {"300", std::nullopt, false, ""},
        {"-1", std::nullopt, false, ""},
    };
    for (const Case& c : cases) {
        const Currency credited = money(c.credited);
        EXPECT_EQ(marylandCreditAccepted(credited, b.overpayment()), c.accepted) << c.credited;
        StateTotalAnswers more;
        more.maryland = MarylandOverpaymentAnswers{credited, c.refunded ? std::optional(money(*c.refunded))
                                                                        : std::nullopt};
        if (c.accepted) {
            // The refund question depends on whether the credit leaves a rest; a row without a
            // refund answer must be one where it is not asked.
            EXPECT_EQ(marylandRefundAsked(credited, b.overpayment()), c.refunded.has_value());
            EXPECT_EQ(at(rvFor("MD", a, t, more), 197, 48), c.fields) << c.credited;
        } else {
            // The record builder checks the credit again and does not rely on the dialog loop
            // having refused it. Both 300, above the overpayment, and -1 are rejected this way.
            EXPECT_THROW(rvFor("MD", a, t, more), std::invalid_argument) << c.credited;
        }
    }
}

TEST(StateTotalRecord, IdahoNetsPenaltyAndInterestAgainstTheBalance) {
    // Amounts are printed without a sign, with the "-" in a place of its own behind them. With tax
    // of 1200.00 and 1300.00 paid, the balance is -100.00; penalty 80.00 and interest 30.00 turn
    // it into +10.00, so the sign can change between balance and total.
    struct Case {
        const char *cycle, *payments, *penalty, *interest, *late;
        const char *balance, *sign, *total, *totalSign, *withLate, *lateSign;
    } cases[] = {
        {"M", "1000.00", "10.00", "5.00", "0", "00000020000", " ", "00000021500", " ", "00000021500", " "},
        {"M", "1300.00", "10.00", "5.00", "0", "00000010000", "-", "00000008500", "-", "00000008500", "-"},
        {"M", "1300.00", "80.00", "30.00", "0", "00000010000", "-", "00000001000", " ", "00000001000", " "},
        {"M", "1200.00", "25", "0", "7.00", "00000000000", " ", "00000002500", " ", "00000003200", " "},
        {"B", "1300.00", "0", "0", "0", "00000020000", " ", "00000020000", " ", "00000020000", " "},
    };
    for (const Case& c : cases) {
        EmployerStateAnswers a = answers();
        a.idNameControl = QStringLiteral("AC");
        a.idFilingCycle = QString::fromLatin1(c.cycle);
        a.idTotalPayments = money(c.payments);
        // Cycle B adds the two further payments, and its balance uses the calendar year figure:
        // 1200.00 - 1000.00 = 200.00. Taken from the total of 1300.00 it would be -100.00 instead.
        if (a.idFilingCycle == QLatin1String("B")) {
            a.idSplitMonthlyPayments = money("100.00");
            a.idCalendarYearPayments = money("1000.00");
        }
        EmployerStateTotals t = totals("30000.00", "1200.00");
        // The totals keep the account filled with zeros to 20 places, while this record has room
        // for the last nine digits. Dropping the eleven zeros loses nothing.
        t.accountNumber = zeros(11) + "123456789";
        StateTotalAnswers more;
        more.idaho = IdahoPenaltyAnswers{money(c.penalty), money(c.interest), money(c.late)};
        const QString rv = rvFor("ID", a, t, more, "2021");
        SCOPED_TRACE(std::string(c.cycle) + " " + c.payments + " " + c.penalty);
        EXPECT_EQ(at(rv, 1, 31), "RV987654321AC  123456789" + QString(c.cycle) + "122021");
        EXPECT_EQ(at(rv, 54, 11), "000" + QString::fromLatin1(c.payments).remove('.').rightJustified(8, '0'));
        // Cycle B prints the split payment of 100.00 and the calendar year payment of 1000.00, 11
        // digits each. Under cycle M the same 22 places are blank, not zero.
        EXPECT_EQ(at(rv, 65, 22), a.idFilingCycle == "B" ? "0000001000000000100000" : blanks(22));
        EXPECT_EQ(at(rv, 87, 11), c.balance);
        EXPECT_EQ(at(rv, 98, 1), c.sign);
        EXPECT_EQ(at(rv, 121, 11), c.total);
        EXPECT_EQ(at(rv, 132, 1), c.totalSign);
        EXPECT_EQ(at(rv, 133, 22), "0000012" + zeros(7) + "0" + "0000012");
        // The late filing penalty comes on top of the total as a separate sum: 25.00 + 7.00 =
        // 32.00 in the fourth row, while the total before it stays 25.00.
        EXPECT_EQ(at(rv, 166, 11), c.withLate);
        EXPECT_EQ(at(rv, 177, 1), c.lateSign);
        EXPECT_EQ(rv.mid(177), blanks(335));
    }
}

TEST(StateTotalRecord, AccountNumbersAreNotCutSilently) {
    EmployerStateAnswers a = answers();
    a.idFilingCycle = QStringLiteral("M");
    EmployerStateTotals t = totals("1.00", "1.00");
    StateTotalAnswers more;
    // An empty set of penalties counts as asked, so the error expected next can only come from the
    // account number.
    more.idaho = IdahoPenaltyAnswers{};
    // Ten significant digits do not fit the nine places. Cutting the first would name a different
    // account, so the record is refused.
    t.accountNumber = zeros(10) + "1234567890";
    EXPECT_THROW(rvFor("ID", a, t, more), FieldError);
    // Nine digits against the eight of Missouri's field; the trailing blanks are not what makes it
    // too long.
    t.accountNumber = padRight("123456789", 20);
    EXPECT_THROW(rvFor("MO", a, t), FieldError);
    EXPECT_THROW(rvFor("ID", a, totals("1.00", "1.00")), std::invalid_argument);  // penalties not asked
}

}  // namespace
