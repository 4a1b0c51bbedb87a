// W-2 filing run at a payroll bureau's size: the federal EFW2 file of one
// employer of 50,000 and of 200,000 W-2s and of 500 employers of 100, and the
// Illinois state filing (an EFW2 file whose every wage record is followed by
// its state wage record) of one employer of 5,000 to 200,000 W-2s and of 500
// employers of 100, filed through the run, beside a direct program
// (bench/direct/efw2_direct.cpp) that first checks the database as the
// program does at a file's first opening (the engine's quick check) and then
// reads the same rows with sqlite3, one pass per employer, and writes the
// same bytes (the submitter, employer,
// wage, total and final records, and the state's header, state wage and
// state total records) into a temporary file made durable and renamed, as
// the run's file set does. The two files are compared byte for byte. Each
// side is a process of its own, timed whole, as the user waits for it: the
// program's start, its first opening of the database with the check of the
// file, the run, and the file on the disk; its peak memory is the operating
// system's.
#include "BenchSupport.h"

#include "app/ProgramFolder.h"
#include "platform/core/Paths.h"
#include "platform/print/PrintOutput.h"
#include "platform/print/Printer.h"
#include "w2/efile/FilingRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

using namespace tw;

namespace {

// `employers` employers of `count` employees with a W-2 each, every W-2
// with its Illinois wages and tax on line A.
void fill(const QString& path, int employers, int count) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "DELETE FROM W2Dollars; DELETE FROM Employees; DELETE FROM Employers;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *er, *ee, *w2;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Employers (EmployerNo, EmployerName1, IdType, Pyr_Taxid, TypePayer, Country, AddressLine2, "
                       "City, State, EmployerZipCode, StateId) VALUES (?, ?, '1', ?, 'R', 'Y', '2 ELM ST', 'CHICAGO', 'IL', "
                       "'60601', '12345678')",
                       -1, &er, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO Employees (EmployeeNo, EmployerNo, FirstName, MiddleName, LastName, SSN, AddressLine2, "
                       "City, State, ZipCode) VALUES (?, ?, 'JO', 'Q', ?, ?, ?, 'CHICAGO', 'IL', '60601')",
                       -1, &ee, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO W2Dollars (EmployerNo, EmployeeNo, FedWages, FITWH, SSWages, SSTax, MedicareWages, "
                       "MedicareTax, Box16AState, Box16A_STID, Box17A, Box18A) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'IL', "
                       "'12345678', ?, ?)",
                       -1, &w2, nullptr);
    qint64 employeeNo = 0;
    for (int e = 1; e <= employers; ++e) {
        const QByteArray name = "EMPLOYER " + QByteArray::number(e);
        const QByteArray ein = QByteArray::number(987000000 + e);
        sqlite3_reset(er);
        sqlite3_bind_int64(er, 1, e);
        sqlite3_bind_text(er, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(er, 3, ein.constData(), int(ein.size()), SQLITE_TRANSIENT);
        sqlite3_step(er);
        for (int i = 1; i <= count; ++i) {
            ++employeeNo;
            char last[32], ssn[32], street[32];
            std::snprintf(last, sizeof last, "EMPLOYEE%lld", employeeNo);
            // Numbers the SSA issues (no group 00, no serial 0000), which the
            // wage record carries as they are.
            std::snprintf(ssn, sizeof ssn, "101%02lld%04lld", 10 + employeeNo / 9999, employeeNo % 9999 + 1);
            std::snprintf(street, sizeof street, "%d OAK ST", i % 997 + 1);
            sqlite3_reset(ee);
            sqlite3_bind_int64(ee, 1, employeeNo);
            sqlite3_bind_int64(ee, 2, e);
            sqlite3_bind_text(ee, 3, last, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(ee, 4, ssn, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(ee, 5, street, -1, SQLITE_TRANSIENT);
            sqlite3_step(ee);
            const double wages = 20000 + (i % 5000) + (i % 100) / 100.0;
            const double values[] = {wages, 1000 + (i % 37) / 100.0, wages, 1240.25, wages, 290.05, wages, 990.0 + (i % 10)};
            sqlite3_reset(w2);
            sqlite3_bind_int64(w2, 1, e);
            sqlite3_bind_int64(w2, 2, employeeNo);
            for (int k = 0; k < 8; ++k) sqlite3_bind_double(w2, k + 3, values[k]);
            sqlite3_step(w2);
        }
    }
    for (sqlite3_stmt* st : {er, ee, w2}) sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The run's questions answered for the Illinois filing: a state filing, of
// IL; Yes to every other question but the control number's.
class StateAnswers : public bench::Answers {
public:
    int messageBox(const ui::MessageBoxRequest& r) override {
        if (r.title == QLatin1String("Type of Filing Federal or State")) return ui::mb::No;
        return bench::Answers::messageBox(r);
    }
    QString inputBox(const ui::InputBoxRequest& r) override {
        return r.prompt.contains(QLatin1String("STate abbreviation")) ? QStringLiteral("IL") : r.defaultText;
    }
};

w2::efile::FilingRequest benchRequest(int employers) {
    w2::efile::FilingRequest request;
    request.submitter.ein = QStringLiteral("123456789");
    request.submitter.pin = QStringLiteral("PIN12345");
    request.submitter.name = QStringLiteral("TAX HELP LLC");
    request.submitter.deliveryAddress = QStringLiteral("1 MAIN ST");
    request.submitter.city = QStringLiteral("HARTFORD");
    request.submitter.state = QStringLiteral("CT");
    request.submitter.zip = QStringLiteral("06101");
    request.submitter.contactName = QStringLiteral("PAT LEE");
    request.submitter.contactPhone = QStringLiteral("(860)555-1212");
    request.submitter.contactEmail = QStringLiteral("PAT@EXAMPLE.COM");
    request.submitter.preparerCode = QStringLiteral("A");
    request.outputFolder = QStringLiteral("EFILE\\");
    for (int e = 1; e <= employers; ++e) request.employers.push_back(e);
    return request;
}

// The program's side, timed as a whole process: its start, the database's
// first opening with the check of the file, the run, and the file written
// and made durable, as the user waits for them.
bool runLayer(const QStringList& args, QStringList& report, std::unique_ptr<ui::DialogService> answers) {
    bench::startProgramIn(args.value(0), std::move(answers));
    print::PrintOutput::setCaptureSink([](const print::PrintJob&) {});
    const QString folder = QDir(args.value(0)).filePath(QStringLiteral("EFILE"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const w2::efile::FilingRequest r = benchRequest(args.value(1).toInt());
    print::Printer printer;
    const bool completed = w2::efile::runFiling(r, Paths::inProgramFolder(QStringLiteral("zevudu.mdb")), printer).completed;
    report << QDir(folder).filePath(QStringLiteral("W2REPORT.TXT"));
    return completed;
}

bool illinoisLayer(const QStringList& args, bench::Stopwatch&, QStringList& report) {
    return runLayer(args, report, std::make_unique<StateAnswers>());
}
// The federal filing: Yes to every question but the control number's.
bool federalLayer(const QStringList& args, bench::Stopwatch&, QStringList& report) {
    return runLayer(args, report, std::make_unique<bench::Answers>());
}

const bench::SideRegistration illinoisSide("w2-filing-layer", illinoisLayer);
const bench::SideRegistration federalSide("w2-efw2-layer", federalLayer);
// The direct program: a process of its own linking SQLite alone (bench/direct).
const bench::ProgramSide illinoisDirect("w2-filing-direct", "tarnwell_efw2_direct", {QStringLiteral("illinois")});
const bench::ProgramSide federalDirect("w2-efw2-direct", "tarnwell_efw2_direct", {QStringLiteral("federal")});

// The Illinois run of 5,000 W-2s beside the direct program: whole processes,
// of which the program's start and its first check of the file are a part
// that the bureau's sizes spread over many more W-2s.
constexpr double SmallIllinoisGoal = 2.5;

}  // namespace

void benchFiling() {
    const auto folder = bench::workFolder("filing");
    if (!folder) return;
    QTemporaryDir& dir = *folder;
    app::prepareProgramFolder(dir.path());
    const QString dbPath = dir.filePath(QStringLiteral("zevudu.mdb"));
    const auto fillRows = [&](int owners, int size) { fill(dbPath, owners, size); };

    // The federal file, held to 1.15 times the direct program at a bureau's
    // sizes, its peak flat from 50,000 to 200,000 W-2s.
    const bench::FileRows federal{"w2-efw2-layer", "w2-efw2-direct",
                                  "W-2 EFW2 run, federal, %L1 employer(s) of %L2 W-2s",
                                  {{1, 50000, 5}, {1, 200000, bench::MinimumRounds}, {500, 100, 5}},
                                  1.15, 100};
    const std::vector<bench::Side> federalSides = bench::fileRows(federal, dir.path(), fillRows);
    bench::limitRow("  peak memory growth of the run from 50,000 to 200,000", federalSides[1].peakMb - federalSides[0].peakMb,
                    "MB", 5);

    // More rounds at the smaller sizes, whose runs are short enough for the
    // machine's noise to move one round's figure. The time is held to its
    // goal at the bureau's sizes; at 5,000 W-2s, where the process's start
    // is a larger part of the run, to a goal of its own. Every size to the
    // peak.
    const bench::FileRows rows{"w2-filing-layer", "w2-filing-direct",
                               "W-2 filing run, Illinois, %L1 employer(s) of %L2 W-2s",
                               {{1, 5000, 7, SmallIllinoisGoal},
                                {1, 50000, 5},
                                {1, 200000, bench::MinimumRounds},
                                {500, 100, 5}},
                               1.15, 100};
    const std::vector<bench::Side> sides = bench::fileRows(rows, dir.path(), fillRows);
    const bench::Side& small = sides[0];
    const bench::Side& middle = sides[1];
    const bench::Side& large = sides[2];
    // What each further W-2 costs, from 50,000 to 200,000 against from 5,000
    // to 50,000: the process's start and the check of the file, paid once,
    // drop out, so a run that slows as it grows misses.
    const double perW2 = ((large.ms - middle.ms) / (rows.sizes[2].size - rows.sizes[1].size)) /
                         ((middle.ms - small.ms) / (rows.sizes[1].size - rows.sizes[0].size));
    bench::limitRow("  time per further W-2, 50,000 to 200,000 over 5,000 to 50,000", perW2, "x", 1.1);
    bench::limitRow("  peak memory growth of the run from 5,000 to 200,000", large.peakMb - small.peakMb, "MB", 20);
}
