// The blank Form 1099-INT pictures, checked as every form picture is
// (printing/FormPictures.h), and every item the 1099-INT runs print, per
// payer and per payee, inside the box it belongs to.
#include "IntPrintFixture.h"
#include "printing/FormPictures.h"

#include <QXmlStreamReader>

namespace tw::test {
namespace {

const std::vector<QString> IntBoxes{
    "void", "corrected", "heading", "payer", "rtn", "payer-tin", "recipient-tin", "recipient-name", "street", "city", "fatca",
    "account", "tin-not", "box1", "box2", "box3", "box4", "box5", "box6", "box7", "box8", "box9", "box10", "box11",
    "box12", "box13", "box14", "box15", "box16", "box17", "omb", "year", "title", "legend", "form"};

const std::vector<QString> IntCaptions{
    "PAYER\u2019S TIN", "RECIPIENT\u2019S TIN", "RECIPIENT\u2019S name", "Street address (including apt. no.)",
    "Account number (see instructions)", "2nd TIN not.", "FATCA filing", "Interest income",
    "Early withdrawal penalty", "Interest on U.S. Savings Bonds and Treasury obligations",
    "Federal income tax withheld", "Investment expenses", "Foreign tax paid", "Foreign country",
    "Tax-exempt interest", "Specified private", "Market discount", "Bond premium",
    "Bond premium on", "tax-exempt bond", "CUSIP no.", "State",
    "State identification no.", "State tax withheld", "OMB No. 1545-0112", "1099-INT", "Interest", "CORRECTED"};

// The box each field prints in (the totals page's title above the money
// columns, its record count in the city box).
const auto intBoxOf = boxesByField({
        "heading", "corrected", "payer", "rtn", "payer", "payer", "box1", "payer", "payer", "box2",
        "payer-tin", "recipient-tin", "box3", "year", "recipient-name", "box4", "box5", "recipient-name", "street",
        "box6", "box7", "city", "box10", "box11", "account", "tin-not", "box8", "box9", "box14", "box15",
        "box16", "box17", "void", "box13", "fatca", "box12"});

const auto box1096Of = boxes1096("type-1099-int");

// The drawing that shows the boxes under a page: the red Copy A's year
// picture holds no boxes, so Copy A is checked over the Copy C drawing, which
// has the same boxes.
QString boxesStem(const print::PrintPage& page) {
    const QString stem = pictureStem(page.picture);
    return stem.compare("INTa22", Qt::CaseInsensitive) == 0 || stem.compare("99inta22", Qt::CaseInsensitive) == 0
               ? QStringLiteral("99intc22")
               : stem;
}

// The texts of a drawing with their anchor points, in inches.
std::vector<std::pair<QString, QPointF>> placedTexts(const QString& svg) {
    std::vector<std::pair<QString, QPointF>> out;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("text")) continue;
        const QPointF at(xml.attributes().value("x").toDouble() / 1000, xml.attributes().value("y").toDouble() / 1000);
        out.push_back({xml.readElementText(QXmlStreamReader::IncludeChildElements), at});
    }
    return out;
}

TEST(IntPictures, EveryCopyIsAWholeFormWithItsBoxes) {
    const std::vector<CopyDrawing> copies{
        {"99intb22", printing::OneUp, {"Copy B", "For Recipient", "CORRECTED (if checked)", "2022"}},
        {"99int222", printing::OneUp, {"Copy 2", "To be filed with", "CORRECTED (if checked)"}},
        {"99intc22", printing::TwoUp, {"Copy C", "For Payer", "VOID", "2022"}},
        {"99int122", printing::TwoUp, {"Copy 1", "For State Tax", "VOID"}},
    };
    expectCopyDrawings(copies, IntBoxes, IntCaptions);
    // The recipient copies carry no VOID box.
    for (const char* stem : {"99intb22", "99int222"})
        for (const auto& [text, at] : placedTexts(pictureText(stem))) EXPECT_NE(text, "VOID") << stem;
}

TEST(IntPictures, TheCopyAYearPicturesHoldOnlyTheYearInEachCalendarYearBox) {
    // The red Copy A carries the form; its pictures add the year alone, in
    // the calendar-year box where the Copy C drawing has it.
    const auto copyC = boxRects(pictureText("99intc22"));
    const struct {
        const char* stem;
        const char* year;
    } pictures[] = {{"INTa22", "22"}, {"99inta22", "2022"}, {"99INTA22", "2022"}};
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.stem);
        expectFormDrawing({p.stem, printing::TwoUp, {"year"}, {"payer", "box1", "form", "void", "legend"}, {p.year}});
        const QString svg = pictureText(p.stem);
        for (const auto& [id, r] : boxRects(svg)) {
            ASSERT_EQ(copyC.count(id), 1u) << id.toStdString();
            EXPECT_EQ(r, copyC.at(id)) << id.toStdString();
        }
        EXPECT_FALSE(svg.contains("stroke=\"#000\"")) << "nothing but the year is drawn";
        const auto texts = placedTexts(svg);
        ASSERT_EQ(texts.size(), 2u);  // one year a form
        for (int slot = 0; slot < 2; ++slot) {
            const QRectF box = copyC.at(QStringLiteral("s%1-year").arg(slot + 1));
            EXPECT_EQ(texts[size_t(slot)].first, p.year);
            EXPECT_TRUE(box.contains(texts[size_t(slot)].second)) << "slot " << slot;
        }
    }
}

TEST(IntPictures, Form1096HasTheTypeBoxOf1099Int) {
    expectFormDrawing({"frm109622", printing::OneUp,
                       {"official", "filer", "contact", "phone", "email", "fax", "box1", "box2", "box3", "box4",
                        "box5", "type-1099-int", "signature", "title"},
                       {},
                       {"1099-INT"}});
}

TEST_F(IntPrintFixture, EveryPrintedItemLiesInItsBoxOnThePicture) {
    auto& payer = payerScreen();
    for (int copy = 1; copy <= 4; ++copy) {
        // Two-digit years on Copy A, truncated SSNs on Copy B.
        const auto& pages = printPayerCopy(payer, copy).pages;
        ASSERT_EQ(jobs.size(), 1u);
        const std::string what = "copy " + std::to_string(copy);
        if (copy == 2) {
            // Each record's Copy B and Copy 2 pages.
            for (size_t p = 0; p + 1 < pages.size(); ++p)
                expectItemsInBoxes({what + " page " + std::to_string(p + 1), boxesStem(pages[p]), 0,
                                    formItems(pages[p], 1, FormFields), intBoxOf, 12});
        } else {
            expectItemsInBoxes({what + " upper", boxesStem(pages[0]), 0, formItems(pages[0], 1, FormFields),
                                intBoxOf, 12});
            expectItemsInBoxes({what + " lower", boxesStem(pages[0]), 1, formItems(pages[0], 1, FormFields, 1),
                                intBoxOf, 12});
        }
        expectItemsInBoxes({what + " totals", boxesStem(pages.back()), 0, formItems(pages.back(), 0, 36), intBoxOf, 9});
    }
    printPayer1096(payer);
    ASSERT_EQ(jobs.size(), 1u);
    expectItemsInBoxes({"1096 per payer", "frm109622", 0, formItems(jobs[0].pages[0], 0, 17), box1096Of, 12});

    auto& payee = payeeScreen(102);
    for (int copy = 1; copy <= 4; ++copy) {
        // Four-digit years on Copy A, whole SSNs on Copy B.
        printPayeeCopy(payee, copy, false);
        ASSERT_EQ(jobs.size(), 1u);
        for (const print::PrintPage& p : jobs[0].pages)
            expectItemsInBoxes({"per payee copy " + std::to_string(copy), boxesStem(p), 0,
                                formItems(p, 1, FormFields), intBoxOf, 18});
    }
    printPayee1096(payee);
    ASSERT_EQ(jobs.size(), 1u);
    expectItemsInBoxes({"1096 per payee", "frm109622", 0, formItems(jobs[0].pages[0], 0, 17), box1096Of, 12});
}

}  // namespace
}  // namespace tw::test
