// Every screen of the program against the available area of the screen the
// tests run on (CTest runs these at 1280 x 1024 and 1024 x 768 as well): the
// window lies wholly on the screen, its command buttons show whole, and a
// design larger than the window scrolls to every control it holds.
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "f1099/print/FormPrintConfig.h"
#include "f1099/records/ZoomDispatch.h"
#include "platform/core/VbError.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "printing/PrintPrompts.h"
#include "platform/db/Database.h"
#include "shell/ScreenColor.h"
#include "shell/ScreenNames.h"
#include "support/LenientDialogs.h"
#include "support/ScreenFit.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QFontInfo>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QKeySequence>
#include <cmath>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace tw {
namespace {

class ScreensFit : public ::testing::Test {
protected:
    void SetUp() override {
        app::prepareProgramFolder(folder.path());
        auto w2 = db::DBEngine::OpenDatabase(folder.file("zevudu.mdb"));
        w2->Execute("INSERT INTO Employers (EmployerNo, EmployerName1, Pyr_Taxid, IdType, StateId) "
                    "VALUES (1, 'ACME WORKS', '123456789', '1', 'CT1234')");
        w2->Execute("INSERT INTO Employees (EmployeeNo, EmployerNo, LastName, FirstName, SSN) "
                    "VALUES (5, 1, 'SMITH', 'JOHN', '111223333')");
        auto p = db::DBEngine::OpenDatabase(folder.file("db1099.mdb"));
        p->Execute("INSERT INTO Payers (PayerNo, PayerName1, Pyr_IDType, Pyr_Taxid, StateID) "
                   "VALUES (1, 'ACME SUPPLY', '1', '123456789', 'CT123')");
        p->Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId, PayeeAcctNo) "
                   "VALUES (10, 1, 'DOE JANE', '2', '111223333', 'A-1')");
        answers = new test::LenientDialogs;
        previous = ui::installDialogService(std::unique_ptr<ui::DialogService>(answers));
        app::registerScreens();
    }
    void TearDown() override {
        ui::Forms::unloadAll();
        test::settleEvents();
        ui::installDialogService(std::move(previous));
    }
    static void settle() {
        for (int i = 0; i < 3; ++i) test::settleEvents();
    }

    // Shows every screen of the program in turn, as it opens, and runs
    // `check` on each one that shows. The record screens that the others
    // read their current rows from stay loaded throughout.
    void onEveryScreen(const std::function<void(ui::Form&)>& check) {
        const QStringList neighbours = {screens::frmEmployersDE, screens::frmEmployeesDE, screens::frm1099PayersDE,
                                        screens::frm1099PayeesDE};
        for (const QString& n : neighbours) ui::Forms::getByName(n)->Show();
        settle();
        const QStringList names = ui::Forms::factoryNames();
        ASSERT_GT(names.size(), 60);
        for (const QString& n : names) {
            SCOPED_TRACE(n.toStdString());
            ui::Form* f = ui::Forms::getByName(n);
            ASSERT_NE(f, nullptr);
            f->Show();
            settle();
            if (f->isVisible()) check(*f);
            if (!neighbours.contains(n) && ui::Forms::findByName(n)) f->Unload();
            settle();
            for (const QString& b : neighbours)
                if (!ui::Forms::findByName(b)) ui::Forms::getByName(b)->Show();
            settle();
        }
    }

    test::TempProgramFolder folder;
    test::TempCurrentFolder cwd;
    test::LenientDialogs* answers = nullptr;
    std::unique_ptr<ui::DialogService> previous;
};

TEST_F(ScreensFit, EveryScreenLiesOnTheScreenWithItsCommandsInViewAndScrollsToEveryControl) {
    TW_SKIP_ON_A_SMALL_SCREEN();
    onEveryScreen([](ui::Form& f) {
        test::expectFitsTheScreen(f);
        test::expectFocusedFieldsInView(f);
    });
}

// Every control of every screen draws with a Liberation face, fixed pitch
// only where the screen asks for the typewriter face, so that the screens
// look alike on every machine the set-up scripts prepared.
TEST_F(ScreensFit, EveryControlOfEveryScreenDrawsWithALiberationFace) {
    for (const QString& n : ui::Forms::factoryNames()) {
        SCOPED_TRACE(n.toStdString());
        ui::Form* f = ui::Forms::getByName(n);
        ASSERT_NE(f, nullptr);
        f->Show();
        settle();
        QList<QWidget*> widgets = f->findChildren<QWidget*>();
        widgets.prepend(f);
        for (QWidget* w : widgets) {
            const QFontInfo drawn(w->font());
            const std::string what = w->metaObject()->className() + std::string(" ") + w->objectName().toStdString();
            EXPECT_TRUE(drawn.family().startsWith(QLatin1String("Liberation "))) << what << ": " << drawn.family().toStdString();
            EXPECT_EQ(drawn.fixedPitch(), drawn.family() == QLatin1String("Liberation Mono")) << what;
        }
        if (ui::Forms::findByName(n)) f->Unload();
        settle();
    }
}

// The payer, payee and employee screens shown again lower down, as a window
// system places a window it opens anew, open wholly on the screen.
TEST_F(ScreensFit, RecordScreensShownAgainLowerDownLieOnTheScreen) {
    TW_SKIP_ON_A_SMALL_SCREEN();
    for (const char* n : {screens::frmEmployersDE, screens::frm1099PayersDE}) ui::Forms::getByName(n)->Show();
    for (const char* n : {screens::frm1099PayersDE, screens::frm1099PayeesDE, screens::frmEmployeesDE}) {
        SCOPED_TRACE(n);
        ui::Form* f = ui::Forms::getByName(QString::fromLatin1(n));
        f->Show();
        settle();
        f->Hide();
        f->move(f->x(), 117);
        f->Show();
        settle();
        EXPECT_TRUE(test::availableArea().contains(f->frameGeometry())) << test::describe(f->frameGeometry());
    }
}

// Every control on the scroll page of `f`, each field and its caption, lies
// within the width the page shows, and the page has no sideways scroll bar.
void expectNoSidewaysScrolling(ui::Form& f) {
    SCOPED_TRACE(f.name().toStdString());
    auto* page = f.findChild<ui::ScrollPage*>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->horizontalScrollBar()->isVisible())
        << "a sideways scroll bar over " << page->widget()->width() << " pixels in " << page->viewport()->width();
    for (QWidget* w : page->widget()->findChildren<QWidget*>()) {
        ui::Control* c = ui::Control::of(w);
        if (!c || c->widget() != w || !w->isVisibleTo(&f)) continue;
        const QRect onPage(w->mapTo(page->viewport(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(onPage.left() >= 0 && onPage.right() < page->viewport()->width())
            << w->objectName().toStdString() << " at " << test::describe(onPage) << " in a page "
            << page->viewport()->width() << " wide";
    }
}

// The amount screens of every form type, the W-2 record screens and the
// payee screen show every box and its caption without sideways scrolling
// (CTest shows them at 1280 x 1024 and 1024 x 768): where a screen has no
// room for its lines of boxes as designed, they go on under themselves.
TEST_F(ScreensFit, AmountW2AndPayeeScreensShowEveryBoxAndItsCaptionWithoutSidewaysScrolling) {
    TW_SKIP_ON_A_SMALL_SCREEN();
    test::availableArea();
    for (const char* n : {screens::frmEmployersDE, screens::frmEmployeesDE, screens::frmW2DollarsDE,
                          screens::frm1099PayersDE, screens::frm1099PayeesDE}) {
        ui::Form* f = ui::Forms::getByName(QString::fromLatin1(n));
        f->Show();
        settle();
        expectNoSidewaysScrolling(*f);
    }
    ui::Form* payees = ui::Forms::getByName(screens::frm1099PayeesDE);
    for (const f1099::PayeeZoomTarget& t : f1099::payeeZoomTable()) {
        SCOPED_TRACE(t.formType);
        payees->Show();
        settle();
        f1099::openPayeeAmountScreen(*payees, t, 1, 10);
        settle();
        ui::Form* s = ui::Forms::findByName(QString::fromLatin1(t.screen));
        ASSERT_NE(s, nullptr);
        expectNoSidewaysScrolling(*s);
        s->Unload();
        settle();
    }
}

// The contrast of two colours, 1 (the same) to 21 (black on white).
double contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What `w` is drawn on: its own background where it fills it, else that of
// the nearest parent that does, else its window's.
QColor drawnOn(const QWidget& w) {
    for (const QWidget* p = &w; p; p = p->parentWidget())
        if (p->autoFillBackground() || p->isWindow()) return p->palette().color(p->backgroundRole());
    return w.palette().color(QPalette::Window);
}

// Every check box, option button and label of every screen reads on what it
// stands on, enabled or not, and a check box's box stands out from it.
TEST_F(ScreensFit, EveryCheckBoxOptionAndLabelReadsOnTheScreenColour) {
    // The screens take the colour settings a prepared program folder holds.
    for (const QString& file : {shell::W2ColorFile, shell::ColorFile1099})
        cwd.write(file, shell::screenColorFileText(ui::color::DesignColor));
    onEveryScreen([](ui::Form& f) {
        for (QWidget* w : f.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&f)) continue;
            const bool box = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
            auto* label = qobject_cast<QLabel*>(w);
            if (!box && !(label && !label->text().trimmed().isEmpty() && label->pixmap().isNull())) continue;
            const QString text = box ? qobject_cast<QAbstractButton*>(w)->text() : label->text();
            const std::string what = w->objectName().toStdString() + " \"" + text.left(40).toStdString() + "\"";
            const QColor on = drawnOn(*w);
            // Labels, check boxes and option buttons draw their text in the window text colour.
            const QColor ink = w->palette().color(QPalette::WindowText);
            EXPECT_GE(contrast(ink, on), 3.0) << what << ": " << ink.name().toStdString() << " on "
                                              << on.name().toStdString();
            if (box) {
                EXPECT_GE(contrast(w->palette().color(QPalette::Base), on), 1.5)
                    << "the box of " << what << ": " << w->palette().color(QPalette::Base).name().toStdString()
                    << " on " << on.name().toStdString();
            }
        }
    });
}

// The face of `w` as drawn: its most frequent colour inside its frame.
QColor faceOf(QWidget& w) {
    const QImage face = w.grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 3; y < face.height() - 3; ++y)
        for (int x = 3; x < face.width() - 3; ++x) ++counts[face.pixel(x, y)];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? QColor() : QColor(most->first);
}

// A field with the focus is told apart from the screen behind it and from
// the fields without the focus.
void expectShowsTheFocus(QWidget& w) {
    const QColor face = faceOf(w), behind = ui::colorBehind(w);
    const QColor window = ui::toQColor(ui::color::SysWindowBackground);
    const std::string what = w.objectName().toStdString() + " " + face.name().toStdString();
    EXPECT_GE(ui::colorDistance(face, behind), ui::FocusStandsOut) << what << " on " << behind.name().toStdString();
    EXPECT_GE(ui::colorDistance(face, window), 25) << what << " beside fields of " << window.name().toStdString();
}

// Screen colours the colour screens can set: the design colour, light yellow
// (the fields' focus colour), yellow (the payee TIN's), cream, white, the
// light blue of the focus on yellowish screens, grey and navy.
const ui::VbColor ScreenColours[] = {ui::color::DesignColor, ui::color::FocusHighlight, ui::color::Yellow, 0xCCFFFF,
                                     ui::color::White,       ui::color::FocusOnYellow,  0xC0C0C0,          0x800000};

// Whatever colour the screens have, each screen opens with the focus on its
// first field shown (the focus colour, which stands out from the screen and
// from the other fields), and so do the payee screen's pick list, check box
// and yellow TIN field when they take it.
TEST_F(ScreensFit, EachScreenOpensWithItsFirstFieldShowingTheFocusOnEveryScreenColour) {
    for (const ui::VbColor colour : ScreenColours) {
        SCOPED_TRACE(ui::toQColor(colour).name().toStdString());
        for (const QString& file : {shell::W2ColorFile, shell::ColorFile1099})
            cwd.write(file, shell::screenColorFileText(colour));
        int fields = 0;
        onEveryScreen([&fields](ui::Form& f) {
            f.activateWindow();
            settle();
            QWidget* w = QApplication::focusWidget();
            if (!w || w->window() != &f || !(qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))) return;
            SCOPED_TRACE(f.name().toStdString());
            expectShowsTheFocus(*w);
            ++fields;
        });
        EXPECT_GT(fields, 10) << "screens that open on an entry field";
        ui::Form* payees = ui::Forms::getByName(screens::frm1099PayeesDE);
        payees->Show();
        settle();
        for (const char* name : {"CSComboBox1", "Check1", "mskPayeeTaxId"}) {
            ui::Control* c = payees->control(QString::fromLatin1(name));
            c->widget()->setEnabled(true);
            c->SetFocus();
            settle();
            expectShowsTheFocus(*c->widget());
        }
        ui::Forms::unloadAll();
        settle();
    }
}

// Every check box and option button of every screen shows the focus as the
// entry fields do, in the focus colour that stands out from the screen
// colour, and gives it up with the focus.
TEST_F(ScreensFit, EveryCheckBoxAndOptionButtonShowsTheFocusOnEveryScreenColour) {
    for (const ui::VbColor colour : {ui::color::DesignColor, ui::color::FocusHighlight, ui::VbColor(0x800000)}) {
        SCOPED_TRACE(ui::toQColor(colour).name().toStdString());
        for (const QString& file : {shell::W2ColorFile, shell::ColorFile1099})
            cwd.write(file, shell::screenColorFileText(colour));
        int boxes = 0;
        onEveryScreen([&boxes](ui::Form& f) {
            f.activateWindow();
            settle();
            QWidget* before = nullptr;
            for (QWidget* w : f.findChildren<QWidget*>()) {
                if (!(qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))) continue;
                ui::Control* c = ui::Control::of(w);
                if (!c || c->widget() != w || !w->isEnabled() || !w->isVisibleTo(&f)) continue;
                try {
                    c->SetFocus();
                } catch (const VbError&) {
                    continue;
                }
                settle();
                if (!c->hasScreenFocus()) continue;  // a screen that sends the focus on
                SCOPED_TRACE(f.name().toStdString());
                expectShowsTheFocus(*w);
                const QColor focus = faceOf(*w);
                if (before && !ui::Control::of(before)->hasScreenFocus()) {
                    EXPECT_NE(faceOf(*before), focus) << before->objectName().toStdString() << " keeps the focus colour";
                }
                before = w;
                ++boxes;
            }
        });
        EXPECT_GT(boxes, 60) << "check boxes and option buttons that took the focus";
        ui::Forms::unloadAll();
        settle();
    }
}

// The print forms, the print selection, the state-id repair screen and the
// backup menus show their whole titles, labels and captions in the screen's
// font.
using ScreenTexts = ScreensFit;

TEST_F(ScreenTexts, PrintFormsRepairAndBackupScreensShowTheirWholeTexts) {
    QStringList names = {screens::frm1099PrintSelect, screens::FixaStateId, screens::frmBackup, screens::frmBackup1099};
    for (const f1099::FormPrintConfig* c : f1099::formPrintConfigs())
        names << QString::fromLatin1(c->payerScreen.name) << QString::fromLatin1(c->payeeScreen.name);
    for (const QString& n : names) {
        ui::Form* f = ui::Forms::getByName(n);
        ASSERT_NE(f, nullptr) << n.toStdString();
        f->Show();
        settle();
        test::expectTextsFit(*f);
        f->Unload();
        settle();
    }
}

TEST_F(ScreenTexts, TheBackupMenusButtonsHaveTheirKeys) {
    for (const auto& [screen, keys] : {std::pair<const char*, QStringList>{screens::frmBackup, {"Alt+B", "Alt+R", "Alt+E"}},
                                       {screens::frmBackup1099, {"Alt+B", "Alt+R", "Alt+E"}}}) {
        SCOPED_TRACE(screen);
        ui::Form* f = ui::Forms::getByName(QString::fromLatin1(screen));
        QStringList found;
        for (ui::CommandButton* b : f->findChildren<ui::CommandButton*>())
            found << QKeySequence::mnemonic(b->Caption()).toString();
        found.sort();
        QStringList want = keys;
        want.sort();
        EXPECT_EQ(found, want);
        f->Unload();
        settle();
    }
}

// The pick lists of the record screens (payer and payee TIN type, employee
// state and country, box 12 codes) show the focus as the entry fields do:
// light yellow while they have it, the window colour again after.
using DropDownFocus = ScreensFit;

TEST_F(DropDownFocus, PickListsTurnLightYellowWithTheFocus) {
    const std::pair<const char*, std::vector<const char*>> lists[] = {
        {screens::frm1099PayersDE, {"CSComboBox1"}},
        {screens::frm1099PayeesDE, {"CSComboBox1"}},
        {screens::frmEmployeesDE, {"CSComboBox2"}},
        {screens::frmW2DollarsDE, {"CSComboBox1", "CSComboBox2", "CSComboBox4", "CSComboBox3"}},
    };
    for (const char* n : {screens::frmEmployersDE, screens::frm1099PayersDE}) ui::Forms::getByName(n)->Show();
    for (const auto& [screen, combos] : lists) {
        SCOPED_TRACE(screen);
        ui::Form* f = ui::Forms::getByName(QString::fromLatin1(screen));
        f->Show();
        settle();
        for (const char* name : combos) {
            SCOPED_TRACE(name);
            auto* combo = dynamic_cast<ui::ComboBox*>(f->control(QString::fromLatin1(name)));
            ASSERT_NE(combo, nullptr);
            combo->setEnabled(true);
            combo->SetFocus();
            settle();
            EXPECT_EQ(combo->BackColor(), ui::color::FocusHighlight);
            // What the screen shows: the face of the list is light yellow.
            const QImage face = combo->grab().toImage();
            const QColor middle = face.pixelColor(face.width() / 3, face.height() / 2);
            EXPECT_GT(middle.red(), 230);
            EXPECT_GT(middle.green(), 230);
            EXPECT_LT(middle.blue(), 200) << "the face is " << middle.name().toStdString();
            f->control(QStringLiteral("cmdClose"))->SetFocus();
            settle();
            EXPECT_EQ(combo->BackColor(), ui::color::SysWindowBackground);
        }
    }
}

// The Tax Year and Payment Year lists of the two filing screens show the
// focus the same way: light yellow faces while they have it.
TEST_F(DropDownFocus, TheFilingScreensYearListsTurnLightYellowWithTheFocus) {
    auto light = [](QWidget& list) {
        const QImage face = list.grab().toImage();
        const QColor middle = face.pixelColor(face.width() / 3, face.height() / 2);
        return middle.red() > 230 && middle.green() > 230 && middle.blue() < 200;
    };
    for (const auto& [screen, close] : {std::pair{screens::Magnet1W2, "cmdClose"}, std::pair{screens::Magnet1, "Command1"}}) {
        SCOPED_TRACE(screen);
        ui::Form* f = ui::Forms::getByName(QString::fromLatin1(screen));
        f->Show();
        settle();
        f->activateWindow();
        settle();
        QWidget* list = f->control(QStringLiteral("Combo1"))->widget();
        f->control(QStringLiteral("Combo1"))->SetFocus();
        settle();
        EXPECT_TRUE(light(*list)) << "with the focus";
        f->control(QString::fromLatin1(close))->SetFocus();
        settle();
        EXPECT_FALSE(light(*list)) << "after it";
        f->Unload();
        settle();
    }
}

}  // namespace
}  // namespace tw


namespace tw {
namespace {

// ---- The keyboard road ----

using KeyboardRoad = ScreensFit;

// What Tab stops at: the control itself, or for an option button its group
// (Tab enters a group at its selected option and the arrow keys move within
// it, so a group is one stop).
QObject* stopOf(QWidget* w) {
    if (auto* r = qobject_cast<QRadioButton*>(w))
        return r->group() ? static_cast<QObject*>(r->group()) : static_cast<QObject*>(r->parentWidget());
    return w;
}

std::string nameOf(QObject* stop) {
    if (auto* g = qobject_cast<QButtonGroup*>(stop)) {
        QStringList names;
        for (QAbstractButton* b : g->buttons()) names << b->objectName();
        return "the options " + names.join(QLatin1Char('/')).toStdString();
    }
    return stop->objectName().toStdString() + " (" + stop->metaObject()->className() + ")";
}

// Every stop of `f` as it shows: each control that shows, is enabled and
// takes the focus by Tab, and each group of options that shows.
QSet<QObject*> tabStops(ui::Form& f) {
    QSet<QObject*> stops;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&f) || !w->isEnabled() || w->focusProxy()) continue;
        if (qobject_cast<QRadioButton*>(w) || (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) stops << stopOf(w);
    }
    return stops;
}

// Presses `key` from the control that has the focus until every stop was
// reached (or twice round); the focus stays on the screen throughout.
QSet<QObject*> walk(ui::Form& f, Qt::Key key, const QSet<QObject*>& stops) {
    QSet<QObject*> reached;
    for (int i = 0; i < 2 * stops.size() + 4; ++i) {
        QWidget* now = QApplication::focusWidget();
        if (!now || now->window() != &f) {
            ADD_FAILURE() << (key == Qt::Key_Tab ? "Tab" : "Shift+Tab") << " took the focus off the screen";
            break;
        }
        reached << stopOf(now);
        if (reached.contains(stops)) break;
        QTest::keyClick(now, key);
        for (int k = 0; k < 3; ++k) test::settleEvents();
    }
    return reached;
}

// Tab and Shift+Tab reach every control and every group of options of every
// screen, as it opens (CTest walks them at 1280 x 1024 and 1024 x 768 too).
TEST_F(KeyboardRoad, TabAndShiftTabReachEveryControlAndOptionGroupOfEveryScreen) {
    onEveryScreen([](ui::Form& f) {
        const QSet<QObject*> stops = tabStops(f);
        if (stops.isEmpty()) return;
        f.activateWindow();
        settle();
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
            QWidget* start = QApplication::focusWidget();
            if (!start || start->window() != &f) {
                for (QWidget* w : f.findChildren<QWidget*>())
                    if (stops.contains(stopOf(w)) && w->isVisibleTo(&f) && w->isEnabled()) {
                        w->setFocus(Qt::OtherFocusReason);
                        break;
                    }
                settle();
            }
            const QSet<QObject*> reached = walk(f, key, stops);
            for (QObject* s : stops) EXPECT_TRUE(reached.contains(s)) << nameOf(s) << " is never reached";
        }
    });
}

// The captions a user reads every season, spelt right.
TEST_F(ScreenTexts, CaptionsAreSpeltRight) {
    struct Case {
        const char* screen;
        const char* control;  // nullptr: the window title
        const char* text;
    } cases[] = {
        {screens::frmResW2Dialog, nullptr, "Restore backed up W-2 data"},
        {screens::frmResW2Dialog, "Label4",
         "(3)  Click on OK to begin the restoration. Click on Cancel to cancel without restoring backed up data. "
         "Click on Exit to exit this screen."},
        {screens::Magnet1W2, "Option10", "No, this is the first time it is being submitted."},
        {screens::Magnet1W2, "Frame5", "(5) Select the Employer(s) to be filed electronically"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        ui::Form* f = ui::Forms::getByName(QString::fromLatin1(c.screen));
        ASSERT_NE(f, nullptr);
        QString shown = f->Caption();
        if (c.control) {
            QWidget* w = f->control(QString::fromLatin1(c.control))->widget();
            if (auto* b = qobject_cast<QAbstractButton*>(w)) shown = b->text();
            else if (auto* l = qobject_cast<QLabel*>(w)) shown = l->text();
            else if (auto* g = qobject_cast<QGroupBox*>(w)) shown = g->title();
        }
        EXPECT_EQ(shown.toStdString(), c.text);
        f->Unload();
        settle();
    }
}

// The department box and a long message lie within the screen with their
// whole prompts and buttons (CTest shows them at 1024 x 768 too): a long
// prompt wraps.
TEST_F(ScreenTexts, BoxesLieWithinTheScreenAndShowTheirWholePrompt) {
    const QRect area = test::availableArea();
    const QString department = printing::departmentInput(printing::w2DepartmentPrompt());
    ASSERT_TRUE(department.startsWith("Please enter the Department No. / Name")) << department.toStdString();
    const QString longTitle = QStringLiteral("Caution: Output file already exists! ") + QString(8, QLatin1Char('X'));
    std::vector<std::unique_ptr<QDialog>> boxes;
    boxes.push_back(ui::QtDialogService::buildInputBox({department, QStringLiteral("Enter a Department No. or Name"), {}}));
    boxes.push_back(ui::QtDialogService::buildInputBox(
        {department + QLatin1Char(' ') + department, longTitle + longTitle + longTitle, {}}));
    boxes.push_back(ui::QtDialogService::buildMessageBox(
        {department + QLatin1Char(' ') + department + QLatin1Char(' ') + department, ui::mb::OKCancel,
         longTitle + longTitle + longTitle + longTitle}));
    for (auto& box : boxes) {
        SCOPED_TRACE(box->windowTitle().toStdString());
        box->show();
        settle();
        EXPECT_TRUE(area.contains(box->frameGeometry()))
            << "box " << test::describe(box->frameGeometry()) << " area " << test::describe(area);
        for (QLabel* l : box->findChildren<QLabel*>())
            if (l->text().size() > 100) {
                EXPECT_TRUE(test::shownWhole(*l)) << "the prompt shows only " << test::describe(ui::shownPart(*l));
                EXPECT_LE(l->heightForWidth(l->width()), l->height()) << "every line of the prompt shows";
            }
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->isVisible()) {
                EXPECT_TRUE(test::shownWhole(*b)) << b->text().toStdString();
            }
        box->hide();
    }
}

}  // namespace
}  // namespace tw
