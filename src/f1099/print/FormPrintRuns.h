#pragma once
// The runs of the 1099 print-form family, written once for every form type
// and given its configuration (FormPrintConfig.h).
//
// A copy run for a payer asks the department, originals-or-corrected and the
// copy's own prompt (SSN truncation on Copy B, year digits on Copy A, the
// state on Copy 1), then walks the payees in their order and each one's
// amount records, skipping what the filters exclude, drawing each form at
// its page slot and adding its amounts to the box totals, and ends with the
// Payer's Report Totals page. The payer block is the payer whose records the
// print selection gave, read by its key. Form 1096 for a payer totals the
// same walk onto one page.
//
// The per-payee runs print the current amount record of the amount screen
// with the current payee and payer: one form at the top slot, or its Form
// 1096. Without a current payer, payee or amount record they say so and
// print nothing.
//
// Every run shows the hourglass; any error shows the print error message and
// prints nothing. Counters are plain ints: a run prints every form it finds.
#include "f1099/print/FormPrintConfig.h"
#include "platform/core/Currency.h"
#include "platform/core/Value.h"
#include "printing/FormLayout.h"

#include <QString>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace tw::print {
class DMWin;
}
namespace tw::ui {
class DataControl;
}
namespace tw::db {
class Recordset;
}

namespace tw::f1099 {

// The payer as the forms print it, read once per run.
struct PayerBlock {
    QString tinText;      // FormatTin by the TIN type
    QString tinType;      // "1" or "2" (any other type counts as "2")
    QString name1, name2; // name2 a single blank when blank
    QString street, city, state, zip;
    QString phone;        // a single blank when blank
    bool fatca = false;
    QString contactName, contactPhone, contactFax, contactEmail, signerName, signerTitle;
    // A phone that holds no digit (blank, or only the entry mask's literals)
    // is no phone.
    bool hasPhone() const { return std::any_of(phone.begin(), phone.end(), [](QChar ch) { return ch.isDigit(); }); }
};
PayerBlock readPayerBlock(const db::Recordset& payer);

// A routine's position table and layout of one copy.
struct CopyLayoutSet {
    printing::PositionTable table;
    printing::FormLayout layout;
    CopyLayoutSet() = default;
    CopyLayoutSet(const CopyLayoutSet&) = delete;
    CopyLayoutSet& operator=(const CopyLayoutSet&) = delete;
};
std::unique_ptr<CopyLayoutSet> copyLayout(const FormPrintConfig& config, PrintRoutine r, int copy,
                                          const CopyAnswers& answers = {});
// The table rows of a routine's copy: the per-payer rows, the per-payee rows
// in place of them, then the copy's own rows (copy 0: no copy's); and where
// a row lands on a copy before any offset.
std::vector<PrintField> routineFields(const FormPrintConfig& config, PrintRoutine r, int copy = 0);
struct Position {
    double x, y;
};
Position fieldPosition(const PrintField& f, int copy);
// The picture a copy prints over (its first page's on a recipient run).
QString copyPicture(const FormPrintConfig& config, int copy, bool twoDigitYear,
                    PrintRoutine r = PrintRoutine::PerPayer);

// The texts of one form, indexed by field number, with the form type's rules
// on texts applied.
std::vector<QString> formTexts(const FormContext& form, int* caseNo = nullptr);
// The items of one form at `slot`, with the form type's rules on items applied.
std::vector<printing::FormItem> layOutForm(const FormContext& form, const CopyLayoutSet& l,
                                           const std::vector<QString>& texts, int slot);

// The box totals of a run and its record count.
struct RunTotals {
    std::array<Currency, 31> slot{};
    int records = 0;
};
// Adds an amount record's columns to the totals; a column without a value
// stops the run (Invalid use of Null) with `caseNo` at its slot.
void addToTotals(RunTotals& t, const std::vector<BoxTotal>& boxes, const db::Recordset& amount, int& caseNo);
// The Payer's Report Totals page's texts.
std::vector<QString> totalsPageTexts(const FormPrintConfig& config, int copy, const PayerBlock& payer,
                                     const RunTotals& t, PrintRoutine r = PrintRoutine::PerPayer,
                                     const CopyAnswers& answers = {});
// Form 1096's texts (fields 0 to 17) and items.
std::vector<QString> form1096Texts(const Form1096Config& f, const PayerBlock& payer, const RunTotals& t);
std::vector<printing::FormItem> layOut1096(const FormPrintConfig& config, PrintRoutine r,
                                           const std::vector<QString>& texts);

// The runs.
void printPayerCopies(const FormPrintConfig& config, print::DMWin& engine, const Value& payerNo,
                      ui::DataControl& payees, ui::DataControl& amounts, int copy);
void printPayer1096(const FormPrintConfig& config, print::DMWin& engine, const Value& payerNo,
                    ui::DataControl& payees, ui::DataControl& amounts);
void printPayeeCopy(const FormPrintConfig& config, print::DMWin& engine, int copy);
void printPayee1096(const FormPrintConfig& config, print::DMWin& engine);

// The template of a routine's Form 1096 page.
const char* form1096Template(const Form1096Config& f, PrintRoutine r);

// What a per-payee run says when a record is missing.
QString noCurrentRecordText(const FormPrintConfig& config);

}  // namespace tw::f1099
