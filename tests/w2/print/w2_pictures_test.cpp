// The blank Form W-2 pictures, checked as every form picture is
// (printing/FormPictures.h): each is a valid drawing of the Letter sheet,
// holds every box of its copy (twice on the two-up copies), carries its
// copy's texts, and every item a print routine places on that copy lands in
// the box it belongs to, below the box's caption.
#include "W2Samples.h"
#include "printing/FormPictures.h"
#include "w2/print/W2Layout.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace tw;
using namespace tw::w2;

namespace {

// These tables drive the three tests. The first test turns each Picture row, together with
// FormBoxes and CommonTexts, into a FormDrawing for expectFormDrawing() to check. The second ties
// each W-2 copy to one of the rows through stemOf(). The third lays out sample W-2s for each
// CopyRun and has expectItemsInBoxes() look up each item's box by its field number. The box names
// are the link: a name in a field map must be spelled as it is in FormBoxes.
struct Picture {
    const char* stem;
    bool twoUp;
    // False is a claim too: the box then goes into absentBoxes and must not be in the drawing.
    // box22222 works the same way.
    bool voidBox;
    bool box22222;
    std::vector<const char*> texts;  // texts the copy must carry
};

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Both tests that read it loop over all rows, so their order has no effect.
const std::vector<Picture>& pictures() {
    static const std::vector<Picture> all{
        {"frmW2a22", true, true, true,
         {"Copy A\u2014For Social Security Administration.", "For Official Use Only", "22222",
          "Do Not Cut, Fold, or Staple Forms on This Page"}},
        {"frmW2D22", true, true, false, {"Copy D\u2014For Employer."}},
        {"frmW2122", true, false, false, {"Copy 1\u2014For State, City, or Local Tax Department"}},
        {"frmW2222", false, false, false,
         {"Copy 2\u2014To Be Filed With Employee\u2019s State, City, or Local Income Tax Return"}},
        {"frmW2B22", false, false, false, {"Copy B\u2014To Be Filed With Employee\u2019s FEDERAL Tax Return."}},
        {"frmW2C22", false, false, false, {"Copy C\u2014For EMPLOYEE\u2019S RECORDS"}},
    };
    return all;
}

// Texts every copy carries: the form's title and the captions of its boxes.
const std::vector<const char*> CommonTexts{
    "Form", "W-2", "Wage and Tax Statement", "2022", "Department of the Treasury\u2014Internal Revenue Service",
    "Employee\u2019s social security number", "Employer identification number (EIN)",
    "Employer\u2019s name, address, and ZIP code", "Control number", "Employee\u2019s first name and initial",
    "Last name", "Suff.", "Employee\u2019s address and ZIP code", "Wages, tips, other compensation",
    "Federal income tax withheld", "Social security wages", "Social security tax withheld",
    "Medicare wages and tips", "Medicare tax withheld", "Social security tips", "Allocated tips",
    "Dependent care benefits", "Nonqualified plans", "12a", "12b", "12c", "12d", "Code",
    "See instructions for box 12", "13", "Statutory", "Retirement", "Third-party", "14", "Other", "15",
    "State", "Employer\u2019s state ID number", "State wages, tips, etc.", "State income tax",
    "Local wages, tips, etc.", "Local income tax", "Locality name", "OMB No. 1545-0008",
};

// The boxes of one form, by the name after the slot prefix.
const std::vector<const char*> FormBoxes{
    "form", "top", "a", "omb", "b", "c", "d", "e", "e-suff", "f", "box1", "box2", "box3", "box4", "box5",
    "box6", "box7", "box8", "box9", "box10", "box11", "box12a", "box12a-code", "box12a-amount", "box12b",
    "box12b-code", "box12b-amount", "box12c", "box12c-code", "box12c-amount", "box12d", "box12d-code",
    "box12d-amount", "box13", "box13-stat", "box13-ret", "box13-sick", "box14", "box15-a", "box15-state-a",
    "box15-id-a", "box16-a", "box17-a", "box18-a", "box19-a", "box20-a", "box15-b", "box15-state-b",
    "box15-id-b", "box16-b", "box17-b", "box18-b", "box19-b", "box20-b", "title",
};

// The box each field prints in on a W-2.
const std::map<int, QString>& w2FieldBoxes() {
    // Several fields may share a box: 4, 7, 8, 11 and 12 all print in c, and both 20 and 24 print
    // in box12a-amount. The keys run from 1 to 54 without a gap. Field 0 is left out because only
    // the totals page maps it.
    static const std::map<int, QString> m{
        {1, "b"},          {2, "box1"},           {3, "box2"},           {4, "c"},
        {5, "box3"},       {6, "box4"},           {7, "c"},              {8, "c"},
        {9, "box5"},       {10, "box6"},          {11, "c"},             {12, "c"},
        {13, "box7"},      {14, "box8"},          {15, "a"},             {16, "box9"},
        {17, "box10"},     {18, "e"},             {19, "box11"},         {20, "box12a-amount"},
        {21, "f"},         {22, "f"},             {23, "box12a-code"},   {24, "box12a-amount"},
        {25, "f"},         {26, "box12b-code"},   {27, "box12b-amount"}, {28, "box12c-code"},
        {29, "box12c-amount"}, {30, "box14"},     {31, "box14"},         {32, "box14"},
        {33, "box14"},     {34, "box13-stat"},    {35, "box12d-code"},   {36, "box13-ret"},
        {37, "box13-sick"}, {38, "box12d-amount"}, {39, "box15-state-a"}, {40, "box15-id-a"},
        {41, "box16-a"},   {42, "box17-a"},       {43, "box20-a"},       {44, "box18-a"},
        {45, "box19-a"},   {46, "box15-state-b"}, {47, "box15-id-b"},    {48, "box16-b"},
        {49, "box17-b"},   {50, "box20-b"},       {51, "box18-b"},       {52, "box19-b"},
        {53, "d"},         {54, "e-suff"},
    };
    return m;
}

// The totals page prints its headings across a whole box or the top row.
QString totalsFieldBox(int field) {
    // Only headings that spread beyond their W-2 box are listed; the other fields fall through to
    // the W-2 map. Field 23 becomes the whole of box12a instead of box12a-code, while field 41
    // stays in box16-a. A number in neither place makes at() throw, which fails the test.
    switch (field) {
    case 0: return "top";                 // "Employer's Dollar Totals", with the void mark on A and D
    case 23: return "box12a";             // "Total Def.Comp"
    case 39: return "box15-a";            // "Totals 16A - 19A"
    case 46: return "box15-b";
    default: return w2FieldBoxes().at(field);
    }
}

// W-2s with the longest values the tables hold (test::longestW2()), and one
// whose local boxes carry the New Jersey private plan numbers.
using test::longestW2;

// Works on its own copy of longestW2(), so the values not set here keep their full length. Both
// state lines become NJ, so line A and line B are each checked with that state.
W2Record newJerseyW2() {
    W2Record r = longestW2();
    r.employer.dippNo = "12345678";
    r.employer.flippNo = "87654321";
    r.amounts.lineA.state = "NJ";
    r.amounts.lineB.state = "NJ";
    return r;
}

// One print routine paired with one copy it prints; the name serves only to label failures.
struct CopyRun {
    W2Routine routine;
    W2Copy copy;
    const char* name;
};

// Each of the six copies with a picture appears twice, once under a one-employee routine and once
// under an all-employees routine. The red Copy A is left out because copyPicture() is empty for
// it, so there is no drawing to compare with.
const std::vector<CopyRun>& copyRuns() {
    static const std::vector<CopyRun> runs{
        {W2Routine::OneEmployeeADOne, W2Copy::ABlackWhite, "one employee, black-and-white Copy A"},
        {W2Routine::OneEmployeeADOne, W2Copy::D, "one employee, Copy D"},
        {W2Routine::OneEmployeeADOne, W2Copy::One, "one employee, Copy 1"},
        {W2Routine::OneEmployee2BC, W2Copy::Two, "one employee, Copy 2"},
        {W2Routine::OneEmployee2BC, W2Copy::B, "one employee, Copy B"},
        {W2Routine::OneEmployee2BC, W2Copy::C, "one employee, Copy C"},
        {W2Routine::AllEmployeesADOne, W2Copy::ABlackWhite, "all employees, black-and-white Copy A"},
        {W2Routine::AllEmployeesADOne, W2Copy::D, "all employees, Copy D"},
        {W2Routine::AllEmployeesADOne, W2Copy::One, "all employees, Copy 1"},
        {W2Routine::AllEmployees2BC, W2Copy::Two, "all employees, Copy 2"},
        {W2Routine::AllEmployees2BC, W2Copy::B, "all employees, Copy B"},
        {W2Routine::AllEmployees2BC, W2Copy::C, "all employees, Copy C"},
    };
    return runs;
}

QString stemOf(W2Copy c) { return test::pictureStem(copyPicture(c)); }

}  // namespace

TEST(W2Pictures, EachIsAValidDrawingOfTheLetterSheetWithItsBoxesAndTexts) {
    for (const Picture& p : pictures()) {
        test::FormDrawing d;
        d.stem = QString::fromLatin1(p.stem);
        // The sheet decides how many slots are expected, and so whether each box must be found
        // once or twice.
        d.sheet = p.twoUp ? printing::TwoUp : printing::OneUp;
        for (const char* name : FormBoxes) d.boxes.push_back(QString::fromLatin1(name));
        (p.voidBox ? d.boxes : d.absentBoxes).push_back(QStringLiteral("void"));
        (p.box22222 ? d.boxes : d.absentBoxes).push_back(QStringLiteral("box22222"));
        // The texts hold dashes and curly apostrophes, which take several bytes in UTF-8. Read as
        // Latin-1, the three bytes of U+2014 would become three characters and the text would not
        // match. The box names are plain ASCII, so fromLatin1 is enough for them.
        for (const char* t : CommonTexts) d.texts.push_back(QString::fromUtf8(t));
        for (const char* t : p.texts) d.texts.push_back(QString::fromUtf8(t));
        test::expectFormDrawing(d);
    }
    // Slots count from 0, so slot 1 is the lower form. The drawing and the print layout each hold
    // this offset, and if they drifted apart the lower form's values would miss their boxes.
    EXPECT_DOUBLE_EQ(printing::TwoUp.slotOffset(1), W2LowerSlotOffset);
}

TEST(W2Pictures, EveryCopyWithAPictureNamesOneOfThem) {
    std::set<QString> stems;
    // Both sides are put in lower case, so a difference in case alone between the table and
    // copyPicture() doesn't count.
    for (const Picture& p : pictures()) stems.insert(QString::fromLatin1(p.stem).toLower());
    for (W2Copy c : {W2Copy::ABlackWhite, W2Copy::D, W2Copy::One, W2Copy::Two, W2Copy::B, W2Copy::C})
        EXPECT_EQ(stems.count(stemOf(c).toLower()), 1u) << copyPicture(c).toStdString();
    // The red Copy A must name no picture, which is why it is missing from the loop above.
    EXPECT_TRUE(copyPicture(W2Copy::ARed).isEmpty());
}

TEST(W2Pictures, EveryPrintedItemLandsInItsBoxBelowTheCaption) {
    // The longest values must stay first: the totals page below takes its amounts and employer
    // from records[0].
    const std::vector<std::pair<const char*, W2Record>> records{{"longest values", longestW2()},
                                                                {"New Jersey plans", newJerseyW2()}};
    const auto w2Box = [](int field) { return w2FieldBoxes().at(field); };
    for (const CopyRun& run : copyRuns()) {
        const QString stem = stemOf(run.copy);
        // The slot count comes from the routine's own layout. With two slots, the two records make
        // four checks for a run.
        const int slotCount = w2Layout(run.routine).sheet.slotCount;
        for (const auto& [label, w2] : records) {
            for (int slot = 0; slot < slotCount; ++slot) {
                const std::string what = std::string(run.name) + ", " + label + ", slot " + std::to_string(slot);
                test::expectItemsInBoxes(
                    {what, stem, slot, layOutW2(run.routine, run.copy, w2, "123456", slot), w2Box, 31});
            }
        }
        // Only the all-employees routines are checked for a totals page, and only in slot 0.
        if (run.routine == W2Routine::AllEmployeesADOne || run.routine == W2Routine::AllEmployees2BC) {
            W2Totals totals;
            // The same amounts go in twice, so the totals are double the longest values. Doubling
            // can add a digit, as 60 becomes 120, which makes the fit harder than on a single W-2.
            totals.add(records[0].second.amounts);
            totals.add(records[0].second.amounts);
            test::expectItemsInBoxes({std::string(run.name) + ", totals page", stem, 0,
                                      layOutTotalsPage(run.routine, run.copy, records[0].second.employer, totals, "123456"),
                                      totalsFieldBox, 31});
        }
    }
}
