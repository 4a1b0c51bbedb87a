/*
 * Holds one constant row of filing rules per state and answers lookups on it, by two-letter
 * abbreviation or by EFW2 code. The W-2 functions find a row by code or letters and turn its rule
 * into output file names. The 1099 function finds it by letters, checks the form type against the
 * row's list, then fills the row's name patterns. A null code in a row means that the state has no
 * filing of that kind, so a row alone does not prove that both kinds exist. The table is constant,
 * and the lookup tables derived from it are built on first use and then only read.
 */
#include "filing/StateTable.h"
#include "platform/core/TaxYear.h"

#include <QStringList>
#include <array>

namespace tw::filing {

namespace {

using A = AccountRule;
using Q = EmployerQuestions;

// Form types a state takes, by their short names (the names without "1099-").
constexpr const char* MiscNecR = "MISC NEC R";
// stateFileNames splits this at single blanks and compares whole words, so each name must be
// spelled exactly as the caller's form name, in capitals and with one blank between names.
constexpr const char* DivIntMiscNecR = "DIV INT MISC NEC R";

// Box 14 lines of the states' W-2s.
constexpr Box14Item kConnecticutBox14[] = {{"CTPFML", 0}};
// The rows keep these arrays as spans, which point at the items without copying them. The arrays
// therefore have to live as long as the table, which is why they stand at namespace scope.
constexpr Box14Item kMassachusettsBox14[] = {{"MAPFML", 0, Box14Use::PaidFamilyLeave}};
// The descriptions are matched exactly apart from trailing blanks, so the blank and dash at the
// end are part of the key: a line reading "DI" is not the item "DI -".
constexpr Box14Item kNewJerseyBox14[] = {
    {"UI/WF/SWF -", 0, Box14Use::UiWfSwf},
    {"DI -", 1, Box14Use::DisabilityInsurance},
    {"FLI -", 2, Box14Use::FamilyLeaveInsurance},
};
constexpr Box14Item kOregonBox14[] = {
    {"ORSTT WAGES", 1, Box14Use::TransitWages, true, "STT-WAGES"},
    {"ORSTT W/H", 0, Box14Use::TransitWithheld, true, "STT-WITHHELD"},
};

// A state's 1099 file names: {T} the form type's short name (DIV, INT, MISC,
// NEC, PATR, R), {YY} the last two digits of the payment year, {TAXYEAR} the
// program's tax year (whatever the payment year), {BEN} the transmitter BEN,
// {STAMP} the moment as yyyyMMddhhmm.
//
// clang-format off
const StateRow kStates[] = {
    {"AL", false, false, StateReturn::None, nullptr,
     {.efw2Code = "01", .fileName = W2FileName::StateReport, .account = A::Alabama, .rs = RsForm::Alabama}, {}},
    {"AZ", false, false, StateReturn::None, nullptr,
     {.efw2Code = "04", .account = A::DigitsLeft, .rs = RsForm::LocalAmounts}, {.cfsfCode = "04"}},
    {"AR", false, false, StateReturn::None, nullptr,
     {.efw2Code = "05", .fileName = W2FileName::StateReport, .arkansasTid = true, .rs = RsForm::Arkansas,
      .questions = Q::Arkansas},
     {.cfsfCode = "05", .mainFile = "irstax.txt"}},
    {"CA", false, false, StateReturn::None, nullptr, {},
     {.cfsfCode = "  ", .mainFile = "irstax.txt", .lastNameFirst = true}},
    {"CO", false, false, StateReturn::None, nullptr,
     {.efw2Code = "08", .taxingEntity = TaxingEntity::Zeros, .rs = RsForm::Colorado}, {.cfsfCode = "  "}},
    {"CT", false, false, StateReturn::Connecticut, "CTW3.csv",
     {.efw2Code = "09", .fileName = W2FileName::Connecticut, .account = A::DigitsLeft, .ra = RaForm::ShortForeign,
      .re = ReForm::NoContact, .rtStateTotals = true, .rf = RfForm::Connecticut, .runStateTotals = true,
      .box14 = kConnecticutBox14},
     {.cfsfCode = "  ", .types = MiscNecR, .mainFile = "CTTAX{TAXYEAR}{T}.txt", .stateReturnFile = "CT1096.csv",
      .supportName = "Connecticut", .supportText = "For Connecticut 1099-Misc, 1099-NEC or 1099-R filings only are supported.",
      .specialEntries = SpecialEntries::Connecticut}},
    {"DE", false, false, StateReturn::None, nullptr,
     {.efw2Code = "10", .account = A::DigitsLeft},
     {.cfsfCode = "  ", .types = MiscNecR, .mainFile = "DE1099{T}", .supportName = "Delaware",
      .supportText = "Delaware accepts 1099-Misc, 1099-Nec or 1099-R filings only."}},
    {"DC", false, false, StateReturn::None, nullptr,
     {.efw2Code = "11", .account = A::CapitalsLeft, .rs = RsForm::LocalAmounts}, {}},
    {"GA", false, false, StateReturn::None, nullptr,
     {.efw2Code = "13", .account = A::Georgia, .rs = RsForm::Georgia}, {.cfsfCode = "  "}},
    {"HI", false, false, StateReturn::None, nullptr,
     {.efw2Code = "15", .account = A::CapitalsLeft},
     {.cfsfCode = "15", .cfsf = CfsfQuestion::Required, .stateTotals = true}},
    {"ID", false, false, StateReturn::None, nullptr,
     {.efw2Code = "16", .account = A::DigitsRightZero, .questions = Q::Idaho, .totalQuestions = TotalQuestions::Idaho,
      .rv = RvForm::Idaho}, {}},
    {"IL", true, false, StateReturn::None, nullptr,
     {.efw2Code = "17", .account = A::CapitalsLeft, .rs = RsForm::LocalZeros, .rv = RvForm::CountAndTotals},
     {.cfsfCode = "17", .types = DivIntMiscNecR, .mainFile = "IRSTAX.001", .supportName = "Illinois",
      .supportText = "For Illinois 1099-Div, 1099-Int, 1099-Misc, 1099-Nec or 1099-R filings only are currently supported.",
      .stateTotals = true}},
    {"IN", false, false, StateReturn::None, nullptr,
     {.efw2Code = "18", .fileName = W2FileName::StateReport, .ra = RaForm::Indiana, .countyCode = true,
      .rs = RsForm::Indiana, .questions = Q::Indiana, .rv = RvForm::Indiana},
     {.cfsfCode = "18", .types = DivIntMiscNecR, .supportName = "Indiana",
      .supportText = "Only 1099-Div, 1099-Int, 1099-Misc, 1099-Nec and 1099-R filings are supported for Indiana.",
      .specialEntries = SpecialEntries::Indiana}},
    {"IA", false, false, StateReturn::None, nullptr,
     {.efw2Code = "19", .fileName = W2FileName::Iowa, .account = A::DigitsRightZero, .rs = RsForm::LocalAmounts,
      .totalQuestions = TotalQuestions::Iowa, .rv = RvForm::Iowa},
     {.cfsfCode = "19", .types = DivIntMiscNecR, .mainFile = "IAIR-{BEN}-{STAMP}.txt", .supportName = "Iowa",
      .supportText = "For Iowa 1099-Div, 1099-Int, 1099-Misc, 1099-Nec or 1099-R filings only are supported.",
      .iowaBen = true, .stateTotals = true, .specialEntries = SpecialEntries::Iowa}},
    {"KS", false, false, StateReturn::None, nullptr,
     {.efw2Code = "20", .rs = RsForm::Kansas}, {.cfsfCode = "20", .stateTotals = true}},
    {"KY", false, false, StateReturn::None, nullptr,
     {.efw2Code = "21", .account = A::DigitsRightZero, .rs = RsForm::Kentucky},
     {.cfsfCode = "  ", .types = DivIntMiscNecR, .mainFile = "1099REPORT.txt", .supportName = "Kentucky",
      .supportText = "For Kentucky 1099-Div, 1099-Int, 1099-Misc, 1099-Nec or 1099-R filings only are supported.",
      .specialEntries = SpecialEntries::Kentucky}},
    {"LA", false, false, StateReturn::None, nullptr,
     {.efw2Code = "22", .account = A::DigitsLeftZero, .rs = RsForm::LocalZeros}, {}},
    {"ME", false, false, StateReturn::None, nullptr,
     {.efw2Code = "23", .account = A::Maine, .rs = RsForm::Maine},
     {.cfsfCode = "23", .mainFile = "irstax.txt", .maineTotal = true}},
    {"MD", false, false, StateReturn::None, nullptr,
     {.efw2Code = "24", .re = ReForm::Maryland, .employeeRecords = false, .rf = RfForm::None, .runStateTotals = true,
      .omitsCodes = true, .stateTaxWithLocal = true, .rs = RsForm::Maryland, .questions = Q::Maryland,
      .totalQuestions = TotalQuestions::Maryland, .rv = RvForm::Maryland}, {}},
    {"MA", false, false, StateReturn::None, nullptr,
     {.efw2Code = "25", .fileName = W2FileName::StateReport, .ra = RaForm::ShortForeign, .rtStateTotals = true,
      .rs = RsForm::Massachusetts, .box14 = kMassachusettsBox14},
     {.cfsfCode = "  ", .mainFile = "irstax.txt"}},
    {"MI", false, false, StateReturn::None, nullptr, {.efw2Code = "26", .rs = RsForm::Michigan}, {.cfsfCode = "  "}},
    {"MN", false, false, StateReturn::None, nullptr, {.efw2Code = "27"}, {.cfsfCode = "  ", .mainFile = "irstax.txt"}},
    {"MS", false, false, StateReturn::None, nullptr,
     {.efw2Code = "28", .fileName = W2FileName::StateReport, .account = A::DigitsLeft, .rs = RsForm::LocalZeros},
     {.cfsfCode = "  ", .mainFile = "MS1099.txt"}},
    {"MO", false, false, StateReturn::None, nullptr,
     {.efw2Code = "29", .rv = RvForm::Missouri},
     {.cfsfCode = "29", .mainFile = "irstax.txt", .cfsf = CfsfQuestion::Optional, .stateTotals = true}},
    {"MT", false, false, StateReturn::None, nullptr, {.efw2Code = "30", .rs = RsForm::Montana}, {.cfsfCode = "  "}},
    {"NE", false, false, StateReturn::None, nullptr,
     {.efw2Code = "31", .account = A::Nebraska, .rv = RvForm::CountAndTotals}, {}},
    {"NJ", false, false, StateReturn::NewJersey, "W3NJ.txt",
     {.efw2Code = "34", .taxingEntity = TaxingEntity::NewJerseyFilingKind, .rs = RsForm::NewJersey,
      .box14 = kNewJerseyBox14, .questions = Q::NewJersey, .privatePlanNumbers = true},
     {.cfsfCode = "  ", .types = DivIntMiscNecR, .mainFile = "NJ1099{T}.txt", .stateReturnFile = "W3NJ1099{T}.txt",
      .supportName = "New Jersey",
      .supportText = "1099-Div, 1099-Int, 1099-Misc, 1099-NEC or 1099-R filings only are supported for New Jersey."}},
    {"NM", false, false, StateReturn::None, nullptr,
     {.efw2Code = "35", .account = A::DigitsLeft, .rs = RsForm::NewMexico, .questions = Q::NewMexico},
     {.cfsfCode = "35", .types = MiscNecR, .mainFile = "NM1099{T}.txt", .supportName = "New Mexico",
      .supportText = "1099-Misc, 1099-Nec and 1099-R filings only are supported for New Mexico.",
      .specialEntries = SpecialEntries::NewMexico}},
    {"NC", false, false, StateReturn::NorthCarolina, "NC3RETURN.txt",
     {.efw2Code = "37", .fileName = W2FileName::StateReport, .account = A::DigitsLeft},
     {.cfsfCode = "  ", .types = MiscNecR, .mainFile = "IRSTAX.txt", .stateReturnFile = "NC3RETURN.txt",
      .supportName = "North Carolina",
      .supportText = "1099-Misc, 1099-Nec or 1099-R filings only are supported for North Carolina.",
      .specialEntries = SpecialEntries::NorthCarolina}},
    {"ND", false, false, StateReturn::None, nullptr,
     {.efw2Code = "38", .account = A::DigitsLeftZero, .rs = RsForm::NorthDakota}, {.cfsfCode = "  "}},
    {"OH", false, false, StateReturn::None, nullptr,
     {.efw2Code = "39", .account = A::DigitsLeft, .ohioLines = true, .rs = RsForm::Ohio}, {}},
    {"OK", false, false, StateReturn::None, nullptr,
     {.efw2Code = "40", .fileName = W2FileName::Oklahoma, .account = A::Oklahoma, .rs = RsForm::Oklahoma,
      .rv = RvForm::Oklahoma},
     // Oklahoma takes the file under its report name.
     {.cfsfCode = "40", .types = "DIV INT MISC NEC PATR R", .mainFile = "1099{T}REPORT_{TAXYEAR}.TXT", .supportName = "Oklahoma",
      .supportText = "For Oklahoma 1099-Div, 1099-Int, 1099-Misc, 1099-Nec, 1099-Patr or 1099-R filings only are "
                     "supported.",
      .stateTotals = true}},
    {"OR", false, false, StateReturn::None, nullptr,
     {.efw2Code = "41", .fileName = W2FileName::StateReport, .account = A::DigitsRightZero,
      .rs = RsForm::Oregon, .box14 = kOregonBox14, .rv = RvForm::Oregon},
     {.cfsfCode = "  ", .types = MiscNecR, .mainFile = "OR1099{T}.txt", .supportName = "Oregon",
      .supportText = "Oregon accepts 1099-Misc, 1099-NEC or 1099-R filings only.", .payer = PayerQuestion::OregonBinOrSsn,
      .specialEntries = SpecialEntries::Oregon}},
    {"PA", false, false, StateReturn::None, nullptr,
     {.efw2Code = "42", .employeeRecords = false, .rf = RfForm::Pennsylvania, .runStateTotals = true,
      .attentionLine = true, .rs = RsForm::Pennsylvania, .questions = Q::Pennsylvania, .rv = RvForm::Pennsylvania}, {}},
    {"RI", false, false, StateReturn::None, nullptr, {.efw2Code = "44"}, {}},
    {"SC", false, false, StateReturn::None, nullptr,
     {.efw2Code = "45", .fileName = W2FileName::SouthCarolina, .account = A::DigitsLeft, .rs = RsForm::SouthCarolina},
     {.cfsfCode = "45", .types = MiscNecR, .mainFile = "SC1099_{YY}.txt", .supportName = "South Carolina",
      .supportText = "Only 1099-Misc, 1099-NEC or 1099-R filings are supported for SC.", .stateTotals = true,
      .specialEntries = SpecialEntries::SouthCarolina}},
    {"UT", false, false, StateReturn::None, nullptr,
     {.efw2Code = "49", .fileName = W2FileName::StateReport, .account = A::Utah}, {}},
    {"VT", false, false, StateReturn::Vermont, "WH434.txt",
     {.efw2Code = "50", .account = A::Vermont, .rs = RsForm::LocalAmounts, .questions = Q::Vermont},
     {.cfsfCode = "  ", .types = MiscNecR, .stateReturnFile = "WH434.txt", .supportName = "Vermont",
      .supportText = "1099-Misc, 1099-Nec or 1099-R filings only are supported for Vermont.",
      .payer = PayerQuestion::VermontAccount, .specialEntries = SpecialEntries::Vermont}},
    {"VA", false, false, StateReturn::None, nullptr,
     {.efw2Code = "51", .account = A::CapitalsLeft},
     {.cfsfCode = "51", .types = MiscNecR, .mainFile = "1099{T}{TAXYEAR}.txt", .supportName = "Virginia",
      .supportText = "Virginia accepts 1099-Misc, 1099-NEC or 1099-R filings."}},
    {"WV", false, true, StateReturn::None, nullptr,
     {.efw2Code = "54", .fileName = W2FileName::StateReport, .account = A::WestVirginia},
     {.cfsfCode = "  ", .types = DivIntMiscNecR, .mainFile = "1099REPORT.txt", .supportName = "West Virginia",
      .supportText = "For West Virginia 1099-Div, 1099-Int, 1099-Misc, 1099-Nec or 1099-R filings only are supported."}},
    {"WI", false, false, StateReturn::None, nullptr,
     {.efw2Code = "55", .fileName = W2FileName::StateReport, .account = A::DigitsLeft},
     {.cfsfCode = "55", .types = MiscNecR, .mainFile = "WI1099{T}.txt", .supportName = "Wisconsin",
      .supportText = "Wisconsin accepts 1099-Misc, 1099-Nec or 1099-R filings only.",
      .specialEntries = SpecialEntries::Wisconsin, .longStateId = true}},
};
// clang-format on

QString fill(const char* pattern, const QString& formName, const QString& year, const QString& ben, const QDateTime& now) {
    // Each placeholder is replaced wherever it occurs, and a pattern without placeholders comes
    // back unchanged. For form MISC in tax year 2022, "CTTAX{TAXYEAR}{T}.txt" becomes
    // "CTTAX2022MISC.txt".
    QString s = QString::fromLatin1(pattern);
    s.replace(QLatin1String("{T}"), formName);
    // Uses the payment year passed in, so "2022" turns "SC1099_{YY}.txt" into "SC1099_22.txt". The
    // next replacement ignores that argument and takes the program's tax year, so the two can
    // differ within one run.
    s.replace(QLatin1String("{YY}"), year.right(2));
    s.replace(QLatin1String("{TAXYEAR}"), taxYearText());
    s.replace(QLatin1String("{BEN}"), ben);
    // HH is the 24-hour clock. An invalid moment gives empty text, so a pattern with {BEN} and
    // {STAMP} needs both values from the caller: with the defaults of stateFileNames, Iowa's name
    // would shrink to "IAIR--.txt".
    s.replace(QLatin1String("{STAMP}"), now.toString(QStringLiteral("yyyyMMddHHmm")));
    return s;
}

// Scans the rows in table order and returns the first match, or null. The code is compared as
// text, so the leading zero counts: "01" finds Alabama and "1" finds nothing.
const StateRow* rowOfEfw2Code(const QString& code) {
    for (const StateRow& r : kStates)
        if (r.w2.efw2Code && code == QLatin1String(r.w2.efw2Code)) return &r;
    return nullptr;
}

}  // namespace

// Gives null for malformed text as well as for a well-formed abbreviation that has no row, such as
// "TX". The pointer refers into the constant table, so callers may keep it and must not free it.
const StateRow* stateRow(const QString& abbreviation) {
    // The records of a state filing ask for their state's row many times a
    // W-2: the rows are found by their two letters in a table made once.
    using Index = std::array<const StateRow*, 26 * 26>;
    // A function-local static is initialised once, on the first call, even when several threads
    // arrive together. Later calls only read it.
    static const Index index = [] {
        // The empty braces set all 676 slots to null, which is what makes a letter pair without a
        // row come back as null.
        Index i{};
        // The slot is first letter times 26 plus second letter, counted from A: "CT" is 2 * 26 +
        // 19 = 71. Nothing checks the rows here, so each abbreviation in the table must be two
        // capitals A to Z, or the write would land in a wrong slot or outside the array. If two
        // rows shared an abbreviation, the later one would win.
        for (const StateRow& r : kStates) i[size_t((r.abbreviation[0] - 'A') * 26 + (r.abbreviation[1] - 'A'))] = &r;
        return i;
    }();
    // This has to come before the index is used: it guarantees two characters from A to Z and so a
    // slot from 0 to 675. Lower-case input such as "ct" stops here with null.
    if (!isStateAbbreviation(abbreviation)) return nullptr;
    return index[size_t((abbreviation.at(0).unicode() - u'A') * 26 + (abbreviation.at(1).unicode() - u'A'))];
}

const StateRow& federalRow() {
    // Only the abbreviation is given, as empty text, and every other field takes its default.
    // Changing a default in the rule structs therefore changes federal filings too, along with
    // each state row that leaves the field out.
    static const StateRow federal{""};
    return federal;
}

const StateRow& rowOrFederal(const QString& abbreviation) {
    // An abbreviation that is not empty but has no row, "TX" for example, also ends at the federal
    // row. A caller that must tell an unknown state from a federal filing has to use stateRow and
    // test for null.
    const StateRow* r = abbreviation.isEmpty() ? nullptr : stateRow(abbreviation);
    return r ? *r : federalRow();
}

// The span is a view of the constant table and stays valid for the whole run. It includes rows
// with only one kind of filing, such as California without W-2 and Alabama without 1099, so test
// the code pointers before using them.
std::span<const StateRow> stateRows() { return kStates; }

bool isStateAbbreviation(const QString& text) {
    // The length is tested first because at() requires a valid position. The range is plain A to
    // Z, so accented capitals, lower case and surrounding blanks are refused.
    return text.size() == 2 && text.at(0) >= QLatin1Char('A') && text.at(0) <= QLatin1Char('Z') &&
           text.at(1) >= QLatin1Char('A') && text.at(1) <= QLatin1Char('Z');
}

const QStringList& postalAbbreviations() {
    // This list is wider than the filing table: Florida and Texas are here but have no row. The
    // blank that ends the first piece of the literal matters, since without it the joined text
    // would contain "OHOK" as one entry. The split is at every single blank, so a doubled one
    // would add an empty entry.
    static const QStringList postal = QStringLiteral(
        "AL AK AZ AR CA CO CT DE DC FL GA HI ID IL IN IA KS KY LA ME MD MA MI MN MS MO MT NE NV NH NJ NM NY NC ND OH "
        "OK OR PA RI SC SD TN TX UT VT VA WA WV WI WY AS FM GU MH MP PW PR VI AA AE AP").split(QLatin1Char(' '));
    return postal;
}

bool isPostalAbbreviation(const QString& text) {
    // The shape test spares the list search for text that cannot match. Passing it is not enough:
    // "ZZ" has the right shape but is not in the list.
    return isStateAbbreviation(text) && postalAbbreviations().contains(text);
}

// ---- W-2 ----

W2FileName mainFileRule(const QString& stateCode) {
    // The argument is the EFW2 number such as "09", not the letters. An unknown code falls back to
    // the federal rule just as an empty one does, and so does a state whose row leaves the file
    // name at its default, such as Arizona.
    const StateRow* r = stateCode.isEmpty() ? nullptr : rowOfEfw2Code(stateCode);
    return r ? r->w2.fileName : W2FileName::Federal;
}

QString mainFileName(const MainFileNaming& n) {
    // The year comes from the caller's naming data, unlike {TAXYEAR} in the 1099 patterns, which
    // is the program's own tax year.
    switch (mainFileRule(n.stateCode)) {
    case W2FileName::Connecticut: return QStringLiteral("cttax") + n.taxYear + QStringLiteral(".txt");
    case W2FileName::StateReport: return QStringLiteral("W2Report.txt");
    case W2FileName::Iowa:
        // The BEN and the moment are inserted without a check, so both must be set for this state.
        // An empty BEN or an invalid moment would leave gaps around the dashes.
        return QStringLiteral("IAW2-") + n.transmitterBen + '-' + n.now.toString(QStringLiteral("yyyyMMddHHmm")) +
               QStringLiteral(".txt");
    // EIN 123456789 and year 2022 give "W2_001_123456789_2022.txt".
    case W2FileName::Oklahoma: return QStringLiteral("W2_001_") + n.submitterEin + '_' + n.taxYear + QStringLiteral(".txt");
    // Only the last two digits are used, so 2022 gives "W2Report22.txt".
    case W2FileName::SouthCarolina: return QStringLiteral("W2Report") + n.taxYear.right(2) + QStringLiteral(".txt");
    // Leaves the switch for the return below it, which also gives the function a result on every
    // path.
    case W2FileName::Federal: break;
    }
    return QStringLiteral("W2Report.TXT");
}

QString mainFileCreatedName(const MainFileNaming& n) {
    // The two names spelled out here differ from those of mainFileName only in letter case, so a
    // search that ignores case finds a file created under either. Keep the spellings in step when
    // changing one.
    switch (mainFileRule(n.stateCode)) {
    case W2FileName::StateReport: return QStringLiteral("W2REPORT.txt");
    case W2FileName::Federal: return QStringLiteral("W2REPORT.TXT");
    // The remaining rules create the file under the name already shown. Iowa's time stamp comes
    // from the moment stored in the naming data and not from the clock, so both functions agree
    // when given the same data.
    default: return mainFileName(n);
    }
}

QString addOnFileName(const QString& stateAbbreviation, const QString& efw2Code) {
    // The abbreviation takes precedence: if it is given but has no row, the result is empty and
    // the code is not tried.
    const StateRow* r = !stateAbbreviation.isEmpty() ? stateRow(stateAbbreviation)
                        : !efw2Code.isEmpty()        ? rowOfEfw2Code(efw2Code)
                                                     : nullptr;
    // Both the return file and the W-2 code must be present, so a return file named in a row
    // without a W-2 filing would be ignored. "NJ" or code "34" gives "W3NJ.txt"; Alabama gives an
    // empty name.
    return r && r->w2ReturnFile && r->w2.efw2Code ? QString::fromLatin1(r->w2ReturnFile) : QString();
}

// ---- 1099 ----

StateFileNames stateFileNames(const QString& state, const QString& formName, const QString& paymentYear,
                              const QString& transmitterBen, const QDateTime& now) {
    StateFileNames out;
    // Set before any test so that every early return carries a usable main name. A rejected form
    // type also leaves with this name, so callers must look at accepted first.
    out.main = QStringLiteral("irstax.001");
    const StateRow* r = state.isEmpty() ? nullptr : stateRow(state);
    // The test is for a null pointer, not for blank text: a code of two blanks marks a state that
    // does file, such as California, and goes on. A federal filing, an unknown state and a state
    // without 1099 filing all return here with accepted still true, so that flag alone does not
    // show that the state takes 1099s.
    if (!r || !r->f1099.cfsfCode) return out;
    const F1099StateRules& f = r->f1099;
    // Comparing whole words matters because "R" is also a letter of "PATR", which a plain text
    // search would find. A null list takes every form type. Connecticut's "MISC NEC R" refuses
    // "DIV", and the caller then gets the title "Connecticut State Filing" and the state's
    // message.
    if (f.types && !QString::fromLatin1(f.types).split(QLatin1Char(' ')).contains(formName)) {
        out.accepted = false;
        out.supportTitle = QString::fromLatin1(f.supportName) + QStringLiteral(" State Filing");
        out.supportText = QString::fromLatin1(f.supportText);
        return out;
    }
    // States that keep the default pattern still get "irstax.001", since it has no placeholders.
    out.main = fill(f.mainFile, formName, paymentYear, transmitterBen, now);
    // The return file goes through the same placeholders, so a New Jersey INT filing yields
    // "NJ1099INT.txt" and beside it "W3NJ1099INT.txt". The null test keeps addOn empty for states
    // without a return.
    if (f.stateReturnFile) out.addOn = fill(f.stateReturnFile, formName, paymentYear, transmitterBen, now);
    return out;
}

}  // namespace tw::filing
