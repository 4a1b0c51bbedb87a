#pragma once
// The faces the program draws with. Its screens and print routines name the
// classic Windows faces ("MS Sans Serif", "Times New Roman", "Courier New");
// each has an installed face with the same character widths, the Liberation
// faces the set-up scripts install. Screens always draw with that face, so
// that they look alike on every machine whatever the font configuration
// offers for a name or as its default; print routines keep a face of the
// named family where one is installed (see print::resolveFont).
#include <QFont>
#include <QString>

namespace tw::ui {

struct FaceSubstitute {
    const char* name;  // the classic face a routine names
    const char* face;  // the installed face with the same character widths
    QFont::StyleHint hint;
};

// The substitute for a face name (any letter case, blanks around it
// ignored), or nullptr for a name the program does not know.
const FaceSubstitute* faceSubstitute(const QString& name);

// The face and size of every control that names no font of its own.
inline constexpr const char* ScreenFaceName = "MS Sans Serif";
inline constexpr double ScreenPoints = 9.0;

// The font a screen draws a face name with: its substitute whenever that is
// installed, else the name itself with a style hint of its kind.
QFont screenFont(const QString& name, double points, bool bold = false);
QFont defaultScreenFont();

// Makes defaultScreenFont() the application's font, in place of the
// desktop's or the font configuration's default. Called once at start,
// before the first screen is made.
void useScreenFonts();

}  // namespace tw::ui
