// The blank Form 1098-T pictures, checked as every form picture is
// (printing/FormPictures.h), and every item the 1098-T runs print, per payer
// and per payee, inside the box it belongs to. Copy A goes onto the red form
// without a picture; its boxes are those of Copy C, and its bottom form
// stands lower on the red sheet than the picture's lowest form, so that one
// is checked by its offsets (f1098t_print_test.cpp).
#include "CoopTuitionPrintFixture.h"
#include "printing/FormPictures.h"

namespace tw::test {
namespace {

const std::vector<QString> T1098Boxes{
    "corrected", "heading", "filer", "filer-tin", "student-tin", "student", "account", "box1", "box2", "box3",
    "box4", "box5", "box6", "box7", "box8", "box9", "box10", "omb", "title", "legend", "form"};

const std::vector<QString> T1098Captions{
    "FILER\u2019S employer identification no.", "STUDENT\u2019S TIN", "Service Provider/Acct. No.",
    "Payments received for qualified", "Adjustments made for a prior year", "Scholarships or grants",
    "Adjustments to scholarships", "Half-time student", "Graduate student", "Ins. contract reimb./refund",
    "OMB No. 1545-1574", "1098-T", "Tuition", "CORRECTED", "2022"};

constexpr printing::Sheet RecipientTwice{2, {0, 7.26, 0, 0}};

QString t1098BoxOf(int field) {
    static const char* boxes[28] = {
        "heading", "corrected", "filer", "box1", "filer", "filer", "box2", "filer", "filer", "box4",
        "filer-tin", "student-tin", "box5", "box3", "student", "box6", "box5", "student", "student", "box7",
        "box10", "student", "box6", "box7", "account", "box8", "box8", "box9"};
    return field >= 0 && field < 28 ? QString::fromLatin1(boxes[field]) : QString();
}

QString box1096Of(int field) {
    static const char* boxes[18] = {"official", "filer", "filer", "filer", "filer", "contact", "phone", "box1",
                                    "box2", "box3", "box4", "box5", "type-1098-t", "signature", "title",
                                    "email", "fax", "final"};
    return field >= 0 && field < 18 ? QString::fromLatin1(boxes[field]) : QString();
}

std::vector<printing::FormItem> formItems(const print::PrintPage& page, int first, int count, int form = 0,
                                          bool twice = false, bool second = false) {
    std::vector<printing::FormItem> out;
    for (int i = 0; i < count; ++i) {
        const size_t at = twice ? size_t(2 * i + (second ? 1 : 0)) : size_t(form * count + i);
        out.push_back({first + i, page.items.at(at)});
    }
    return out;
}

TEST(T1098Pictures, EveryCopyIsAWholeFormWithItsBoxes) {
    const struct {
        const char* stem;
        printing::Sheet sheet;
        std::vector<QString> texts;
    } pictures[] = {
        {"1098TB22", RecipientTwice, {"Copy B", "For Student", "CORRECTED (if checked)"}},
        {"1098TC22", printing::ThreeUp, {"Copy C", "For Filer", "VOID"}},
        {"1098T122", printing::ThreeUp, {"Copy 1", "For State Tax"}},
    };
    for (const auto& p : pictures) {
        FormDrawing d{p.stem, p.sheet, T1098Boxes, {}, p.texts};
        d.texts.insert(d.texts.end(), T1098Captions.begin(), T1098Captions.end());
        expectFormDrawing(d);
    }
}

using T1098PictureRuns = CoopTuitionPrintFixture;

TEST_F(T1098PictureRuns, EveryPrintedItemLiesInItsBoxOnThePicture) {
    const auto& config = f1099::t1098PrintConfig();
    auto& payer = payerScreen(config);
    print::DMWin* buttons[] = {&payer.DMWin1, &payer.DMWin2, &payer.DMWin3, &payer.DMWin4};
    for (int copy = 1; copy <= 4; ++copy) {
        jobs.clear();
        {
            ScriptedDialogs d;
            departmentAndOriginalsOf(d, "1098-T", QString(), true, "1098-T");
            if (copy == 2) d.message("Do you wish to truncate SSNs", mb::No);
            buttons[copy - 1]->click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        const auto& pages = jobs[0].pages;
        const QString stem = copy == 1 ? QStringLiteral("1098TC22") : pictureStem(pages[0].picture);
        const std::string what = "copy " + std::to_string(copy);
        if (copy == 2) {
            for (size_t p = 0; p + 1 < pages.size(); ++p) {
                expectItemsInBoxes({what + " top", stem, 0, formItems(pages[p], 1, 27, 0, true), t1098BoxOf, 9});
                expectItemsInBoxes(
                    {what + " second copy", stem, 1, formItems(pages[p], 1, 27, 0, true, true), t1098BoxOf, 9});
            }
        } else {
            const int slotCount = copy == 1 ? 2 : 3;
            for (int slot = 0; slot < slotCount; ++slot)
                expectItemsInBoxes({what + " slot " + std::to_string(slot), stem, slot,
                                    formItems(pages[0], 1, 27, slot), t1098BoxOf, 9});
        }
        expectItemsInBoxes({what + " totals", stem, 0, formItems(pages.back(), 0, 28), t1098BoxOf, 10});
    }
    jobs.clear();
    {
        ScriptedDialogs d;
        departmentAndOriginalsOf(d, "1098-T");
        payer.DMWin5.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    expectItemsInBoxes({"1096 per payer", "frm109622", 0, formItems(jobs[0].pages[0], 0, 18), box1096Of, 12});

    auto& payee = payeeScreen(config, 101, 1);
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
        const QString stem = copy == 1 ? QStringLiteral("1098TC22") : pictureStem(page.picture);
        const std::string what = "per payee copy " + std::to_string(copy);
        expectItemsInBoxes({what, stem, 0, formItems(page, 1, 27, 0, copy == 2), t1098BoxOf, 12});
        if (copy == 2)
            expectItemsInBoxes(
                {what + " second copy", stem, 1, formItems(page, 1, 27, 0, true, true), t1098BoxOf, 12});
    }
    jobs.clear();
    payee.DMWin5.click();
    ASSERT_EQ(jobs.size(), 1u);
    expectItemsInBoxes({"1096 per payee", "frm109622", 0, formItems(jobs[0].pages[0], 0, 18), box1096Of, 12});
}

}  // namespace
}  // namespace tw::test
