/*
 * Prints information-return forms with their totals page and the 1096 summary, either for the
 * payees of one payer or for the single record current on the screens. A configuration supplies
 * the field rows, positions, templates and pictures; these are resolved for one routine and copy,
 * then texts are built by field number, laid out at a slot and drawn into an engine job.
 * Payer-wide runs walk payee and amount rows and add up the records they print, and those totals
 * fill the closing page. The steps share a case number that tells an error message which field or
 * total slot was being worked on, so it is reset once a loop is done.
 */
#include "FormPrintRuns.h"

#include "f1099/print/F1099Text.h"
#include "f1099/records/CurrentRecords.h"
#include "platform/core/VbError.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/StoredRules.h"
#include "platform/print/DMWin.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Vb.h"
#include "printing/EngineJob.h"
#include "printing/PrintPrompts.h"
#include "printing/PrintRun.h"
#include "printing/PrintText.h"
#include "shell/ScreenNames.h"
#include "platform/core/TaxYear.h"

#include <algorithm>

namespace tw::f1099 {

using printing::EngineJob;
using printing::PrintErrorWording;

namespace {

// The case number outside the field and total loops.
constexpr int OutsideItems = 31;
// The case number after the last field of Form 1096.
constexpr int After1096 = 18;
// Field numbers run 0 to 55.
constexpr int FieldCount = 56;

// A field with nothing to show holds this single space rather than an empty string; the text
// builders start from it and fill in what applies.
const QString kBlank = QStringLiteral(" ");

// These two readers do not check for null themselves, unlike amountAt, which treats a null as an
// error.
QString textOf(const db::Recordset& r, const char* column) { return r.value(QLatin1String(column)).toString(); }
bool flagOf(const db::Recordset& r, const char* column) { return r.value(QLatin1String(column)).toBool(); }
// A stored text, or a single blank when it is blank.
QString storedOrBlank(const QString& s) { return vb::Trim(s).isEmpty() ? kBlank : s; }

// Passes the column name along with the error, so the failure can be traced to the stored field
// that was null.
[[noreturn]] void raiseNull(const char* column) {
    throw VbError(err::InvalidUseOfNull, VbError::describe(err::InvalidUseOfNull), QLatin1String(column));
}

// A null amount stops the run instead of being printed or summed as zero. Form texts and totals
// both read money through here, so the two treat a null alike.
Currency amountAt(const db::Recordset& r, const char* column) {
    const Value v = r.value(QLatin1String(column));
    if (v.isNull()) raiseNull(column);
    return v.toCurrency();
}

// The payer whose records a per-payer print form holds, by its key.
std::unique_ptr<db::Recordset> payerByKey(ui::DataControl& payees, const Value& payerNo, const QString& screen) {
    // A null key and a key that finds no row end in the same error, so callers have one failure to
    // deal with and can use the returned row without testing it.
    if (payerNo.isNull()) throw VbError(err::NoCurrentRecord, VbError::describe(err::NoCurrentRecord), screen);
    auto rs = std::make_unique<db::Recordset>(db::Connection::shared(payees.DatabaseName()),
                                              QStringLiteral("SELECT * FROM [Payers] WHERE PayerNo = ?"),
                                              std::vector<Value>{payerNo});
    if (rs->RecordCount() == 0)
        throw VbError(err::NoCurrentRecord, VbError::describe(err::NoCurrentRecord), screen);
    rs->MoveFirst();
    return rs;
}

// The walk of a per-payer run: the payees in their order, those of the
// department, and each one's amount records that the originals-or-corrected
// choice takes. It ends at the end of the payees.
template <class Each>
void walkAmountRecords(ui::DataControl& payees, ui::DataControl& amounts, const QString& department, bool originals,
                       Each each) {
    // Amount rows belong to a payee through PayeeNo. The first callback picks payees by
    // department, the second gets the matching pairs, and the third is for an amount row whose
    // payee is not in the payee set.
    printing::walkChildren(
        payees.Recordset(), amounts.Recordset(), QStringLiteral("PayeeNo"),
        [&](const db::Recordset& payee) { return printing::matchesDepartment(textOf(payee, "DeptNo"), department); },
        [&](const db::Recordset& payee, const db::Recordset& amount) {
            // Cor_RetInd is true on a corrected record. With originals true a corrected record is
            // skipped, and with originals false an uncorrected one is skipped, so a run prints one
            // kind and does not mix them.
            if (flagOf(amount, "Cor_RetInd") == originals) return;
            each(payee, amount);
        },
        [&](const db::Recordset& amount) {
            // Bad stored data is refused by naming both the record and the payee number, instead
            // of dropping the row and leaving the totals short.
            db::refuseStoredValue(QStringLiteral("The 1099 record %1 (table Dollars) names payee No. %2, who is not "
                                                 "one of its payer's payees.")
                                      .arg(textOf(amount, "RecordNo"), textOf(amount, "PayeeNo")));
        });
}

// The copies value is a bit mask, so one field row can apply to several copies at once.
bool printsOn(const Shown& s, int copy) { return (s.copies & copyBit(copy)) != 0; }

// The tax year as a copy prints it in its year box.
QString taxYearText(const CopyAnswers& answers) {
    // The two spaces before the short year keep the text four characters long, as the full year
    // is. The tw:: prefix is needed because this function hides the one of the same name in the
    // outer namespace.
    return answers.twoDigitYear ? QStringLiteral("  ") + tw::taxYearTwoDigits() : tw::taxYearText();
}

// The fields a copy's forms and its totals page draw.
printing::FieldRange fieldsOf(printing::FieldRange range, const PrintCopy& pc) {
    // A lastField of 0 means no limit. Otherwise it can shorten the range but not extend it: with
    // a range ending at 40, a lastField of 35 gives 35 and a lastField of 50 leaves 40.
    if (pc.lastField != 0) range.last = std::min(range.last, pc.lastField);
    return range;
}

}  // namespace

// Per-payee runs use their own list of copies when the configuration has one and otherwise share
// the payer list. An unknown code falls back to the first entry, so the chosen list must not be
// empty.
const PrintCopy& FormPrintConfig::copy(int code, PrintRoutine r) const {
    const std::vector<PrintCopy>& list = r == PrintRoutine::PerPayee && !payeeCopies.empty() ? payeeCopies : copies;
    for (const PrintCopy& c : list)
        if (c.code == code) return c;
    return list.front();
}

// Copies the payer row into plain texts, so later steps do not depend on where the payer recordset
// stands. Some columns go through storedOrBlank, which turns a blank value into one space but
// returns other text untrimmed.
PayerBlock readPayerBlock(const db::Recordset& payer) {
    PayerBlock b;
    // Any stored type other than "1", blank included, becomes "2". formatTin and the 1096 choice
    // between the two number boxes rely on there being just these two values.
    b.tinType = textOf(payer, "Pyr_IdType") == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
    b.tinText = printing::formatTin(textOf(payer, "Pyr_TaxId"), b.tinType);
    b.name1 = vb::RTrim(textOf(payer, "PayerName1"));
    b.name2 = fieldText(textOf(payer, "PayerName2"));
    b.street = vb::RTrim(textOf(payer, "Payer_Str"));
    b.city = vb::RTrim(textOf(payer, "Payer_City"));
    b.state = vb::RTrim(textOf(payer, "Payer_ST"));
    b.zip = vb::RTrim(textOf(payer, "Payer_ZIP"));
    b.phone = fieldText(textOf(payer, "PayerPhone"));
    b.fatca = flagOf(payer, "FATCA");
    b.contactName = fieldText(textOf(payer, "ContactName"));
    b.contactPhone = vb::RTrim(textOf(payer, "ContactPhone"));
    b.contactFax = textOf(payer, "ContactFax");
    b.contactEmail = storedOrBlank(textOf(payer, "ContactEmail"));
    b.signerName = storedOrBlank(textOf(payer, "SignersName"));
    b.signerTitle = storedOrBlank(textOf(payer, "SignersTitle"));
    return b;
}

namespace {
// Overrides by field number and does not add rows: an entry whose number is missing from the base
// rows has no effect. A match replaces the whole row, including its position and what it shows on
// the totals page.
void replaceRows(std::vector<PrintField>& rows, const std::vector<PrintField>& own) {
    for (const PrintField& o : own)
        for (PrintField& row : rows)
            if (row.field == o.field) row = o;
}
}  // namespace

// The order of the two replacements sets the precedence. Per-payee rows replace the base rows
// first, then the copy's own rows replace both. Copy 0 stands for no particular copy and skips the
// last step.
std::vector<PrintField> routineFields(const FormPrintConfig& config, PrintRoutine r, int copy) {
    std::vector<PrintField> rows = config.fields;
    if (r == PrintRoutine::PerPayee) replaceRows(rows, config.payeeFields);
    if (copy != 0) replaceRows(rows, config.copy(copy, r).fields);
    return rows;
}

// A position given for this copy wins over the row's general x and y. Copy 0 gets the general
// position even if an entry carries that number.
Position fieldPosition(const PrintField& f, int copy) {
    for (const CopyPosition& p : f.atCopy)
        if (p.copy == copy && copy != 0) return {p.x, p.y};
    return {f.x, f.y};
}

// The first source that applies wins: the first recipient page, then the copy's own picture, then
// none if the year picture is kept for the totals page, and last the year picture that suits the
// answer about digits.
QString copyPicture(const FormPrintConfig& config, int copy, bool twoDigitYear, PrintRoutine r) {
    const PrintCopy& c = config.copy(copy, r);
    if (!c.pages.empty()) return QString::fromLatin1(c.pages.front().picture);
    if (*c.picture) return QString::fromLatin1(c.picture);
    if (c.yearPictureOnTotalsOnly) return QString();
    return QString::fromLatin1(twoDigitYear ? config.twoDigitYearPicture : config.fourDigitYearPicture);
}

// The layout holds a pointer to the table in the same set, so the set is built on the heap and
// handed over by pointer. Copying or moving the set itself would leave that pointer aimed at the
// old table.
std::unique_ptr<CopyLayoutSet> copyLayout(const FormPrintConfig& config, PrintRoutine r, int copy,
                                          const CopyAnswers& answers) {
    auto set = std::make_unique<CopyLayoutSet>();
    for (const PrintField& f : routineFields(config, r, copy)) {
        const Position p = fieldPosition(f, copy);
        set->table.push_back(printing::fieldRow(f.field, p.x, p.y, config.itemWidth, 0));
    }
    const PrintCopy& pc = config.copy(copy, r);
    printing::FormLayout& l = set->layout;
    l.table = &set->table;
    l.sheet = config.sheet;
    l.templateFile = QString::fromLatin1(*pc.templateFile ? pc.templateFile : config.templateFile);
    l.fontSize = config.fontSize;
    printing::CopyLayout c;
    c.copy = copy;
    c.jobTitle = QString::fromLatin1(pc.jobTitle);
    c.pictures = {copyPicture(config, copy, answers.twoDigitYear, r)};
    // The first slot's offset also serves as the copy's general offset, while the full list goes
    // into slotCopyOffsets below, which must have room for all of pc.slotOffsets.
    c.offset = pc.slotOffsets[0];
    c.totalsOffset = pc.totalsOffset;
    c.slotsPerForm = pc.slotsPerForm;
    c.secondCopyDy = pc.secondCopyDy;
    c.perSlotOffsets = true;
    std::copy(pc.slotOffsets.begin(), pc.slotOffsets.end(), c.slotCopyOffsets.begin());
    l.copies = {c};
    return set;
}

// Returns one text per field number, with a blank for fields this copy does not print. Texts land
// by field number, so the order of the configured rows does not matter unless two rows share a
// number, when the later one wins.
std::vector<QString> formTexts(const FormContext& form, int* caseNo) {
    const FormPrintConfig& config = form.config;
    const PrintRoutine r = form.routine;
    const int copy = form.copy;
    const PayerBlock& payer = form.payer;
    const db::Recordset& payee = form.payee;
    const db::Recordset& amount = form.amount;
    const bool truncateSsns = form.answers.truncateSsns;
    // Field numbers index this list without a bounds check, so a configured field has to lie
    // between 0 and 55.
    std::vector<QString> texts(FieldCount, kBlank);
    for (const PrintField& f : routineFields(config, r, copy)) {
        const Shown& s = f.onCopies;
        if (!printsOn(s, copy)) continue;
        // Set before the value is read, so that a failure such as a null amount is reported under
        // the field that caused it. After the loop it still holds the last printed field, and the
        // caller has to reset it.
        if (caseNo) *caseNo = f.field;
        QString& t = texts[size_t(f.field)];
        switch (s.what) {
        case Shows::Corrected: t = markText(flagOf(amount, "Cor_RetInd")); break;
        case Shows::PayerName1: t = payer.name1; break;
        case Shows::PayerName2: t = payer.name2; break;
        case Shows::PayerStreet: t = payer.street; break;
        case Shows::PayerCityLine:
            t = payerCityLine(payer.city, payer.state, payer.zip,
                              r == PrintRoutine::PerPayee ? config.payeePayerZipDigits : config.payerZipDigits);
            break;
        case Shows::PayerTin: t = payer.tinText; break;
        case Shows::PayerPhone: t = payer.hasPhone() ? phoneText(payer.phone) : kBlank; break;
        case Shows::PayerPhoneDigits: t = phoneDigitsText(payer.phone); break;
        case Shows::PayerFatca: t = markText(payer.fatca); break;
        case Shows::PayeeTin:
            // The truncation answer takes effect on Copy B alone; other copies print the full
            // number even when the user asked for truncation.
            t = payeeTinText(textOf(payee, "PayeeTaxId"), textOf(payee, "TaxIdType"), truncateSsns && copy == CopyB);
            break;
        case Shows::PayeeName1: t = fieldText(textOf(payee, "PayeeName1")); break;
        case Shows::PayeeName2: t = fieldText(textOf(payee, "PayeeName2")); break;
        case Shows::PayeeStreet: t = fieldText(textOf(payee, "PayeeStr")); break;
        case Shows::PayeeCityLine:
            t = payeeCityLine(textOf(payee, "PayeeCity"), textOf(payee, "PayeeState"), textOf(payee, "PayeeZip"),
                              flagOf(payee, "Ctry_Code"));
            break;
        case Shows::PayeeMark: t = markText(flagOf(payee, s.column)); break;
        case Shows::AmountFlag: t = markText(flagOf(amount, s.column)); break;
        case Shows::Amount: t = printing::formatAmount(amountAt(amount, s.column)); break;
        case Shows::Text: t = fieldText(textOf(amount, s.column)); break;
        // One stored code can drive several boxes: each row names its own value, and the mark
        // appears in the box whose value equals the stored text.
        case Shows::CodeMark: t = markText(textOf(amount, s.column) == QLatin1String(s.value)); break;
        case Shows::Mark: t = QStringLiteral("X"); break;
        case Shows::TaxYear: t = taxYearText(form.answers); break;
        case Shows::Blank:
        case Shows::Title:
        case Shows::RecordCount:
        case Shows::Total: break;
        }
    }
    // Runs after the loop, so the form type's hook sees the finished texts and can overwrite them,
    // including fields that were left blank.
    if (config.adjustTexts) config.adjustTexts(texts, form);
    return texts;
}

// Places the texts at one slot of the sheet, within the field range cut to the copy's last field.
// The form type's hook then gets the placed items, so it can change what the range let through.
std::vector<printing::FormItem> layOutForm(const FormContext& form, const CopyLayoutSet& l,
                                           const std::vector<QString>& texts, int slot) {
    std::vector<printing::FormItem> items =
        printing::layOutFields(l.layout, l.layout.copies.front(), texts, slot,
                               fieldsOf(form.config.copyFields, form.config.copy(form.copy, form.routine)));
    if (form.config.adjustItems) form.config.adjustItems(items, form);
    return items;
}

// Adds one record's amounts to the running totals. While it works, the case number holds a total
// slot instead of a field number, and the caller must reset it afterwards. The record is counted
// last, so one with a null amount stops the run before it is counted.
void addToTotals(RunTotals& t, const std::vector<BoxTotal>& boxes, const db::Recordset& amount, int& caseNo) {
    for (const BoxTotal& b : boxes) {
        caseNo = b.slot;
        t.slot[size_t(b.slot)] += amountAt(amount, b.column);
    }
    ++t.records;
}

// Builds the totals page from the same rows as the forms, but by their onTotals half. A row with
// nothing to show there leaves its field blank.
std::vector<QString> totalsPageTexts(const FormPrintConfig& config, int copy, const PayerBlock& payer,
                                     const RunTotals& t, PrintRoutine r, const CopyAnswers& answers) {
    std::vector<QString> texts(FieldCount, kBlank);
    for (const PrintField& f : routineFields(config, r, copy)) {
        const Shown& s = f.onTotals;
        if (!printsOn(s, copy)) continue;
        QString& out = texts[size_t(f.field)];
        switch (s.what) {
        case Shows::Title: out = QStringLiteral("Payer's Report Totals"); break;
        case Shows::PayerName1: out = payer.name1; break;
        case Shows::PayerName2: out = payer.name2; break;
        case Shows::PayerStreet: out = payer.street; break;
        case Shows::PayerCityLine:
            // A negative totalsPayerZipDigits means not set and falls back to the forms' digit
            // count; 0 counts as a real setting.
            out = payerCityLine(payer.city, payer.state, payer.zip,
                                config.totalsPayerZipDigits >= 0 ? config.totalsPayerZipDigits : config.payerZipDigits);
            break;
        case Shows::PayerTin: out = payer.tinText; break;
        case Shows::PayerPhone: out = phoneText(payer.phone); break;
        case Shows::PayerPhoneDigits: out = phoneDigitsText(payer.phone); break;
        case Shows::RecordCount: out = QLatin1String(config.recordCountLabel) + QString::number(t.records); break;
        case Shows::Mark: out = QStringLiteral("X"); break;
        case Shows::Total: out = printing::formatAmount(t.slot[size_t(s.slot)]); break;
        case Shows::TaxYear: out = taxYearText(answers); break;
        default: break;
        }
    }
    if (config.adjustTotalsTexts) config.adjustTotalsTexts(texts, copy, t);
    return texts;
}

std::vector<QString> form1096Texts(const Form1096Config& f, const PayerBlock& payer, const RunTotals& t) {
    // Each 1096 box is the sum of the slots its list names. If box4 lists slots 1 and 3, holding
    // 100.00 and 25.50, it prints 125.50.
    Currency box4, box5;
    for (int s : f.box4) box4 += t.slot[size_t(s)];
    for (int s : f.box5) box5 += t.slot[size_t(s)];
    const bool ein = payer.tinType == QLatin1String("1");
    // The total is rounded to cents before the test, so a leftover of 0.004 does not set the mark,
    // while 0.01 does. A negative total also sets it, since the test is for not zero.
    const bool finalReturn = f.finalReturnMark && !t.slot[size_t(f.finalReturnSlot)].roundedToCentsHalfAway().isZero();
    // The position in this list is the field number on the form, from 0 to 17, so an entry cannot
    // be inserted or removed without shifting the configured positions. The taxpayer number goes
    // into field 7 for type "1" and into field 8 otherwise; the other one stays blank.
    return {
        kBlank,
        payer.name1,
        payer.name2,
        payer.street,
        payerCityLine(payer.city, payer.state, payer.zip, 5),
        payer.contactName,
        phoneText1096(payer.contactPhone),
        ein ? payer.tinText : kBlank,
        ein ? kBlank : payer.tinText,
        QString::number(t.records),
        printing::formatAmount(box4),
        printing::formatAmount(box5),
        QString::fromLatin1(f.typeMark),
        payer.signerName,
        payer.signerTitle,
        payer.contactEmail,
        phoneText1096(payer.contactFax),
        markText(finalReturn),
    };
}

// Builds a short-lived layout for the 1096. The table is a local that the layout points to, which
// works because the items are laid out before the function returns.
std::vector<printing::FormItem> layOut1096(const FormPrintConfig& config, PrintRoutine r,
                                           const std::vector<QString>& texts) {
    const Form1096Config& f = config.form1096;
    printing::PositionTable table;
    // Takes the smaller of the configured count and the array's size, so a count set too high
    // cannot read past the positions.
    for (int i = 0; i < std::min(f.fieldCount, int(f.fields.size())); ++i) {
        const Form1096Position& p = f.fields[size_t(i)];
        const bool perPayer = r == PrintRoutine::PerPayer;
        // A negative payeeX means the per-payee form shares the payer form's x, so -1 gives p.x.
        // The y has no such fallback and must be set for both routines.
        table.push_back(printing::fieldRow(i, perPayer || p.payeeX < 0 ? p.x : p.payeeX,
                                           perPayer ? p.payerY : p.payeeY, config.itemWidth, 0));
    }
    printing::FormLayout l;
    l.table = &table;
    l.templateFile = QString::fromLatin1(form1096Template(f, r));
    l.fontSize = config.fontSize;
    printing::CopyLayout c;
    c.offset = printing::offset(0, r == PrintRoutine::PerPayer ? f.payerDy : f.payeeDy);
    l.copies = {c};
    const printing::FieldRange range{0, r == PrintRoutine::PerPayer ? f.payerLastField : f.payeeLastField};
    return printing::layOutFields(l, l.copies.front(), texts, 0, range);
}

// The per-payee template is optional; when it is empty, both routines use the same one.
const char* form1096Template(const Form1096Config& f, PrintRoutine r) {
    return r == PrintRoutine::PerPayee && *f.payeeTemplateFile ? f.payeeTemplateFile : f.templateFile;
}

QString noCurrentRecordText(const FormPrintConfig& config) {
    const QString type = QString::fromLatin1(config.formType);
    return QStringLiteral("There is no current payer, payee or ") + type +
           QStringLiteral(" record to print. Show the payee's ") + type +
           QStringLiteral(" on its amount screen and try again.");
}

// ---------------------------------------------------------------------------
// The runs

namespace {

// A recipient run's pages of one record: one page per copy, each over its
// own template and picture, the same items at the top slot.
void drawRecipientPages(EngineJob& job, const CopyLayoutSet& l, const PrintCopy& pc,
                        const std::vector<printing::FormItem>& items, int& pages, int& caseNo) {
    const printing::CopyLayout& c = l.layout.copies.front();
    for (const RecipientPage& p : pc.pages) {
        // A page without a template of its own takes the copy's, and if that is empty too, the
        // form type's through the layout.
        const QString templ = QString::fromLatin1(*p.templateFile ? p.templateFile : pc.templateFile);
        // The count goes up before the page is named, so on return the caller's count equals the
        // number of the last page started.
        job.startPage(printing::pageName(++pages), templ.isEmpty() ? l.layout.templateFile : templ,
                      {QString::fromLatin1(p.picture)}, l.layout.fontSize, l.layout.fontName);
        printing::drawItems(job, items, caseNo, c.secondCopyDy);
    }
}

// The totals page over the copy's template and picture, over the ones a
// recipient run names for it, over the year picture of a copy whose forms
// have none, or over the form type's four-digit year picture of the totals
// page.
void startTotalsPage(EngineJob& job, const FormPrintConfig& config, const CopyLayoutSet& l, const PrintCopy& pc,
                     const CopyAnswers& answers, const QString& name) {
    const printing::CopyLayout& c = l.layout.copies.front();
    const QString templ = *pc.totalsTemplate ? QString::fromLatin1(pc.totalsTemplate) : l.layout.templateFile;
    // A totals picture named by the copy overrules the cases below, each of which tests that it is
    // empty. Without one, the forms' picture is the starting choice.
    QStringList pictures = *pc.totalsPicture ? QStringList{QString::fromLatin1(pc.totalsPicture)} : c.pictures;
    // For a copy with yearPictureOnTotalsOnly and no picture or pages of its own, copyPicture gave
    // the forms an empty picture, so the year picture has to be chosen here.
    if (!*pc.totalsPicture && pc.yearPictureOnTotalsOnly)
        pictures = {QString::fromLatin1(answers.twoDigitYear ? config.twoDigitYearPicture : config.fourDigitYearPicture)};
    else if (!*pc.totalsPicture && !*pc.picture && pc.pages.empty() && !answers.twoDigitYear &&
             *config.fourDigitYearTotalsPicture)
        pictures = {QString::fromLatin1(config.fourDigitYearTotalsPicture)};
    job.startPage(name, templ, pictures, l.layout.fontSize, l.layout.fontName);
}

}  // namespace

// Prints one copy for a payer's matching payees and closes with a totals page. Nothing here skips
// that page when no record matched; it then shows a count of 0.
void printPayerCopies(const FormPrintConfig& config, print::DMWin& engine, const Value& payerNo,
                      ui::DataControl& payees, ui::DataControl& amounts, int copy) {
    const PrintCopy& pc = config.copy(copy);
    // Lets the error handler below read the run's case number, which exists only inside the print
    // body. It stays null until the body starts, and the handler then reports the outside number.
    int* caseAt = nullptr;
    // Returns false when the form type does not name payees, leaving the error to runPrint.
    // Otherwise it shows the message with the payee the walk stands on, or with an empty name when
    // there is no current row.
    const auto namingPayee = [&](const VbError& e) {
        if (!config.printErrorNamesPayee) return false;
        QString name;
        if (payees.hasRecordset() && payees.Recordset().AbsolutePosition() >= 0)
            name = vb::RTrim(textOf(payees.Recordset(), "PayeeName1"));
        ui::MsgBox(printing::printErrorText(e, caseAt ? *caseAt : OutsideItems, PrintErrorWording::AtCaseEquals) +
                       QStringLiteral(" Payee = ") + name,
                   ui::mb::OKOnly);
        return true;
    };
    printing::runPrint(PrintErrorWording::AtCaseEquals, OutsideItems, [&](int& caseNo) {
        caseAt = &caseNo;
        const auto payerRow = payerByKey(payees, payerNo, QString::fromLatin1(config.payerScreen.name));
        const PayerBlock payer = readPayerBlock(*payerRow);
        const QString department =
            printing::askDepartment(printing::f1099DepartmentPrompt(QString::fromLatin1(config.departmentForm)));
        const bool originals = printing::askOriginalsOnly(QString::fromLatin1(config.originalsForm));
        CopyAnswers answers;
        // A question is put only for copies that need it, and the answers keep their defaults
        // otherwise. They are gathered before the layout because the year answer decides the
        // picture.
        if (pc.asksTruncation) answers.truncateSsns = printing::askTruncateSsns();
        if (pc.asksYearDigits) answers.twoDigitYear = printing::askTwoDigitYear();
        const QString state = pc.asksState ? printing::askStateEntry(config.stateLimit, config.statePrompt) : printing::AllStates;

        const auto l = copyLayout(config, PrintRoutine::PerPayer, copy, answers);
        const printing::CopyLayout& c = l->layout.copies.front();
        EngineJob job(engine);
        job.begin(c.jobTitle);
        printing::Pager pager(l->layout.sheet, c.slotsPerForm);
        RunTotals totals;
        // Counts pages for copies with recipient pages, which do not share sheets. With two pages
        // per record and three records it ends at 6, and the totals page becomes page 7.
        int pages = 0;
        walkAmountRecords(payees, amounts, department, originals,
                          [&](const db::Recordset& payee, const db::Recordset& amount) {
                              // Either state column may match: for an entry of "CA", a record with
                              // "NV" in St_Idnum and "CA" in St_IdnumB is kept. A skipped record
                              // leaves before the totals and the pager, so it is not counted and
                              // uses up no slot.
                              if (state != printing::AllStates && textOf(amount, "St_Idnum") != state &&
                                  textOf(amount, "St_IdnumB") != state)
                                  return;
                              const FormContext form{config, PrintRoutine::PerPayer, copy, payer, payee, amount, answers};
                              const auto texts = formTexts(form, &caseNo);
                              if (pc.pages.empty()) {
                                  // A new page starts only when the pager is at the beginning of a
                                  // sheet; the other slots are drawn onto the page already open.
                                  if (pager.startsPage())
                                      printing::startFormPage(job, l->layout, c, printing::pageName(pager.page()));
                                  printing::drawItems(job, layOutForm(form, *l, texts, pager.slot()), caseNo,
                                                      c.secondCopyDy);
                              } else {
                                  // Slot 0 is used for every record here, because each recipient
                                  // page holds one form.
                                  drawRecipientPages(job, *l, pc, layOutForm(form, *l, texts, 0), pages, caseNo);
                              }
                              // Uses the same record that was just drawn, so the totals page
                              // agrees with the forms printed before it.
                              addToTotals(totals, config.boxTotals, amount, caseNo);
                              // Without this reset, an error while moving to the next record would
                              // be reported under the last total slot.
                              caseNo = OutsideItems;
                              pager.advance();
                          });

        // The totals page always starts a sheet of its own.
        const int totalsPage = pc.pages.empty() ? pager.ownPage() : pages + 1;
        startTotalsPage(job, config, *l, pc, answers, printing::pageName(totalsPage));
        printing::drawItems(job,
                            printing::layOutTotals(l->layout, c,
                                                   totalsPageTexts(config, copy, payer, totals,
                                                                   PrintRoutine::PerPayer, answers),
                                                   fieldsOf(config.totalsFields, pc)),
                            caseNo);
        caseNo = OutsideItems;
        // The walk moves the rows of the data controls' own recordsets, so they are repositioned
        // before the job is closed.
        printing::moveToFirstRows(payees, amounts);
        job.finish();
    }, namingPayee);
}

// Prints a payer's 1096 as a single page. The walk draws nothing and just adds up the matching
// records, using the 1096's own list of totals instead of the one for the forms' totals page.
void printPayer1096(const FormPrintConfig& config, print::DMWin& engine, const Value& payerNo,
                    ui::DataControl& payees, ui::DataControl& amounts) {
    const Form1096Config& f = config.form1096;
    printing::runPrint(PrintErrorWording::AtCaseEquals, OutsideItems, [&](int& caseNo) {
        const auto payerRow = payerByKey(payees, payerNo, QString::fromLatin1(config.payerScreen.name));
        const PayerBlock payer = readPayerBlock(*payerRow);
        const QString department =
            printing::askDepartment(printing::f1099DepartmentPrompt(QString::fromLatin1(f.departmentForm)));
        const bool originals = printing::askOriginalsOnly(QString::fromLatin1(f.originalsForm));
        EngineJob job(engine);
        job.begin(QString::fromLatin1(f.jobTitle));
        RunTotals totals;
        walkAmountRecords(payees, amounts, department, originals, [&](const db::Recordset&, const db::Recordset& amount) {
            addToTotals(totals, f.totals, amount, caseNo);
            caseNo = OutsideItems;
        });
        // The page starts after the walk, since its texts need the finished totals.
        job.startPage(printing::pageName(1), QString::fromLatin1(f.templateFile), {}, config.fontSize);
        printing::drawItems(job, layOut1096(config, PrintRoutine::PerPayer, form1096Texts(f, payer, totals)), caseNo);
        // The last field is 17, so an error in the closing steps is reported as case 18, apart
        // from the fields themselves.
        caseNo = After1096;
        printing::moveToFirstRows(payees, amounts);
        job.finish();
    });
}

namespace {

// The frame of the per-payee runs: a missing current record is said as such
// and nothing prints.
template <class Body>
void runForPayee(const FormPrintConfig& config, Body body) {
    printing::runPrint(PrintErrorWording::AtCaseEquals, OutsideItems, body, [&](const VbError& e) {
        // Other errors are declined here, so a null amount, for example, still gets runPrint's
        // message with its case number.
        if (e.number() != err::NoCurrentRecord) return false;
        ui::MsgBox(noCurrentRecordText(config), ui::mb::OKOnly | ui::mb::Exclamation,
                   QString::fromLatin1(config.payeeScreen.caption));
        return true;
    });
}

// The current rows the per-payee runs print; no current record (3021) when
// the screen is not open or stands on no row.
const db::Recordset& currentPayerRow() {
    return printing::currentRow(shell::rowSourceOf<CurrentPayer>(), screens::frm1099PayersDE);
}
const db::Recordset& currentPayeeRow() {
    return printing::currentRow(shell::rowSourceOf<CurrentPayee>(), screens::frm1099PayeesDE);
}
// The amount screen differs by form type, so its name comes from the configuration, while the
// payer and payee screens are fixed.
const db::Recordset& currentAmountRow(const FormPrintConfig& config) {
    const QString screen = QString::fromLatin1(config.amountScreen);
    return printing::currentRow(shell::rowSourceOf<CurrentAmount>(screen), screen);
}

}  // namespace

// Prints one copy for the record now on the screens, without a walk, a department choice or a
// totals page.
void printPayeeCopy(const FormPrintConfig& config, print::DMWin& engine, int copy) {
    const PrintCopy& pc = config.copy(copy, PrintRoutine::PerPayee);
    runForPayee(config, [&](int& caseNo) {
        // The three rows are looked up before any question is asked, so a missing one ends the run
        // without bothering the user with prompts.
        const PayerBlock payer = readPayerBlock(currentPayerRow());
        const db::Recordset& payee = currentPayeeRow();
        const db::Recordset& amount = currentAmountRow(config);
        CopyAnswers answers;
        if (pc.asksTruncation) answers.truncateSsns = printing::askTruncateSsns();
        if (pc.asksYearDigits) answers.twoDigitYear = printing::askTwoDigitYear();

        const auto l = copyLayout(config, PrintRoutine::PerPayee, copy, answers);
        const printing::CopyLayout& c = l->layout.copies.front();
        const FormContext form{config, PrintRoutine::PerPayee, copy, payer, payee, amount, answers};
        // Texts and items are complete before the job is begun, so a null amount stops the run
        // with no page started. The payer-wide run differs: it reads amounts while its job is
        // already under way.
        const auto texts = formTexts(form, &caseNo);
        const auto items = layOutForm(form, *l, texts, 0);
        EngineJob job(engine);
        job.begin(c.jobTitle);
        if (pc.pages.empty()) {
            printing::startFormPage(job, l->layout, c, printing::pageName(1));
            printing::drawItems(job, items, caseNo, c.secondCopyDy);
        } else {
            int pages = 0;
            drawRecipientPages(job, *l, pc, items, pages, caseNo);
        }
        job.finish();
    });
}

// Prints a 1096 for the current record alone, so its record count is 1 and its boxes hold that
// record's amounts.
void printPayee1096(const FormPrintConfig& config, print::DMWin& engine) {
    const Form1096Config& f = config.form1096;
    runForPayee(config, [&](int& caseNo) {
        const PayerBlock payer = readPayerBlock(currentPayerRow());
        const db::Recordset& amount = currentAmountRow(config);
        RunTotals totals;
        // Summing a single record through the shared routine lets the 1096 texts be built just as
        // in the payer-wide run. It happens before the job begins, so a null amount prints
        // nothing.
        addToTotals(totals, f.totals, amount, caseNo);
        caseNo = OutsideItems;
        EngineJob job(engine);
        // The per-payee job title is optional and falls back to the payer form's title when empty.
        job.begin(QString::fromLatin1(*f.payeeJobTitle ? f.payeeJobTitle : f.jobTitle));
        job.startPage(printing::pageName(1), QString::fromLatin1(form1096Template(f, PrintRoutine::PerPayee)), {},
                      config.fontSize);
        printing::drawItems(job, layOut1096(config, PrintRoutine::PerPayee, form1096Texts(f, payer, totals)), caseNo);
        caseNo = After1096;
        job.finish();
    });
}

}  // namespace tw::f1099
