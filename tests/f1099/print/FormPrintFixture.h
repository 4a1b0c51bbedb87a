#pragma once
// What every 1099 print form type's tests stand on: a program folder with the
// 1099 database, every print job captured instead of printed, the payer and
// payee screens stood in for by data sources, the print screens opened the
// way the print selection and the amount screens open them, the dialogs
// scripted, and the printed items looked up by field and page.
//
// A form type's fixture derives from FormPrintFixture, gives its form in a
// FormUnderTest and adds its own rows in SetUp (payers, payees, amounts of
// its form type code); standardPayees() are the payees most form types use.
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "f1099/entry/AmountScreenFixture.h"
#include "f1099/print/FormPrintRuns.h"
#include "f1099/print/FormPrintScreens.h"
#include "f1099/print/PrintRunSetup.h"
#include "platform/db/Database.h"
#include "platform/print/PrintOutput.h"
#include "platform/print/Renderer.h"
#include "printing/FormPictures.h"
#include "shell/ScreenNames.h"
#include "support/PayerStandIn.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <memory>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace tw::test {

namespace mb = ui::mb;

// The standard state prompt of a Copy 1 run.
inline const QString StatePrompt = QStringLiteral(
    "Press Enter for All Records or enter the STate/Payer's state no. of the State to be printed, EX:  CT123456789 ");

// A form type as its tests see it.
struct FormUnderTest {
    const f1099::FormPrintConfig& (*config)() = nullptr;
    QString name;        // "1099-MISC": the print selection's count title is "Print Form <name>"
    QString prompt;      // "1099-Misc": how the department prompt names the form
    int formFields = 0;  // a form prints fields 1 to formFields, the forms of a page one after the other
    int yearCopy = 0;    // the copy that asks for the year digits (0: none)
    int stateCopy = 0;   // the copy that asks for the state (0: none)
    QString statePrompt = StatePrompt;
    QString originalsForm = "1099";  // how the originals question names the form
    QString departmentForm = {};     // how the department entry names the form (empty: as `prompt`)
};

// A column of a row to insert and its value.
using Columns = std::vector<std::pair<QString, Value>>;

// A payee row of the Payees table.
struct PayeeRow {
    int no = 0, payer = 1;
    QString name, type, tin, dept;
    Value us = true;  // Ctry_Code
    QString zip, city, state;
    std::optional<bool> tinNotice;  // TIN_Not, left out when not given
    QString name2;                  // PayeeName2, left out when empty
};

// The payees of payer 1 in name order, and payer 2's:
//   102 ALPHA ONE  (EIN, SALE, US, 9-digit ZIP)
//   103 MID PERSON (SSN, ADMN, foreign address, no ZIP)
//   104 NO FORMS   (ADMN)
//   101 ZED ZULU   (SSN, ADMN, US, 2nd TIN notice)
//   201 OTHER PAYEE of payer 2
// listed by payee number.
std::vector<PayeeRow> standardPayees();

// Payer 1 with its address, phone and contact, ACME SUPPLY, as most form
// types' fixtures store it (a fixture changes what its form needs), and
// payer 2, BETA SOLE (SSN), with or without its address (2 ELM ST, TROY NY 12180).
Columns acmePayer();
Columns betaPayer(bool address = false);
// `row` with the columns of `changes` set (added where missing), or with
// `column` left out.
Columns with(Columns row, const Columns& changes);
Columns without(Columns row, const QString& column);

// ---- Prompts ----

// The prompts every per-payer run asks first, answered: all departments or
// `department`, originals or corrected forms; `form` as the prompt names it
// ("1099-Misc", "1096"), `originalsForm` as the originals question does
// ("1099", "1098") and `departmentForm` as the department entry does (empty:
// as `form`).
void departmentAndOriginalsOf(ScriptedDialogs& d, const QString& form, const QString& department = QString(),
                              bool originals = true, const QString& originalsForm = "1099",
                              const QString& departmentForm = QString());
// Copy A's year digits question, and the truncation of SSNs on Copy B.
void yearDigits(ScriptedDialogs& d, bool twoDigits);
void truncation(ScriptedDialogs& d, bool truncate);

// How expectPlaced reads a page: fields `first` to `first + count - 1` a
// form, each drawn `drawings` times.
struct Placement {
    int count = 0;
    int first = 1;
    int drawings = 1;
    bool fontSize = true;      // the form's 10 points
    double tolerance = 1e-12;  // of the top edge
    int except = -1;           // a field a named rule places apart, not checked (-1: none)
};

// How the per-payee copies are run: Copy A's year digits, Copy B's
// truncation of SSNs, where Copy B's second drawing stands below its rows' Y
// (0: Copy B is drawn once), and whether the template's name is compared in
// its case.
struct PayeeRuns {
    bool twoDigitYear = false, truncate = true;
    double secondDy = 0;
    bool templateCase = true;
};

// ---- The tests over every form type ----
// A test that every form type's print screens pass alike stands once, in
// every_form_print_test.cpp, over the registry's form types; each form type
// is a case, whose fixture and data its own print test file registers
// (registerFormTypeCases), next to its other tests.

class FormPrintFixture;

// A text of a printed form: field `field` of form `form` (0 the upper) of
// page `page` of the job.
struct FormText {
    int page, form, field;
    QString text;
};
// An item of a page by its index (the totals page and Form 1096 number
// their items from 0); page -1 is the job's last page.
struct ItemText {
    int page, item;
    QString text;
};
// One per-payer run of copy `copy` (5: Form 1096) over the originals or the
// corrected forms of `department` (empty: all), the copy's own prompt
// answered `yes`, and what its one job prints: `pages` pages (0: not
// checked), its forms' texts on pages that draw each item `drawings` times,
// and its pages' items; `more` checks the job further.
struct PayerRun {
    int copy;
    bool yes = true;
    QString department = {};
    bool originals = true;
    int pages = 0;
    int drawings = 1;
    std::vector<FormText> forms = {};
    std::vector<ItemText> items = {};
    std::function<void(FormPrintFixture&, const print::PrintJob&)> more = {};
};
// Form `n` of payer 1's forms on copy `copy` of a form type that prints
// three forms a sheet and Copy B one form a page: its field `field`.
inline FormText threeUpText(int copy, int n, int field, const QString& text) {
    return FormText{copy == 2 ? n : 0, copy == 2 ? 0 : n, field, text};
}
// The runs of Copies A, B, C and 1 of such a form type, each printing
// `texts(copy)`; Copy B draws each item twice.
inline std::vector<PayerRun> everyThreeUpCopy(std::vector<FormText> (*texts)(int copy)) {
    std::vector<PayerRun> runs;
    for (int copy = 1; copy <= 4; ++copy)
        runs.push_back({.copy = copy, .drawings = copy == 2 ? 2 : 1, .forms = texts(copy)});
    return runs;
}
// A per-payee print screen over payee 101 whose amount screen is moved past
// its last record: `buttons` say so under `title`, `untitled` say so without
// a title to check, `withoutPayee` print nothing once the payee screen is
// past its last row too; `more` checks the screen further.
struct NoRecordCase {
    std::vector<int> buttons;
    QString title;
    std::vector<int> untitled = {};
    std::vector<int> withoutPayee = {};
    std::function<void(FormPrintFixture&, f1099::FormPrintScreen&, f1099::AmountScreen&)> more = {};
};
// The per-payer print screen of payer 1, the payer screen moved on to payer
// 2 after it opened, after `sql` has run: each run prints payer 1.
struct GivenPayerCase {
    std::vector<QString> sql;
    std::vector<PayerRun> runs;
};
// `sql` takes an amount's value; each run of the per-payer screen (its copy,
// its copy's prompt answered `yes`) stops at that amount with `message`, and
// nothing prints.
struct NullAmountCase {
    struct Run {
        int copy;
        bool yes;
        QString message;
    };
    QString sql;
    std::vector<Run> runs;
};
// A per-payee copy of the shown record as the copies check has it: its
// job's title (empty: not checked), its picture, and how much lower than
// its per-payee rows its fields stand.
struct PayeeCopy {
    int copy;
    QString title, picture;
    double dy;
};
// What a Form 1096 job must show: its title, its template (and no
// picture), its texts field by field from 0 (as many as the page's
// items), and where they stand, `dy` lower than the X and Y written out
// in `xs` and `ys` (empty: the X and the per-payer or per-payee Y of the
// form type's 1096 table).
struct Expected1096 {
    QString title, templateFile;
    std::vector<QString> texts;
    double dy;
    std::vector<double> xs = {}, ys = {};
    double tolerance = 1e-12;
};
// The totals page the per-payer runs print last, after `sql`: each run of
// copy `copy` (its own prompt answered `yes`, over all departments'
// originals) prints a page of `count` items, those of its `texts` (field from
// 0, text) as given and every other one blank.
struct TotalsCase {
    struct Run {
        int copy;
        bool yes = true;
        std::vector<std::pair<int, QString>> texts;
    };
    std::vector<QString> sql;
    int count = 0;
    std::vector<Run> runs;
};
// Form 1096 of the per-payer screen over all departments' originals, after
// `sql`, its department question naming the form `prompt` and its originals
// question `originalsForm` (empty: as the copies' do): the one page `page`;
// then each run of `runs` (after its `sql`, over its department and its
// originals or corrected forms) prints the same page but for the texts it
// `changes` (field from 0, text).
struct Form1096Case {
    struct Run {
        std::vector<QString> sql;
        QString department;
        bool originals = true;
        std::vector<std::pair<int, QString>> changes;
    };
    QString prompt;
    Expected1096 page;
    std::vector<Run> runs;
    QString originalsForm = {};
    std::vector<QString> sql = {};
};
// Field `field` of a per-payee copy `copy` (0: of every copy) of image
// `image` (1: the lower drawing of a copy drawn twice): where its left edge
// and its top stand (NaN: not checked), compared within `tolerance` and
// `leftTolerance` (0: as doubles are).
struct FieldPlace {
    int copy, field;
    double left, top;
    double tolerance = 0;
    int image = 0;
    double leftTolerance = 0;
};
// The text of field `field` on per-payee copy `copy`.
struct CopyText {
    int copy, field;
    QString text;
};
// The per-payee print screen over payee `payeeNo`'s amount record `index`:
// each copy's run (its prompts answered as `runs` says) prints the form on
// one page, "Page 1", over `templateFile` and the copy's picture, under the
// copy's title, every field where its per-payee row puts it, `dy` lower, as
// `how` reads the page (Copy B drawn twice lower when `runs` says so), and
// every field's text as `texts` (from field 1) has it but where `copyTexts`
// says otherwise for a copy, every field's font size 10 points but those of
// `fontSizes` (field, points), and the fields of `places` where they say.
// Then its Form 1096 prints the shown record, without a question, as
// `form1096` says (when given); `more` checks the screen further.
struct PayeeCopiesCase {
    int payeeNo;
    int index = 0;
    std::vector<PayeeCopy> copies;
    QString templateFile;
    Placement how;
    PayeeRuns runs = {};
    std::vector<QString> texts;
    std::vector<CopyText> copyTexts = {};
    std::vector<std::pair<int, double>> fontSizes = {};
    std::vector<FieldPlace> places = {};
    std::optional<Expected1096> form1096 = {};
    std::function<void(FormPrintFixture&, f1099::FormPrintScreen&)> more = {};
};
// One per-payee run: payee `payeeNo`'s amount record `index`, copy `copy`
// (its own prompt answered `yes`), and the texts of its first page, whose
// items are drawn `drawings` times.
struct PayeeRun {
    int payeeNo;
    int index = 0;
    int copy;
    bool yes = true;
    int drawings = 1;
    std::vector<FormText> forms;
};
// After `sql` has stored US ZIP codes of another length than 5 or 9 digits
// (or none), each per-payer and per-payee run prints the city lines as its
// runs have them: the ZIP code as stored. A case gives runs of both.
struct ZipCase {
    std::vector<QString> sql;
    std::vector<PayerRun> payerRuns;
    std::vector<PayeeRun> payeeRuns;
};
// A caption or a tool tip of a print screen's button (1 to 5 DMWin1 to
// DMWin5, 6 Close); an empty text is not checked.
struct ButtonTexts {
    int button;
    QString caption = {};
    QString toolTip = {};
};
// The two print screens as the user meets them: their captions and those of
// their buttons' texts given; the per-payer screen, which the print
// selection hid on opening it, closes and shows the selection again; the
// per-payee screen over payee `payeeNo` shows the form type's amount screen
// again on its Close, and opened once more it closes with the amount screen.
struct ScreensCase {
    QString payerCaption;
    std::vector<ButtonTexts> payerButtons;
    QString payeeCaption;
    std::vector<ButtonTexts> payeeButtons;
    int payeeNo = 101;
};
// A form type's cases: its fixture, made and set up by the test over every
// form type, and the data of each test it takes part in.
struct FormTypeCases {
    std::function<std::unique_ptr<FormPrintFixture>()> fixture;
    NoRecordCase noRecord;
    GivenPayerCase givenPayer;
    std::optional<std::vector<PayerRun>> copyTexts = {};  // the copies' runs over payer 1's forms
    std::optional<NullAmountCase> nullAmount = {};
    std::optional<TotalsCase> totals = {};
    std::optional<Form1096Case> form1096 = {};
    std::optional<PayeeCopiesCase> payeeCopies = {};
    std::optional<ZipCase> zip = {};
    std::optional<ScreensCase> screens = {};
};
// Registers the cases of the form type of `code` (its Dollars.FormNo), made
// when a test first asks for them; true, for a namespace-scope constant.
bool registerFormTypeCases(const char* code, FormTypeCases (*cases)());
// The cases of the form type of `code`, or null when none are registered.
const FormTypeCases* formTypeCases(const QString& code);
// A form type's fixture of class `Cases` (a fixture deriving from the form
// type's, whose static cases() builds its data).
template <class Cases>
std::function<std::unique_ptr<FormPrintFixture>()> fixtureOf() {
    return [] { return std::unique_ptr<FormPrintFixture>(std::make_unique<Cases>()); };
}

class FormPrintFixture : public ::testing::Test {
protected:
    explicit FormPrintFixture(FormUnderTest form = {}) : form_(std::move(form)) {}
    void SetUp() override;
    void TearDown() override;

    // ---- The database ----
    void exec(const QString& sql) { database->Execute(sql); }
    void insert(const QString& table, const Columns& row);
    void payer(const Columns& row) { insert(QStringLiteral("Payers"), row); }
    void payee(const PayeeRow& p);
    void payees(const std::vector<PayeeRow>& rows) {
        for (const PayeeRow& p : rows) payee(p);
    }
    // Payer 1 without a contact phone, payer 2 with its address, and the
    // standard payees with ZED ZULU's US ZIP of 4 digits (the 1099-OID and
    // 5498 fixtures' payers and payees).
    void payersAndShortZipPayees() {
        payer(with(acmePayer(), {{"ContactPhone", ""}}));
        payer(betaPayer(true));
        std::vector<PayeeRow> rows = standardPayees();
        rows[0].zip = "1234";
        payees(rows);
    }

    // ---- The screens ----
    const FormUnderTest& form() const { return form_; }
    const f1099::FormPrintConfig& config() const { return form_.config(); }
    // The payer screen on payer `no`, with the payers as stored now.
    PayerStandIn& currentPayer(int no);
    // The per-payer print form as the print selection opens it for payer `no`.
    f1099::PayerPrintScreen& payerScreen(const f1099::FormPrintConfig& config, int no = 1);
    f1099::PayerPrintScreen& payerScreen(int no = 1) { return payerScreen(config(), no); }
    // The amount screen of the form type over payee `payeeNo` of payer 1, on
    // its amount record `index` (0 the first).
    f1099::AmountScreen& amountScreen(const f1099::FormPrintConfig& config, int payeeNo, int index = 0);
    // The form type's amount screen that is open, or null.
    f1099::AmountScreen* amountScreen() const;
    // The per-payee print form over that amount screen, opened by its Print button.
    f1099::PayeePrintScreen& payeeScreen(const f1099::FormPrintConfig& config, int payeeNo, int index = 0);
    f1099::PayeePrintScreen& payeeScreen(int payeeNo, int index = 0) { return payeeScreen(config(), payeeNo, index); }
    f1099::entrytest::PayeeStandIn& payeeRecords() { return ui::Forms::get<f1099::entrytest::PayeeStandIn>(); }
    // Copy button `n` (DMWin<n>) of a print screen.
    static print::DMWin& button(f1099::FormPrintScreen& s, int n);
    // The buttons in the order the focus chain takes them from Close (1 to 5
    // DMWin1 to DMWin5, 6 Close).
    static std::vector<int> tabOrderFromClose(f1099::FormPrintScreen& s);

    // ---- The prompts ----
    // The prompts every per-payer run asks first for this form type
    // (departmentAndOriginalsOf above).
    void departmentAndOriginals(ScriptedDialogs& d, const QString& department = QString(), bool originals = true) const {
        departmentAndOriginalsOf(d, form_.prompt, department, originals, form_.originalsForm, form_.departmentForm);
    }
    void stateEntry(ScriptedDialogs& d, const QString& answer) const;
    // A copy's own prompt: the year digits, the truncation of SSNs on Copy B
    // (answered `yes`) or the state (all states).
    void copyPrompt(ScriptedDialogs& d, int copy, bool yes) const { copyPrompt(d, copy, yes, yes, true); }
    // The same with the year digits and the truncation answered apart, the
    // state asked only with `state`.
    void copyPrompt(ScriptedDialogs& d, int copy, bool twoDigitYear, bool truncate, bool state) const;
    // The prompts of a per-payer copy run over all departments' originals:
    // the department and originals questions, then the copy's own.
    void payerCopyPrompts(ScriptedDialogs& d, int copy, bool yes = true) const {
        departmentAndOriginals(d);
        copyPrompt(d, copy, yes);
    }

    // ---- The runs ----
    // One per-payer run of copy `copy` over all departments' originals unless
    // told otherwise, `yes` answering the copy's own prompt; `form` names
    // the form in the department prompt.
    const print::PrintJob& printPayerCopy(f1099::FormPrintScreen& s, const QString& form, int copy, bool yes = true,
                                          const QString& department = QString(), bool originals = true);
    const print::PrintJob& printPayerCopy(f1099::FormPrintScreen& s, int copy, bool yes = true,
                                          const QString& department = QString(), bool originals = true) {
        return printPayerCopy(s, form_.prompt, copy, yes, department, originals);
    }
    // One per-payer run of copy `copy` over all departments, its prompts
    // answered; the job is added to `jobs`.
    void runPayerCopy(f1099::FormPrintScreen& s, int copy, bool originals = true, bool truncate = false,
                      bool twoDigitYear = true);
    // One per-payee run of copy `copy`, `yes` answering its own prompt.
    const print::PrintJob& printPayeeCopy(f1099::FormPrintScreen& s, int copy, bool yes = true);
    // Form 1096 of a per-payer run, its department prompt naming `form` (or
    // naming the form as the copies' prompts do).
    const print::PrintJob& printPayer1096Of(f1099::FormPrintScreen& s, const QString& form,
                                            const QString& department = QString(), bool originals = true);
    const print::PrintJob& printPayer1096(f1099::FormPrintScreen& s, const QString& department = QString(),
                                          bool originals = true) {
        return printPayer1096Of(s, form_.prompt, department, originals);
    }
    // Form 1096 of a per-payee run, without a question.
    const print::PrintJob& printPayee1096(f1099::FormPrintScreen& s);

    // ---- The printed items ----
    // Field `field` of form `form` (0 the upper) of a page; a page that draws
    // every item `drawings` times in a row.
    const print::PrintItem& itemAt(const print::PrintPage& page, int field, int form = 0, int drawings = 1) const {
        return page.items.at(size_t((form * form_.formFields + field - 1) * drawings));
    }
    QString textAt(const print::PrintPage& page, int field, int form = 0, int drawings = 1) const {
        return itemAt(page, field, form, drawings).text;
    }
    // The totals page and Form 1096 start at field 0.
    static QString totalAt(const print::PrintPage& page, int field) { return page.items.at(size_t(field)).text; }
    // Field 14 (the payee's name) of every form of the job's pages but the
    // totals page, in print order.
    std::vector<QString> printedPayees(const print::PrintJob& job, int nameField = 14) const;

    // ---- Checks every form type makes ----
    // The per-payer screen's Close button unloads it (screen `name`) and
    // shows the print selection again.
    void expectCloseShowsTheSelection(f1099::FormPrintScreen& payer, const QString& name);
    // The open amount screen's Close button unloads the per-payee screen
    // over it (screen `name`) too.
    void expectClosedWithItsAmountScreen(const QString& name);
    // A filter check's per-payer run: the department asked (empty: all
    // departments), originals or corrected forms, the copy run (its year
    // digits answered with 2, its truncation with yes), the entries answered
    // to the state copy's question in turn (none: all states), and the payees
    // whose forms print, in order.
    struct FilterRun {
        const char* what;
        QString department;
        bool originals;
        int copy;
        std::vector<QString> states;
        std::vector<QString> payees;
    };
    // Each run of `screen` prints the forms of its payees (field 14 of every
    // form of every page but the last) and the totals page last, named after
    // the job's page count, whose field `countField` counts them after
    // `countLabel`; a state entry longer than `stateLimit` is refused and
    // asked again. `more` checks a run's job further.
    void expectFilters(f1099::FormPrintScreen& screen, const std::vector<FilterRun>& runs, int countField,
                       const QString& countLabel, int stateLimit = 17,
                       const std::function<void(const FilterRun&, const print::PrintJob&)>& more = {});
    // A per-payee print screen whose amount screen is moved past its last
    // record: each of `buttons` (DMWin n; 5 for Form 1096) says that there
    // is no current record under `title` (unchecked where empty) before any
    // question and prints nothing, and the payee screen stays on its row.
    // The amount screen, for a test's further steps.
    f1099::AmountScreen* expectNothingWithoutACurrentRecord(f1099::FormPrintScreen& screen,
                                                            const std::vector<int>& buttons, const QString& title);
    // The same with the amount screen back on its first record and the
    // payee screen moved past its last row: no page with the payer block
    // alone.
    void expectNothingWithoutACurrentPayee(f1099::FormPrintScreen& screen, const std::vector<int>& buttons);
    // The message of a per-payee run without a current record.
    QString noRecordMessage() const {
        return "There is no current payer, payee or " + form_.name + " record to print.";
    }

    // Each copy's run of `screen` prints the form on one page, "Page 1",
    // over `templateFile` and its picture, every field where its per-payee
    // row puts it, `dy` lower, as `how` reads the page; `more` checks the
    // page further.
    void expectPayeeCopies(f1099::FormPrintScreen& screen, const std::vector<PayeeCopy>& copies,
                           const QString& templateFile, const Placement& how, const PayeeRuns& runs = {},
                           const std::function<void(const PayeeCopy&, const print::PrintPage&)>& more = {});

    // The job's one page, checked against `e` (a blank page of 18 items when
    // the job has no one page, so that further checks fail and do not crash).
    const print::PrintPage& expect1096(const print::PrintJob& job, const Expected1096& e, bool perPayee = false) const;

    // ---- Looking at the output ----
    // With TW_PRINT_PNG_DIR set, writes every page of the captured jobs
    // there as PNG files named after `what`, to look at.
    void savePages(const QString& what) const;
    // Runs `body` with every job printed to a PDF file in the test folder in
    // place of being captured; the page count of each file written, in order.
    std::vector<int> pdfPages(const std::function<void()>& body);
    // Every run of the form type printed to PDF files: the per-payer copies 1
    // to 4 (two-digit years, truncated SSNs, all states) and Form 1096 (its
    // originals question naming `originals1096`; empty: as the copies'), then
    // payee `payeeNo`'s copies 1 to 4 (four-digit years, truncated SSNs) and
    // Form 1096; the page count of each file, per payer and per payee.
    std::pair<std::vector<int>, std::vector<int>> pdfPagesOfEveryRun(const QString& originals1096 = QString(),
                                                                     int payeeNo = 101);
    // The message that tells where a PDF file went.
    static void pdfSaved(ScriptedDialogs& d);

    // ---- A three-up form type's items on its pictures ----
    // What they are checked against: the box of each field, Form 1096's type
    // box, the fields of Copy A's middle and bottom forms that print lower
    // than the year picture's frame reaches, how many items with text the
    // totals page and Form 1096 must have checked; Copy A's drawing (empty:
    // the year picture, whose forms' frames hold the items; else a drawing
    // with the red form's boxes, over `copyASlots` slots), and how the
    // copies' prompts are answered.
    struct ThreeUpBoxes {
        std::function<QString(int)> boxOf;
        const char* typeBox1096;
        std::vector<int> beyondMiddle = {}, beyondBottom = {};
        int totalsAtLeast = 10, form1096AtLeast = 10;
        QString copyAStem = {};
        int copyASlots = 3;
        bool payerTruncates = false, payeeTwoDigitYear = true, payeeTruncates = false;
    };
    // Every item every copy prints, per payer (each slot of a sheet, both
    // drawings of the recipient's copy, the totals page) and per payee, and
    // Form 1096's, lies in its box on its picture.
    void expectThreeUpItemsInBoxes(const ThreeUpBoxes& b);

    // ---- A recipient run ----
    // What a per-payer recipient run prints: its job's title, each record's
    // pages on `templateFile` with their pictures in turn, how many records,
    // and the fields of a page as `how` has them, at the recipient copy's
    // per-payer rows `dy` lower.
    struct RecipientPages {
        QString title, templateFile;
        std::vector<QString> pictures;
        int records;
        Placement how;
        double dy;
    };
    // The recipient run of `screen` (Copy B's button, SSNs truncated) prints
    // each record's pages and then the totals page, every page named in
    // order; the job, for a test's further checks.
    const print::PrintJob& expectRecipientRun(f1099::FormPrintScreen& screen, const RecipientPages& r);

    // ---- A three-up form type's per-payer copies ----
    // A per-payer copy run as the sheet check has it: its job's title, its
    // pages' picture, each slot's offset below its rows' Y (Copy B: its one
    // form's), and its page count.
    struct SheetCopy {
        int copy;
        QString title, picture;
        double slotDy[3];
        int pages;
    };
    // How the check reads the pages: the copies' template and the totals
    // page's (compared in any case unless `templateCase`), the fields of a
    // form as `how` has them (its count: the form's fields), where Copy B's
    // second drawing stands below its rows' Y, and the totals page's items
    // (from field 0, at their rows 0.1 inch lower; their font size checked
    // with `totalsFontSize`).
    struct SheetLayout {
        QString templateFile, totalsTemplate;
        Placement how;
        int totalsCount;
        bool templateCase = true, totalsFontSize = false;
        double secondDy = 7.2 + 0.166;
    };
    // Each copy's run of `screen` (two-digit years, whole SSNs, all states) prints three
    // forms a sheet, Copy B one form a sheet drawn twice, then the totals
    // page, every page named in order, every field where the table and the
    // slot put it; `more` checks a copy's job further.
    void expectSheetCopies(f1099::FormPrintScreen& screen, const std::vector<SheetCopy>& copies, const SheetLayout& layout,
                           const std::function<void(const SheetCopy&, const print::PrintJob&)>& more = {});

    // ---- A two-up form type's items on its pictures ----
    // What they are checked against: the box of each field and of Form
    // 1096's fields, the stem whose boxes hold a page's items (by its
    // picture), how many items with text each check wants (the upper and the
    // lower form, the totals page of `totalsCount` items from field 0, Form
    // 1096 of `count1096` items, a per-payee copy), the amount record of
    // payee 101 the per-payee runs print, and how the per-payer Form 1096's
    // department and originals questions name the form (empty: as the
    // copies' do).
    struct TwoUpBoxes {
        std::function<QString(int)> boxOf, boxOf1096;
        std::function<QString(const QString&)> stemOf;
        int upperAtLeast, lowerAtLeast, totalsCount, totalsAtLeast, count1096, atLeast1096, payeeAtLeast;
        int payeeIndex = 0;
        QString prompt1096 = {}, originals1096 = {};
    };
    // Every item every copy prints, per payer (the upper and lower form of a
    // sheet, Copy B's one form, the totals page; two-digit years, whole SSNs,
    // all states) and per payee (four-digit years, truncated SSNs), and Form
    // 1096's, lies in its box on its picture.
    void expectTwoUpItemsInBoxes(const TwoUpBoxes& b);

    TempProgramFolder folder;
    TempCurrentFolder cwd;
    std::unique_ptr<db::Database> database;
    std::vector<print::PrintJob> jobs;

public:
    // ---- The tests over every form type ----
    // They make the fixture themselves and set it up and down.
    void setUpCase() { SetUp(); }
    void tearDownCase() { TearDown(); }
    void expectNoRecordCase(const NoRecordCase& c);
    void expectGivenPayerCase(const GivenPayerCase& c);
    void expectCopyTextsCase(const std::vector<PayerRun>& runs);
    void expectNullAmountCase(const NullAmountCase& c);
    void expectTotalsCase(const TotalsCase& c);
    void expectForm1096Case(const Form1096Case& c);
    void expectPayeeCopiesCase(const PayeeCopiesCase& c);
    void expectZipCase(const ZipCase& c);
    void expectScreensCase(const ScreensCase& c);

protected:
    // One run of `r` on the per-payer screen `s`, its job checked.
    void expectPayerRun(f1099::FormPrintScreen& s, const PayerRun& r);

private:
    const print::PrintJob& onlyJob();
    FormUnderTest form_;
    print::PrintOutput::CaptureSink oldSink_;
};

// ---- Positions ----

// The table row of field `field` of a routine's copy (copy 0: the routine's
// rows without any copy's own), or a row of field 0 at 0, 0.
f1099::PrintField rowOf(const f1099::FormPrintConfig& config, f1099::PrintRoutine r, int field, int copy = 0);

// Every field of form `form` of a page lies where its row puts it on `copy`,
// `dy` lower, in the page's font and width.
void expectPlaced(const f1099::FormPrintConfig& config, const print::PrintPage& page, f1099::PrintRoutine r, int copy,
                  int form, double dy, const Placement& how);

// ---- Pages ----

// The items of a page, by form (0 the first on the page) and field number,
// for forms of fields `first` to `last`, each item drawn `times` times in a
// row (2 on a recipient copy drawn again lower).
struct PageFields {
    const print::PrintPage& page;
    int first, last, times = 1;
    int perForm() const { return (last - first + 1) * times; }
    int forms() const { return int(page.items.size()) / perForm(); }
    const print::PrintItem& at(int field, int form = 0, int image = 0) const {
        return page.items.at(size_t(form * perForm() + (field - first) * times + image));
    }
    QString text(int field, int form = 0) const { return at(field, form).text; }
    // The items of one form (one image) with their field numbers.
    std::vector<printing::FormItem> form(int form = 0, int image = 0) const {
        std::vector<printing::FormItem> out;
        for (int f = first; f <= last; ++f) out.push_back({f, at(f, form, image)});
        return out;
    }
};

// ---- Form 1096 ----

// A Form 1096 page's number of forms (field 9), box 4 (field 10) and box 5
// (field 11).
inline void expect1096Sums(const print::PrintPage& page, const QString& count, const QString& box4,
                           const QString& box5) {
    ASSERT_GE(page.items.size(), 12u);
    EXPECT_EQ(page.items[9].text, count) << "the number of forms";
    EXPECT_EQ(page.items[10].text, box4) << "box 4";
    EXPECT_EQ(page.items[11].text, box5) << "box 5";
}

// ---- Pictures ----

// The items of form `form` of a page whose forms hold `count` fields from
// field `first`, or the whole page.
std::vector<printing::FormItem> formItems(const print::PrintPage& page, int first, int count, int form = 0);
// The box each field prints in, from a list by field number from 0.
std::function<QString(int)> boxesByField(std::vector<const char*> boxes);
// The boxes of Form 1096's fields 0 to 17, with the form type's own type box.
std::function<QString(int)> boxes1096(const char* typeBox);

// Every item of a Copy A form lies in its form's frame on the year picture;
// `beyond` are the fields the red stock's lower forms print lower than the
// frame reaches in that slot (near the sheet's bottom edge).
void expectOnYearPicture(const std::string& what, const QString& stem, int slot,
                         std::vector<printing::FormItem> items, const std::vector<int>& beyond = {});

// A copy's drawing: its stem, its sheet and the texts of that copy.
struct CopyDrawing {
    const char* stem;
    printing::Sheet sheet;
    std::vector<QString> texts;
    std::vector<QString> absent = {};
};
// Every copy is a whole form with the form type's boxes and captions, inside
// the sheet's edges by `edge`.
void expectCopyDrawings(const std::vector<CopyDrawing>& copies, const std::vector<QString>& boxes,
                        const std::vector<QString>& captions, double edge = 0.25);

}  // namespace tw::test
