#include "PrintSelect.h"
#include "shell/ScreenNames.h"

#include "PayeeReport.h"
#include "PayerListing.h"
#include "ListingScreen.h"
#include "shell/ScreenColor.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tw::f1099 {

namespace {
constexpr int ButtonWidth = 2175;
constexpr int ButtonHeight = 495;

// The form type buttons by their numbers (Command<n>); Command9 chooses the
// printer.
struct FormButton {
    int number;
    ui::CommandButton frm1099PrintSelect::*button;
};
constexpr FormButton kFormButtons[] = {
    {1, &frm1099PrintSelect::Command1},   {2, &frm1099PrintSelect::Command2},   {3, &frm1099PrintSelect::Command3},
    {4, &frm1099PrintSelect::Command4},   {5, &frm1099PrintSelect::Command5},   {6, &frm1099PrintSelect::Command6},
    {7, &frm1099PrintSelect::Command7},   {8, &frm1099PrintSelect::Command8},   {10, &frm1099PrintSelect::Command10},
    {11, &frm1099PrintSelect::Command11}, {12, &frm1099PrintSelect::Command12}, {13, &frm1099PrintSelect::Command13},
    {14, &frm1099PrintSelect::Command14}, {15, &frm1099PrintSelect::Command15},
};
}  // namespace

frm1099PrintSelect::frm1099PrintSelect() : ui::Form(screens::frm1099PrintSelect) {
    setCaption(QStringLiteral("Print Form 1099 for this Payer"));
    useButtonFont(*this);
    Move(0, 0, 5430, 6405);
    setBackColor(ui::color::DesignColor);
    Label1.Move(120, 240, 2895, 255);
    Label1.setBackColor(ui::color::DesignColor);

    // The controls that take the focus, by their place in the tab order.
    std::vector<std::pair<int, QWidget*>> order{{1, &cmdClose}, {10, &Command9}};
    cmdClose.Move(1680, 5520, ButtonWidth, ButtonHeight);
    cmdClose.setToolTipText(QStringLiteral("Close this screen and return to the Payer's screen"));
    Command9.Move(1680, 4920, ButtonWidth, ButtonHeight);
    Command9.setToolTipText(QStringLiteral("Click to change the selected printer if more than one is available."));
    for (const PrintFormType& t : printFormTypes()) {
        ui::CommandButton& b = button(t);
        b.setCaption(QString::fromLatin1(t.caption));
        b.setToolTipText(QString::fromLatin1(t.toolTip));
        b.Move(t.left, t.top, ButtonWidth, ButtonHeight);
        b.Click = [this, &t] { formType_Click(t); };
        order.emplace_back(t.tabIndex, &b);
    }
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i].second, order[i + 1].second);
    // Close comes first: it has the focus when the screen opens.
    cmdClose.setFocus();

    Command9.Click = [this] { Command9_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };
    setFixedBorder(true);
    setMovable(false);
}

ui::CommandButton& frm1099PrintSelect::button(const PrintFormType& type) { return formButton(type.number); }

ui::CommandButton& frm1099PrintSelect::formButton(int number) {
    for (const FormButton& b : kFormButtons)
        if (b.number == number) return this->*b.button;
    throw std::logic_error("the print selection has no form type button " + std::to_string(number));
}

void frm1099PrintSelect::Form_Load() {
    shell::applyScreenColor(*this, shell::ColorFile1099, {&Label1});
    centreOnScreen();
}

SetupResult frm1099PrintSelect::formType_Click(const PrintFormType& type) { return setUpPrintRun(type, *this); }

void frm1099PrintSelect::Command9_Click() { choosePrinter(cmdClose); }

void frm1099PrintSelect::cmdClose_Click() {
    Unload();
    if (ui::Form* payers = ui::Forms::getByName(screens::frm1099PayersDE)) payers->Show();
}

void registerPrintSelectionScreens() {
    ui::Forms::registerFactory(screens::frm1099PrintSelect, [] { return new frm1099PrintSelect(); });
    ui::Forms::registerFactory(screens::frmPrintPayers, [] { return new frmPrintPayers(); });
    ui::Forms::registerFactory(screens::frmPrintPayees, [] { return new frmPrintPayees(); });
}

}  // namespace tw::f1099
