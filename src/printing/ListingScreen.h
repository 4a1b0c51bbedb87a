#pragma once
// What the listing screens share beside the listing runner: their button
// font, captions fitted to their buttons, order options in their frame, and
// the printer button.
#include <QString>

class QWidget;

namespace tw::ui {
class Control;
class Form;
class Frame;
class OptionButton;
}  // namespace tw::ui

namespace tw::printing {

// The font of the listing screens, small enough for the longest caption to
// fit its button.
void useButtonFont(ui::Form& screen);

// Makes a button's font smaller where its caption would not fit it.
void fitCaption(QWidget& button);

// Lays out an order option inside its frame, in twips, in the frame's colour;
// a caption too wide for it is broken over as many lines as its height holds.
void placeOption(ui::OptionButton& option, int left, int top, int width, int height);

// Makes a frame's title font smaller where the title would not fit the frame;
// the controls inside keep the screen's font.
void fitFrameTitle(ui::Frame& frame);

// The printer button of the listing screens: the printer setup dialog, whose
// choice becomes the output of every later job of the program run, then the
// focus on `next`.
void choosePrinter(ui::Control& next);

}  // namespace tw::printing
