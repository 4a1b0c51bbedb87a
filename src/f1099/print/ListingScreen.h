#pragma once
// What the two 1099 listing screens share beside the listing runner.
#include <QString>

class QWidget;

namespace tw::ui {
class Control;
class Form;
class OptionButton;
}  // namespace tw::ui

namespace tw::f1099 {

// The font of the 1099 print screens, small enough for the longest caption
// to fit its button.
void useButtonFont(ui::Form& screen);

// Makes a button's font smaller where its caption would not fit it.
void fitCaption(QWidget& button);

// Lays out an order option inside its frame, in twips, in the frame's colour.
void placeOption(ui::OptionButton& option, int left, int top, int width, int height);

// The printer button of the 1099 print screens: the printer setup dialog,
// whose choice becomes the output of every later job of the program run,
// then the focus on `next`.
void choosePrinter(ui::Control& next);

}  // namespace tw::f1099
