// The blank Form 1099-OID pictures, checked as every form picture is
// (printing/FormPictures.h), and every item the 1099-OID runs print, per
// payer and per payee, inside the box it belongs to. Copy A goes onto the red
// form, whose boxes are those of Copy C.
#include "OidPrintFixture.h"
#include "printing/FormPictures.h"

namespace tw::test {
namespace {

// Box names looked for in the drawings of the copies. A box that oidBoxOf sends a field to has to
// stand in this list; void, omb, title, legend and form are listed as well, although no field
// prints in them.
const std::vector<QString> OidBoxes{
    "void", "corrected", "heading", "payer", "payer-tin", "recipient-tin", "recipient-name", "street", "city",
    "fatca", "account", "tin-not", "box1", "box2", "box3", "box4", "box5", "box6", "box7", "box8", "box9",
    "box10", "box11", "box12", "box13", "box14", "omb", "year", "title", "legend", "form"};

const std::vector<QString> OidCaptions{
    "PAYER\u2019S TIN", "RECIPIENT\u2019S TIN", "RECIPIENT\u2019S name", "Street address (including apt. no.)",
    "Account number (see instructions)", "2nd TIN not.", "FATCA filing", "Original issue discount for 2022",
    "Other periodic interest", "Early withdrawal penalty", "Federal income tax withheld", "Market discount",
    "Acquisition premium", "Description", "Original issue discount on",
    "Investment expenses", "Bond premium", "Tax-exempt OID", "State identification no.", "State tax withheld",
    "OMB No. 1545-0117", "1099-OID", "Original Issue", "For calendar year", "CORRECTED"};

// The position in the list is the field number, counted from 0, so an entry added or dropped in
// the middle moves every later field to another box. Entry 3 is box1, entry 21 is city, and
// entries 15 and 16 share box7 for the two description lines. The last entry, 32, is the year,
// which the recipient pages do not print.
const auto oidBoxOf = boxesByField({
    "heading", "corrected", "payer", "box1", "payer", "payer", "box2", "payer", "payer", "box3", "payer-tin",
    "recipient-tin", "box4", "year", "recipient-name", "box7", "box7", "recipient-name", "street", "box8", "box9",
    "city", "box5", "box6", "account", "tin-not", "box12", "box13", "box14", "fatca", "box10", "box11", "year"});

// One drawing of Form 1096 serves several form types, so the map is told which type box belongs to
// this one.
const auto box1096Of = boxes1096("type-1099-oid");

TEST(OidPictures, EveryCopyIsAWholeFormWithItsBoxes) {
    // Copies B and 2 are drawn one form to the sheet, Copies C and 1 two.
    expectCopyDrawings({{"99oidb22", printing::OneUp, {"Copy B", "For Recipient", "CORRECTED (if checked)", "2022"}},
                        {"99oid222", printing::OneUp, {"Copy 2", "To be filed with", "CORRECTED (if checked)"}},
                        {"99OIDC22", printing::TwoUp, {"Copy C", "For Payer", "VOID"}},
                        {"99OID122", printing::TwoUp, {"Copy 1", "For State Tax"}}},
                       OidBoxes, OidCaptions);
    expectFormDrawing({"frm109622", printing::OneUp, {"type-1099-oid", "type-5498", "type-1099-misc"}, {}, {"1096"}});
}

class OidPictureRuns : public OidPrintFixture {
protected:
    // The picture a page's items are checked against: Copy A's red form has
    // Copy C's boxes.
    static QString stemOf(const print::PrintPage& page) {
        // Three cases go to Copy C's drawing: no picture at all, as on Copy A's form pages, and
        // the two pictures of Copy A's totals page, DIVA22 after a two-digit year and 99DivA22
        // after a four-digit one. Case is ignored because the jobs spell picture names in mixed
        // case.
        const QString stem = pictureStem(page.picture);
        return stem.isEmpty() || stem.startsWith(QLatin1String("DIVA"), Qt::CaseInsensitive) ||
                       stem.startsWith(QLatin1String("99DivA"), Qt::CaseInsensitive)
                   ? QStringLiteral("99oidc22")
                   : stem;
    }
};

TEST_F(OidPictureRuns, EveryPerPayerItemLiesInItsBox) {
    auto& screen = payerScreen();
    const struct {
        print::DMWin* button;
        int copy;
    } runs[] = {{&screen.DMWin1, 1}, {&screen.DMWin3, 3}, {&screen.DMWin4, 4}};
    for (const auto& run : runs) {
        jobs.clear();
        {
            ScriptedDialogs d;
            departmentAndOriginals(d);
            // Only Copy A asks for the digits of the year (false gives 2022) and only Copy 1 asks
            // about states, so the answers are scripted for those runs alone.
            if (run.copy == 1) yearDigits(d, false);
            if (run.copy == 4) allStates(d);
            run.button->click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        const auto& pages = jobs[0].pages;
        // Three originals at two a sheet: both halves of the first page, the upper half of the
        // second, then the totals page.
        ASSERT_EQ(pages.size(), 3u);
        const std::string what = "copy " + std::to_string(run.copy);
        // formItems takes a first field and a count: 1, 32 is fields 1 to 32, and 0, 33 on the
        // totals page adds field 0, the title. The further 1 in the next call picks the lower
        // form.
        expectItemsInBoxes({what + " upper", stemOf(pages[0]), 0, formItems(pages[0], 1, 32), oidBoxOf, 15});
        expectItemsInBoxes({what + " lower", stemOf(pages[0]), 1, formItems(pages[0], 1, 32, 1), oidBoxOf, 15});
        expectItemsInBoxes({what + " second page", stemOf(pages[1]), 0, formItems(pages[1], 1, 32), oidBoxOf, 12});
        expectItemsInBoxes({what + " totals", stemOf(pages[2]), 0, formItems(pages[2], 0, 33), oidBoxOf, 15});
    }

    jobs.clear();
    {
        ScriptedDialogs d;
        departmentAndOriginals(d);
        truncation(d, true);
        screen.DMWin2.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    const auto& pages = jobs[0].pages;
    // Three records with a Copy B and a Copy 2 page each make six pages; the seventh is the totals
    // page.
    ASSERT_EQ(pages.size(), 7u);
    for (size_t p = 0; p < 6; ++p)
        expectItemsInBoxes({"recipient page " + std::to_string(p + 1), stemOf(pages[p]), 0,
                            formItems(pages[p], 1, 31), oidBoxOf, 12});
    expectItemsInBoxes({"recipient totals", stemOf(pages[6]), 0, formItems(pages[6], 0, 32), oidBoxOf, 15});

    // jobs is not cleared here, so the check below relies on this helper leaving the Form 1096 job
    // as jobs[0].
    printPayer1096(screen);
    expectItemsInBoxes({"1096 per payer", "frm109622", 0, formItems(jobs[0].pages[0], 0, 18), box1096Of, 12});
}

TEST_F(OidPictureRuns, EveryPerPayeeItemLiesInItsBox) {
    auto& screen = payeeScreen(101);
    const struct {
        print::DMWin* button;
        int copy;
    } runs[] = {{&screen.DMWin1, 1}, {&screen.DMWin3, 3}, {&screen.DMWin4, 4}};
    for (const auto& run : runs) {
        jobs.clear();
        {
            ScriptedDialogs d;
            // The opposite answer to the per-payer test's, so the two tests together measure Copy
            // A's year after either choice.
            if (run.copy == 1) yearDigits(d, true);
            run.button->click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        expectItemsInBoxes({"per payee copy " + std::to_string(run.copy), stemOf(jobs[0].pages.at(0)), 0,
                            formItems(jobs[0].pages[0], 1, 32), oidBoxOf, 15});
    }
    jobs.clear();
    {
        ScriptedDialogs d;
        truncation(d, false);
        screen.DMWin2.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    // One record gives one Copy B page and one Copy 2 page; no totals page follows.
    ASSERT_EQ(jobs[0].pages.size(), 2u);
    for (size_t p = 0; p < 2; ++p)
        expectItemsInBoxes({"per payee recipient page " + std::to_string(p + 1), stemOf(jobs[0].pages[p]), 0,
                            formItems(jobs[0].pages[p], 1, 31), oidBoxOf, 15});
    jobs.clear();
    screen.DMWin5.click();
    ASSERT_EQ(jobs.size(), 1u);
    expectItemsInBoxes({"1096 per payee", "frm109622", 0, formItems(jobs[0].pages[0], 0, 18), box1096Of, 12});
}

}  // namespace
}  // namespace tw::test
