#pragma once
// One Form W-2 as the print routines see it, and the text rules of its boxes.
//
// The print routines read the employer, the employee and the W-2 amounts
// (from the entry screens or from the rows of a print run, w2/W2Rows.h) into
// a W2Record; everything printed is derived from it by the plain functions
// below.
#include "platform/core/Currency.h"
#include "printing/FormLayout.h"
#include "w2/W2Boxes.h"
#include "w2/W2Rows.h"

#include <QString>
#include <array>
#include <span>

namespace tw::w2 {

// The print routines take the database rows as they are.
using W2Employer = EmployerRow;
using W2Employee = EmployeeRow;
using W2Amounts = W2AmountRow;

struct W2Record {
    W2Employer employer;
    W2Employee employee;
    W2Amounts amounts;
};

// ---- Text rules ----

// An amount as every form prints it (printing::formatAmount): ".50",
// "-12.50", a single blank for zero.
QString printedAmount(Currency v);
QString employerTaxIdText(const W2Employer& e);
// Trimmed first line; the others a single blank when empty.
QString employerName1Text(const W2Employer& e);
QString employerName2Text(const W2Employer& e);
QString employerAddressText(const QString& line);
// City, state and ZIP, with "-" and the extension when there is one.
QString employerCityLine(const W2Employer& e, bool withZipExtension = true);
// Dashes in; a single blank when the number holds no digit.
QString ssnText(const QString& ssn);
// Given names padded so the last name starts in column 20, with the
// fall-backs for lines over 36 characters.
QString employeeNameLine(const QString& first, const QString& middle, const QString& last);
QString employeeAddressText(const QString& line);
QString employeeCityLine(const W2Employee& e);
// Box 11: "G " in front of a non-zero amount of a Sec. 457 plan.
QString box11Text(Currency amount, bool sec457);
// The first two characters of a box 12 code list line.
QString box12CodeText(const QString& code);
QString box14Text(const QString& desc, Currency amount);
QString box13Mark(bool ticked);
// A state line's text field: trailing blanks removed, a single blank when empty.
QString stateFieldText(const QString& s);

// The private plan numbers in the local boxes of the state lines, for a
// line A state whose row of the state table prints them (New Jersey): line A
// carries the disability plan when the employer has that number; line B the
// family leave plan when the employer has that number and line B holds no
// other state.
bool lineATakesPlanNumber(const W2Record& w2);
bool lineBTakesPlanNumber(const W2Record& w2);

// Whether a box 12 code is one of deferred compensation by the box 12 code
// table (D, E, F, G, H, S, Y, AA, BB and EE), its first two characters
// compared with their trailing blanks dropped.
bool isDeferredCompensationCode(const QString& code);

// The sums of an all-employee run, by slot 1 to 30 (slot 0 unused).
struct W2Totals : printing::BoxTotals {
    // Adds one printed W-2 (and counts it).
    void add(const W2Amounts& a);
};

// ---- The boxes on a printed page ----

// The fields of the W-2 box table (w2/W2Boxes.h) a layout prints the boxes
// in: `&PrintedFields::twoUp` or `&PrintedFields::fourUp`.
using LayoutFields = int PrintedFields::*;

// What the copies print differently in the boxes.
struct BoxTextRules {
    // A box 14 description whose amount prints blank prints alone; else the
    // line stays blank (the four-up copy of the W-2 on screen).
    bool box14DescriptionAlone = true;
    // A state line that carries a private plan number prints its label and
    // number in its local boxes; else they stay blank (the all-employee Copy A).
    bool planNumbers = true;
};

// Puts the text of every box the layout prints into `texts`, by field.
void putBoxTexts(const W2Record& w2, LayoutFields fields, BoxTextRules rules, std::span<QString> texts);

// Puts the employee's boxes a, e, f and 13 into `texts`, by field of the
// party box table; the name line is the layout's own (the four-up copies end
// it with the suffix, the two-up copies print that in a field of its own).
void putEmployeeBoxes(const W2Employee& ee, const QString& nameLine, LayoutFields fields, std::span<QString> texts);

// How a totals page shows the sum of a box 14 line after its label "(14a) ":
// unless the sum is zero (the two-up pages), or unless it prints blank.
enum class Box14Sum { UnlessZero, UnlessBlank };

// Puts every box total a totals page prints into `texts`, by field.
void putBoxTotals(const W2Totals& totals, LayoutFields fields, Box14Sum box14, std::span<QString> texts);

// The Copy 1 filter of an all-employee run: the W-2 prints when state line A
// or state line B holds the state asked for and, when a locality was given,
// that line's locality too.
bool matchesStateFilter(const W2Amounts& a, const QString& state, const QString& locality);
// The department filter (printing::matchesDepartment): empty prints everyone.
bool matchesDepartment(const QString& departmentNo, const QString& filter);

}  // namespace tw::w2
