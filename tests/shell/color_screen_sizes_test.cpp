// The colour screens on the screen the tests run on (CTest runs these at
// 1280 x 1024 and 1024 x 768): the instructions can be read while the user
// chooses a colour, the colour chart opening beside them, and the W-2
// screen's stay in view until the colour is saved.
#include "shell/ColorScreens.h"
#include "shell/CounterReset.h"
#include "shell/Menus.h"
#include "shell/ScreenColor.h"
#include "support/CurrentFolder.h"
#include "support/ScreenFit.h"
#include "support/ScriptedDialogs.h"

#include <QColorDialog>
#include <gtest/gtest.h>

namespace tw::shell {
namespace {

// The scripted boxes, taking note of what the screen asks the colour dialog
// to leave in sight and of what shows while it is open.
class ChartWatch : public test::ScriptedDialogs {
public:
    ColorScreen* screen = nullptr;
    QRect inSight;
    ui::VbColor startedOn = 0;
    bool instructionsShown = false;
    bool chooseColorBeside(ui::VbColor initial, ui::VbColor& chosen, const QRect& sight) override {
        inSight = sight;
        startedOn = initial;
        instructionsShown = screen && screen->Label2.isVisible();
        return ScriptedDialogs::chooseColor(initial, chosen);
    }
};

// The instructions as the screen shows them, on the screen.
QRect instructionsShown(ColorScreen& f) {
    const int h = std::min(f.Label2.height(), f.Label2.heightForWidth(f.Label2.width()));
    return QRect(f.Label2.mapToGlobal(QPoint(0, 0)), QSize(f.Label2.width(), h));
}

// The instructions can be read while the colour is chosen, and the chart
// opens on the colour the screens have (light yellow here), not on black.
TEST(ScreenSizes, TheColourScreensInstructionsCanBeReadWhileTheColourIsChosen) {
    TW_SKIP_ON_A_SMALL_SCREEN();
    registerShellScreens();
    registerColorAndCounterScreens();
    const QRect area = test::availableArea();
    for (const char* name : {"frmColorW2", "frmCommon"}) {
        SCOPED_TRACE(name);
        test::TempCurrentFolder cwd;
        cwd.write(std::string(name) == "frmColorW2" ? W2ColorFile : ColorFile1099, " 8454143\r\n");
        ChartWatch dlg;
        auto* f = dynamic_cast<ColorScreen*>(ui::Forms::getByName(QString::fromLatin1(name)));
        ASSERT_NE(f, nullptr);
        dlg.screen = f;
        f->Show();
        for (int i = 0; i < 3; ++i) test::settleEvents();
        test::expectFitsTheScreen(*f);
        test::expectTextsFit(*f);
        const bool w2 = std::string(name) == "frmColorW2";
        EXPECT_EQ(f->Label2.isVisible(), w2) << "the W-2 screen's instructions are there from the start";
        if (w2) {
            for (QWidget* other : std::initializer_list<QWidget*>{&f->Label1, &f->Label3, &f->Command1, &f->cmdSave})
                EXPECT_FALSE(f->Label2.geometry().intersects(other->geometry())) << other->objectName().toStdString();
        }

        dlg.color(true, 255);
        f->Command1.Press();
        EXPECT_TRUE(dlg.instructionsShown) << "shown while the chart is open";
        EXPECT_EQ(dlg.inSight, instructionsShown(*f));
        EXPECT_EQ(f->Label2.isVisible(), w2) << "after OK the W-2 instructions stay to say how to save";

        // The chart as the program opens it lies on the screen beside the
        // instructions, covering none of them.
        EXPECT_EQ(dlg.startedOn, 8454143);
        std::unique_ptr<QColorDialog> chart = ui::QtDialogService::buildColorDialog(dlg.startedOn, dlg.inSight, f);
        EXPECT_EQ(chart->currentColor(), QColor(0xff, 0xff, 0x80)) << chart->currentColor().name().toStdString();
        chart->show();
        for (int i = 0; i < 3; ++i) test::settleEvents();
        EXPECT_TRUE(area.contains(chart->frameGeometry())) << test::describe(chart->frameGeometry());
        EXPECT_FALSE(chart->frameGeometry().intersects(dlg.inSight))
            << "chart " << test::describe(chart->frameGeometry()) << " instructions " << test::describe(dlg.inSight);
        chart.reset();
        f->Unload();
        test::settleEvents();
    }
    ui::Forms::unloadAll();
    test::settleEvents();
}

// Where a window goes so that it leaves a part of the screen uncovered:
// below it, else above, else beside it; where nothing fits, covering the
// least of it.
TEST(ScreenSizes, AWindowIsPlacedClearOfWhatIsToStayInSight) {
    const QRect area(0, 0, 1024, 768);
    const QSize chart(540, 450);
    enum Where { Below, Above, Right, Left };
    struct Case {
        QRect clear;
        Where where;
    } cases[] = {
        {QRect(51, 30, 921, 70), Below},    // across the top
        {QRect(51, 600, 921, 100), Above},  // low down
        {QRect(0, 100, 300, 600), Right},   // tall at the left
        {QRect(700, 100, 324, 600), Left},  // tall at the right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::describe(c.clear));
        const QRect placed(ui::placeClearOf(chart, c.clear, area), chart);
        EXPECT_FALSE(placed.intersects(c.clear));
        EXPECT_TRUE(area.contains(placed)) << test::describe(placed);
        switch (c.where) {
        case Below: EXPECT_GT(placed.top(), c.clear.bottom()); break;
        case Above: EXPECT_LT(placed.bottom(), c.clear.top()); break;
        case Right: EXPECT_GT(placed.left(), c.clear.right()); break;
        case Left: EXPECT_LT(placed.right(), c.clear.left()); break;
        }
        if (c.where == Below || c.where == Above) {
            EXPECT_LE(std::abs(placed.center().x() - c.clear.center().x()), 1) << "centred along what stays in sight";
        }
    }
    // Nowhere to go: on the screen all the same.
    EXPECT_TRUE(area.contains(QRect(ui::placeClearOf(chart, QRect(100, 100, 824, 568), area), chart)));
}

}  // namespace
}  // namespace tw::shell
