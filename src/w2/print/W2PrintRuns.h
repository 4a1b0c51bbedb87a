#pragma once
// The W-2 print routines: they read the W-2s to print, ask the run's
// questions and compose one print job on a print engine button.
//
// The per-employee routines print the W-2 on screen: the current rows of the
// employer and employee screens and what the W-2 amount screen's fields show
// (its box 14 lines from its current row). The all-employee routines walk an
// employer's employees (Data1, in name order) and take each one's W-2 rows
// from Data2, in Data2's order.
//
// Every routine shows the hourglass while it runs. An error shows the print
// error message and prints nothing; so does a per-employee print that finds
// no current W-2, with a message of its own.
#include "platform/db/Database.h"
#include "platform/print/DMWin.h"
#include "platform/ui/DataControl.h"
#include "w2/W2Rows.h"
#include "w2/print/W2Layout.h"

namespace tw::w2 {

// The W-2 on screen; VbError 3021 when one of the three screens is not
// loaded or has no current row.
W2Record readOnScreenW2();

// Copy A (red or black-and-white), D or 1 of the W-2 on screen, one page.
void printOnScreenCopy(print::DMWin& engine, W2Copy copy);
// Copies 2, B and C of the W-2 on screen, one page each.
void printOnScreenCopies2BC(print::DMWin& engine);

// Copy A, D or 1 of every W-2 of the employer, two to a sheet, then the
// Employer's Dollar Totals page. Copy 1 asks for the state and locality
// first (the employer screen's state offered).
void printAllCopy(print::DMWin& engine, ui::DataControl& employees, ui::DataControl& w2s, W2Copy copy);
// Copies 2, B and C of every W-2 of the employer, then the totals page.
void printAllCopies2BC(print::DMWin& engine, ui::DataControl& employees, ui::DataControl& w2s);

// The condensed Copies B, C and 2 of the W-2 on screen: one sheet of four.
void printOnScreenFourUp(print::DMWin& engine);
// The condensed copies of every W-2 of the employer, a sheet each, then the
// totals page.
void printAllFourUp(print::DMWin& engine, ui::DataControl& employees, ui::DataControl& w2s);

// Form W-3 for the W-2 on screen alone.
void printOnScreenW3(print::DMWin& engine);
// Form W-3 for every W-2 of the employer (of all departments or one).
void printEmployerW3(print::DMWin& engine, ui::DataControl& employees, ui::DataControl& w2s);
// The sums of the employer's W-2s that a W-3 transmits: the employees of
// `employees` that pass the department filter, each with its rows of `w2s`,
// added as every W-2 totals page adds them.
W2Totals employerW2Totals(ui::DataControl& employees, ui::DataControl& w2s, const QString& department,
                          const W2Employer& employer);
// The message of a W-3 with no W-2s left to transmit.
QString noW2sForW3Text();

}  // namespace tw::w2
