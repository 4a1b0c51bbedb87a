/*
 * Builds the two W-2 print screens and turns a press of a print button into one call of a print
 * routine. The constructors place and wire the buttons; Form_Load then sets colour and position,
 * and on the all-employee screen also the database that Data1 and Data2 read. Copies A, D and 1
 * travel as a form code that copyOfFormCopy translates, while the other jobs call their routine
 * directly. The button pressed is often not the engine that composes the job, so the engine named
 * in each handler matters.
 */
#include "W2PrintScreens.h"

#include "platform/core/Paths.h"
#include "platform/print/PrintOutput.h"
#include "printing/PrintPrompts.h"
#include "printing/PrintScreen.h"
#include "shell/ScreenColor.h"
#include "shell/ScreenNames.h"
#include "w2/print/W2PrintRuns.h"

namespace tw::w2 {

using printing::layOutButtonColumn;
using printing::onClick;

// Codes 4 and 5 settle the copy alone; useWmf counts only for Copy A, to which every other code
// falls. So 1 with 0 gives ARed, 1 with 1 gives ABlackWhite, and 4 with 1 gives D.
W2Copy copyOfFormCopy(short formCopy, short useWmf) {
    switch (formCopy) {
    case 4: return W2Copy::D;
    case 5: return W2Copy::One;
    default: return useWmf == 1 ? W2Copy::ABlackWhite : W2Copy::ARed;
    }
}

// ---------------------------------------------------------------------------
// frmPrintW2

frmPrintW2::frmPrintW2() : ui::Form(screens::frmPrintW2) {
    setCaption(QStringLiteral("Print This Employee's Form W-2"));
    Move(0, 0, 4680, 5730);
    // Screen order is not name order: DMWin4 stands first. The number beside each button steps by
    // 720 (360, 1080, 1800 and so on), so a button put in between moves those after it.
    layOutButtonColumn({{&DMWin4, 360, "Click on this button to print this employee's Federal Form W-2 for the SSA."},
                  {&DMWin1, 1080, "Click to print the employee's W-2 in a condensed 4 Up format"},
                  {&DMWin5, 1800, "Click to print the Employee's W-2 in a traditional 2 Up format."},
                  {&DMWin2, 2520, "Click to print the Employer's Copy D of Form W-2 for the employee"},
                  {&DMWin3, 3240, "Click to print Copy 1 for the local or state tax dept."},
                  {&DMWin6, 3960, "Click to print Form W-3 Transmittal Statement for the SSA."},
                  {&cmdClose, 4680, "Click to close or cancel printing."}},
                 360, 3855, 495);
    // Print engine buttons are connected through onClick, the plain Close button through its own
    // Click member. The lambdas can hold this because the buttons are members of the form.
    onClick(DMWin4, [this] { DMWin4_Click(); });
    onClick(DMWin1, [this] { DMWin1_Click(); });
    onClick(DMWin6, [this] { DMWin6_Click(); });
    onClick(DMWin5, [this] { DMWin5_Click(); });
    onClick(DMWin2, [this] { DMWin2_Click(); });
    onClick(DMWin3, [this] { DMWin3_Click(); });
    cmdClose.Click = [this] { cmdClose_Click(); };
    setFixedBorder(true);
    setMovable(false);
}

void frmPrintW2::Form_Load() {
    shell::applyScreenColor(*this, shell::W2ColorFile, {});
    centreOnScreen();
}

void frmPrintW2::PrintEmployeeW2(short& FormCopy, short&, short& UseWMF) {
    // DMWin2 is the print engine of every job of this screen.
    printOnScreenCopy(DMWin2, copyOfFormCopy(FormCopy, UseWMF));
}

void frmPrintW2::DMWin4_Click() {
    // The question comes before any printing: yes makes useWmf 1 and picks ABlackWhite, no makes
    // it 0 and picks ARed. The codes sit in variables because PrintEmployeeW2 takes non-const
    // references, which literals cannot bind to.
    short formCopy = 1, level = 1, useWmf = printing::askBlackAndWhiteCopyA() ? 1 : 0;
    PrintEmployeeW2(formCopy, level, useWmf);
}

void frmPrintW2::DMWin5_Click() { printOnScreenCopies2BC(DMWin2); }

// The condensed sheet is composed on its own button; Form W-3 on DMWin3.
void frmPrintW2::DMWin1_Click() { printOnScreenFourUp(DMWin1); }

void frmPrintW2::DMWin6_Click() { printOnScreenW3(DMWin3); }

void frmPrintW2::DMWin2_Click() {
    // Code 4 picks Copy D, on which useWmf has no effect.
    short formCopy = 4, level = 2, useWmf = 1;
    PrintEmployeeW2(formCopy, level, useWmf);
}

void frmPrintW2::DMWin3_Click() {
    short formCopy = 5, level = 2, useWmf = 1;
    PrintEmployeeW2(formCopy, level, useWmf);
}

void frmPrintW2::cmdClose_Click() { Unload(); }

// ---------------------------------------------------------------------------
// frmPrintAllW2

frmPrintAllW2::frmPrintAllW2() : ui::Form(screens::frmPrintAllW2) {
    setCaption(QStringLiteral("Print Form W-2 for this Employer"));
    Move(0, 0, 5715, 6090);
    layOutButtonColumn(
        {{&DMWin1, 240, "Click to print Copy A of Form W-2 for the Social Security Administration."},
         {&DMWin2, 960, "Click to print Form W-2 Copies B, 2, and C for the Employees in a condensed 4 Up format."},
         {&DMWin6, 1680, "Click to print Form W-2 Copies B, C, and 2 for all Employees in a traditional 2 Up format."},
         {&DMWin3, 2400, "Click to print the Employer's Copy D of Form W-2 in a 2 up format."},
         {&DMWin4, 3120, "Click to print Form W-2 Copy 1 for the State, City or Local Tax Dept - 2 Up Format."},
         {&DMWin5, 3840, "Click to print Form W-3 for the Social Security Administration."},
         {&cmdSelectPrinter, 4560,
          "Click to change the selected printer if you have more than one printer available for use."},
         {&CommandClose, 5280, "Click to close Print Menu and return to Employer's screen"}},
        600, 4575, 615);
    Data1.hide();
    Data2.hide();
    // These are starting sources only: employeeRecords() and w2Records() hand both controls out,
    // so the code that opens the screen can narrow and order the rows before a print.
    Data1.setRecordSource(QStringLiteral("Employees"));
    Data2.setRecordSource(QStringLiteral("W2DOLLARS"));
    onClick(DMWin1, [this] { DMWin1_Click(); });
    onClick(DMWin2, [this] { DMWin2_Click(); });
    onClick(DMWin5, [this] { DMWin5_Click(); });
    onClick(DMWin6, [this] { DMWin6_Click(); });
    onClick(DMWin3, [this] { DMWin3_Click(); });
    onClick(DMWin4, [this] { DMWin4_Click(); });
    cmdSelectPrinter.Click = [this] { cmdSelectPrinter_Click(); };
    CommandClose.Click = [this] { CommandClose_Click(); };
    // A sizing border, but no minimise and maximise buttons.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) &
                   ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    setMovable(false);
}

void frmPrintAllW2::Form_Load() {
    shell::applyScreenColor(*this, shell::W2ColorFile, {});
    const QString database = Paths::programFolder() + QStringLiteral("\\zevudu.mdb");
    Data1.setDatabaseName(database);
    Data2.setDatabaseName(database);
    centreOnScreen();
}

void frmPrintAllW2::PrintW2(short& FormCopy, short&, short& UseWMF) {
    // DMWin3 is the print engine of every job of this screen.
    printAllCopy(DMWin3, Data1, Data2, copyOfFormCopy(FormCopy, UseWMF));
}

void frmPrintAllW2::DMWin1_Click() {
    // One answer decides between the red and the black-and-white form for the whole run, so it is
    // asked here and not per employee.
    short formCopy = 1, level = 1, useWmf = printing::askBlackAndWhiteCopyA() ? 1 : 0;
    PrintW2(formCopy, level, useWmf);
}

// The handlers that bypass PrintW2 pass DMWin3 as well, so the jobs of this screen share one
// engine whichever button was pressed.
void frmPrintAllW2::DMWin6_Click() { printAllCopies2BC(DMWin3, Data1, Data2); }

void frmPrintAllW2::DMWin2_Click() { printAllFourUp(DMWin3, Data1, Data2); }

void frmPrintAllW2::DMWin5_Click() { printEmployerW3(DMWin3, Data1, Data2); }

void frmPrintAllW2::DMWin3_Click() {
    short formCopy = 4, level = 1, useWmf = 1;
    PrintW2(formCopy, level, useWmf);
}

void frmPrintAllW2::DMWin4_Click() {
    short formCopy = 5, level = 1, useWmf = 1;
    PrintW2(formCopy, level, useWmf);
}

void frmPrintAllW2::cmdSelectPrinter_Click() {
    // The choice becomes the output of every later print job of this run.
    print::PrintOutput::showPrinterSetup();
    // Moving the focus is a convenience: the setup dialog has already been shown, so a VbError
    // from SetFocus is dropped.
    try {
        CommandClose.SetFocus();
    } catch (const VbError&) {
    }
}

void frmPrintAllW2::CommandClose_Click() { Unload(); }

void registerW2PrintScreens() {
    // Registering creates no screen; each factory makes a new one when it is called.
    ui::Forms::registerFactory(screens::frmPrintW2, [] { return new frmPrintW2(); });
    ui::Forms::registerFactory(screens::frmPrintAllW2, [] { return new frmPrintAllW2(); });
}

}  // namespace tw::w2
