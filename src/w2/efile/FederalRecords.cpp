/*
 * Builds the fixed-width EFW2 wage records (RA, RE, RW, RO, RT, RU, RF), each from a table of
 * fields that gives a position, a width, a kind and a way to get the value. A W-2 row first
 * becomes an array of amounts by element, rounded to cents; that one array feeds the wage record,
 * the optional record and the employer's running sums, so the totals agree with the records they
 * cover. Where a federal amount is written stands in a single table that both the employee and the
 * totals layouts walk. State variants are made by changing or joining a base layout, and the
 * filing's rules pick the variant. A caller adds each W-2 to the totals before it asks for RT and
 * RU, since those two read the finished sums and counts.
 */
#include "w2/efile/FederalRecords.h"

#include "filing/ReturnEnds.h"

#include "filing/RecordLayout.h"
#include "platform/vb/Vb.h"
#include "w2/Box12Codes.h"
#include "w2/entry/SocialSecurity.h"
#include "platform/core/TaxYear.h"

namespace tw::w2::efile {

namespace {

using namespace filing::layout::names;
using filing::FieldError;
using filing::FixedRecord;
using filing::isAllDigits;
using filing::phoneDigits;
constexpr int RecordLength = filing::Efw2RecordLength;

// Half a cent goes away from zero, so 10.005 becomes 10.01 and -10.005 becomes -10.01. Amounts are
// rounded before they are summed: two W-2s of 10.005 total 20.02, as their records read, and not
// 20.01.
Currency toCents(Currency c) { return c.roundedToCentsHalfAway(); }

QString trimmed(const QString& s) { return PadField(s, 0, QStringLiteral("L"), QStringLiteral(" ")); }

// ---------------------------------------------------------------------------
// Amount items: where each element is written in the employee records and in
// the employer totals records. One row per element; the wage records and the
// totals records both walk this table.

enum class Home { None, RW, RO };
// In the table below the two homes go in pairs: an element written in RW is totalled in RT, one
// written in RO is totalled in RU, and one without an employee field has no total field. A new row
// has to keep the pair, or a totals record would sum amounts its employee records do not show.
enum class TotalHome { None, RT, RU };

// Positions count from 1, as in the layouts. A row whose homes are None carries 0 for both starts,
// and those zeros are not used because no layout asks for None.
struct AmountItem {
    int element;
    const char* caption;
    Home home;
    int start;        // in RW or RO, 11 positions
    TotalHome totalHome;
    int totalStart;   // in RT or RU, 15 positions
};

// The starts in the table rest on these two widths: box 1 at 188 takes 188-198 and box 2 begins at
// 199, while in RT the total at 10 takes 10-24 and the next begins at 25.
constexpr int EmployeeAmountWidth = 11;
constexpr int TotalAmountWidth = 15;

// Rows stand roughly in box order and not in order of position; code DD, for instance, is totalled
// at 295, before code C at 310. An element may have only one row, because captionOf stops at the
// first match while the layouts would write a field for each.
const AmountItem kAmountItems[] = {
    {FedWages, "Box 1 Wages, Tips and Other Compensation", Home::RW, 188, TotalHome::RT, 10},
    {FedTax, "Box 2 Federal Income Tax Withheld", Home::RW, 199, TotalHome::RT, 25},
    {SSWages, "Box 3 Social Security Wages", Home::RW, 210, TotalHome::RT, 40},
    {SSTax, "Box 4 Social Security Tax Withheld", Home::RW, 221, TotalHome::RT, 55},
    {MedicareWages, "Box 5 Medicare Wages and Tips", Home::RW, 232, TotalHome::RT, 70},
    {MedicareTax, "Box 6 Medicare Tax Withheld", Home::RW, 243, TotalHome::RT, 85},
    {SSTips, "Box 7 Social Security Tips", Home::RW, 254, TotalHome::RT, 100},
    {AdvEic, "Box 9 Advance EIC Payment", Home::None, 0, TotalHome::None, 0},
    {DependentCare, "Box 10 Dependent Care Benefits", Home::RW, 276, TotalHome::RT, 130},
    {AllocatedTips, "Box 8 Allocated Tips", Home::RO, 12, TotalHome::RU, 10},
    {NonQual457, "Box 11 Nonqualified Plan, Section 457", Home::RW, 353, TotalHome::RT, 235},
    {NonQualOther, "Box 11 Nonqualified Plan, not Section 457", Home::RW, 375, TotalHome::RT, 265},
    {Code_AB, "Box 12 Codes A and B", Home::RO, 23, TotalHome::RU, 25},
    {Code_C, "Box 12 Code C", Home::RW, 408, TotalHome::RT, 310},
    {Code_D, "Box 12 Code D", Home::RW, 287, TotalHome::RT, 145},
    {Code_E, "Box 12 Code E", Home::RW, 298, TotalHome::RT, 160},
    {Code_F, "Box 12 Code F", Home::RW, 309, TotalHome::RT, 175},
    {Code_G, "Box 12 Code G", Home::RW, 320, TotalHome::RT, 190},
    {Code_H, "Box 12 Code H", Home::RW, 331, TotalHome::RT, 205},
    {Code_M, "Box 12 Code M", Home::RO, 67, TotalHome::RU, 85},
    {Code_N, "Box 12 Code N", Home::RO, 78, TotalHome::RU, 100},
    {Code_R, "Box 12 Code R", Home::RO, 34, TotalHome::RU, 40},
    {Code_S, "Box 12 Code S", Home::RO, 45, TotalHome::RU, 55},
    {Code_T, "Box 12 Code T", Home::RO, 56, TotalHome::RU, 70},
    {Code_V, "Box 12 Code V", Home::RW, 419, TotalHome::RT, 340},
    {Code_W, "Box 12 Code W", Home::RW, 364, TotalHome::RT, 250},
    {Code_Q, "Box 12 Code Q", Home::RW, 386, TotalHome::RT, 280},
    {Code_Y, "Box 12 Code Y", Home::RW, 430, TotalHome::RT, 355},
    {Code_Z, "Box 12 Code Z", Home::RO, 89, TotalHome::RU, 115},
    {Code_AA, "Box 12 Code AA", Home::RW, 441, TotalHome::RT, 370},
    {Code_BB, "Box 12 Code BB", Home::RW, 452, TotalHome::RT, 385},
    {Code_CC, "Box 12 Code CC", Home::None, 0, TotalHome::None, 0},
    {Code_DD, "Box 12 Code DD", Home::RW, 463, TotalHome::RT, 295},
    {Code_EE, "Box 12 Code EE", Home::RO, 111, TotalHome::RU, 145},
    {Code_FF, "Box 12 Code FF", Home::RW, 474, TotalHome::RT, 400},
    {Code_GG, "Box 12 Code GG", Home::RO, 122, TotalHome::RU, 160},
    {Code_HH, "Box 12 Code HH", Home::RO, 133, TotalHome::RU, 175},
};

// The caption of an element's amount fields, as its records name it.
QString captionOf(int element) {
    // A linear search is enough here, as the caption is looked up only when an amount is being
    // refused.
    for (const auto& item : kAmountItems)
        if (item.element == element) return QString::fromLatin1(item.caption);
    // Reached only when a caller asks for an element without a table row, which is a mistake in
    // the program and not in the data, hence a logic_error and not a FieldError.
    throw std::logic_error("no amount item for element " + std::to_string(element));
}

// The amounts of the employee records' inputs and of the employer's sums.
const Amounts& amountsOf(const Amounts& a) { return a; }
// One function serves every amount field: the layout keeps its address together with the element
// number. Which amounts it reads depends on amountsOf; the overload for RwCtx is declared further
// down and is found by argument-dependent lookup, so it has to stay in the namespace of RwCtx.
template <class Ctx>
Currency elementOf(const Ctx& c, int element) { return amountsOf(c)[element]; }
Currency totalOf(const EmployerTotals& t, int element) { return t[element]; }

// The amount fields of `home` in the employee records, each the element of
// the record's amounts.
template <class Ctx>
Layout<Ctx> employeeAmountFields(Home home) {
    // Called with RW for the wage record's context and with RO for the bare amounts. Rows with
    // Home::None match neither, so those elements reach no employee record.
    Layout<Ctx> out;
    for (const auto& item : kAmountItems)
        if (item.home == home)
            out.push_back(layout::Field<Ctx>::money(item.start, EmployeeAmountWidth, QString::fromLatin1(item.caption),
                                                    &elementOf<Ctx>, item.element));
    return out;
}

// The total fields of `home` in the employer totals records, read from the sums.
Layout<EmployerTotals> totalAmountFields(TotalHome home) {
    // Works as employeeAmountFields does, but over the totals side of the same rows, with 15
    // positions and the caption prefixed by "Total of ", so that an error tells a total that does
    // not fit from a single W-2's amount.
    Layout<EmployerTotals> out;
    for (const auto& item : kAmountItems)
        if (item.totalHome == home)
            out.push_back(layout::Field<EmployerTotals>::money(
                item.totalStart, TotalAmountWidth, QStringLiteral("Total of ") + QString::fromLatin1(item.caption),
                &totalOf, item.element));
    return out;
}

// "1" when `on`, else "0".
QString indicator(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// ---------------------------------------------------------------------------
// RA

// The submitter's address block, written twice in RA: as the company (38-216)
// and as the submitter (217-395); starts relative to the block.
const Layout<Submitter> kSubmitterAddress = {
    {0, 57, K::Text, "Submitter Name", [](const Submitter& s) -> FieldValue { return s.name; }},
    {57, 22, K::Text, "Submitter Location Address (Ste. or Attn.)",
     [](const Submitter& s) -> FieldValue { return s.locationAddress; }},
    {79, 22, K::Text, "Submitter Delivery Address", [](const Submitter& s) -> FieldValue { return s.deliveryAddress; }},
    {101, 22, K::Text, "Submitter City", [](const Submitter& s) -> FieldValue { return s.city; }},
    {123, 2, K::Text, "Submitter State", [](const Submitter& s) -> FieldValue { return s.state; }},
    {125, 5, K::Text, "Submitter ZIP Code", [](const Submitter& s) -> FieldValue { return s.zip; }},
    {130, 4, K::Text, "Submitter ZIP Code Extension", [](const Submitter& s) -> FieldValue { return s.zipExtension; }},
};
// Starts are relative to the block, as in the address above: shifted by 38 the foreign state
// begins at 177, shifted by 217 at 356. The last field, 2 wide at 177, closes the block at 216 and
// 395.
const Layout<Submitter> kSubmitterForeign = {
    {139, 23, K::Text, "Submitter Foreign State or Province",
     [](const Submitter& s) -> FieldValue { return s.foreignProvince; }},
    {162, 15, K::Text, "Submitter Foreign Postal Code", [](const Submitter& s) -> FieldValue { return s.foreignPostalCode; }},
    {177, 2, K::Text, "Submitter Country Code", [](const Submitter& s) -> FieldValue { return s.countryCode; }},
};
// Added to the relative starts of the two tables above. The first block's 179 positions, 38-216,
// end right before the second begins at 217.
constexpr int CompanyBlock = 38;
constexpr int SubmitterBlock = 217;

// The base of each RA variant. It is put together on the first call and kept, so a returned
// reference stays good for the whole run and the variants below can derive from it.
const Layout<Submitter>& raLayout() {
    static const Layout<Submitter> t = [] {
        Layout<Submitter> l = {
            {1, 2, K::Literal, "Record Identifier", nullptr, "RA"},
            {3, 9, K::DigitsOnly, "Submitter EIN", [](const Submitter& s) -> FieldValue { return s.ein; }},
            {12, 8, K::Text, "Submitter PIN", [](const Submitter& s) -> FieldValue { return s.pin; }},
            {29, 1, K::Exact, "Resub Indicator", [](const Submitter& s) -> FieldValue { return indicator(s.resubmission); }},
            {30, 6, K::Text, "Resub Wage File Identifier", [](const Submitter& s) -> FieldValue { return s.resubCode; }},
            // "99" (off-the-shelf software) needs the vendor code the SSA
            // assigned; without one the software is "98" (in-house).
            {36, 2, K::Exact, "Software Code",
             [](const Submitter& s) -> FieldValue {
                 // A vendor code of blanks counts as none, which is why the text is trimmed before
                 // the test. The code itself is written at 20-23 by a field further down, so both
                 // read the same member and cannot disagree.
                 return trimmed(s.softwareVendorCode).isEmpty() ? QStringLiteral("98") : QStringLiteral("99");
             }},
        };
        // Company and submitter are the same party here: one Submitter fills both blocks, so a
        // change to an address field changes both places in the record.
        for (int block : {CompanyBlock, SubmitterBlock}) {
            l = layout::joined(l, layout::shifted(kSubmitterAddress, block));
            l = layout::joined(l, layout::shifted(kSubmitterForeign, block));
        }
        return layout::joined(l, Layout<Submitter>{
            {396, 27, K::Text, "Contact Name", [](const Submitter& s) -> FieldValue { return s.contactName; }},
            {423, 15, K::Text, "Contact Phone", [](const Submitter& s) -> FieldValue { return digitsOf(s.contactPhone); }},
            {446, 40, K::Text, "Contact E-mail", [](const Submitter& s) -> FieldValue { return s.contactEmail; }},
            {20, 4, K::Digits, "Software Vendor Code", [](const Submitter& s) -> FieldValue { return s.softwareVendorCode; }},
            {500, 1, K::Text, "Type of Submitter", [](const Submitter& s) -> FieldValue { return s.preparerCode; }},
        });
    }();
    return t;
}

// Massachusetts and Connecticut take no resub identifier and no second
// foreign address block.
const Layout<Submitter>& raShortForeignLayout() {
    // The single blank field at 356 is 40 wide because it covers the three foreign fields of the
    // second block: 23 + 15 + 2, positions 356-395. The company block keeps its foreign address at
    // 177-216.
    static const Layout<Submitter> t =
        layout::changed(raLayout(), Layout<Submitter>{{30, 6, K::Blank, "Resub Wage File Identifier"},
                                                      {SubmitterBlock + 139, 40, K::Blank, "Submitter foreign address"}});
    return t;
}

// Indiana takes no PIN and a "1" at 499.
const Layout<Submitter>& raIndianaLayout() {
    // Starts from the full layout, so whatever is changed in raLayout reaches Indiana too, apart
    // from positions 12-19 and 499.
    static const Layout<Submitter> t = layout::changed(
        raLayout(), Layout<Submitter>{{12, 8, K::Blank, "Submitter PIN"}, {499, 1, K::Literal, "Indiana mark", nullptr, "1"}});
    return t;
}

// ---------------------------------------------------------------------------
// RE

struct ReCtx {
    // Holds references to the caller's employer, e-mail and time, so it must not outlive the call
    // that builds the record. buildRE fills it by position, so the order of the members matters.
    const Employer& e;
    const QString& email;  // the submitter's, for an employer without its own
    const QDateTime& now;
    QString taxYear;
};

// Gives an empty text for an employer abroad, which leaves state, ZIP code and extension without a
// value; the postal code and country code fields do the reverse and are filled only for a foreign
// address.
QString usOnly(const Employer& e, const QString& v) { return e.usAddress() ? v : QString(); }

// Third-party sick pay is filed as a regular employer with the sick pay
// indicator set: EFW2 has no employment code "T".
bool thirdPartySickPay(const Employer& e) { return e.typePayer == QLatin1String("T"); }

// The base of the RE variants. The getters take everything from the employer row except the tax
// year, which belongs to the filing, and the e-mail, which falls back to the submitter's.
const Layout<ReCtx>& reLayout() {
    static const Layout<ReCtx> t = {
        {1, 2, K::Literal, "Record Identifier", nullptr, "RE"},
        {3, 4, K::DigitsOnly, "Tax Year", [](const ReCtx& c) -> FieldValue { return c.taxYear; }},
        {8, 9, K::DigitsOnly, "Employer EIN", [](const ReCtx& c) -> FieldValue { return c.e.ein; }},
        {26, 1, K::Literal, "Agent Indicator Code", nullptr, "0"},
        {27, 4, K::Text, "Establishment Number", [](const ReCtx& c) -> FieldValue { return c.e.estabNo; }},
        {40, 57, K::Text, "Employer Name", [](const ReCtx& c) -> FieldValue { return c.e.name1; }},
        {97, 22, K::Text, "Employer Location Address", [](const ReCtx& c) -> FieldValue { return c.e.locationAddress; }},
        {119, 22, K::Text, "Employer Delivery Address", [](const ReCtx& c) -> FieldValue { return c.e.deliveryAddress; }},
        {141, 22, K::Text, "Employer City", [](const ReCtx& c) -> FieldValue { return c.e.city; }},
        {163, 2, K::Text, "Employer State", [](const ReCtx& c) -> FieldValue { return usOnly(c.e, c.e.state); }},
        // A US address's ZIP code and extension are digits.
        {165, 5, K::Digits, "Employer ZIP Code", [](const ReCtx& c) -> FieldValue { return usOnly(c.e, c.e.zip); }},
        {170, 4, K::Digits, "Employer ZIP Code Extension",
         [](const ReCtx& c) -> FieldValue { return usOnly(c.e, c.e.zipExtension); }},
        {174, 1, K::Text, "Kind of Employer", [](const ReCtx& c) -> FieldValue { return kindOfEmployerCode(c.e); }},
        {202, 15, K::Text, "Employer Foreign Postal Code",
         [](const ReCtx& c) -> FieldValue {
             // The two stored parts are joined without a separator, each trimmed first so that
             // stored padding does not open a gap: "K1A" and "0B1" give "K1A0B1". Together they
             // share the 15 positions of the field.
             return c.e.usAddress() ? QString() : trimmed(c.e.foreignZip) + trimmed(c.e.foreignPostalCode);
         }},
        {217, 2, K::Text, "Employer Country Code",
         [](const ReCtx& c) -> FieldValue { return c.e.usAddress() ? QString() : c.e.foreignCountryCode; }},
        {219, 1, K::Text, "Employment Code",
         [](const ReCtx& c) -> FieldValue { return thirdPartySickPay(c.e) ? QStringLiteral("R") : c.e.typePayer; }},
        {221, 1, K::Exact, "Third-Party Sick Pay Indicator",
         [](const ReCtx& c) -> FieldValue { return indicator(thirdPartySickPay(c.e)); }},
        {222, 27, K::Text, "Employer Contact Name", [](const ReCtx& c) -> FieldValue { return c.e.contactName; }},
        {249, 15, K::Text, "Employer Contact Phone",
         [](const ReCtx& c) -> FieldValue { return phoneDigits(c.e.contactPhone); }},
        {269, 10, K::Text, "Employer Contact Fax", [](const ReCtx& c) -> FieldValue { return phoneDigits(c.e.contactFax); }},
        // The employer contact's own e-mail; the submitter's where the employer has none.
        {279, 40, K::Text, "Contact E-mail",
         [](const ReCtx& c) -> FieldValue { return trimmed(c.e.emailAddress).isEmpty() ? c.email : c.e.emailAddress; }},
    };
    return t;
}

// Connecticut takes no employer contact block (222-318).
const Layout<ReCtx>& reConnecticutLayout() {
    // The blank field is 97 wide, 222 to 318, and so takes the place of four fields at once:
    // contact name, phone, fax and e-mail. Moving one of them in reLayout past these bounds would
    // bring it back for Connecticut.
    static const Layout<ReCtx> t = layout::changed(reLayout(), Layout<ReCtx>{{222, 97, K::Blank, "Employer Contact"}});
    return t;
}

// Maryland takes no employment code and a time stamp at 497-512.
const Layout<ReCtx>& reMarylandLayout() {
    // Only the employment code is blanked. The third-party sick pay indicator at 221 is kept, so
    // an employer of type "T" is still marked there with "1".
    static const Layout<ReCtx> t = layout::changed(
        reLayout(), Layout<ReCtx>{{219, 1, K::Blank, "Employment Code"},
                                  {497, 16, K::Exact, "Maryland Time Stamp", [](const ReCtx& c) -> FieldValue {
                                       return c.now.toString(QStringLiteral("yyyyMMddHHmmss")) +
                                              c.now.toString(QStringLiteral("mm"));
                                   }}});
    return t;
}

// ---------------------------------------------------------------------------
// RW and RO

struct RwCtx {
    // Pairs the employee with the amounts of one W-2, both by reference, for the length of a
    // single build.
    const Employee& e;
    const Amounts& a;
};
// Lets elementOf read the amounts out of the wage record's context, so the same field builder
// serves RW and RO.
const Amounts& amountsOf(const RwCtx& c) { return c.a; }

// A named empty text, needed because the two functions below return references: a temporary
// QString returned there would be gone before the layout read it.
const QString kNone;
// This and foreignOnly are complements on the address mark: for any employee one group of fields
// has its stored texts and the other is empty, even when the row holds values for both.
const QString& usOnly(const Employee& e, const QString& v) { return e.usAddress ? v : kNone; }
const QString& foreignOnly(const Employee& e, const QString& v) { return e.usAddress ? kNone : v; }

}  // namespace

// Answers with the reason, in words, why this SSN is filed as nine zeros. An empty answer does not
// mean that the number is good: it is given both for a number filed as entered and for a malformed
// one, which ssnField deals with. "123004567" gives the reason about the fourth and fifth digits;
// "12345" gives an empty text.
QString ssnFiledAsZerosBecause(const QString& stored) {
    const QString t = trimmed(stored);
    if (t.isEmpty()) return QStringLiteral("no SSN is entered");
    // Tested before the number rules, which rely on nine digits being there. A wrong length or a
    // stray character is an entry to be corrected and gets no reason for zeros.
    if (t.size() != 9 || !isAllDigits(t)) return QString();
    // The numbers the SSA never issues: an area (digits 1-3) beginning with
    // 9, 666 or 000, a group (digits 4-5) of 00 or a serial (digits 6-9) of
    // 0000.
    const auto never = [](const char* what) {
        return QStringLiteral("the SSN entered %1, which the SSA never issues").arg(QLatin1String(what));
    };
    if (t.startsWith(QLatin1Char('9'))) return never("begins with 9") + QStringLiteral(" (an ITIN is not an SSN)");
    if (t.startsWith(QLatin1String("666"))) return never("begins with 666");
    if (t.startsWith(QLatin1String("000"))) return never("begins with 000");
    // mid counts from 0, so (3, 2) is the fourth and fifth digits and (5, 4) below is the last
    // four.
    if (QStringView(t).mid(3, 2) == QLatin1String("00")) return never("has 00 as its fourth and fifth digits");
    if (QStringView(t).mid(5, 4) == QLatin1String("0000")) return never("ends in 0000");
    return QString();
}

namespace {

// SSA takes zeros for a missing SSN and for numbers it never issues; anything
// else must be nine digits.
QString ssnField(const QString& stored) {
    // Three outcomes: an empty SSN gives zeros, nine digits of a number the SSA never issues give
    // zeros, and any other nine digits are written as they are.
    const QString t = trimmed(stored);
    if (t.isEmpty()) return QStringLiteral("000000000");
    if (t.size() != 9 || !isAllDigits(t)) {
        // A scratch record is used just for its digits check, so that a malformed SSN is reported
        // with the record name and caption that other fields use. The record being built is not
        // touched.
        FixedRecord check(QStringLiteral("RW"), 9);
        check.digits(1, 9, t, QStringLiteral("Employee SSN"), false);
    }
    // Asks the same function that words the reason, so what is filed and what a message says about
    // it rest on one set of rules.
    return ssnFiledAsZerosBecause(t).isEmpty() ? t : QStringLiteral("000000000");
}

// The Social Security amounts the SSA takes in a wage record of tax year
// 2022 (w2/entry/SocialSecurity.h holds the limits): Social Security wages
// and tips together at most the wage base, Social Security tax at most its
// rate of the wage base, and Medicare wages and tips at least the Social
// Security wages and tips whenever Social Security wages are reported. The
// amounts are those the record writes, so a W-2 is refused by what the SSA
// would read. Throws FieldError naming the box and the rule.
void checkSocialSecurityAmounts(const Amounts& a) {
    // The checks run in order and the first that fails throws, so one W-2 reports one reason at a
    // time even when several rules are broken.
    const auto shown = [](Currency c) { return vb::Format(c, QStringLiteral("#,##0.00")); };
    // These are elements already rounded to cents by w2ElementAmounts, so the comparisons are made
    // on the cents that are filed.
    const Currency wages = a[SSWages], tips = a[SSTips], tax = a[SSTax], medicare = a[MedicareWages];
    const auto refuse = [&](int element, Currency value, const QString& reason) {
        throw FieldError(QStringLiteral("RW"), captionOf(element), shown(value), reason);
    };
    // A sum equal to the base passes. With a base of 147,000.00, wages of 140,000.00 and tips of
    // 10,000.00 name box 7 with 10,000.00, while wages of 150,000.00 name box 3 whatever the tips
    // are.
    if (wages + tips > socsec::WageBase)
        // The wages alone above the base are the wrong box; else the tips took them over it.
        refuse(wages > socsec::WageBase ? SSWages : SSTips, wages > socsec::WageBase ? wages : tips,
               QStringLiteral("Social Security wages %1 plus Social Security tips %2 are more than the %3 wage base "
                              "of %4; the SSA rejects the W-2.")
                   .arg(shown(wages), shown(tips), taxYearText(), shown(socsec::WageBase)));
    // The limit is tested on the tax alone, without comparing it to the wages of this W-2. In the
    // message the rate is turned from parts per ten thousand into percent: 620 is shown as 6.2.
    if (tax > socsec::SocialSecurityTaxLimit)
        refuse(SSTax, tax,
               QStringLiteral("Social Security tax withheld %1 is more than the %2 maximum of %3 (%4% of the wage "
                              "base of %5); the SSA rejects the W-2.")
                   .arg(shown(tax), taxYearText(), shown(socsec::SocialSecurityTaxLimit),
                        QString::number(socsec::SocialSecurityRate.perTenThousand / 100.0), shown(socsec::WageBase)));
    // Medicare wages equal to the sum pass; wages of 50,000.00 with tips of 5,000.00 and Medicare
    // wages of 52,000.00 are refused, as 52,000.00 is below 55,000.00. A W-2 with tips but no
    // Social Security wages skips this check.
    if (!wages.isZero() && medicare < wages + tips)
        refuse(MedicareWages, medicare,
               QStringLiteral("Medicare wages and tips %1 are less than Social Security wages %2 plus Social Security "
                              "tips %3; the SSA rejects the W-2.")
                   .arg(shown(medicare), shown(wages), shown(tips)));
}

// Texts that exist in the employee row are handed over by reference through F::ref, which spares a
// copy for each of many employees. Computed values (the SSN and the indicators) have no stored
// text to refer to and are returned as a FieldValue.
const Layout<RwCtx>& rwLayout() {
    using F = layout::Field<RwCtx>;
    static const Layout<RwCtx> t = [] {
        Layout<RwCtx> l = {
            {1, 2, K::Literal, "Record Identifier", nullptr, "RW"},
            {3, 9, K::Exact, "Employee SSN", [](const RwCtx& c) -> FieldValue { return ssnField(c.e.ssn); }},
            F::ref(12, 15, K::Text, "Employee First Name", [](const RwCtx& c) -> const QString& { return c.e.firstName; }),
            F::ref(27, 15, K::Text, "Employee Middle Name", [](const RwCtx& c) -> const QString& { return c.e.middleName; }),
            F::ref(42, 20, K::Text, "Employee Last Name", [](const RwCtx& c) -> const QString& { return c.e.lastName; }),
            F::ref(62, 4, K::Text, "Employee Suffix", [](const RwCtx& c) -> const QString& { return c.e.suffix; }),
            F::ref(66, 22, K::Text, "Employee Location Address",
                   [](const RwCtx& c) -> const QString& { return c.e.locationAddress; }),
            F::ref(88, 22, K::Text, "Employee Delivery Address",
                   [](const RwCtx& c) -> const QString& { return c.e.deliveryAddress; }),
            F::ref(110, 22, K::Text, "Employee City", [](const RwCtx& c) -> const QString& { return c.e.city; }),
            F::ref(132, 2, K::Text, "Employee State", [](const RwCtx& c) -> const QString& { return usOnly(c.e, c.e.state); }),
            // A US address's ZIP code and extension are digits.
            F::ref(134, 5, K::Digits, "Employee ZIP Code",
                   [](const RwCtx& c) -> const QString& { return usOnly(c.e, c.e.zip); }),
            F::ref(139, 4, K::Digits, "Employee ZIP Code Extension",
                   [](const RwCtx& c) -> const QString& { return usOnly(c.e, c.e.zipExtension); }),
            F::ref(148, 23, K::Text, "Employee Foreign State or Province",
                   [](const RwCtx& c) -> const QString& { return foreignOnly(c.e, c.e.foreignState); }),
            F::ref(171, 15, K::Text, "Employee Foreign Postal Code",
                   [](const RwCtx& c) -> const QString& { return foreignOnly(c.e, c.e.foreignPostalCode); }),
            F::ref(186, 2, K::Text, "Employee Country Code",
                   [](const RwCtx& c) -> const QString& { return foreignOnly(c.e, c.e.foreignCountryCode); }),
        };
        // The amounts come from the shared table, so a new box 12 code filed in RW needs a row
        // there and no change here.
        l = layout::joined(l, employeeAmountFields<RwCtx>(Home::RW));
        return layout::joined(l, Layout<RwCtx>{
            {486, 1, K::Exact, "Statutory Employee", [](const RwCtx& c) -> FieldValue { return indicator(c.e.statutory); }},
            {488, 1, K::Exact, "Retirement Plan", [](const RwCtx& c) -> FieldValue { return indicator(c.e.retirementPlan); }},
            {489, 1, K::Exact, "Third-Party Sick Pay",
             [](const RwCtx& c) -> FieldValue { return indicator(c.e.thirdPartySickPay); }},
        });
    }();
    return t;
}

// The context is the bare amounts: an RO names no employee and belongs to the RW it follows, so
// the two have to be written one after the other from the same amounts.
const Layout<Amounts>& roLayout() {
    static const Layout<Amounts> t = [] {
        Layout<Amounts> l = {{1, 2, K::Literal, "Record Identifier", nullptr, "RO"}};
        l = layout::joined(l, employeeAmountFields<Amounts>(Home::RO));
        // The program holds no territory amounts, yet the positions must read as zeros and not as
        // blanks: 7 fields of 11 fill 285-361 and 2 fields fill 373-394.
        return layout::joined(l, Layout<Amounts>{
            {285, 7 * EmployeeAmountWidth, K::Zeros, "Puerto Rico and territory amounts"},
            {373, 2 * EmployeeAmountWidth, K::Zeros, "Puerto Rico and territory amounts"},
        });
    }();
    return t;
}

// ---------------------------------------------------------------------------
// RT, RU and RF

struct RtShortCtx {
    // The state totals travel beside the employer's sums because EmployerTotals holds federal
    // elements only.
    const EmployerTotals& t;
    Currency stateWages, stateTax;
};

// The count and the sums come from the same EmployerTotals. The zero field at 325-339 fills the
// place between the totals of code C, which end at 324, and code V, which begin at 340.
const Layout<EmployerTotals>& rtLayout() {
    static const Layout<EmployerTotals> t = [] {
        Layout<EmployerTotals> l = {
            {1, 2, K::Literal, "Record Identifier", nullptr, "RT"},
            {3, 7, K::Count, "Number of RW Records", [](const EmployerTotals& t) -> FieldValue { return t.rwCount(); }},
        };
        l = layout::joined(l, totalAmountFields(TotalHome::RT));
        return layout::joined(l, Layout<EmployerTotals>{
            {325, TotalAmountWidth, K::Zeros, "Income Tax Withheld by Third-Party Payer"}});
    }();
    return t;
}

// The Connecticut and Massachusetts RT: the count and the state totals.
const Layout<RtShortCtx> kRtStateTotals = {
    {1, 2, K::Literal, "Record Identifier", nullptr, "RT"},
    {3, 7, K::Count, "Number of RW Records", [](const RtShortCtx& c) -> FieldValue { return c.t.rwCount(); }},
    {10, TotalAmountWidth, K::Money, "Total State Wages", [](const RtShortCtx& c) -> FieldValue { return toCents(c.stateWages); }},
    {25, TotalAmountWidth, K::Money, "Total State Income Tax",
     [](const RtShortCtx& c) -> FieldValue { return toCents(c.stateTax); }},
};

// Counts RO records, not W-2s, since an employee without optional amounts has none. The zeros
// cover 9 territory totals of 15 positions, 355-489.
const Layout<EmployerTotals>& ruLayout() {
    static const Layout<EmployerTotals> t = [] {
        Layout<EmployerTotals> l = {
            {1, 2, K::Literal, "Record Identifier", nullptr, "RU"},
            {3, 7, K::Count, "Number of RO Records", [](const EmployerTotals& t) -> FieldValue { return t.roCount(); }},
        };
        l = layout::joined(l, totalAmountFields(TotalHome::RU));
        return layout::joined(l, Layout<EmployerTotals>{
            {355, 9 * TotalAmountWidth, K::Zeros, "Puerto Rico and territory totals"}});
    }();
    return t;
}

// The count and the state totals are of the whole run, over its employers, unlike the RT and RU
// contexts, which belong to one employer.
struct RfCtx {
    qint64 rwCount;
    const RunStateTotals& run;
};

// These three are named functions and not lambdas because several RF layouts share them; each
// state's form then differs only in positions and widths.
FieldValue rfCount(const RfCtx& c) { return c.rwCount; }
FieldValue rfStateWages(const RfCtx& c) { return toCents(c.run.stateWages); }
FieldValue rfStateTax(const RfCtx& c) { return toCents(c.run.stateTax); }

// The plain form carries the count alone, in 8-16; the other forms either move it or add to it.
const Layout<RfCtx> kRf = {
    {1, 2, K::Literal, "Record Identifier", nullptr, "RF"},
    {8, 9, K::Count, "Number of RW Records", rfCount},
};
// Written out in full and not derived from kRf, because here the count begins at 3 and the money
// fields at 12 and 28 would run across its usual place.
const Layout<RfCtx> kRfConnecticut = {
    {1, 2, K::Literal, "Record Identifier", nullptr, "RF"},
    {3, 9, K::Count, "Number of RW Records", rfCount},
    {12, 16, K::Money, "Total State Wages", rfStateWages},
    {28, 16, K::Money, "Total State Income Tax", rfStateTax},
};
// Keeps the plain count at 8-16 and repeats it, 7 wide, at 476, followed by the two state totals,
// which end at 512, the last position of the record.
const Layout<RfCtx>& rfPennsylvaniaLayout() {
    static const Layout<RfCtx> t = layout::joined(kRf, Layout<RfCtx>{
        {476, 7, K::Count, "Number of RW Records", rfCount},
        {483, 15, K::Money, "Total State Wages", rfStateWages},
        {498, 15, K::Money, "Total State Income Tax", rfStateTax},
    });
    return t;
}

}  // namespace

// ---------------------------------------------------------------------------

QString kindOfEmployerCode(const Employer& e) {
    // The first ticked box wins, so the order would matter for a row with several; the row rules
    // refuse such a row, as the screen stores exactly one. "None apply" needs no test of its own,
    // because it is what remains and gives "N".
    if (e.w3_501cNonGovt) return QStringLiteral("T");
    if (e.w3Non501cStLocal) return QStringLiteral("S");
    if (e.w3_501cStLocal) return QStringLiteral("Y");
    if (e.w3FedGovt) return QStringLiteral("F");
    return QStringLiteral("N");
}

// Returns 0 for a code it does not know, so 0 stands for "no element". The match is on the stored
// form, blank included: a one-letter code is held as "D ", and a bare "D" is not found.
int box12Element(const QString& code) {
    // Every code is two characters; most W-2s leave their box 12 lines empty.
    if (code.size() != 2) return 0;
    for (const Box12Code& c : box12CodeTable())
        if (code == QLatin1String(c.code)) return c.element;
    return 0;
}

// Turns a W-2 row into the array that the other functions here take. Everything starts at zero, so
// a box that is empty or has no EFW2 use needs no handling later.
Amounts w2ElementAmounts(const W2Amounts& w2, const Employer& employer) {
    Amounts a{};
    // The box table decides what each box becomes, so the amounts are read by one loop and no box
    // is named here except for the rules of boxes 11 and 12.
    for (const W2Box& b : w2Boxes()) switch (b.efw2) {
        case Efw2Use::None: break;
        case Efw2Use::Element: a[b.element] = toCents(b.amountIn(w2)); break;
        // Box 11 is a single amount on the form but two fields in RW: the row's Section 457 mark
        // sends it to 353 or to 375, and the other field stays zero.
        case Efw2Use::Box11: a[w2.sec457 ? NonQual457 : NonQualOther] = toCents(b.amountIn(w2)); break;
        case Efw2Use::Box12:
            // Added, not assigned, because lines may share an element: codes A and B are filed as
            // one amount, so 30.00 under A and 20.00 under B give 50.00. A blank or unknown code
            // gives 0 and its amount is left out.
            if (const int e = box12Element(w2.box12[b.line].code)) a[e] += toCents(b.amountIn(w2));
            break;
        }
    // Done after the loop, which may have filled it. Code CC has no place in any record of the
    // table above, so this shows only in the amounts and in the sums.
    if (employer.household()) a[Code_CC] = Currency();
    return a;
}

// To be called once for each W-2 filed, with the very amounts its records were built from. Every
// element is summed, `roWritten` or not; the flag moves only the RO count, so it has to tell
// whether an RO was really written, or the RU would be missing or miscounted.
void EmployerTotals::add(const Amounts& w2, bool roWritten) {
    for (int i = 0; i < ElementCount; ++i) sums_[i] += w2[i];
    ++rwCount_;
    if (roWritten) ++roCount_;
}

bool addsToRunStateTotals(const Filing& f) { return f.rules().runStateTotals; }

// A form without a case of its own falls to the full layout, so a new form in the rules files the
// federal RA until it is given a layout here.
QString buildRA(const Submitter& s, const Filing& f) {
    const filing::RaForm form = f.rules().ra;
    const Layout<Submitter>& fields = form == filing::RaForm::ShortForeign ? raShortForeignLayout()
                                      : form == filing::RaForm::Indiana    ? raIndianaLayout()
                                                                           : raLayout();
    return layout::record(QStringLiteral("RA"), RecordLength, fields, s);
}

QString illinoisHeaderLine() { return filing::illinoisHeaderLine(QStringLiteral("ILEFW2")); }

// The time is passed in and not read here, so the caller decides which moment is stamped. Only the
// Maryland layout uses it.
QString buildRE(const Employer& e, const QString& submitterEmail, const Filing& f, const QDateTime& now) {
    const filing::ReForm form = f.rules().re;
    const Layout<ReCtx>& fields = form == filing::ReForm::NoContact  ? reConnecticutLayout()
                                  : form == filing::ReForm::Maryland ? reMarylandLayout()
                                                                     : reLayout();
    return layout::record(QStringLiteral("RE"), RecordLength, fields, ReCtx{e, submitterEmail, now, f.taxYear});
}

// The amounts are checked once every field is written, so that a value too
// large for its field is named as such.
QString buildRW(const Employee& employee, const Amounts& amounts) {
    // Throws instead of returning a record the SSA would reject, so a W-2 should be added to the
    // totals only after this has succeeded.
    QString rec = layout::record(QStringLiteral("RW"), RecordLength, rwLayout(), RwCtx{employee, amounts});
    checkSocialSecurityAmounts(amounts);
    return rec;
}

// Does the same for a run over many employees, reusing the caller's record. Use the bytes before
// `rec` is rebuilt for the next employee. When the amounts are refused, `rec` already holds the
// refused W-2, so its content must not be written after an exception.
const QByteArray& buildRW(FixedRecord& rec, const Employee& employee, const Amounts& amounts) {
    const QByteArray& bytes = layout::rebuild(rec, rwLayout(), RwCtx{employee, amounts});
    checkSocialSecurityAmounts(amounts);
    return bytes;
}

// No check of the amounts is made here, as the Social Security rules concern elements of the RW
// alone.
QString buildRO(const Amounts& amounts) { return layout::record(QStringLiteral("RO"), RecordLength, roLayout(), amounts); }

// The wage record's "Employee SSN" stands in positions 3-11.
bool filesZerosForSsn(QByteArrayView rw) { return rw.size() >= 11 && rw.sliced(2, 9) == QByteArrayView("000000000"); }

// Tells whether a W-2 needs an RO at all. Allocated tips of 50.00 do; a W-2 whose only box 12
// amount is under code DD does not, as that one is filed in RW. A negative amount counts as well,
// since the test is for not zero.
bool carriesOptionalAmount(const Amounts& amounts) {
    for (const auto& item : kAmountItems)
        if (item.home == Home::RO && !amounts[item.element].isZero()) return true;
    return false;
}

// Gives nothing for a filing without employee records, as there is nothing to total. The two state
// amounts are used only by the short form and are ignored for the full RT.
std::optional<QString> buildRT(const EmployerTotals& t, const Filing& f, Currency stateWages, Currency stateTax) {
    if (!f.writesEmployeeRecords()) return std::nullopt;
    if (f.rules().rtStateTotals)
        return layout::record(QStringLiteral("RT"), RecordLength, kRtStateTotals, RtShortCtx{t, stateWages, stateTax});
    return layout::record(QStringLiteral("RT"), RecordLength, rtLayout(), t);
}

// Besides the rule of the RT, at least one RO must have been counted: totals without the records
// they sum are not written. This rests on what the caller passed to EmployerTotals::add.
std::optional<QString> buildRU(const EmployerTotals& t, const Filing& f) {
    if (!f.writesEmployeeRecords() || t.roCount() <= 0) return std::nullopt;
    return layout::record(QStringLiteral("RU"), RecordLength, ruLayout(), t);
}

// Takes the RW count of the run and not that of the last employer. A filing whose rules ask for no
// RF gets nothing, which differs from a run with a count of 0, for which the record is still
// built.
std::optional<QString> buildRF(qint64 runRwCount, const RunStateTotals& run, const Filing& f) {
    const filing::RfForm form = f.rules().rf;
    if (form == filing::RfForm::None) return std::nullopt;
    const Layout<RfCtx>& fields = form == filing::RfForm::Connecticut    ? kRfConnecticut
                                  : form == filing::RfForm::Pennsylvania ? rfPennsylvaniaLayout()
                                                                         : kRf;
    return layout::record(QStringLiteral("RF"), RecordLength, fields, RfCtx{runRwCount, run});
}

// Lists the positions of each layout above, the variants under names of their own, since several
// share one record identifier. A layout added to this code has to be entered here too, or it is
// missing from the list.
std::vector<filing::layout::RecordPlaces> federalRecordPlaces() {
    using layout::placesOf;
    return {
        placesOf(QStringLiteral("RA"), RecordLength, raLayout()),
        placesOf(QStringLiteral("RA short foreign"), RecordLength, raShortForeignLayout()),
        placesOf(QStringLiteral("RA Indiana"), RecordLength, raIndianaLayout()),
        placesOf(QStringLiteral("RE"), RecordLength, reLayout()),
        placesOf(QStringLiteral("RE without contact"), RecordLength, reConnecticutLayout()),
        placesOf(QStringLiteral("RE Maryland"), RecordLength, reMarylandLayout()),
        placesOf(QStringLiteral("RW"), RecordLength, rwLayout()),
        placesOf(QStringLiteral("RO"), RecordLength, roLayout()),
        placesOf(QStringLiteral("RT"), RecordLength, rtLayout()),
        placesOf(QStringLiteral("RT state totals"), RecordLength, kRtStateTotals),
        placesOf(QStringLiteral("RU"), RecordLength, ruLayout()),
        placesOf(QStringLiteral("RF"), RecordLength, kRf),
        placesOf(QStringLiteral("RF Connecticut"), RecordLength, kRfConnecticut),
        placesOf(QStringLiteral("RF Pennsylvania"), RecordLength, rfPennsylvaniaLayout()),
    };
}

}  // namespace tw::w2::efile
