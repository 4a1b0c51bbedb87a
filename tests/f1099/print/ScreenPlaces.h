#pragma once
// Where a 1099 print screen's label and buttons stand, in twips, as its
// design places them.
#include "f1099/print/FormPrintScreens.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace tw::test {

struct ScreenPlaces {
    int labelLeft, labelTop;  // both 0: not checked (the screen has no label)
    int buttonLeft, buttonWidth, buttonHeight;
    std::array<int, 6> buttonTops;  // DMWin1 to DMWin5, Close
};

inline void expectScreenPlaces(f1099::FormPrintScreen& s, const ScreenPlaces& p) {
    if (p.labelLeft != 0 || p.labelTop != 0) {
        EXPECT_EQ(s.Label1.Left(), p.labelLeft);
        EXPECT_EQ(s.Label1.Top(), p.labelTop);
        // The label's text is never cut off.
        EXPECT_GE(s.Label1.widget()->width(), s.Label1.widget()->sizeHint().width());
    }
    ui::Control* buttons[6] = {&s.DMWin1, &s.DMWin2, &s.DMWin3, &s.DMWin4, &s.DMWin5, &s.cmdClose};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(buttons[i]->Left(), p.buttonLeft);
        EXPECT_EQ(buttons[i]->Top(), p.buttonTops[size_t(i)]);
        EXPECT_EQ(buttons[i]->Width(), p.buttonWidth);
        EXPECT_EQ(buttons[i]->Height(), p.buttonHeight);
    }
}

// One control's place within 15 twips (a width of 0 is not checked).
struct Place {
    const char* what;
    const ui::Control* control;
    int left, top, width, height;
};
inline void expectPlaces(const std::vector<Place>& places) {
    for (const Place& p : places) {
        EXPECT_NEAR(p.control->Left(), p.left, 15) << p.what;
        EXPECT_NEAR(p.control->Top(), p.top, 15) << p.what;
        if (p.width > 0) {
            EXPECT_NEAR(p.control->Width(), p.width, 15) << p.what;
        }
        EXPECT_NEAR(p.control->Height(), p.height, 15) << p.what;
    }
}

}  // namespace tw::test
