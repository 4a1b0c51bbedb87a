#include "FormPrintScreens.h"

#include "f1099/records/CurrentRecords.h"
#include "f1099/registry/FormTypes.h"
#include "f1099/print/FormPrintRuns.h"
#include "f1099/print/PrintSelect.h"
#include "platform/core/Paths.h"
#include "printing/PrintScreen.h"
#include "shell/ScreenColor.h"
#include "shell/ScreenNames.h"

#include <algorithm>

namespace tw::f1099 {

namespace {
constexpr int ButtonPitch = 600;
constexpr int ButtonHeight = 495;
}  // namespace

FormPrintScreen::FormPrintScreen(const FormPrintConfig& config, const PrintScreenConfig& screen)
    : ui::Form(QString::fromLatin1(screen.name)), config_(config), screen_(screen) {
    setCaption(QString::fromLatin1(screen.caption));
    Move(0, 0, screen.width, screen.height);
    setBackColor(ui::color::DesignColor);
    Label1.setCaption(QString::fromLatin1(screen.label));
    // Wide enough for the label in the screen font.
    Label1.Move(screen.labelLeft, screen.labelTop, screen.width - screen.labelLeft - 240, 255);
    Label1.setBackColor(ui::color::DesignColor);

    print::DMWin* engines[5] = {&DMWin1, &DMWin2, &DMWin3, &DMWin4, &DMWin5};
    for (int i = 0; i < 5; ++i) {
        engines[i]->setCaption(QString::fromLatin1(screen.buttons[size_t(i)].caption));
        if (screen.designColorButtons & (1u << (i + 1))) engines[i]->setBackColor(ui::color::DesignColor);
    }
    cmdClose.setCaption(QString::fromLatin1(screen.buttons[5].caption));
    const bool ownTops = screen.buttonTops[0] != 0;
    const auto spec = [&](ui::Control* c, int i) {
        const int top = ownTops ? screen.buttonTops[size_t(i)] : screen.buttonTop + i * ButtonPitch;
        return printing::ButtonSpec{c, top, screen.buttons[size_t(i)].toolTip};
    };
    printing::layOutButtonColumn({spec(&DMWin1, 0), spec(&DMWin2, 1), spec(&DMWin3, 2), spec(&DMWin4, 3),
                                  spec(&DMWin5, 4), spec(&cmdClose, 5)},
                                 screen.buttonLeft, screen.buttonWidth,
                                 screen.buttonHeight != 0 ? screen.buttonHeight : ButtonHeight);
    for (int i = 0; i < 4; ++i) printing::onClick(*engines[i], [this, i] { printCopy(i + 1); });
    printing::onClick(DMWin5, [this] { print1096(); });
    cmdClose.Click = [this] { cmdClose_Click(); };
    if (screen.tabOrder[0] != 0) {
        QWidget* buttons[6] = {&DMWin1, &DMWin2, &DMWin3, &DMWin4, &DMWin5, &cmdClose};
        for (size_t i = 0; i + 1 < screen.tabOrder.size(); ++i)
            setTabOrder(buttons[screen.tabOrder[i] - 1], buttons[screen.tabOrder[i + 1] - 1]);
        // The first button of the tab order holds the focus when the screen
        // opens (the chain is a ring: its order alone does not say where the
        // focus starts).
        buttons[screen.tabOrder[0] - 1]->setFocus();
    }
    // The title bar shows the whole caption.
    ui::widenForCaption(*this);
    if (!screen.standardWindow) {
        setFixedBorder(true);
        setMovable(false);
    }
}

print::DMWin& FormPrintScreen::copyEngine() {
    print::DMWin* engines[5] = {&DMWin1, &DMWin2, &DMWin3, &DMWin4, &DMWin5};
    return *engines[std::clamp(config_.copyEngine, 1, 5) - 1];
}

bool FormPrintScreen::callCopyMethod(const QString& method, int formCopy) {
    if (!*screen_.copyMethod || method != QLatin1String(screen_.copyMethod)) return false;
    printCopy(formCopy);
    return true;
}

void FormPrintScreen::Form_Load() {
    shell::applyScreenColor(*this, shell::ColorFile1099, {&Label1});
    centreOnScreen();
}

// ---------------------------------------------------------------------------

PayerPrintScreen::PayerPrintScreen(const FormPrintConfig& config) : FormPrintScreen(config, config.payerScreen) {
    // The record sources lie below the visible area.
    Data1.hide();
    Data2.hide();
    Data1.setRecordSource(QStringLiteral("Payees"));
    Data2.setRecordSource(QStringLiteral("Dollars"));
}

void PayerPrintScreen::Form_Load() {
    FormPrintScreen::Form_Load();
    const QString database = Paths::programFolder() + QStringLiteral("\\db1099.mdb");
    Data1.setDatabaseName(database);
    Data2.setDatabaseName(database);
}

void PayerPrintScreen::printCopy(int formCopy) {
    printPayerCopies(config_, copyEngine(), payerNo_, Data1, Data2, formCopy);
}

void PayerPrintScreen::print1096() { printPayer1096(config_, DMWin1, payerNo_, Data1, Data2); }

void PayerPrintScreen::Form_CloseBox() {
    if (config_.closeBoxShowsSelection) cmdClose_Click();
    else Unload();
}

void PayerPrintScreen::cmdClose_Click() {
    Unload();
    if (auto* selection = ui::Forms::find<frm1099PrintSelect>()) {
        selection->Show();
        selection->focusClose();
    }
}

// ---------------------------------------------------------------------------

PayeePrintScreen::PayeePrintScreen(const FormPrintConfig& config) : FormPrintScreen(config, config.payeeScreen) {}

void PayeePrintScreen::printCopy(int formCopy) { printPayeeCopy(config_, copyEngine(), formCopy); }

void PayeePrintScreen::print1096() { printPayee1096(config_, DMWin1); }

void PayeePrintScreen::cmdClose_Click() { Unload(); }

void PayeePrintScreen::Form_Unload(int&) {
    // Closed by its Close or its close box: the amount screen it was opened
    // from takes the focus on its Close.
    if (auto* amounts = ui::Forms::find<shell::ClosedOver>(QString::fromLatin1(config_.amountScreen)))
        amounts->focusClose();
}

// ---------------------------------------------------------------------------

const std::vector<const FormPrintConfig*>& formPrintConfigs() {
    static const std::vector<const FormPrintConfig*> all = [] {
        std::vector<const FormPrintConfig*> v;
        for (const FormType& t : formTypes()) v.push_back(&printConfigOf(t));
        return v;
    }();
    return all;
}

void registerFormPrintScreens() {
    for (const FormPrintConfig* c : formPrintConfigs()) {
        ui::Forms::registerFactory(QString::fromLatin1(c->payerScreen.name), [c] { return new PayerPrintScreen(*c); });
        ui::Forms::registerFactory(QString::fromLatin1(c->payeeScreen.name), [c] { return new PayeePrintScreen(*c); });
    }
}

}  // namespace tw::f1099
