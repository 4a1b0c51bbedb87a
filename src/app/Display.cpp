/*
 * Decides from three environment values and a folder listing whether a display can be used, going
 * from the cheapest test to the file search and returning at the first answer.
 */
#include "Display.h"

#include <QDir>
#include <QLibraryInfo>

namespace tw::app {

QString displayProblem(const QString& display, const QString& waylandDisplay, const QString& platform,
                       const QString& pluginFolder) {
    // With DISPLAY ":0" and WAYLAND_DISPLAY "wayland-0" both set, the check ends here and the
    // plugin folder is not read.
    if (!platform.isEmpty() || !display.isEmpty()) return QString();
    if (waylandDisplay.isEmpty())
        return QStringLiteral("Tarnwell 1099/W-2 needs a desktop: no X or Wayland display was found (neither DISPLAY "
                              "nor WAYLAND_DISPLAY is set). Start it from a desktop session.");
    // One matching file is enough; a folder that does not exist lists nothing and so counts as no
    // plugin.
    const QStringList wayland = QDir(pluginFolder).entryList({QStringLiteral("libqwayland*")}, QDir::Files);
    if (!wayland.isEmpty()) return QString();
    return QStringLiteral("Tarnwell 1099/W-2 found only a Wayland display (WAYLAND_DISPLAY is set, DISPLAY is not), "
                          "and the Wayland platform plugin of Qt is not installed in %1. Install it (on Debian 12 the "
                          "package qt6-wayland, which ./run.sh installs), or start the program on an X display.")
        .arg(QDir::toNativeSeparators(pluginFolder));
}

// An unset variable reads as an empty string, so unset and empty count alike.
QString displayProblem() {
    return displayProblem(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
                          qEnvironmentVariable("QT_QPA_PLATFORM"),
                          QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).filePath(QStringLiteral("platforms")));
}

}  // namespace tw::app
