#include "Colors.h"

#include <QApplication>
#include <QPalette>

namespace tw::ui {

QColor toQColor(VbColor c) {
    if (isSystemColor(c)) {
        const QPalette pal = QApplication::palette();
        switch (c & 0xFF) {
        case 0x04: return pal.color(QPalette::Window);
        case 0x05: return pal.color(QPalette::Base);
        case 0x08: return pal.color(QPalette::Text);
        case 0x0D: return pal.color(QPalette::Highlight);
        case 0x0E: return pal.color(QPalette::HighlightedText);
        case 0x0F: return pal.color(QPalette::Button);
        case 0x12: return pal.color(QPalette::ButtonText);
        default: return pal.color(QPalette::Window);
        }
    }
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

VbColor fromQColor(const QColor& c) { return VbColor(c.red()) + 256 * VbColor(c.green()) + 65536 * VbColor(c.blue()); }

}  // namespace tw::ui
