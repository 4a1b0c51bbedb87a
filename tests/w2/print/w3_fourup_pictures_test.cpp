// The condensed four-up W-2 sheet and the black-and-white Form W-3: each
// drawing holds its boxes and captions (the four-up sheet four forms, each
// with its copy legend), and every item of the position tables, with the
// longest values they hold, lands inside its box below the caption.
#include "W2Samples.h"
#include "printing/FormPictures.h"
#include "w2/print/W2FourUp.h"
#include "w2/print/W3Layout.h"

#include <gtest/gtest.h>

#include <map>

using namespace tw;
using namespace tw::w2;

namespace {

// The box each four-up field prints in.
const std::map<int, QString>& fourUpBoxes() {
    // Built on the first call and shared afterwards; callers get a reference to it. The keys run
    // from 0 to 53 with no gap, and several fields may share a box: 8 to 12 all print in c.
    // Lookups go through at(), so a field number without an entry throws and fails the test rather
    // than passing unchecked.
    static const std::map<int, QString> m{
        {0, "a"},          {1, "box1"},          {2, "box2"},           {3, "box3"},           {4, "box4"},
        {5, "b"},          {6, "box5"},          {7, "box6"},           {8, "c"},              {9, "c"},
        {10, "c"},         {11, "c"},            {12, "c"},             {13, "a"},             {14, "e"},
        {15, "f"},         {16, "f"},            {17, "f"},             {18, "box7"},          {19, "box8"},
        {20, "box9"},      {21, "box10"},        {22, "box11"},         {23, "box12a"},        {24, "box12a-code"},
        {25, "box12a-amount"}, {26, "box14"},    {27, "box14"},         {28, "box12b-code"},   {29, "box12b-amount"},
        {30, "box14"},     {31, "box14"},        {32, "box12c-code"},   {33, "box12c-amount"}, {34, "box13-stat"},
        {35, "box12d-code"}, {36, "box13-ret"},  {37, "box13-sick"},    {38, "box12d-amount"}, {39, "box15-state"},
        {40, "box15-id"},  {41, "box16"},        {42, "box17"},         {43, "box15-state"},   {44, "box15-id"},
        {45, "box16"},     {46, "box17"},        {47, "box18"},         {48, "box19"},         {49, "box20"},
        {50, "box18"},     {51, "box19"},        {52, "box20"},         {53, "d"},
    };
    return m;
}

// The totals page uses the same field numbers as a W-2 sheet, but three of its fields hold words
// too wide for one cell. Those are checked against the enclosing box; for instance field 24 is
// box12a-code on a W-2 sheet and box12a here. The other fields fall through to fourUpBoxes.
QString fourUpTotalsBox(int field) {
    switch (field) {
    case 24: return "box12a";  // "Deferred Comp" across the code and amount cells
    case 39:
    case 43: return "box15";   // "Totals 16A-19A" across state and state id
    default: return fourUpBoxes().at(field);
    }
}

// The longest values the W-2 columns hold, with box 12 amounts below
// 100000.00 and box 14 amounts below 10000.00, which the condensed form holds.
W2Record longestW2() {
    // The test:: prefix is needed: a plain longestW2() here would name this function and call
    // itself without end.
    W2Record r = test::longestW2();
    r.employer.dippNo = "12345678901234";
    r.employer.flippNo = "43210987654321";
    // The amounts are given in cents: 9999999 is 99999.99 and 999999 is 9999.99, the largest
    // values under the two limits.
    for (int i = 0; i < 4; ++i) {
        r.amounts.box12[i].amount = Currency::fromCents(9999999);
        r.amounts.box14Amount[i] = Currency::fromCents(999999);
    }
    return r;
}

// The same W-2 with New Jersey plan numbers in its local boxes and a state
// id of 12 characters (10-point type).
W2Record newJerseyW2() {
    W2Record r = longestW2();
    r.amounts.lineA.state = "NJ";
    r.amounts.lineB.state = "NJ";
    // Twelve characters is the longest id that keeps 10-point type; a thirteenth would drop it to
    // 7.1 points. Only line A changes, so line B keeps the id from longestW2 and both lines are
    // tried in one layout.
    r.amounts.lineA.stateId = "123456789012";
    return r;
}

// The items of the upper left form moved into the form of `slot`.
std::vector<printing::FormItem> inSlot(std::vector<printing::FormItem> items, int slot) {
    // layOutFourUp gives positions for the upper left form only, so the offsets of the slot are
    // added here. The vector is taken by value: the caller lays out once and passes the same items
    // for slots 0 to 3, and shifting its own copy would add one slot's offset to the next.
    for (printing::FormItem& it : items) {
        it.item.left += FourUpSheet.slotLeft(slot);
        it.item.top += FourUpSheet.slotOffset(slot);
    }
    return items;
}

}  // namespace

// Collects the box names and captions the drawing must hold and hands them to expectFormDrawing in
// one go. The boxes come from the same table the position test uses, so a box that a field prints
// in is also asked for here.
TEST(FourUpPicture, FourCondensedFormsEachWithItsCopyLegend) {
    test::FormDrawing d;
    d.stem = test::pictureStem(FourUpPicture);
    d.sheet = FourUpSheet;
    // Fields that share a box add its name again, so c is listed five times, for fields 8 to 12.
    for (const auto& [field, box] : fourUpBoxes()) d.boxes.push_back(box);
    // Outer boxes and headings. Apart from box12a, no field maps to them in fourUpBoxes, so they
    // have to be named here; fourUpTotalsBox also relies on box12a and box15 being drawn.
    for (const char* b : {"box12a", "box12b", "box12c", "box12d", "box13", "box15", "form", "title"})
        d.boxes.push_back(QString::fromLatin1(b));
    // Some captions hold a curly apostrophe or a long dash, which take several bytes in UTF-8.
    // They are therefore read with fromUtf8; fromLatin1, used for the plain box names above, would
    // turn each byte into a character of its own.
    for (const char* t :
         {"W-2", "Wage and Tax Statement", "2022", "OMB No. 1545-0008", "Employee\u2019s SSA number",
          "Employer ID number (EIN)", "Employer\u2019s name, address, and ZIP code", "Control number",
          "Employee\u2019s name", "Employee\u2019s address and ZIP code", "Wages, tips, other comp.",
          "Federal income tax withheld", "Social security wages", "Social security tax withheld",
          "Medicare wages and tips", "Medicare tax withheld", "Social security tips", "Allocated tips",
          "Dependent care benefits", "Nonqualified plans", "12a", "12b", "12c", "12d", "13", "Statutory",
          "Retirement", "Third-party", "Other", "15 State", "Employer\u2019s state ID no.", "16 State wages",
          "17 State income tax", "18 Local wages", "19 Local income tax", "20 Locality name",
          "Copy B\u2014To Be Filed With Employee\u2019s FEDERAL Tax Return.", "Copy C\u2014For EMPLOYEE\u2019S RECORDS",
          "Copy 2\u2014To Be Filed With Employee\u2019s State, City, or Local Income Tax Return"})
        d.texts.push_back(QString::fromUtf8(t));
    test::expectFormDrawing(d);
}

// Each W-2 is laid out once per routine and then checked in four places: 2 routines, 2 W-2s and 4
// slots make 16 checks. The totals page follows as a separate check in slot 0, with its own box
// lookup.
TEST(FourUpPicture, EveryItemOfEitherSheetLandsInItsBoxInAllFourForms) {
    const auto box = [](int field) { return fourUpBoxes().at(field); };
    const QString stem = test::pictureStem(FourUpPicture);
    for (FourUpRoutine r : {FourUpRoutine::OneW2, FourUpRoutine::AllW2s}) {
        for (const W2Record& w2 : {longestW2(), newJerseyW2()}) {
            const auto items = layOutFourUp(r, w2, "123456");
            for (int slot = 0; slot < 4; ++slot)
                test::expectItemsInBoxes({"routine " + std::to_string(int(r)) + ", slot " + std::to_string(slot), stem,
                                          slot, inSlot(items, slot), box, 45});
        }
    }
    // Adding the same amounts twice tries the totals page with real sums. An amount of 99999.99
    // counted twice becomes 199999.98, a digit longer than a single W-2 of this sample holds.
    W2Totals totals;
    totals.add(longestW2().amounts);
    totals.add(longestW2().amounts);
    test::expectItemsInBoxes({"totals page", stem, 0, layOutFourUpTotals(longestW2().employer, totals, "123456"),
                              fourUpTotalsBox, 35});
}

namespace {

// The box each W-3 field prints in; the kind-of-employer marks by where they land.
QString w3Box(int field, double left) {
    // Holds fields 1 to 53 except 36 and 37. Those two move between boxes depending on the
    // employer's kind, so a field number alone can't name their box.
    static const std::map<int, QString> m{
        {1, "e"},       {2, "box1"},    {3, "box2"},    {4, "f"},       {5, "box3"},    {6, "box4"},
        {7, "g"},       {8, "g"},       {9, "box5"},    {10, "box6"},   {11, "g"},      {12, "g"},
        {13, "box7"},   {14, "box8"},   {15, "f"},      {16, "box9"},   {17, "box10"},  {18, "g"},
        {19, "box11"},  {20, "box12a"}, {21, "c"},      {22, "box13"},  {23, "box14"},  {24, "box9"},
        {25, "g"},      {26, "box16"},  {27, "box17"},  {28, "box18"},  {29, "box19"},  {30, "box10"},
        {31, "box10"},  {32, "box11"},  {33, "box13"},  {34, "h"},      {35, "b-944"},  {38, "box12b"},
        {39, "box15"},  {40, "contact"}, {41, "phone"}, {42, "fax"},    {43, "email"},  {44, "signature"},
        {45, "signer-title"}, {46, "b-sick"}, {47, "b-941"}, {48, "b-military"}, {49, "b-943"}, {50, "b-ct1"},
        {51, "b-hshld"}, {52, "b-medicare"}, {53, "a"},
    };
    // These two lines must come before the lookup, because at() would throw for 36 and 37. The
    // limits lie between the places a mark can take: field 36 at 5.09 is under 5.5 and gives
    // b-none, while field 37 at 6.59 is past 6.3 and gives b-fedgovt.
    if (field == 36) return left < 5.5 ? "b-none" : "b-501c";
    if (field == 37) return left < 5.5 ? "b-stlocal-non501c" : left < 6.3 ? "b-stlocal-501c" : "b-fedgovt";
    return m.at(field);
}

// An employer with the longest values its columns hold.
W2Employer longestEmployer() {
    // Starts from the employer of the longest W-2 and fills in the columns that only Form W-3
    // prints here: 27 characters of contact name, 40 of email address, 20 of signer name and 15 of
    // title.
    W2Employer e = longestW2().employer;
    e.contactName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1";
    // Neither number may be all zeros, since a number of zeros prints as a blank and its box would
    // then be tried without text.
    e.contactPhone = "5551234567";
    e.contactFax = "5557654321";
    e.emailAddress = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890.COM";
    e.signerName = "ABCDEFGHIJKLMNOPQRST";
    e.signerTitle = "ABCDEFGHIJKLMNO";
    // Without this flag the sick pay amount in box 13 prints as a blank, and the long amount the
    // test puts there would never be measured.
    e.thirdPartySickPayer = true;
    e.both941And3rdParty = true;
    return e;
}

}  // namespace

// The boxes are named outright instead of being taken from w3Box, because some of them, such as
// 33333, omb, d and date, hold no field at all, and the kind-of-employer boxes depend on a
// position as well as a number.
TEST(W3Picture, TheBlackAndWhiteFormWithEveryBoxCaptioned) {
    test::FormDrawing d;
    d.stem = test::pictureStem(W3Picture);
    d.sheet = printing::OneUp;
    for (const char* b : {"33333", "a", "omb", "b", "b-941", "b-military", "b-943", "b-944", "b-ct1", "b-hshld",
                          "b-medicare", "b-none", "b-501c", "b-stlocal-non501c", "b-stlocal-501c", "b-fedgovt",
                          "b-sick", "c", "d", "e", "f", "g", "h", "box1", "box2", "box3", "box4", "box5", "box6",
                          "box7", "box8", "box9", "box10", "box11", "box12a", "box12b", "box13", "box14", "box15",
                          "box16", "box17", "box18", "box19", "contact", "phone", "fax", "email", "signature",
                          "signer-title", "date", "form", "title"})
        d.boxes.push_back(QString::fromLatin1(b));
    for (const char* t :
         {"33333", "W-3", "Transmittal of Wage and Tax Statements", "2022", "OMB No. 1545-0008", "Control number",
          "Kind", "Payer", "Employer", "941", "Military", "943", "944", "CT-1", "Hshld.", "Medicare", "None apply",
          "501c non-govt.", "State/local", "Federal govt.", "Third-party sick pay", "Total number of Forms W-2",
          "Establishment number", "Employer identification number (EIN)", "Employer\u2019s name",
          "Employer\u2019s address and ZIP code", "Other EIN used this year", "Wages, tips, other compensation",
          "Federal income tax withheld", "Social security wages", "Social security tax withheld",
          "Medicare wages and tips", "Medicare tax withheld", "Social security tips", "Allocated tips",
          "Dependent care benefits", "Nonqualified plans", "Deferred compensation",
          "For third-party sick pay use only", "Income tax withheld by payer of third-party sick pay",
          "Employer\u2019s state ID number", "State wages, tips, etc.", "State income tax", "Local wages, tips, etc.",
          "Local income tax", "Employer\u2019s contact person", "Employer\u2019s telephone number",
          "Employer\u2019s fax number", "Employer\u2019s email address", "Signature", "Title", "Date",
          "Under penalties of perjury", "Send this entire page"})
        d.texts.push_back(QString::fromUtf8(t));
    test::expectFormDrawing(d);
}

// Lays the form out for 2 routines, 3 sets of flags and 7 payer kinds, 42 layouts in all, so that
// the marks which change place are tried in each of their boxes.
TEST(W3Picture, EveryItemOfEitherRoutineLandsInItsBox) {
    W3Page page;
    page.totals.add(longestW2().amounts);
    // A state code, two blanks and an id of 17 characters. The printed text is longer than the
    // answer, because the gap widens: "MA  MA1234" prints as "MA    MA1234".
    page.stateAnswer = "NY  12345678901234567";
    page.controlNo = "123456";
    // In cents, so both boxes print 1234567.89.
    page.sickPay = page.sickPayTax = Currency::fromCents(123456789);
    W2Employer e = longestEmployer();
    // Each kind-of-employer mark in turn: the first flag of its row that is set.
    struct Flags {
        // The first two flags place field 36 and the other three place field 37. Two rows set one
        // flag for each field; the third sets only fed, which leaves field 36 unmarked in its
        // first place. Three rows are thus enough to reach all five boxes.
        bool none, c501, nonStLocal, stLocal501, fed;
    } flags[] = {{true, false, true, false, false}, {false, true, false, true, false}, {false, false, false, false, true}};
    const QString stem = test::pictureStem(W3Picture);
    for (W3Routine r : {W3Routine::OneW2, W3Routine::Employer}) {
        for (const Flags& f : flags) {
            // The same employer is reused for each row, so all five flags are assigned each time;
            // one left out would carry over from the row before.
            e.w3NoneApply = f.none;
            e.w3_501cNonGovt = f.c501;
            e.w3Non501cStLocal = f.nonStLocal;
            e.w3_501cStLocal = f.stLocal501;
            e.w3FedGovt = f.fed;
            for (const char* kind : {"R", "F", "M", "A", "X", "H", "Q"}) {
                e.typePayer = kind;
                const auto items = layOutW3(r, W3Version::BlackWhite, e, page);
                // The box lookup receives only a field number, but w3Box also needs the left edge
                // to place fields 36 and 37. This map supplies it and is rebuilt for each layout,
                // since those edges change with the flags.
                std::map<int, double> leftOf;
                for (const auto& it : items) leftOf[it.field] = it.item.left;
                test::expectItemsInBoxes({std::string("routine ") + std::to_string(int(r)) + ", kind " + kind, stem, 0,
                                          items, [&](int field) { return w3Box(field, leftOf[field]); }, 32});
            }
        }
    }
}
