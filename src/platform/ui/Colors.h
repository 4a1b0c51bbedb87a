#pragma once
// Colours as the program stores them: a Windows colour value
// red + 256 x green + 65536 x blue, or a system colour index (&H800000nn)
// that maps to the desktop palette.
#include <QColor>
#include <QtGlobal>

namespace tw::ui {

using VbColor = qint64;

namespace color {
constexpr VbColor DesignColor = 0x00808000;       // teal, the screens' design colour
constexpr VbColor FocusHighlight = 0x0080FFFF;    // light yellow of the control with the focus
constexpr VbColor FocusOnYellow = 0x00FFC38C;     // light blue of the control with the focus on a yellowish screen
constexpr VbColor Yellow = 0x0000FFFF;
constexpr VbColor Black = 0;
constexpr VbColor White = 0x00FFFFFF;
constexpr VbColor SysMenu = 0x80000004;
constexpr VbColor SysWindowBackground = 0x80000005;
constexpr VbColor SysWindowText = 0x80000008;
constexpr VbColor SysHighlight = 0x8000000D;
constexpr VbColor SysHighlightText = 0x8000000E;
constexpr VbColor SysButtonFace = 0x8000000F;
constexpr VbColor SysButtonText = 0x80000012;
}  // namespace color

QColor toQColor(VbColor c);
VbColor fromQColor(const QColor& c);
// How different two colours look: their distance in the CIE L*a*b* space
// (0 the same, about 2 just seen, 100 black and white).
double colorDistance(const QColor& a, const QColor& b);

// Whether black would hardly be seen on `c`: their contrast below 3 to 1.
bool isDark(const QColor& c);

// The least distance between the focus colour and the screen colour: below it
// a field with the focus could be taken for the screen behind it.
constexpr double FocusStandsOut = 40;

// The back colour that shows a control has the focus on a screen of colour
// `screen`: `wanted` where it stands out from the screen (by FocusStandsOut),
// else the light blue, which then does.
VbColor focusColorOn(const QColor& screen, VbColor wanted = color::FocusHighlight);

inline bool isSystemColor(VbColor c) { return (c & 0x80000000LL) != 0 && c <= 0x800000FFLL && c >= 0x80000000LL; }

// A colour as a setting file holds it, a signed 32-bit number, in which a
// system colour is negative (&H8000000F, the button face, is -2147483633),
// and back.
inline VbColor fromStoredValue(qint32 v) { return VbColor(quint32(v)); }
inline qint32 toStoredValue(VbColor c) { return qint32(quint32(c)); }

}  // namespace tw::ui
