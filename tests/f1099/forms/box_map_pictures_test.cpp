// Each form type's box map against the boxes of its blank form picture
// (forms/<stem>.svg, drawn by tools/forms): every box the map names is a
// box of the form, and every numbered box of the form is in the map or is
// one the form prints from elsewhere.
#include "f1099/registry/FormTypes.h"
#include "f1099/print/FormPrintConfig.h"
#include "printing/FormPictures.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace tw::test {
namespace {

using namespace tw::f1099;

// The numbered boxes of the top form of a picture ("s1-box2a": "2a").
std::set<QString> pictureBoxes(const QString& stem) {
    static const QRegularExpression numbered(QStringLiteral("^s1-box([0-9]+[a-z]?)$"));
    std::set<QString> out;
    for (const auto& [id, rect] : boxRects(pictureText(stem)))
        if (const auto m = numbered.match(id); m.hasMatch()) out.insert(m.captured(1));
    return out;
}

// The boxes of the picture a box of the map stands for: "15-16" is boxes 15
// and 16; "14a" is box 14a, or box 14 on a form that draws the a and b
// lines in one box; "10" is box 10, or boxes 10a and 10b where the form
// splits what the map keeps in one field.
std::set<QString> drawnBoxesOf(const QString& box, const std::set<QString>& drawn) {
    std::set<QString> out;
    const qsizetype dash = box.indexOf(QLatin1Char('-'));
    const QStringList parts = dash < 0 ? QStringList{box} : QStringList{box.left(dash), box.mid(dash + 1)};
    for (const QString& p : parts) {
        if (drawn.count(p)) {
            out.insert(p);
        } else if (p.back().isLetter() && drawn.count(p.chopped(1))) {
            out.insert(p.chopped(1));
        } else {
            for (const QString& d : drawn)
                if (d.size() == p.size() + 1 && d.startsWith(p) && d.back().isLetter()) out.insert(d);
        }
    }
    return out;
}

TEST(BoxMapPictures, EveryBoxOfTheMapIsOnTheFormAndEveryBoxOfTheFormIsInTheMap) {
    // The boxes each form takes from elsewhere than its amount record: the
    // FATCA check box from the payer.
    const std::map<QString, std::set<QString>> notInMap{
        {"1099-MISC", {"13"}}, {"1099-DIV", {"11"}}, {"1099-R", {"12"}}};
    for (const FormType& t : formTypes()) {
        SCOPED_TRACE(t.name);
        const QString stem = pictureStem(QString::fromLatin1(printConfigOf(t).copy(CopyC).picture));
        const std::set<QString> drawn = pictureBoxes(stem);
        ASSERT_FALSE(drawn.empty()) << stem.toStdString();
        const bool hasCusipBox = boxRects(pictureText(stem)).count(QStringLiteral("s1-cusip")) == 1;

        std::set<QString> covered;
        for (const BoxSlot& s : t.boxes) {
            const QString box = QString::fromLatin1(s.box);
            if (box.isEmpty()) continue;  // a hidden field
            if (box == QLatin1String("CUSIP")) {
                EXPECT_TRUE(hasCusipBox) << "the CUSIP box of " << s.column;
                continue;
            }
            const std::set<QString> of = drawnBoxesOf(box, drawn);
            EXPECT_FALSE(of.empty()) << "box " << s.box << " (" << s.column << ") is not on " << stem.toStdString();
            covered.insert(of.begin(), of.end());
        }
        const auto elsewhere = notInMap.find(QString::fromLatin1(t.name));
        for (const QString& d : drawn) {
            const bool fromElsewhere = elsewhere != notInMap.end() && elsewhere->second.count(d);
            EXPECT_NE(covered.count(d) == 1, fromElsewhere) << "box " << d.toStdString() << " of " << stem.toStdString();
        }
    }
}

}  // namespace
}  // namespace tw::test
