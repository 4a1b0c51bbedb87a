#include "platform/core/VbError.h"
#include "platform/db/Database.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Screen.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tw;
using namespace tw::ui;

namespace {

class frmTest : public Form {
public:
    frmTest() : Form(QStringLiteral("frmTest")) {
        resize(400, 300);
        txtA.setGeometry(10, 10, 100, 24);
        txtB.setGeometry(10, 40, 100, 24);
        cmdGo.setGeometry(10, 70, 100, 24);
        chkA.setGeometry(10, 100, 120, 24);
        txtA.GotFocus = [this] { log << "gotA"; };
        txtA.LostFocus = [this] { log << "lostA"; };
        txtB.GotFocus = [this] { log << "gotB"; };
        txtB.LostFocus = [this] { log << "lostB"; };
    }
    void Form_Load() override { ++loads; }
    TextBox txtA{this, QStringLiteral("txtA")};
    TextBox txtB{this, QStringLiteral("txtB")};
    CommandButton cmdGo{this, QStringLiteral("cmdGo"), QStringLiteral("&Go")};
    CheckBox chkA{this, QStringLiteral("chkA"), QStringLiteral("Mark")};
    QStringList log;
    int loads = 0;
};

// A screen that sizes and places itself at load as `place` says.
class frmPlaced : public Form {
public:
    frmPlaced() : Form(QStringLiteral("frmPlaced")) {}
    void Form_Load() override {
        if (place) place(*this);
    }
    static inline std::function<void(Form&)> place;
};

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class UiTest : public ::testing::Test {
protected:
    void TearDown() override {
        Forms::unloadAll();
        settle();
    }
};

TEST_F(UiTest, FocusEventsOnlyForMovesWithinTheScreen) {
    test::ScriptedDialogs dlg;
    auto& f = Forms::get<frmTest>();
    f.Show();
    settle();
    f.txtA.SetFocus();
    EXPECT_EQ(f.log, QStringList{"gotA"});

    // Another window taking the focus (as a message box does) fires nothing,
    // and neither does the focus coming back.
    QWidget other;
    QLineEdit edit(&other);
    other.show();
    other.activateWindow();
    edit.setFocus();
    settle();
    other.close();
    f.activateWindow();
    f.txtA.setFocus();
    settle();
    EXPECT_EQ(f.log, QStringList{"gotA"});

    dlg.message("Saved", mb::OK);
    MsgBox("Saved");
    EXPECT_EQ(f.log, QStringList{"gotA"});
    EXPECT_EQ(FocusTracker::instance().activeControl(&f), &f.txtA);

    f.txtB.SetFocus();
    EXPECT_EQ(f.log, (QStringList{"gotA", "lostA", "gotB"}));
}

TEST_F(UiTest, KeyHandlerFinishesBeforeTheOldFieldLosesFocus) {
    auto& f = Forms::get<frmTest>();
    f.Show();
    settle();
    f.txtA.SetFocus();
    f.txtA.KeyPress = [&](int& key) {
        if (key == 13) {
            f.txtB.SetFocus();
            f.log << "enter handled";
            key = 0;
        }
    };
    QTest::keyClick(&f.txtA, Qt::Key_Return);
    EXPECT_EQ(f.log, (QStringList{"gotA", "enter handled", "lostA", "gotB"}));
}

TEST_F(UiTest, FocusOnADisabledControlIsError5) {
    auto& f = Forms::get<frmTest>();
    f.Show();
    f.txtB.setEnabled(false);
    try {
        f.txtB.SetFocus();
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 5);
    }
}

TEST_F(UiTest, ScreensLoadOnceAndAnewAfterUnload) {
    auto& f = Forms::get<frmTest>();
    EXPECT_EQ(f.loads, 1);
    EXPECT_EQ(&Forms::get<frmTest>(), &f);
    EXPECT_EQ(Forms::find<frmTest>()->control("TXTA"), &f.txtA);
    f.txtA.setText("kept");
    f.Hide();
    EXPECT_EQ(Forms::get<frmTest>().txtA.Text(), "kept");
    f.Unload();
    EXPECT_EQ(Forms::find<frmTest>(), nullptr);
    settle();
    EXPECT_EQ(Forms::get<frmTest>().loads, 1);
    EXPECT_EQ(Forms::get<frmTest>().txtA.Text(), "");
}

TEST_F(UiTest, BoxesTakeTheProgramTitleAndCancelGivesEmpty) {
    test::ScriptedDialogs dlg;
    dlg.message("Save this Record?", mb::Cancel, "Save Record").message("Plain", mb::OK, programTitle()).input("Find", "");
    EXPECT_EQ(MsgBox("Save this Record?", mb::OKCancel, "Save Record"), mb::Cancel);
    EXPECT_EQ(MsgBox("Plain"), mb::OK);
    EXPECT_EQ(InputBox("Find"), QString());
}

class frmBound : public Form {
public:
    frmBound() : Form(QStringLiteral("frmBound")) {}
    DataControl datPayers{this, QStringLiteral("datPayers")};
    TextBox txtName{this, QStringLiteral("txtName")};
    TextBox txtNo{this, QStringLiteral("txtNo")};
    CheckBox chkActive{this, QStringLiteral("chkActive")};
    DataGrid grid{this, QStringLiteral("grid")};
};

TEST_F(UiTest, BoundControlsShowRowsAndStoreOnlyWhatChanged) {
    test::TempProgramFolder folder;
    const QString path = folder.file("b.mdb");
    db::createDatabaseFromSchema(path, "CREATE TABLE Payers (PayerNo LONG, PayerName1 TEXT COLLATE NOCASE DEFAULT '', Active YESNO DEFAULT 0);"
                                       "INSERT INTO Payers VALUES (1, 'FIRST', 1); INSERT INTO Payers VALUES (2, 'SECOND', 0);");
    auto& f = Forms::get<frmBound>();
    f.datPayers.setDatabaseName(path);
    f.datPayers.setRecordSource("SELECT * FROM [Payers] ORDER BY PayerNo");
    f.txtName.bind(f.datPayers, "PayerName1");
    f.txtNo.bind(f.datPayers, "PayerNo");
    f.chkActive.bind(f.datPayers, "Active");
    f.grid.bind(f.datPayers);
    f.datPayers.Refresh();
    EXPECT_EQ(f.txtName.Text(), "FIRST");
    EXPECT_EQ(f.chkActive.Value(), 1);
    EXPECT_EQ(f.grid.Rows(), 2);

    auto& rs = f.datPayers.Recordset();
    rs.MoveNext();
    EXPECT_EQ(f.txtName.Text(), "SECOND");
    rs.Edit();
    rs.setValue("PayerNo", 22);        // set by code
    f.txtName.setText("RENAMED");      // typed by the user
    rs.Update();
    EXPECT_EQ(rs.value("PayerName1").toString(), "RENAMED");
    EXPECT_EQ(rs.value("PayerNo").toLong(), 22) << "an unchanged bound field must not overwrite the code's value";

    rs.AddNew();
    EXPECT_EQ(f.txtName.Text(), "");
    f.txtName.setText("THIRD");
    f.chkActive.setValue(1);
    rs.Update();
    rs.MoveLast();
    EXPECT_EQ(f.txtName.Text(), "THIRD");
    EXPECT_EQ(f.chkActive.Value(), 1);
    EXPECT_EQ(f.grid.Rows(), 3);

    // Clicking a grid row makes it the current row.
    f.Show();
    settle();
    const QRect cell = f.grid.visualRect(f.grid.model()->index(0, 1));
    QTest::mouseClick(f.grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(f.txtName.Text(), "FIRST");
}

TEST_F(UiTest, ABoundAmountThatIsNoAmountShowsEmptyAndTheRowIsNamed) {
    test::TempProgramFolder folder;
    const QString path = folder.file("b.mdb");
    db::createDatabaseFromSchema(path, "CREATE TABLE Payers (PayerNo LONG, PayerName1 TEXT COLLATE NOCASE DEFAULT '', "
                                       "Active YESNO DEFAULT 0, Amt_1 CURRENCY DEFAULT 0);"
                                       "INSERT INTO Payers VALUES (1, 'FIRST', 1, 5);"
                                       "INSERT INTO Payers VALUES (2, 'SECOND', 0, '12,34');");
    auto& f = Forms::get<frmBound>();
    f.datPayers.setDatabaseName(path);
    f.datPayers.setRecordSource("SELECT * FROM [Payers] ORDER BY PayerNo");
    f.txtName.bind(f.datPayers, "PayerName1");
    f.txtNo.bind(f.datPayers, "Amt_1");
    f.datPayers.Refresh();
    EXPECT_EQ(f.txtNo.Text(), "5");
    {
        test::ScriptedDialogs d;
        d.message("Error # 13 Type mismatch in table Payers, column Amt_1", mb::OK);
        f.datPayers.Recordset().MoveNext();
        EXPECT_TRUE(d.done());
    }
    EXPECT_EQ(f.txtName.Text(), "SECOND");
    EXPECT_EQ(f.txtNo.Text(), "");
    f.Unload();
}

}  // namespace

namespace {

TEST(FitWithin, MovesAWindowIntoTheAreaAndShrinksItWhereLarger) {
    const QRect area(0, 0, 1280, 994);  // a screen with a panel below
    struct Case { QRect frame, fitted; } cases[] = {
        {{100, 100, 400, 300}, {100, 100, 400, 300}},     // lies inside: unchanged
        {{128, 51, 1280, 1024}, {0, 0, 1280, 994}},       // the start-up screen's size at its place
        {{900, 900, 400, 300}, {880, 694, 400, 300}},     // moved back in at the right and bottom
        {{-50, -20, 400, 2000}, {0, 0, 400, 994}},        // moved in at the left and top, shrunk
    };
    for (const Case& c : cases) EXPECT_EQ(fitWithin(c.frame, area), c.fitted) << c.frame.x() << ',' << c.frame.y();
}

// Under X the window manager tells the work area its panels leave; a Wayland
// compositor tells no client of its panels, so that the toolkit reports the
// whole output there: the area then leaves room for a panel at the top and
// at the bottom, and the start-up screen, fitted to it, ends above a panel
// at the bottom of the output wherever the compositor puts it.
TEST(AvailableArea, UnderWaylandLeavesRoomForTheCompositorsPanels) {
    const QRect output(0, 0, 1024, 768);
    const QRect workArea(0, 0, 1024, 738);  // what a window manager leaves above a panel
    const int room = WaylandPanelRoom;
    EXPECT_EQ(availableAreaOf("xcb", output, workArea), workArea);
    EXPECT_EQ(availableAreaOf("xcb", output, output), output) << "an X desktop without a panel";
    EXPECT_EQ(availableAreaOf("wayland", output, output), QRect(0, room, 1024, 768 - 2 * room));
    EXPECT_EQ(availableAreaOf("wayland-egl", output, output), QRect(0, room, 1024, 768 - 2 * room));
    EXPECT_EQ(availableAreaOf("wayland", output, workArea), workArea) << "a compositor that tells its work area";
    EXPECT_GE(room, 44) << "room for the usual panels";

    // The start-up screen asks for the whole output; fitted, its frame
    // keeps clear of a panel of that height at the top or at the bottom.
    const QRect fitted = fitWithin(QRect(102, 38, 1024, 768), availableAreaOf("wayland", output, output));
    EXPECT_LE(fitted.height(), 768 - room);
}

TEST_F(UiTest, AShownScreenLiesWithinTheAvailableAreaWhateverItsGivenSizeAndPlace) {
    struct Case {
        const char* what;
        std::function<void(Form&)> place;
    } cases[] = {
        {"full size at a tenth", [](Form& f) { f.Move(Screen::Width() / 10, Screen::Height() / 20, Screen::Width(), Screen::Height()); }},
        {"fixed border, larger than the screen",
         [](Form& f) {
             f.Move(0, 0, Screen::Width() + 3000, 600);
             f.setFixedBorder(true);
         }},
        {"not movable, past the bottom right",
         [](Form& f) {
             f.Move(Screen::Width() - 1000, Screen::Height() - 500, 3000, 3000);
             f.setMovable(false);
         }},
    };
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmPlaced::place = c.place;
        auto& f = Forms::get<frmPlaced>();
        f.Show();
        settle();
        EXPECT_TRUE(area.contains(f.frameGeometry())) << f.frameGeometry().x() << ',' << f.frameGeometry().y() << ' '
                                                      << f.frameGeometry().width() << 'x' << f.frameGeometry().height();
        f.Unload();
        settle();
    }
    frmPlaced::place = nullptr;
}

TEST_F(UiTest, AScreenShownByAHandlerStaysInFrontThroughTheBoxThatFollows) {
    test::ScriptedDialogs dlg;
    auto& a = Forms::get<frmTest>();
    a.Show();
    settle();
    auto& b = Forms::get<frmPlaced>();
    a.cmdGo.Click = [&] {
        b.Show();
        MsgBox("This Employer has 4 W-2(s) to be printed.");
    };
    dlg.message("to be printed", mb::OK);
    a.cmdGo.SetFocus();
    a.cmdGo.Press();
    settle();
    EXPECT_EQ(Forms::frontmost(), &b);
    EXPECT_EQ(QApplication::activeWindow(), &b) << "the box gives the focus back to the screen in front";

    // Showing a screen that is open already brings it to the front.
    a.Show();
    settle();
    EXPECT_EQ(QApplication::activeWindow(), &a);
    b.showMinimized();
    settle();
    b.Show();
    settle();
    EXPECT_FALSE(b.isMinimized());
    EXPECT_EQ(Forms::frontmost(), &b);
}

// Dark pixels along a line of a control's picture.
int darkPixels(const QImage& img, QPoint from, QPoint to) {
    int n = 0;
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    for (int i = 0; i <= steps; ++i) {
        const QPoint p = from + (to - from) * i / std::max(1, steps);
        if (qGray(img.pixel(p)) < 80) ++n;
    }
    return n;
}

TEST_F(UiTest, ButtonsAndCheckBoxesShowAFocusFrameHoweverTheFocusCame) {
    auto& f = Forms::get<frmTest>();
    f.Show();
    settle();
    // The focus set by the program (the Enter chain does so), not by Tab.
    f.cmdGo.SetFocus();
    settle();
    const QImage focused = f.cmdGo.grab().toImage();
    const int w = focused.width();
    const QPoint left(5, 4), right(w - 6, 4);
    EXPECT_GT(darkPixels(focused, left, right), (w - 10) / 3) << "a dotted line inside the button's edge";
    const QImage cbFocusedless = f.chkA.grab().toImage();
    f.chkA.SetFocus();
    settle();
    const QImage unfocused = f.cmdGo.grab().toImage();
    EXPECT_EQ(darkPixels(unfocused, left, right), 0);

    // The caption of the check box, on the focus colour, is framed.
    QStyleOptionButton opt;
    opt.initFrom(&f.chkA);
    opt.text = f.chkA.text();
    const QRect frame = f.chkA.style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &opt, &f.chkA);
    ASSERT_FALSE(frame.isEmpty());
    const QPoint from = frame.topLeft(), to = frame.topRight();
    EXPECT_GT(darkPixels(f.chkA.grab().toImage(), from, to), frame.width() / 3) << "the check box's caption is framed";
    EXPECT_EQ(darkPixels(cbFocusedless, from, to), 0);
}

TEST(DialogBoxes, AreWideEnoughForTheirWholeTitleAndPrompt) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QString title = QStringLiteral("Print Black and White Copy A or Use Red Forms?");
    EXPECT_GT(boxWidthForTitle(title), QFontMetrics(bold).horizontalAdvance(title));

    auto box = QtDialogService::buildMessageBox({QStringLiteral("Yes?"), mb::YesNo, title});
    box->show();
    settle();
    EXPECT_GE(box->width(), boxWidthForTitle(title));
    box->hide();

    const InputBoxRequest r{QStringLiteral("Enter up to a six digit Control No.  :"), QStringLiteral("Specify the Control No."),
                            QString()};
    auto input = QtDialogService::buildInputBox(r);
    input->show();
    settle();
    EXPECT_GE(input->width(), boxWidthForTitle(r.title));
    EXPECT_GE(input->width(), input->fontMetrics().horizontalAdvance(r.prompt));
    input->hide();

    const QString note = QStringLiteral("No printer is installed: the printed output goes to a PDF file");
    auto setup = QtDialogService::buildPrinterSetup({QStringLiteral("PDF file")}, 0, note);
    bool shown = false;
    for (QLabel* l : setup->findChildren<QLabel*>()) shown = shown || l->text() == note;
    EXPECT_TRUE(shown);
}

// A real box that a run asks shows the arrow over it, not the run's
// hourglass, and the hourglass is back once it is answered; the same for a
// progress window, hidden while the box waits.
TEST(DialogBoxes, ARealBoxOfARunShowsTheArrowAndTheHourglassComesBackAfter) {
    auto previous = installDialogService(std::make_unique<QtDialogService>());
    const int showAfter = RunProgress::setShowAfter(0);
    HourglassScope hourglass;
    RunProgress progress(QStringLiteral("Printing"));
    progress.doing(QStringLiteral("Print Form W-2"));
    auto shownProgress = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("runProgress") && w->isVisible()) return true;
        return false;
    };
    EXPECT_TRUE(shownProgress());
    struct Seen {
        bool box = false, overridden = true, progress = true;
        Qt::CursorShape shape = Qt::WaitCursor;
    } seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                seen = {true, QApplication::overrideCursor() != nullptr, shownProgress(), box->cursor().shape()};
                box->button(QMessageBox::Yes)->click();
            }
    });
    poll.start(10);
    EXPECT_EQ(MsgBox(QStringLiteral("Include all Departments?"), mb::YesNo), mb::Yes);
    poll.stop();
    EXPECT_TRUE(seen.box);
    EXPECT_FALSE(seen.overridden) << "no hourglass over the box";
    EXPECT_EQ(seen.shape, Qt::ArrowCursor);
    EXPECT_FALSE(seen.progress) << "the progress window waits hidden";
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor) << "the run goes on under the hourglass";
    EXPECT_EQ(Screen::shownPointer(), pointer::Hourglass);
    EXPECT_TRUE(shownProgress());
    RunProgress::setShowAfter(showAfter);
    installDialogService(std::move(previous));
}

// A run asks what costs work to report (a count of rows) only when the
// report would show: not before the window's time, not while a box waits,
// not again before the window's next refresh; a run inside another asks the
// outer one.
TEST(RunProgressTest, AReportIsDrawnOnlyWhenTheWindowShowsIt) {
    const int showAfter = RunProgress::setShowAfter(60 * 60 * 1000);
    {
        RunProgress progress(QStringLiteral("Printing"));
        EXPECT_FALSE(progress.drawsNow()) << "a run shorter than the window's wait shows nothing";
    }
    RunProgress::setShowAfter(0);
    {
        RunProgress outer(QStringLiteral("Printing"));
        RunProgress inner(QStringLiteral("Backup"));
        EXPECT_TRUE(outer.drawsNow());
        EXPECT_TRUE(inner.drawsNow());
        {
            UserWait wait;
            EXPECT_FALSE(outer.drawsNow()) << "the window waits hidden behind a box";
            EXPECT_FALSE(inner.drawsNow());
        }
    }
    RunProgress::setShowAfter(200);
    {
        RunProgress progress(QStringLiteral("Printing"));
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 250) QThread::msleep(10);
        ASSERT_TRUE(progress.drawsNow());
        progress.counted(1, 2, QStringLiteral("records"));
        EXPECT_FALSE(progress.drawsNow()) << "drawn a moment ago";
    }
    RunProgress::setShowAfter(showAfter);
}

// A pick list the screen gives no highlight of its own shows the focus on
// its face: the printer setup's list turns light yellow with the focus.
TEST(DialogBoxes, ThePrinterSetupListShowsTheFocusOnItsFace) {
    auto setup = QtDialogService::buildPrinterSetup({QStringLiteral("PDF file"), QStringLiteral("Office")}, 0, QString());
    setup->show();
    setup->activateWindow();
    auto* list = setup->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    list->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(list->hasFocus());
    QImage face = list->grab().toImage();
    QColor middle = face.pixelColor(face.width() / 3, face.height() / 2);
    EXPECT_GT(middle.red(), 230);
    EXPECT_GT(middle.green(), 230);
    EXPECT_LT(middle.blue(), 200) << "the face is " << middle.name().toStdString();
    for (QPushButton* b : setup->findChildren<QPushButton*>())
        if (b->isVisible()) {
            b->setFocus();
            break;
        }
    QCoreApplication::processEvents();
    face = list->grab().toImage();
    middle = face.pixelColor(face.width() / 3, face.height() / 2);
    EXPECT_GT(middle.blue(), 200) << "its own face again: " << middle.name().toStdString();
}

// A pick list of codes may answer to more characters than its items'
// beginnings: "1; EIN" to "1" and to "E" in either case. A list given none
// searches as every list does, and one that can be typed into takes the
// characters as its text.
TEST(ComboBoxKeys, ATypedCharacterPicksTheItemThatAnswersToIt) {
    QWidget parent;
    parent.show();
    const auto codeList = [&](const QString& name, const QStringList& keys,
                              ComboBox::Style style = ComboBox::Style::DropDownList) {
        auto* c = new ComboBox(&parent, name, style);
        c->AddItem(QStringLiteral("1; EIN"));
        c->AddItem(QStringLiteral("2; SSN"));
        c->setItemKeys(keys);
        c->show();
        return c;
    };
    const QStringList keys{QStringLiteral("1E"), QStringLiteral("2S")};
    ComboBox* keyed = codeList(QStringLiteral("cboKeyed"), keys);
    const struct {
        const char* typed;
        int picked;  // -1: the item shown before stays
    } cases[] = {
        {"E", 0}, {"e", 0}, {"S", 1}, {"s", 1}, {"1", 0}, {"2", 1},
        {"12", 1},  // the last character typed decides, however quickly
        {"se", 0},  {"x", -1},
    };
    for (const auto& c : cases) {
        for (int from : {-1, 0, 1}) {
            keyed->setListIndex(from);
            QTest::keyClicks(keyed, QString::fromLatin1(c.typed));
            EXPECT_EQ(keyed->ListIndex(), c.picked < 0 ? from : c.picked) << c.typed << " from " << from;
        }
    }
    // The list's own search, each on a list of its own (it joins characters
    // typed in quick succession): "2" finds the second item, and no item
    // begins with the letters.
    for (const auto& [typed, picked] : {std::pair{"2", 1}, std::pair{"E", -1}, std::pair{"s", -1}}) {
        ComboBox* plain = codeList(QStringLiteral("cboPlain"), {});
        plain->setListIndex(-1);
        QTest::keyClicks(plain, QString::fromLatin1(typed));
        EXPECT_EQ(plain->ListIndex(), picked) << typed;
    }
    ComboBox* editable = codeList(QStringLiteral("cboEditable"), keys, ComboBox::Style::DropDownCombo);
    editable->setListIndex(-1);
    editable->setFocus();
    QTest::keyClicks(editable, QStringLiteral("E"));
    EXPECT_EQ(editable->Text(), QStringLiteral("E"));
    EXPECT_EQ(editable->ListIndex(), -1);
}

}  // namespace
