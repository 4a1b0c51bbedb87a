// Every screen of the program on a screen of 1024 x 768 lies within it as a
// window system leaves it: one that places a new window where it sees fit
// (lower down, as under the screen in front), and one whose frames the
// toolkit is never told of. The program gives each window its place before
// it is shown, and fits it on the screen again when the window system moves
// it while it settles.
//
// The test starts this test program again as a worker (selected by an
// environment variable) on a headless screen of that size, with and without
// window frames.
//
// Under a real window system, an X server of the test's own with the openbox
// window manager at 1280 x 1024 and 1024 x 768, the record screens and the
// amount screens open again and again with their whole frames, title bars
// included, on the screen, as the X server shows them once the window
// manager has framed and placed them.
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "f1099/records/ZoomDispatch.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "shell/ScreenNames.h"
#include "support/LenientDialogs.h"
#include "support/ScreenFit.h"
#include "support/TempFolder.h"
#include "support/Worker.h"
#include "support/XDisplay.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace tw {
namespace {

const char* WorkerVar = "TW_WINDOW_PLACEMENT_WORKER";

// Where the window system puts a new window in the report this test follows:
// 92 pixels down.
constexpr int PlacedLower = 92;

TEST(WindowPlacementWorker, EveryScreen) {
    if (qEnvironmentVariableIsEmpty(WorkerVar)) GTEST_SKIP() << "run by WindowPlacement only";
    test::TempProgramFolder folder;
    test::TempCurrentFolder cwd;
    app::prepareProgramFolder(folder.path());
    db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"))
        ->Execute("INSERT INTO Employers (EmployerNo, EmployerName1, Pyr_Taxid, IdType) VALUES (1, 'ACME', '123456789', '1')");
    db::DBEngine::OpenDatabase(folder.file("db1099.mdb"))
        ->Execute("INSERT INTO Payers (PayerNo, PayerName1, Pyr_IDType, Pyr_Taxid) VALUES (1, 'ACME', '1', '123456789')");
    auto previous = ui::installDialogService(std::unique_ptr<ui::DialogService>(new test::LenientDialogs));
    app::registerScreens();
    const QRect area = test::availableArea();
    ASSERT_EQ(area.size(), QSize(1024, 768));
    // The record screens the others read stay loaded, as on the road.
    const QStringList neighbours = {screens::frmEmployersDE, screens::frmEmployeesDE, screens::frm1099PayersDE,
                                    screens::frm1099PayeesDE};
    for (const QString& n : neighbours) ui::Forms::getByName(n)->Show();
    for (const QString& n : ui::Forms::factoryNames()) {
        SCOPED_TRACE(n.toStdString());
        ui::Form* f = ui::Forms::getByName(n);
        ASSERT_NE(f, nullptr);
        f->Hide();
        test::settleEvents();
        f->Show();
        test::settleEvents();
        if (!f->isVisible()) continue;
        EXPECT_TRUE(f->isMaximized() || f->testAttribute(Qt::WA_Moved))
            << "a window without a place of its own is placed by the window system";
        // The window system places the window lower down as it maps it.
        if (!f->isMaximized() && f->windowHandle())
            f->windowHandle()->setFramePosition(QPoint(area.left(), area.top() + PlacedLower));
        QTest::qWait(20);
        test::settleEvents();
        EXPECT_TRUE(area.contains(f->frameGeometry())) << "frame " << test::describe(f->frameGeometry());
        EXPECT_TRUE(area.contains(f->geometry())) << "window " << test::describe(f->geometry());
        if (!neighbours.contains(n)) f->Unload();
        test::settleEvents();
    }
    ui::Forms::unloadAll();
    test::settleEvents();
    ui::installDialogService(std::move(previous));
}

// The worker on a framed and on an unframed 1024 x 768 screen.
TEST(WindowPlacement, EveryWindowLiesWithinA1024x768ScreenAsTheWindowSystemLeavesIt) {
    test::TempFolder configs;
    configs.write("unframed.json", R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": false,
        "screens": [{"name": "unframed", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96,
                     "logicalBaseDpi": 96, "dpr": 1}]})");
    for (const QString& config : {test::screenConfigFile("1024x768"), configs.file("unframed.json")}) {
        SCOPED_TRACE(config.toStdString());
        test::expectWorkerPasses(WorkerVar, "WindowPlacementWorker.EveryScreen", config, "1024x768");
    }
}

const char* XWorkerVar = "TW_WINDOW_MANAGER_WORKER";

// How often each screen opens in a row.
constexpr int Openings = 3;

// The frame of `f` as the X server shows it lies in `area`: at once when the
// window manager has framed it, and again once the fitting that follows a
// showing has had its first looks.
void expectFramedWithin(ui::Form& f, const QRect& area, const std::string& what) {
    const quintptr id = f.winId();
    QElapsedTimer t;
    t.start();
    test::XPlacement p;
    while (!(p = test::xPlacement(id)).framed && t.elapsed() < 5000) QTest::qWait(10);
    ASSERT_TRUE(p.framed) << what << " was not framed by the window manager";
    EXPECT_TRUE(area.contains(p.frame)) << what << " opened with its frame at " << test::describe(p.frame)
                                        << ", the window at " << test::describe(p.client);
    QTest::qWait(300);
    p = test::xPlacement(id);
    EXPECT_TRUE(area.contains(p.frame)) << what << " went to " << test::describe(p.frame) << ", the window at "
                                        << test::describe(p.client);
}

TEST(WindowPlacementWorker, RecordAndAmountScreensUnderAWindowManager) {
    if (qEnvironmentVariableIsEmpty(XWorkerVar)) GTEST_SKIP() << "run by WindowPlacementUnderAWindowManager only";
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    test::TempProgramFolder folder;
    test::TempCurrentFolder cwd;
    app::prepareProgramFolder(folder.path());
    auto w2 = db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"));
    w2->Execute("INSERT INTO Employers (EmployerNo, EmployerName1, Pyr_Taxid, IdType) VALUES (1, 'ACME', '123456789', '1')");
    w2->Execute("INSERT INTO Employees (EmployeeNo, EmployerNo, LastName, FirstName, SSN) "
                "VALUES (5, 1, 'SMITH', 'JOHN', '111223333')");
    auto p = db::DBEngine::OpenDatabase(folder.file("db1099.mdb"));
    p->Execute("INSERT INTO Payers (PayerNo, PayerName1, Pyr_IDType, Pyr_Taxid) VALUES (1, 'ACME', '1', '123456789')");
    p->Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId) "
               "VALUES (10, 1, 'DOE JANE', '2', '111223333')");
    auto previous = ui::installDialogService(std::unique_ptr<ui::DialogService>(new test::LenientDialogs));
    app::registerScreens();
    const QRect area = test::availableArea();
    const QStringList records = {screens::frmEmployersDE, screens::frmEmployeesDE, screens::frmW2DollarsDE,
                                 screens::frm1099PayersDE, screens::frm1099PayeesDE};
    for (int opening = 1; opening <= Openings; ++opening) {
        const std::string nth = " (opening " + std::to_string(opening) + ")";
        // Loaded anew each time, but for the last opening, which shows the
        // record screens hidden by the one before again.
        for (const QString& n : records) {
            ui::Form* f = ui::Forms::getByName(n);
            ASSERT_NE(f, nullptr);
            f->Show();
            expectFramedWithin(*f, area, n.toStdString() + nth);
        }
        ui::Form* payees = ui::Forms::getByName(screens::frm1099PayeesDE);
        for (const f1099::PayeeZoomTarget& t : f1099::payeeZoomTable()) {
            payees->Show();
            test::settleEvents();
            f1099::openPayeeAmountScreen(*payees, t, 1, 10);
            ui::Form* s = ui::Forms::findByName(QString::fromLatin1(t.screen));
            ASSERT_NE(s, nullptr) << t.screen;
            expectFramedWithin(*s, area, std::string(t.screen) + nth);
        }
        // Settled: every window shown still lies on the screen.
        QTest::qWait(800);
        for (ui::Form* f : ui::Forms::all()) {
            if (!f->isVisible()) continue;
            const test::XPlacement x = test::xPlacement(f->winId());
            EXPECT_TRUE(x.framed && area.contains(x.frame))
                << f->name().toStdString() << nth << " settled with its frame at " << test::describe(x.frame);
        }
        if (opening == Openings - 1) {
            for (ui::Form* f : ui::Forms::all()) f->Hide();
        } else {
            ui::Forms::unloadAll();
        }
        test::settleEvents();
    }
    ui::Forms::unloadAll();
    test::settleEvents();
    ui::installDialogService(std::move(previous));
}

// The worker on a display of its own, an X server with the openbox window
// manager, at each size. The programs it needs are installed by the test
// scripts: a machine without them fails the test, naming them.
class WindowPlacementUnderAWindowManager : public ::testing::TestWithParam<const char*> {};

TEST_P(WindowPlacementUnderAWindowManager, RecordAndAmountScreensOpenWithTheirWholeFramesOnTheScreen) {
    const QStringList missing = test::missingXPrograms();
    ASSERT_TRUE(missing.isEmpty()) << "the window placement test runs on an X server of its own under openbox; "
                                      "not installed: "
                                   << missing.join(QStringLiteral(", ")).toStdString()
                                   << " (./run-tests.sh installs them)";
    test::XDisplay display(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(display.ready()) << display.failure().toStdString();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), display.name());
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("TW_SCREEN"), QString::fromLatin1(GetParam()));
    test::expectWorkerPassesIn(XWorkerVar, "WindowPlacementWorker.RecordAndAmountScreensUnderAWindowManager", env);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowPlacementUnderAWindowManager, ::testing::Values("1280x1024", "1024x768"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
}  // namespace tw
