/*
 * Turns W-2 data into fixed-width state records: an RS record per employee and state, and an RV
 * record with the employer's totals. makeEmployeeStateValues picks the W-2 line that belongs to
 * the state and reads its amounts, account number and box 14 items; addToStateTotals adds that W-2
 * to the running totals; writeStateWageRecords and stateTotalRecord then lay the values out. The
 * state table decides which layout, account number rule and extra questions apply, so the
 * functions branch on its rules instead of state names. Unusable employee data raises
 * StateDataStop, while a wrong call raises std::invalid_argument.
 */
#include "w2/efile/StateRecords.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Vb.h"
#include "w2/W2Boxes.h"
#include "filing/FixedFields.h"
#include "filing/RecordLayout.h"
#include "filing/StateTable.h"

#include <algorithm>
#include <optional>

namespace tw::w2::efile {

using namespace tw::filing;

using tw::Currency;
using layout::FieldValue;
using K = layout::Kind;

namespace {

const QString kBlank = QStringLiteral(" ");
const QString kZero = QStringLiteral("0");
const QString kLeft = QStringLiteral("L");
const QString kRight = QStringLiteral("R");

QString trimBlanks(const QString& s) { return vb::Trim(s); }
QString rtrimBlanks(const QString& s) { return vb::RTrim(s); }

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isCapital(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

// Small letters are dropped, not turned into capitals, and so are hyphens and blanks: "12-3ab C"
// gives "123C".
QString digitsAndCapitalsOf(const QString& s) {
    QString out;
    for (QChar c : s)
        if (isDigit(c) || isCapital(c)) out += c;
    return out;
}

// Digits whose value is above 699999 (compared without reading them as a
// number, so a long run of digits cannot overflow).
bool aboveAlabamaLimit(const QString& digits) {
    // Leading zeros are removed first so that the length tells the size: "000700000" becomes
    // "700000". The loop stops at one character, so "0" stays, and an empty text passes through
    // and counts as not above the limit.
    QString d = digits;
    while (d.size() > 1 && d.at(0) == QLatin1Char('0')) d.remove(0, 1);
    // With the zeros gone, more than six digits is above the limit and fewer is below it. Only
    // six-digit texts go on to the comparison.
    if (d.size() != 6) return d.size() > 6;
    // Two digit texts of the same length sort as their numbers do, so a plain text comparison is
    // enough here: "700000" is above, "699999" itself is not.
    return d > QStringLiteral("699999");
}

// The length of the trimmed id picks the path: 15 characters for an id typed with hyphens, 13 for
// one typed without, any other length stops the run. An id of an accepted length that does not
// start with the expected letters gives an empty text instead of a stop.
QString oklahomaForm(const QString& id, StateLine line) {
    if (id.size() == 15) {
        if (!id.startsWith(QStringLiteral("WTH-"))) return QString();
        // For "WTH-12345678-90" the eight characters from index 4 are the long digit group, index
        // 12 is the second hyphen and the two from index 13 are the last group. Characters in
        // those groups that are not digits are dropped.
        QString t = QStringLiteral("WTH-") + digitsOf(id.mid(4, 8));
        if (id.at(12) == QLatin1Char('-')) t += QLatin1Char('-');
        return t + digitsOf(id.mid(13, 2));
    }
    if (id.size() == 13) {
        if (!id.startsWith(QStringLiteral("WTH"))) return QString();
        // Without hyphens the groups start at indexes 3 and 11, and both hyphens are put in:
        // "WTH1234567890" becomes "WTH-12345678-90".
        return QStringLiteral("WTH-") + digitsOf(id.mid(3, 8)) + QLatin1Char('-') + digitsOf(id.mid(11, 2));
    }
    // The line serves only to name the box in the message, so the user can find the W-2 entry to
    // correct; it has no effect on an accepted id.
    const QString box = line == StateLine::B ? QStringLiteral("15b") : QStringLiteral("15a");
    throw StateDataStop(QStringLiteral("Problem with Employer`s State ID Format."),
                        QStringLiteral("Please review the the Employer`s State Id in Box %1 of Form W-2. The format "
                                       "should be WTH-99999999-99. Please correct. Then retry.")
                            .arg(box),
                        true);
}

// A county code is one or two digits from 1 to 92.
QString indianaCountyCode(const QString& localityName) {
    const QString code = trimBlanks(localityName);
    // Length and digits are tested before the conversion, so signs, inner blanks and long numbers
    // are refused here and toInt sees at most two digits.
    bool ok = !code.isEmpty() && code.size() <= 2 && std::all_of(code.begin(), code.end(), isDigit);
    const int n = ok ? code.toInt() : 0;
    if (!ok || n < 1 || n > 92)
        throw StateDataStop(QStringLiteral("Invalid Indiana County Code"),
                            QStringLiteral("Indiana County Code must be numeric with a value between 1 and 92. "
                                           "Please correct. Cannot continue."),
                            false);
    // The code is set to the right in two places with a blank in front, so "5" becomes " 5" and
    // "05" stays as typed. That fills the two-character county code field of the Indiana RS form.
    return PadField(code, 2, kRight, kBlank);
}

// The box 14 line (0 to 3) of `w2` that holds a state's box 14 item: its own
// line when its description stands there; for an item read from any line, the
// first line whose description is the item's, else the first whose
// description is its alternative. -1 when no line holds it. Descriptions are
// compared with their trailing blanks removed.
int box14LineOf(const W2StateData& w2, const filing::Box14Item& item) {
    // A null description matches nothing. This lets an item without an alternative go through the
    // same search below as one that has it.
    const auto holds = [&w2](int i, const char* description) {
        return description && rtrimBlanks(w2.box14Description[i]) == QLatin1String(description);
    };
    // An item bound to one line is not looked for elsewhere: if its description stands on another
    // line, the answer is still -1.
    if (!item.anyLine) return holds(item.line, item.description) ? item.line : -1;
    for (const char* want : {item.description, item.alternative})
        for (int i = 0; i < 4; ++i)
            if (holds(i, want)) return i;
    return -1;
}

// Where the state values and the employer's totals keep the amount of a box
// 14 item; null for an item no record reads (or, for the totals, no total
// carries).
Currency EmployeeStateValues::*box14Value(filing::Box14Use use) {
    using U = filing::Box14Use;
    // The result is a pointer to a member, so one loop over a state's box 14 items can fill
    // whichever value each item names. A new use that a record must read needs a case here,
    // otherwise box14AmountColumns and makeEmployeeStateValues pass over it.
    switch (use) {
    case U::PaidFamilyLeave: return &EmployeeStateValues::maPaidFamilyLeave;
    case U::UiWfSwf: return &EmployeeStateValues::njUiWfSwf;
    case U::DisabilityInsurance: return &EmployeeStateValues::njDisability;
    case U::FamilyLeaveInsurance: return &EmployeeStateValues::njFamilyLeave;
    case U::TransitWages: return &EmployeeStateValues::orTransitWages;
    case U::TransitWithheld: return &EmployeeStateValues::orTransitWithheld;
    case U::EntryOnly: break;
    }
    return nullptr;
}

// A use listed here must also have a place in box14Value, because addToStateTotals reads the
// employee's value through that function without testing for null.
Currency EmployerStateTotals::*box14Total(filing::Box14Use use) {
    switch (use) {
    case filing::Box14Use::TransitWages: return &EmployerStateTotals::orTransitWages;
    case filing::Box14Use::TransitWithheld: return &EmployerStateTotals::orTransitWithheld;
    default: return nullptr;
    }
}

// Gives line A for anything but B, StateLine::None included, so callers must rule out None first.
// makeEmployeeStateValues and addToStateTotals both return early for it.
const W2StateLine& chosen(const W2StateData& w2, StateLine line) {
    return line == StateLine::B ? w2.lineB : w2.lineA;
}

}  // namespace

// The base class takes message box flags, so the yes-or-no icon choice becomes the critical icon
// flag or 0. The choice is also kept as it was given, for handlers that need it.
StateDataStop::StateDataStop(QString title_, QString text_, bool errorIcon_)
    : filing::StateEntryStop(std::move(title_), std::move(text_), errorIcon_ ? ui::mb::Critical : 0), errorIcon(errorIcon_) {}

// ---------------------------------------------------------------------------
// Inputs

StateEmployer stateEmployer(const Employer& e) {
    // Copies the employer's entries with their outer blanks removed, so the layouts can pad them
    // to the width of each field.
    StateEmployer r;
    const bool us = e.usAddress();
    r.ein = trimBlanks(e.ein);
    r.idType = e.idType;
    r.name = trimBlanks(e.name1);
    r.secondName = trimBlanks(e.name2);
    r.locationAddress = trimBlanks(e.locationAddress);
    r.deliveryAddress = trimBlanks(e.deliveryAddress);
    r.city = trimBlanks(e.city);
    // State and ZIP parts are filled only for a US address. For a foreign one they stay empty,
    // whatever the employer entry holds, and the record fields fed from them get empty text.
    r.state = us ? trimBlanks(e.state) : QString();
    r.zipCode = us ? trimBlanks(e.zip) : QString();
    r.zipExtension = us ? trimBlanks(e.zipExtension) : QString();
    r.signerName = trimBlanks(e.signerName);
    // Cut to 15 characters, the width of the signer title field in the Maryland RV record. The cut
    // comes before the trim, so leading blanks count towards the 15.
    r.signerTitle = trimBlanks(e.signerTitle.left(15));
    r.contactPhone = trimBlanks(e.contactPhone);
    return r;
}

// Checks the text before converting it, then hands over to the byte version. Latin-1 has one byte
// for a character, so the record positions stay the same after the conversion.
RsEmployee rsEmployee(const QString& rw, const Amounts& amounts) {
    if (rw.size() != 512 || !rw.startsWith(QStringLiteral("RW")))
        throw std::invalid_argument("rsEmployee takes the 512 characters of an RW record");
    return rsEmployee(rw.toLatin1(), amounts);
}

RsEmployee rsEmployee(const QByteArray& rw, const Amounts& amounts) {
    RsEmployee e;
    rsEmployee(rw, amounts, e);
    return e;
}

// Fills an object the caller already has, so one RsEmployee can serve a whole run of employees. A
// record of the wrong length or type is refused before anything in the object changes, which also
// keeps the fixed offsets below within the data.
void rsEmployee(const QByteArray& rw, const Amounts& amounts, RsEmployee& e) {
    if (rw.size() != 512 || !rw.startsWith("RW"))
        throw std::invalid_argument("rsEmployee takes the 512 characters of an RW record");
    // Each field without the blanks that pad it on the right (the RS record
    // pads it again), into the text's own buffer.
    const auto field = [&rw](QString& into, int start, int width) {
        // The starts passed in are record positions counted from 1, as in the layouts below, hence
        // the minus one: position 3 is byte 2.
        const char* p = rw.constData() + (start - 1);
        while (width > 0 && p[width - 1] == ' ') --width;
        // A blank field must still clear the text, because the object may hold the previous
        // employee: without the resize, that person's suffix would be carried into this one's
        // record.
        if (width > 0) into = QLatin1StringView(p, width);
        else if (!into.isEmpty()) into.resize(0);
    };
    // From the social security number on, the RS record places these fields seven positions
    // further right than the RW record does: the number stands at 3 here and at 10 there, the
    // country code at 186 and at 193. Keep that in mind when checking one list against the other.
    field(e.ssn, 3, 9);
    field(e.firstName, 12, 15);
    field(e.middleName, 27, 15);
    field(e.lastName, 42, 20);
    field(e.suffix, 62, 4);
    field(e.locationAddress, 66, 22);
    field(e.deliveryAddress, 88, 22);
    field(e.city, 110, 22);
    field(e.state, 132, 2);
    field(e.zipCode, 134, 5);
    field(e.zipExtension, 139, 4);
    field(e.foreignStateProvince, 148, 23);
    field(e.foreignPostalCode, 171, 15);
    field(e.countryCode, 186, 2);
    // Index 487 is record position 488. Only the character '1' counts as a yes.
    e.retirementPlan = rw.at(487) == '1';
    e.federalWages = amounts[FedWages];
    e.federalIncomeTax = amounts[FedTax];
    e.box12CodeD = amounts[Code_D];
}

// ---------------------------------------------------------------------------
// Employee state data

StateLine chooseStateLine(const W2StateData& w2, const QString& state) {
    // An empty state must not be compared, since it would match a W-2 line whose state was left
    // empty.
    if (state.isEmpty()) return StateLine::None;
    // Line A is tested first, so it is chosen when both lines name the state. The Ohio handling in
    // makeEmployeeStateValues depends on this: there, line B is the second line to report.
    if (w2.lineA.state == state) return StateLine::A;
    if (w2.lineB.state == state) return StateLine::B;
    return StateLine::None;
}

namespace {

// Builds the number by the account rule in the state's table row. Most results are 20 characters
// wide, as the standard state account field is; Alabama (10), Georgia (9) and Oklahoma (15) are
// cut to the narrower fields of their own RS forms. A rule's width and the field that takes it
// must change together.
QString accountNumberOf(const QString& state, const QString& stateId, const QString& employerEin, StateLine line) {
    const QString id = trimBlanks(stateId);
    const QString digits = digitsOf(id);
    const auto pad = [](const QString& t, int width, const QString& just, const QString& fill) {
        return PadField(t, width, just, fill);
    };
    using A = filing::AccountRule;
    switch (filing::rowOrFederal(state).w2.account) {
    case A::Alabama:
        // Above the limit the number gets an "R" in front and zeros behind: "700123" becomes
        // "R700123000". Otherwise the zeros go in front, so "12345" becomes "0000012345".
        if (aboveAlabamaLimit(digits)) return pad(QStringLiteral("R") + digits, 10, kLeft, kZero);
        return pad(digits, 10, kRight, kZero);
    case A::DigitsLeft: return pad(digits, 20, kLeft, kBlank);
    case A::CapitalsLeft: return pad(digitsAndCapitalsOf(id), 20, kLeft, kBlank);
    case A::Georgia: return pad(digitsAndCapitalsOf(id), 9, kLeft, kZero);
    case A::DigitsRightZero: return pad(digits, 20, kRight, kZero);
    case A::DigitsLeftZero: return pad(digits, 20, kLeft, kZero);
    // Two paddings in a row: zeros behind up to 11 characters, then blanks up to 20. "123456789"
    // becomes "12345678900" followed by nine blanks.
    case A::Maine: return pad(pad(digits, 11, kLeft, kZero), 20, kLeft, kBlank);
    case A::Nebraska: {
        // A leading "21-" is taken off, so "21-1234567" ends up as 1234567 behind thirteen zeros.
        // The prefix is looked for at the very start of the untrimmed entry, and what remains
        // keeps any characters that are not digits.
        const QString t = stateId.startsWith(QStringLiteral("21-")) ? trimBlanks(stateId.mid(3)) : id;
        return pad(t, 20, kRight, kZero);
    }
    case A::Oklahoma: return pad(oklahomaForm(id, line), 15, kLeft, kZero);
    // Only the digits of the entry are kept before the letters are added, so an id typed with
    // "WTH" at its end does not get the letters twice.
    case A::Utah: return pad(digits + QStringLiteral("WTH"), 20, kLeft, kBlank);
    case A::Vermont: {
        // The letters are put in front of the digits, so it makes no difference whether the user
        // typed them or the hyphen. Three letters and eight digits make 11 characters;
        // "WHT-12345678" passes as "WHT12345678", and any other number of digits stops.
        const QString t = QStringLiteral("WHT") + digits;
        if (t.size() != 11)
            throw StateDataStop(QStringLiteral("Problem with Vermont State Account Number"),
                                QStringLiteral("Please review the Vermont State Employer Account Numbers. The "
                                               "format is WHT-12345678"),
                                false);
        return pad(t, 20, kLeft, kBlank);
    }
    // The typed state id plays no part here: the number reported is the employer's EIN.
    case A::WestVirginia: return pad(trimBlanks(employerEin), 20, kLeft, kBlank);
    case A::AsTyped: break;
    }
    return pad(id, 20, kLeft, kBlank);
}

}  // namespace

QString stateAccountNumber(const QString& state, const QString& stateId, const QString& employerEin,
                           StateLine line) {
    // A run asks the same employer's number for every W-2 it files: the last
    // answer is kept and given again to the same question.
    struct Asked {
        // The key holds the arguments that the answer is worked out from, so a match on the four
        // of them gives the same number as a new calculation would. An argument added to the
        // function must be added here too.
        QString state, stateId, employerEin;
        StateLine line;
        QString number;
    };
    // Kept between calls and shared by all callers without a lock, so the function must not run on
    // two threads at once.
    static std::optional<Asked> last;
    if (last && last->line == line && last->stateId == stateId && last->state == state && last->employerEin == employerEin)
        return last->number;
    // When this throws, the kept answer is left as it was and the refused id is not stored. The
    // same bad id therefore stops again on the next W-2 and is not passed by the cache.
    QString number = accountNumberOf(state, stateId, employerEin, line);
    last = Asked{state, stateId, employerEin, line, number};
    return number;
}

// Names the box 14 amount columns that supply a state's values on this W-2. It uses the same tests
// as makeEmployeeStateValues, box14Value and then box14LineOf, so the list agrees with the amounts
// read there; change the two together. Items that no record reads, or that stand on no line, add
// nothing.
QStringList box14AmountColumns(const W2StateData& w2, const filing::W2StateRules& rules) {
    QStringList c;
    for (const filing::Box14Item& item : rules.box14) {
        const int line = box14Value(item.use) ? box14LineOf(w2, item) : -1;
        if (line < 0) continue;
        for (const W2Box& b : w2Boxes())
            if (b.part == BoxPart::Box14 && b.kind == BoxKind::Amount && b.line == line) c << QLatin1String(b.column);
    }
    return c;
}

EmployeeStateValues makeEmployeeStateValues(const W2StateData& w2, const StateFiling& filing,
                                            const QString& employerEin) {
    EmployeeStateValues v;
    const QString& state = filing.state;
    v.line = chooseStateLine(w2, state);
    // With no line for the state, the values go back with their defaults. The line field tells the
    // caller so, and addToStateTotals skips such a result.
    if (v.line == StateLine::None) return v;
    const W2StateLine& line = chosen(w2, v.line);
    const filing::W2StateRules& rules = filing::rowOrFederal(state).w2;

    v.stateWages = line.stateWages;
    // Where local tax is reported with the state tax, the two are added: 300.00 and 50.00 give
    // 350.00. The local values are left at their defaults, so the local tax is not reported a
    // second time.
    if (rules.stateTaxWithLocal) {
        v.stateIncomeTax = line.stateIncomeTax + line.localIncomeTax;
    } else {
        v.stateIncomeTax = line.stateIncomeTax;
        v.localWages = line.localWages;
        v.localIncomeTax = line.localIncomeTax;
    }
    // Stops the run for a missing or bad county code. It comes before the account number, so an
    // employee with both problems gets the county message first.
    if (rules.countyCode) v.countyCode = indianaCountyCode(line.localityName);

    v.accountNumber = stateAccountNumber(state, line.stateId, employerEin, v.line);
    if (rules.ohioLines) {
        v.ohioFederalWages = w2.fedWages;
        // Four characters is the width of the school district field in both Ohio records.
        v.schoolDistrict = trimBlanks(line.localityName).left(4);
        // Line A is chosen whenever it names the state, so this finds the W-2 whose two lines are
        // both for Ohio. Its line B goes into a second RS record, and the flag set here is what
        // makes writeStateWageRecords write it and addToStateTotals count it.
        if (v.line == StateLine::A && w2.lineB.state == state) {
            v.bothLinesOhio = true;
            v.ohioLineBLocalWages = w2.lineB.localWages;
            v.ohioLineBLocalIncomeTax = w2.lineB.localIncomeTax;
            v.ohioLineBSchoolDistrict = trimBlanks(w2.lineB.localityName).left(4);
        }
    }
    for (const filing::Box14Item& item : rules.box14) {
        const auto value = box14Value(item.use);
        // The pointer is tested before the search, so an item no record reads is never looked up.
        // An item that stands on no line leaves its value as it is.
        const int i = value ? box14LineOf(w2, item) : -1;
        if (i >= 0) v.*value = w2.box14Amount[i];
    }
    return v;
}

// Adds one W-2 to the employer's totals. The values must come from makeEmployeeStateValues for the
// same W-2 and state. The wages and taxes are taken from the W-2 line itself, not from the values,
// so state and local tax stay apart in the totals even where the RS record reports them as one
// sum.
void addToStateTotals(EmployerStateTotals& totals, const W2StateData& w2, const EmployeeStateValues& values,
                      const QString& state) {
    if (values.line == StateLine::None) return;
    const W2StateLine& line = chosen(w2, values.line);
    totals.stateWages += line.stateWages;
    totals.stateIncomeTax += line.stateIncomeTax;
    totals.localWages += line.localWages;
    totals.localIncomeTax += line.localIncomeTax;
    // Only the local amounts of the second Ohio line are added. Its state amounts are left out, as
    // they are in the second RS record, which carries zeros in those fields.
    if (values.bothLinesOhio) {
        totals.localWages += w2.lineB.localWages;
        totals.localIncomeTax += w2.lineB.localIncomeTax;
    }
    for (const filing::Box14Item& item : filing::rowOrFederal(state).w2.box14) {
        // The member pointer from box14Value is used untested here: a use that has a total also
        // has an employee value.
        if (const auto total = box14Total(item.use)) totals.*total += values.*box14Value(item.use);
    }
    // Overwritten by each counted W-2, so the number of the last one stands. The Idaho and
    // Missouri RV records report it.
    totals.accountNumber = values.accountNumber;
    // Counts W-2s, not RS records: an Ohio W-2 that yields two records adds one.
    ++totals.w2Count;
}

// ---------------------------------------------------------------------------
// State wage record "RS"

namespace {

// What the field functions of the RS layouts can read. The layouts are built once and shared by
// all employees, so they hold no data of their own and get it through this context. It keeps
// references only, and must not outlive the call that made it.
struct RsCtx {
    const StateFiling& f;
    const RsEmployee& e;
    const StateEmployer& r;
    const EmployerStateAnswers& a;
    const EmployeeStateValues& v;
};
using RsLayout = layout::Layout<RsCtx>;
using RsField = layout::Field<RsCtx>;

FieldValue stateCode(const RsCtx& c) { return c.f.efw2StateCode; }
FieldValue taxYear(const RsCtx& c) { return c.f.taxYear; }
// Month 12 and the year, six characters in all: tax year 2023 gives "122023".
FieldValue reportingPeriod(const RsCtx& c) { return QStringLiteral("12") + c.f.taxYear; }
FieldValue accountNumber(const RsCtx& c) { return c.v.accountNumber; }
FieldValue stateWages(const RsCtx& c) { return c.v.stateWages; }
FieldValue stateIncomeTax(const RsCtx& c) { return c.v.stateIncomeTax; }
FieldValue localWages(const RsCtx& c) { return c.v.localWages; }
FieldValue localIncomeTax(const RsCtx& c) { return c.v.localIncomeTax; }
FieldValue employerEin(const RsCtx& c) { return c.r.ein; }
FieldValue box1(const RsCtx& c) { return c.e.federalWages; }
FieldValue box2(const RsCtx& c) { return c.e.federalIncomeTax; }

// A text of the employee's, read by reference.
template <QString RsEmployee::*Text>
const QString& employeeText(const RsCtx& c) {
    return c.e.*Text;
}

const RsLayout& commonPart() {
    // Each entry gives the first position, the width, the kind, a label and where the value comes
    // from. Positions count from 1, so a field at 73 with width 22 ends at 94 and the next may
    // start at 95. The last field ends at 194 and the earliest field of a state form starts at
    // 195, which keeps the two parts from overwriting each other.
    static const RsLayout t = {
        {1, 2, K::Literal, "record identifier", nullptr, "RS"},
        {3, 2, K::DigitsOnly, "state code", stateCode},
        {5, 5, K::Text, "taxing entity code",
         [](const RsCtx& c) -> FieldValue {
             // The five places hold zeros, the employer's New Jersey filing kind or blanks, as the
             // state's row asks. An empty text stands for the blanks.
             switch (filing::rowOrFederal(c.f.state).w2.taxingEntity) {
             case filing::TaxingEntity::Zeros: return QStringLiteral("00000");
             case filing::TaxingEntity::NewJerseyFilingKind: return c.a.njFilingKind;
             case filing::TaxingEntity::Blank: break;
             }
             return QString();
         }},
        RsField::ref(10, 9, K::Digits, "social security number", employeeText<&RsEmployee::ssn>),
        RsField::ref(19, 15, K::Text, "employee first name", employeeText<&RsEmployee::firstName>),
        RsField::ref(34, 15, K::Text, "employee middle name", employeeText<&RsEmployee::middleName>),
        RsField::ref(49, 20, K::Text, "employee last name", employeeText<&RsEmployee::lastName>),
        RsField::ref(69, 4, K::Text, "suffix", employeeText<&RsEmployee::suffix>),
        {73, 22, K::Text, "location address",
         [](const RsCtx& c) -> FieldValue {
             // Some states want an attention line where the location address is empty.
             if (filing::rowOrFederal(c.f.state).w2.attentionLine && trimBlanks(c.e.locationAddress).isEmpty())
                 return QStringLiteral("ATTN");
             return c.e.locationAddress;
         }},
        RsField::ref(95, 22, K::Text, "delivery address", employeeText<&RsEmployee::deliveryAddress>),
        RsField::ref(117, 22, K::Text, "city", employeeText<&RsEmployee::city>),
        RsField::ref(139, 2, K::Text, "state abbreviation", employeeText<&RsEmployee::state>),
        RsField::ref(141, 5, K::Text, "ZIP code", employeeText<&RsEmployee::zipCode>),
        RsField::ref(146, 4, K::Text, "ZIP code extension", employeeText<&RsEmployee::zipExtension>),
        RsField::ref(155, 23, K::Text, "foreign state / province", employeeText<&RsEmployee::foreignStateProvince>),
        RsField::ref(178, 15, K::Text, "foreign postal code", employeeText<&RsEmployee::foreignPostalCode>),
        RsField::ref(193, 2, K::Text, "country code", employeeText<&RsEmployee::countryCode>),
    };
    return t;
}

// Some states (Maryland) leave the state and taxing entity codes, the
// suffix and the foreign address out of the common part.
const RsLayout& marylandCommonPart() {
    // One change may take the place of several neighbouring fields: the seven blanks from position
    // 3 cover both codes, and the 40 from position 155 cover the foreign province, postal code and
    // country code up to position 194.
    static const RsLayout t = layout::changed(commonPart(), RsLayout{
                                                                {3, 7, K::Blank, "state and taxing entity codes"},
                                                                {69, 4, K::Blank, "suffix"},
                                                                {155, 40, K::Blank, "foreign address"},
                                                            });
    return t;
}

const RsLayout& standardStatePart() {
    // The base that statePart changes for each form. An edit here reaches every form that does not
    // replace the field itself, but not the second Ohio record, which has a list of its own.
    static const RsLayout t = {
        {248, 20, K::Text, "state employer account number", accountNumber},
        {274, 2, K::DigitsOnly, "state code", stateCode},
        {276, 11, K::Money, "state taxable wages", stateWages},
        {287, 11, K::Money, "state income tax withheld", stateIncomeTax},
    };
    return t;
}

// The local amounts stand at the same positions in the forms that use them, so the amount fields
// and their zero-filled counterparts are defined once and named in the table below.
const RsField kLocalWages{309, 11, K::Money, "local taxable wages", localWages};
const RsField kLocalTax{320, 11, K::Money, "local income tax withheld", localIncomeTax};
const RsField kLocalWagesZeros{309, 11, K::Zeros, "local taxable wages"};
const RsField kLocalTaxZeros{320, 11, K::Zeros, "local income tax withheld"};

// Holds only what differs from the standard state part; the complete layout of a form is put
// together in statePart.
struct RsVariant {
    filing::RsForm form;
    RsLayout changes;
};

// Every state part: the standard state part with the changes of the form a
// state's row names.
const std::vector<RsVariant>& rsVariants() {
    using F = filing::RsForm;
    // Where a form splits a standard field, its pieces cover the whole width: Alabama fills the 20
    // places from 248 with 10, 9 and 1, Pennsylvania with 8 and 12. Forms that report the account
    // number elsewhere, such as Oklahoma at 338 and Georgia at 331, blank the standard place as
    // well, or the number would appear twice.
    static const std::vector<RsVariant> t = {
        {F::Standard, {}},
        {F::LocalAmounts, {kLocalWages, kLocalTax}},
        {F::LocalZeros, {kLocalWagesZeros, kLocalTaxZeros}},
        {F::Maine, {{298, 10, K::Zeros, "other state data"}}},
        {F::Michigan, {{274, 2, K::Blank, "state code"}}},
        {F::Kansas, {kLocalWages, kLocalTax, {338, 11, K::Zeros, "supplemental data 1"}}},
        {F::NewMexico,
         {{298, 10, K::DigitsOnly, "NM CRS identification number",
           [](const RsCtx& c) -> FieldValue { return c.a.nmCrsNumber; }},
          kLocalWages, kLocalTax}},
        {F::Ohio,
         {{298, 10, K::Money, "federal wages", [](const RsCtx& c) -> FieldValue { return c.v.ohioFederalWages; }},
          {308, 1, K::Literal, "tax type code", nullptr, "E"},
          kLocalWages,
          kLocalTax,
          {334, 4, K::Text, "school district code", [](const RsCtx& c) -> FieldValue { return c.v.schoolDistrict; }}}},
        {F::Indiana,
         {{248, 20, K::Blank, "state employer account number"},
          {306, 2, K::Exact, "county code", [](const RsCtx& c) -> FieldValue { return c.v.countyCode; }},
          {308, 1, K::Literal, "tax type code", nullptr, "D"},
          kLocalWages,
          kLocalTax,
          {331, 10, K::DigitsOnly, "IN employer TID", [](const RsCtx& c) -> FieldValue { return c.a.inEmployerTid; }},
          {341, 3, K::DigitsOnly, "IN location number",
           [](const RsCtx& c) -> FieldValue { return c.a.inLocationNumber; }}}},
        {F::NorthDakota, {{197, 46, K::Zeros, "reporting period to date of separation"}}},
        {F::Pennsylvania,
         {{197, 46, K::Zeros, "reporting period to date of separation"},
          {248, 8, K::DigitsOnly, "PA account number", [](const RsCtx& c) -> FieldValue { return c.a.paAccountNumber; }},
          {256, 12, K::Blank, "state employer account number"}}},
        {F::Kentucky,
         {{195, 48, K::Zeros, "optional code to date of separation"},
          {298, 40, K::Zeros, "other state data to state control number"}}},
        {F::Colorado,
         {{195, 48, K::Zeros, "optional code to date of separation"},
          {298, 190, K::Zeros, "other state data to supplemental data 2"}}},
        {F::Montana,
         {{197, 6, K::DigitsOnly, "reporting period", reportingPeriod},
          {203, 11, K::Zeros, "unemployment insurance total wages"},
          {214, 11, K::Zeros, "unemployment insurance taxable wages"},
          kLocalWagesZeros,
          kLocalTaxZeros}},
        {F::SouthCarolina,
         {{197, 6, K::DigitsOnly, "reporting period", reportingPeriod},
          {203, 11, K::Zeros, "unemployment insurance total wages"},
          {214, 11, K::Zeros, "unemployment insurance taxable wages"},
          {227, 8, K::Zeros, "date first employed"},
          {235, 8, K::Zeros, "date of separation"}}},
        {F::Oregon,
         {{227, 8, K::Zeros, "date first employed"},
          {235, 8, K::Zeros, "date of separation"},
          {348, 11, K::Money, "statewide transit tax wages",
           [](const RsCtx& c) -> FieldValue { return c.v.orTransitWages; }},
          {359, 11, K::Money, "statewide transit tax withheld",
           [](const RsCtx& c) -> FieldValue { return c.v.orTransitWithheld; }}}},
        {F::Oklahoma,
         {{248, 20, K::Blank, "state employer account number"},
          kLocalWagesZeros,
          kLocalTaxZeros,
          {338, 15, K::Text, "state employer account number", accountNumber}}},
        {F::Alabama,
         {{248, 10, K::Text, "state employer account number", accountNumber},
          {258, 9, K::DigitsOnly, "employer EIN", employerEin},
          {267, 1, K::Blank, "blank"},
          {298, 10, K::Money, "federal income tax withheld", box2},
          kLocalWages,
          kLocalTax,
          {338, 11, K::Zeros, "supplemental data 1"},
          {393, 4, K::DigitsOnly, "tax year", taxYear}}},
        {F::Arkansas,
         {{248, 20, K::Text, "employer EIN", employerEin},
          {338, 75, K::Text, "employer EIN", employerEin},
          {413, 75, K::Text, "AR employer TID", [](const RsCtx& c) -> FieldValue { return c.a.arEmployerTid; }}}},
        {F::Georgia,
         {{248, 20, K::Blank, "state employer account number"},
          {298, 10, K::Text, "period ending date",
           [](const RsCtx& c) -> FieldValue { return QStringLiteral("12/31/") + c.f.taxYear; }},
          {331, 9, K::Text, "state employer account number", accountNumber},
          {340, 57, K::Text, "employer name", [](const RsCtx& c) -> FieldValue { return c.r.name; }},
          {397, 22, K::Text, "employer location address",
           [](const RsCtx& c) -> FieldValue { return c.r.locationAddress; }},
          {419, 22, K::Text, "employer delivery address",
           [](const RsCtx& c) -> FieldValue { return c.r.deliveryAddress; }},
          {441, 22, K::Text, "employer city", [](const RsCtx& c) -> FieldValue { return c.r.city; }},
          {463, 2, K::Text, "employer state", [](const RsCtx& c) -> FieldValue { return c.r.state; }},
          {465, 5, K::Text, "employer ZIP code", [](const RsCtx& c) -> FieldValue { return c.r.zipCode; }},
          {470, 4, K::Text, "employer ZIP extension", [](const RsCtx& c) -> FieldValue { return c.r.zipExtension; }},
          {474, 9, K::DigitsOnly, "employer EIN", employerEin}}},
        {F::Massachusetts,
         {{248, 20, K::Blank, "state employer account number"},
          {371, 11, K::Money, "paid family and medical leave",
           [](const RsCtx& c) -> FieldValue { return c.v.maPaidFamilyLeave; }}}},
        {F::Maryland,
         {{248, 20, K::Blank, "state employer account number"},
          {298, 10, K::Zeros, "other state data"},
          {328, 9, K::DigitsOnly, "employer EIN", employerEin},
          {338, 8, K::DigitsOnly, "MD account number", [](const RsCtx& c) -> FieldValue { return c.a.mdAccountNumber; }},
          {346, 11, K::Money, "wages, tips and other compensation", box1},
          {357, 11, K::Money, "federal income tax withheld", box2},
          {368, 2, K::Zeros, "blank"},
          {497, 16, K::DigitsOnly, "date and time stamp",
           [](const RsCtx& c) -> FieldValue {
               // Fourteen characters for date and time, then the minutes once more to fill the 16
               // places: 5 January 2024, 12:34:56 gives "2024010512345634". In these formats MM is
               // the month and mm the minute, so the case of the letters matters.
               return c.f.now.toString(QStringLiteral("yyyyMMddHHmmss")) + c.f.now.toString(QStringLiteral("mm"));
           }}}},
        {F::NewJersey,
         {{248, 12, K::DigitsOnly, "NJ employer TID", [](const RsCtx& c) -> FieldValue { return c.a.njEmployerTid; }},
          {260, 8, K::Blank, "state employer account number"},
          {274, 2, K::Blank, "state code"},
          {299, 1, K::Text, "family leave plan mark",
           [](const RsCtx& c) -> FieldValue { return c.a.njFamilyLeavePlanMark; }},
          {300, 14, K::Text, "FLIPP number", [](const RsCtx& c) -> FieldValue { return c.a.flippNumber; }},
          {314, 5, K::Money, "family leave insurance", [](const RsCtx& c) -> FieldValue { return c.v.njFamilyLeave; }},
          {338, 1, K::Text, "disability plan mark",
           [](const RsCtx& c) -> FieldValue { return c.a.njDisabilityPlanMark; }},
          {339, 14, K::Text, "DIPP number", [](const RsCtx& c) -> FieldValue { return c.a.dippNumber; }},
          {353, 5, K::Money, "UI/WF/SWF", [](const RsCtx& c) -> FieldValue { return c.v.njUiWfSwf; }},
          {358, 5, K::Money, "disability insurance", [](const RsCtx& c) -> FieldValue { return c.v.njDisability; }},
          {363, 1, K::Text, "retirement plan mark",
           [](const RsCtx& c) -> FieldValue { return c.e.retirementPlan ? QStringLiteral("P") : QString(); }},
          {364, 1, K::Text, "deferred compensation mark",
           [](const RsCtx& c) -> FieldValue {
               // The mark needs an amount above zero. The amount field next to it is written
               // either way.
               return c.e.box12CodeD > Currency() ? QStringLiteral("D") : QString();
           }},
          {365, 9, K::Money, "deferred compensation (code D)",
           [](const RsCtx& c) -> FieldValue { return c.e.box12CodeD; }}}},
    };
    return t;
}

// The state part of each form: the standard part with the form's changes,
// made once for all the W-2s of every run.
const RsLayout& statePart(filing::RsForm form) {
    // Built on first use and not changed afterwards, so the references handed out stay valid for
    // the rest of the run.
    static const std::vector<std::pair<filing::RsForm, RsLayout>> parts = [] {
        std::vector<std::pair<filing::RsForm, RsLayout>> p;
        for (const auto& v : rsVariants()) p.emplace_back(v.form, layout::changed(standardStatePart(), v.changes));
        return p;
    }();
    for (const auto& [f, part] : parts)
        if (f == form) return part;
    // Reached when a form has no entry in rsVariants. A new form needs one there even if it
    // changes nothing, as F::Standard has with its empty list.
    throw std::logic_error("an RS form without its layout");
}

const RsLayout& secondOhioLine() {
    // The whole state part of the second Ohio record, written for line B of the W-2. Account
    // number and state code repeat the first record, while the state wages, state tax and the
    // amount at 298 are zeros, so that they are not reported twice. Only the local amounts and the
    // school district come from line B.
    static const RsLayout t = {
        {248, 20, K::Text, "state employer account number", accountNumber},
        {274, 2, K::DigitsOnly, "state code", stateCode},
        {276, 11, K::Zeros, "state taxable wages"},
        {287, 11, K::Zeros, "state income tax withheld"},
        {298, 10, K::Zeros, "other state data"},
        {308, 1, K::Literal, "tax type code", nullptr, "E"},
        {309, 11, K::Money, "local taxable wages", [](const RsCtx& c) -> FieldValue { return c.v.ohioLineBLocalWages; }},
        {320, 11, K::Money, "local income tax withheld",
         [](const RsCtx& c) -> FieldValue { return c.v.ohioLineBLocalIncomeTax; }},
        {334, 4, K::Text, "school district code",
         [](const RsCtx& c) -> FieldValue { return c.v.ohioLineBSchoolDistrict; }},
    };
    return t;
}

}  // namespace

bool hasStateWageLayout(const QString& state) {
    // This lookup gives null for a state that is not in the table, unlike rowOrFederal, which
    // falls back to another row. An unknown state is therefore answered with false and not with
    // the rules of that row.
    const filing::StateRow* row = filing::stateRow(state);
    return row && row->w2.efw2Code;
}

// Builds the records in the caller's buffer and passes each to the callback: one as a rule, two
// for an Ohio W-2 with both lines. The buffer is cleared and used again for the second, so the
// callback must store or copy the bytes before it returns.
void writeStateWageRecords(FixedRecord& rs, const StateFiling& filing, const RsEmployee& employee,
                           const StateEmployer& employer, const EmployerStateAnswers& answers,
                           const EmployeeStateValues& values, const std::function<void(const QByteArray&)>& write) {
    // Must come before the rules are read, since rowOrFederal would quietly supply a fallback row
    // for an unknown state.
    if (!hasStateWageLayout(filing.state))
        throw std::invalid_argument("no state wage layout for state " + filing.state.toStdString());
    const filing::W2StateRules& rules = filing::rowOrFederal(filing.state).w2;
    // Tested before anything is written, so a bad number leaves no partial output behind. The
    // error names the record and the field along with the value refused.
    if (rules.arkansasTid && !isArkansasTid(answers.arEmployerTid))
        throw FieldError(QStringLiteral("RS"), QStringLiteral("AR employer TID"), answers.arEmployerTid,
                         QStringLiteral("\"%1\" is not 8 digits followed by WHW.").arg(answers.arEmployerTid));
    const RsCtx ctx{filing, employee, employer, answers, values};
    const RsLayout& common = rules.omitsCodes ? marylandCommonPart() : commonPart();

    // The layouts do not cover every position, so without the reset, text from the previous record
    // could remain in the gaps.
    rs.reset();
    layout::write(rs, common, ctx);
    layout::write(rs, statePart(rules.rs), ctx);
    write(rs.bytes());
    if (rules.ohioLines && values.bothLinesOhio) {
        rs.reset();
        layout::write(rs, common, ctx);
        layout::write(rs, secondOhioLine(), ctx);
        write(rs.bytes());
    }
}

// Returns the records as texts, using a buffer of its own: one text, or two for a W-2 with two
// Ohio lines. writeStateWageRecords avoids these copies when the caller has a buffer to share.
QStringList stateWageRecords(const StateFiling& filing, const RsEmployee& employee, const StateEmployer& employer,
                             const EmployerStateAnswers& answers, const EmployeeStateValues& values) {
    FixedRecord rs(QStringLiteral("RS"), Efw2RecordLength);
    QStringList lines;
    writeStateWageRecords(rs, filing, employee, employer, answers, values,
                          [&](const QByteArray& record) { lines << QString::fromLatin1(record); });
    return lines;
}

// ---------------------------------------------------------------------------
// State total record "RV"

MarylandBalance marylandBalance(const EmployerStateTotals& totals, const EmployerStateAnswers& answers) {
    MarylandBalance b;
    // State and local tax are kept apart in the totals and joined here. With 900.00 state and
    // 100.00 local withheld, and payments of 700.00 and 400.00, the balance is 1,000.00 less
    // 1,100.00, or -100.00: more was paid than withheld.
    b.withheld = totals.stateIncomeTax + totals.localIncomeTax;
    b.paid = answers.mw508Line3a + answers.mw508Line3b;
    b.balance = b.withheld - b.paid;
    return b;
}

bool marylandCreditAccepted(Currency credited, Currency overpayment) {
    // Both ends count: with an overpayment of 100.00, a credit of 0.00 or 100.00 is accepted,
    // while 100.01 or a negative amount is not.
    return credited >= Currency() && credited <= overpayment;
}

// A credit of the whole overpayment leaves nothing to refund, so the question arises only for a
// smaller one. With 100.00 overpaid, a credit of 60.00 asks it and 100.00 does not.
bool marylandRefundAsked(Currency credited, Currency overpayment) { return credited < overpayment; }

IdahoBalance idahoBalance(const EmployerStateTotals& totals, const EmployerStateAnswers& answers,
                          const IdahoPenaltyAnswers& penalties) {
    IdahoBalance b;
    // For filing cycle "B" the payments are the calendar-year amount, with zero for a missing
    // answer; for other cycles they are the total payments. idOptional makes the same distinction
    // for the record, so the two tests must stay alike.
    b.payments = answers.idFilingCycle == QLatin1String("B") ? answers.idCalendarYearPayments.value_or(Currency())
                                                              : answers.idTotalPayments;
    b.tax = totals.stateIncomeTax;
    b.balance = b.tax - b.payments;
    // Each sum builds on the one before. Tax 500.00 less payments 450.00 leaves 50.00; penalty
    // 10.00 and interest 5.00 make 65.00; a late filing penalty of 20.00 makes 85.00. A negative
    // result is an overpayment.
    b.total = b.balance + penalties.penalty + penalties.interest;
    b.withLateFilingPenalty = b.total + penalties.lateFilingPenalty;
    return b;
}

namespace {

// What the RV field functions can read. Besides references to the caller's data it holds amounts
// worked out in stateTotalRecord, which must be set before the layout is written. The Maryland and
// Idaho members keep their defaults for other states.
struct RvCtx {
    const StateFiling& f;
    const StateEmployer& r;
    const EmployerStateAnswers& a;
    const EmployerStateTotals& t;
    qint64 rwCount;
    // Maryland
    MarylandBalance md;
    Currency mdCredited;
    Currency mdRefunded;
    // Idaho
    IdahoBalance id;
    IdahoPenaltyAnswers idPenalties;
    QString iowaBen;
};
using RvLayout = layout::Layout<RvCtx>;

// An amount that may be negative is written in two fields, its size and its sign: -125.00 becomes
// 125.00 with "-". Zero and positive amounts leave the sign field empty.
Currency magnitude(Currency c) { return c < Currency() ? -c : c; }
QString signMark(Currency c) { return c < Currency() ? QStringLiteral("-") : QString(); }

FieldValue rvStateCode(const RvCtx& c) { return QString::fromLatin1(filing::rowOrFederal(c.f.state).w2.efw2Code); }
FieldValue rvTaxYear(const RvCtx& c) { return c.f.taxYear; }
FieldValue rvEin(const RvCtx& c) { return c.r.ein; }
FieldValue rvName(const RvCtx& c) { return c.r.name; }
// The count is the number the caller passes in, not the w2Count that addToStateTotals keeps.
FieldValue rvCount(const RvCtx& c) { return c.rwCount; }
FieldValue rvStateWages(const RvCtx& c) { return c.t.stateWages; }
FieldValue rvStateTax(const RvCtx& c) { return c.t.stateIncomeTax; }

// The last `width` characters of a zero-filled account number text; refused
// (as too long) when that would drop anything but leading zeros.
QString lastOfZeroFilled(const QString& text, int width) {
    const QString t = trimBlanks(text);
    if (t.size() <= width) return t;
    // For width 9, "00000000000123456789" loses eleven zeros and gives "123456789". If one of the
    // cut characters is not a zero, the text goes back whole, so a number is not shortened without
    // notice.
    const QString cut = t.left(t.size() - width);
    if (std::all_of(cut.begin(), cut.end(), [](QChar ch) { return ch == QLatin1Char('0'); }))
        return t.right(width);
    return t;
}

// The balance is spread over separate fields: when there is an overpayment, the balance due is
// zero and the overpayment has its own place. The credited and refunded amounts are the user's
// answers, which stateTotalRecord checks for presence, and the credit also for its range, before
// the layout is written.
const RvLayout kMaryland = {
    {1, 2, K::Literal, "record identifier", nullptr, "RV"},
    {3, 2, K::DigitsOnly, "state code", rvStateCode},
    {5, 5, K::Literal, "form code", nullptr, "MW508"},
    {10, 4, K::DigitsOnly, "tax year", rvTaxYear},
    {14, 9, K::DigitsOnly, "employer EIN", rvEin},
    {23, 8, K::DigitsOnly, "MD account number", [](const RvCtx& c) -> FieldValue { return c.a.mdAccountNumber; }},
    {31, 57, K::Text, "employer name", rvName},
    {88, 22, K::Text, "delivery address", [](const RvCtx& c) -> FieldValue { return c.r.deliveryAddress; }},
    {110, 22, K::Text, "city", [](const RvCtx& c) -> FieldValue { return c.r.city; }},
    {132, 2, K::Text, "state", [](const RvCtx& c) -> FieldValue { return c.r.state; }},
    {134, 5, K::Text, "ZIP code", [](const RvCtx& c) -> FieldValue { return c.r.zipCode; }},
    {139, 4, K::Text, "ZIP extension", [](const RvCtx& c) -> FieldValue { return c.r.zipExtension; }},
    {143, 6, K::Count, "number of W-2s", rvCount},
    {149, 12, K::Money, "MW508 line 2", [](const RvCtx& c) -> FieldValue { return c.a.mw508Line2; }},
    {161, 12, K::Money, "tax withheld", [](const RvCtx& c) -> FieldValue { return c.md.withheld; }},
    {173, 12, K::Money, "MW508 line 3a", [](const RvCtx& c) -> FieldValue { return c.a.mw508Line3a; }},
    {185, 12, K::Money, "MW508 line 3b", [](const RvCtx& c) -> FieldValue { return c.a.mw508Line3b; }},
    {197, 12, K::Money, "balance due",
     [](const RvCtx& c) -> FieldValue { return c.md.overpaid() ? Currency() : c.md.balance; }},
    {209, 12, K::Money, "overpayment", [](const RvCtx& c) -> FieldValue { return c.md.overpayment(); }},
    {221, 12, K::Money, "overpayment credited", [](const RvCtx& c) -> FieldValue { return c.mdCredited; }},
    {233, 12, K::Money, "overpayment refunded", [](const RvCtx& c) -> FieldValue { return c.mdRefunded; }},
    {245, 12, K::Money, "state wages", rvStateWages},
    {257, 12, K::Zeros, "reserved amount"},
    {269, 28, K::Text, "signer name", [](const RvCtx& c) -> FieldValue { return c.r.signerName; }},
    {297, 15, K::Text, "signer title", [](const RvCtx& c) -> FieldValue { return c.r.signerTitle; }},
    {312, 8, K::DigitsOnly, "date of writing",
     [](const RvCtx& c) -> FieldValue { return c.f.now.toString(QStringLiteral("yyyyMMdd")); }},
    {320, 10, K::Text, "contact phone", [](const RvCtx& c) -> FieldValue { return c.r.contactPhone; }},
    {330, 1, K::Literal, "indicator", nullptr, "Y"},
    {331, 1, K::Literal, "indicator", nullptr, "N"},
    {332, 1, K::Literal, "indicator", nullptr, "N"},
    {333, 6, K::DigitsOnly, "NAICS code", [](const RvCtx& c) -> FieldValue { return c.a.naicsCode; }},
    {497, 16, K::DigitsOnly, "date and time stamp",
     [](const RvCtx& c) -> FieldValue {
         // Made the same way as the stamp in the Maryland RS record and from the same `now`, so
         // records written for one StateFiling carry the same stamp.
         return c.f.now.toString(QStringLiteral("yyyyMMddHHmmss")) + c.f.now.toString(QStringLiteral("mm"));
     }},
};

// Tells "does not apply" from "nothing paid": outside cycle "B" the field gets an empty text,
// while within it a missing amount counts as zero.
FieldValue idOptional(const std::optional<Currency>& amount, const QString& cycle) {
    if (cycle != QLatin1String("B")) return QString();
    return amount.value_or(Currency());
}

// Balance, total and the amount with late filing penalty each take an 11-place size followed by a
// one-place sign, both read from the same figure of idahoBalance. The account number is brought
// down to nine characters, which works only when what is cut off is zeros. The W-2 count appears
// twice, at 133 and at 148.
const RvLayout kIdaho = {
    {1, 2, K::Literal, "record identifier", nullptr, "RV"},
    {3, 9, K::DigitsOnly, "employer EIN", rvEin},
    {12, 4, K::Text, "name control", [](const RvCtx& c) -> FieldValue { return c.a.idNameControl; }},
    {16, 9, K::Digits, "state employer account number",
     [](const RvCtx& c) -> FieldValue { return lastOfZeroFilled(c.t.accountNumber, 9); }},
    {25, 1, K::Text, "filing cycle", [](const RvCtx& c) -> FieldValue { return c.a.idFilingCycle; }},
    {26, 2, K::Literal, "period", nullptr, "12"},
    {28, 4, K::DigitsOnly, "tax year", rvTaxYear},
    {32, 11, K::Money, "state wages", rvStateWages},
    {43, 11, K::Money, "state income tax", rvStateTax},
    {54, 11, K::Money, "total withholding payments", [](const RvCtx& c) -> FieldValue { return c.a.idTotalPayments; }},
    {65, 11, K::Money, "split-monthly payments",
     [](const RvCtx& c) -> FieldValue { return idOptional(c.a.idSplitMonthlyPayments, c.a.idFilingCycle); }},
    {76, 11, K::Money, "calendar-year payments",
     [](const RvCtx& c) -> FieldValue { return idOptional(c.a.idCalendarYearPayments, c.a.idFilingCycle); }},
    {87, 11, K::Money, "tax due or overpayment", [](const RvCtx& c) -> FieldValue { return magnitude(c.id.balance); }},
    {98, 1, K::Text, "balance sign", [](const RvCtx& c) -> FieldValue { return signMark(c.id.balance); }},
    {99, 11, K::Money, "penalty", [](const RvCtx& c) -> FieldValue { return c.idPenalties.penalty; }},
    {110, 11, K::Money, "interest", [](const RvCtx& c) -> FieldValue { return c.idPenalties.interest; }},
    {121, 11, K::Money, "total due or overpayment", [](const RvCtx& c) -> FieldValue { return magnitude(c.id.total); }},
    {132, 1, K::Text, "total sign", [](const RvCtx& c) -> FieldValue { return signMark(c.id.total); }},
    {133, 7, K::Count, "number of W-2s", rvCount},
    {140, 7, K::Zeros, "number of 1099s"},
    {147, 1, K::Literal, "indicator", nullptr, "0"},
    {148, 7, K::Count, "number of W-2s", rvCount},
    {155, 11, K::Money, "late filing penalty", [](const RvCtx& c) -> FieldValue { return c.idPenalties.lateFilingPenalty; }},
    {166, 11, K::Money, "amount with late filing penalty",
     [](const RvCtx& c) -> FieldValue { return magnitude(c.id.withLateFilingPenalty); }},
    {177, 1, K::Text, "amount sign", [](const RvCtx& c) -> FieldValue { return signMark(c.id.withLateFilingPenalty); }},
};

// State and local tax come straight from the totals, where addToStateTotals keeps them apart.
const RvLayout kIndiana = {
    {1, 2, K::Literal, "record identifier", nullptr, "RV"},
    {3, 2, K::DigitsOnly, "state code", rvStateCode},
    {5, 6, K::Zeros, "reserved"},
    {11, 7, K::Count, "number of W-2s", rvCount},
    {18, 13, K::Money, "state income tax", rvStateTax},
    {31, 13, K::Money, "local income tax", [](const RvCtx& c) -> FieldValue { return c.t.localIncomeTax; }},
};

// The eFile number comes from the answers given for the total record, not from the employer's
// state answers as other numbers in these layouts do.
const RvLayout kIowa = {
    {1, 2, K::Literal, "record identifier", nullptr, "RV"},
    {3, 7, K::Count, "number of W-2s", rvCount},
    {10, 15, K::Money, "state wages", rvStateWages},
    {25, 15, K::Money, "state income tax", rvStateTax},
    {40, 8, K::DigitsOnly, "Iowa business eFile number", [](const RvCtx& c) -> FieldValue { return c.iowaBen; }},
    {48, 10, K::Zeros, "reserved"},
};

// Iowa and Oregon begin with the same four fields but have lists of their own, so a change to
// these positions must be made in each list that needs it.
const RvLayout kCountAndTotals = {
    {1, 2, K::Literal, "record identifier", nullptr, "RV"},
    {3, 7, K::Count, "number of W-2s", rvCount},
    {10, 15, K::Money, "state wages", rvStateWages},
    {25, 15, K::Money, "state income tax", rvStateTax},
};

const RvLayout kMissouri = {
    {1, 2, K::Literal, "record identifier", nullptr, "RV"},
    {3, 4, K::DigitsOnly, "tax year", rvTaxYear},
    {7, 9, K::DigitsOnly, "employer EIN", rvEin},
    {16, 8, K::Text, "state employer account number",
     [](const RvCtx& c) -> FieldValue { return c.t.accountNumber; }},
    {24, 57, K::Text, "employer name", rvName},
    {81, 6, K::Count, "number of W-2s", rvCount},
    {87, 12, K::Money, "state income tax", rvStateTax},
};

// Positions 21 to 41 have no field between the EIN and the state wages, and keep what an empty
// record holds.
const RvLayout kOklahoma = {
    {1, 2, K::Literal, "record identifier", nullptr, "RV"},
    {3, 2, K::DigitsOnly, "state code", rvStateCode},
    {5, 7, K::Count, "number of W-2s", rvCount},
    {12, 9, K::DigitsOnly, "employer EIN", rvEin},
    {42, 15, K::Money, "state wages", rvStateWages},
    {57, 15, K::Money, "state income tax", rvStateTax},
    {72, 15, K::Zeros, "reserved amount"},
    {87, 15, K::Zeros, "reserved amount"},
};

// The two transit amounts are sums of box 14 items, added up through box14Total; a W-2 without
// such an item adds zero.
const RvLayout kOregon = {
    {1, 2, K::Literal, "record identifier", nullptr, "RV"},
    {3, 7, K::Count, "number of W-2s", rvCount},
    {10, 15, K::Money, "state wages", rvStateWages},
    {25, 15, K::Money, "state income tax", rvStateTax},
    {40, 15, K::Money, "statewide transit tax wages", [](const RvCtx& c) -> FieldValue { return c.t.orTransitWages; }},
    {55, 15, K::Money, "statewide transit tax withheld",
     [](const RvCtx& c) -> FieldValue { return c.t.orTransitWithheld; }},
};

// The account number is the employer's answer, the same one the Pennsylvania RS form writes at
// 248, not the number kept in the totals.
const RvLayout kPennsylvania = {
    {1, 2, K::Literal, "record identifier", nullptr, "RV"},
    {3, 2, K::DigitsOnly, "state code", rvStateCode},
    {5, 4, K::DigitsOnly, "tax year", rvTaxYear},
    {9, 8, K::DigitsOnly, "PA account number", [](const RvCtx& c) -> FieldValue { return c.a.paAccountNumber; }},
    {17, 9, K::DigitsOnly, "employer EIN", rvEin},
    {26, 7, K::Count, "number of W-2s", rvCount},
    {33, 15, K::Money, "state wages", rvStateWages},
    {48, 15, K::Money, "state income tax", rvStateTax},
};

// The RV layout of the form a state's row names; null for a state without one.
const RvLayout* rvLayout(const QString& state) {
    using F = filing::RvForm;
    // A new RV form needs a case here. Without one its state would count as having no total
    // record, and hasStateTotalRecord would answer false.
    switch (filing::rowOrFederal(state).w2.rv) {
    case F::CountAndTotals: return &kCountAndTotals;
    case F::Idaho: return &kIdaho;
    case F::Indiana: return &kIndiana;
    case F::Iowa: return &kIowa;
    case F::Maryland: return &kMaryland;
    case F::Missouri: return &kMissouri;
    case F::Oklahoma: return &kOklahoma;
    case F::Oregon: return &kOregon;
    case F::Pennsylvania: return &kPennsylvania;
    case F::None: break;
    }
    return nullptr;
}

}  // namespace

// To be asked before stateTotalRecord, which throws for a state without a layout.
bool hasStateTotalRecord(const QString& state) { return rvLayout(state) != nullptr; }

QString stateTotalRecord(const StateFiling& filing, const StateEmployer& employer, const EmployerStateAnswers& answers,
                         const EmployerStateTotals& totals, qint64 rwCount, const StateTotalAnswers& totalAnswers) {
    const RvLayout* fields = rvLayout(filing.state);
    if (!fields) throw std::invalid_argument("no state total record for state " + filing.state.toStdString());
    // The values follow the order in which RvCtx declares its members; the five empty ones stand
    // for the Maryland and Idaho figures set below. A member added to RvCtx in the middle needs
    // its place in this list.
    RvCtx ctx{filing, employer, answers, totals, rwCount, {}, {}, {}, {}, {}, totalAnswers.iowaBen};

    const filing::TotalQuestions questions = filing::rowOrFederal(filing.state).w2.totalQuestions;
    if (questions == filing::TotalQuestions::Maryland) {
        ctx.md = marylandBalance(totals, answers);
        // The credit and refund answers are needed only for an overpayment. With a balance due or
        // an even account they are not looked at, and both amounts stay zero in the record.
        if (ctx.md.overpaid()) {
            const Currency overpayment = ctx.md.overpayment();
            // The credit is tested again with the function that defines an accepted answer, so a
            // caller that did not ask, or passed on an amount out of range, gets no record.
            if (!totalAnswers.maryland || !marylandCreditAccepted(totalAnswers.maryland->credited, overpayment))
                throw std::invalid_argument("Maryland overpayment without an accepted line 6 credit");
            ctx.mdCredited = totalAnswers.maryland->credited;
            // After a credit of the full overpayment, the refund stays at its default of zero and
            // no answer is required.
            if (marylandRefundAsked(ctx.mdCredited, overpayment)) {
                if (!totalAnswers.maryland->refunded)
                    throw std::invalid_argument("Maryland partial credit without a line 7 refund answer");
                ctx.mdRefunded = *totalAnswers.maryland->refunded;
            }
        }
    } else if (questions == filing::TotalQuestions::Idaho) {
        // Idaho needs the penalty answers whatever the balance is; amounts of zero must be passed
        // as such.
        if (!totalAnswers.idaho) throw std::invalid_argument("Idaho record without the penalty answers");
        ctx.idPenalties = *totalAnswers.idaho;
        // The penalties go into the context first because the record shows them on their own as
        // well as within these sums.
        ctx.id = idahoBalance(totals, answers, ctx.idPenalties);
    }

    FixedRecord rv(QStringLiteral("RV"), Efw2RecordLength);
    layout::write(rv, *fields, ctx);
    return rv.str();
}

// Describes where the fields of the state records stand, without any values. It chooses the
// layouts by the same rules as writeStateWageRecords and rvLayout, so a new condition there must
// be repeated here, or the description no longer agrees with the records written.
std::vector<filing::layout::RecordPlaces> stateRecordPlaces() {
    std::vector<filing::layout::RecordPlaces> out;
    for (const filing::StateRow& row : filing::stateRows()) {
        // A state without a code has no RS layout, as in hasStateWageLayout, and is passed over
        // entirely, its RV record included.
        if (!row.w2.efw2Code) continue;
        const QString state = QString::fromLatin1(row.abbreviation);
        const filing::W2StateRules& rules = row.w2;
        const RsLayout& common = rules.omitsCodes ? marylandCommonPart() : commonPart();
        out.push_back(layout::placesOf(QStringLiteral("RS ") + state, Efw2RecordLength, common, statePart(rules.rs)));
        if (rules.ohioLines)
            out.push_back(layout::placesOf(QStringLiteral("RS second line ") + state, Efw2RecordLength, common,
                                           secondOhioLine()));
        // Only some states have a total record, so the null result is expected here and just
        // leaves the entry out.
        if (const RvLayout* rv = rvLayout(state))
            out.push_back(layout::placesOf(QStringLiteral("RV ") + state, Efw2RecordLength, *rv));
    }
    return out;
}

}  // namespace tw::w2::efile
