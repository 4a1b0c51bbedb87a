/*
 * Drives the startup screen and the W-2 and 1099 menus through their buttons and menu actions, and
 * checks which screens end up loaded, shown or hidden and which background colour they take. A
 * test queues the answers to the message boxes it expects, triggers a command, lets pending events
 * settle and then looks the screens up again by type, since leaving a menu may unload it. The set
 * of loaded forms outlives a single test, so the fixture unloads them all afterwards. The colour
 * settings are small files in a temporary current folder and have to be written before the screen
 * that reads them is loaded.
 */
#include "app/Startup.h"
#include "shell/Menus.h"
#include "shell/ScreenColor.h"
#include "support/CurrentFolder.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::shell;
using tw::ui::Forms;
namespace mb = tw::ui::mb;

namespace {

// Hidden forms are listed too, so comparing the result with a single name proves that the other
// screens were unloaded and not merely hidden.
QStringList loadedNames() {
    QStringList n;
    for (ui::Form* f : Forms::all()) n << f->name();
    return n;
}

class MenusTest : public ::testing::Test {
protected:
    void SetUp() override { app::registerScreens(); }
    // Runs before the fixture's members are destroyed, so the forms go while the temporary folder
    // and the scripted dialogs still exist.
    void TearDown() override {
        Forms::unloadAll();
        test::settleEvents();
    }
    test::TempCurrentFolder cwd;
    test::ScriptedDialogs dlg;
};

TEST_F(MenusTest, ExitAfterARecentBackupReturnsToTheStartupScreenAlone) {
    cwd.write(W2ColorFile, " 255\r\n");
    auto& start = Forms::get<frmStartup>();
    start.Show();
    // A fixed dialog border: a fixed size, no minimise or maximise button.
    EXPECT_EQ(start.minimumSize(), start.maximumSize());
    EXPECT_FALSE(start.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(start.windowFlags() & Qt::WindowCloseButtonHint);
    start.mnuFormW2->trigger();
    auto* menu = Forms::find<frmW2MainScreen>();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(start.isVisible());
    EXPECT_EQ(menu->BackColor(), 255);

    dlg.message("Have you Backed Up your W-2 data recently?", mb::Yes, "BackUp Reminder");
    menu->button("cmdExit")->Press();
    EXPECT_EQ(dlg.lastMessage.buttons(), mb::YesNo);
    // The index counts from zero: of Yes and No, 1 is No.
    EXPECT_EQ(dlg.lastMessage.defaultButton(), 1) << "No is the default of the first question";
    test::settleEvents();
    EXPECT_EQ(loadedNames(), QStringList{"frmStartup"});
    EXPECT_TRUE(start.isVisible());
}

TEST_F(MenusTest, BackingUpNowLeadsToTheUtilityMenuWhoseExitLoadsTheMainMenuAnew) {
    auto& start = Forms::get<frmStartup>();
    start.Show();
    // The folder holds no colour file here. The answer must be queued before the trigger, because
    // the menu reports the missing file while it loads.
    dlg.message("53 " + cwd.file("FormColorW2.txt") + " File not found", mb::OK, ui::programTitle());
    start.mnuFormW2->trigger();
    auto* menu = Forms::find<frmW2MainScreen>();
    EXPECT_EQ(menu->BackColor(), ui::color::DesignColor) << "a missing setting keeps the design colour";

    // Pressing Exit runs through all three boxes: No leads to the second question, Yes to that
    // leads to the instruction, and then the utility menu takes the main menu's place.
    dlg.message("Have you Backed Up your W-2 data recently?", mb::No)
        .message("Do you want to Back Up your W-2 data now?", mb::Yes)
        .message("Select the BackUp/Restore button on the Utility Menu", mb::OK, "BackUp Reminder");
    menu->button("cmdExit")->Press();
    test::settleEvents();
    auto* util = Forms::find<frmW2UtilityMenu>();
    ASSERT_NE(util, nullptr);
    EXPECT_TRUE(util->isVisible());
    EXPECT_EQ(Forms::find<frmW2MainScreen>(), nullptr);

    // The main menu is unloaded by now, so this setting is read by the new instance that Command4
    // loads.
    cwd.write(W2ColorFile, "8421376");
    util->button("Command4")->Press();
    test::settleEvents();
    auto* again = Forms::find<frmW2MainScreen>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->BackColor(), 8421376) << "loaded anew, it reads the setting again";
    EXPECT_EQ(Forms::find<frmW2UtilityMenu>(), nullptr);
}

TEST_F(MenusTest, TheW2MainMenuKeepsItsColourWhileHiddenBehindItsUtilityMenu) {
    cwd.write(W2ColorFile, " 255\r\n");
    auto& menu = Forms::get<frmW2MainScreen>();
    menu.Show();
    menu.button("cmdUtility")->Press();
    EXPECT_FALSE(menu.isVisible());
    cwd.write(W2ColorFile, " 65280\r\n");
    Forms::find<frmW2UtilityMenu>()->button("Command4")->Press();
    test::settleEvents();
    // The same address shows that the instance survived behind the utility menu, and its colour is
    // still 255 although the file now says 65280.
    EXPECT_EQ(Forms::find<frmW2MainScreen>(), &menu);
    EXPECT_EQ(menu.BackColor(), 255) << "shown again, not loaded again";
}

// The message names the file by its whole path, wherever the program was
// started, and the line where the number should stand.
TEST_F(MenusTest, AColourSettingWithABadLineIsNamedWithItsPathAndLineByBothMainMenus) {
    const struct {
        QByteArray text;
        const char* message;
    } cases[] = {
        {"teal\r\n", "Type mismatch in line 1: \"teal\" is no colour number"},
        {"\n  \n 99999999999\r\n", "Overflow in line 3: \"99999999999\" is no colour number"},
        {"\r\n", "Type mismatch in line 1: the file holds no colour number"},
        {"", "Type mismatch in line 1: the file holds no colour number"},
        {" \r\n\r\n", "Type mismatch in line 1: the file holds no colour number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        cwd.write(W2ColorFile, c.text);
        cwd.write(ColorFile1099, c.text);
        dlg.message(cwd.file(W2ColorFile) + " " + c.message, mb::OK)
            .message(cwd.file(ColorFile1099) + " " + c.message, mb::OK);
        Forms::get<frmW2MainScreen>().Show();
        Forms::get<frm1099MainScreen>().Show();
        EXPECT_TRUE(dlg.done());
        EXPECT_EQ(Forms::find<frmW2MainScreen>()->BackColor(), ui::color::DesignColor);
        // A loaded menu keeps the colour it read, so both must go before the next case writes new
        // files.
        Forms::unloadAll();
        test::settleEvents();
    }
}

TEST_F(MenusTest, The1099SideReloadsItsMainMenuAndIsSilentWithoutASetting) {
    auto& start = Forms::get<frmStartup>();
    start.Show();
    start.mnuForm1099->trigger();
    auto* menu = Forms::find<frm1099MainScreen>();
    ASSERT_NE(menu, nullptr);
    // No 1099 colour file was written and no message is scripted, unlike on the W-2 side, where
    // the missing file is reported.
    EXPECT_EQ(menu->BackColor(), ui::color::DesignColor);
    menu->button("Command2")->Press();
    test::settleEvents();
    EXPECT_EQ(Forms::find<frm1099MainScreen>(), nullptr) << "the 1099 main menu unloads when its utility menu opens";
    ASSERT_NE(Forms::find<frm1099UtilityMenu>(), nullptr);
    Forms::find<frm1099UtilityMenu>()->button("command4")->Press();
    test::settleEvents();
    ASSERT_NE(Forms::find<frm1099MainScreen>(), nullptr);

    dlg.message("Have you Backed Up your 1099 data recently?", mb::No)
        .message("Do you want to Back Up your 1099 data now?", mb::No);
    // The close box asks the same backup questions as an exit; No to both skips the utility menu
    // and leads back to the startup screen.
    Forms::find<frm1099MainScreen>()->Form_CloseBox();
    test::settleEvents();
    EXPECT_EQ(loadedNames(), QStringList{"frmStartup"});
}

TEST_F(MenusTest, StartupExitUnloadsEveryScreenShownOrHidden) {
    cwd.write(W2ColorFile, " 255\r\n");
    auto& start = Forms::get<frmStartup>();
    start.Show();
    start.mnuFormW2->trigger();
    Forms::find<frmW2MainScreen>()->button("cmdUtility")->Press();
    // The three are the startup screen and the W-2 main menu, both hidden, and the utility menu in
    // front.
    EXPECT_EQ(Forms::all().size(), 3u);
    start.mnuExit->trigger();
    test::settleEvents();
    EXPECT_TRUE(Forms::all().empty());
}

TEST_F(MenusTest, ACommandIsEnabledExactlyWhenItsScreenIsInTheProgram) {
    auto& util = Forms::get<frmW2UtilityMenu>();
    const std::pair<const char*, const char*> rows[] = {
        {"Command1", "frmBackup"}, {"Command3", "frmImportW2"}, {"Command5", "frmColorW2"},
        {"Command7", "FixaStateId"}, {"Command6", "frmCounterReset"}};
    // The expected value comes from the registry of screens, so the row holds whether or not the
    // program includes that screen.
    for (const auto& [button, screen] : rows) EXPECT_EQ(util.button(button)->isEnabled(), Forms::hasFactory(screen)) << button;
    EXPECT_TRUE(util.button("Command4")->isEnabled());
}

}  // namespace
