// Screens and what they read, at a payroll bureau's size:
// - the employee screen opened by the employer screen's Zoom on an employer of
//   50,000 employees reads them once, beside one direct query that reads the
//   same rows with sqlite3;
// - the W-2 report screen and the payee report screen read nothing when they
//   open, and a run reads only the rows it prints (one employer of five with
//   10,000 employees and their W-2s; one payer of five with 10,000 payees),
//   beside a direct program that reads those rows.
// Each side runs in a process of its own; the reads are counted on the
// connection the screens share, through the engine's trace hook.
#include "BenchSupport.h"

#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "f1099/print/PayeeReport.h"
#include "f1099/records/PayerScreen.h"
#include "platform/core/Paths.h"
#include "platform/print/PrintOutput.h"
#include "support/QueryLog.h"
#include "w2/entry/EmployeeScreen.h"
#include "w2/entry/EmployerScreen.h"
#include "w2/listings/EmployeeReports.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <sqlite3.h>

using namespace tw;

namespace {

constexpr int kZoomEmployees = 50000;
constexpr int kOwners = 5;
constexpr int kRowsEach = 10000;

QString inFolder(const QString& folder, const char* name) { return bench::inFolder({folder}, name); }

void exec(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // Without its data the section measures nothing: a miss.
        std::printf("fill: %s: MISSED\n", error);
        ++bench::missed();
    }
    sqlite3_free(error);
    sqlite3_close(db);
}

// Employer 1 with 50,000 employees (the Zoom), employers 2 to 6 with 10,000
// employees and a W-2 each (the reports); payers 1 to 5 with 10,000 payees each.
void fill(const QString& folder) {
    exec(inFolder(folder, "zevudu.mdb"),
         "BEGIN;"
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6) "
         "INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer) "
         "SELECT i, 'EMPLOYER ' || i, '1', printf('%09d', 100000000 + i), 'R' FROM n;"
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
         "INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, LastName, SSN, AddressLine1, City, State, ZipCode, "
         "DepartmentNo) SELECT i, CASE WHEN i <= 50000 THEN 1 ELSE 2 + (i - 50001) / 10000 END, 'ANN', "
         "printf('LAST%06d', (i * 7919) % 100000), printf('%09d', 200000000 + i), '9 OAK AVE', 'SALEM', 'MA', "
         "'01970', 'D' || (i % 4) FROM n;"
         "INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages, FITWH, SSWages, SSTax, MedicareWages, MedicareTax) "
         "SELECT EmployerNo, EmployeeNo, 30000, 3000, 30000, 1860, 30000, 435 FROM Employees WHERE EmployerNo > 1;"
         "COMMIT;");
    exec(inFolder(folder, "db1099.mdb"),
         "BEGIN;"
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5) "
         "INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId) "
         "SELECT i, 'PAYER ' || i, '1', printf('%09d', 300000000 + i) FROM n;"
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
         "INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId, PayeeStr, PayeeCity, PayeeState, "
         "PayeeZip, Ctry_Code) SELECT i, 1 + (i - 1) / 10000, printf('PAYEE %06d', (i * 7919) % 50000), '2', "
         "printf('%09d', 400000000 + i), '9 OAK AVE', 'SALEM', 'MA', '01970', 1 FROM n;"
         "COMMIT;");
}

// The rows of `sql` read with sqlite3, every cell taken as the screens keep
// it (numbers as numbers, texts as texts); the count of rows.
qint64 readDirectly(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    std::vector<std::vector<QVariant>> rows;
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::vector<QVariant> row(size_t(sqlite3_column_count(st)));
        for (int c = 0; c < int(row.size()); ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER: row[size_t(c)] = qint64(sqlite3_column_int64(st, c)); break;
            case SQLITE_FLOAT: row[size_t(c)] = sqlite3_column_double(st, c); break;
            case SQLITE_TEXT:
                row[size_t(c)] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                                   sqlite3_column_bytes(st, c));
                break;
            default: break;
            }
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return qint64(rows.size());
}

void startIn(const QString& folder) {
    bench::startProgramIn(folder, std::make_unique<bench::Answers>());
    print::PrintOutput::setCaptureSink([](const print::PrintJob&) {});
}

w2::frmEmployersDE& employerScreenOn(int employerNo) {
    auto& employers = ui::Forms::get<w2::frmEmployersDE>();
    employers.Show();
    employers.datEmployers.Recordset().FindFirst(QStringLiteral("EmployerNo = ?"), {Value(qint64(employerNo))});
    return employers;
}

// ---- The employee screen from the employer screen's Zoom ----

bool zoomLayer(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
    startIn(args.value(0));
    w2::frmEmployersDE& employers = employerScreenOn(1);
    test::QueryLog log(inFolder(args.value(0), "zevudu.mdb"));
    work.time([&] {
        employers.cmdZoom.Press();
        QCoreApplication::processEvents();
    });
    auto* screen = ui::Forms::find<w2::frmEmployeesDE>();
    if (!screen || !screen->isVisible()) return false;
    qint64 rows = 0;
    for (const auto& s : log.reading(QStringLiteral("Employees"))) rows += s.rows;
    report << QString::number(log.reading(QStringLiteral("Employees")).size()) << QString::number(rows)
           << QString::number(screen->datEmployees.Recordset().RecordCount());
    return true;
}

bool zoomDirect(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
    qint64 rows = 0;
    work.time([&] {
        rows = readDirectly(inFolder(args.value(0), "zevudu.mdb"),
                            "SELECT * FROM Employees WHERE EmployerNo = 1 "
                            "ORDER BY LastName, FirstName, MiddleName, Suffix, SSN");
    });
    report << QStringLiteral("1") << QString::number(rows) << QString::number(rows);
    return true;
}

// ---- The report screens: opening, then one run ----

// Opens the screen (`open`) and runs a report (`run`, the side's time),
// counting the rows read from `tables` at the opening and in the run; the
// report holds both counts and the opening's time.
template <class Open, class Run>
bool reportRun(const QString& database, const QStringList& tables, bench::Stopwatch& work, QStringList& report,
               Open open, Run run) {
    test::QueryLog log(database);
    auto rowsRead = [&] {
        qint64 rows = 0;
        for (const QString& t : tables) rows += log.rowsFrom(t);
        return rows;
    };
    const auto opening = bench::Clock::now();
    open();
    const double openingMs = bench::msSince(opening);
    const qint64 atOpening = rowsRead();
    log.clear();
    bool printed = false;
    work.time([&] { printed = run(); });
    report << QString::number(atOpening) << QString::number(rowsRead()) << QString::number(openingMs);
    return printed;
}

bool w2ReportLayer(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
    startIn(args.value(0));
    employerScreenOn(2);
    w2::frmPrintEmployees* screen = nullptr;
    return reportRun(
        inFolder(args.value(0), "zevudu.mdb"), {QStringLiteral("Employees"), QStringLiteral("W2Dollars")}, work, report,
        [&] {
            screen = &ui::Forms::get<w2::frmPrintEmployees>();
            screen->Show();
        },
        [&] {
            screen->Option5.setValue(true);
            return screen->DMWin1_Click();
        });
}

bool payeeReportLayer(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
    startIn(args.value(0));
    auto& payers = ui::Forms::get<f1099::frm1099PayersDE>();
    payers.Show();
    payers.datPayers.Recordset().FindFirst(QStringLiteral("PayerNo = ?"), {Value(qint64(2))});
    f1099::frmPrintPayees* screen = nullptr;
    return reportRun(
        inFolder(args.value(0), "db1099.mdb"), {QStringLiteral("Payees")}, work, report,
        [&] {
            screen = &ui::Forms::get<f1099::frmPrintPayees>();
            screen->Show();
        },
        [&] { return screen->DMWin1_Click(); });
}

// The rows a report of employer 2 (payer 2) prints, read directly.
bool w2ReportDirect(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
    const QString db = inFolder(args.value(0), "zevudu.mdb");
    qint64 rows = 0;
    work.time([&] {
        rows = readDirectly(db, "SELECT * FROM Employees WHERE EmployerNo = 2 ORDER BY LastName, FirstName") +
               readDirectly(db, "SELECT w.* FROM W2Dollars w JOIN Employees e ON e.EmployeeNo = w.EmployeeNo "
                                "WHERE e.EmployerNo = 2");
    });
    report << QStringLiteral("0") << QString::number(rows);
    return true;
}

bool payeeReportDirect(const QStringList& args, bench::Stopwatch& work, QStringList& report) {
    qint64 rows = 0;
    work.time([&] {
        rows = readDirectly(inFolder(args.value(0), "db1099.mdb"),
                            "SELECT * FROM Payees WHERE PayerNo = 2 ORDER BY PayeeName1, TaxIdType, PayeeTaxId");
    });
    report << QStringLiteral("0") << QString::number(rows);
    return true;
}

const bench::SideRegistration zoomL("zoom-layer", zoomLayer);
const bench::SideRegistration zoomD("zoom-direct", zoomDirect);
const bench::SideRegistration w2L("w2report-layer", w2ReportLayer);
const bench::SideRegistration w2D("w2report-direct", w2ReportDirect);
const bench::SideRegistration payeeL("payeereport-layer", payeeReportLayer);
const bench::SideRegistration payeeD("payeereport-direct", payeeReportDirect);

void showDirect(const bench::Side& direct, const char* what) {
    std::printf("  %-50s %9.1f ms %6.1f MB\n", what, direct.ms, direct.peakMb);
}

}  // namespace

void benchScreens() {
    const auto folder = bench::workFolder("screens");
    if (!folder) return;
    QTemporaryDir& dir = *folder;
    app::prepareProgramFolder(dir.path());
    fill(dir.path());
    const QStringList args{dir.path()};

    const bench::Pair zoom = bench::compareSides("zoom-layer", "zoom-direct", args, 3);
    const QStringList& z = zoom.layer.report;
    const bool zoomSame = z.value(1) == zoom.direct.report.value(1) && z.value(2) == zoom.direct.report.value(2);
    bench::limitRow("employee screen by Zoom, 50,000 employees: reads", z.value(0).toDouble(), "reads", 1, zoom.layer.side,
                    zoomSame,
                    QStringLiteral("the screen read %1 rows and shows %2; the employer has %3")
                        .arg(z.value(1), z.value(2), zoom.direct.report.value(1)));
    showDirect(zoom.direct.side, "one direct query of the same rows");

    const struct {
        const char* layer;
        const char* direct;
        const char* opening;
        const char* run;
        const char* directWhat;
    } reports[] = {{"w2report-layer", "w2report-direct", "W-2 report screen opened: rows read",
                    "W-2 amount report run: rows read beyond those it prints",
                    "the employer's 10,000 employees and W-2s read directly"},
                   {"payeereport-layer", "payeereport-direct", "payee report screen opened: rows read",
                    "payee report run: rows read beyond those it prints", "the payer's 10,000 payees read directly"}};
    for (const auto& r : reports) {
        const bench::Pair p = bench::compareSides(r.layer, r.direct, args, bench::MinimumRounds);
        const double read = p.layer.report.value(1).toDouble(), printed = p.direct.report.value(1).toDouble();
        const bench::Side opening{p.layer.report.value(2).toDouble(), p.layer.side.peakMb, p.layer.side.ok};
        bench::limitRow(r.opening, p.layer.report.value(0).toDouble(), "rows", 0, opening);
        // The run reads every row it prints, and no other: one that read
        // fewer printed fewer, which no limit on the rows beyond may pass.
        const QString why = printed <= 0 ? QStringLiteral("the direct program found no rows")
                                         : QStringLiteral("the run read %1 rows, fewer than the %2 it prints")
                                               .arg(qint64(read))
                                               .arg(qint64(printed));
        bench::limitRow(r.run, read - printed, "rows", 0, p.layer.side, printed > 0 && read >= printed, why);
        showDirect(p.direct.side, r.directWhat);
    }
}
