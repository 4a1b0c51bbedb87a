// What the program says before any screen can open: on a desktop it cannot
// show its screens on, and when it was started without a program folder.
#include "app/Display.h"
#include "app/ProgramFolder.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <gtest/gtest.h>

using namespace tw;

namespace {

// Started from another folder without a program folder, the program runs in
// the folder its executable lies in (a build folder), which is no program
// folder: the advice is what works, the set-up script or a folder of the
// user's own, never preparing the build folder.
TEST(StartupAdvice, WithoutAProgramFolderTheAdviceIsTheScriptOrAFolderOfTheUsersOwn) {
    const QString exeFolder = QCoreApplication::applicationDirPath();
    const QString told = app::missingDatabasesMessage(exeFolder);
    ASSERT_FALSE(told.isEmpty()) << "the build folder holds no databases";
    EXPECT_FALSE(told.contains("--prepare " + QDir::toNativeSeparators(exeFolder))) << told.toStdString();
    EXPECT_TRUE(told.contains("No program folder was chosen")) << told.toStdString();
    const QString script = QDir(exeFolder).absoluteFilePath("../run.sh");
    if (QFileInfo::exists(script)) {
        EXPECT_TRUE(told.contains(QFileInfo(script).canonicalFilePath())) << told.toStdString();
    }
    const QString exe = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    EXPECT_TRUE(told.contains(exe + " --prepare ~/tarnwell")) << told.toStdString();
    EXPECT_TRUE(told.contains(exe + " --program-folder ~/tarnwell")) << told.toStdString();

    // A folder the user chose is prepared where it is.
    test::TempFolder chosen;
    EXPECT_TRUE(app::missingDatabasesMessage(chosen.path())
                    .contains("tarnwell --prepare " + QDir::toNativeSeparators(chosen.path())));
}

// A desktop with only a Wayland display shows the screens through the
// toolkit's Wayland plugin; without the plugin (or without any display) the
// program says in words what it needs.
TEST(StartupAdvice, TheDisplayTheScreensNeedIsToldInWords) {
    test::TempFolder plugins;
    const QString none = plugins.path();
    EXPECT_EQ(app::displayProblem(":0", "", "", none), QString());
    EXPECT_EQ(app::displayProblem("", "", "offscreen", none), QString()) << "a platform the user named";
    EXPECT_TRUE(app::displayProblem("", "", "", none).contains("no X or Wayland display was found"));
    const QString withoutPlugin = app::displayProblem("", "wayland-0", "", none);
    EXPECT_TRUE(withoutPlugin.contains("qt6-wayland")) << withoutPlugin.toStdString();
    EXPECT_TRUE(withoutPlugin.contains("X display")) << withoutPlugin.toStdString();
    plugins.write("libqwayland-generic.so", "");
    EXPECT_EQ(app::displayProblem("", "wayland-0", "", none), QString());
}

// The set-up scripts install the toolkit's Wayland platform plugin beside its
// X one, so that a Wayland-only desktop starts the program.
TEST(StartupAdvice, TheWaylandPlatformPluginIsInstalled) {
    const QDir platforms(QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).filePath("platforms"));
    EXPECT_FALSE(platforms.entryList({"libqxcb*"}, QDir::Files).isEmpty()) << platforms.path().toStdString();
    EXPECT_FALSE(platforms.entryList({"libqwayland*"}, QDir::Files).isEmpty())
        << platforms.path().toStdString() << ": install qt6-wayland (scripts/common.sh)";
}

}  // namespace
