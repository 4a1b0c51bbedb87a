#pragma once
// The rules of the employer record that do not depend on the screen: the
// codes the coded fields take, the W-3 kind-of-employer choice and the
// queries that select an employer's employees and W-2s.
#include <QString>
#include <array>

namespace tw::w2 {

// Tax Id Type: "1" employer identification number, "2" Social Security number.
bool isTaxIdType(const QString& text);

// Kind of Employer codes taken by Enter: R, F, M, A, X, H and Q.
bool isKindOfEmployerOnEnter(const QString& text);
// Kind of Employer codes taken when the field is left: the Enter codes and T
// (third party sick pay).
bool isKindOfEmployerOnLeave(const QString& text);

// A field counts as blank when its typed characters, trimmed of blanks at
// both ends, are empty.
bool isBlankEntry(const QString& clipText);

// The five W-3 kind-of-employer boxes in the order Save examines them:
// 501c non-govt, State/Local non-501c, State/Local 501c, Federal govt,
// None apply. Save keeps the first ticked box and clears the others.
using W3Kinds = std::array<bool, 5>;
// Index of the first ticked box, or -1 when none is ticked.
int firstTickedW3Kind(const W3Kinds& boxes);
// The boxes after Save: only the first ticked one stays (all clear if none).
W3Kinds keepFirstW3Kind(const W3Kinds& boxes);

// The employees of one employer in name order, and the W-2s of one employer
// grouped by employee; the employer number is the one parameter of each.
QString employeesOfEmployerSql();
QString w2DollarsOfEmployerSql();

// The count of W-2s of a print run is a 16-bit number; counting past its
// largest value is an overflow (error 6).
constexpr int MaxW2Count = 32767;

}  // namespace tw::w2
