#include "Fonts.h"

#include "platform/core/BesideWork.h"

#include <QApplication>
#include <QFontDatabase>

namespace tw::ui {

namespace {
// Classic faces and the installed faces with the same character widths.
constexpr FaceSubstitute kSubstitutes[] = {
    {"Courier New", "Liberation Mono", QFont::TypeWriter},
    {"Courier", "Liberation Mono", QFont::TypeWriter},
    {"Times New Roman", "Liberation Serif", QFont::Serif},
    {"Times", "Liberation Serif", QFont::Serif},
    {"MS Sans Serif", "Liberation Sans", QFont::SansSerif},
    {"Microsoft Sans Serif", "Liberation Sans", QFont::SansSerif},
    {"Arial", "Liberation Sans", QFont::SansSerif},
    {"Helvetica", "Liberation Sans", QFont::SansSerif},
};
}  // namespace

const FaceSubstitute* faceSubstitute(const QString& name) {
    const QString key = name.trimmed();
    for (const FaceSubstitute& s : kSubstitutes)
        if (key.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

QFont screenFont(const QString& name, double points, bool bold) {
    QFont f;
    if (const FaceSubstitute* s = faceSubstitute(name)) {
        // The substitute first and the name after it: the font matcher takes
        // the first of them that is installed when the font is first drawn
        // or measured, so choosing a font does not wait for the font
        // configuration to be read.
        f.setFamilies({QLatin1String(s->face), name.trimmed()});
        f.setStyleHint(s->hint);
    } else {
        f.setFamily(name.trimmed());
    }
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QFont defaultScreenFont() { return screenFont(QLatin1String(ScreenFaceName), ScreenPoints); }

void useScreenFonts() {
    QApplication::setFont(defaultScreenFont());
    // The font configuration is read once, on a helper thread, while the
    // program goes on starting: the first text drawn or measured waits for
    // it (the font database is safe to use from any thread). Without it
    // the toolkit would read the configuration at the application's end,
    // only to free it, in a program that drew no text.
    static BesideWork* const loading = new BesideWork;
    loading->start([] { (void)QFontDatabase::families(); });
}

}  // namespace tw::ui
