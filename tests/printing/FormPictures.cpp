/*
 * Checks the SVG drawings of printed forms and whether printed items land inside the drawn boxes.
 * boxRects turns the drawing's named rectangles into inches, and both checks look them up by ids
 * made of a slot prefix and a box name. expectFormDrawing tests the drawing itself: its size, its
 * boxes per slot, the shift between slots and its captions. expectItemsInBoxes estimates the
 * extent of each item's text and compares it with the box of its field. Slots count from 1 in the
 * ids but from 0 in FormPictureUse and in the sheet's offset functions.
 */
#include "FormPictures.h"

#include "support/TempFolder.h"

#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <set>

namespace tw::test {

namespace {

// Every text of the drawing, one entry per text element (tspans joined).
std::set<QString> drawingTexts(const QString& svgText) {
    std::set<QString> texts;
    QXmlStreamReader xml(svgText);
    while (!xml.atEnd()) {
        // Child elements must be included explicitly; by default readElementText raises an error
        // at a nested tspan.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts.insert(xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    return texts;
}

// A wanted text may be just part of a drawn one, but it can't span two text elements.
bool carries(const std::set<QString>& texts, const QString& wanted) {
    for (const QString& t : texts)
        if (t.contains(wanted)) return true;
    return false;
}

// Room above an item for its box's caption, in inches.
constexpr double CaptionBand = 0.05;

// Courier New: every character advances 0.6 em; a line is one em high.
QRectF textRect(const print::PrintItem& item) {
    // There are 72 points to an inch: at 12 points an em is 1/6 inch and a character 0.1 inch, so
    // ten characters take 1 inch.
    const double em = item.fontSize / 72.0;
    const double w = item.text.size() * 0.6 * em;
    // Alignment 2 sets the text against the right edge: with left 1, width 2 and a 1 inch text it
    // starts at 2. Other values start at the item's left.
    const double left = item.alignment == 2 ? item.left + item.width - w : item.left;
    return QRectF(left, item.top, w, em);
}

// Whether the text lies inside the box, below the caption band.
bool fits(const QRectF& text, const QRectF& box) {
    // Absorbs floating-point noise, so text that exactly touches an edge still fits.
    constexpr double eps = 1e-9;
    return text.left() >= box.left() - eps && text.right() <= box.right() + eps &&
           text.top() >= box.top() + CaptionBand - eps && text.bottom() <= box.bottom() + eps;
}

QString slotPrefix(int slot) { return QStringLiteral("s%1-").arg(slot); }

}  // namespace

// Resource paths are case-sensitive, so the stem is lowered to match the stored name.
QString pictureText(const QString& stem) { return resourceText(":/forms/" + stem.toLower() + ".svg"); }

// Cuts at the last dot only; a name without a dot comes back whole, since left(-1) returns the
// entire string.
QString pictureStem(const QString& pictureName) { return pictureName.left(pictureName.lastIndexOf('.')); }

// Rectangles without an id are skipped, and if an id occurs twice the later rectangle replaces the
// earlier.
std::map<QString, QRectF> boxRects(const QString& svgText) {
    std::map<QString, QRectF> rects;
    QXmlStreamReader xml(svgText);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("rect")) {
            const auto a = xml.attributes();
            const QString id = a.value("id").toString();
            if (id.isEmpty()) continue;
            // The drawing's unit is a thousandth of an inch: x="1500" becomes 1.5.
            rects[id] = QRectF(a.value("x").toDouble() / 1000, a.value("y").toDouble() / 1000,
                               a.value("width").toDouble() / 1000, a.value("height").toDouble() / 1000);
        }
    }
    // A parse error also ends the loop above, so without this check a broken drawing would just
    // look like one with fewer boxes.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return rects;
}

void expectFormDrawing(const FormDrawing& d) {
    SCOPED_TRACE(d.stem.toStdString());
    const QString text = pictureText(d.stem);
    // ASSERT leaves only this function; the caller carries on.
    ASSERT_FALSE(text.isEmpty());
    QSvgRenderer svg(text.toUtf8());
    ASSERT_TRUE(svg.isValid());
    // Letter size, 8.5 by 11 inches, in thousandths. The division by 1000 in boxRects relies on
    // this scale.
    EXPECT_EQ(svg.viewBoxF(), QRectF(0, 0, 8500, 11000));

    const auto rects = boxRects(text);
    // Every slot a sheet can have: the boxes in each slot of this one, none beyond.
    for (int slot = 1; slot <= 4; ++slot) {
        // With a slotCount of 2, s1- and s2- boxes must exist and s3- and s4- boxes must not.
        const bool wanted = slot <= d.sheet.slotCount;
        for (const QString& name : d.boxes)
            EXPECT_EQ(rects.count(slotPrefix(slot) + name), wanted ? 1u : 0u) << (slotPrefix(slot) + name).toStdString();
        for (const QString& name : d.absentBoxes)
            EXPECT_EQ(rects.count(slotPrefix(slot) + name), 0u) << (slotPrefix(slot) + name).toStdString();
    }
    // A lower form is the upper one moved down by its slot offset, and
    // everything stays inside the sheet's edges by the drawing's edge.
    const QRectF printable(d.edge, d.edge, 8.5 - 2 * d.edge, 11.0 - 2 * d.edge);
    for (const auto& [id, r] : rects) {
        EXPECT_TRUE(printable.contains(r)) << id.toStdString();
        for (int slot = 2; slot <= d.sheet.slotCount; ++slot) {
            if (!id.startsWith(slotPrefix(slot))) continue;
            // Swaps the prefix to find the same box in the first slot: s2-name becomes s1-name. A
            // box drawn only in a lower slot fails here.
            const auto upper = rects.find(slotPrefix(1) + id.mid(slotPrefix(slot).size()));
            ASSERT_NE(upper, rects.end()) << id.toStdString();
            EXPECT_NEAR(r.top() - upper->second.top(), d.sheet.slotOffset(slot - 1), 1e-6) << id.toStdString();
            EXPECT_NEAR(r.left() - upper->second.left(), d.sheet.slotLeft(slot - 1), 1e-6) << id.toStdString();
            EXPECT_EQ(r.size(), upper->second.size()) << id.toStdString();
        }
    }

    const auto texts = drawingTexts(text);
    for (const QString& t : d.texts) EXPECT_TRUE(carries(texts, t)) << t.toStdString();
}

void expectItemsInBoxes(const FormPictureUse& use) {
    SCOPED_TRACE(use.what);
    const auto rects = boxRects(pictureText(use.stem));
    int checked = 0;
    for (const printing::FormItem& it : use.items) {
        const QString box = use.boxOf(it.field);
        ASSERT_FALSE(box.isEmpty()) << "field " << it.field << " has no box";
        // use.slot counts from 0, so slot 0 looks up the s1- boxes.
        const QString id = slotPrefix(use.slot + 1) + box;
        const auto found = rects.find(id);
        ASSERT_NE(found, rects.end()) << "field " << it.field << ": no box " << id.toStdString();
        // Blank text has nothing to fit, but its field must still have a box, so this comes after
        // the lookup.
        if (it.item.text.trimmed().isEmpty()) continue;
        const QRectF text = textRect(it.item);
        EXPECT_TRUE(fits(text, found->second))
            << "field " << it.field << " \"" << it.item.text.toStdString() << "\" at (" << text.left() << ", "
            << text.top() << ")-(" << text.right() << ", " << text.bottom() << ") is not inside " << id.toStdString()
            << " (" << found->second.left() << ", " << found->second.top() << ")-(" << found->second.right() << ", "
            << found->second.bottom() << ")";
        ++checked;
    }
    // Keeps the check from passing on nothing, as when the items are missing or all blank.
    EXPECT_GE(checked, use.atLeast);
}

}  // namespace tw::test
