// The blank Form 1099-B pictures, checked as every form picture is
// (printing/FormPictures.h), and every item the 1099-B runs print, per payer
// and per payee, inside the box it belongs to; Form 1096's 1099-B mark in
// its type box.
#include "BPrintFixture.h"
#include "printing/FormPictures.h"

namespace tw::test {
namespace {

const std::vector<QString> BBoxes{
    "void", "corrected", "heading", "payer", "payer-tin", "recipient-tin", "recipient-name", "street", "city",
    "account", "tin-not", "cusip", "fatca", "box14", "box15", "box16", "f8949", "omb", "box1a", "box1b",
    "box1c", "box1d", "box1e", "box1f", "box1g", "box2", "box3", "box4", "box5", "box6", "box7", "box8",
    "box9", "box10", "box11", "box12", "box13", "title", "quantity", "legend", "form"};

const std::vector<QString> BCaptions{
    "PAYER\u2019S TIN", "RECIPIENT\u2019S TIN", "RECIPIENT\u2019S name", "Street address (including apt. no.)",
    "Account number (see instructions)", "2nd TIN not.", "CUSIP number", "FATCA filing requirement",
    "State name", "State identification no.", "State tax withheld", "Applicable checkbox on Form 8949",
    "Description of property", "Date acquired", "Date sold or disposed", "Proceeds", "Cost or other basis",
    "Accrued market discount", "Wash sale loss disallowed", "Short-term gain or loss", "Long-term gain or loss",
    "Ordinary", "If checked, proceeds from:", "Collectibles", "QOF", "Federal income tax withheld",
    "If checked, noncovered", "Reported to IRS:", "Gross proceeds", "Net proceeds",
    "If checked, loss is not allowed", "Profit or (loss) realized in 2022", "contracts\u201412/31/2021",
    "contracts\u201412/31/2022", "Aggregate profit or (loss)", "If checked, basis",
    "reported to IRS", "Bartering", "OMB No. 1545-0715", "Form 1099-B", "Proceeds From", "Barter Exchange", "CORRECTED"};

// The box each field prints in.
const auto bBoxOf = boxesByField({
        "heading", "corrected", "payer", "box1c", "payer", "payer", "cusip", "payer", "payer", "box1d",
        "payer-tin", "recipient-tin", "box1e", "box4", "recipient-name", "box1a", "box10", "recipient-name",
        "street", "box1f", "box13", "city", "box10", "box8", "account", "tin-not", "box6", "box6", "box1f",
        "box14", "box15", "box7", "box9", "box1b", "box1g", "box2", "box2", "quantity", "box1c", "box5",
        "box12", "box16", "box11", "f8949", "box3", "box2", "box3"});

const auto box1096Of = boxes1096("type-1099-b");

// The short-term mark stands on the first line of box 2, beside the box's
// caption rather than below it: it is checked inside its box without room
// for a caption above it.
constexpr int BesideCaption = 35;

// The items of form `form` of a page whose forms hold `count` fields from
// `first`: those checked below their caption, or the one beside it.
std::vector<printing::FormItem> bItems(const print::PrintPage& page, int first, int count, int form = 0,
                                       bool besideCaption = false) {
    auto items = formItems(page, first, count, form);
    std::erase_if(items, [&](const printing::FormItem& it) { return (it.field == BesideCaption) != besideCaption; });
    return items;
}

void expectBesideCaption(const std::string& what, const QString& stem, int slot, const print::PrintPage& page,
                         int form) {
    SCOPED_TRACE(what);
    const auto items = bItems(page, 1, 46, form, true);
    ASSERT_EQ(items.size(), 1u);
    const print::PrintItem& it = items[0].item;
    ASSERT_EQ(it.text, "X");
    const QRectF box = boxRects(pictureText(stem)).at(QStringLiteral("s%1-box2").arg(slot + 1));
    const double em = it.fontSize / 72.0;
    EXPECT_TRUE(box.contains(QRectF(it.left, it.top, 0.6 * em, em)))
        << "(" << it.left << ", " << it.top << ") not inside box 2 (" << box.left() << ", " << box.top() << ")-("
        << box.right() << ", " << box.bottom() << ")";
}

TEST(BPictures, EveryCopyIsAWholeFormWithItsBoxes) {
    // The lower form's last row ends 0.17 inch above the sheet's edge.
    const std::vector<CopyDrawing> copies{
        {"1099BC22", printing::TwoUp, {"Copy C", "For Payer", "VOID"}},
        {"1099B122", printing::TwoUp, {"Copy 1", "For State Tax", "VOID"}},
        {"1099BB22", printing::OneUp, {"Copy B", "For Recipient", "CORRECTED (if checked)"}},
        {"1099B222", printing::OneUp, {"Copy 2", "recipient\u2019s state", "CORRECTED (if checked)"}},
    };
    expectCopyDrawings(copies, BBoxes, BCaptions, 0.15);
    expectFormDrawing({"frm109622", printing::OneUp, {"type-1099-b", "type-1099-misc"}, {}, {"1099-B"}});
}

TEST_F(BPrintFixture, EveryPrintedItemLiesInItsBoxOnThePicture) {
    exec("UPDATE Dollars SET NumberOfShares = 150, Stock_Symbol = 'XYZ', Amt_8 = 3, Amt_10 = 4, Amt_11 = 5, "
         "Amt_1 = 6, Amt_5 = 7, StateTaxWH = 8, DSC_2 = 'X', DSC_5 = 'Y', Trans_Desc = 'SHARES' WHERE FormNo = 'B'");
    auto& payer = payerScreen();
    for (int copy = 1; copy <= 4; ++copy) {
        const print::PrintJob job = printPayerCopy(payer, copy, false);
        ASSERT_FALSE(job.pages.empty());
        // Copy A prints onto the red form, whose boxes stand where Copy C's do.
        const QString stem = copy == 1 ? QStringLiteral("1099BC22") : pictureStem(job.pages[0].picture);
        const std::string what = "copy " + std::to_string(copy);
        expectItemsInBoxes({what + " upper", stem, 0, bItems(job.pages[0], 1, 46), bBoxOf, 25});
        expectBesideCaption(what + " upper", stem, 0, job.pages[0], 0);
        if (copy == 2) {
            expectItemsInBoxes({what + " Copy 2", pictureStem(job.pages[1].picture), 0,
                                bItems(job.pages[1], 1, 46), bBoxOf, 25});
        } else {
            expectItemsInBoxes({what + " lower", stem, 1, bItems(job.pages[0], 1, 46, 1), bBoxOf, 20});
            expectItemsInBoxes({what + " second sheet", stem, 0, bItems(job.pages[1], 1, 46), bBoxOf, 15});
        }
        const QString totalsStem = copy == 1 ? QStringLiteral("1099BC22") : pictureStem(job.pages.back().picture);
        expectItemsInBoxes({what + " totals", totalsStem, 0, bItems(job.pages.back(), 0, 44), bBoxOf, 18});
    }
    // The corrected form's mark and foreign city line.
    const print::PrintJob corrected = printPayerCopy(payer, 3, false, QString(), false);
    expectItemsInBoxes({"corrected", "1099BC22", 0, bItems(corrected.pages[0], 1, 46), bBoxOf, 10});

    printPayer1096(payer);
    ASSERT_EQ(jobs.size(), 1u);
    expectItemsInBoxes({"1096 per payer", "frm109622", 0, bItems(jobs[0].pages[0], 0, 18), box1096Of, 12});

    auto& payee = payeeScreen(102);
    print::DMWin* payeeButtons[] = {&payee.DMWin1, &payee.DMWin2, &payee.DMWin3, &payee.DMWin4};
    for (int copy = 1; copy <= 4; ++copy) {
        jobs.clear();
        {
            ScriptedDialogs d;
            if (copy == 2) truncation(d, true);
            payeeButtons[copy - 1]->click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        const std::string what = "per payee copy " + std::to_string(copy);
        for (const print::PrintPage& page : jobs[0].pages) {
            const QString stem = copy == 1 ? QStringLiteral("1099BC22") : pictureStem(page.picture);
            expectItemsInBoxes({what, stem, 0, bItems(page, 1, 46), bBoxOf, 25});
            expectBesideCaption(what, stem, 0, page, 0);
        }
    }
    printPayee1096(payee);
    ASSERT_EQ(jobs.size(), 1u);
    expectItemsInBoxes({"1096 per payee", "frm109622", 0, bItems(jobs[0].pages[0], 0, 17), box1096Of, 12});
}

}  // namespace
}  // namespace tw::test
