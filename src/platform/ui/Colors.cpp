/*
 * Converts between VbColor numbers and QColor, and judges colours by how they look rather than by
 * their raw channels. Channels are first turned into linear light; luminance() feeds both the
 * darkness test and the lightness part of lab(), whose distances decide whether a focus colour
 * stands out from its background.
 */
#include "Colors.h"

#include <QApplication>
#include <QPalette>
#include <array>
#include <cmath>

namespace tw::ui {

QColor toQColor(VbColor c) {
    if (isSystemColor(c)) {
        const QPalette pal = QApplication::palette();
        // The low byte of a system colour is an index, looked up in the application's current
        // palette, so the result follows the theme.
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
    // Red sits in the lowest byte: 0x0000FF is pure red, 0xFF0000 pure blue.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

namespace {
// A channel of the sRGB screen as light.
double linear(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }

// How light a colour of the sRGB screen is (its relative luminance, CIE Y).
double luminance(const QColor& c) {
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// A colour of the sRGB screen in CIE L*a*b* (the D65 white).
std::array<double, 3> lab(const QColor& c) {
    const double r = linear(c.redF()), g = linear(c.greenF()), b = linear(c.blueF());
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    // Needs no division by the white point, because the luminance of white is already 1.
    const double y = f(luminance(c));
    return {116 * y - 16, 500 * (f(x) - y), 200 * (y - f(z))};
}
}  // namespace

// Compares contrast against black with 3 to 1, which amounts to a luminance below 0.10.
bool isDark(const QColor& c) { return (luminance(c) + 0.05) / 0.05 < 3; }

double colorDistance(const QColor& a, const QColor& b) {
    const auto la = lab(a), lb = lab(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

VbColor focusColorOn(const QColor& screen, VbColor wanted) {
    return colorDistance(toQColor(wanted), screen) >= FocusStandsOut ? wanted : color::FocusOnYellow;
}

// Alpha is dropped; red 255, green 128, blue 0 gives 255 + 32768 = 33023.
VbColor fromQColor(const QColor& c) { return VbColor(c.red()) + 256 * VbColor(c.green()) + 65536 * VbColor(c.blue()); }

}  // namespace tw::ui
