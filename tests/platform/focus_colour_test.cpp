// The colour of the control with the focus against the screen colours the
// colour screens can set (any colour but black).
#include "platform/ui/Colors.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace tw::ui {
namespace {

// Every colour of a grid over the colour cube (every 15th step of each
// channel, black left out) and the program's own colours, each a screen
// colour: the focus colour stands out from it and from the window
// background of a field without the focus; it is the one the screen asks
// for wherever that stands out itself (the light yellow on the teal design
// colour), and another on a screen of about that colour (light yellow).
TEST(FocusColour, StandsOutFromEveryScreenColourAndIsTheOneAskedForWhereThatDoes) {
    std::vector<QColor> screens;
    for (int r = 0; r <= 255; r += 15)
        for (int g = 0; g <= 255; g += 15)
            for (int b = 0; b <= 255; b += 15)
                if (r || g || b) screens.emplace_back(r, g, b);
    for (VbColor c : {color::DesignColor, color::FocusHighlight, color::Yellow, color::FocusOnYellow, color::White})
        screens.push_back(toQColor(c));
    const QColor window = toQColor(color::SysWindowBackground);
    // The light yellow of the fields, the yellow of the payee screen's TIN.
    for (const VbColor wanted : {color::FocusHighlight, color::Yellow}) {
        QStringList misses;
        for (const QColor& screen : screens) {
            const VbColor focus = focusColorOn(screen, wanted);
            const bool asked = colorDistance(toQColor(wanted), screen) >= FocusStandsOut;
            if (colorDistance(toQColor(focus), screen) < FocusStandsOut || colorDistance(toQColor(focus), window) < 25 ||
                asked != (focus == wanted))
                misses << screen.name();
        }
        EXPECT_TRUE(misses.isEmpty()) << misses.size() << " screen colours, among them "
                                      << misses.mid(0, 10).join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_EQ(focusColorOn(toQColor(color::DesignColor)), color::FocusHighlight);
    EXPECT_NE(focusColorOn(toQColor(color::FocusHighlight)), color::FocusHighlight);
}

}  // namespace
}  // namespace tw::ui
