/*
 * Turns the rows of one W-2 into the texts printed in its boxes, and adds up many W-2s for a
 * totals page. Small text functions format single values; putBoxTexts, putEmployeeBoxes and
 * putBoxTotals walk or look up the box tables and write those texts into the caller's array at the
 * field numbers of the chosen layout. W2Totals::add must have run for each W-2 before putBoxTotals
 * reads the slots. A single blank stands for "nothing to print" throughout, and several functions
 * test for exactly that.
 */
#include "W2Record.h"

#include "w2/Box12Codes.h"
#include "w2/W2Boxes.h"

#include "filing/StateTable.h"
#include "platform/vb/Vb.h"
#include "printing/PrintPrompts.h"
#include "printing/PrintText.h"

#include <QStringList>

namespace tw::w2 {

using vb::Left;
using vb::Mid;
using vb::Right;
using vb::RTrim;
using vb::Trim;

namespace {

// box11Text, box14Text and the box 14 rules compare formatted amounts with this value, so it has
// to stay equal to what printing::formatAmount returns for an amount that prints blank.
const QString kBlank = QStringLiteral(" ");

QString blankWhenEmpty(const QString& s) { return s.isEmpty() ? kBlank : s; }

bool holdsDigit(const QString& s) {
    for (QChar ch : s)
        if (ch.isDigit()) return true;
    return false;
}

}  // namespace

QString printedAmount(Currency v) { return printing::formatAmount(v); }

QString employerTaxIdText(const W2Employer& e) { return printing::formatTin(e.ein, e.idType); }

QString employerName1Text(const W2Employer& e) { return Trim(e.name1); }
// Trim only decides whether the line is empty; the printed text keeps its leading blanks, unlike
// the first name line.
QString employerName2Text(const W2Employer& e) {
    return Trim(e.name2).isEmpty() ? kBlank : RTrim(e.name2);
}
QString employerAddressText(const QString& line) { return blankWhenEmpty(Trim(line)); }

QString employerCityLine(const W2Employer& e, bool withZipExtension) {
    QString line = Trim(e.city) + ' ' + Trim(e.state) + ' ' + Trim(e.zip);
    const QString ext = Trim(e.zipExtension);
    if (withZipExtension && !ext.isEmpty()) line += '-' + ext;
    return line;
}

// Cuts at fixed positions, counted from 1, so the stored number must have no dashes of its own.
// Zeros count as digits: 000000000 prints as 000-00-0000, not as a blank.
QString ssnText(const QString& ssn) {
    const QString s = RTrim(ssn);
    if (!holdsDigit(s)) return kBlank;
    return Left(s, 3) + '-' + Mid(s, 4, 2) + '-' + Mid(s, 6, 4);
}

QString employeeNameLine(const QString& first, const QString& middle, const QString& last) {
    const QString f = RTrim(first);
    const QString m = RTrim(middle);
    const QString l = RTrim(last);
    const QString given = RTrim(f + ' ' + m);
    // 16 padded characters and 3 blanks put the last name in column 20. With 7 given characters
    // and a last name of 20, this makes 39, over the limit of 36, so the next step closes the gap
    // to 7 + 1 + 20 = 28. If still too long, the middle name goes, then both given names shrink to
    // initials. A line that is too long even then is returned uncut.
    QString line = given.size() <= 16 ? given.leftJustified(16, ' ') + QStringLiteral("   ") + l : given + ' ' + l;
    line = RTrim(line);
    if (line.size() > 36) line = RTrim(given + ' ' + l);
    if (line.size() > 36) line = RTrim(f + ' ' + l);
    if (line.size() > 36) line = RTrim(Left(f, 1) + ' ' + Left(m, 1) + ' ' + l);
    return line;
}

QString employeeAddressText(const QString& line) { return blankWhenEmpty(RTrim(line)); }

// Only the parts are trimmed, so the blanks between them stay when a part is empty. The usAddress
// flag alone picks the format; the foreign fields are ignored when it is set.
QString employeeCityLine(const W2Employee& e) {
    if (e.usAddress) {
        QString line = RTrim(e.city) + ' ' + RTrim(e.state) + ' ' + RTrim(e.zip);
        const QString ext = RTrim(e.zipExtension);
        if (!ext.isEmpty()) line += '-' + ext;
        return line;
    }
    return RTrim(e.city) + ' ' + RTrim(e.foreignState) + ' ' + RTrim(e.foreignPostalCode) + ' ' +
           RTrim(e.foreignCountryCode);
}

QString box11Text(Currency amount, bool sec457) {
    const QString text = printedAmount(amount);
    // The test comes before the prefix so that a zero amount does not print a lone "G". An amount
    // of .50 under a Sec. 457 plan gives "G .50".
    if (text == kBlank) return kBlank;
    return sec457 ? QStringLiteral("G ") + text : text;
}

QString box12CodeText(const QString& code) { return Left(code, 2); }

// The description rules: without one, even a non-zero amount prints blank. "Dues" with .50 gives
// "Dues .50", and with zero just "Dues".
QString box14Text(const QString& desc, Currency amount) {
    const QString d = Trim(desc);
    if (d.isEmpty()) return kBlank;
    const QString a = printedAmount(amount);
    return a == kBlank ? d : d + ' ' + a;
}

QString box13Mark(bool ticked) { return ticked ? QStringLiteral("X") : kBlank; }

QString stateFieldText(const QString& s) { return blankWhenEmpty(RTrim(s)); }

namespace {
// True when line A names (exactly, trailing blanks aside) a state whose
// copies print the employer's private plan numbers.
bool lineATakesPlans(const W2Record& w2) {
    // A state missing from the table comes back as null and takes no plan numbers.
    const filing::StateRow* row = filing::stateRow(RTrim(w2.amounts.lineA.state));
    return row && row->w2.privatePlanNumbers;
}
}  // namespace

bool lineATakesPlanNumber(const W2Record& w2) {
    return lineATakesPlans(w2) && !Trim(w2.employer.dippNo).isEmpty();
}

bool lineBTakesPlanNumber(const W2Record& w2) {
    // Line B keeps its own local boxes when it reports another state.
    const QString stateB = Trim(w2.amounts.lineB.state);
    const bool lineBFree = stateB.isEmpty() || stateB == RTrim(w2.amounts.lineA.state);
    // Line A's state decides for line B too, so a plan state on line B alone does not bring the
    // number in.
    return lineATakesPlans(w2) && !Trim(w2.employer.flippNo).isEmpty() && lineBFree;
}

bool isDeferredCompensationCode(const QString& code) {
    // Asked for every box 12 line of every W-2 a totals page adds up.
    static const QStringList deferred = [] {
        QStringList codes;
        for (const Box12Code& c : box12CodeTable())
            if (c.deferred) codes << RTrim(QLatin1String(c.code));
        return codes;
    }();
    return deferred.contains(RTrim(Left(code, 2)));
}

// The box table says how each amount is added. Cents rounds every W-2 before adding: two amounts
// of 1.005 make 1.01 + 1.01 = 2.02, where Plain would make 2.01. Deferred amounts count only when
// the code on their own box 12 line is a deferred one. The record count rises even for a W-2 of
// zeros.
void W2Totals::add(const W2Amounts& a) {
    for (const W2Box& b : w2Boxes()) {
        if (b.kind != BoxKind::Amount || !b.total) continue;
        const Currency v = b.amountIn(a);
        switch (b.totalUse) {
        case TotalUse::Plain: slot[b.total] += v; break;
        case TotalUse::Cents: slot[b.total] += v.roundedToCentsHalfAway(); break;
        case TotalUse::Deferred:
            if (isDeferredCompensationCode(a.box12[b.line].code)) slot[b.total] += v;
            break;
        }
    }
    ++records;
}

// `texts` needs an element for every field number of the layout and should arrive filled with
// blanks, since some cases write nothing.
void putBoxTexts(const W2Record& w2, LayoutFields fields, BoxTextRules rules, std::span<QString> texts) {
    const W2Amounts& a = w2.amounts;
    // A line A or B whose local boxes carry a private plan label and number.
    const bool planNumber[2] = {lineATakesPlanNumber(w2), lineBTakesPlanNumber(w2)};
    const QString planLabel[2] = {QStringLiteral("DIP.P.#"), QStringLiteral("FLIP.P.#")};
    const QString planNo[2] = {Trim(w2.employer.dippNo), Trim(w2.employer.flippNo)};
    for (const W2Box& b : w2Boxes()) {
        const int field = b.printed.*fields;
        // Field 0 means this layout does not print the box.
        if (!field) continue;
        QString& f = texts[size_t(field)];
        switch (b.printedAs) {
        case PrintedAs::Nothing:
        case PrintedAs::Box14Amount: break;
        case PrintedAs::Amount: f = printedAmount(b.amountIn(a)); break;
        case PrintedAs::Box11: f = box11Text(b.amountIn(a), a.sec457); break;
        case PrintedAs::Code: f = box12CodeText(b.textIn(a)); break;
        case PrintedAs::Box14: {
            const Currency amount = a.box14Amount[size_t(b.line)];
            // The amount is joined to its description here, which is why the Box14Amount case
            // above writes nothing.
            f = !rules.box14DescriptionAlone && printedAmount(amount) == kBlank ? kBlank : box14Text(b.textIn(a), amount);
            break;
        }
        case PrintedAs::StateText: f = stateFieldText(b.textIn(a)); break;
        case PrintedAs::LocalityOrPlan:
            // With a plan number and planNumbers off, neither branch runs and the caller's text
            // stays in the field.
            if (!planNumber[b.line]) f = stateFieldText(b.textIn(a));
            else if (rules.planNumbers) f = planLabel[b.line];
            break;
        case PrintedAs::LocalTaxOrPlan:
            if (!planNumber[b.line]) f = printedAmount(b.amountIn(a));
            else if (rules.planNumbers) f = planNo[b.line];
            break;
        }
    }
}

void putEmployeeBoxes(const W2Employee& ee, const QString& nameLine, LayoutFields fields, std::span<QString> texts) {
    // The field is used as an index as it stands, with no test for 0 as in putBoxTexts.
    const auto at = [&](const W2PartyBox& b) -> QString& { return texts[size_t(b.printed.*fields)]; };
    // The stored number decides: no digits print a blank box a.
    at(w2PartyBox("a")) = ssnText(ee.ssn);
    at(w2PartyBox("e name")) = nameLine;
    at(w2PartyBox("f address 1")) = employeeAddressText(ee.locationAddress);
    at(w2PartyBox("f address 2")) = employeeAddressText(ee.deliveryAddress);
    at(w2PartyBox("f city")) = employeeCityLine(ee);
    at(w2PartyBox("13 statutory")) = box13Mark(ee.statutory);
    at(w2PartyBox("13 retirement")) = box13Mark(ee.retirementPlan);
    at(w2PartyBox("13 sick pay")) = box13Mark(ee.thirdPartySickPay);
}

void putBoxTotals(const W2Totals& totals, LayoutFields fields, Box14Sum box14, std::span<QString> texts) {
    for (const W2Box& b : w2Boxes()) {
        const int field = b.totalPrinted.*fields;
        if (b.kind != BoxKind::Amount || !b.total || !field) continue;
        const Currency sum = totals.slot[size_t(b.total)];
        QString& f = texts[size_t(field)];
        if (b.printedAs != PrintedAs::Box14Amount) {
            f = printedAmount(sum);
            continue;
        }
        const QString shown = printedAmount(sum);
        // A dropped sum still leaves its label, such as "(14a) ", on the page.
        const bool dropped = box14 == Box14Sum::UnlessZero ? sum.isZero() : shown == kBlank;
        f = QStringLiteral("(%1) ").arg(QLatin1String(b.box)) + (dropped ? QString() : shown);
    }
}

// State and locality must match on the same line: the state on line A with the locality on line B
// does not count. Only the stored values are trimmed, so the values asked for must have no
// trailing blanks.
bool matchesStateFilter(const W2Amounts& a, const QString& state, const QString& locality) {
    for (const W2StateLine* l : {&a.lineA, &a.lineB})
        if (RTrim(l->state) == state && (locality.isEmpty() || RTrim(l->localityName) == locality)) return true;
    return false;
}

bool matchesDepartment(const QString& departmentNo, const QString& filter) {
    return printing::matchesDepartment(departmentNo, filter);
}

}  // namespace tw::w2
