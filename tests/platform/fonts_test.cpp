// The faces the screens draw with: each classic face name resolves to its
// metric-compatible Liberation face, whatever the font configuration offers
// as its default or for the name, and the application's own font is the
// screens' face at their size.
#include "platform/ui/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

using namespace tw::ui;

TEST(ScreenFonts, EachFaceNameDrawsWithItsLiberationFace) {
    struct Case {
        const char* name;
        const char* face;
        bool fixed;
    };
    for (const Case& c : {Case{"MS Sans Serif", "Liberation Sans", false}, Case{"Microsoft Sans Serif", "Liberation Sans", false},
                          Case{"Arial", "Liberation Sans", false}, Case{"Times New Roman", "Liberation Serif", false},
                          Case{" times new roman ", "Liberation Serif", false}, Case{"Courier New", "Liberation Mono", true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QFontDatabase::hasFamily(QLatin1String(c.face)))
            << c.face << " is not installed (the set-up scripts install fonts-liberation2)";
        for (bool bold : {false, true}) {
            const QFont f = screenFont(QLatin1String(c.name), 9.75, bold);
            const QFontInfo drawn(f);
            EXPECT_EQ(drawn.family().toStdString(), c.face);
            EXPECT_EQ(drawn.fixedPitch(), c.fixed);
            EXPECT_EQ(drawn.bold(), bold);
            EXPECT_EQ(f.pointSizeF(), 9.75);
        }
    }
    // A face the table does not know is asked for by its own name.
    EXPECT_EQ(screenFont(QStringLiteral("Wingdings"), 10).family(), QStringLiteral("Wingdings"));
}

TEST(ScreenFonts, TheApplicationFontIsTheScreensFace) {
    const QFont app = QApplication::font();
    const QFontInfo drawn(app);
    EXPECT_EQ(drawn.family(), QStringLiteral("Liberation Sans"));
    EXPECT_FALSE(drawn.fixedPitch());
    EXPECT_FALSE(drawn.bold());
    EXPECT_EQ(app.pointSizeF(), ScreenPoints);
}
