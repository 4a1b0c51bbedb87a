#include "ListingScreen.h"

#include "platform/print/PrintOutput.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

#include <QFontMetrics>
#include <QPushButton>
#include "platform/core/VbError.h"

namespace tw::printing {

void useButtonFont(ui::Form& screen) {
    QFont f = screen.font();
    f.setPointSizeF(8.0);
    screen.setFont(f);
}

void fitCaption(QWidget& button) {
    auto* b = qobject_cast<QPushButton*>(&button);
    if (!b) return;
    QFont f = b->font();
    const QString caption = b->text().remove(QLatin1Char('&'));
    while (f.pointSizeF() > 6.0 && QFontMetrics(f).horizontalAdvance(caption) + 16 > b->width())
        f.setPointSizeF(f.pointSizeF() - 0.5);
    b->setFont(f);
}

void placeOption(ui::OptionButton& option, int left, int top, int width, int height) {
    option.Move(left, top, width, height);
    option.setBackColor(ui::color::DesignColor);
}

void choosePrinter(ui::Control& next) {
    print::PrintOutput::showPrinterSetup();
    try {
        next.SetFocus();
    } catch (const VbError&) {
        // A control that cannot take the focus leaves it where it is.
    }
}

}  // namespace tw::printing
