#include "W2PrintRuns.h"

#include "platform/core/VbError.h"
#include "platform/db/Connection.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "platform/vb/Vb.h"
#include "printing/EngineJob.h"
#include "printing/PrintPrompts.h"
#include "printing/PrintRun.h"
#include "shell/ScreenNames.h"
#include "w2/W2Boxes.h"
#include "w2/entry/CurrentRecords.h"
#include "w2/print/W2FourUp.h"
#include "w2/print/W3Layout.h"
#include "w2/print/W3Prompts.h"

#include <algorithm>
#include <vector>

namespace tw::w2 {

using printing::EngineJob;
using printing::PrintErrorWording;

namespace {

using printing::currentRow;


const QString kNoW2Title = QStringLiteral("Print This Employee's Form W-2");
const QString kNoW2Text =
    QStringLiteral("There is no current Form W-2 to print. Show the employee's W-2 on the W-2 amount screen and try again.");

}  // namespace

W2Record readOnScreenW2() {
    W2Record w2;
    w2.employer = readEmployer(currentRow(shell::rowSourceOf<CurrentEmployer>(), screens::frmEmployersDE));
    w2.employee = readEmployee(currentRow(shell::rowSourceOf<CurrentEmployee>(), screens::frmEmployeesDE));
    const db::Recordset& row = currentRow(shell::rowSourceOf<CurrentW2>(), screens::frmW2DollarsDE);
    // Box 13 from the employee screen's check boxes as they show.
    ui::Forms::find<CurrentEmployee>()->shownBox13(w2.employee);

    // The rows as they stand first: a row its screen would not have stored,
    // or a W-2 of another employer's employee, prints nothing.
    W2Amounts a = readW2Amounts(row);
    const QString employer = employerRecordName(w2.employer);
    const QString employee = employer + QStringLiteral(", ") + employeeRecordName(w2.employee);
    requireStored(w2.employer.refused, employer, employerRules().screen);
    requireStored(w2.employee.refused, employee, employeeRules().screen);
    requireStored(a.refused, employee + QStringLiteral(", ") + w2RecordName(a), w2AmountRules().screen);
    requireW2UnderItsEmployee(w2.employer, w2.employee, a);

    // The amounts as the W-2 amount screen shows them; box 14 from its row.
    ui::Forms::find<CurrentW2>()->shownW2(a);
    w2.amounts = a;
    return w2;
}

namespace {

// The common frame of the per-employee prints: read the W-2, ask for the
// control number, compose; no current W-2 is reported and prints nothing.
// No current W-2 is told in words, and nothing prints.
bool reportNoCurrentW2(const VbError& e) {
    if (e.number() != err::NoCurrentRecord) return false;
    ui::MsgBox(kNoW2Text, ui::mb::OKOnly | ui::mb::Exclamation, kNoW2Title);
    return true;
}

template <class Compose>
void printOnScreen(Compose compose, PrintErrorWording wording = PrintErrorWording::ForCaseEquals) {
    printing::runPrint(
        wording, 0,
        [&](int& caseNo) {
            const W2Record w2 = readOnScreenW2();
            const QString controlNo = printing::askControlNumber();
            compose(w2, controlNo, caseNo);
        },
        reportNoCurrentW2);
}

}  // namespace

void printOnScreenCopy(print::DMWin& engine, W2Copy copy) {
    printOnScreen([&](const W2Record& w2, const QString& controlNo, int& caseNo) {
        const printing::FormLayout& layout = w2Layout(W2Routine::OneEmployeeADOne);
        const printing::CopyLayout& c = layout.copy(int(copy));
        EngineJob job(engine);
        job.begin(c.jobTitle, QStringLiteral("Page1"));
        // A one-page job keeps the page name of its setup.
        printing::startFormPage(job, layout, c, QString());
        printing::drawItems(job, layOutW2(W2Routine::OneEmployeeADOne, copy, w2, controlNo), caseNo);
        job.finish();
    });
}

void printOnScreenCopies2BC(print::DMWin& engine) {
    printOnScreen([&](const W2Record& w2, const QString& controlNo, int& caseNo) {
        const printing::FormLayout& layout = w2Layout(W2Routine::OneEmployee2BC);
        EngineJob job(engine);
        job.begin(layout.copy(int(W2Copy::Two)).jobTitle);
        int page = 0;
        for (W2Copy copy : {W2Copy::Two, W2Copy::B, W2Copy::C}) {
            caseNo = 0;
            printing::startFormPage(job, layout, layout.copy(int(copy)), printing::pageName(++page));
            printing::drawItems(job, layOutW2(W2Routine::OneEmployee2BC, copy, w2, controlNo), caseNo);
        }
        job.finish();
    });
}

namespace {

// The employer of an all-employee run, as its rows stand: one the employer
// screen stores, whose W-2s all stand under its own employees, so that the
// run prints and sums the W-2s every other run reads; else the run stops
// before it prints anything.
void requireEmployerRows(const ui::DataControl& w2s, const W2Employer& employer) {
    requireStored(employer.refused, employerRecordName(employer), employerRules().screen);
    db::Database db(db::Connection::shared(w2s.DatabaseName()));
    requireW2sUnderTheirEmployees(db, employer);
}

// The walk over the employer's employees (in Data1's order) and each one's
// W-2 rows in Data2's order: `each` receives every W-2 that passes the
// department filter. A row that holds what its screen does not store stops
// the run, and so does a W-2 row of Data2 whose employee Data1 does not hold.
template <class Each>
void walkW2s(ui::DataControl& employees, ui::DataControl& w2s, const QString& department, const W2Employer& employer,
             Each each) {
    W2Employee employee;
    const QString record = employerRecordName(employer);
    printing::walkChildren(
        employees.Recordset(), w2s.Recordset(), QStringLiteral("EmployeeNo"),
        [&](const db::Recordset& people) {
            employee = readEmployee(people);
            requireStored(employee.refused, record + QStringLiteral(", ") + employeeRecordName(employee),
                          employeeRules().screen);
            return matchesDepartment(employee.departmentNo, department);
        },
        [&](const db::Recordset&, const db::Recordset& rows) {
            W2Amounts amounts = readW2Amounts(rows);
            requireStored(amounts.refused,
                          record + QStringLiteral(", ") + employeeRecordName(employee) + QStringLiteral(", ") +
                              w2RecordName(amounts),
                          w2AmountRules().screen);
            each(employee, amounts);
        },
        [&](const db::Recordset& rows) {
            refuseW2WithoutItsEmployee(record, rows.value(QStringLiteral("RecordNo")).toLong(),
                                       rows.value(QStringLiteral("EmployeeNo")).toLong());
        });
}

// The amount columns of one W-2 of the all-employee run, each with the field
// that prints it (0: none) and the box total it adds to (0: none).
struct PrintedAmount {
    QString column;
    int field;
    int total;
};

std::vector<PrintedAmount> printedAmounts(const W2Record& w2) {
    const W2Amounts& a = w2.amounts;
    // A line that carries a private plan number prints no local tax.
    const bool planNumber[2] = {lineATakesPlanNumber(w2), lineBTakesPlanNumber(w2)};
    std::vector<PrintedAmount> p;
    for (const W2Box& b : w2Boxes()) {
        if (b.kind != BoxKind::Amount) continue;
        int field = b.printed.twoUp;
        // A box 14 amount prints only beside a description.
        if (b.printedAs == PrintedAs::Box14Amount && vb::Trim(a.box14Description[b.line]).isEmpty()) field = 0;
        if (b.printedAs == PrintedAs::LocalTaxOrPlan && planNumber[b.line]) field = 0;
        const bool sums = b.totalUse != TotalUse::Deferred || isDeferredCompensationCode(a.box12[b.line].code);
        p.push_back({QString::fromLatin1(b.column), field, sums ? b.total : 0});
    }
    return p;
}

// The case at which a W-2 whose amounts hold no value stops the run: the first
// of its items, in drawing order, that prints such an amount, else the lowest
// box total that sums one; 0 when every amount holds a value.
int caseWithoutValue(const W2Record& w2, const std::vector<W2Item>& items) {
    if (w2.amounts.amountsWithoutValue.isEmpty()) return 0;
    std::vector<int> fields;
    int total = 0;
    for (const PrintedAmount& p : printedAmounts(w2)) {
        if (w2.amounts.holdsValue(p.column)) continue;
        if (p.field) fields.push_back(p.field);
        if (p.total && (!total || p.total < total)) total = p.total;
    }
    for (const W2Item& it : items)
        if (std::find(fields.begin(), fields.end(), it.field) != fields.end()) return it.field;
    return total;
}

const W2Employer currentEmployer() {
    return readEmployer(currentRow(shell::rowSourceOf<CurrentEmployer>(), screens::frmEmployersDE));
}

// Between items and totals the error message names this case.
constexpr int OutsideItems = 31;

}  // namespace

void printAllCopy(print::DMWin& engine, ui::DataControl& employees, ui::DataControl& w2s, W2Copy copy) {
    printing::runPrint(PrintErrorWording::ForCase, OutsideItems, [&](int& caseNo) {
        const printing::FormLayout& layout = w2Layout(W2Routine::AllEmployeesADOne);
        const printing::CopyLayout& c = layout.copy(int(copy));
        W2Totals totals;
        W2Record w2;
        w2.employer = currentEmployer();
        requireEmployerRows(w2s, w2.employer);
        EngineJob job(engine);
        job.begin(c.jobTitle);

        std::optional<printing::StateChoice> state;
        if (copy == W2Copy::One) {
            const CurrentEmployer* er = ui::Forms::find<CurrentEmployer>();
            state = printing::askStateAndLocality(er ? er->shownState() : QString());
            if (!state) return;
        }
        const QString department = printing::askDepartment();
        const QString controlNo = printing::askControlNumber();

        printing::Pager pager(layout.sheet, c.slotsPerForm);
        walkW2s(employees, w2s, department, w2.employer, [&](const W2Employee& employee, const W2Amounts& amounts) {
            if (state && !matchesStateFilter(amounts, state->state, state->locality)) return;
            w2.employee = employee;
            w2.amounts = amounts;
            if (pager.startsPage()) printing::startFormPage(job, layout, c, printing::pageName(pager.page()));
            const std::vector<W2Item> items = layOutW2(W2Routine::AllEmployeesADOne, copy, w2, controlNo, pager.slot());
            // An amount without a value stops the run; the job is never finished.
            if (const int at = caseWithoutValue(w2, items)) {
                caseNo = at;
                throw VbError(err::InvalidUseOfNull, VbError::describe(err::InvalidUseOfNull),
                              screens::frmPrintAllW2);
            }
            printing::drawItems(job, items, caseNo);
            caseNo = OutsideItems;
            totals.add(amounts);
            pager.advance();
        });

        // The totals page always starts a sheet of its own.
        printing::startFormPage(job, layout, c, printing::pageName(pager.ownPage()));
        printing::drawItems(job, layOutTotalsPage(W2Routine::AllEmployeesADOne, copy, w2.employer, totals, controlNo),
                            caseNo);
        caseNo = OutsideItems;
        printing::moveToFirstRows(employees, w2s);
        job.finish();
    });
}

void printAllCopies2BC(print::DMWin& engine, ui::DataControl& employees, ui::DataControl& w2s) {
    printing::runPrint(PrintErrorWording::CaseEquals, 0, [&](int& caseNo) {
        const printing::FormLayout& layout = w2Layout(W2Routine::AllEmployees2BC);
        W2Totals totals;
        W2Record w2;
        w2.employer = currentEmployer();
        requireEmployerRows(w2s, w2.employer);
        EngineJob job(engine);
        job.begin(layout.copy(int(W2Copy::Two)).jobTitle);
        const QString department = printing::askDepartment();
        const QString controlNo = printing::askControlNumber();

        int page = 0;
        walkW2s(employees, w2s, department, w2.employer, [&](const W2Employee& employee, const W2Amounts& amounts) {
            w2.employee = employee;
            w2.amounts = amounts;
            for (W2Copy copy : {W2Copy::Two, W2Copy::B, W2Copy::C}) {
                printing::startFormPage(job, layout, layout.copy(int(copy)), printing::pageName(++page));
                const std::vector<W2Item> items = layOutW2(W2Routine::AllEmployees2BC, copy, w2, controlNo);
                // An amount without a value stops the run, as on Copies A,
                // D and 1; the job is never finished.
                if (const int at = caseWithoutValue(w2, items)) {
                    caseNo = at;
                    throw VbError(err::InvalidUseOfNull, VbError::describe(err::InvalidUseOfNull),
                                  screens::frmPrintAllW2);
                }
                printing::drawItems(job, items, caseNo);
            }
            caseNo = 0;
            totals.add(amounts);
        });

        printing::startFormPage(job, layout, layout.copy(int(W2Copy::Two)), printing::pageName(++page));
        printing::drawItems(job, layOutTotalsPage(W2Routine::AllEmployees2BC, W2Copy::Two, w2.employer, totals, controlNo),
                            caseNo);
        caseNo = 0;
        printing::moveToFirstRows(employees, w2s);
        job.finish();
    });
}

// ---------------------------------------------------------------------------
// The condensed four-up copies and Form W-3

namespace {

// A W-2 that prints or sums an amount without a value stops the run; the
// job is never finished. `unused` names the columns the run neither prints
// nor sums.
void requireAmountValues(const W2Amounts& a, const QStringList& unused = {}) {
    for (const QString& column : a.amountsWithoutValue)
        if (!unused.contains(column))
            throw VbError(err::InvalidUseOfNull, VbError::describe(err::InvalidUseOfNull) + QStringLiteral(": ") + column,
                          screens::frmPrintAllW2);
}

// The amounts whose totals the W-3 does not print (box 14, the benefits).
const QStringList kNotOnW3 = [] {
    QStringList c;
    for (const W2Box& b : w2Boxes())
        if (b.kind == BoxKind::Amount && !w3PrintsTotalOf(b)) c << QLatin1String(b.column);
    return c;
}();

// The state ID answer offered: the employer's state, two blanks, its state ID.
QString stateIdDefault(const W2Employer& e) { return e.state + QStringLiteral("  ") + e.stateId; }

// The W-3 page, composed and printed.
void printW3Page(EngineJob& job, W3Routine r, W3Version v, const W2Employer& employer, const W3Page& page,
                 int& caseNo) {
    const printing::CopyLayout& c = w3CopyLayout(r, v);
    caseNo = OutsideItems;
    job.startPage(printing::pageName(1), w3Template(), c.pictures, W3FontSize);
    printing::drawItems(job, layOutW3(r, v, employer, page), caseNo);
    caseNo = 54;
}

W3Version askW3Version() { return askBlackAndWhiteW3() ? W3Version::BlackWhite : W3Version::Red; }

}  // namespace

void printOnScreenFourUp(print::DMWin& engine) {
    printOnScreen(
        [&](const W2Record& w2, const QString& controlNo, int& caseNo) {
            const printing::FormLayout& layout = fourUpLayout(FourUpRoutine::OneW2);
            const printing::CopyLayout& c = layout.copies.front();
            EngineJob job(engine);
            job.begin(c.jobTitle, printing::pageName(1));
            printing::startFormPage(job, layout, c, printing::pageName(1));
            printing::drawItemsInEverySlot(job, layOutFourUp(FourUpRoutine::OneW2, w2, controlNo), caseNo,
                                           layout.sheet);
            job.finish();
        },
        PrintErrorWording::AtThenCase);
}

void printAllFourUp(print::DMWin& engine, ui::DataControl& employees, ui::DataControl& w2s) {
    printing::runPrint(PrintErrorWording::ForCase, OutsideItems, [&](int& caseNo) {
        const printing::FormLayout& layout = fourUpLayout(FourUpRoutine::AllW2s);
        const printing::CopyLayout& c = layout.copies.front();
        W2Totals totals;
        W2Record w2;
        w2.employer = currentEmployer();
        requireEmployerRows(w2s, w2.employer);
        EngineJob job(engine);
        job.begin(c.jobTitle, printing::pageName(1));
        const QString department = printing::askDepartment();
        const QString controlNo = printing::askControlNumber();

        walkW2s(employees, w2s, department, w2.employer, [&](const W2Employee& employee, const W2Amounts& amounts) {
            w2.employee = employee;
            w2.amounts = amounts;
            requireAmountValues(amounts);
            printing::startFormPage(job, layout, c, printing::pageName(totals.records + 1));
            printing::drawItemsInEverySlot(job, layOutFourUp(FourUpRoutine::AllW2s, w2, controlNo), caseNo,
                                           layout.sheet);
            caseNo = OutsideItems;
            totals.add(amounts);
        });

        // The totals page: the upper left form alone, over the two-up template.
        job.startPage(printing::pageName(totals.records + 1), W2PageTemplate, c.pictures, FourUpFontSize);
        printing::drawItems(job, layOutFourUpTotals(w2.employer, totals, controlNo), caseNo);
        caseNo = OutsideItems;
        printing::moveToFirstRows(employees, w2s);
        job.finish();
    });
}

void printOnScreenW3(print::DMWin& engine) {
    printing::runPrint(
        PrintErrorWording::AtThenCase, OutsideItems,
        [&](int& caseNo) {
            // The W-2 first: without one there is nothing to transmit.
            const W2Record w2 = readOnScreenW2();
            const W3Version version = askW3Version();
            const std::optional<QString> state = askW3StateId(stateIdDefault(w2.employer));
            if (!state) return;
            W3Page page;
            page.stateAnswer = *state;
            EngineJob job(engine);
            job.begin(w3CopyLayout(W3Routine::OneW2, version).jobTitle);
            page.controlNo = printing::askControlNumber();
            if (w2.employer.thirdPartySickPayer) {
                const std::optional<SickPayAmounts> sickPay = askSickPay();
                if (!sickPay) return;
                page.sickPay = sickPay->amount;
                page.sickPayTax = sickPay->tax;
            }
            page.totals.add(w2.amounts);
            printW3Page(job, W3Routine::OneW2, version, w2.employer, page, caseNo);
            job.finish();
        },
        reportNoCurrentW2);
}

QString noW2sForW3Text() {
    return QStringLiteral("There are no W-2 records to be printed for this employer at this time. Employee dollar "
                          "amounts have not yet been entered.");
}

void printEmployerW3(print::DMWin& engine, ui::DataControl& employees, ui::DataControl& w2s) {
    printing::runPrint(PrintErrorWording::AtCaseEquals, OutsideItems, [&](int& caseNo) {
        const W3Version version = askW3Version();
        const W2Employer employer = currentEmployer();
        requireEmployerRows(w2s, employer);
        // Rows deleted since the screen opened leave nothing to transmit.
        if (employees.Recordset().RecordCount() == 0 || w2s.Recordset().RecordCount() == 0) {
            ui::MsgBox(noW2sForW3Text(), ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Print Form W-3"));
            return;
        }
        const std::optional<QString> state = askW3StateId(stateIdDefault(employer));
        if (!state) return;
        W3Page page;
        page.stateAnswer = *state;
        EngineJob job(engine);
        job.begin(w3CopyLayout(W3Routine::Employer, version).jobTitle);
        const std::optional<QString> department = askW3Department();
        if (!department) return;
        page.controlNo = printing::askControlNumber(QStringLiteral("Form W-3"));
        if (employer.thirdPartySickPayer) {
            const std::optional<SickPayAmounts> sickPay = askSickPay();
            if (!sickPay) return;
            page.sickPay = sickPay->amount;
            page.sickPayTax = sickPay->tax;
        }
        page.totals = employerW2Totals(employees, w2s, *department, employer);
        printW3Page(job, W3Routine::Employer, version, employer, page, caseNo);
        printing::moveToFirstRows(employees, w2s);
        job.finish();
    });
}

W2Totals employerW2Totals(ui::DataControl& employees, ui::DataControl& w2s, const QString& department,
                          const W2Employer& employer) {
    W2Totals totals;
    walkW2s(employees, w2s, department, employer, [&](const W2Employee&, const W2Amounts& amounts) {
        requireAmountValues(amounts, kNotOnW3);
        totals.add(amounts);
    });
    return totals;
}

}  // namespace tw::w2
