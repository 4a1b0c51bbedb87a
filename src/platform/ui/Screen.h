#pragma once
// The desktop as the screens see it: its size in twips, the mouse pointer of
// the whole program, and yielding to the event loop.
namespace tw::ui {

namespace pointer {
constexpr int Default = 0;
constexpr int Arrow = 1;
constexpr int Hourglass = 11;
}  // namespace pointer

class Screen {
public:
    // Size of the whole primary screen in twips.
    static int Width();
    static int Height();
    static int twipsToPixelsX(int tw);
    static int twipsToPixelsY(int tw);
    static int pixelsToTwipsX(int px);
    static int pixelsToTwipsY(int px);

    static int MousePointer();
    static void setMousePointer(int p);
};

// Shows the hourglass for its lifetime and restores the default pointer on
// every way out, errors included.
class HourglassScope {
public:
    HourglassScope() { Screen::setMousePointer(pointer::Hourglass); }
    ~HourglassScope() { Screen::setMousePointer(pointer::Default); }
    HourglassScope(const HourglassScope&) = delete;
    HourglassScope& operator=(const HourglassScope&) = delete;
};

// Lets pending window events run (the screens stay responsive).
void DoEvents();

}  // namespace tw::ui
