/*
 * Builds the start-up screen and the four menus and moves the user between them. The File menu of
 * the start-up screen leads to the W-2 or the 1099 main menu; a main menu leads to a data-entry
 * screen or to its utility menu, and the last button of a menu leaves it. The menu constructors
 * hand their rows to addRows, which makes the buttons; Form_Load then sets place, size and saved
 * colour. Screens are found by name through ui::Forms, and addRows asks once, at construction,
 * whether a row's screen has a factory, so those factories must be registered before the menu is
 * built.
 */
#include "Menus.h"
#include "ScreenColor.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Screen.h"
#include "shell/ScreenNames.h"
#include "platform/core/TaxYear.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

namespace tw::shell {

namespace {
// Title of the three boxes of askBackupReminder, on the 1099 side as well as on the W-2 side.
const QString W2Title = QStringLiteral("BackUp Reminder");

QFont sansBold(double pt) { return ui::screenFont(QStringLiteral("MS Sans Serif"), pt, true); }

void showByName(const QString& name) {
    if (ui::Form* f = ui::Forms::getByName(name)) f->Show();
}
}  // namespace

// ---- Start-up screen ----

frmStartup::frmStartup() : ui::Form(screens::frmStartup) {
    setCaption(QStringLiteral("Tarnwell 1099/W-2") + QString(30, ' ') + QStringLiteral("Tax Year ") + taxYearText());
    setBackColor(ui::color::SysWindowBackground);
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFormW2 = file->addAction(QStringLiteral("Work with Form W2"));
    mnuFormW2->setObjectName(QStringLiteral("mnuFormW2"));
    mnuForm1099 = file->addAction(QStringLiteral("Work with Form 1099"));
    mnuForm1099->setObjectName(QStringLiteral("mnuForm1099"));
    mnuExit = file->addAction(QStringLiteral("Exit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuFormW2, &QAction::triggered, this, [this] { ui::Control::dispatch([this] { mnuFormW2_Click(); }); });
    connect(mnuForm1099, &QAction::triggered, this, [this] { ui::Control::dispatch([this] { mnuForm1099_Click(); }); });
    connect(mnuExit, &QAction::triggered, this, [this] { ui::Control::dispatch([this] { mnuExit_Click(); }); });

    QFont title = ui::screenFont(QStringLiteral("Times New Roman"), 36, true);
    title.setItalic(true);
    lblProduct.setFont(title);
    lblProduct.setAlignment(Qt::AlignCenter);
    lblProduct.setBackColor(ui::color::SysWindowBackground);
    lblProduct.setForeColor(ui::color::SysHighlight);
    lblProduct.setTextInteractionFlags(Qt::NoTextInteraction);
    lblPrompt.setFont(ui::screenFont(QStringLiteral("Times New Roman"), 12));
    lblPrompt.setAlignment(Qt::AlignCenter);
    lblPrompt.setBackColor(ui::color::SysWindowBackground);
}

void frmStartup::Form_Load() {
    const int w = ui::Screen::Width(), h = ui::Screen::Height();
    // The window takes the full screen size but starts 10% in and 5% down: on a screen of 1920 by
    // 1080 it stands at 192, 54 and reaches past the right and bottom edges.
    Move(int(0.1 * w), int(0.05 * h), w, h);
    // Fixed dialog border: the window keeps the size it was given and has no
    // minimise or maximise button.
    setFixedBorder(true);
    const int top = menuBar()->sizeHint().height();
    // The labels span 80% of a window that starts 10% in, so their centre falls at 10% + 40%, the
    // middle of the screen. lblPrompt begins at the height where lblProduct ends.
    lblProduct.setGeometry(0, top + height() / 5, width() * 8 / 10, height() / 6);
    lblPrompt.setGeometry(0, top + height() / 5 + height() / 6, width() * 8 / 10, 40);
}

void frmStartup::mnuFormW2_Click() {
    ui::Forms::get<frmW2MainScreen>().Show();
    // Hidden, not unloaded: the start-up screen stays loaded behind the main menu, whose Exit
    // shows it again when no backup is wanted.
    Hide();
}

void frmStartup::mnuForm1099_Click() {
    ui::Forms::get<frm1099MainScreen>().Show();
    Hide();
}

void frmStartup::mnuExit_Click() {
    // Every loaded screen, shown or hidden, is unloaded; the list shrinks as
    // screens go, and each unloads at most once.
    ui::Forms::unloadAll();
    // unloadAll covers this screen too, so nothing after it may use a member; quit() is static and
    // just tells the event loop to end.
    QCoreApplication::quit();
}

// ---- Menus ----

MenuScreen::MenuScreen(const QString& name, const QString& caption, const QString& colorFile)
    : ui::Form(name), colorFile_(colorFile) {
    setCaption(caption);
    // The design colour is the starting colour; Form_Load of each menu then applies the one saved
    // in colorFile_ to the form and Label1.
    setBackColor(ui::color::DesignColor);
    Label1.setFont(sansBold(12));
    Label1.setAlignment(Qt::AlignCenter);
    Label1.setBackColor(ui::color::DesignColor);
}

// Called once, from the constructor of each menu: it installs the form's layout, and Qt refuses a
// second one. The rows appear in the order given and the last must be the way out. A row with an
// empty "opens" (utility menu, exit) stays enabled whatever is registered.
void MenuScreen::addRows(const std::vector<Row>& rows) {
    auto* lay = new QVBoxLayout(this);
    lay->addStretch(2);
    lay->addWidget(&Label1, 0, Qt::AlignHCenter);
    lay->addSpacing(24);
    for (const Row& r : rows) {
        // The layout makes the form the Qt parent of the button, which deletes it; buttons_ holds
        // plain pointers for lookup.
        auto* b = new ui::CommandButton(this, QString::fromLatin1(r.name), QString::fromUtf8(r.caption));
        b->setToolTipText(QString::fromUtf8(r.toolTip));
        b->setMinimumSize(ui::Screen::twipsToPixelsX(5200), ui::Screen::twipsToPixelsY(540));
        b->setFont(sansBold(9.75));
        b->Click = r.run;
        // A command whose screen is not in the program shows disabled.
        if (!r.opens.isEmpty() && !ui::Forms::hasFactory(r.opens)) b->setEnabled(false);
        lay->addWidget(b, 0, Qt::AlignHCenter);
        lay->addSpacing(10);
        buttons_.push_back(b);
    }
    lay->addStretch(3);
    // The last row becomes the command of the window's close box. Without rows the name stays
    // empty, button() finds nothing and the close box does nothing.
    if (!buttons_.empty()) exitButton_ = buttons_.back()->name();
}

// Letter case is ignored, so "Command4" also finds the exit row of the 1099 utility menu, which is
// named "command4". Gives null when no row has the name.
ui::CommandButton* MenuScreen::button(const QString& name) const {
    for (ui::CommandButton* b : buttons_)
        if (b->name().compare(name, Qt::CaseInsensitive) == 0) return b;
    return nullptr;
}

void MenuScreen::Form_CloseBox() {
    // The close box takes the same path as the exit button, so closing a main menu this way asks
    // the backup reminder too.
    if (ui::CommandButton* b = button(exitButton_)) b->Press();
}

void MenuScreen::openAndHide(const QString& screen) {
    // The menu hides only once the next screen is found and shown; a name that gives no form
    // leaves the user on this menu.
    if (ui::Form* f = ui::Forms::getByName(screen)) {
        f->Show();
        Hide();
    }
}

void MenuScreen::openOver(const QString& screen) { showByName(screen); }

// Yes to the first question, or No to the second, gives false and the user goes on to the start-up
// screen. Only No followed by Yes gives true, after a box that names the button to use. The first
// question has No as its default, so a hasty Enter leads on to the second question and not out.
bool askBackupReminder(const QString& side) {
    const int first = ui::MsgBox(QStringLiteral("Have you Backed Up your %1 data recently?").arg(side),
                                 ui::mb::YesNo | ui::mb::DefaultButton2, W2Title);
    if (first == ui::mb::Yes) return false;
    const int second = ui::MsgBox(QStringLiteral("Do you want to Back Up your %1 data now?").arg(side), ui::mb::YesNo, W2Title);
    if (second != ui::mb::Yes) return false;
    ui::MsgBox(QStringLiteral("Select the BackUp/Restore button on the Utility Menu"), ui::mb::OKOnly, W2Title);
    return true;
}

// ---- W-2 main menu ----

frmW2MainScreen::frmW2MainScreen()
    : MenuScreen(screens::frmW2MainScreen, QStringLiteral("Tarnwell W2 - Main Menu    -    Tax Year ") + taxYearText(),
                 W2ColorFile) {
    setMovable(false);
    addRows({
        {"Command1", "&Enter/Edit/Print Data",
         "Click on this button to Enter, Edit, or Print Employer, Employee, and W-2 Dollar data.",
         [this] { Command1_Click(); }, screens::frmEmployersDE},
        {"cmdUtility", "&Utility Programs",
         "Click on this button to Backup, Restore, Import Prior year W-2 data, Change Screen Colors, Fix State ID "
         "Numbers, or Reset DB Counters.",
         [this] { cmdUtility_Click(); }, QString()},
        {"cmdExit", "E&xit / Close From This Screen", "Click on this button to Exit Tarnwell W2 and return to the first screen.",
         [this] { cmdExit_Click(); }, QString()},
    });
}

void frmW2MainScreen::Form_Load() {
    const int w = ui::Screen::Width(), h = ui::Screen::Height();
    // The first Move gives the size, the second only a new position; the window is then maximised
    // over both.
    Move(0, 0, w, h);
    Move(int(0.1 * w), int(0.1 * h));
    setWindowState(WindowState::Maximized);
    std::optional<VbError> e;
    // The box reads *e, so applyScreenColor has to fill it whenever it returns false. Source and
    // description go into one arg call, so a "%3" inside the source text is not taken for a place
    // to fill.
    if (!applyScreenColor(*this, colorFile_, {&Label1}, &e))
        ui::MsgBox(QStringLiteral("%1 %2 %3").arg(e->number()).arg(e->source(), e->description()));
}

void frmW2MainScreen::cmdUtility_Click() {
    ui::Forms::get<frmW2UtilityMenu>().Show();
    Hide();
}

void frmW2MainScreen::cmdExit_Click() {
    // The question comes while the menu is still loaded, and the answer is kept in a local
    // variable because no member may be used after Unload.
    const bool backupNow = askBackupReminder(QStringLiteral("W-2"));
    Unload();
    if (backupNow) ui::Forms::get<frmW2UtilityMenu>().Show();
    else ui::Forms::get<frmStartup>().Show();
}

// ---- 1099 main menu ----

frm1099MainScreen::frm1099MainScreen()
    : MenuScreen(screens::frm1099MainScreen, QStringLiteral("Tarnwell 1099 - Main Menu    -    Tax Year ") + taxYearText(),
                 ColorFile1099) {
    addRows({
        {"Command1", "&Enter/Edit/Print Data",
         "Click on this button to Enter, Edit, or Print Payer, Payee, and 1099 Dollar data.", [this] { Command1_Click(); },
         screens::frm1099PayersDE},
        {"Command2", "&Utility Programs",
         "Click on this button to Backup, Restore, Convert, and/or Import Prior Year's 1099 data",
         [this] { Command2_Click(); }, QString()},
        {"cmdExit", "E&xit / Close From This Screen",
         "Click on this button to Exit from Tarnwell 1099 and return to the first screen.", [this] { cmdExit_Click(); },
         QString()},
    });
}

void frm1099MainScreen::Form_Load() {
    // There are 1440 twips to an inch: at 96 pixels an inch this is 640 by 480 pixels, the size
    // under the maximised state.
    resize(ui::Screen::twipsToPixelsX(9600), ui::Screen::twipsToPixelsY(7200));
    centreOnScreen();
    setWindowState(WindowState::Maximized);
    std::optional<VbError> e;
    // A missing colour file passes without a box here; the W-2 main menu shows a box for any
    // failure.
    if (!applyScreenColor(*this, colorFile_, {&Label1}, &e) && e->number() != err::FileNotFound)
        ui::MsgBox(QStringLiteral("%1 %2 %3").arg(e->number()).arg(e->source(), e->description()));
}

void frm1099MainScreen::Command2_Click() {
    // This menu unloads before its utility menu opens, where the W-2 main menu merely hides. Only
    // the static Forms::get follows, so no member is used after Unload.
    Unload();
    ui::Forms::get<frm1099UtilityMenu>().Show();
}

void frm1099MainScreen::cmdExit_Click() {
    const bool backupNow = askBackupReminder(QStringLiteral("1099"));
    Unload();
    if (backupNow) ui::Forms::get<frm1099UtilityMenu>().Show();
    else ui::Forms::get<frmStartup>().Show();
}

// ---- W-2 utility menu ----

frmW2UtilityMenu::frmW2UtilityMenu()
    : MenuScreen(screens::frmW2UtilityMenu, QStringLiteral("Tarnwell W-2 Utility Menu"), W2ColorFile) {
    setMovable(false);
    // Each screen name stands twice in a row: in the function that opens it and in "opens", which
    // decides whether the button is enabled. Change both together. The counter reset opens over
    // the menu, the other screens replace it.
    addRows({
        {"Command1", "&BackUp / Restore", "Backup and/or Restore Employer, Employee, and Dollar data.",
         [this] { openAndHide(screens::frmBackup); }, screens::frmBackup},
        {"Command3", "&Import Prior Year's Windows Data",
         "Import last year's Employer / Employee name and address information from Tarnwell W-2 for Windows.",
         [this] { openAndHide(screens::frmImportW2); }, screens::frmImportW2},
        {"Command5", "&Change Background Color",
         "Click to change the screen's background color when using the W-2 portion of the program.",
         [this] { openAndHide(screens::frmColorW2); }, screens::frmColorW2},
        {"Command7", "&Fix a State Id Number",
         "Click to fix an Employer's State Tax Id number in Employee and W-2 Dollar records.",
         [this] { openAndHide(screens::FixaStateId); }, screens::FixaStateId},
        {"Command6", "&Reset Database Counters", "Click to reset the database counters to next available number, if need be.",
         [this] { openOver(screens::frmCounterReset); }, screens::frmCounterReset},
        {"Command4", "E&xit / Close From This Screen", "Exit from here and return to the Tarnwell W-2 Main Menu",
         [this] { Command4_Click(); }, QString()},
    });
}

void frmW2UtilityMenu::Form_Load() {
    const int w = ui::Screen::Width(), h = ui::Screen::Height();
    Move(int(0.1 * w), int(0.1 * h), w, int(0.95 * h));
    applyScreenColor(*this, colorFile_, {&Label1});
}

void frmW2UtilityMenu::Command4_Click() {
    Unload();
    ui::Forms::get<frmW2MainScreen>().Show();
}

// ---- 1099 utility menu ----

frm1099UtilityMenu::frm1099UtilityMenu()
    : MenuScreen(screens::frm1099UtilityMenu, QStringLiteral("Tarnwell 1099 - Utility Menu"), ColorFile1099) {
    // Import and counter reset open over this menu and leave it visible; backup and colour hide
    // it. On the W-2 side the import hides its menu.
    addRows({
        {"Command1", "&Backup/Restore", "Backup and/or Restore all Payer, Payee, and 1099 Dollar data.",
         [this] { openAndHide(screens::frmBackup1099); }, screens::frmBackup1099},
        {"Command3", "&Import Prior Year's Windows Data",
         "Import last year's Payer / Payee name and address information from last year's Tarnwell 1099 for Windows.",
         [this] { openOver(screens::frmImport1099); }, screens::frmImport1099},
        {"Command5", "&Change Background Color", "Click to change the background color of the program.",
         [this] { openAndHide(screens::frmCommon); }, screens::frmCommon},
        {"Command6", "&Reset Database Counters", "Click to reset database counters to next available number, if need be.",
         [this] { openOver(screens::frm1099CounterReset); }, screens::frm1099CounterReset},
        {"command4", "E&xit / Close From This Screen", "Exit from here and return to the Tarnwell 1099 Main Menu",
         [this] { command4_Click(); }, QString()},
    });
}

void frm1099UtilityMenu::Form_Load() {
    resize(ui::Screen::twipsToPixelsX(9600), ui::Screen::twipsToPixelsY(7200));
    centreOnScreen();
    setWindowState(WindowState::Maximized);
    applyScreenColor(*this, colorFile_, {&Label1});
}

void frm1099UtilityMenu::command4_Click() {
    // The way back always goes through Forms::get, since the 1099 main menu unloaded itself on the
    // way here.
    Unload();
    ui::Forms::get<frm1099MainScreen>().Show();
}

// Each function makes a new screen when it is called. The data-entry and utility screens that the
// menu rows name are not among these five and need factories of their own, or their buttons show
// disabled.
void registerShellScreens() {
    ui::Forms::registerFactory(screens::frmStartup, [] { return new frmStartup(); });
    ui::Forms::registerFactory(screens::frmW2MainScreen, [] { return new frmW2MainScreen(); });
    ui::Forms::registerFactory(screens::frm1099MainScreen, [] { return new frm1099MainScreen(); });
    ui::Forms::registerFactory(screens::frmW2UtilityMenu, [] { return new frmW2UtilityMenu(); });
    ui::Forms::registerFactory(screens::frm1099UtilityMenu, [] { return new frm1099UtilityMenu(); });
}

}  // namespace tw::shell
