// The blank Form 5498 pictures, checked as every form picture is
// (printing/FormPictures.h), and every item the 5498 runs print, per payer
// and per payee, inside the box it belongs to. Copy A goes onto the red
// form, drawn as "5498a22".
#include "F5498PrintFixture.h"
#include "printing/FormPictures.h"

namespace tw::test {
namespace {

// These names are shared with boxOf below: a name it returns must stand in this list. A few, such
// as "void", "omb" and "legend", belong to the drawing alone, as no field maps to them.
const std::vector<QString> BoxesOf5498{
    "void", "corrected", "heading", "payer", "payer-tin", "recipient-tin", "recipient-name", "street", "city",
    "account", "box1", "box2", "box3", "box4", "box5", "box6", "box7", "box8", "box9", "box10", "box11", "box12a",
    "box12b", "box13a", "box13b", "box13c", "box14a", "box14b", "box15a", "box15b", "omb", "title", "legend",
    "form"};

// Each caption is looked for on all four pictures, so wording that changes from copy to copy, such
// as "For Trustee", stands in the test's own list per picture instead.
const std::vector<QString> CaptionsOf5498{
    "TRUSTEE\u2019S or ISSUER\u2019S TIN", "PARTICIPANT\u2019S TIN", "PARTICIPANT\u2019S name",
    "Street address (including apt. no.)", "Account number (see instructions)", "IRA contributions",
    "Rollover contributions", "Roth IRA conversion amount", "Recharacterized contributions", "FMV of account",
    "Life insurance cost", "SEP", "SIMPLE", "Roth IRA", "SEP contributions", "SIMPLE contributions",
    "Roth IRA contributions", "If checked, required", "RMD date", "RMD amount", "Postponed/late contrib.",
    "Year", "Repayments", "FMV of certain", "Code(s)", "OMB No. 1545-0747", "Form 5498",
    "IRA", "Contribution", "CORRECTED"};

// The box each field prints in; the recipient's second name line stands at
// the top of the street address box on Copies B, C and 1.
QString boxOf(int field, bool copyA) {
    // Indexed by field number from 0, the heading that the totals page alone prints. The order is
    // the fields' and not the boxes': field 20 goes to box9 and field 22 to box8, and several
    // fields may share one box.
    static const char* boxes[37] = {
        "heading", "corrected", "payer", "box1", "payer", "payer", "box2", "payer", "payer", "box3",
        "payer-tin", "recipient-tin", "box4", "box4", "recipient-name", "box5", "box6", "street", "street",
        "box7", "box9", "city", "box8", "box9", "account", "street", "box10", "box11", "box12a", "box12b",
        "box13a", "box13b", "box13c", "box14a", "box14b", "box15a", "box15b"};
    // Field 17 is the one field whose box depends on the copy, which is why copyA is passed down
    // through every check.
    if (field == 17 && copyA) return QStringLiteral("recipient-name");
    // The range test comes before the array is read; a field outside 0 to 36 gets an empty name.
    return field >= 0 && field < 37 ? QString::fromLatin1(boxes[field]) : QString();
}

// Built once and used for Form 1096 of both routines, per payer and per payee.
const auto box1096Of = boxes1096("type-5498");

TEST(F5498Pictures, EveryCopyIsAWholeFormWithItsBoxes) {
    // TwoUp and OneUp follow the sheets the runs print: two forms on Copies A, C and 1, one on
    // Copy B.
    expectCopyDrawings({{"5498a22", printing::TwoUp, {"Copy A", "Revenue Service", "2828", "Do Not Cut or Separate Forms on This Page", "VOID"}},
                        {"5498b22", printing::OneUp, {"Copy B", "For Participant", "CORRECTED (if checked)", "2022"}},
                        {"5498c22", printing::TwoUp, {"Copy C", "For Trustee", "VOID"}},
                        {"5498122", printing::TwoUp, {"Copy 1", "For State Tax"}}},
                       BoxesOf5498, CaptionsOf5498);
}

class F5498PictureRuns : public F5498PrintFixture {
protected:
    // Copy A's pages name no picture, since that copy goes onto preprinted paper, so an empty stem
    // is measured on the Copy A drawing.
    static QString stemOf(const print::PrintPage& page) {
        const QString stem = pictureStem(page.picture);
        return stem.isEmpty() ? QStringLiteral("5498a22") : stem;
    }
    // `slot` is the place on the sheet and `form` the form among the page's items. Fields 1 to 36
    // are taken, as field 0 is not part of a form.
    static void expectForm(const std::string& what, const print::PrintPage& page, int slot, int form, bool copyA) {
        expectItemsInBoxes({what, stemOf(page), slot, formItems(page, 1, 36, form),
                            [copyA](int f) { return boxOf(f, copyA); }, 12});
    }
};

TEST_F(F5498PictureRuns, EveryPerPayerItemLiesInItsBox) {
    auto& screen = payerScreen();
    print::DMWin* buttons[] = {&screen.DMWin1, &screen.DMWin2, &screen.DMWin3, &screen.DMWin4};
    for (int copy = 1; copy <= 4; ++copy) {
        jobs.clear();
        {
            // The answers must be queued before the click and in the order of the questions; Copy
            // B asks about truncation last.
            ScriptedDialogs d;
            departmentAndOriginals(d);
            if (copy == 2) truncation(d, false);
            buttons[copy - 1]->click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        const auto& pages = jobs[0].pages;
        const std::string what = "copy " + std::to_string(copy);
        const bool copyA = copy == 1;
        expectForm(what + " upper", pages[0], 0, 0, copyA);
        // Three forms make three sheets on Copy B. The other copies put two on the first sheet and
        // the third alone in the upper slot of the second.
        if (copy == 2) {
            expectForm(what + " second sheet", pages[1], 0, 0, copyA);
            expectForm(what + " third sheet", pages[2], 0, 0, copyA);
        } else {
            expectForm(what + " lower", pages[0], 1, 1, copyA);
            expectForm(what + " second sheet", pages[1], 0, 0, copyA);
        }
        // The totals page has one item more than a form, 37 for fields 0 to 36, and is the last
        // page whatever the number of sheets before it.
        expectItemsInBoxes({what + " totals", stemOf(pages.back()), 0, formItems(pages.back(), 0, 37),
                            [copyA](int f) { return boxOf(f, copyA); }, 12});
    }
    printPayer1096(screen);
    expectItemsInBoxes({"1096 per payer", "frm109622", 0, formItems(jobs[0].pages[0], 0, 18), box1096Of, 10});
}

TEST_F(F5498PictureRuns, EveryPerPayeeItemLiesInItsBox) {
    // The index picks the payee's first or second record, so both of this payee's forms are
    // checked.
    for (int index : {0, 1}) {
        auto& screen = payeeScreen(101, index);
        print::DMWin* buttons[] = {&screen.DMWin1, &screen.DMWin2, &screen.DMWin3, &screen.DMWin4};
        for (int copy = 1; copy <= 4; ++copy) {
            jobs.clear();
            {
                ScriptedDialogs d;
                if (copy == 2) truncation(d, true);
                buttons[copy - 1]->click();
            }
            ASSERT_EQ(jobs.size(), 1u);
            expectForm("per payee copy " + std::to_string(copy), jobs[0].pages.at(0), 0, 0, copy == 1);
        }
        // The last copy's job must go first, or the count of one job below would fail.
        jobs.clear();
        screen.DMWin5.click();
        ASSERT_EQ(jobs.size(), 1u);
        expectItemsInBoxes({"1096 per payee", "frm109622", 0, formItems(jobs[0].pages[0], 0, 18), box1096Of, 10});
        // The screen is closed and its events run before the next pass opens one on the other
        // record.
        screen.cmdClose.Press();
        settleEvents();
    }
    // ALPHA ONE's SIMPLE mark and RMD boxes.
    auto& alpha = payeeScreen(102);
    // One button for Copy A and one for a two-up copy cover both results of boxOf for field 17.
    // Neither needs a scripted answer.
    for (print::DMWin* b : {&alpha.DMWin1, &alpha.DMWin3}) {
        jobs.clear();
        b->click();
        ASSERT_EQ(jobs.size(), 1u);
        expectForm("per payee ALPHA", jobs[0].pages.at(0), 0, 0, b == &alpha.DMWin1);
    }
}

}  // namespace
}  // namespace tw::test
