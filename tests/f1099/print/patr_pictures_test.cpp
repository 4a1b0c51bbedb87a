// The blank Form 1099-PATR pictures, checked as every form picture is
// (printing/FormPictures.h), and every item the 1099-PATR runs print, per
// payer and per payee, inside the box it belongs to. Copy A goes onto the red
// form, whose boxes are those of Copy C; its bottom form stands lower on the
// red sheet than the picture's lowest form, so it is checked by its offsets.
#include "CoopTuitionPrintFixture.h"
#include "printing/FormPictures.h"

namespace tw::test {
namespace {

const std::vector<QString> PatrBoxes{
    "corrected", "heading", "payer", "payer-tin", "recipient-tin", "recipient", "account", "tin-not",
    "box1", "box2", "box3", "box4", "box5", "box6", "box7", "box8", "box9", "box10", "box11", "box12",
    "box13", "omb", "title", "legend", "form"};

const std::vector<QString> PatrCaptions{
    "PAYER\u2019S TIN", "RECIPIENT\u2019S TIN", "Account number (see instructions)", "2nd TIN not.",
    "Patronage dividends", "Nonpatronage distributions", "Per-unit retain allocations",
    "Federal income tax withheld", "Redemption of nonqualified notices", "Section 199A(g) deduction",
    "Qualified payments", "Section 199A(a) qual. items", "Section 199A(a) SSTB items", "Investment credit",
    "Work opportunity credit", "Other credits and deductions", "Specified Coop", "OMB No. 1545-0118",
    "1099-PATR", "Cooperatives", "CORRECTED", "2022"};

// The second recipient copy of Copy B stands in the bottom third.
constexpr printing::Sheet RecipientTwice{2, {0, 7.26, 0, 0}};

// The box each field prints in (field 0: the totals page's title).
QString patrBoxOf(int field) {
    static const char* boxes[30] = {
        "heading", "corrected", "payer", "box1", "payer", "payer", "box2", "payer", "payer", "box3",
        "payer-tin", "recipient-tin", "box4", "box5", "recipient", "box5", "box7", "recipient", "recipient",
        "box6", "box10", "recipient", "box11", "box8", "account", "tin-not", "box12", "box13", "box9", "box13"};
    return field >= 0 && field < 30 ? QString::fromLatin1(boxes[field]) : QString();
}

QString box1096Of(int field) {
    static const char* boxes[18] = {"official", "filer", "filer", "filer", "filer", "contact", "phone", "box1",
                                    "box2", "box3", "box4", "box5", "type-1099-patr", "signature", "title",
                                    "email", "fax", "final"};
    return field >= 0 && field < 18 ? QString::fromLatin1(boxes[field]) : QString();
}

// The items of form `form` of a page (fields from `first`); on a page drawn
// twice, the first or (`second`) the second drawing.
std::vector<printing::FormItem> formItems(const print::PrintPage& page, int first, int count, int form = 0,
                                          bool twice = false, bool second = false) {
    std::vector<printing::FormItem> out;
    for (int i = 0; i < count; ++i) {
        const size_t at = twice ? size_t(2 * i + (second ? 1 : 0)) : size_t(form * count + i);
        out.push_back({first + i, page.items.at(at)});
    }
    return out;
}

TEST(PatrPictures, EveryCopyIsAWholeFormWithItsBoxes) {
    const struct {
        const char* stem;
        printing::Sheet sheet;
        std::vector<QString> texts;
    } pictures[] = {
        {"99PATB22", RecipientTwice, {"Copy B", "For Recipient", "CORRECTED (if checked)"}},
        {"99PATC22", printing::ThreeUp, {"Copy C", "For Payer", "VOID"}},
        {"99PAT122", printing::ThreeUp, {"Copy 1", "For State Tax"}},
    };
    for (const auto& p : pictures) {
        FormDrawing d{p.stem, p.sheet, PatrBoxes, {}, p.texts};
        d.texts.insert(d.texts.end(), PatrCaptions.begin(), PatrCaptions.end());
        expectFormDrawing(d);
    }
    expectFormDrawing({"frm109622", printing::OneUp,
                       {"type-1099-patr", "type-1098-t", "type-1099-misc", "type-1099-nec"}, {}, {"1099-PATR"}});
}

using PatrPictureRuns = CoopTuitionPrintFixture;

TEST_F(PatrPictureRuns, EveryPrintedItemLiesInItsBoxOnThePicture) {
    const auto& config = f1099::patr1099PrintConfig();
    auto& payer = payerScreen(config);
    print::DMWin* buttons[] = {&payer.DMWin1, &payer.DMWin2, &payer.DMWin3, &payer.DMWin4};
    for (int copy = 1; copy <= 4; ++copy) {
        jobs.clear();
        {
            ScriptedDialogs d;
            departmentAndOriginalsOf(d, "1099-PATR");
            if (copy == 2) d.message("Do you wish to truncate SSNs", mb::No);
            buttons[copy - 1]->click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        const auto& pages = jobs[0].pages;
        const QString stem = copy == 1 ? QStringLiteral("99PATC22") : pictureStem(pages[0].picture);
        const std::string what = "copy " + std::to_string(copy);
        if (copy == 2) {
            for (size_t p = 0; p + 1 < pages.size(); ++p) {
                expectItemsInBoxes({what + " top", stem, 0, formItems(pages[p], 1, 29, 0, true), patrBoxOf, 9});
                expectItemsInBoxes(
                    {what + " second copy", stem, 1, formItems(pages[p], 1, 29, 0, true, true), patrBoxOf, 9});
            }
        } else {
            const int slotCount = copy == 1 ? 2 : 3;
            for (int slot = 0; slot < slotCount; ++slot)
                expectItemsInBoxes(
                    {what + " slot " + std::to_string(slot), stem, slot, formItems(pages[0], 1, 29, slot), patrBoxOf, 10});
        }
        expectItemsInBoxes({what + " totals", stem, 0, formItems(pages.back(), 0, 29), patrBoxOf, 10});
    }
    jobs.clear();
    {
        ScriptedDialogs d;
        departmentAndOriginalsOf(d, "1099-PATR");
        payer.DMWin5.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    expectItemsInBoxes({"1096 per payer", "frm109622", 0, formItems(jobs[0].pages[0], 0, 18), box1096Of, 14});

    auto& payee = payeeScreen(config, 101);
    print::DMWin* payeeButtons[] = {&payee.DMWin1, &payee.DMWin2, &payee.DMWin3, &payee.DMWin4};
    for (int copy = 1; copy <= 4; ++copy) {
        jobs.clear();
        {
            ScriptedDialogs d;
            if (copy == 2) d.message("Do you wish to truncate SSNs", mb::Yes);
            payeeButtons[copy - 1]->click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        const print::PrintPage& page = jobs[0].pages[0];
        const QString stem = copy == 1 ? QStringLiteral("99PATC22") : pictureStem(page.picture);
        const std::string what = "per payee copy " + std::to_string(copy);
        expectItemsInBoxes({what, stem, 0, formItems(page, 1, 29, 0, copy == 2), patrBoxOf, 12});
        if (copy == 2)
            expectItemsInBoxes({what + " second copy", stem, 1, formItems(page, 1, 29, 0, true, true), patrBoxOf, 12});
    }
    jobs.clear();
    payee.DMWin5.click();
    ASSERT_EQ(jobs.size(), 1u);
    expectItemsInBoxes({"1096 per payee", "frm109622", 0, formItems(jobs[0].pages[0], 0, 18), box1096Of, 14});
}

}  // namespace
}  // namespace tw::test
