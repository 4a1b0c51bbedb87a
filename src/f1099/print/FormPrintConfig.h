#pragma once
// What makes a form type of the 1099 family printable: one configuration
// per form type, read by the family's two print screens (per payer and per
// payee, FormPrintScreens.h) and by its runs (FormPrintRuns.h).
//
// A configuration holds the screens' captions and tool tips; the copies
// (copy code, job title, picture, copy offsets per page slot and for the
// totals page, slots a form takes, the prompts the copy asks); the Copy A
// year pictures; the page template and sheet (two-up or three-up); the
// position table, each row with what it shows on a copy and on the Payer's
// Report Totals page and its position on particular copies; the box totals
// (slot and column); and Form 1096: its positions, Y adjustments, box 4 and
// box 5 sums, type mark and whether the final-return mark prints. What no
// table expresses is a named rule of the form type (`adjustItems`).
#include "printing/FormLayout.h"

#include <QString>
#include <array>
#include <vector>

namespace tw::db {
class Recordset;
}

namespace tw::f1099 {

struct FormPrintConfig;
struct PayerBlock;
struct RunTotals;

// The copy codes of the copy print runs.
enum CopyCode { CopyA = 1, CopyB = 2, CopyC = 3, Copy1 = 4 };
constexpr unsigned copyBit(int copy) { return 1u << copy; }
constexpr unsigned AllCopies = copyBit(CopyA) | copyBit(CopyB) | copyBit(CopyC) | copyBit(Copy1);

// What a field prints.
enum class Shows {
    Blank,
    Corrected,      // "X" when the amount record is a corrected form
    PayerName1, PayerName2, PayerStreet, PayerCityLine, PayerTin,
    PayerPhone,     // on a copy only while the payer has a phone; on the totals page always
    PayerPhoneDigits,  // the payer's phone cut from its digits, blank without a digit (copies and totals)
    PayerFatca,     // "X" when the payer has a FATCA filing requirement
    PayeeTin, PayeeName1, PayeeName2, PayeeStreet, PayeeCityLine,
    PayeeMark,      // "X" when the payee's yes/no `column` is set
    AmountFlag,     // "X" when the amount record's yes/no `column` is set
    Amount,         // the amount record's `column`
    Text,           // the amount record's text `column`, less trailing blanks
    CodeMark,       // "X" when the amount record's `column` holds `value`
    Title,          // the totals page's title
    RecordCount,    // "Total Records =  " and the count
    Mark,           // "X"
    Total,          // box total `slot`
    TaxYear,        // the tax year: "2022", or two blanks and "22" after the two-digit answer
};

struct Shown {
    Shows what = Shows::Blank;
    const char* column = "";
    const char* value = "";
    unsigned copies = AllCopies;  // the copies that print it; the others a blank
    int slot = 0;                 // Total: the box total
};
constexpr Shown blank() { return {}; }
constexpr Shown shows(Shows w, unsigned copies = AllCopies) { return {w, "", "", copies, 0}; }
constexpr Shown amountOf(const char* column) { return {Shows::Amount, column, "", AllCopies, 0}; }
constexpr Shown textOf(const char* column) { return {Shows::Text, column, "", AllCopies, 0}; }
constexpr Shown codeMark(const char* column, const char* value) { return {Shows::CodeMark, column, value, AllCopies, 0}; }
constexpr Shown payeeMark(const char* column, unsigned copies) { return {Shows::PayeeMark, column, "", copies, 0}; }
constexpr Shown amountFlag(const char* column) { return {Shows::AmountFlag, column, "", AllCopies, 0}; }
constexpr Shown total(int slot) { return {Shows::Total, "", "", AllCopies, slot}; }

// A field's position on particular copies (copy 0: unused entry).
struct CopyPosition {
    int copy = 0;
    double x = 0;
    double y = 0;
};

// One row of the position table.
struct PrintField {
    int field = 0;
    double x = 0;
    double y = 0;
    Shown onCopies;
    Shown onTotals;
    std::array<CopyPosition, 3> atCopy{};
};

// One box total: the slot and the amount column it sums.
struct BoxTotal {
    int slot = 0;
    const char* column = "";
};

// One page a recipient run prints for each record: a run that prints several
// copies of a record (Copy B, then Copy 2, ...) gives each its own page at
// the top slot, with the same texts over its own template and picture.
struct RecipientPage {
    const char* templateFile = "";  // "": the copy's template
    const char* picture = "";
};

// One copy as the copy runs print it.
struct PrintCopy {
    int code = 0;
    const char* jobTitle = "";
    const char* picture = "";  // "": the Copy A year picture
    std::array<printing::Offset, 3> slotOffsets{};  // copy offset of each page slot
    printing::Offset totalsOffset;
    int slotsPerForm = 1;      // a recipient copy alone on its sheet takes every slot
    double secondCopyDy = 0;   // not 0: every item drawn again this much lower
    bool asksTruncation = false;
    bool asksYearDigits = false;
    bool asksState = false;    // the per-payer run only
    const char* templateFile = "";  // "": the form type's template
    // Not empty: each record prints one page per entry, all at the top slot,
    // and counts once; the run's totals page follows them.
    std::vector<RecipientPage> pages;
    const char* totalsTemplate = "";  // "": the copy's template
    const char* totalsPicture = "";   // "": the copy's (first page's) picture
    // This copy's rows in place of the routine's rows of the same field
    // number (a copy whose boxes stand elsewhere, or print nothing).
    std::vector<PrintField> fields;
    // Not 0: the copy's forms and totals page end at this field number.
    int lastField = 0;
    // The forms go onto the preprinted red form (no picture); only the
    // Payer's Report Totals page prints over the year picture.
    bool yearPictureOnTotalsOnly = false;
};

// Which of the two print screens runs: per payer or per payee.
enum class PrintRoutine { PerPayer, PerPayee };

// The answers of a copy run's prompts.
struct CopyAnswers {
    bool truncateSsns = false;
    bool twoDigitYear = true;
};

// What a form type's named rule sees of the form it adjusts.
struct FormContext {
    const FormPrintConfig& config;
    PrintRoutine routine;
    int copy;
    const PayerBlock& payer;
    const db::Recordset& payee;
    const db::Recordset& amount;
    const CopyAnswers& answers;
};

// The buttons of a print screen, DMWin1 to DMWin5, then cmdClose.
struct ButtonText {
    const char* caption;
    const char* toolTip;
};
struct PrintScreenConfig {
    const char* caption;
    const char* label;    // Label1
    int width, height;    // twips
    int buttonLeft, buttonWidth;
    std::array<ButtonText, 6> buttons;
    // The print buttons (bit n: DMWin n) stored with the design colour, which
    // the screen colour setting leaves as it is; the others keep the button face.
    unsigned designColorButtons = 0;
    // A window with the standard minimise and maximise buttons that can be
    // moved (false: a fixed window in its place).
    bool standardWindow = false;
    // The buttons in their tab order (1 to 5 DMWin1 to DMWin5, 6 Close); all
    // 0: top to bottom.
    std::array<int, 6> tabOrder{};
    // Where Label1 stands (twips); it reaches to 240 twips short of the
    // screen's right edge, wide enough for its text.
    int labelLeft = 240;
    int labelTop = 240;
    // Where DMWin1 starts (twips); the other buttons follow 600 twips apart,
    // unless `buttonTops` gives the tops of DMWin1 to DMWin5 and Close (all
    // 0: not given). The buttons' height (0: 495).
    int buttonTop = 840;
    std::array<int, 6> buttonTops{};
    int buttonHeight = 0;
    const char* copyMethod = "";  // the copy print method's name ("PrintC"; "": unnamed)
    const char* name = "";        // the screen's name (frmPrint1099MISC), from the registry
};

// Form 1096 of the form type. Fields 0 to 17 have the same roles on every
// form type; their positions, the sums and the marks differ.
struct Form1096Position {
    double x = 0;
    double payerY = 0;  // the per-payer page
    double payeeY = 0;  // the per-payee page
    double payeeX = -1; // the per-payee page where it differs (-1: x)
};
// Where the lines and boxes of a form type's Form 1096 stand, in inches, as
// its page prints them over the form: the page of most form types, from
// which each form type's page states only how it differs (its own type box
// always; the lines and lefts where its picture moves them, by hundredths of
// an inch). The fields of one line of the form share their top.
struct Form1096Top {
    double payer = 0;
    double payee = -1;  // the per-payee page where it differs (-1: payer)
    constexpr double payeeY() const { return payee < 0 ? payer : payee; }
};
struct Form1096Page {
    Form1096Top filerName{1.32}, filerName2{1.48}, filerStreet{1.83}, filerCity{2.31};
    Form1096Top contact{2.64};     // the contact's name and telephone number
    double phoneX = 3.4;           // the telephone number and the fax number
    Form1096Top numbers{3.31};     // EIN, SSN, number of forms, boxes 4 and 5
    std::array<double, 5> numbersX{0.7, 2.125, 3.8, 4.75, 6.2};
    Form1096Position typeMark;     // the form type's own box in the row of types
    Form1096Top signature{5.97};   // the signer's name and title
    double signerTitleX = 5.3;
    Form1096Top email{2.99};       // the e-mail address and the fax number
    Form1096Position finalReturn{7.48, 3.48, 3.48};
};

// The eighteen fields of the page, in the order of the 1096 texts.
constexpr std::array<Form1096Position, 18> form1096Fields(const Form1096Page& p) {
    constexpr double FilerX = 0.85, EmailX = 0.63, SignerX = 1.3;
    const auto at = [](double x, Form1096Top t) { return Form1096Position{x, t.payer, t.payeeY()}; };
    return {{{5.25, 0.3, 0.3},
             at(FilerX, p.filerName),
             at(FilerX, p.filerName2),
             at(FilerX, p.filerStreet),
             at(FilerX, p.filerCity),
             at(FilerX, p.contact),
             at(p.phoneX, p.contact),
             at(p.numbersX[0], p.numbers),
             at(p.numbersX[1], p.numbers),
             at(p.numbersX[2], p.numbers),
             at(p.numbersX[3], p.numbers),
             at(p.numbersX[4], p.numbers),
             p.typeMark,
             at(SignerX, p.signature),
             at(p.signerTitleX, p.signature),
             at(EmailX, p.email),
             at(p.phoneX, p.email),
             p.finalReturn}};
}

struct Form1096Config {
    const char* jobTitle = "";
    const char* payeeJobTitle = "";      // the per-payee page's ("": jobTitle)
    const char* templateFile = "1099divc.tfl";
    const char* payeeTemplateFile = "";  // the per-payee page's ("": templateFile)
    const char* departmentForm = "1096";
    const char* originalsForm = "1099";  // the form as its originals-or-corrected question names it
    std::array<Form1096Position, 18> fields{};
    double payerDy = 0;
    double payeeDy = 0;
    std::vector<BoxTotal> totals;  // in the order they are added
    std::vector<int> box4;         // the slots box 4 sums
    std::vector<int> box5;         // the slots box 5 sums
    const char* typeMark = "X";
    // Whether field 17 may print the final-return mark (total `finalReturnSlot`
    // not zero); no 2022 form type's page prints it from its amounts.
    bool finalReturnMark = false;
    int finalReturnSlot = 0;
    // The fields the page draws, 0 to fieldCount - 1 (17: no field 17).
    int fieldCount = 18;
    // The per-payer page ends at this field (16: no final-return item there).
    int payerLastField = 17;
    // The per-payee page ends at this field (16: no final-return item there).
    int payeeLastField = 17;
};

// The form type's button on the print selection (Command<n> of its registry
// row, captioned "Form " and its name) and the messages of its print-run setup.
struct SelectionButton {
    const char* toolTip = "";
    int left = 0, top = 0, tabIndex = 0;  // twips
    const char* countEnding = "";         // after the count: " 1099-MISC(s) to be printed."
    const char* noRecords = "";           // no current payer, payees or amount records
};

struct FormPrintConfig {
    // Its identity, from the registry.
    const char* formType = "";        // "1099-MISC"
    const char* code = "";            // Dollars.FormNo
    const char* departmentForm = "";  // "1099-Misc", as the department question names it
    const char* originalsForm = "1099";  // the form as the copy runs' originals-or-corrected question names it
    const char* amountScreen = "";    // the amount screen the per-payee form prints from
    SelectionButton selection;
    PrintScreenConfig payerScreen;
    PrintScreenConfig payeeScreen;
    // The print button (DMWin1 ... DMWin5) that is the engine of the copy
    // runs; Form 1096 is always composed on DMWin1.
    int copyEngine = 1;
    // Whether the per-payer screen shows the print selection again also when
    // its window's close box closes it.
    bool closeBoxShowsSelection = false;

    const char* templateFile = "";
    printing::Sheet sheet = printing::TwoUp;
    double fontSize = 10;
    double itemWidth = 4.5;
    std::vector<PrintField> fields;       // the per-payer table
    std::vector<PrintField> payeeFields;  // per-payee rows in place of the per-payer ones
    printing::FieldRange copyFields{1, 35};
    printing::FieldRange totalsFields{0, 34};
    std::vector<BoxTotal> boxTotals;
    std::vector<PrintCopy> copies;
    // The per-payee runs' copies where they differ from `copies` (empty: the
    // same); a copy code not listed here is printed as the first one.
    std::vector<PrintCopy> payeeCopies;
    // The totals page's record count: the label before the count.
    const char* recordCountLabel = "Total Records =  ";
    const char* twoDigitYearPicture = "";
    const char* fourDigitYearPicture = "";
    int stateLimit = 17;
    // The state entry's prompt where the form type words it its own way
    // (nullptr: the family's wording).
    const char* statePrompt = nullptr;
    // The per-payer copies and their totals page print the payer ZIP's first
    // digits only (0: whole).
    int payerZipDigits = 0;
    // The per-payee copies print the payer ZIP's first digits only (0: whole).
    int payeePayerZipDigits = 0;
    // The totals page's payer ZIP where it differs from the per-payer copies'
    // (-1: as they print it; 0: whole).
    int totalsPayerZipDigits = -1;
    // The Copy A totals page's picture after the four-digit year answer
    // ("": the form pages' year picture).
    const char* fourDigitYearTotalsPicture = "";
    // The per-payer copy runs' print error message names the payee they stood on.
    bool printErrorNamesPayee = false;
    // A form type's named rules on one form: on its texts (indexed by field
    // number) before they are laid out, and on its laid-out items (a font
    // size that depends on a value, a mark moved by a code, ...).
    void (*adjustTexts)(std::vector<QString>& texts, const FormContext& form) = nullptr;
    void (*adjustItems)(std::vector<printing::FormItem>& items, const FormContext& form) = nullptr;
    // A rule on the totals page's texts of copy `copy`.
    void (*adjustTotalsTexts)(std::vector<QString>& texts, int copy, const RunTotals& totals) = nullptr;

    Form1096Config form1096;

    // The copy of `code` as a routine prints it.
    const PrintCopy& copy(int code, PrintRoutine r = PrintRoutine::PerPayer) const;
};

// The form types that print on the family's screens, in registry order: each
// made in the form type's place and completed by the registry
// (f1099/registry/FormTypes.h).
const std::vector<const FormPrintConfig*>& formPrintConfigs();

}  // namespace tw::f1099
