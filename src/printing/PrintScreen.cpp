/*
 * Gives a column of print buttons one left edge, size and font, with each button's own top and
 * tip.
 */
#include "PrintScreen.h"

#include <QFont>

namespace tw::printing {

void layOutButtonColumn(std::initializer_list<ButtonSpec> buttons, int left, int width, int height) {
    // The list needs at least one button.
    QFont font = buttons.begin()->button->widget()->font();
    font.setPointSizeF(7.0);
    for (const ButtonSpec& b : buttons) {
        b.button->Move(left, b.top, width, height);
        b.button->widget()->setFont(font);
        b.button->setToolTipText(QString::fromUtf8(b.toolTip));
    }
}

}  // namespace tw::printing
