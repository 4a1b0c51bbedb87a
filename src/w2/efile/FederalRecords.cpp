#include "w2/efile/FederalRecords.h"

namespace tw::w2::efile {

namespace {

using tw::Currency;

Currency toCents(Currency c) { return c.roundedToCentsHalfAway(); }

QString trimmed(const QString& s) { return PadField(s, 0, QStringLiteral("L"), QStringLiteral(" ")); }

// ---------------------------------------------------------------------------
// Amount items: where each element is written in the employee records and in
// the employer totals records. One row per element; the wage records and the
// totals records both walk this table.

enum class Home { None, RW, RO };
enum class TotalHome { None, RT, RU };

struct AmountItem {
    int element;
    const char* caption;
    Home home;
    int start;        // in RW or RO, 11 positions
    TotalHome totalHome;
    int totalStart;   // in RT or RU, 15 positions
};

constexpr int EmployeeAmountWidth = 11;
constexpr int TotalAmountWidth = 15;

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

struct Box12Code {
    const char* code;
    int element;
};

// Codes J, K, L and P are known but carried nowhere.
const Box12Code kBox12Codes[] = {
    {"A ", Code_AB}, {"B ", Code_AB}, {"C ", Code_C},   {"D ", Code_D},   {"E ", Code_E},   {"F ", Code_F},
    {"G ", Code_G},  {"H ", Code_H},  {"J ", 0},        {"K ", 0},        {"L ", 0},        {"M ", Code_M},
    {"N ", Code_N},  {"P ", 0},       {"Q ", Code_Q},   {"R ", Code_R},   {"S ", Code_S},   {"T ", Code_T},
    {"V ", Code_V},  {"W ", Code_W},  {"Y ", Code_Y},   {"Z ", Code_Z},   {"AA", Code_AA},  {"BB", Code_BB},
    {"CC", Code_CC}, {"DD", Code_DD}, {"EE", Code_EE},  {"FF", Code_FF},  {"GG", Code_GG},  {"HH", Code_HH},
};

void writeEmployeeAmounts(FixedRecord& r, Home home, const Amounts& a) {
    for (const auto& item : kAmountItems)
        if (item.home == home)
            r.money(item.start, EmployeeAmountWidth, a[item.element], QString::fromLatin1(item.caption));
}

void writeTotalAmounts(FixedRecord& r, TotalHome home, const Amounts& sums) {
    for (const auto& item : kAmountItems)
        if (item.totalHome == home)
            r.money(item.totalStart, TotalAmountWidth, sums[item.element],
                    QStringLiteral("Total of ") + QString::fromLatin1(item.caption));
}

// ---------------------------------------------------------------------------
// Text fields: one table per record of {start, width, caption, value}.

template <class In>
struct TextField {
    int start;
    int width;
    const char* caption;
    QString (*value)(const In&);
};

template <class In, std::size_t N>
void writeTexts(FixedRecord& r, const TextField<In> (&fields)[N], const In& in) {
    for (const auto& f : fields) r.text(f.start, f.width, f.value(in), QString::fromLatin1(f.caption));
}

// The submitter's address block, written twice in RA: as the company and as
// the submitter.
const TextField<Submitter> kSubmitterAddress[] = {
    {0, 57, "Submitter Name", [](const Submitter& s) { return s.name; }},
    {57, 22, "Submitter Location Address (Ste. or Attn.)", [](const Submitter& s) { return s.locationAddress; }},
    {79, 22, "Submitter Delivery Address", [](const Submitter& s) { return s.deliveryAddress; }},
    {101, 22, "Submitter City", [](const Submitter& s) { return s.city; }},
    {123, 2, "Submitter State", [](const Submitter& s) { return s.state; }},
    {125, 5, "Submitter ZIP Code", [](const Submitter& s) { return s.zip; }},
    {130, 4, "Submitter ZIP Code Extension", [](const Submitter& s) { return s.zipExtension; }},
};
const TextField<Submitter> kSubmitterForeign[] = {
    {139, 23, "Submitter Foreign State or Province", [](const Submitter& s) { return s.foreignProvince; }},
    {162, 15, "Submitter Foreign Postal Code", [](const Submitter& s) { return s.foreignPostalCode; }},
    {177, 2, "Submitter Country Code", [](const Submitter& s) { return s.countryCode; }},
};
constexpr int CompanyBlock = 38;    // company name and address, 38-216
constexpr int SubmitterBlock = 217; // submitter name and address, 217-395

void writeBlock(FixedRecord& r, int base, const TextField<Submitter>* begin, const TextField<Submitter>* end,
                const Submitter& s) {
    for (auto f = begin; f != end; ++f) r.text(base + f->start, f->width, f->value(s), QString::fromLatin1(f->caption));
}

const TextField<Submitter> kSubmitterContactAndCodes[] = {
    {396, 27, "Contact Name", [](const Submitter& s) { return s.contactName; }},
    {423, 15, "Contact Phone", [](const Submitter& s) { return digitsOf(s.contactPhone); }},
    {446, 40, "Contact E-mail", [](const Submitter& s) { return s.contactEmail; }},
    {20, 4, "Software Vendor Code", [](const Submitter& s) { return s.softwareVendorCode; }},
    {500, 1, "Type of Submitter", [](const Submitter& s) { return s.preparerCode; }},
};

QString usOnly(const Employer& e, const QString& v) { return e.usAddress() ? v : QString(); }

const TextField<Employer> kEmployerTexts[] = {
    {27, 4, "Establishment Number", [](const Employer& e) { return e.estabNo; }},
    {40, 57, "Employer Name", [](const Employer& e) { return e.name1; }},
    {97, 22, "Employer Location Address", [](const Employer& e) { return e.locationAddress; }},
    {119, 22, "Employer Delivery Address", [](const Employer& e) { return e.deliveryAddress; }},
    {141, 22, "Employer City", [](const Employer& e) { return e.city; }},
    {163, 2, "Employer State", [](const Employer& e) { return usOnly(e, e.state); }},
    {165, 5, "Employer ZIP Code", [](const Employer& e) { return usOnly(e, e.zip); }},
    {170, 4, "Employer ZIP Code Extension", [](const Employer& e) { return usOnly(e, e.zipExtension); }},
    {174, 1, "Kind of Employer", [](const Employer& e) { return kindOfEmployerCode(e); }},
    {202, 15, "Employer Foreign Postal Code",
     [](const Employer& e) { return e.usAddress() ? QString() : trimmed(e.foreignZip) + trimmed(e.foreignPostalCode); }},
    {217, 2, "Employer Country Code", [](const Employer& e) { return e.usAddress() ? QString() : e.foreignCountryCode; }},
};

// The employer contact block, 222-318; the e-mail is the submitter's.
struct EmployerContact {
    const Employer& employer;
    const QString& email;
};
const TextField<EmployerContact> kEmployerContact[] = {
    {222, 27, "Employer Contact Name", [](const EmployerContact& c) { return c.employer.contactName; }},
    {249, 15, "Employer Contact Phone", [](const EmployerContact& c) { return c.employer.contactPhone; }},
    {269, 10, "Employer Contact Fax", [](const EmployerContact& c) { return c.employer.contactFax; }},
    {279, 40, "Contact E-mail", [](const EmployerContact& c) { return c.email; }},
};

QString usOnly(const Employee& e, const QString& v) { return e.usAddress ? v : QString(); }
QString foreignOnly(const Employee& e, const QString& v) { return e.usAddress ? QString() : v; }

const TextField<Employee> kEmployeeTexts[] = {
    {12, 15, "Employee First Name", [](const Employee& e) { return e.firstName; }},
    {27, 15, "Employee Middle Name", [](const Employee& e) { return e.middleName; }},
    {42, 20, "Employee Last Name", [](const Employee& e) { return e.lastName; }},
    {62, 4, "Employee Suffix", [](const Employee& e) { return e.suffix; }},
    {66, 22, "Employee Location Address", [](const Employee& e) { return e.locationAddress; }},
    {88, 22, "Employee Delivery Address", [](const Employee& e) { return e.deliveryAddress; }},
    {110, 22, "Employee City", [](const Employee& e) { return e.city; }},
    {132, 2, "Employee State", [](const Employee& e) { return usOnly(e, e.state); }},
    {134, 5, "Employee ZIP Code", [](const Employee& e) { return usOnly(e, e.zip); }},
    {139, 4, "Employee ZIP Code Extension", [](const Employee& e) { return usOnly(e, e.zipExtension); }},
    {148, 23, "Employee Foreign State or Province", [](const Employee& e) { return foreignOnly(e, e.foreignState); }},
    {171, 15, "Employee Foreign Postal Code", [](const Employee& e) { return foreignOnly(e, e.foreignPostalCode); }},
    {186, 2, "Employee Country Code", [](const Employee& e) { return foreignOnly(e, e.foreignCountryCode); }},
};

const struct {
    int position;
    const char* caption;
    bool Employee::*flag;
} kEmployeeIndicators[] = {
    {486, "Statutory Employee", &Employee::statutory},
    {488, "Retirement Plan", &Employee::retirementPlan},
    {489, "Third-Party Sick Pay", &Employee::thirdPartySickPay},
};

// SSA takes zeros for a missing SSN and for numbers that cannot be issued
// (beginning with 9 or 666); anything else must be nine digits.
QString ssnField(const QString& stored) {
    const QString t = trimmed(stored);
    if (t.isEmpty()) return QStringLiteral("000000000");
    FixedRecord check(QStringLiteral("RW"), 9);
    check.digits(1, 9, t, QStringLiteral("Employee SSN"), false);
    if (t.startsWith(QLatin1Char('9')) || t.startsWith(QLatin1String("666"))) return QStringLiteral("000000000");
    return t;
}

}  // namespace

// ---------------------------------------------------------------------------

QString kindOfEmployerCode(const Employer& e) {
    if (e.w3_501cNonGovt) return QStringLiteral("T");
    if (e.w3Non501cStLocal) return QStringLiteral("S");
    if (e.w3_501cStLocal) return QStringLiteral("Y");
    if (e.w3FedGovt) return QStringLiteral("F");
    return QStringLiteral("N");
}

int box12Element(const QString& code) {
    for (const auto& c : kBox12Codes)
        if (code == QLatin1String(c.code)) return c.element;
    return 0;
}

Amounts w2ElementAmounts(const W2Amounts& w2, const Employer& employer) {
    Amounts a{};
    a[FedWages] = toCents(w2.fedWages);
    a[FedTax] = toCents(w2.fedTax);
    a[SSWages] = toCents(w2.ssWages);
    a[SSTax] = toCents(w2.ssTax);
    a[MedicareWages] = toCents(w2.medicareWages);
    a[MedicareTax] = toCents(w2.medicareTax);
    a[SSTips] = toCents(w2.ssTips);
    a[AdvEic] = toCents(w2.advEic);
    a[DependentCare] = toCents(w2.dependentCare);
    a[AllocatedTips] = toCents(w2.allocatedTips);
    a[w2.sec457 ? NonQual457 : NonQualOther] = toCents(w2.nonQualPlans);
    for (const auto& entry : w2.box12)
        if (const int e = box12Element(entry.code)) a[e] += toCents(entry.amount);
    if (employer.household()) a[Code_CC] = Currency();
    return a;
}

void EmployerTotals::add(const Amounts& w2, bool roWritten) {
    for (int i = 0; i < ElementCount; ++i) sums_[i] += w2[i];
    ++rwCount_;
    if (roWritten) ++roCount_;
}

bool addsToRunStateTotals(const Filing& f) { return f.isState("CT") || f.isState("MD") || f.isState("PA"); }

QString buildRA(const Submitter& s, const Filing& f) {
    const bool shortForeign = f.isState("MA") || f.isState("CT");
    const bool indiana = f.isState("IN");
    FixedRecord r(QStringLiteral("RA"));
    r.raw(1, QStringLiteral("RA"));
    r.digits(3, 9, s.ein, QStringLiteral("Submitter EIN"), false);
    if (!indiana) r.text(12, 8, s.pin, QStringLiteral("Submitter PIN"));
    r.raw(29, s.resubmission ? QStringLiteral("1") : QStringLiteral("0"));
    if (!shortForeign) r.text(30, 6, s.resubCode, QStringLiteral("Resub Wage File Identifier"));
    r.raw(36, QStringLiteral("99"));
    const auto* addr = std::begin(kSubmitterAddress);
    const auto* addrEnd = std::end(kSubmitterAddress);
    const auto* foreign = std::begin(kSubmitterForeign);
    const auto* foreignEnd = std::end(kSubmitterForeign);
    writeBlock(r, CompanyBlock, addr, addrEnd, s);
    writeBlock(r, CompanyBlock, foreign, foreignEnd, s);
    writeBlock(r, SubmitterBlock, addr, addrEnd, s);
    if (!shortForeign) writeBlock(r, SubmitterBlock, foreign, foreignEnd, s);
    writeTexts(r, kSubmitterContactAndCodes, s);
    if (indiana) r.raw(499, QStringLiteral("1"));
    return r.str();
}

QString buildRE(const Employer& e, const QString& submitterEmail, const Filing& f, const QDateTime& now) {
    const bool connecticut = f.isState("CT");
    const bool maryland = f.isState("MD");
    // Third-party sick pay is filed as a regular employer with the sick pay
    // indicator set: EFW2 has no employment code "T".
    const bool thirdPartySickPay = e.typePayer == QLatin1String("T");
    FixedRecord r(QStringLiteral("RE"));
    r.raw(1, QStringLiteral("RE"));
    r.digits(3, 4, f.taxYear, QStringLiteral("Tax Year"), false);
    r.digits(8, 9, e.ein, QStringLiteral("Employer EIN"), false);
    r.raw(26, QStringLiteral("0"));
    writeTexts(r, kEmployerTexts, e);
    if (!maryland)
        r.text(219, 1, thirdPartySickPay ? QStringLiteral("R") : e.typePayer, QStringLiteral("Employment Code"));
    r.raw(221, thirdPartySickPay ? QStringLiteral("1") : QStringLiteral("0"));
    if (!connecticut) writeTexts(r, kEmployerContact, EmployerContact{e, submitterEmail});
    if (maryland)
        r.raw(497, now.toString(QStringLiteral("yyyyMMddHHmmss")) + now.toString(QStringLiteral("mm")));
    return r.str();
}

QString buildRW(const Employee& employee, const W2Amounts& w2, const Amounts& amounts) {
    Q_UNUSED(w2);
    FixedRecord r(QStringLiteral("RW"));
    r.raw(1, QStringLiteral("RW"));
    r.raw(3, ssnField(employee.ssn));
    writeTexts(r, kEmployeeTexts, employee);
    writeEmployeeAmounts(r, Home::RW, amounts);
    for (const auto& ind : kEmployeeIndicators)
        r.raw(ind.position, employee.*ind.flag ? QStringLiteral("1") : QStringLiteral("0"));
    return r.str();
}

QString buildRO(const Amounts& amounts) {
    FixedRecord r(QStringLiteral("RO"));
    r.raw(1, QStringLiteral("RO"));
    writeEmployeeAmounts(r, Home::RO, amounts);
    // Puerto Rico and territory amounts, never filled.
    r.raw(285, QString(7 * EmployeeAmountWidth, QLatin1Char('0')));
    r.raw(373, QString(2 * EmployeeAmountWidth, QLatin1Char('0')));
    return r.str();
}

bool carriesOptionalAmount(const Amounts& amounts) {
    for (const auto& item : kAmountItems)
        if (item.home == Home::RO && !amounts[item.element].isZero()) return true;
    return false;
}

std::optional<QString> buildRT(const EmployerTotals& t, const Filing& f, Currency stateWages, Currency stateTax) {
    if (!f.writesEmployeeRecords()) return std::nullopt;
    FixedRecord r(QStringLiteral("RT"));
    r.raw(1, QStringLiteral("RT"));
    r.count(3, 7, t.rwCount(), QStringLiteral("Number of RW Records"));
    if (f.isState("CT") || f.isState("MA")) {
        r.money(10, TotalAmountWidth, toCents(stateWages), QStringLiteral("Total State Wages"));
        r.money(25, TotalAmountWidth, toCents(stateTax), QStringLiteral("Total State Income Tax"));
        return r.str();
    }
    writeTotalAmounts(r, TotalHome::RT, t.sums());
    // Income tax withheld by a third-party payer.
    r.raw(325, QString(TotalAmountWidth, QLatin1Char('0')));
    return r.str();
}

std::optional<QString> buildRU(const EmployerTotals& t, const Filing& f) {
    if (!f.writesEmployeeRecords() || t.roCount() <= 0) return std::nullopt;
    FixedRecord r(QStringLiteral("RU"));
    r.raw(1, QStringLiteral("RU"));
    r.count(3, 7, t.roCount(), QStringLiteral("Number of RO Records"));
    writeTotalAmounts(r, TotalHome::RU, t.sums());
    // Puerto Rico and territory totals.
    r.raw(355, QString(9 * TotalAmountWidth, QLatin1Char('0')));
    return r.str();
}

std::optional<QString> buildRF(qint64 runRwCount, const RunStateTotals& run, const Filing& f) {
    if (f.isState("MD")) return std::nullopt;
    const QString countCaption = QStringLiteral("Number of RW Records");
    FixedRecord r(QStringLiteral("RF"));
    r.raw(1, QStringLiteral("RF"));
    if (f.isState("CT")) {
        r.count(3, 9, runRwCount, countCaption);
        r.money(12, 16, toCents(run.stateWages), QStringLiteral("Total State Wages"));
        r.money(28, 16, toCents(run.stateTax), QStringLiteral("Total State Income Tax"));
        return r.str();
    }
    r.count(8, 9, runRwCount, countCaption);
    if (f.isState("PA")) {
        r.count(476, 7, runRwCount, countCaption);
        r.money(483, 15, toCents(run.stateWages), QStringLiteral("Total State Wages"));
        r.money(498, 15, toCents(run.stateTax), QStringLiteral("Total State Income Tax"));
    }
    return r.str();
}

}  // namespace tw::w2::efile
