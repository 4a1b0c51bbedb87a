#include "W2PrintRuns.h"

#include "platform/core/VbError.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "platform/vb/Vb.h"
#include "printing/EngineJob.h"
#include "printing/PrintPrompts.h"
#include "w2/entry/EmployeeScreen.h"
#include "w2/entry/EmployerScreen.h"
#include "w2/entry/W2DollarsScreen.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace tw::w2 {

using printing::EngineJob;
using printing::PrintErrorWording;

namespace {

[[noreturn]] void raiseNoCurrentRow(const QString& where) {
    throw VbError(err::NoCurrentRecord, VbError::describe(err::NoCurrentRecord), where);
}

// The record set of a screen's data source standing on a row.
const db::Recordset& currentRow(ui::DataControl* data, const QString& where) {
    if (!data || !data->hasRecordset()) raiseNoCurrentRow(where);
    const db::Recordset& rs = data->Recordset();
    if (rs.AbsolutePosition() < 0) raiseNoCurrentRow(where);
    return rs;
}

QStringList picturesOf(W2Copy c) {
    // Copy A names no picture first, then its own (none on the red form).
    if (isCopyA(c)) return {QString(), copyPicture(c)};
    return {copyPicture(c)};
}

// Draws laid-out items; `caseNo` follows the field being drawn.
void draw(EngineJob& job, const std::vector<W2Item>& items, int& caseNo) {
    for (const W2Item& it : items) {
        caseNo = it.field;
        job.item(it.item);
    }
}

// Both data sources back on their first rows (one without rows is not moved).
void moveToFirstRows(ui::DataControl& a, ui::DataControl& b) {
    for (ui::DataControl* d : {&a, &b}) {
        db::Recordset& rs = d->Recordset();
        if (rs.RecordCount() > 0) rs.MoveFirst();
    }
}

const QString kNoW2Title = QStringLiteral("Print This Employee's Form W-2");
const QString kNoW2Text =
    QStringLiteral("There is no current Form W-2 to print. Show the employee's W-2 on the W-2 amount screen and try again.");

}  // namespace

W2Record readOnScreenW2() {
    auto* er = ui::Forms::find<frmEmployersDE>();
    auto* ee = ui::Forms::find<frmEmployeesDE>();
    auto* wd = ui::Forms::find<frmW2DollarsDE>();
    W2Record w2;
    w2.employer = readEmployer(currentRow(er ? &er->datEmployers : nullptr, screens::frmEmployersDE));
    w2.employee = readEmployee(currentRow(ee ? &ee->datEmployees : nullptr, screens::frmEmployeesDE));
    const db::Recordset& row = currentRow(wd ? &wd->datW2Dollars : nullptr, screens::frmW2DollarsDE);
    // Box 13 from the employee screen's check boxes as they show.
    ee->shownBox13(w2.employee);

    // The amounts as the W-2 amount screen shows them; box 14 from its row.
    W2Amounts a = readW2Amounts(row);
    wd->shownW2(a);
    w2.amounts = a;
    return w2;
}

QString oneEmployeeJobTitle(W2Copy c) {
    switch (c) {
    case W2Copy::ABlackWhite: return QStringLiteral("Print laser generated Black & White Copy A of Form W-2 - 2 Up format");
    case W2Copy::ARed: return QStringLiteral("Print Federal Red Copy A of Form W-2 - 2 Up format");
    case W2Copy::D: return QStringLiteral("Print Employer's Copy D of Form W-2 - 2 Up format");
    case W2Copy::One: return QStringLiteral("Print State, City, or Local Copy 1 of Form W-2 - 2 Up format");
    default: return QStringLiteral("Print Employee's Copies B, 2 and C of Form W-2 - 2 Up format");
    }
}

QString allEmployeesJobTitle(W2Copy c) {
    switch (c) {
    case W2Copy::ABlackWhite:
        return QStringLiteral("Print Form W-2 Federal Copy A - 2 Up format. Using laser generated black & white Copy A.");
    case W2Copy::ARed:
        return QStringLiteral("Print Form W-2 Federal Copy A - 2 Up format. NOTE: Preprinted red form(s) required.");
    case W2Copy::D: return QStringLiteral("Print Employer's Copy D of Form W-2 - 2 Up format");
    case W2Copy::One: return QStringLiteral("Print Form W-2 Copy 1 For State, City or Local Tax Dept. - 2 Up format");
    default: return QStringLiteral("Print Employees' Copies B, C, & 2 of Form W-2 - 2 Up format");
    }
}

namespace {

// The common frame of the per-employee prints: read the W-2, ask for the
// control number, compose; no current W-2 is reported and prints nothing.
template <class Compose>
void printOnScreen(Compose compose) {
    ui::HourglassScope hourglass;
    int caseNo = 0;
    try {
        const W2Record w2 = readOnScreenW2();
        const QString controlNo = printing::askControlNumber();
        compose(w2, controlNo, caseNo);
    } catch (const VbError& e) {
        if (e.number() == err::NoCurrentRecord) ui::MsgBox(kNoW2Text, ui::mb::OKOnly | ui::mb::Exclamation, kNoW2Title);
        else printing::showPrintError(e, caseNo, PrintErrorWording::ForCaseEquals);
    }
}

}  // namespace

void printOnScreenCopy(print::DMWin& engine, W2Copy copy) {
    printOnScreen([&](const W2Record& w2, const QString& controlNo, int& caseNo) {
        EngineJob job(engine);
        job.begin(oneEmployeeJobTitle(copy), QStringLiteral("Page1"));
        // A one-page job keeps the page name of its setup.
        job.startPage(QString(), W2PageTemplate, picturesOf(copy), W2FontSize);
        draw(job, layOutW2(W2Routine::OneEmployeeADOne, copy, w2, controlNo), caseNo);
        job.finish();
    });
}

void printOnScreenCopies2BC(print::DMWin& engine) {
    printOnScreen([&](const W2Record& w2, const QString& controlNo, int& caseNo) {
        EngineJob job(engine);
        job.begin(oneEmployeeJobTitle(W2Copy::Two));
        int page = 0;
        for (W2Copy copy : {W2Copy::Two, W2Copy::B, W2Copy::C}) {
            caseNo = 0;
            job.startPage(printing::pageName(++page), W2PageTemplate, picturesOf(copy), W2FontSize);
            draw(job, layOutW2(W2Routine::OneEmployee2BC, copy, w2, controlNo), caseNo);
        }
        job.finish();
    });
}

namespace {

// The walk over the employer's employees (in Data1's order) and each one's
// W-2 rows in Data2's order: `each` receives every W-2 that passes the
// department filter. Data2's rows are grouped by employee number in one pass
// first, so that a large employer is not searched once per employee.
template <class Each>
void walkW2s(ui::DataControl& employees, ui::DataControl& w2s, const QString& department, Each each) {
    db::Recordset& people = employees.Recordset();
    db::Recordset& rows = w2s.Recordset();
    if (people.RecordCount() == 0) return;
    QHash<qint64, std::vector<db::Recordset::BookmarkType>> rowsOf;
    if (rows.RecordCount() > 0)
        for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext())
            rowsOf[rows.value(QStringLiteral("EmployeeNo")).toLong()].push_back(rows.Bookmark());
    for (people.MoveFirst(); !people.Eof(); people.MoveNext()) {
        const auto found = rowsOf.constFind(people.value(QStringLiteral("EmployeeNo")).toLong());
        if (found == rowsOf.constEnd()) continue;
        const W2Employee employee = readEmployee(people);
        if (!matchesDepartment(employee.departmentNo, department)) continue;
        for (db::Recordset::BookmarkType b : *found) {
            rows.setBookmark(b);
            each(employee, readW2Amounts(rows));
        }
    }
    people.MoveLast();
}

// The amount columns of one W-2 of the all-employee run, each with the field
// that prints it (0: none) and the box total it adds to (0: none).
struct PrintedAmount {
    QString column;
    int field;
    int total;
};

std::vector<PrintedAmount> printedAmounts(const W2Record& w2) {
    std::vector<PrintedAmount> p = {
        {QStringLiteral("FedWages"), 2, 1},       {QStringLiteral("FITWH"), 3, 2},
        {QStringLiteral("SSWages"), 5, 3},        {QStringLiteral("SSTax"), 6, 4},
        {QStringLiteral("MedicareWages"), 9, 5},  {QStringLiteral("MedicareTax"), 10, 6},
        {QStringLiteral("SSTips"), 13, 7},        {QStringLiteral("AllocatedTips"), 14, 8},
        {QStringLiteral("AdvEIC"), 16, 9},        {QStringLiteral("DependentCare"), 17, 10},
        {QStringLiteral("NonQualPlans"), 19, 11}, {QStringLiteral("Benefits"), 0, 12},
    };
    const int box12Fields[4] = {24, 27, 29, 38};
    const int box14Totals[4] = {14, 15, 26, 27};
    for (int i = 0; i < 4; ++i) {
        const W2Amounts& a = w2.amounts;
        p.push_back({QStringLiteral("Box13Amt%1").arg(i + 1), box12Fields[i],
                     isDeferredCompensationCode(a.box12[i].code) ? 13 : 0});
        // A box 14 amount prints only beside a description.
        p.push_back({QStringLiteral("Box14Amt%1").arg(i + 1), vb::Trim(a.box14Description[i]).isEmpty() ? 0 : 30 + i,
                     box14Totals[i]});
    }
    // Lines A and B; a line that carries a private plan number prints no local tax.
    const bool planNumber[2] = {lineATakesPlanNumber(w2), lineBTakesPlanNumber(w2)};
    for (int l = 0; l < 2; ++l) {
        const QChar x = l == 0 ? QLatin1Char('A') : QLatin1Char('B');
        const int f = 39 + 7 * l;
        const int t = 17 + 5 * l;
        p.push_back({QStringLiteral("Box17%1").arg(x), f + 2, t});
        p.push_back({QStringLiteral("Box18%1").arg(x), f + 3, t + 1});
        p.push_back({QStringLiteral("Box20%1").arg(x), f + 5, l == 0 ? 20 : 24});
        p.push_back({QStringLiteral("Box21%1").arg(x), planNumber[l] ? 0 : f + 6, l == 0 ? 21 : 25});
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
    auto* er = ui::Forms::find<frmEmployersDE>();
    return readEmployer(currentRow(er ? &er->datEmployers : nullptr, screens::frmEmployersDE));
}

// Between items and totals the error message names this case.
constexpr int OutsideItems = 31;

}  // namespace

void printAllCopy(print::DMWin& engine, ui::DataControl& employees, ui::DataControl& w2s, W2Copy copy) {
    ui::HourglassScope hourglass;
    int caseNo = OutsideItems;
    try {
        W2Totals totals;
        W2Record w2;
        w2.employer = currentEmployer();
        EngineJob job(engine);
        job.begin(allEmployeesJobTitle(copy));

        std::optional<printing::StateChoice> state;
        if (copy == W2Copy::One) {
            auto* er = ui::Forms::find<frmEmployersDE>();
            state = printing::askStateAndLocality(er ? er->shownState() : QString());
            if (!state) return;
        }
        const QString department = printing::askDepartment();
        const QString controlNo = printing::askControlNumber();

        int page = 0;
        int slot = 0;
        walkW2s(employees, w2s, department, [&](const W2Employee& employee, const W2Amounts& amounts) {
            if (state && !matchesStateFilter(amounts, state->state, state->locality)) return;
            w2.employee = employee;
            w2.amounts = amounts;
            if (slot == 0) job.startPage(printing::pageName(++page), W2PageTemplate, picturesOf(copy), W2FontSize);
            const std::vector<W2Item> items = layOutW2(W2Routine::AllEmployeesADOne, copy, w2, controlNo, slot);
            // An amount without a value stops the run; the job is never finished.
            if (const int at = caseWithoutValue(w2, items)) {
                caseNo = at;
                throw VbError(err::InvalidUseOfNull, VbError::describe(err::InvalidUseOfNull),
                              screens::frmPrintAllW2);
            }
            draw(job, items, caseNo);
            caseNo = OutsideItems;
            totals.add(amounts);
            slot = 1 - slot;
        });

        // The totals page always starts a sheet of its own.
        job.startPage(printing::pageName(++page), W2PageTemplate, picturesOf(copy), W2FontSize);
        draw(job, layOutTotalsPage(W2Routine::AllEmployeesADOne, copy, w2.employer, totals, controlNo), caseNo);
        caseNo = OutsideItems;
        moveToFirstRows(employees, w2s);
        job.finish();
    } catch (const VbError& e) {
        printing::showPrintError(e, caseNo, PrintErrorWording::ForCase);
    }
}

void printAllCopies2BC(print::DMWin& engine, ui::DataControl& employees, ui::DataControl& w2s) {
    ui::HourglassScope hourglass;
    int caseNo = 0;
    try {
        W2Totals totals;
        W2Record w2;
        w2.employer = currentEmployer();
        EngineJob job(engine);
        job.begin(allEmployeesJobTitle(W2Copy::Two));
        const QString department = printing::askDepartment();
        const QString controlNo = printing::askControlNumber();

        int page = 0;
        walkW2s(employees, w2s, department, [&](const W2Employee& employee, const W2Amounts& amounts) {
            w2.employee = employee;
            w2.amounts = amounts;
            for (W2Copy copy : {W2Copy::Two, W2Copy::B, W2Copy::C}) {
                job.startPage(printing::pageName(++page), W2PageTemplate, picturesOf(copy), W2FontSize);
                draw(job, layOutW2(W2Routine::AllEmployees2BC, copy, w2, controlNo), caseNo);
            }
            caseNo = 0;
            totals.add(amounts);
        });

        job.startPage(printing::pageName(++page), W2PageTemplate, picturesOf(W2Copy::Two), W2FontSize);
        draw(job, layOutTotalsPage(W2Routine::AllEmployees2BC, W2Copy::Two, w2.employer, totals, controlNo), caseNo);
        caseNo = 0;
        moveToFirstRows(employees, w2s);
        job.finish();
    } catch (const VbError& e) {
        printing::showPrintError(e, caseNo, PrintErrorWording::CaseEquals);
    }
}

}  // namespace tw::w2
