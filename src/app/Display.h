#pragma once
// Whether the desktop the program was started on can show its screens: an X
// display, or a Wayland display with the toolkit's Wayland platform plugin
// installed (the set-up scripts install it). Without one the program says so
// in words before the toolkit would stop with words about its plug-ins.
#include <QString>

namespace tw::app {

// What keeps the screens from opening, in words; empty when they can open.
// `display` and `waylandDisplay` are the values of DISPLAY and
// WAYLAND_DISPLAY, `platform` that of QT_QPA_PLATFORM (a platform the user
// named is the user's choice), `pluginFolder` the folder of the toolkit's
// platform plugins.
QString displayProblem(const QString& display, const QString& waylandDisplay, const QString& platform,
                       const QString& pluginFolder);

// The same for the environment of this process and the toolkit it runs with.
QString displayProblem();

}  // namespace tw::app
