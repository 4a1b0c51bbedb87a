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
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "shell/ScreenNames.h"
#include "support/LenientDialogs.h"
#include "support/ScreenFit.h"
#include "support/TempFolder.h"
#include "support/Worker.h"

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

}  // namespace
}  // namespace tw
