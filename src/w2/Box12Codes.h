#pragma once
// The codes of box 12 of Form W-2 as one table: each code as stored, the
// line the amount screen's code lists show for it (box 12b's list words some
// lines otherwise), the EFW2 element that takes its amount and whether a
// record writes that element, and whether it is deferred compensation, which the W-3 and the totals pages sum. The
// amount screen's lists, the EFW2 records and the print runs' totals all
// read it.
#include "w2/W2Boxes.h"

#include <QString>
#include <QStringList>
#include <span>

namespace tw::w2 {

// How the EFW2 records carry a code's amount.
enum class Box12Filing {
    Element,   // the element `element`, which the wage records and their totals write (A and B share one)
    // The element `element`, which the employer's sums add up (a household
    // employer's dropped) and no wage or total record writes: the records are
    // the same with it or without it (CC).
    ElementNotWritten,
    Nowhere,   // no element: no record or total carries it (J, K, L, P; the blank line)
};

struct Box12Code {
    const char* code;          // two characters as stored: "D ", "AA", "  " for none
    const char* caption;       // the code list's line; nullptr: not offered (CC)
    const char* caption12b;    // box 12b's list words it so; nullptr: as `caption`
    Box12Filing filing;
    int element;               // Element and ElementNotWritten: its EFW2 element
    bool deferred;             // deferred compensation
};

namespace box12 {
using namespace efw2;
constexpr Box12Code filed(const char* code, int element, const char* caption, bool deferred = false,
                          const char* caption12b = nullptr) {
    return {code, caption, caption12b, Box12Filing::Element, element, deferred};
}
constexpr Box12Code elementNotWritten(const char* code, int element) {
    return {code, nullptr, nullptr, Box12Filing::ElementNotWritten, element, false};
}
constexpr Box12Code carriedNowhere(const char* code, const char* caption, const char* caption12b = nullptr) {
    return {code, caption, caption12b, Box12Filing::Nowhere, 0, false};
}
constexpr bool Deferred = true;

// In the order of the code lists.
inline constexpr Box12Code kCodes[] = {
    filed("A ", Code_AB, "A = Uncollected SS tax on tips"),
    filed("B ", Code_AB, "B = Uncollected Med tax of tips", false, "B = Uncollected Med tax on tips"),
    filed("C ", Code_C, "C = Grp ins cost > $50,000", false, "C = Group Ins cost > $50,000"),
    filed("D ", Code_D, "D = Sec 401(k) contribution", Deferred),
    filed("E ", Code_E, "E = Sec 403(b) contribution", Deferred),
    filed("F ", Code_F, "F = Sec 408(k)(6) contribution", Deferred),
    filed("G ", Code_G, "G = Sec 457(b) contribution", Deferred),
    filed("H ", Code_H, "H = Sec 501(c)(18)(D) contrib.", Deferred, "H = Sec 501(c)(18)(D) contribution"),
    carriedNowhere("J ", "J = Sick pay not in income"),
    carriedNowhere("K ", "K = Tax on excess Golden parachute"),
    carriedNowhere("L ", "L = Nontax Employee bus. exp. reimb.", "L = Nontax Employees Bus.Exp.reimb."),
    filed("M ", Code_M, "M = Uncollected SS tax - Grp.Ins.", false, "M = Uncollected SS tax on grp ins"),
    filed("N ", Code_N, "N = Uncollected Med tax - Grp Ins", false, "N = Uncollected Med tax on grp ins."),
    carriedNowhere("P ", "P = Excludable Moving Exp reimb.", "P = Excludable moving exp. reimb."),
    filed("Q ", Code_Q, "Q =Nontaxable Combat Pay"),
    filed("R ", Code_R, "R = Employer Archer MSA contrib."),
    filed("S ", Code_S, "S = Sec 408(p) SIMPLE contribution", Deferred),
    filed("T ", Code_T, "T = Adoption benefits not in box 1"),
    filed("V ", Code_V, "V =Income fr nonstat. stock opts"),
    filed("W ", Code_W, "W =Employer Health Savings A/C"),
    filed("Y ", Code_Y, "Y =Sec. 409A Deferrals", Deferred),
    filed("Z ", Code_Z, "Z =Sec. 409A Income"),
    filed("AA", Code_AA, "AA=Roth contrib sec 401(k) plan", Deferred),
    filed("BB", Code_BB, "BB=Roth contrib sec 403(b) plan", Deferred),
    // Not offered by the screen. A stored CC adds to its element, which no
    // record writes.
    elementNotWritten("CC", Code_CC),
    filed("DD", Code_DD, "DD=Cost of health coverage"),
    filed("EE", Code_EE, "EE=Roth contrib sec 457(b) plan", Deferred),
    filed("FF", Code_FF, "FF=QSEHRA health reimb. plan"),
    filed("GG", Code_GG, "GG=Qual.equity grant inc Sec (83i)", false, "GG=Qual equity grant inc Sec(83i)"),
    filed("HH", Code_HH, "HH=Aggreg.deferrals under Sec(83i)", false, "HH=Aggreg. deferrals under Sec(83i)"),
    carriedNowhere("  ", "  = Not applicable", "  = Not Applicable"),
};
}  // namespace box12

// Every code, in the order of the amount screen's code lists.
constexpr std::span<const Box12Code> box12CodeTable() { return box12::kCodes; }

}  // namespace tw::w2
