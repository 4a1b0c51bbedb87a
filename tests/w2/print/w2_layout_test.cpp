// The W-2 position tables, box texts, plan-number rule, filters and totals,
// checked without a window.
#include "w2/print/W2Layout.h"

#include <gtest/gtest.h>
#include <map>

using namespace tw;
using namespace tw::w2;

namespace {

// Checks the W-2 layout as plain data, from a record to a list of numbered, positioned text items.
// Most layout tests build a record with sample(), pass it to layOutW2 with a routine, a copy, a
// control number and at times a slot, and look up single fields with itemOf. The small text
// functions, the plan-number rule and the state and department filters are tested with tables of
// inputs and expected results. W2Totals adds up amounts record by record, and layOutTotalsPage
// turns those sums into a page that uses much the same field numbers as the form.
Currency m(const char* s) { return Currency::parse(QString::fromLatin1(s)); }

// Finds the first item with the given field number. The returned reference points into the
// caller's vector, so that vector must outlive it. A field that is not there fails the test but
// still returns a static empty item, which lets the remaining checks run.
const print::PrintItem& itemOf(const std::vector<W2Item>& items, int field) {
    for (const W2Item& it : items)
        if (it.field == field) return it.item;
    static print::PrintItem none;
    ADD_FAILURE() << "no field " << field;
    return none;
}

// A W-2 with values on line A and none on line B. The braces of lineA follow the member order:
// state, state ID, two state amounts, two local amounts, locality name. An idType of "1" makes the
// number print as 12-3456789.
W2Record sample() {
    W2Record w;
    w.employer.idType = "1";
    w.employer.ein = "123456789";
    w.employer.name1 = "ACME TOOLS";
    w.employer.locationAddress = "2 ELM ST";
    w.employer.city = "BOSTON";
    w.employer.state = "MA";
    w.employer.zip = "02101";
    w.employer.zipExtension = "1234";
    w.employee.firstName = "MARY";
    w.employee.middleName = "ANN";
    w.employee.lastName = "SMITH";
    w.employee.ssn = "987654321";
    w.employee.city = "SALEM";
    w.employee.state = "MA";
    w.employee.zip = "01970";
    w.amounts.fedWages = m("50000");
    w.amounts.lineA = {"MA", "MA1234", m("50000"), m("2500"), Currency(), Currency(), ""};
    return w;
}

// One expected position. Slot 0 is the upper half of the sheet and slot 1 the lower, 5.5 further
// down: box 1 of the all-employee Copies D and 1 goes from 1.036 to 6.536.
struct Placement {
    W2Routine routine;
    W2Copy copy;
    int field;
    int slot;
    double left, top, width;
    int alignment;
    double fontSize;
};

TEST(W2Layout, FieldsLandWhereTheTablesAndOffsetsPutThem) {
    // Copy A is not the other copies moved by one fixed amount: in the per-employee run box 1
    // moves by 0.05 and 0.095 against Copy D, but field 43 by 0.07 both ways. The red and the
    // black-and-white Copy A share box 1 at 1.111 in that run, while the all-employee run has them
    // at 1.161 and 1.131. A change to an offset therefore has to be checked per routine, copy and
    // field.
    const Placement cases[] = {
        // Box 1 of the W-2 on screen: Copy A and Copies D and 1.
        {W2Routine::OneEmployeeADOne, W2Copy::ARed, 2, 0, 4.75, 1.111, 1.4, 2, 11.8},
        {W2Routine::OneEmployeeADOne, W2Copy::ABlackWhite, 2, 0, 4.75, 1.111, 1.4, 2, 11.8},
        {W2Routine::OneEmployeeADOne, W2Copy::D, 2, 0, 4.7, 1.016, 1.4, 2, 11.8},
        {W2Routine::OneEmployeeADOne, W2Copy::One, 2, 0, 4.7, 1.016, 1.4, 2, 11.8},
        {W2Routine::OneEmployeeADOne, W2Copy::D, 30, 0, 4.58, 3.348, 1.6, 0, 8.5},
        {W2Routine::OneEmployeeADOne, W2Copy::ARed, 34, 0, 4.83, 3.136, 3.5, 0, 11.8},
        // Rows whose Copy A position differs, and rows the routines place apart.
        {W2Routine::OneEmployeeADOne, W2Copy::ARed, 15, 0, 2.25, 0.776, 3.5, 0, 11.8},
        {W2Routine::OneEmployeeADOne, W2Copy::ABlackWhite, 43, 0, 7.32, 4.276, 3.5, 0, 11.8},
        {W2Routine::OneEmployeeADOne, W2Copy::D, 43, 0, 7.25, 4.206, 3.5, 0, 11.8},
        {W2Routine::OneEmployeeADOne, W2Copy::One, 8, 0, 0.6, 1.651, 3.5, 0, 11.8},
        {W2Routine::OneEmployee2BC, W2Copy::Two, 4, 0, 0.7, 1.416, 3.5, 0, 11.8},
        {W2Routine::AllEmployeesADOne, W2Copy::ABlackWhite, 21, 0, 0.65, 3.006, 3.5, 0, 11.8},
        {W2Routine::AllEmployeesADOne, W2Copy::ARed, 37, 0, 5.84, 3.186, 3.5, 0, 11.8},
        {W2Routine::AllEmployeesADOne, W2Copy::One, 8, 1, 0.6, 7.196, 3.5, 0, 11.8},
        // Copies 2, B and C of the W-2 on screen.
        {W2Routine::OneEmployee2BC, W2Copy::B, 18, 0, 0.7, 3.016, 4.1, 0, 11.8},
        {W2Routine::OneEmployee2BC, W2Copy::C, 54, 0, 4.24, 3.016, 0.33, 0, 11.8},
        {W2Routine::OneEmployee2BC, W2Copy::Two, 53, 0, 0.6, 2.366, 1.1, 0, 11.8},
        {W2Routine::OneEmployee2BC, W2Copy::Two, 45, 0, 5.95, 4.206, 1.1, 2, 11.8},
        // Every W-2 of an employer, upper and lower half.
        {W2Routine::AllEmployeesADOne, W2Copy::ABlackWhite, 2, 0, 4.75, 1.131, 1.4, 2, 11.8},
        {W2Routine::AllEmployeesADOne, W2Copy::ARed, 2, 0, 4.75, 1.161, 1.4, 2, 11.8},
        {W2Routine::AllEmployeesADOne, W2Copy::D, 2, 0, 4.7, 1.036, 1.4, 2, 11.8},
        {W2Routine::AllEmployeesADOne, W2Copy::One, 2, 1, 4.7, 6.536, 1.4, 2, 11.8},
        {W2Routine::AllEmployeesADOne, W2Copy::ARed, 34, 1, 4.84, 8.666, 3.5, 0, 11.8},
        {W2Routine::AllEmployeesADOne, W2Copy::D, 31, 1, 4.58, 9.035, 1.8, 0, 8.5},
        {W2Routine::AllEmployees2BC, W2Copy::C, 53, 0, 0.7, 2.366, 1.1, 0, 11.8},
        {W2Routine::AllEmployees2BC, W2Copy::B, 52, 0, 5.95, 4.526, 1.2, 2, 11.8},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(testing::Message() << "routine " << int(c.routine) << " copy " << int(c.copy) << " field "
                                        << c.field << " slot " << c.slot);
        const auto items = layOutW2(c.routine, c.copy, sample(), " ", c.slot);
        const print::PrintItem& it = itemOf(items, c.field);
        // Positions get a tolerance because sums such as 1.036 + 5.5 need not come out exact in
        // binary.
        EXPECT_NEAR(it.left, c.left, 1e-9);
        EXPECT_NEAR(it.top, c.top, 1e-9);
        EXPECT_DOUBLE_EQ(it.width, c.width);
        EXPECT_EQ(it.alignment, c.alignment);
        EXPECT_DOUBLE_EQ(it.fontSize, c.fontSize);
        EXPECT_EQ(it.fontName, "Courier New");
    }
}

// The record is empty, so this also shows that a box without a value still yields an item. Other
// tests rely on the count of 54 and on the order.
TEST(W2Layout, EveryCopyDrawsFields1To54OnceInOrder) {
    for (W2Routine r : {W2Routine::OneEmployeeADOne, W2Routine::OneEmployee2BC, W2Routine::AllEmployeesADOne,
                        W2Routine::AllEmployees2BC}) {
        const auto items = layOutW2(r, W2Copy::D, W2Record{}, " ");
        ASSERT_EQ(items.size(), 54u);
        for (int i = 0; i < 54; ++i) EXPECT_EQ(items[i].field, i + 1);
    }
}

// The two box tables give every box of the copies its own field of the
// layout: no field shows two boxes (but a box 14 line's description and its
// amount, which print as one text), and each stands in the fields the layout
// draws. The four-up copies' packed employer lines take four fields.
TEST(W2Layout, EachFieldOfTheCopiesShowsOneBoxOfTheTwoTables) {
    const struct {
        const char* copies;
        // A pointer to the member of PrintedFields that holds the field number for this layout, so
        // one loop body serves both.
        LayoutFields fields;
        int last;  // the layout draws fields 1 to `last`
    } layouts[] = {{"two-up", &PrintedFields::twoUp, 54}, {"four-up", &PrintedFields::fourUp, 53}};
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.copies);
        // Maps a field to the first box found in it. It starts empty for each layout, since the
        // same number may mean another box in the other one.
        std::map<int, QString> shows;
        // Records that a box prints in a field. Field 0 means that this layout does not print the
        // box, so it is skipped.
        auto take = [&](int field, const QString& box) {
            if (!field) return;
            EXPECT_GE(field, 1) << box.toStdString();
            EXPECT_LE(field, l.last) << box.toStdString();
            // Cuts the five characters of " text", so a box 14 description gets the same name as
            // its amount and the two may share a field.
            const QString line14 = box.endsWith(" text") ? box.chopped(5) : box;
            // emplace leaves an existing entry alone. When the field is taken, fresh is false and
            // at points to the earlier box, whose name must then be the same.
            const auto [at, fresh] = shows.emplace(field, line14);
            EXPECT_TRUE(fresh || at->second == line14) << "field " << field << ": " << at->second.toStdString()
                                                       << " and " << box.toStdString();
        };
        for (const W2Box& b : w2Boxes()) take(b.printed.*l.fields, QString::fromLatin1(b.box));
        for (const W2PartyBox& b : boxes::kParties) {
            // The employer lines take four fields in a row, starting at the one in the table. The
            // zero test in the call below keeps an unprinted box at 0; otherwise its later lines
            // would claim fields 1, 2 and 3.
            const int lines = QLatin1String(b.box) == QLatin1String("c lines") ? 4 : 1;
            for (int i = 0; i < lines; ++i)
                take(b.printed.*l.fields ? b.printed.*l.fields + i : 0, QString::fromLatin1(b.box));
        }
    }
}

TEST(W2Text, AmountsIdsAndNames) {
    // Amounts are rounded to cents before the test for zero: 0.005 becomes .01 and prints, while
    // 0.004 becomes zero and prints as a blank. There is no zero before the point, so 0.5 gives
    // .50, and no thousands separator.
    struct AmountCase {
        const char* amount;
        const char* text;
    } amounts[] = {{"0", " "}, {"0.5", ".50"}, {"1234.5", "1234.50"}, {"1234567.89", "1234567.89"},
                   {"-12.5", "-12.50"}, {"1234567.891", "1234567.89"}, {"0.005", ".01"}, {"0.004", " "}};
    for (const auto& c : amounts) EXPECT_EQ(printedAmount(m(c.amount)), c.text) << c.amount;

    W2Employer e;
    e.ein = "123456789";
    e.idType = "1";
    EXPECT_EQ(employerTaxIdText(e), "12-3456789");
    // The type alone picks the grouping: the same nine digits split 2-7 for "1" and 3-2-4 for "2".
    e.idType = "2";
    EXPECT_EQ(employerTaxIdText(e), "123-45-6789");

    EXPECT_EQ(ssnText("123456789"), "123-45-6789");
    EXPECT_EQ(ssnText(""), " ");
    // An entry mask with no digits in it counts as empty.
    EXPECT_EQ(ssnText("-  -"), " ");

    struct NameCase {
        const char *first, *middle, *last, *line;
    } names[] = {
        {"MARY", "ANN", "SMITH", "MARY ANN           SMITH"},
        {"ABCDEFGHIJKLMNOP", "", "SMITH", "ABCDEFGHIJKLMNOP   SMITH"},      // 16 characters: three blanks
        {"ABCDEFGH", "IJKLMNOPQRS", "SMITH", "ABCDEFGH IJKLMNOPQRS SMITH"},  // 20 characters: one blank
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO", "LONGLASTNAMEXX", "ABCDEFGHIJKLMNO LONGLASTNAMEXX"},
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNOPQRSTU", "A A ABCDEFGHIJKLMNOPQRSTU"},
        {"ABCDEFGHIJKLMNO", "", "ABCDEFGHIJKLMNOPQRSTUVW", "A  ABCDEFGHIJKLMNOPQRSTUVW"},
    };
    // The last name starts in column 20 when the given names leave room: 8 characters get 11
    // blanks and 16 get three. Longer given names get one blank. When the line would be too long,
    // the middle name goes first: 15 + 15 + 14 letters shrink to first and last name, 30
    // characters in all. If that is still too long, as with a last name of 21 letters, only
    // initials remain. A missing middle name then leaves two blanks after the first initial.
    for (const auto& n : names) EXPECT_EQ(employeeNameLine(n.first, n.middle, n.last), n.line) << n.first;

    W2Employer city;
    city.city = " BOSTON ";
    city.state = "MA";
    city.zip = "02101";
    EXPECT_EQ(employerCityLine(city), "BOSTON MA 02101");
    city.zipExtension = "1234";
    EXPECT_EQ(employerCityLine(city), "BOSTON MA 02101-1234");
    // Passing false drops the extension even when there is one, the form the totals page shows.
    EXPECT_EQ(employerCityLine(city, false), "BOSTON MA 02101");
    W2Employee abroad;
    // With this flag off, the line is built from the foreign state, postal code and country code.
    abroad.usAddress = false;
    abroad.city = "TORONTO";
    abroad.foreignState = "ON";
    abroad.foreignPostalCode = "M5V 2T6";
    abroad.foreignCountryCode = "CA";
    EXPECT_EQ(employeeCityLine(abroad), "TORONTO ON M5V 2T6 CA");
}

TEST(W2Text, Boxes11To14) {
    EXPECT_EQ(box11Text(m("1500"), true), "G 1500.00");
    EXPECT_EQ(box11Text(m("1500"), false), "1500.00");
    // A zero amount prints as a blank, without the G that the flag would add.
    EXPECT_EQ(box11Text(m("0"), true), " ");
    EXPECT_EQ(box12CodeText("DD"), "DD");
    // The first two characters are kept, so a one-letter code carries a trailing blank. An empty
    // code stays empty and is not turned into a blank.
    EXPECT_EQ(box12CodeText("D - Elective deferrals"), "D ");
    EXPECT_EQ(box12CodeText(""), "");
    // The description decides whether anything prints: with it, a zero amount is left off; without
    // it, even 25.00 is dropped.
    EXPECT_EQ(box14Text("SDI", m("0")), "SDI");
    EXPECT_EQ(box14Text(" SDI ", m("25")), "SDI 25.00");
    EXPECT_EQ(box14Text("", m("25")), " ");
    EXPECT_EQ(box13Mark(true), "X");
    EXPECT_EQ(box13Mark(false), " ");

    W2Record w = sample();
    w.amounts.box12[0].code = "DD";
    // The control number is passed as text, which keeps its leading zeros. The DD code has no
    // amount, so field 23 prints while field 24 stays blank.
    const auto items = layOutW2(W2Routine::OneEmployeeADOne, W2Copy::D, w, "004512");
    EXPECT_EQ(itemOf(items, 23).text, "DD");
    EXPECT_EQ(itemOf(items, 24).text, " ");
    EXPECT_EQ(itemOf(items, 53).text, "004512");
    EXPECT_EQ(itemOf(items, 1).text, "12-3456789");
    EXPECT_EQ(itemOf(items, 2).text, "50000.00");
    EXPECT_EQ(itemOf(items, 12).text, "BOSTON MA 02101-1234");
    EXPECT_EQ(itemOf(items, 7).text, " ");
    EXPECT_EQ(itemOf(items, 15).text, "987-65-4321");
    EXPECT_EQ(itemOf(items, 25).text, "SALEM MA 01970");
    EXPECT_EQ(itemOf(items, 39).text, "MA");
    EXPECT_EQ(itemOf(items, 41).text, "50000.00");
}

// The plan numbers replace a line's locality name and local tax. Line A must hold exactly "NJ";
// then the DIPP number takes fields 43 and 45. The FLIPP number takes 50 and 52 if it is not empty
// and line B's state is empty or NJ. In the first case the FLIPP number is empty, so NEWARK and
// 5.00 stay. The lower-case "nj" case prints ALBANY and 7.00, as for any other state.
TEST(W2Text, NewJerseyPlanNumbersGoOnlyWhereLineBHoldsNoOtherState) {
    struct Case {
        const char *stateA, *stateB, *dipp, *flipp;
        W2Routine routine;
        W2Copy copy;
        const char *f43, *f45, *f50, *f52;
    } cases[] = {
        {"NJ", "", "12345", "", W2Routine::OneEmployeeADOne, W2Copy::D, "DIP.P.#", "12345", "NEWARK", "5.00"},
        {"NJ", "", "12345", "678", W2Routine::OneEmployee2BC, W2Copy::B, "DIP.P.#", "12345", "FLIP.P.#", "678"},
        {"NJ", "NJ", "12345", "678", W2Routine::AllEmployees2BC, W2Copy::C, "DIP.P.#", "12345", "FLIP.P.#", "678"},
        {"NJ", "NJ", "12345", "678", W2Routine::AllEmployeesADOne, W2Copy::One, "DIP.P.#", "12345", "FLIP.P.#", "678"},
        // The all-employee Copy A leaves the plan-number boxes empty.
        {"NJ", "", "12345", "678", W2Routine::AllEmployeesADOne, W2Copy::ARed, " ", " ", " ", " "},
        // The per-employee Copy A prints them.
        {"NJ", "", "12345", "678", W2Routine::OneEmployeeADOne, W2Copy::ABlackWhite, "DIP.P.#", "12345", "FLIP.P.#", "678"},
        // Line B of another state keeps its own local tax, in every routine.
        {"NJ", "PA", "12345", "678", W2Routine::OneEmployeeADOne, W2Copy::D, "DIP.P.#", "12345", "NEWARK", "5.00"},
        {"NJ", "PA", "12345", "678", W2Routine::OneEmployee2BC, W2Copy::Two, "DIP.P.#", "12345", "NEWARK", "5.00"},
        {"NJ", "PA", "12345", "678", W2Routine::AllEmployeesADOne, W2Copy::ARed, " ", " ", "NEWARK", "5.00"},
        {"NJ", "PA", "12345", "678", W2Routine::AllEmployees2BC, W2Copy::B, "DIP.P.#", "12345", "NEWARK", "5.00"},
        // Line A of another state: no plan numbers at all.
        {"NY", "NJ", "12345", "678", W2Routine::OneEmployeeADOne, W2Copy::D, "ALBANY", "7.00", "NEWARK", "5.00"},
        {"nj", "", "12345", "678", W2Routine::OneEmployeeADOne, W2Copy::D, "ALBANY", "7.00", "NEWARK", "5.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stateA << "/" << c.stateB << " routine " << int(c.routine));
        W2Record w = sample();
        w.employer.dippNo = c.dipp;
        w.employer.flippNo = c.flipp;
        // ALBANY with 7.00 and NEWARK with 5.00 differ, so a failure shows which line's values
        // reached a field.
        w.amounts.lineA = {c.stateA, "ID1", Currency(), Currency(), m("100"), m("7"), "ALBANY"};
        w.amounts.lineB = {c.stateB, "ID2", Currency(), Currency(), m("100"), m("5"), "NEWARK"};
        const auto items = layOutW2(c.routine, c.copy, w, " ");
        EXPECT_EQ(itemOf(items, 43).text, c.f43);
        EXPECT_EQ(itemOf(items, 45).text, c.f45);
        EXPECT_EQ(itemOf(items, 50).text, c.f50);
        EXPECT_EQ(itemOf(items, 52).text, c.f52);
        EXPECT_EQ(itemOf(items, 44).text, "100.00") << "local wages print either way";
    }
}

// Codes are compared on both characters and by case: "G " counts but "GG" does not, and "EE"
// counts but "ee" does not. In the first case 500 under D and 100 under AA give 600, and the 3000
// under DD is left out. In the last, S, Y and BB give 1 + 2 + 3 = 6.
TEST(W2Totals, DeferredCompensationCountsOnlyItsCodes) {
    struct Case {
        std::array<const char*, 4> codes;
        std::array<const char*, 4> amounts;
        const char* total;
    } cases[] = {
        {{"D ", "DD", "AA", ""}, {"500", "3000", "100", "0"}, "600"},
        {{"D ", "DD", "AA", "EE"}, {"500", "3000", "100", "50"}, "650"},
        {{"FF", "GG", "HH", "W "}, {"10", "20", "30", "40"}, "0"},
        {{"E ", "F ", "G ", "H "}, {"1", "2", "3", "4"}, "10"},
        {{"S ", "Y ", "BB", "ee"}, {"1", "2", "3", "4"}, "6"},
    };
    for (const Case& c : cases) {
        W2Amounts a;
        for (int i = 0; i < 4; ++i) {
            a.box12[i].code = c.codes[i];
            a.box12[i].amount = m(c.amounts[i]);
        }
        W2Totals t;
        t.add(a);
        EXPECT_EQ(t.slot[13], m(c.total)) << c.codes[0] << c.codes[1] << c.codes[2] << c.codes[3];
    }
}

TEST(W2Totals, TotalsPageSumsThePrintedW2s) {
    W2Totals t;
    W2Amounts a;
    a.fedWages = m("1000");
    a.ssTax = Currency::fromRaw(620050);  // 62.005 taken to 62.01
    a.box12[0].code = "D ";
    a.box12[0].amount = m("100");
    a.box14Amount[0] = m("12.5");
    a.lineA.stateWages = m("1000");
    a.lineB.localIncomeTax = m("3");
    W2Amounts b;
    b.fedWages = m("2500.50");
    b.ssTax = Currency::fromRaw(620050);
    b.lineA.stateWages = m("2500.50");
    t.add(a);
    t.add(b);
    EXPECT_EQ(t.records, 2);
    EXPECT_EQ(t.slot[1], m("3500.50"));
    // Each record is rounded before it is added: 62.01 twice is 124.02, whereas rounding the sum
    // of the raw values would give 124.01.
    EXPECT_EQ(t.slot[4], m("124.02"));
    EXPECT_EQ(t.slot[13], m("100"));
    EXPECT_EQ(t.slot[17], m("3500.50"));
    EXPECT_EQ(t.slot[25], m("3"));

    W2Employer er = sample().employer;
    // The title's text and place depend on routine and copy: Copies D and A have an X in front,
    // Copy 1 has blanks there, and the employee copies have the bare words.
    struct PageCase {
        W2Routine routine;
        W2Copy copy;
        const char* title;
        const char* stateHeading;
        double titleLeft, titleTop;
    } pages[] = {
        {W2Routine::AllEmployeesADOne, W2Copy::D, "X                                Employer's Dollar Totals",
         "Totals 16A - 19A", 1.72, 0.646},
        {W2Routine::AllEmployeesADOne, W2Copy::One, "                                 Employer's Dollar Totals",
         "Totals 16A - 19A", 1.72, 0.646},
        {W2Routine::AllEmployeesADOne, W2Copy::ARed, "X                                Employer's Dollar Totals",
         "Totals 16A - 19A", 1.87, 0.696},
        {W2Routine::AllEmployees2BC, W2Copy::Two, "Employer's Dollar Totals", "Totals 17A - 21A", 5.2, 0.591},
    };
    for (const PageCase& p : pages) {
        SCOPED_TRACE(p.stateHeading);
        const auto items = layOutTotalsPage(p.routine, p.copy, er, t, "77");
        ASSERT_EQ(items.size(), 54u);
        // The totals page also has 54 items, but they run from 0 to 53: field 0 is the title and
        // field 54 is not drawn.
        EXPECT_EQ(items.front().field, 0);
        EXPECT_EQ(items.back().field, 53);
        EXPECT_EQ(itemOf(items, 0).text, p.title);
        EXPECT_NEAR(itemOf(items, 0).left, p.titleLeft, 1e-9);
        EXPECT_NEAR(itemOf(items, 0).top, p.titleTop, 1e-9);
        EXPECT_EQ(itemOf(items, 2).text, "3500.50");
        EXPECT_EQ(itemOf(items, 6).text, "124.02");
        EXPECT_EQ(itemOf(items, 12).text, "BOSTON MA 02101") << "no ZIP extension on the totals page";
        EXPECT_EQ(itemOf(items, 21).text, "Total No. of Records 2");
        EXPECT_EQ(itemOf(items, 23).text, "Total Def.Comp");
        // The single deferred compensation sum from slot 13 appears here, beside its label in
        // field 23.
        EXPECT_EQ(itemOf(items, 27).text, "100.00");
        EXPECT_EQ(itemOf(items, 30).text, "(14a) 12.50");
        // The box 14 labels print even when the sum is zero; only the amount after them is left
        // out.
        EXPECT_EQ(itemOf(items, 31).text, "(14b) ");
        EXPECT_EQ(itemOf(items, 39).text, p.stateHeading);
        EXPECT_EQ(itemOf(items, 41).text, "3500.50");
        EXPECT_EQ(itemOf(items, 52).text, "3.00");
        EXPECT_EQ(itemOf(items, 53).text, "77");
        EXPECT_EQ(itemOf(items, 15).text, " ");
        // Fields 30 and 31 use 8.5 on a W-2 but the normal size here.
        for (const W2Item& it : items) EXPECT_DOUBLE_EQ(it.item.fontSize, 11.8);
    }
}

// A record passes if one of its lines holds the state asked for and, when a locality is given,
// that locality too. Both lines have to be tried: asked for NY and YONKERS, line A with ALBANY
// fails but line B matches. The comparison is exact, so "ny" does not find "NY".
TEST(W2Filters, StateAndDepartment) {
    struct Case {
        const char *stateA, *localityA, *stateB, *localityB, *askState, *askLocality;
        bool prints;
    } cases[] = {
        {"NY", "ALBANY", "", "", "NY", "", true},
        {"CT", "", "NY", "", "NY", "", true},
        {"CT", "", "MA", "", "NY", "", false},
        // Line B holds the state and locality asked for, though line A's state matches.
        {"NY", "ALBANY", "NY", "YONKERS", "NY", "YONKERS", true},
        {"NY", "ALBANY", "NY", "YONKERS", "NY", "BUFFALO", false},
        {"NY", "ALBANY", "", "", "ny", "", false},
        {"N", "", "", "", "N", "", true},
    };
    for (const Case& c : cases) {
        W2Amounts a;
        a.lineA.state = c.stateA;
        a.lineA.localityName = c.localityA;
        a.lineB.state = c.stateB;
        a.lineB.localityName = c.localityB;
        EXPECT_EQ(matchesStateFilter(a, c.askState, c.askLocality), c.prints)
            << c.stateA << "/" << c.stateB << " asked " << c.askState << " " << c.askLocality;
    }
    // An empty request lets every department through. A trailing blank in the record is ignored,
    // but case is not.
    EXPECT_TRUE(matchesDepartment("ADMIN", ""));
    EXPECT_TRUE(matchesDepartment("ADMIN ", "ADMIN"));
    EXPECT_FALSE(matchesDepartment("admin", "ADMIN"));
    EXPECT_FALSE(matchesDepartment("SALES", "ADMIN"));
}

}  // namespace
