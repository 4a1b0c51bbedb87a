// Every screen of the program against the available area of the screen the
// tests run on (CTest runs these at 1280 x 1024 and 1024 x 768 as well): the
// window lies wholly on the screen, its command buttons show whole, and a
// design larger than the window scrolls to every control it holds.
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "f1099/print/FormPrintConfig.h"
#include "platform/ui/Controls.h"
#include "platform/db/Database.h"
#include "shell/ScreenNames.h"
#include "support/LenientDialogs.h"
#include "support/ScreenFit.h"
#include "support/TempFolder.h"

#include <QFontInfo>
#include <QKeySequence>
#include <gtest/gtest.h>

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

    test::TempProgramFolder folder;
    test::TempCurrentFolder cwd;
    test::LenientDialogs* answers = nullptr;
    std::unique_ptr<ui::DialogService> previous;
};

TEST_F(ScreensFit, EveryScreenLiesOnTheScreenWithItsCommandsInViewAndScrollsToEveryControl) {
    TW_SKIP_ON_A_SMALL_SCREEN();
    // The record screens that the others read their current rows from stay
    // loaded throughout.
    const QStringList neighbours = {screens::frmEmployersDE, screens::frmEmployeesDE, screens::frm1099PayersDE,
                                    screens::frm1099PayeesDE};
    for (const QString& n : neighbours) ui::Forms::getByName(n)->Show();
    settle();
    QStringList names = ui::Forms::factoryNames();
    ASSERT_GT(names.size(), 60);
    for (const QString& n : names) {
        SCOPED_TRACE(n.toStdString());
        ui::Form* f = ui::Forms::getByName(n);
        ASSERT_NE(f, nullptr);
        f->Show();
        settle();
        if (f->isVisible()) {
            test::expectFitsTheScreen(*f);
            test::expectFocusedFieldsInView(*f);
        }
        if (!neighbours.contains(n) && ui::Forms::findByName(n)) f->Unload();
        settle();
        for (const QString& b : neighbours)
            if (!ui::Forms::findByName(b)) ui::Forms::getByName(b)->Show();
        settle();
    }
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
    for (const QString& n : {screens::frmEmployersDE, screens::frm1099PayersDE}) ui::Forms::getByName(n)->Show();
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

}  // namespace
}  // namespace tw
