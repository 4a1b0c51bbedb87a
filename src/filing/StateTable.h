#pragma once
// The states the filing runs file for, one row per state: its EFW2 state
// code and what a W-2 state filing writes for it (the RS and RV layouts it
// takes among them), its combined federal/state code and what a 1099 state
// filing writes for it, the file names of both, the form types a 1099 filing
// may be made of, how its ids are checked and placed, the special data
// entries of its payee records, the state return written beside its file,
// and the box 14 lines and printed plan numbers of its W-2s. The filing runs,
// the W-2 entry and the copies ask the row of a state what to do; no other
// code compares, maps or writes a state abbreviation or state code of its own.
//
// Adding a state is adding its row (and, where its records take a layout of
// their own, that layout beside its siblings: the W-2 RS and RV tables).
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

namespace tw::filing {

// The state return written beside the state file, by both runs.
enum class StateReturn { None, Connecticut, NewJersey, NorthCarolina, Vermont };

// ---- The W-2 side ----

// How the main file of a W-2 state filing is named.
enum class W2FileName {
    Federal,        // "W2Report.TXT" (created as "W2REPORT.TXT")
    StateReport,    // "W2Report.txt" (created as "W2REPORT.txt")
    Connecticut,    // "cttax" + year + ".txt"
    Iowa,           // "IAW2-" + BEN + "-" + yyyyMMddhhmm + ".txt"
    Oklahoma,       // "W2_001_" + EIN + "_" + year + ".txt"
    SouthCarolina,  // "W2Report" + the last two digits of the year + ".txt"
};

// How the state employer account number of a W-2's state line is written in
// its RS record.
enum class AccountRule {
    AsTyped,          // trimmed, left, blank-filled to 20
    DigitsLeft,       // its digits, left, blank-filled
    CapitalsLeft,     // its digits and capitals, left, blank-filled
    DigitsRightZero,  // its digits, right, zero-filled
    DigitsLeftZero,   // its digits, left, zero-filled
    Alabama,          // 10 digits; above 699999 "R" in front
    Georgia,          // digits and capitals, left, zero-filled to 9
    Maine,            // 11 digits zero-filled, then blanks
    Nebraska,         // without a "21-" in front, right, zero-filled
    Oklahoma,         // "WTH-99999999-99"
    Utah,             // its digits and "WTH"
    Vermont,          // "WHT" and 8 digits
    WestVirginia,     // the employer's EIN
};

enum class RaForm { Standard, ShortForeign, Indiana };
enum class ReForm { Standard, NoContact, Maryland };
enum class RfForm { Standard, None, Connecticut, Pennsylvania };
// The taxing entity code of the RS record.
enum class TaxingEntity { Blank, Zeros, NewJerseyFilingKind };
// The state part of a state's RS record: the standard part, or the standard
// part with the changes of the state's layout (the tables are in
// w2/efile/StateRecords).
enum class RsForm {
    Standard,      // the state code, account number, state wages and tax
    LocalAmounts,  // and the local wages and tax
    LocalZeros,    // and zeros for the local wages and tax
    Alabama, Arkansas, Colorado, Georgia, Indiana, Kansas, Kentucky, Maine, Maryland, Massachusetts, Michigan,
    Montana, NewJersey, NewMexico, NorthDakota, Ohio, Oklahoma, Oregon, Pennsylvania, SouthCarolina,
};
// The state total record "RV" after each employer's block; None: the state
// takes none (West Virginia's IT-103 is a state return, `StateRow::it103`).
enum class RvForm {
    None,
    CountAndTotals,  // the number of W-2s, the state wages and tax
    Idaho, Indiana, Iowa, Maryland, Missouri, Oklahoma, Oregon, Pennsylvania,
};
// What a state's records take from a box 14 line.
enum class Box14Use {
    EntryOnly,            // a new W-2 starts with the description; no record reads it
    PaidFamilyLeave,      // the RS record's paid family and medical leave
    UiWfSwf,              // the RS record's unemployment and workforce contributions
    DisabilityInsurance,  // the RS record's disability insurance
    FamilyLeaveInsurance, // the RS record's family leave insurance
    TransitWages,         // the RS record's and the RV totals' statewide transit tax wages
    TransitWithheld,      // the RS record's and the RV totals' statewide transit tax withheld
};
// A box 14 line of a state's W-2s: its description, the line a new W-2
// whose first state line names the state starts with it on, and what the
// state filing reads from it. The filing takes the amount of the line whose
// description, trailing blanks removed, is exactly the item's: on the item's
// own line, or with `anyLine` on the first of the four lines that holds it,
// else on the first that holds the alternative description.
struct Box14Item {
    const char* description;
    int line;  // 0 to 2
    Box14Use use = Box14Use::EntryOnly;
    bool anyLine = false;
    const char* alternative = nullptr;
};
// The questions asked of each employer before its RE record.
enum class EmployerQuestions { None, Arkansas, Indiana, NewJersey, NewMexico, Pennsylvania, Maryland, Idaho, Vermont };
// The questions asked before the employer's RV record.
enum class TotalQuestions { None, Maryland, Idaho, Iowa };

struct W2StateRules {
    const char* efw2Code = nullptr;  // null: no W-2 state filing for the state
    W2FileName fileName = W2FileName::Federal;
    AccountRule account = AccountRule::AsTyped;
    // Federal records of the state file.
    RaForm ra = RaForm::Standard;
    ReForm re = ReForm::Standard;
    bool employeeRecords = true;  // RW, RO, RT, RU written
    bool rtStateTotals = false;   // the RT record carries the state totals
    RfForm rf = RfForm::Standard;
    bool runStateTotals = false;  // the RF record carries the run's state totals
    // The state line and the RS record.
    TaxingEntity taxingEntity = TaxingEntity::Blank;
    bool omitsCodes = false;        // the RS record leaves out the codes, suffix and foreign address
    bool attentionLine = false;     // an empty location address is written "ATTN"
    bool stateTaxWithLocal = false; // the state tax filed is state plus local income tax
    bool countyCode = false;        // the locality is a county code 1 to 92
    bool ohioLines = false;         // federal wages, school districts, both lines of the state
    bool arkansasTid = false;       // the employer TID must be 8 digits and "WHW"
    RsForm rs = RsForm::Standard;
    std::span<const Box14Item> box14{};  // in the order the filing reads them
    EmployerQuestions questions = EmployerQuestions::None;
    TotalQuestions totalQuestions = TotalQuestions::None;
    RvForm rv = RvForm::None;
    // The W-2 copies print the employer's private plan numbers (disability
    // on line A, family leave on line B) in the local boxes of a line of the state.
    bool privatePlanNumbers = false;
};

// ---- The 1099 side ----

// The combined federal/state filing question.
enum class CfsfQuestion { None, Required, Optional };
// The special data entries of a payee record of a state filing.
enum class SpecialEntries {
    None, Connecticut, Kentucky, Iowa, NewMexico, NorthCarolina, Oregon, SouthCarolina, Wisconsin, Indiana, Vermont
};
// The question asked of each payer of a state filing.
enum class PayerQuestion { None, OregonBinOrSsn, VermontAccount };

struct F1099StateRules {
    const char* cfsfCode = nullptr;   // null: no 1099 state filing; "  " a state without a code
    const char* types = nullptr;      // short names of the form types the state takes, blank-separated; null: every type
    const char* mainFile = "irstax.001";
    const char* stateReturnFile = nullptr;
    const char* supportName = "";     // in the title of the message of a form type not taken
    const char* supportText = "";
    CfsfQuestion cfsf = CfsfQuestion::None;
    bool lastNameFirst = false;       // the last-name-first question and mark (and state tax in the C record)
    bool iowaBen = false;             // the transmitter's and each payer's business eFile number
    bool stateTotals = false;         // a K record after each payer
    bool maineTotal = false;          // the F record carries the state tax
    PayerQuestion payer = PayerQuestion::None;
    SpecialEntries specialEntries = SpecialEntries::None;
    bool longStateId = false;         // its state ids print a size smaller on the 1099-MISC copies
};

struct StateRow {
    const char* abbreviation;
    bool headerLine = false;  // the state file opens with a header line (Illinois)
    bool it103 = false;       // the West Virginia IT-103 return, inside the state file
    StateReturn stateReturn = StateReturn::None;
    const char* w2ReturnFile = nullptr;
    W2StateRules w2;
    F1099StateRules f1099;
};

// The row of an upper-case abbreviation; null for a state no run files.
const StateRow* stateRow(const QString& abbreviation);
// The rules a federal filing follows (no state): the defaults.
const StateRow& federalRow();
// The row of a state filing, or the federal row for an empty abbreviation.
const StateRow& rowOrFederal(const QString& abbreviation);
// True for two letters A to Z: what a state abbreviation must be.
bool isStateAbbreviation(const QString& text);
// True for the Postal Service abbreviation (upper case) of a state, the
// District of Columbia, a territory or an armed forces post: the states of
// the W-2 database's State list.
bool isPostalAbbreviation(const QString& text);
// Those abbreviations, in the State list's order.
const QStringList& postalAbbreviations();
// Every row of the table, in the order of the EFW2 state codes.
std::span<const StateRow> stateRows();

// ---- W-2 lookups ----

// What names one W-2 run's main output file.
struct MainFileNaming {
    QString stateCode;       // empty in a federal filing
    QString taxYear;         // as chosen on the screen, "2022"
    QString submitterEin;    // nine digits
    QString transmitterBen;  // Iowa only
    QDateTime now;           // Iowa only
};
// The rule for a federal filing (empty state code) or a state filing.
W2FileName mainFileRule(const QString& stateCode);
// The name the messages show and an existing file is looked for under
// (matched without regard to letter case).
QString mainFileName(const MainFileNaming& n);
// The name a new file is created under when none existed.
QString mainFileCreatedName(const MainFileNaming& n);
// The W-2 state return's file beside the main file of the state named by its
// abbreviation (or, where that is empty, by its EFW2 code); empty for a state
// without one.
QString addOnFileName(const QString& stateAbbreviation, const QString& efw2Code = QString());

// ---- 1099 lookups ----


struct StateFileNames {
    QString main;          // the name of the main output file
    QString addOn;         // the state's return file; empty when none
    bool accepted = true;  // false: the state does not take the form type
    QString supportTitle;  // shown when not accepted
    QString supportText;
};
// The file names of a 1099 filing of the form type `formName` (its short
// name: "MISC", "R", "1098-T"). `state` is empty for a federal filing; the
// transmitter BEN and the moment name the Iowa file.
StateFileNames stateFileNames(const QString& state, const QString& formName, const QString& paymentYear,
                              const QString& transmitterBen = QString(), const QDateTime& now = QDateTime());

}  // namespace tw::filing
