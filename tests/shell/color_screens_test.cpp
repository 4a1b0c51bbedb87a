/*
 * Drives the W-2 and the 1099 colour screens through whole visits: load, choose, save, refuse,
 * close. A test writes a setting file into a temporary current folder, opens the screen by name,
 * queues the answers its boxes will get, presses its buttons and then reads back labels, file and
 * open windows. The answers must be queued before the press, because the boxes are answered while
 * the press runs. Most tests run once for each side, with the differences between the two screens
 * held in a table row; those at the end check the setting's reader and writer directly, and the
 * Enter key.
 */
#include "shell/ColorScreens.h"
#include "shell/CounterReset.h"
#include "shell/Menus.h"
#include "shell/ScreenColor.h"
#include "support/CurrentFolder.h"
#include "support/RefusingDisk.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

using namespace tw;
using namespace tw::shell;
using tw::ui::Forms;
namespace mb = tw::ui::mb;
namespace color = tw::ui::color;

namespace {

// The scripted boxes, plus a look at the screen while the colour dialog is
// open and a dialog that fails on request.
class ColorDialogs : public test::ScriptedDialogs {
public:
    // Runs inside the dialog call, the one moment at which a test can see what the screen shows or
    // hides while the user chooses.
    std::function<void()> whileOpen;
    // Makes the next openings throw in place of answering.
    bool fail = false;
    // Counts failed openings too, since it goes up before the throw.
    int opened = 0;
    std::vector<ui::VbColor> startedOn;  // the colour each opening started on
    // The order matters: the opening is recorded and the screen looked at first, then the failure
    // is raised, and the scripted answer is taken last. A test that sets fail therefore needs no
    // colour in its script.
    bool chooseColor(ui::VbColor initial, ui::VbColor& chosen) override {
        ++opened;
        startedOn.push_back(initial);
        if (whileOpen) whileOpen();
        if (fail) throw std::runtime_error("the colour dialog could not be created");
        return ScriptedDialogs::chooseColor(initial, chosen);
    }
};

// What differs between the two screens, so that one set of tests can serve both. The constants
// below fill it by position, so a new field must go into both of them in the same place.
struct Side {
    const char* screen;
    // The setting this side reads and writes; otherFile is the one a save here must leave alone.
    QString colorFile;
    QString otherFile;
    const char* menu;
    // The backgrounds the labels have when no setting can be read. Label3 keeps its own even when
    // there is a setting.
    ui::VbColor label1Design;
    ui::VbColor label3Design;
    // When false, Label2 keeps the colour it was given at load and Label3 takes the new one.
    bool label2PaintedAfterChoice;  // W-2: Label2, 1099: Label3
    // The prompt is Label3.
    bool promptHidesWhileChoosing;
    // W-2: the instructions are in view throughout; 1099: while the dialog is open.
    bool instructionsStay;
};
// Test names and messages show the screen's name.
void PrintTo(const Side& s, std::ostream* os) { *os << s.screen; }


// The three flags at the end read: Label2 is painted after a choice, the prompt stays while
// choosing, the instructions stay throughout.
const Side W2{"frmColorW2", W2ColorFile, ColorFile1099, "frmW2UtilityMenu", color::SysButtonFace, color::SysButtonFace,
              true, false, true};
// The flags are the reverse of the W-2 ones, so a change that treats both screens alike fails on
// one side.
const Side Side1099{"frmCommon", ColorFile1099, W2ColorFile, "frm1099UtilityMenu", color::SysMenu,
                    color::SysHighlightText, false, true, false};

// Colours are numbers with red in the lowest byte, then green, then blue: 8421376 is &H808000, so
// blue 128, green 128 and red 0. By the same count 255 is pure red and 65280 pure green.
const QByteArray Teal = " 8421376\r\n";
// The answer to saving colour 0. Nothing chosen and black are the same number, so one message
// covers both.
const QString Refused = QStringLiteral("Either you did not specify a new background color, or the background color selected "
                                       "is Black. Please try selecting another color.");
const QString Happy = QStringLiteral("Are you happy with your new color selection?");

// Gives every test a fresh current folder and a fresh script of answers, and leaves no screen open
// behind it.
class ColorScreenTest : public ::testing::TestWithParam<Side> {
protected:
    void SetUp() override {
        registerShellScreens();
        registerColorAndCounterScreens();
    }
    // Forms outlives a single test, so a screen or menu left open would be found by the next one.
    // This runs before the members below are destroyed, so the screens go while the folder and the
    // scripted dialogs are still there.
    void TearDown() override {
        Forms::unloadAll();
        test::settleEvents();
    }
    const Side& side() const { return GetParam(); }
    // Loads the side's screen and shows it; the setting must be in place before this call, as
    // loading is what reads it. The tests work through the base class the two screens share. Once
    // a screen has closed they ask for it by name and leave this reference alone.
    ColorScreen& open() {
        auto* f = dynamic_cast<ColorScreen*>(Forms::getByName(side().screen));
        EXPECT_NE(f, nullptr);
        f->Show();
        return *f;
    }
    // findByName gives null for a screen that has been unloaded, where getByName in open() brings
    // one up.
    bool isOpen() const { return Forms::findByName(side().screen) != nullptr; }
    // The menu has to be both loaded and visible: one that is merely loaded does not count as
    // returned to.
    bool menuShown() const {
        ui::Form* m = Forms::findByName(side().menu);
        return m && m->isVisible();
    }
    // Saves with Yes to the question. It needs a colour other than 0 chosen beforehand, or the
    // refusal comes up in place of the question.
    void saveYes(ColorScreen& f) {
        dlg.message(Happy, mb::Yes, "Change Background Color");
        f.cmdSave.Press();
    }

    test::TempCurrentFolder cwd;
    ColorDialogs dlg;
};

TEST_P(ColorScreenTest, LoadingPaintsTheScreenAndItsLabelsWithTheSetting) {
    cwd.write(side().colorFile, Teal);
    auto& f = open();
    EXPECT_EQ(f.BackColor(), 8421376);
    EXPECT_EQ(f.Label1.BackColor(), 8421376);
    // Painted even on the 1099 side, where the label is hidden at this point.
    EXPECT_EQ(f.Label2.BackColor(), 8421376);
    EXPECT_EQ(f.Label3.BackColor(), side().label3Design) << "the prompt is not painted at load";
    EXPECT_TRUE(f.Label1.Visible());
    EXPECT_TRUE(f.Label3.Visible());
    EXPECT_EQ(f.Label2.Visible(), side().instructionsStay);
    // The colour read from the file paints the screen but does not count as a choice, so saving
    // straight after loading would be refused.
    EXPECT_EQ(f.chosenColor(), 0);
}

TEST_P(ColorScreenTest, WithoutASettingTheDesignColoursStayAndNoBoxShows) {
    // No file, then files that hold no leading number: none of them is black.
    const std::vector<std::optional<QByteArray>> settings = {
        std::nullopt, QByteArray(), QByteArray("teal\r\n"), QByteArray("\x01\xfe\x9c#", 4), QByteArray(" \r\n"),
        QByteArray("&H"),
    };
    // One screen is loaded per setting. The file is removed first, so that the case without a file
    // really has none and no case sees what the one before it left.
    for (const auto& setting : settings) {
        QFile::remove(cwd.file(side().colorFile));
        if (setting) cwd.write(side().colorFile, *setting);
        auto& f = open();
        // The setting is shown in hex on failure because some of the cases hold bytes that cannot
        // be printed.
        EXPECT_EQ(f.BackColor(), color::SysButtonFace) << setting.value_or("none").toHex().toStdString();
        EXPECT_EQ(f.Label1.BackColor(), side().label1Design);
        EXPECT_EQ(f.Label3.BackColor(), side().label3Design);
        EXPECT_TRUE(f.Label1.Visible());
        EXPECT_EQ(f.Label2.Visible(), side().instructionsStay);
        f.Unload();
    }
    // The second argument is what comes back when the text does not begin with a number; 77 is a
    // value none of these texts could give.
    EXPECT_EQ(colorFromSettingText("abc", 77), 77);
    // Blanks in front are skipped and reading stops at the first character that is not part of the
    // number.
    EXPECT_EQ(colorFromSettingText(" 255 red", 77), 255);
    // Hex digits after &H count as a number, so &HFF is 255, while &H with no digits, in the list
    // above, counts as none.
    EXPECT_EQ(colorFromSettingText(" &HFF", 77), 255);
}

TEST_P(ColorScreenTest, ASystemColourIsDrawnInTheDesktopsColourOfItsIndex) {
    // As the original wrote the button face, &H8000000F: a negative number.
    cwd.write(side().colorFile, "-2147483633\r\n");
    // As a signed 32-bit number &H8000000F is -2147483648 + 15 = -2147483633. The high bit marks a
    // system colour and the 15 is its index.
    EXPECT_EQ(readScreenColor(side().colorFile), color::SysButtonFace);
    EXPECT_EQ(colorFromSettingText("-2147483633", 77), color::SysButtonFace);
    EXPECT_EQ(screenColorFileText(color::SysButtonFace), "-2147483633\r\n") << "written back as it was read";
    auto& f = open();
    EXPECT_EQ(f.BackColor(), color::SysButtonFace);
    EXPECT_EQ(f.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(f.Label1.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    // What would be drawn if the high bit were dropped and the 15 taken for the red byte.
    EXPECT_NE(f.palette().color(QPalette::Window), QColor(0x0f, 0, 0));
}

TEST_P(ColorScreenTest, TheInstructionsShowWhileTheDialogIsOpenInPlaceOfTheSampleText) {
    cwd.write(side().colorFile, Teal);
    auto& f = open();
    // The first two start as the opposite of what is expected, so the test fails if the dialog was
    // never opened and the look never taken.
    bool sampleShown = true, instructionsShown = false, promptShown = true;
    dlg.whileOpen = [&] {
        sampleShown = f.Label1.Visible();
        instructionsShown = f.Label2.Visible();
        promptShown = f.Label3.Visible();
    };
    dlg.color(true, 255);
    f.Command1.Press();
    EXPECT_FALSE(sampleShown);
    EXPECT_TRUE(instructionsShown);
    // Here the sides differ: the prompt stays on the W-2 screen and is hidden on the 1099 one.
    EXPECT_EQ(promptShown, !side().promptHidesWhileChoosing);

    EXPECT_TRUE(f.Label1.Visible());
    EXPECT_EQ(f.Label2.Visible(), side().instructionsStay) << "the W-2 screen's stay in view to save the colour";
    EXPECT_TRUE(f.Label3.Visible());
    EXPECT_EQ(f.BackColor(), 255);
    EXPECT_EQ(f.Label1.BackColor(), 255);
    // After the choice one more label takes the new colour: Label2 on the W-2 side, while on the
    // 1099 side it keeps the teal it was loaded with.
    EXPECT_EQ(f.Label2.BackColor(), side().label2PaintedAfterChoice ? 255 : 8421376);
    // The counterpart: Label3 turns 255 on the 1099 side and keeps its design colour on the W-2
    // side.
    EXPECT_EQ(f.Label3.BackColor(), side().label2PaintedAfterChoice ? side().label3Design : 255);
}

// With nothing chosen before, the colour held is still 0 after a Cancel, and the screen paints
// itself with it. The setting is teal here, so black can come from nowhere else.
TEST_P(ColorScreenTest, CancelAtOnceTurnsTheScreenBlackAndSaveRefusesIt) {
    cwd.write(side().colorFile, Teal);
    auto& f = open();
    dlg.color(false, 0);
    f.Command1.Press();
    EXPECT_EQ(f.BackColor(), 0);
    EXPECT_EQ(f.Label1.BackColor(), 0);

    dlg.message(Refused, mb::OK, "Change Background Color.");
    f.cmdSave.Press();
    // The refusal offers OK alone, so there is no way on to the save from it.
    EXPECT_EQ(dlg.lastMessage.buttons(), mb::OKOnly);
    EXPECT_EQ(cwd.read(side().colorFile), Teal);
    EXPECT_TRUE(isOpen());
}

// The second Cancel leaves the 255 of the first opening both as the choice and on the screen, and
// a save then goes through as usual.
TEST_P(ColorScreenTest, CancelKeepsTheColourChosenBefore) {
    auto& f = open();
    dlg.color(true, 255).color(false, 0);
    f.Command1.Press();
    f.Command1.Press();
    EXPECT_EQ(f.chosenColor(), 255);
    EXPECT_EQ(f.BackColor(), 255);
    saveYes(f);
    EXPECT_EQ(cwd.read(side().colorFile), " 255\r\n");
}

// The chart opens on the colour the side's screens have (the design teal
// without a setting), then on the colour last chosen, which a Cancel keeps.
TEST_P(ColorScreenTest, TheChartStartsOnTheScreensColourThenOnTheColourChosen) {
    const struct {
        std::optional<QByteArray> setting;
        ui::VbColor screens;
    } cases[] = {{QByteArray(" 8454143\r\n"), 8454143},
                 {QByteArray("-2147483633\r\n"), color::SysButtonFace},
                 {std::nullopt, color::DesignColor},
                 {QByteArray("teal\r\n"), color::DesignColor}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting.value_or("none").toStdString());
        QFile::remove(cwd.file(side().colorFile));
        if (c.setting) cwd.write(side().colorFile, *c.setting);
        // The dialogs object serves all four cases, so the record of the former case has to go
        // before the comparison below.
        dlg.startedOn.clear();
        auto& f = open();
        // Three openings: Cancel, OK with 255, Cancel.
        dlg.color(false, 0).color(true, 255).color(false, 0);
        for (int i = 0; i < 3; ++i) f.Command1.Press();
        // The second opening still starts on the screen's own colour although the first Cancel
        // turned the screen black, so the start must not be taken from the background. The third
        // starts on 255, the colour chosen in the second.
        EXPECT_EQ(dlg.startedOn, (std::vector<ui::VbColor>{c.screens, c.screens, 255}));
        EXPECT_EQ(f.chosenColor(), 255);
        f.Unload();
        test::settleEvents();
    }
}

TEST_P(ColorScreenTest, NoKeepsTheFileAndTheScreenThenYesWrites) {
    cwd.write(side().colorFile, Teal);
    auto& f = open();
    dlg.color(true, 65280);
    f.Command1.Press();

    // No leads to a second box that tells the user how to go on. The file must stay teal and the
    // screen must keep the green not yet saved.
    dlg.message(Happy, mb::No, "Change Background Color")
        .message("Click on Select new background color and select another color.", mb::OK, "Change Background Color");
    f.cmdSave.Press();
    EXPECT_EQ(cwd.read(side().colorFile), Teal);
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(f.BackColor(), 65280);

    // The same choice is still held, so Yes now writes it without another visit to the dialog, and
    // the screen gives way to the menu.
    saveYes(f);
    EXPECT_EQ(cwd.read(side().colorFile), " 65280\r\n");
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(menuShown());
    EXPECT_FALSE(QFileInfo::exists(cwd.file(side().otherFile))) << "the other side's setting is not touched";
}

// The blank stands where a negative number has its minus sign. 16777215 is &HFFFFFF, white, the
// largest plain colour.
TEST_P(ColorScreenTest, SavedColoursAreWrittenAsABlankTheNumberAndCrLf) {
    const struct {
        ui::VbColor color;
        QByteArray line;
    } cases[] = {{255, " 255\r\n"}, {16777215, " 16777215\r\n"}, {8421376, " 8421376\r\n"}};
    for (const auto& c : cases) {
        // An older setting is there first, so the save has to replace a file and not just create
        // one. Any remains of the old line would show in the comparison.
        cwd.write(side().colorFile, "1\r\n");
        auto& f = open();
        dlg.color(true, c.color);
        f.Command1.Press();
        saveYes(f);
        EXPECT_EQ(cwd.read(side().colorFile), c.line);
        // What was written must also come back through the reader as the same number.
        EXPECT_EQ(readScreenColor(side().colorFile), c.color);
        test::settleEvents();
    }
}

TEST_P(ColorScreenTest, CloseAndTheCloseBoxWriteNothingAndReturnToTheMenu) {
    // The screen's own button and the window's close box must end the same way.
    const std::function<void(ColorScreen&)> ways[] = {[](ColorScreen& f) { f.cmdClose.Press(); },
                                                      [](ColorScreen& f) { f.close(); }};
    for (const auto& closeIt : ways) {
        cwd.write(side().colorFile, Teal);
        auto& f = open();
        // A colour is chosen and left unsaved, so that a close which saved it would change the
        // file.
        dlg.color(true, 255);
        f.Command1.Press();
        closeIt(f);
        EXPECT_FALSE(isOpen());
        EXPECT_TRUE(menuShown());
        EXPECT_EQ(cwd.read(side().colorFile), Teal);
        // Closes the menu that the first way brought up; otherwise the second way would find it
        // already shown and prove nothing.
        Forms::unloadAll();
        test::settleEvents();
    }
}

// The first visit chooses 255 and closes without saving. If the choice outlived the screen, the
// save in the second visit would ask its question and write a file nobody chose.
TEST_P(ColorScreenTest, EachLoadStartsWithNoColourChosen) {
    auto& first = open();
    dlg.color(true, 255);
    first.Command1.Press();
    first.cmdClose.Press();
    test::settleEvents();

    auto& again = open();
    EXPECT_EQ(again.chosenColor(), 0);
    dlg.message(Refused, mb::OK, "Change Background Color.");
    again.cmdSave.Press();
    EXPECT_FALSE(QFileInfo::exists(cwd.file(side().colorFile)));
}

TEST_P(ColorScreenTest, AFailingDialogIsReportedAndNothingRepaints) {
    cwd.write(side().colorFile, Teal);
    auto& f = open();
    dlg.fail = true;
    dlg.message("You canceled the color dialog box.", mb::OK, ui::programTitle());
    f.Command1.Press();
    EXPECT_EQ(dlg.lastMessage.buttons(), mb::OKOnly);
    // The teal from the load is still there, unlike after a Cancel with nothing chosen, which
    // paints the screen black.
    EXPECT_EQ(f.BackColor(), 8421376);
    EXPECT_EQ(f.chosenColor(), 0);
    // The labels swapped for the dialog must be put back on the failing path as well.
    EXPECT_TRUE(f.Label1.Visible());
    EXPECT_EQ(f.Label2.Visible(), side().instructionsStay);
    EXPECT_TRUE(f.Label3.Visible());
}

TEST_P(ColorScreenTest, ASettingThatCannotBeWrittenIsReportedAndTheScreenStays) {
    // A folder in the setting's place cannot be replaced by a file (a
    // read-only folder would not stop a test run as root).
    ASSERT_TRUE(QDir(cwd.path()).mkdir(side().colorFile));
    // Loading meets the folder too, and no message is queued for that: the first one expected
    // comes with the save.
    auto& f = open();
    dlg.color(true, 255);
    f.Command1.Press();
    dlg.message(Happy, mb::Yes, "Change Background Color").message("Error 75", mb::OK, "Change Background Color");
    f.cmdSave.Press();
    // The message names the setting, so the user can tell what could not be written.
    EXPECT_TRUE(dlg.lastMessage.prompt.contains(side().colorFile));
    EXPECT_TRUE(isOpen());
    EXPECT_FALSE(menuShown());
    EXPECT_TRUE(QFileInfo(cwd.file(side().colorFile)).isDir());
    EXPECT_EQ(f.chosenColor(), 255) << "the user may try again or close";
}

// A disk that refuses the write: the message says so in the words of every
// refused write, and the former setting stands.
TEST_P(ColorScreenTest, ASettingTheDiskRefusesSaysWhatRefusedItAndKeepsTheFormerOne) {
    cwd.write(side().colorFile, Teal);
    auto& f = open();
    dlg.color(true, 255);
    f.Command1.Press();
    dlg.message(Happy, mb::Yes, "Change Background Color")
        .message("The disk or device refused to write it (" + test::RefusingDisk::words() + ")", mb::OK,
                 "Change Background Color");
    {
        // The disk refuses for the length of this block, which holds the press alone, so the
        // checks after it read the file from a disk that works again.
        test::RefusingDisk disk(test::RefusingDisk::At::Write);
        f.cmdSave.Press();
    }
    EXPECT_TRUE(dlg.lastMessage.prompt.contains("The former color setting is unchanged."));
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(cwd.read(side().colorFile), Teal);
}

// The suffix of each test's name is the screen's name. GoogleTest wants letters and digits there,
// so a new row needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(BothSides, ColorScreenTest, ::testing::Values(W2, Side1099),
                         [](const ::testing::TestParamInfo<Side>& i) { return std::string(i.param.screen); });

// A setting saved by an editor that puts a byte order mark in front (as
// editors on Windows do) is read for the colour it holds.
TEST(ScreenColorSetting, AByteOrderMarkInFrontIsPassedOver) {
    test::TempCurrentFolder cwd;
    // The three bytes are the UTF-8 mark. The blank after them also ends the last hex escape,
    // which would otherwise take the digits that follow as its own.
    cwd.write(W2ColorFile, "\xEF\xBB\xBF 255\r\n");
    EXPECT_EQ(readScreenColor(W2ColorFile), 255);
    EXPECT_EQ(colorFromSettingText(readScreenColorText(W2ColorFile), 77), 255);
}

// A setting far longer than a colour number is refused unread, naming the
// file; a link at its name is never written through when the colour is saved.
TEST(ScreenColorSetting, ALongFileIsRefusedUnreadAndALinkIsNotWrittenThrough) {
    test::TempCurrentFolder cwd;
    {
        // The block closes the file before it is read below. Setting the size gives it a length of
        // 300 MB without a byte being written by the test.
        QFile big(cwd.file(W2ColorFile));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(300LL * 1024 * 1024));
    }
    try {
        // A normal return runs into ADD_FAILURE on the next line; the test passes this point when
        // a VbError is thrown.
        readScreenColor(W2ColorFile);
        ADD_FAILURE() << "read";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), err::PathFileAccess);
        EXPECT_TRUE(e.description().contains("is longer than a settings file of the program can be"));
        EXPECT_EQ(e.source(), QDir::toNativeSeparators(cwd.file(W2ColorFile)));
    }
    // The text reader gives an empty string for the same file where the colour reader throws.
    EXPECT_EQ(readScreenColorText(W2ColorFile), "");

    test::TempFolder elsewhere;
    elsewhere.write("other.txt", "THE USER'S");
    // QFile::link does not replace an existing file, so the long one has to go first.
    QFile::remove(cwd.file(W2ColorFile));
    ASSERT_TRUE(QFile::link(elsewhere.file("other.txt"), cwd.file(W2ColorFile)));
    try {
        writeScreenColor(W2ColorFile, 255);
        ADD_FAILURE() << "written";
    } catch (const VbError& e) {
        EXPECT_TRUE(e.description().contains("is a link to another place")) << e.description().toStdString();
    }
    // Neither end of the link may change: the file it leads to keeps its words, and the link
    // itself is not replaced by a setting.
    EXPECT_EQ(elsewhere.read("other.txt"), "THE USER'S");
    EXPECT_TRUE(QFileInfo(cwd.file(W2ColorFile)).isSymLink());
}

// Enter on the screen as it opens presses Select, its default button.
TEST(ColorScreen1099, EnterPressesSelect) {
    // This test has no fixture, so it registers the screens here and unloads them itself at the
    // end, while its folder and dialogs still exist.
    registerColorAndCounterScreens();
    test::TempCurrentFolder cwd;
    ColorDialogs dlg;
    auto* f = dynamic_cast<frmCommon*>(Forms::getByName("frmCommon"));
    ASSERT_NE(f, nullptr);
    f->Show();
    f->activateWindow();
    test::settleEvents();
    dlg.color(true, 255);
    // The key goes to whatever holds the focus, as a user's would. Naming the button here would
    // hide a wrong default.
    QWidget* target = f->focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, Qt::Key_Return);
    // Exactly one opening: Enter must not press the button twice.
    EXPECT_EQ(dlg.opened, 1);
    EXPECT_EQ(f->chosenColor(), 255);
    Forms::unloadAll();
    test::settleEvents();
}

// Each screen's instructions end with what keeps the new colour, and each
// of its buttons answers a key of its own (Alt and the underlined letter).
TEST_P(ColorScreenTest, TheInstructionsSaySaveKeepsTheColourAndEachButtonHasAKeyOfItsOwn) {
    auto& f = open();
    EXPECT_TRUE(f.Label2.Caption().contains("click on Save new color")) << f.Label2.Caption().toStdString();
    EXPECT_FALSE(f.Label2.Caption().contains(" form the ")) << "from the color chart";
    QStringList keys;
    for (ui::CommandButton* b : {&f.Command1, &f.cmdSave, &f.cmdClose}) {
        // The key comes from the letter after the ampersand in the caption and is empty when there
        // is none.
        const QString key = QKeySequence::mnemonic(b->Caption()).toString();
        EXPECT_FALSE(key.isEmpty()) << b->Caption().toStdString();
        EXPECT_FALSE(keys.contains(key)) << b->Caption().toStdString() << " shares " << key.toStdString();
        keys << key;
    }
    // Alt and the letter of Save presses Save (nothing was chosen: the refusal).
    f.activateWindow();
    // Alt and a letter is a shortcut, which Qt delivers in the active window, so the key has to
    // wait for the window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ASSERT_NE(f.focusWidget(), nullptr);
    dlg.message(Refused, mb::OK, "Change Background Color.");
    QTest::keyClick(f.focusWidget(), Qt::Key_S, Qt::AltModifier);
    // A button's key presses it after the short press it shows.
    QTest::qWait(300);
    // The refusal was shown, which proves that the key reached Save; without this a dead key would
    // pass unnoticed.
    EXPECT_TRUE(dlg.done());
}

}  // namespace
