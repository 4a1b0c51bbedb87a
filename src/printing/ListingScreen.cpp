#include "ListingScreen.h"

#include "platform/print/PrintOutput.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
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
    // A caption wider than its button runs on over further lines, broken
    // between words, in a smaller font where its height holds no more lines.
    const QString caption = option.text().simplified();
    const int room = option.width() - option.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &option) -
                     option.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &option) - 12;
    for (QFont f = option.font(); f.pointSizeF() >= 6.0; f.setPointSizeF(f.pointSizeF() - 0.5)) {
        const QFontMetrics m(f);
        if (m.horizontalAdvance(caption) <= room) return;
        QStringList lines{QString()};
        for (const QString& word : caption.split(QLatin1Char(' '))) {
            const QString longer = lines.back().isEmpty() ? word : lines.back() + ' ' + word;
            if (!lines.back().isEmpty() && m.horizontalAdvance(longer) > room)
                lines << word;
            else
                lines.back() = longer;
        }
        if (lines.size() * m.lineSpacing() <= option.height()) {
            option.setFont(f);
            option.setText(lines.join(QLatin1Char('\n')));
            return;
        }
    }
}

void fitFrameTitle(ui::Frame& frame) {
    const QFont inner = frame.font();
    for (QWidget* child : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->setFont(inner);
    QFont f = inner;
    while (f.pointSizeF() > 6.0 && QFontMetrics(f).horizontalAdvance(frame.title()) + 12 > frame.width())
        f.setPointSizeF(f.pointSizeF() - 0.5);
    frame.setFont(f);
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
