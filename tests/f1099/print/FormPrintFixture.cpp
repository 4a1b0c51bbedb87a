/*
 * Fills a database with payers and payees, opens the print screens the way the program does,
 * answers their questions from a script and checks what they print. SetUp routes each print job
 * into `jobs` instead of a printer; the run helpers clear that list, click a button and hand back
 * a reference into it, so a returned job or page lasts only until the next run. The expect...
 * methods build on those helpers and compare texts, positions and boxes with the form type's
 * config and its pictures. Form types register their expected cases by code at the end, and the
 * ...Case methods play them.
 */
#include "FormPrintFixture.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <map>

namespace tw::test {

// The numbers run against the name order on purpose of the checks: sorted by name, payer 1's
// payees come as 102, 103, 104, 101, so a run sorted by number shows up. Payee 103 is the foreign
// one, with no ZIP or state, and 104 is there to have no amount records. Only 101 has the TIN
// notice set.
std::vector<PayeeRow> standardPayees() {
    return {
        {101, 1, "ZED ZULU", "2", "111223333", "ADMN", true, "12345", "ALBANY", "NY", true},
        {102, 1, "ALPHA ONE", "1", "222334444", "SALE", true, "123456789", "BOSTON", "MA", false},
        {103, 1, "MID PERSON", "2", "333445555", "ADMN", false, "", "TORONTO", "", false},
        {104, 1, "NO FORMS", "2", "444556666", "ADMN", true, "12345", "TROY", "NY", false},
        {201, 2, "OTHER PAYEE", "2", "555667777", "", true, "12345", "TROY", "NY", false},
    };
}

// A complete payer row that callers adapt before storing it: a fixture may rename the payer by
// with() and drop a column such as FATCA by without(). The nine-digit ZIP and filled contact
// fields give the payer block and Form 1096 something to print in each place.
Columns acmePayer() {
    return {{"PayerNo", 1},
            {"PayerName1", "ACME SUPPLY"},
            {"PayerName2", ""},
            {"Pyr_IdType", "1"},
            {"Pyr_TaxId", "123456789"},
            {"Payer_Str", "1 MAIN ST"},
            {"Payer_City", "HARTFORD"},
            {"Payer_ST", "CT"},
            {"Payer_ZIP", "061031234"},
            {"PayerPhone", "8605551234"},
            {"FATCA", 1},
            {"ContactName", "JO SMITH"},
            {"ContactPhone", "8605550000"},
            {"ContactFax", ""},
            {"ContactEmail", "jo@acme.test"},
            {"SignersName", "PAT JONES"},
            {"SignersTitle", "OWNER"}};
}

// Without `address` the four address columns are absent from the row, so the INSERT doesn't name
// them and the table's own defaults apply. Either way the payer is number 2, to which payee 201
// belongs.
Columns betaPayer(bool address) {
    Columns row{{"PayerNo", 2}, {"PayerName1", "BETA SOLE"}, {"Pyr_IdType", "2"}, {"Pyr_TaxId", "987654321"}};
    if (address)
        row = with(row, {{"Payer_Str", "2 ELM ST"}, {"Payer_City", "TROY"}, {"Payer_ST", "NY"}, {"Payer_ZIP", "12180"}});
    return row;
}

// Returns a changed copy; the caller's row stays as it was. A column already in the row gets the
// new value in its old place and another one is appended, so no column comes twice in the INSERT
// built from the row. For example, a new PayerName1 for acmePayer() replaces "ACME SUPPLY" and the
// row keeps its length.
Columns with(Columns row, const Columns& changes) {
    for (const auto& [column, value] : changes) {
        auto at = std::find_if(row.begin(), row.end(), [&](const auto& c) { return c.first == column; });
        if (at != row.end())
            at->second = value;
        else
            row.push_back({column, value});
    }
    return row;
}

// Dropping a column is not the same as giving it an empty value: insert() then doesn't mention it
// and the table's default decides. A name that isn't in the row changes nothing.
Columns without(Columns row, const QString& column) {
    std::erase_if(row, [&](const auto& c) { return c.first == column; });
    return row;
}

// The order matters: the folder is prepared before the database inside it is opened, and the sink
// is in place before a screen can print.
void FormPrintFixture::SetUp() {
    app::prepareProgramFolder(folder.path());
    // Kept so that TearDown can put back whatever sink was set before this test.
    oldSink_ = print::PrintOutput::captureSink();
    // The lambda holds `this`, so it must not stay installed after the fixture is gone. It copies
    // the job, which therefore outlives the screen that printed it.
    print::PrintOutput::setCaptureSink([this](const print::PrintJob& j) { jobs.push_back(j); });
    app::registerScreens();
    database = db::DBEngine::OpenDatabase(folder.file("db1099.mdb"));
}

// Screens close and their pending events run while the fixture's sink is still installed, so
// nothing they do late reaches another sink. Only then does the earlier sink return.
void FormPrintFixture::TearDown() {
    ui::Forms::unloadAll();
    settleEvents();
    print::PrintOutput::setCaptureSink(oldSink_);
}

// Values are bound as parameters, so strings, numbers and flags need no quoting; the table and
// column names go into the statement as they are. A row of PayerNo and PayerName1 for table Payers
// becomes "INSERT INTO Payers (PayerNo, PayerName1) VALUES (?, ?)".
void FormPrintFixture::insert(const QString& table, const Columns& row) {
    // The three lists grow together in one loop, which keeps the nth question mark, column and
    // value in step.
    QStringList names, marks;
    std::vector<Value> values;
    for (const auto& [column, value] : row) {
        names << column;
        marks << QStringLiteral("?");
        values.push_back(value);
    }
    database->Execute("INSERT INTO " + table + " (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")", values);
}

// Every payee gets the same street. The two optional columns are stored only when the row gives
// them, so a test can tell a column left to the table from one set to false or to an empty text.
void FormPrintFixture::payee(const PayeeRow& p) {
    Columns row{{"PayeeNo", p.no},      {"PayerNo", p.payer},   {"PayeeName1", p.name}, {"TaxIdType", p.type},
                {"PayeeTaxId", p.tin},  {"DeptNo", p.dept},     {"Ctry_Code", p.us},    {"PayeeZip", p.zip},
                {"PayeeCity", p.city},  {"PayeeState", p.state}, {"PayeeStr", "9 OAK AVE"}};
    // `tinNotice` is optional: an explicit false is stored, while no value leaves the column out.
    if (p.tinNotice) row.push_back({"TIN_Not", *p.tinNotice});
    if (!p.name2.isEmpty()) row.push_back({"PayeeName2", p.name2});
    insert(QStringLiteral("Payees"), row);
}

// The recordset is read again before the move, so that payers stored after the screen was first
// loaded can be found. The reread comes first because it would otherwise undo the position goTo()
// sets.
PayerStandIn& FormPrintFixture::currentPayer(int no) {
    auto& payers = ui::Forms::get<PayerStandIn>();
    payers.datPayers.Refresh();
    payers.goTo(no);
    return payers;
}

// Opens the per-payer print screen by the program's own route: make the payer current, set up the
// run from the selection screen, which reports a count, then look the new screen up by its name.
// The script for the count must exist before setUpPrintRun is called, since the message appears
// inside that call.
f1099::PayerPrintScreen& FormPrintFixture::payerScreen(const f1099::FormPrintConfig& config, int no) {
    currentPayer(no);
    ScriptedDialogs count;
    // The count's title names the form type.
    const bool named = form_.config && &config == &form_.config() && !form_.name.isEmpty();
    // Configs are compared by address, because form_.name belongs to the fixture's own form type.
    // For another config the title is passed empty. A fixture may also be built without a form
    // type, which is why form_.config is tested before it is called.
    count.message("This Payer has", mb::OK, named ? "Print Form " + form_.name : QString());
    ui::Form* selection = ui::Forms::getByName(screens::frm1099PrintSelect);
    EXPECT_EQ(f1099::setUpPrintRun(*f1099::printFormTypeOfCode(QString::fromLatin1(config.code)), *selection),
              f1099::SetupResult::Counted);
    auto* s = dynamic_cast<f1099::PayerPrintScreen*>(ui::Forms::findByName(config.payerScreen.name));
    EXPECT_NE(s, nullptr);
    return *s;
}

// Makes payer 1 and the payee current, opens the amount screen through the zoom table as the payee
// screen does, and stops on one of the payee's amount records. `index` counts from 0: for payee
// 101 with two forms, 1 selects the second.
f1099::AmountScreen& FormPrintFixture::amountScreen(const f1099::FormPrintConfig& config, int payeeNo, int index) {
    currentPayer(1);
    auto& payees = payeeRecords();
    payees.datPayees.Refresh();
    payees.goTo(payeeNo);
    payees.Show();
    // The table is searched for the target whose screen is the config's. Wrapping both names in
    // QLatin1String compares their text; two plain char pointers would compare addresses.
    for (const f1099::PayeeZoomTarget& t : f1099::payeeZoomTable())
        if (QLatin1String(t.screen) == QLatin1String(config.amountScreen))
            f1099::openPayeeAmountScreen(payees, t, 1, payeeNo);
    settleEvents();
    auto* amounts = dynamic_cast<f1099::AmountScreen*>(ui::Forms::findByName(config.amountScreen));
    EXPECT_NE(amounts, nullptr);
    // Starting from the first record makes `index` independent of where the screen stood before.
    amounts->datDollars.Recordset().MoveFirst();
    for (int i = 0; i < index; ++i) amounts->datDollars.Recordset().MoveNext();
    return *amounts;
}

// Looks for an amount screen that is already open and opens none. The result is null when there is
// none, which the closing checks rely on.
f1099::AmountScreen* FormPrintFixture::amountScreen() const {
    return dynamic_cast<f1099::AmountScreen*>(ui::Forms::findByName(config().amountScreen));
}

// The per-payee print screen is reached from the amount screen's print button, so the record
// chosen by `index` is the current one when it opens. Events are settled before the lookup by
// name.
f1099::PayeePrintScreen& FormPrintFixture::payeeScreen(const f1099::FormPrintConfig& config, int payeeNo, int index) {
    amountScreen(config, payeeNo, index).cmdPrint1099.Press();
    settleEvents();
    auto* s = dynamic_cast<f1099::PayeePrintScreen*>(ui::Forms::findByName(config.payeeScreen.name));
    EXPECT_NE(s, nullptr);
    return *s;
}

// Buttons count from 1, so `n` must be 1 to 5: 1 to 4 print the copies and 5 prints Form 1096. The
// Close button is not in this list; tabOrderFromClose and expectScreensCase give it number 6
// themselves.
print::DMWin& FormPrintFixture::button(f1099::FormPrintScreen& s, int n) {
    print::DMWin* b[] = {&s.DMWin1, &s.DMWin2, &s.DMWin3, &s.DMWin4, &s.DMWin5};
    return *b[n - 1];
}

// Follows Qt's focus chain from the Close button and notes the print buttons it meets, 1 to 5, and
// Close as 6. The list thus begins with 6; buttons tabbed in number order after Close give 6, 1,
// 2, 3, 4, 5.
std::vector<int> FormPrintFixture::tabOrderFromClose(f1099::FormPrintScreen& s) {
    QWidget* buttons[6] = {&s.DMWin1, &s.DMWin2, &s.DMWin3, &s.DMWin4, &s.DMWin5, &s.cmdClose};
    std::vector<int> order;
    QWidget* w = &s.cmdClose;
    // The focus chain is a ring that also holds other widgets, so the walk ends at six hits or
    // after 200 steps. If a button isn't in the chain, the walk meets Close again and notes a
    // second 6, so the list still differs from the expected order.
    for (int step = 0; step < 200 && order.size() < 6; ++step, w = w->nextInFocusChain())
        for (int i = 0; i < 6; ++i)
            if (w == buttons[i]) order.push_back(i + 1);
    return order;
}

// Scripts the questions before a per-payer run. An empty department answers Yes to all
// departments; any other answers No and is then typed into the entry box. The originals question
// comes last in both cases.
void departmentAndOriginalsOf(ScriptedDialogs& d, const QString& form, const QString& department, bool originals,
                              const QString& originalsForm, const QString& departmentForm) {
    // The questions can name one form type differently, hence three names. With `form` "Form 5498"
    // and `departmentForm` "5498", the title reads "Print Form Form 5498 for all Departments..."
    // while the entry asks for which to print "Form 5498".
    const QString title = "Print Form " + form + " for all Departments or Specify One Department";
    const QString question = "Print " + form +
                             " for all Departments of this Payer? Click Yes, if you wish to include all Departments. "
                             "To specify a single Department, Click on the No button.";
    if (department.isEmpty()) {
        d.message(question, mb::Yes, title);
    } else {
        d.message(question, mb::No, title);
        d.input("Please enter the Department No. / Name for which to print Form " +
                    (departmentForm.isEmpty() ? form : departmentForm) +
                    ". Only Payees in the specified department will be printed. The Department No. / Name can be up "
                    "to four characters. Ex: ADMN",
                department, "Enter a Department No. or Name");
    }
    // Yes limits the run to originals and No to corrected forms; no answer prints both.
    d.message("Print Form " + originalsForm + " originals only? Yes = Originals only, No = Corrected forms only.",
              originals ? mb::Yes : mb::No, "Print Form " + originalsForm);
}

// Yes means two digits, so the flag maps straight to the answer. The wording speaks of Form 1099
// whatever form type is under test.
void yearDigits(ScriptedDialogs& d, bool twoDigits) {
    d.message("Do you wish to print a 2 digit year or a 4 digit year on Copy A? Yes = Print 2 digit year, No = Print 4 "
              "digit year.",
              twoDigits ? mb::Yes : mb::No, "Number of digits of year to print on Copy A of Form 1099?");
}

void truncation(ScriptedDialogs& d, bool truncate) {
    d.message("Do you wish to truncate SSNs on Recipient's CopyB? Yes = Truncate SSNs, No = Print entire SSN.",
              truncate ? mb::Yes : mb::No, "Truncate SSNs on Recipient's Copy of Form 1099?");
}

// The question's text comes from the form type under test, while the title is the same for all. An
// empty answer is a valid script entry, used where a test doesn't narrow the run to a state.
void FormPrintFixture::stateEntry(ScriptedDialogs& d, const QString& answer) const {
    d.input(form_.statePrompt, answer, "Enter the State to be printed");
}

// Scripts the questions that depend on the copy. Copies count from 1, so a form type with 0 as its
// year or state copy gets no such question. The SSN question belongs to copy 2, whatever the form
// type. Callers pass `state` as false for per-payee runs, which don't ask for one.
void FormPrintFixture::copyPrompt(ScriptedDialogs& d, int copy, bool twoDigitYear, bool truncate, bool state) const {
    if (copy == form_.yearCopy) yearDigits(d, twoDigitYear);
    if (copy == 2) truncation(d, truncate);
    if (state && copy == form_.stateCopy) stateEntry(d, QString());
}

// Only answers and clicks: it neither clears `jobs` nor looks at them, so a caller that counts
// jobs has to clear the list first. A state question gets an empty answer.
void FormPrintFixture::runPayerCopy(f1099::FormPrintScreen& s, int copy, bool originals, bool truncate,
                                    bool twoDigitYear) {
    ScriptedDialogs d;
    departmentAndOriginals(d, QString(), originals);
    copyPrompt(d, copy, twoDigitYear, truncate, true);
    button(s, copy).click();
}

// A wrong count is reported without ending the test. When nothing was printed an empty job is
// added, so the reference returned is valid; with several jobs it is the first. The reference
// points into `jobs` and ends with the next clear().
const print::PrintJob& FormPrintFixture::onlyJob() {
    EXPECT_EQ(jobs.size(), 1u);
    if (jobs.empty()) jobs.emplace_back();
    return jobs.at(0);
}

// One per-payer run from questions to job. `yes` answers whichever question the copy asks, the
// two-digit year or the SSN truncation, so it means something different from copy to copy.
// Clearing `jobs` here ends references from earlier runs.
const print::PrintJob& FormPrintFixture::printPayerCopy(f1099::FormPrintScreen& s, const QString& form, int copy,
                                                        bool yes, const QString& department, bool originals) {
    jobs.clear();
    {
        // The block limits the script to this click; the job is examined after the script is gone.
        ScriptedDialogs d;
        // The separate department name belongs to the fixture's own prompt. A caller that passes
        // another form name gets that name in the entry box too.
        departmentAndOriginalsOf(d, form, department, originals, form_.originalsForm,
                                 form == form_.prompt ? form_.departmentForm : QString());
        copyPrompt(d, copy, yes);
        button(s, copy).click();
    }
    return onlyJob();
}

// A per-payee run prints the current amount record, so it asks for no department, originals or
// state; only the year and SSN questions can come up.
const print::PrintJob& FormPrintFixture::printPayeeCopy(f1099::FormPrintScreen& s, int copy, bool yes) {
    jobs.clear();
    {
        ScriptedDialogs d;
        if (copy == form_.yearCopy) yearDigits(d, yes);
        if (copy == 2) truncation(d, yes);
        button(s, copy).click();
    }
    return onlyJob();
}

// Button 5 asks the department and originals questions like a copy does, but no question about
// year digits, SSNs or state.
const print::PrintJob& FormPrintFixture::printPayer1096Of(f1099::FormPrintScreen& s, const QString& form,
                                                          const QString& department, bool originals) {
    jobs.clear();
    {
        ScriptedDialogs d;
        departmentAndOriginalsOf(d, form, department, originals, form_.originalsForm,
                                 form == form_.prompt ? form_.departmentForm : QString());
        s.DMWin5.click();
    }
    return onlyJob();
}

// The per-payee Form 1096 is expected to ask nothing at all, so no script is set up.
const print::PrintJob& FormPrintFixture::printPayee1096(f1099::FormPrintScreen& s) {
    jobs.clear();
    s.DMWin5.click();
    return onlyJob();
}

// Lists the name on each form in print order, so a payee with two forms appears twice. The last
// page is left out because it holds the totals. It counts one item for each field.
std::vector<QString> FormPrintFixture::printedPayees(const print::PrintJob& job, int nameField) const {
    std::vector<QString> printed;
    const auto& pages = job.pages;
    // A page holds as many forms as its items begin: with 46 fields a form, 92 items give forms 0
    // and 1, and form 2 would start at 92 and is not read. A page without items adds no name.
    for (size_t p = 0; p + 1 < pages.size(); ++p)
        for (int form = 0; form * form_.formFields < int(pages[p].items.size()); ++form)
            printed.push_back(textAt(pages[p], nameField, form));
    return printed;
}

// `name` is passed apart from the screen because the lookup happens after the screen has closed.
// The selection screen is fetched first: it must still exist, though hidden, while the print
// screen is open, and be visible again afterwards.
void FormPrintFixture::expectCloseShowsTheSelection(f1099::FormPrintScreen& payer, const QString& name) {
    ui::Form* selection = ui::Forms::findByName(screens::frm1099PrintSelect);
    ASSERT_NE(selection, nullptr);
    payer.cmdClose.Press();
    settleEvents();
    EXPECT_EQ(ui::Forms::findByName(name), nullptr);
    EXPECT_TRUE(selection->isVisible());
}

// Closes the amount screen rather than the print screen: the per-payee print screen called `name`
// must go with it.
void FormPrintFixture::expectClosedWithItsAmountScreen(const QString& name) {
    f1099::AmountScreen* amounts = amountScreen();
    ASSERT_NE(amounts, nullptr);
    amounts->cmdClose.Press();
    settleEvents();
    EXPECT_EQ(ui::Forms::findByName(name), nullptr);
}

// Walks both screens through their life: the payer screen hides the selection and brings it back
// on closing, and the payee screen can close alone, leaving the amount screen visible. It is then
// opened a second time to check that it also closes along with the amount screen.
void FormPrintFixture::expectScreensCase(const ScreensCase& c) {
    const auto expectButtons = [](f1099::FormPrintScreen& s, const std::vector<ButtonTexts>& texts) {
        for (const ButtonTexts& t : texts) {
            SCOPED_TRACE(t.button);
            // Number 6 stands for Close, which button() can't return. An empty caption or tool tip
            // in the case means that text is not checked.
            const bool close = t.button == 6;
            const QString caption = close ? s.cmdClose.Caption() : button(s, t.button).Caption();
            const QString toolTip = close ? s.cmdClose.ToolTipText() : button(s, t.button).ToolTipText();
            if (!t.caption.isEmpty()) {
                EXPECT_EQ(caption, t.caption);
            }
            if (!t.toolTip.isEmpty()) {
                EXPECT_EQ(toolTip, t.toolTip);
            }
        }
    };
    auto& payer = payerScreen();
    EXPECT_EQ(payer.Caption(), c.payerCaption);
    expectButtons(payer, c.payerButtons);
    ui::Form* selection = ui::Forms::findByName(screens::frm1099PrintSelect);
    ASSERT_NE(selection, nullptr);
    EXPECT_FALSE(selection->isVisible());
    expectCloseShowsTheSelection(payer, QString::fromLatin1(config().payerScreen.name));

    const QString payeeName = QString::fromLatin1(config().payeeScreen.name);
    auto& payee = payeeScreen(c.payeeNo);
    EXPECT_EQ(payee.Caption(), c.payeeCaption);
    expectButtons(payee, c.payeeButtons);
    EXPECT_EQ(amountScreen(), ui::Forms::findByName(QString::fromLatin1(config().amountScreen)));
    payee.cmdClose.Press();
    settleEvents();
    EXPECT_EQ(ui::Forms::findByName(payeeName), nullptr);
    ASSERT_NE(amountScreen(), nullptr);
    EXPECT_TRUE(amountScreen()->isVisible());
    // The screen was closed just above, so it is opened anew for the second way of closing it.
    payeeScreen(c.payeeNo);
    expectClosedWithItsAmountScreen(payeeName);
}

// Runs one print for each combination of department, originals and state, and compares the names
// printed, in order, with those expected. Year and SSN questions are answered Yes throughout, as
// they don't decide which forms print.
void FormPrintFixture::expectFilters(f1099::FormPrintScreen& screen, const std::vector<FilterRun>& runs,
                                     int countField, const QString& countLabel, int stateLimit,
                                     const std::function<void(const FilterRun&, const print::PrintJob&)>& more) {
    for (const FilterRun& r : runs) {
        SCOPED_TRACE(r.what);
        jobs.clear();
        {
            ScriptedDialogs d;
            departmentAndOriginals(d, r.department, r.originals);
            if (r.copy == form_.yearCopy) yearDigits(d, true);
            if (r.copy == 2) truncation(d, true);
            if (r.copy == form_.stateCopy && r.states.empty()) stateEntry(d, QString());
            // The entries are the successive answers of one run. One longer than `stateLimit`
            // brings the error message and the question again, so a list of a too long entry
            // followed by a good one tests the refusal and the retry. With a limit of 2, "NYC" is
            // refused and "NY" is taken.
            for (const QString& state : r.states) {
                stateEntry(d, state);
                if (state.size() > stateLimit)
                    d.message(QStringLiteral("Enter up to a %1 character STate/Payer's state no of the State to be "
                                             "printed. Please re-enter.")
                                  .arg(stateLimit),
                              mb::OK, "Error entering the State to be printed");
            }
            button(screen, r.copy).click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        const auto& pages = jobs[0].pages;
        ASSERT_FALSE(pages.empty());
        EXPECT_EQ(printedPayees(jobs[0]), r.payees);
        // The totals page counts forms, not persons: the number must equal the length of the list
        // of names, where a payee with two forms counts twice.
        EXPECT_EQ(totalAt(pages.back(), countField), countLabel + QString::number(r.payees.size()));
        EXPECT_EQ(pages.back().name, "Page " + QString::number(pages.size()));
        if (more) more(r, jobs[0]);
    }
}

// Moves the amount records past the end and expects each button to show the message and print
// nothing. The amount screen is returned for further checks, or null if it isn't open.
f1099::AmountScreen* FormPrintFixture::expectNothingWithoutACurrentRecord(f1099::FormPrintScreen& screen,
                                                                          const std::vector<int>& buttons,
                                                                          const QString& title) {
    f1099::AmountScreen* amounts = amountScreen();
    EXPECT_NE(amounts, nullptr);
    if (!amounts) return nullptr;
    amounts->datDollars.Recordset().MoveLast();
    amounts->datDollars.Recordset().MoveNext();  // past the last record
    // Row and number are remembered because the refused prints must leave the payee screen on the
    // same payee; both are compared after all buttons were tried.
    const int payeeRow = payeeRecords().datPayees.Recordset().AbsolutePosition();
    const qint64 payeeNo = payeeRecords().datPayees.Recordset().value("PayeeNo").toLong();
    for (int n : buttons) {
        SCOPED_TRACE(n);
        // The missing record is found before any question is asked.
        ScriptedDialogs d;
        d.message(noRecordMessage(), mb::OK, title);
        button(screen, n).click();
    }
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(payeeRecords().datPayees.Recordset().AbsolutePosition(), payeeRow);
    EXPECT_EQ(payeeRecords().datPayees.Recordset().value("PayeeNo").toLong(), payeeNo);
    return amounts;
}

// The second drawing of every field of a page's one form drawn twice: at
// its row's X, `secondDy` below its Y, with the first drawing's text.
static void expectSecondDrawing(const f1099::FormPrintConfig& config, const print::PrintPage& page,
                                f1099::PrintRoutine r, int copy, const Placement& how, double secondDy) {
    // Both drawings of a field stand next to each other in the page's items. With `first` 1, field
    // 3 has its first drawing at item 4 and the second at item 5.
    for (int field = how.first; field < how.first + how.count; ++field) {
        const auto pos = f1099::fieldPosition(rowOf(config, r, field, copy), copy);
        const size_t at = size_t((field - how.first) * 2);
        EXPECT_DOUBLE_EQ(page.items.at(at + 1).left, pos.x) << "second drawing, field " << field;
        EXPECT_NEAR(page.items.at(at + 1).top, pos.y + secondDy, how.tolerance) << "second drawing, field " << field;
        EXPECT_EQ(page.items.at(at + 1).text, page.items.at(at).text) << "second drawing, field " << field;
    }
}

// Prints the given copies of the current record and checks title, template, picture and the place
// of each field. Each run must give one job of one page. `more` then gets the page for checks of
// its own, such as the texts.
void FormPrintFixture::expectPayeeCopies(f1099::FormPrintScreen& screen, const std::vector<PayeeCopy>& copies,
                                         const QString& templateFile, const Placement& how, const PayeeRuns& runs,
                                         const std::function<void(const PayeeCopy&, const print::PrintPage&)>& more) {
    for (const PayeeCopy& c : copies) {
        SCOPED_TRACE(c.copy);
        jobs.clear();
        {
            ScriptedDialogs d;
            if (c.copy == form_.yearCopy) yearDigits(d, runs.twoDigitYear);
            if (c.copy == 2) truncation(d, runs.truncate);
            button(screen, c.copy).click();
        }
        // Saved before the checks, so the picture is there to look at even when an assertion below
        // ends the test.
        savePages(QStringLiteral("%1-payee-copy%2").arg(QLatin1String(config().code)).arg(c.copy));
        ASSERT_EQ(jobs.size(), 1u);
        const print::PrintJob& job = jobs[0];
        if (!c.title.isEmpty()) {
            EXPECT_EQ(job.title, c.title);
        }
        ASSERT_EQ(job.pages.size(), 1u);
        const print::PrintPage& p = job.pages[0];
        EXPECT_EQ(p.name, "Page 1");
        // Some configs give the template's name in other letter case than expected; without
        // `templateCase` both sides are upper-cased and only the spelling counts.
        if (runs.templateCase)
            EXPECT_EQ(p.templateFile, templateFile);
        else
            EXPECT_EQ(p.templateFile.toUpper(), templateFile.toUpper());
        EXPECT_EQ(p.picture, c.picture);
        Placement placed = how;
        // Copy 2 is drawn twice on its page only if the form type gives a distance for the second
        // drawing. With 27 fields the page then must have 54 items, otherwise 27.
        placed.drawings = c.copy == 2 && runs.secondDy != 0 ? 2 : 1;
        ASSERT_EQ(p.items.size(), size_t(placed.drawings * how.count));
        expectPlaced(config(), p, f1099::PrintRoutine::PerPayee, c.copy, 0, c.dy, placed);
        if (placed.drawings == 2)
            expectSecondDrawing(config(), p, f1099::PrintRoutine::PerPayee, c.copy, how, runs.secondDy);
        if (more) more(c, p);
    }
}

// Checks a Form 1096 job and returns its page so that the caller can look further. Positions come
// from the config's table unless the case gives its own; the per-payee form takes its own column
// of Y values. `dy` is added to either.
const print::PrintPage& FormPrintFixture::expect1096(const print::PrintJob& job, const Expected1096& e,
                                                     bool perPayee) const {
    // Returned when the page or item count is wrong. It is static because a reference to it leaves
    // the function, and has 18 items so that a caller reading fields 0 to 17 doesn't run past the
    // end.
    static const print::PrintPage blank = [] {
        print::PrintPage p;
        p.items.resize(18);
        return p;
    }();
    EXPECT_EQ(job.title, e.title);
    EXPECT_EQ(job.pages.size(), 1u);
    if (job.pages.size() != 1) return blank;
    const print::PrintPage& p = job.pages[0];
    EXPECT_EQ(p.name, "Page 1");
    EXPECT_EQ(p.templateFile, e.templateFile);
    EXPECT_EQ(p.picture, "");
    EXPECT_EQ(p.items.size(), e.texts.size());
    if (p.items.size() != e.texts.size()) return blank;
    const auto& table = config().form1096.fields;
    for (size_t i = 0; i < e.texts.size(); ++i) {
        const double x = e.xs.empty() ? table[i].x : e.xs.at(i);
        const double y = e.ys.empty() ? (perPayee ? table[i].payeeY : table[i].payerY) : e.ys.at(i);
        EXPECT_EQ(p.items[i].text, e.texts[i]) << "field " << i;
        EXPECT_DOUBLE_EQ(p.items[i].left, x) << "field " << i;
        EXPECT_NEAR(p.items[i].top, y + e.dy, e.tolerance) << "field " << i;
    }
    return p;
}

// The opposite of a missing amount record: the amounts stand on their first record and the payees
// are moved past the last one, so the payee alone is missing when the buttons are pressed.
void FormPrintFixture::expectNothingWithoutACurrentPayee(f1099::FormPrintScreen& screen,
                                                         const std::vector<int>& buttons) {
    f1099::AmountScreen* amounts = amountScreen();
    ASSERT_NE(amounts, nullptr);
    amounts->datDollars.Recordset().MoveFirst();
    payeeRecords().datPayees.Recordset().MoveLast();
    payeeRecords().datPayees.Recordset().MoveNext();
    for (int n : buttons) {
        SCOPED_TRACE(n);
        ScriptedDialogs d;
        d.message(noRecordMessage(), mb::OK);
        button(screen, n).click();
    }
    EXPECT_TRUE(jobs.empty());
}

// Does nothing unless TW_PRINT_PNG_DIR names a folder, which is created if needed. Jobs count from
// 0 and pages from 1: the second page of the first job saved as "5-payer-copy2" becomes
// "5-payer-copy2-0-2.png".
void FormPrintFixture::savePages(const QString& what) const {
    const QString dir = qEnvironmentVariable("TW_PRINT_PNG_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    for (size_t j = 0; j < jobs.size(); ++j)
        for (int p = 0; p < int(jobs[j].pages.size()); ++p)
            print::renderPageToImage(jobs[j], p, 100)
                .save(QStringLiteral("%1/%2-%3-%4.png").arg(dir, what).arg(j).arg(p + 1));
}

// Prints to real PDF files while `body` runs and returns the page count of each file in the order
// saved. The output settings are shared by the whole program, so sink, selection and prompt are
// remembered first and put back after.
std::vector<int> FormPrintFixture::pdfPages(const std::function<void()>& body) {
    const auto sink = print::PrintOutput::captureSink();
    const QString choice = print::PrintOutput::selection();
    const auto prompt = print::PrintOutput::saveAsPrompt();
    QStringList files;
    // With no sink the jobs go to the selected output instead of into `jobs`.
    print::PrintOutput::setCaptureSink({});
    print::PrintOutput::select(print::PrintOutput::pdfFileChoice());
    print::PrintOutput::setSaveAsPrompt([&](const QString& suggested) {
        // The number of files so far goes in front of the suggested name, so runs suggesting the
        // same name don't overwrite each other: the first file starts with 0, the next with 1.
        files << folder.file(QString::number(files.size()) + suggested);
        return files.back();
    });
    body();
    print::PrintOutput::setSaveAsPrompt(prompt);
    // An empty choice means that no output had been selected, and is restored as the system
    // default rather than as a name.
    if (choice.isEmpty())
        print::PrintOutput::selectSystemDefault();
    else
        print::PrintOutput::select(choice);
    print::PrintOutput::setCaptureSink(sink);
    std::vector<int> pages;
    for (const QString& path : files) {
        QFile f(path);
        // Counts the page objects in the raw PDF. The newline in the pattern keeps the "/Type
        // /Pages" node of the page tree from being counted. A file that can't be opened gives -1,
        // which no real count equals.
        pages.push_back(f.open(QIODevice::ReadOnly) ? int(f.readAll().count("/Type /Page\n")) : -1);
    }
    return pages;
}

// Gives two lists of five counts each, for the four copies and Form 1096, first per payer and then
// per payee. Each run saves one file, so each script ends with the message about the saved PDF.
std::pair<std::vector<int>, std::vector<int>> FormPrintFixture::pdfPagesOfEveryRun(const QString& originals1096,
                                                                                   int payeeNo) {
    auto& payer = payerScreen();
    const auto perPayer = pdfPages([&] {
        for (int copy = 1; copy <= 4; ++copy) {
            ScriptedDialogs d;
            payerCopyPrompts(d, copy);
            pdfSaved(d);
            button(payer, copy).click();
        }
        ScriptedDialogs d;
        // Form 1096 may name the form type differently in its originals question; an empty
        // argument falls back to the name the copies use.
        departmentAndOriginalsOf(d, form_.prompt, QString(), true,
                                 originals1096.isEmpty() ? form_.originalsForm : originals1096);
        pdfSaved(d);
        payer.DMWin5.click();
    });
    auto& payee = payeeScreen(payeeNo);
    const auto perPayee = pdfPages([&] {
        for (int n = 1; n <= 5; ++n) {
            ScriptedDialogs d;
            if (n == form_.yearCopy) yearDigits(d, false);
            if (n == 2) truncation(d, true);
            pdfSaved(d);
            button(payee, n).click();
        }
    });
    return {perPayer, perPayee};
}

void FormPrintFixture::pdfSaved(ScriptedDialogs& d) {
    d.message("The printed output was saved in the PDF file", mb::OK, "Printed to a PDF File");
}

// Checks that the items of a form type with three forms a sheet lie inside their boxes on the
// pictures: each copy per payer with its totals page, Form 1096, then the same for payee 101. The
// least counts guard against a check that passes because hardly any item has text.
void FormPrintFixture::expectThreeUpItemsInBoxes(const ThreeUpBoxes& b) {
    const int last = form_.formFields;
    const auto box1096Of = boxes1096(b.typeBox1096);
    // Copy A's items on its drawing: the year picture's frames or the boxes
    // of the drawing given.
    const auto copyA = [&](const std::string& what, int slot, const std::vector<printing::FormItem>& items,
                           const QString& stem, const std::vector<int>& beyond, int atLeast) {
        // Without a drawing of its own, Copy A is held against the frames of the picture it
        // printed on, where fields known to lie outside can be excused. With a stem given, each
        // field is checked against its own box on that drawing.
        if (b.copyAStem.isEmpty())
            expectOnYearPicture(what, stem, slot, items, beyond);
        else
            expectItemsInBoxes({what, b.copyAStem, slot, items, b.boxOf, atLeast});
    };
    auto& payer = payerScreen();
    for (int copy = 1; copy <= 4; ++copy) {
        jobs.clear();
        {
            ScriptedDialogs d;
            departmentAndOriginals(d);
            copyPrompt(d, copy, true, b.payerTruncates, true);
            button(payer, copy).click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        const auto& pages = jobs[0].pages;
        savePages(QStringLiteral("%1-payer-copy%2").arg(QLatin1String(config().code)).arg(copy));
        const QString stem = pictureStem(pages[0].picture);
        const std::string what = "copy " + std::to_string(copy);
        if (copy == 2) {
            // Copy 2 has one form a page, drawn twice with the two drawings of a field side by
            // side in the list. The second index picks the drawing, which is compared with the
            // upper and the lower place on the picture.
            const PageFields f{pages[0], 1, last, 2};
            expectItemsInBoxes({what + " top", stem, 0, f.form(0, 0), b.boxOf, 10});
            expectItemsInBoxes({what + " bottom", stem, 1, f.form(0, 1), b.boxOf, 10});
        } else {
            const PageFields f{pages[0], 1, last};
            ASSERT_EQ(f.forms(), 3);
            if (copy == 1) {
                // All three places are checked on the year picture; on another drawing only as
                // many as the case says match it.
                const int copyASlots = b.copyAStem.isEmpty() ? 3 : b.copyASlots;
                // The excused fields by place on the sheet: none at the top, then those of the
                // middle and the bottom form.
                const std::vector<int> beyond[] = {{}, b.beyondMiddle, b.beyondBottom};
                for (int slot = 0; slot < copyASlots; ++slot)
                    copyA(what + " slot " + std::to_string(slot), slot, f.form(slot), stem, beyond[slot], 10);
            } else {
                for (int slot = 0; slot < 3; ++slot)
                    expectItemsInBoxes({what + " slot " + std::to_string(slot), stem, slot, f.form(slot), b.boxOf, 10});
            }
        }
        // The totals page numbers its fields from 0, unlike a form, whose fields begin at 1.
        const auto totals = PageFields{pages.back(), 0, last}.form();
        if (copy == 1)
            copyA(what + " totals", 0, totals, stem, {}, b.totalsAtLeast);
        else
            expectItemsInBoxes({what + " totals", stem, 0, totals, b.boxOf, b.totalsAtLeast});
    }
    const print::PrintJob& perPayer = printPayer1096(payer);
    ASSERT_FALSE(perPayer.pages.empty());
    // The config names the last field, counted from 0, so one is added to get the count: last
    // field 17 means 18 items.
    expectItemsInBoxes({"1096 per payer", "frm109622", 0, formItems(perPayer.pages[0], 0, config().form1096.payerLastField + 1), box1096Of,
                        b.form1096AtLeast});

    auto& payee = payeeScreen(101);
    for (int copy = 1; copy <= 4; ++copy) {
        jobs.clear();
        {
            ScriptedDialogs d;
            copyPrompt(d, copy, b.payeeTwoDigitYear, b.payeeTruncates, false);
            button(payee, copy).click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        const print::PrintPage& page = jobs[0].pages[0];
        savePages(QStringLiteral("%1-payee-copy%2").arg(QLatin1String(config().code)).arg(copy));
        const QString stem = pictureStem(page.picture);
        const PageFields f{page, 1, last, copy == 2 ? 2 : 1};
        const std::string what = "per payee copy " + std::to_string(copy);
        if (copy == 1) {
            copyA(what, 0, f.form(), stem, {}, 10);
        } else {
            expectItemsInBoxes({what, stem, 0, f.form(), b.boxOf, 10});
            if (copy == 2) expectItemsInBoxes({what + " bottom", stem, 1, f.form(0, 1), b.boxOf, 10});
        }
    }
    const print::PrintJob& perPayee = printPayee1096(payee);
    ASSERT_FALSE(perPayee.pages.empty());
    expectItemsInBoxes({"1096 per payee", "frm109622", 0, formItems(perPayee.pages[0], 0, config().form1096.payeeLastField + 1), box1096Of,
                        b.form1096AtLeast});
}

// Checks a recipient's copy that takes one or more pages for each record. With two pictures and
// three records, seven pages are expected: six pages of forms and the totals.
const print::PrintJob& FormPrintFixture::expectRecipientRun(f1099::FormPrintScreen& screen, const RecipientPages& r) {
    const print::PrintJob& job = printPayerCopy(screen, 2, true);
    EXPECT_EQ(job.title, r.title);
    const size_t perRecord = r.pictures.size();
    EXPECT_EQ(job.pages.size(), perRecord * size_t(r.records) + 1);
    for (size_t p = 0; p < job.pages.size(); ++p)
        EXPECT_EQ(job.pages[p].name, "Page " + QString::number(p + 1));
    // Leaves out the totals page and stays within the expected pages, so a run of the wrong length
    // doesn't compare pages that have no counterpart.
    for (size_t p = 0; p + 1 < job.pages.size() && p < perRecord * size_t(r.records); ++p) {
        SCOPED_TRACE(p);
        const print::PrintPage& page = job.pages[p];
        EXPECT_EQ(page.templateFile, r.templateFile);
        // The pictures repeat from record to record: with two of them, pages 0, 2 and 4 must show
        // the first.
        EXPECT_EQ(page.picture, r.pictures[p % perRecord]);
        EXPECT_EQ(page.items.size(), size_t(r.how.count));
        // The placement check reads items by index and would throw on a short page, so such a page
        // is reported and passed over.
        if (page.items.size() != size_t(r.how.count)) continue;
        expectPlaced(config(), page, f1099::PrintRoutine::PerPayer, 2, 0, r.dy, r.how);
    }
    return job;
}

// Checks the per-payer copies of a form type with three forms a sheet: templates, pictures, the
// place of each field and the totals page, which may have its own template.
void FormPrintFixture::expectSheetCopies(f1099::FormPrintScreen& screen, const std::vector<SheetCopy>& copies,
                                         const SheetLayout& layout,
                                         const std::function<void(const SheetCopy&, const print::PrintJob&)>& more) {
    const Placement& how = layout.how;
    const auto sameTemplate = [&](const QString& printed, const QString& expected) {
        if (layout.templateCase)
            EXPECT_EQ(printed, expected);
        else
            EXPECT_EQ(printed.toUpper(), expected.toUpper());
    };
    for (const SheetCopy& c : copies) {
        SCOPED_TRACE(c.copy);
        // The answer is Yes except for copy 2, so years print with two digits and SSNs print in
        // full.
        const print::PrintJob& job = printPayerCopy(screen, c.copy, c.copy != 2);
        savePages(QStringLiteral("%1-payer-copy%2").arg(QLatin1String(config().code)).arg(c.copy));
        EXPECT_EQ(job.title, c.title);
        ASSERT_EQ(int(job.pages.size()), c.pages);
        for (size_t p = 0; p < job.pages.size(); ++p) {
            EXPECT_EQ(job.pages[p].name, "Page " + QString::number(p + 1));
            sameTemplate(job.pages[p].templateFile, p + 1 < job.pages.size() ? layout.templateFile : layout.totalsTemplate);
            EXPECT_EQ(job.pages[p].picture, c.picture);
        }
        if (c.copy == 2) {
            // The layout describes a single drawing; a changed copy tells the placement check that
            // each field takes two items here.
            Placement twice = how;
            twice.drawings = 2;
            for (size_t p = 0; p + 1 < job.pages.size(); ++p) {
                const print::PrintPage& page = job.pages[p];
                ASSERT_EQ(page.items.size(), size_t(2 * how.count));
                expectPlaced(config(), page, f1099::PrintRoutine::PerPayer, 2, 0, c.slotDy[0], twice);
                expectSecondDrawing(config(), page, f1099::PrintRoutine::PerPayer, 2, how, layout.secondDy);
            }
        } else {
            // The first sheet must be full: with 27 fields a form it has 81 items, each form
            // lowered by its own offset.
            ASSERT_EQ(job.pages[0].items.size(), size_t(3 * how.count));
            for (int slot = 0; slot < 3; ++slot)
                expectPlaced(config(), job.pages[0], f1099::PrintRoutine::PerPayer, c.copy, slot, c.slotDy[slot], how);
        }
        const print::PrintPage& totals = job.pages.back();
        ASSERT_EQ(totals.items.size(), size_t(layout.totalsCount));
        for (int field = 0; field < layout.totalsCount; ++field) {
            // The totals use the same rows as the forms, but stand 0.1 lower whatever the copy.
            const auto pos = f1099::fieldPosition(rowOf(config(), f1099::PrintRoutine::PerPayer, field), c.copy);
            EXPECT_DOUBLE_EQ(totals.items[size_t(field)].left, pos.x) << "totals field " << field;
            EXPECT_NEAR(totals.items[size_t(field)].top, pos.y + 0.1, how.tolerance) << "totals field " << field;
            if (layout.totalsFontSize) {
                EXPECT_DOUBLE_EQ(totals.items[size_t(field)].fontSize, 10) << field;
            }
        }
        if (more) more(c, job);
    }
}

// Does for two forms a sheet what expectThreeUpItemsInBoxes does for three. On copy 2 just the
// upper form is checked per payer. `stemOf` turns a page's picture into the drawing that has its
// boxes.
void FormPrintFixture::expectTwoUpItemsInBoxes(const TwoUpBoxes& b) {
    const int fields = form_.formFields;
    auto& payer = payerScreen();
    for (int copy = 1; copy <= 4; ++copy) {
        const auto& pages = printPayerCopy(payer, copy, copy != 2).pages;
        ASSERT_FALSE(pages.empty());
        const QString stem = b.stemOf(pages[0].picture);
        const std::string what = "copy " + std::to_string(copy);
        expectItemsInBoxes({what + " upper", stem, 0, formItems(pages[0], 1, fields), b.boxOf, b.upperAtLeast});
        if (copy != 2)
            expectItemsInBoxes({what + " lower", stem, 1, formItems(pages[0], 1, fields, 1), b.boxOf, b.lowerAtLeast});
        expectItemsInBoxes(
            {what + " totals", stem, 0, formItems(pages.back(), 0, b.totalsCount), b.boxOf, b.totalsAtLeast});
    }
    jobs.clear();
    {
        ScriptedDialogs d;
        // A case may give Form 1096 its own wording of either question; an empty one takes the
        // form type's usual name.
        departmentAndOriginalsOf(d, b.prompt1096.isEmpty() ? form_.prompt : b.prompt1096, QString(), true,
                                 b.originals1096.isEmpty() ? form_.originalsForm : b.originals1096);
        payer.DMWin5.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_FALSE(jobs[0].pages.empty());
    expectItemsInBoxes(
        {"1096 per payer", "frm109622", 0, formItems(jobs[0].pages[0], 0, b.count1096), b.boxOf1096, b.atLeast1096});

    auto& payee = payeeScreen(101, b.payeeIndex);
    for (int copy = 1; copy <= 4; ++copy) {
        // Here copy 2 is answered Yes, so the SSN is truncated, while the per-payer runs above
        // print it in full. Between them both forms of the number are held against the box.
        const auto& pages = printPayeeCopy(payee, copy, copy == 2).pages;
        ASSERT_FALSE(pages.empty());
        expectItemsInBoxes({"per payee copy " + std::to_string(copy), b.stemOf(pages[0].picture), 0,
                            formItems(pages[0], 1, fields), b.boxOf, b.payeeAtLeast});
    }
    const auto& pages = printPayee1096(payee).pages;
    ASSERT_FALSE(pages.empty());
    expectItemsInBoxes(
        {"1096 per payee", "frm109622", 0, formItems(pages[0], 0, b.count1096), b.boxOf1096, b.atLeast1096});
}

// Holds the items against the outer frame "form" of a place on the sheet, not against single
// boxes. Fields in `beyond` are taken out first; the list is the function's own copy, so the
// caller's items stay.
void expectOnYearPicture(const std::string& what, const QString& stem, int slot, std::vector<printing::FormItem> items,
                         const std::vector<int>& beyond) {
    std::erase_if(items, [&](const printing::FormItem& it) {
        return std::find(beyond.begin(), beyond.end(), it.field) != beyond.end();
    });
    expectItemsInBoxes({what, stem, slot, items, [](int) { return QStringLiteral("form"); }, 8});
}

// Finds the config's row for a field. If there is none the test fails, but an empty row is
// returned so that the caller can go on and report its other fields.
f1099::PrintField rowOf(const f1099::FormPrintConfig& config, f1099::PrintRoutine r, int field, int copy) {
    for (const f1099::PrintField& f : f1099::routineFields(config, r, copy))
        if (f.field == field) return f;
    ADD_FAILURE() << "no row of field " << field;
    return {};
}

// Compares a form's items with the rows of the config: the left edge exactly, the top within a
// tolerance after adding `dy`. The field `except` is passed over, for a caller to check by itself.
void expectPlaced(const f1099::FormPrintConfig& config, const print::PrintPage& page, f1099::PrintRoutine r, int copy,
                  int form, double dy, const Placement& how) {
    const auto rows = f1099::routineFields(config, r, copy);
    for (int field = how.first; field < how.first + how.count; ++field) {
        if (field == how.except) continue;
        const auto at = std::find_if(rows.begin(), rows.end(), [&](const auto& f) { return f.field == field; });
        if (at == rows.end()) {
            ADD_FAILURE() << "no row of field " << field;
            continue;
        }
        const f1099::PrintField& row = *at;
        const auto p = f1099::fieldPosition(row, copy);
        // Forms follow one another, and drawings of a field are adjacent. With 27 fields from 1,
        // field 5 of form 2 is item 58; on a page drawn twice, field 5 of form 0 has its first
        // drawing at item 8.
        const print::PrintItem& it = page.items.at(size_t((form * how.count + field - how.first) * how.drawings));
        EXPECT_DOUBLE_EQ(it.left, p.x) << "copy " << copy << " field " << field;
        EXPECT_NEAR(it.top, p.y + dy, how.tolerance) << "copy " << copy << " field " << field;
        EXPECT_DOUBLE_EQ(it.width, 4.5);
        EXPECT_EQ(it.fontName, "Courier New");
        if (how.fontSize) {
            EXPECT_DOUBLE_EQ(it.fontSize, 10) << "copy " << copy << " field " << field;
        }
    }
}

// Gives each item its field number. For first 1, count 27 and form 1, item 27 is field 1 again. A
// page with too few items throws from at() instead of giving a short list.
std::vector<printing::FormItem> formItems(const print::PrintPage& page, int first, int count, int form) {
    std::vector<printing::FormItem> out;
    for (int i = 0; i < count; ++i) out.push_back({first + i, page.items.at(size_t(form * count + i))});
    return out;
}

// The position in the list is the field number. A field outside it gives an empty name. The
// function keeps the pointers and not the texts, so the names must outlive it, as string literals
// do.
std::function<QString(int)> boxesByField(std::vector<const char*> boxes) {
    return [boxes = std::move(boxes)](int field) {
        return field >= 0 && field < int(boxes.size()) ? QString::fromLatin1(boxes[size_t(field)]) : QString();
    };
}

// Names the boxes of Form 1096's fields 0 to 17. Fields 1 to 4 share the filer's box, and field 12
// is the mark for the form type, whose box therefore comes from the caller.
std::function<QString(int)> boxes1096(const char* typeBox) {
    return boxesByField({"official", "filer", "filer", "filer", "filer", "contact", "phone", "box1", "box2", "box3",
                         "box4", "box5", typeBox, "signature", "title", "email", "fax", "final"});
}

// Each copy is checked for its own texts and for the captions common to all; these are appended to
// a copy, so the case itself doesn't grow.
void expectCopyDrawings(const std::vector<CopyDrawing>& copies, const std::vector<QString>& boxes,
                        const std::vector<QString>& captions, double edge) {
    for (const CopyDrawing& c : copies) {
        FormDrawing d{c.stem, c.sheet, boxes, c.absent, c.texts, edge};
        d.texts.insert(d.texts.end(), captions.begin(), captions.end());
        expectFormDrawing(d);
    }
}

// ---- The tests over every form type ----

namespace {

// A static inside a function is built at its first use, so registrations made while the program
// starts find the map ready whatever the order of the source files.
std::map<QString, FormTypeCases (*)()>& caseMakers() {
    static std::map<QString, FormTypeCases (*)()> makers;
    return makers;
}

}  // namespace

// Stores only the function, so no case is built until it is asked for. The result is always true
// and lets the call initialize a variable at program start. A second registration of a code
// replaces the first.
bool registerFormTypeCases(const char* code, FormTypeCases (*cases)()) {
    caseMakers()[QString::fromLatin1(code)] = cases;
    return true;
}

// Builds a form type's cases at the first request and keeps them; a code nobody registered gives
// null. The pointer stays valid as more are added, since a std::map doesn't move its elements.
const FormTypeCases* formTypeCases(const QString& code) {
    static std::map<QString, FormTypeCases> made;
    if (const auto it = made.find(code); it != made.end()) return &it->second;
    const auto maker = caseMakers().find(code);
    if (maker == caseMakers().end()) return nullptr;
    return &made.emplace(code, maker->second()).first->second;
}

// Plays one per-payer run, where copy 5 stands for Form 1096. A page count of 0 means it isn't
// checked.
void FormPrintFixture::expectPayerRun(f1099::FormPrintScreen& s, const PayerRun& r) {
    SCOPED_TRACE("copy " + std::to_string(r.copy) + (r.originals ? "" : ", corrected forms"));
    const print::PrintJob& job = r.copy == 5 ? printPayer1096(s, r.department, r.originals)
                                             : printPayerCopy(s, r.copy, r.yes, r.department, r.originals);
    if (r.pages) {
        ASSERT_EQ(int(job.pages.size()), r.pages);
    }
    for (const FormText& t : r.forms) {
        ASSERT_LT(size_t(t.page), job.pages.size());
        EXPECT_EQ(textAt(job.pages[size_t(t.page)], t.field, t.form, r.drawings), t.text)
            << "page " << t.page << " form " << t.form << " field " << t.field;
    }
    for (const ItemText& t : r.items) {
        ASSERT_FALSE(job.pages.empty());
        // A negative page means the last one, the totals page of a copy, so a case needn't know
        // how many pages come before it.
        const print::PrintPage& page = t.page < 0 ? job.pages.back() : job.pages.at(size_t(t.page));
        EXPECT_EQ(page.items.at(size_t(t.item)).text, t.text) << "page " << t.page << " item " << t.item;
    }
    if (r.more) r.more(*this, job);
}

// The checks without a payee come after those without a record, because they leave the payee
// screen past its last payee. `more` gets the screens in that state.
void FormPrintFixture::expectNoRecordCase(const NoRecordCase& c) {
    auto& screen = payeeScreen(101);
    f1099::AmountScreen* amounts = expectNothingWithoutACurrentRecord(screen, c.buttons, c.title);
    ASSERT_NE(amounts, nullptr);
    // The buttons that find the record missing before their question.
    if (!c.untitled.empty()) expectNothingWithoutACurrentRecord(screen, c.untitled, QString());
    // Without a current payee, no page with the payer block alone.
    if (!c.withoutPayee.empty()) expectNothingWithoutACurrentPayee(screen, c.withoutPayee);
    if (c.more) c.more(*this, screen, *amounts);
}

// The runs must still print payer 1, for whom the screen was opened, although payer 2 is current
// by then.
void FormPrintFixture::expectGivenPayerCase(const GivenPayerCase& c) {
    for (const QString& sql : c.sql) exec(sql);
    auto& screen = payerScreen(1);
    currentPayer(2);  // the payer screen moved on after the print form opened
    for (const PayerRun& r : c.runs) expectPayerRun(screen, r);
}

void FormPrintFixture::expectCopyTextsCase(const std::vector<PayerRun>& runs) {
    auto& screen = payerScreen();
    for (const PayerRun& r : runs) expectPayerRun(screen, r);
}

// The statement puts the amount in place before the screen opens. Each run must answer its usual
// questions, show the message and print nothing; `jobs` is checked once, after all runs.
void FormPrintFixture::expectNullAmountCase(const NullAmountCase& c) {
    exec(c.sql);
    auto& screen = payerScreen();
    for (const NullAmountCase::Run& r : c.runs) {
        SCOPED_TRACE(r.copy);
        ScriptedDialogs d;
        departmentAndOriginals(d);
        copyPrompt(d, r.copy, r.yes);
        d.message(r.message, mb::OK);
        button(screen, r.copy).click();
    }
    EXPECT_TRUE(jobs.empty());
}

// Checks the totals page completely: a field the case doesn't list must hold a single space, so a
// total appearing in the wrong field fails as well.
void FormPrintFixture::expectTotalsCase(const TotalsCase& c) {
    for (const QString& sql : c.sql) exec(sql);
    auto& screen = payerScreen();
    for (const TotalsCase::Run& r : c.runs) {
        SCOPED_TRACE("copy " + std::to_string(r.copy));
        const print::PrintJob& job = printPayerCopy(screen, r.copy, r.yes);
        ASSERT_FALSE(job.pages.empty());
        const print::PrintPage& t = job.pages.back();
        ASSERT_EQ(int(t.items.size()), c.count);
        const std::map<int, QString> expected(r.texts.begin(), r.texts.end());
        // A map keeps one text for each field, so a smaller map shows that the case lists a field
        // twice.
        EXPECT_EQ(expected.size(), r.texts.size()) << "a field given twice";
        for (int field = 0; field < c.count; ++field) {
            const auto e = expected.find(field);
            EXPECT_EQ(totalAt(t, field), e == expected.end() ? QStringLiteral(" ") : e->second) << "field " << field;
        }
    }
}

// Prints Form 1096 once as the case describes it and then once more for each run. Statements of
// the runs add up in the database, while the expected texts start afresh from the first page each
// time.
void FormPrintFixture::expectForm1096Case(const Form1096Case& c) {
    for (const QString& sql : c.sql) exec(sql);
    auto& screen = payerScreen();
    const QString prompt = c.prompt.isEmpty() ? form_.prompt : c.prompt;
    const auto print1096 = [&](const QString& department = QString(), bool originals = true) -> const print::PrintJob& {
        jobs.clear();
        {
            ScriptedDialogs d;
            departmentAndOriginalsOf(d, prompt, department, originals,
                                     c.originalsForm.isEmpty() ? form_.originalsForm : c.originalsForm,
                                     prompt == form_.prompt ? form_.departmentForm : QString());
            screen.DMWin5.click();
        }
        return onlyJob();
    };
    expect1096(print1096(), c.page);
    for (const Form1096Case::Run& r : c.runs) {
        SCOPED_TRACE((r.department.isEmpty() ? std::string("all departments") : r.department.toStdString()) +
                     (r.originals ? ", originals" : ", corrected forms"));
        for (const QString& sql : r.sql) exec(sql);
        Expected1096 e = c.page;
        // The changes replace texts by field number, counted from 0, and leave the rest as on the
        // first page.
        for (const auto& [field, text] : r.changes) e.texts.at(size_t(field)) = text;
        expect1096(print1096(r.department, r.originals), e);
    }
}

// Hands the check of texts, font sizes and single places to expectPayeeCopies, which calls it
// after the general placement check has passed the item count.
void FormPrintFixture::expectPayeeCopiesCase(const PayeeCopiesCase& c) {
    auto& screen = payeeScreen(c.payeeNo, c.index);
    ASSERT_EQ(int(c.texts.size()), c.how.count) << "a text for every field";
    const std::map<int, double> sizes(c.fontSizes.begin(), c.fontSizes.end());
    const auto check = [&](const PayeeCopy& copy, const print::PrintPage& p) {
        const int drawings = copy.copy == 2 && c.runs.secondDy != 0 ? 2 : 1;
        const auto item = [&](int field, int image = 0) -> const print::PrintItem& {
            // For a page drawn twice, `image` 0 is the first drawing and 1 the second: with fields
            // from 1, field 4 has them at items 6 and 7.
            return p.items.at(size_t((field - c.how.first) * drawings + image));
        };
        for (int field = c.how.first; field < c.how.first + c.how.count; ++field) {
            // Starts from the text common to all copies; an entry for this copy and field replaces
            // it, the last one if there are several.
            QString text = c.texts.at(size_t(field - c.how.first));
            for (const CopyText& t : c.copyTexts)
                if (t.copy == copy.copy && t.field == field) text = t.text;
            EXPECT_EQ(item(field).text, text) << "field " << field;
            const auto size = sizes.find(field);
            EXPECT_DOUBLE_EQ(item(field).fontSize, size == sizes.end() ? 10 : size->second) << "field " << field;
        }
        for (const FieldPlace& f : c.places) {
            // Copy 0 in a place applies to each copy.
            if (f.copy && f.copy != copy.copy) continue;
            const print::PrintItem& it = item(f.field, f.image);
            const auto expectAt = [&](double at, double want, double tolerance, const char* what) {
                // NaN marks an edge the case says nothing about, so a place can check the left
                // edge or the top alone.
                if (std::isnan(want)) return;
                if (tolerance == 0) {
                    EXPECT_DOUBLE_EQ(at, want) << what << " of field " << f.field;
                } else {
                    EXPECT_NEAR(at, want, tolerance) << what << " of field " << f.field;
                }
            };
            expectAt(it.left, f.left, f.leftTolerance, "the left edge");
            expectAt(it.top, f.top, f.tolerance, "the top");
        }
    };
    expectPayeeCopies(screen, c.copies, c.templateFile, c.how, c.runs, check);
    if (c.form1096) expect1096(printPayee1096(screen), *c.form1096, true);
    if (c.more) c.more(*this, screen);
}

// Both lists must have runs, or the case would pass without having looked at one kind of print.
// The payee's screen is opened again for each run, since payee and record may differ.
void FormPrintFixture::expectZipCase(const ZipCase& c) {
    EXPECT_FALSE(c.payerRuns.empty()) << "a per-payer run";
    EXPECT_FALSE(c.payeeRuns.empty()) << "a per-payee run";
    for (const QString& sql : c.sql) exec(sql);
    auto& payer = payerScreen();
    for (const PayerRun& r : c.payerRuns) expectPayerRun(payer, r);
    for (const PayeeRun& r : c.payeeRuns) {
        SCOPED_TRACE("payee " + std::to_string(r.payeeNo) + " copy " + std::to_string(r.copy));
        auto& screen = payeeScreen(r.payeeNo, r.index);
        const print::PrintJob& job = printPayeeCopy(screen, r.copy, r.yes);
        for (const FormText& t : r.forms) {
            ASSERT_LT(size_t(t.page), job.pages.size());
            EXPECT_EQ(textAt(job.pages[size_t(t.page)], t.field, t.form, r.drawings), t.text)
                << "page " << t.page << " form " << t.form << " field " << t.field;
        }
    }
}

}  // namespace tw::test
