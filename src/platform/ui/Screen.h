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

    // The pointer a run set (the hourglass while it works).
    static int MousePointer();
    static void setMousePointer(int p);
    // The pointer that shows: the usual one while a box waits for the user,
    // whatever the run set; else the one set.
    static int shownPointer();

private:
    friend class UserWait;
    // A box opens (true) or closes (false) over the run; boxes may nest.
    static void userWaits(bool waiting);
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
