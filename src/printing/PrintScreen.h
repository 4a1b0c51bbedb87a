#pragma once
// What the print screens share: their column of print buttons.
#include "platform/ui/Control.h"

#include <QPushButton>
#include <functional>
#include <initializer_list>

namespace tw::printing {

// One button of a print screen's column: its top (twips) and tool tip.
struct ButtonSpec {
    ui::Control* button;
    int top;
    const char* toolTip;
};
// Lays out one column of buttons of the same size (twips), in a font small
// enough for the longest caption to fit its button.
void layOutButtonColumn(std::initializer_list<ButtonSpec> buttons, int left, int width, int height);

// Runs `run` on every click of a print engine button.
template <class Button>
void onClick(Button& b, std::function<void()> run) {
    QObject::connect(&b, &QPushButton::clicked, &b, [run] { run(); });
}

}  // namespace tw::printing
