#include "FilingRun.h"

#include "filing/FilingRun.h"
#include "filing/FixedFields.h"
#include "filing/OutputFolder.h"
#include "filing/Prompts.h"
#include "filing/StateDialogues.h"
#include "filing/StateTable.h"
#include "filing/SummaryPage.h"
#include "filing/VendorCode.h"
#include "platform/core/VbError.h"
#include "platform/db/Database.h"
#include "platform/print/Printer.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Vb.h"
#include "w2/efile/FilingSummary.h"
#include "w2/efile/StatePrompts.h"
#include "w2/efile/StateRecords.h"
#include "w2/efile/StateReturns.h"

#include <QDir>
#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace tw::w2::efile {

using filing::digitsOf;
using filing::PadField;
using filing::RunStop;
using filing::stopRun;

namespace {

using ui::MsgBox;
namespace mb = ui::mb;

QString trimmedRight(const QString& s) { return vb::RTrim(s); }

// `from` copied into `to`'s own buffer: a name kept for the messages of a
// run's stops, row after row, without a new text for each.
void keepCopy(QString& to, const QString& from) {
    to.resize(from.size());
    std::copy(from.cbegin(), from.cend(), to.begin());
}

QString pad(const QString& s, int width) { return PadField(s, width, QStringLiteral("L"), QStringLiteral(" ")); }

bool holdsOrdinaryFile(const QString& folder) {
    return !QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty();
}

// ---- Amounts that must hold a value ----

// Stops the run when one of `columns` of `w2` holds no value: such an amount
// cannot be written or summed, and a 0 in its place would be filed unnoticed.
// The columns are named only for a row that has an amount without a value.
template <class ColumnsOf>
void requireValues(const W2Amounts& w2, ColumnsOf columnsOf) {
    if (w2.amountsWithoutValue.isEmpty()) return;
    for (const QString& c : columnsOf())
        if (!w2.holdsValue(c)) throw VbError(err::InvalidUseOfNull, VbError::describe(err::InvalidUseOfNull), c);
}

// The state line amounts that a state filing reads of a W-2 it files: the
// chosen line's four amounts, and where the state takes both of its lines
// (Ohio) the federal wages and, when both lines name it, line B's local
// amounts.
QStringList stateLineAmountColumns(const EmployeeStateValues& v, const filing::W2StateRules& rules) {
    QStringList c;
    if (v.line == StateLine::None) return c;
    const int line = v.line == StateLine::B ? 1 : 0;
    for (const W2Box& b : w2Boxes())
        if (b.part == BoxPart::StateLine && b.kind == BoxKind::Amount && b.line == line) c << QLatin1String(b.column);
    if (rules.ohioLines) c << QLatin1String(w2Column("1"));
    if (v.bothLinesOhio) c << QLatin1String(w2Column("18b")) << QLatin1String(w2Column("19b"));
    return c;
}

// The amounts of boxes 1 to 12 that the RW and RO records write or total: the
// amounts of boxes 1 to 11, and of box 12 every line of a code that a record
// carries (the lines of a repeated code are added together).
QStringList federalAmountColumns(const W2Amounts& w2) {
    QStringList c;
    for (const W2Box& b : w2Boxes())
        if (b.efw2 != Efw2Use::None && (b.efw2 != Efw2Use::Box12 || box12Element(w2.box12[b.line].code) != 0))
            c << QLatin1String(b.column);
    return c;
}

// ---- The submitter fields the state returns repeat ----

StateSubmitter stateSubmitterOf(const Submitter& s) {
    return {vb::Trim(s.ein), s.name,  QString(), s.locationAddress,         s.deliveryAddress, s.city,
            s.state,         s.zip,   s.zipExtension, digitsOf(s.contactPhone), s.contactEmail,   s.softwareVendorCode};
}

const filing::RunTexts& w2Texts() {
    static const filing::RunTexts t{
        .department = ui::departmentQuestion(
            Side::W2,
            QStringLiteral("File Form W-2 electronically for all Departments of this Employer? Click Yes, if you wish "
                           "to include all Departments. Click No, if you wish to specify a single Department."),
            QStringLiteral("File Form W-2 electronically for all Departments or Specify One Department"),
            QStringLiteral("Form W-2")),
        .scopeQuestion = QStringLiteral("Is this a Federal filing? Yes = Federal Filing,  No = State Filing"),
        .filer = QStringLiteral("Employer"),
        .fieldErrorAdvice = QStringLiteral(" The file was not created. Please correct %1 and run the electronic filing "
                                           "again."),
        .fieldErrorSubject = QStringLiteral("the amount or number"),
        .settledAtDiskette = true,
        .filerNoun = QStringLiteral("employer"),
        .rowUnit = QStringLiteral("W-2 records"),
    };
    return t;
}

// What one employer's block of records is built from.
struct EmployerBlock {
    Employer employer;
    QString name;  // the name field without trailing blanks
    EmployerStateAnswers answers;
    StateEmployer stateEmployer;
    EmployerTotals totals;
    EmployerStateTotals stateTotals;
};

// The W-2 filing: the EFW2 records around the frame of a filing run.
class W2Run : public filing::RunSide {
public:
    W2Run(const FilingRequest& r, const QString& databasePath, print::Printer& printer,
          const std::function<QDateTime()>& now)
        : req_(r), frame_(*this, {r.outputFolder, databasePath, now, &printer}) {}

    FilingResult execute() { return frame_.run<RunFocus>(); }

    const filing::RunTexts& texts() const override { return w2Texts(); }
    void checkInput() override;
    // The RA record carries the software vendor code.
    void beforeQuestions() override { filing::refuseUnfiledVendorCode(); }
    const std::vector<qint64>& filers() const override { return req_.employers; }
    RunStop nothingFiled() const override;
    bool files(const filing::StateRow& state) const override { return state.w2.efw2Code != nullptr; }
    void stateChosen(const filing::StateRow& state) override;
    std::vector<filing::PlannedFile> plannedFiles() override;
    void begin() override;
    void filer(qint64 key) override;
    void end() override;
    void completionMessages(const QStringList& files) override;
    QString fieldErrorPlace() const override;
    QString nullAmountPlace() const override;
    bool showVbError(const VbError& e) const override;

private:
    // What the run reads of an employer's opening, read ahead of its
    // records: its row and the first employee's last name.
    struct EmployerOpened {
        Employer employer;
        QString firstLastName;
    };
    using Rows = filing::FilerRows<EmployerOpened, W2AmountReader, EmployeeReader>;
    Rows& rows();
    // On the reading thread.
    bool readEmployerRow(qint64 key, EmployerOpened& f);
    Rows::Sets openSets(const Employer& employer);
    // What openEmployer keeps of the employer's item for fileW2s.
    struct EmployerFirst {
        QString lastName;
        std::exception_ptr error;
    };
    EmployerFirst openEmployer(qint64 key, EmployerBlock& b);
    void fileW2s(EmployerBlock& b, const EmployerFirst& first);
    const QStringList& amountColumns() const;
    void fileW2(EmployerBlock& b, const Employee& employee, const W2Amounts& w2, const EmployeeStateValues& values);
    void noteSsnFiledAsZeros(const EmployerBlock& b, const Employee& employee, const QByteArray& rw);
    void tellSsnsFiledAsZeros() const;
    void employerEnd(EmployerBlock& b);
    void stateReturn(EmployerBlock& b);
    void printSummary(const EmployerBlock& b);
    QString employeeName() const;

    FilingRequest req_;
    filing::RunFrame frame_;

    Filing filing_;
    StateFiling stateFiling_;
    // Each employer's rows, read by the same queries (the count for the
    // progress window among them).
    db::KeptQuery employerQuery_{db::ReadMode::ForwardOnly};
    db::KeptQuery employeesQuery_{db::ReadMode::ForwardOnly};
    db::KeptQuery w2sQuery_{db::ReadMode::ForwardOnly};
    QString employeesSql_, w2sSql_;  // the two sets' queries, made with the reading
    db::KeptQuery w2CountQuery_{db::ReadMode::ForwardOnly};
    filing::FixedRecord wageRecord_{QStringLiteral("RW"), filing::Efw2RecordLength};
    // The state wage records of the W-2 being filed, written after its
    // federal records.
    filing::FixedRecord stateRecord_{QStringLiteral("RS"), filing::Efw2RecordLength};
    RsEmployee rsEmployee_;  // the RS employee fields of the W-2 being filed, its texts' buffers kept
    QByteArray stateLines_;  // each with its line end, kept from W-2 to W-2
    filing::SummaryLines summarySubmitterLines_;  // made at the first summary page
    qint64 runRwCount_ = 0;
    RunStateTotals runState_;
    // Who the run is at, for the messages of its stops.
    QString employerName_;
    bool atEmployer_ = false;  // an employer row has been read
    // The employee of the W-2 being filed; the name is composed only for a
    // message.
    bool atEmployee_ = false;
    qint64 employeeNo_ = 0;
    QString employeeFirstName_;
    QString employeeLastName_;  // of the employee row last looked up
    // The employees whose W-2s the file holds with zeros in place of the
    // SSN, a line each, told before the completion message.
    QStringList withoutSsn_;
    std::set<std::pair<qint64, qint64>> withoutSsnSeen_;  // employer and employee numbers

    // The employers' rows read ahead: last, so that the reading ends before
    // what it reads is gone.
    std::optional<Rows> rows_;
};

QString W2Run::employeeName() const {
    return vb::Trim(vb::Trim(employeeFirstName_) + ' ' + vb::Trim(employeeLastName_)) +
           QStringLiteral(" (Employee No. ") + QString::number(employeeNo_) + ')';
}

void W2Run::checkInput() {
    const Submitter& s = req_.submitter;
    filing::checkTransmitterTin(s.ein, int(RunFocus::SubmitterEIN));
    if (vb::Trim(s.pin).size() != 8)
        stopRun(QStringLiteral("Please enter up to an 8 digit Personal Identification Number for the Transmitter."),
                mb::OKOnly | mb::Exclamation, QStringLiteral("Transmitter PIN not entered"), RunFocus::SubmitterPIN);
    filing::checkReportedYear(req_.taxYear, int(RunFocus::TaxYear));
    if (s.resubmission && vb::Trim(s.resubCode).isEmpty())
        stopRun(QStringLiteral("Please enter the alpha/numeric Resub. Wage File Identifier Code."), mb::OKOnly | mb::Critical,
                QStringLiteral("Missing ReSub Code"), RunFocus::ResubCode);
    filing::checkContact(s.contactName, s.contactPhone, int(RunFocus::ContactName), int(RunFocus::ContactPhone));
    filing_.taxYear = req_.taxYear;
    stateFiling_.taxYear = req_.taxYear;
}

// A run without employers, or without a W-2 filed, would write a file of RA
// and RF alone.
RunStop W2Run::nothingFiled() const {
    return RunStop{QStringLiteral("No Form W-2 was filed: no employer with employee records is selected. No file was "
                                  "created. Select the employers to be filed in box (5) and prepare the electronic "
                                  "filing again."),
                   mb::OKOnly | mb::Exclamation, QStringLiteral("No Form W-2 filed")};
}

void W2Run::stateChosen(const filing::StateRow& state) {
    filing_.stateFiling = true;
    filing_.state = QString::fromLatin1(state.abbreviation);
    stateFiling_.state = filing_.state;
    stateFiling_.efw2StateCode = QString::fromLatin1(state.w2.efw2Code);
}

std::vector<filing::PlannedFile> W2Run::plannedFiles() {
    stateFiling_.now = frame_.now();
    filing::MainFileNaming naming{stateFiling_.efw2StateCode, req_.taxYear, vb::Trim(req_.submitter.ein), QString(),
                                  frame_.now()};
    const filing::W2FileName rule = filing::mainFileRule(naming.stateCode);
    if (rule == filing::W2FileName::Federal && holdsOrdinaryFile(frame_.folder()))
        MsgBox(QStringLiteral("The subdirectory ") + frame_.folderText() + QStringLiteral("  has been found."));
    if (rule == filing::W2FileName::Iowa) {
        naming.transmitterBen = filing::askIowaTransmitterBen(pad(req_.submitter.name, 57));
        naming.now = frame_.now();
    }
    // The Iowa file's name holds the moment: an earlier one is never asked about.
    std::vector<filing::PlannedFile> files = {
        {filing::mainFileName(naming), filing::mainFileCreatedName(naming), rule != filing::W2FileName::Iowa}};
    const QString addOn = filing::addOnFileName(filing_.state, stateFiling_.efw2StateCode);
    if (!addOn.isEmpty()) files.push_back({addOn, QString(), true});
    return files;
}

void W2Run::begin() {
    if (frame_.state().headerLine) frame_.main().line(illinoisHeaderLine());
    frame_.main().line(buildRA(req_.submitter, filing_));
    runRwCount_ = 0;
}

// ---- Reading ahead ----

// What the W-2 query reads: the state lines for a state filing, box 14 only
// where the state takes something of it.
const QStringList& W2Run::amountColumns() const {
    if (!filing_.stateFiling) return federalAmountColumnNames();
    return filing_.rules().box14.empty() ? stateAmountColumnNamesWithoutBox14() : amountColumnNames();
}

// The employer's row, on the reading thread.
bool W2Run::readEmployerRow(qint64 key, EmployerOpened& f) {
    db::Recordset& er = employerQuery_.open(
        frame_.database(), QStringLiteral("Select DISTINCTROW * FROM Employers WHERE [EmployerNo] = ?"), {Value(key)});
    if (er.Eof()) return false;
    f.employer = readEmployer(er);
    return true;
}

// Both sets of an employer, by the run's queries, once every W-2 the print
// runs would print for the employer is known to be among them: none of its
// employees' W-2s is held under another employer. (A W-2 of the employer
// whose employee is not its own, the walk meets itself.)
W2Run::Rows::Sets W2Run::openSets(const Employer& employer) {
    db::Database& db = frame_.database();
    requireW2sUnderTheirEmployees(db, employer, OwnerCheck::HeldElsewhere);
    db::Recordset& ees = employeesQuery_.open(db, employeesSql_, {Value(employer.employerNo)});
    db::Recordset& w2s = w2sQuery_.open(db, w2sSql_, {Value(employer.employerNo)});
    return {&w2s, &ees};
}

// Each W-2 finds its employee by key, walking the employees alongside; the
// employee of a W-2 of a state filing is looked for only where the W-2 is
// on the state's lines.
W2Run::Rows& W2Run::rows() {
    if (!rows_) {
        // Both sets are read once, forward, in the order of the employee key,
        // only the columns the records take: the same queries for every
        // employer of the run.
        employeesSql_ = QStringLiteral("SELECT %1 FROM Employees WHERE [EmployerNo] = ? ORDER BY [EmployeeNo]")
                            .arg(employeeColumnNames().join(QStringLiteral(", ")));
        // The row key too, which names a row whose cell cannot be read.
        w2sSql_ = QStringLiteral("SELECT RecordNo, %1 FROM [W2Dollars] WHERE [EmployerNo] = ? ORDER BY [EmployeeNo]")
                      .arg(amountColumns().join(QStringLiteral(", ")));
        Rows::Walk walk;
        walk.readFiler = [this](qint64 key, EmployerOpened& f) { return readEmployerRow(key, f); };
        walk.openSets = [this](const EmployerOpened& f) { return openSets(f.employer); };
        walk.parentKey = &W2Amounts::employeeNo;
        walk.parentRowKey = &Employee::employeeNo;
        walk.wantsParent = [this](const W2Amounts& w2) {
            return !filing_.stateFiling || chooseStateLine(w2, filing_.state) != StateLine::None;
        };
        walk.first = [](const Employee* first, EmployerOpened& f) {
            f.firstLastName = first ? first->lastName : QString();
        };
        walk.moveFirst = true;
        rows_.emplace(frame_, req_.employers, std::move(walk));
    }
    return *rows_;
}

// ---- One employer ----

W2Run::EmployerFirst W2Run::openEmployer(qint64 key, EmployerBlock& b) {
    employerName_.clear();
    atEmployee_ = false;
    employeeLastName_.clear();
    const Rows::Item& r = rows().opening();
    const EmployerOpened& f = r.filer;
    if (!r.found)
        stopRun(QStringLiteral("No records found for Employer No. ") + QString::number(key) +
                    QStringLiteral(". Please do not select this employer."),
                mb::OKOnly | mb::Information, QStringLiteral("Aborting Electronic File Creation"));
    b.employer = f.employer;
    employerName_ = b.employer.name1;
    atEmployer_ = true;
    requireStored(b.employer.refused, employerRecordName(b.employer), employerRules().screen);
    if (r.setsError) std::rethrow_exception(r.setsError);
    if (r.empty)
        stopRun(QStringLiteral("No records found for ") + b.employer.name1 +
                    QStringLiteral(". Please do not select this employer."),
                mb::OKOnly | mb::Information, QStringLiteral("Aborting Electronic File Creation"));
    const EmployerFirst first{f.firstLastName, r.firstError};
    // How many W-2 rows the progress window counts.
    frame_.filerRows([this, employerNo = b.employer.employerNo] {
        return w2CountQuery_
            .open(frame_.database(), QStringLiteral("SELECT COUNT(*) FROM [W2Dollars] WHERE [EmployerNo] = ?"), {Value(employerNo)})
            .value(0)
            .toLong();
    });
    b.name = trimmedRight(pad(b.employer.name1, 57));
    filing::checkFilerTin(b.employer.ein);
    if (filing_.stateFiling)
        b.answers = askEmployerStateQuestions(filing_.state, {b.name, b.employer.stateId, b.employer.both941And3rdParty,
                                                              pad(b.employer.dippNo, 14), pad(b.employer.flippNo, 14)});
    b.stateEmployer = stateEmployer(b.employer);
    return first;
}

void W2Run::filer(qint64 key) {
    EmployerBlock b;
    const EmployerFirst first = openEmployer(key, b);
    frame_.main().line(buildRE(b.employer, req_.submitter.contactEmail, filing_, stateFiling_.now));
    fileW2s(b, first);
    employerEnd(b);
    printSummary(b);
    if (b.totals.rwCount() == 0)
        stopRun(b.name + QStringLiteral(" has zero (0) employee records being reported. Do not submit this file. Rerun "
                                        "this routine and do not select ") +
                    b.name + QStringLiteral(".") + QStringLiteral(" Aborting file creation."),
                mb::OKOnly, QStringLiteral("Zero records for Employer"));
}

void W2Run::fileW2s(EmployerBlock& b, const EmployerFirst& first) {
    if (first.error) std::rethrow_exception(first.error);
    employeeLastName_ = first.lastName;
    while (const Rows::Item* r = rows().row()) {
        frame_.rowRead();
        atEmployee_ = false;
        EmployeeStateValues values;
        const W2Amounts& w2 = r->childRow();
        // Every W-2 the run reads, filed or not, holds what the W-2 screen stores.
        if (!w2.refused.isEmpty())
            requireStored(w2.refused,
                          employerRecordName(b.employer) + QStringLiteral(", employee No. %1, ").arg(w2.employeeNo) +
                              w2RecordName(w2),
                          w2AmountRules().screen);
        if (filing_.stateFiling) {
            if (chooseStateLine(w2, filing_.state) == StateLine::None) continue;
            values = makeEmployeeStateValues(w2, stateFiling_, b.stateEmployer.ein);
            requireValues(w2, [&] { return stateLineAmountColumns(values, filing_.rules()); });
        }
        const Employee* employee = r->parentRow();
        if (!employee)
            stopRun(QStringLiteral("Cannot find this Employee in the database. Employee No =  ") +
                        QString::number(w2.employeeNo) + QStringLiteral(" Aborting Process."),
                    mb::OKOnly | mb::Exclamation, QStringLiteral("Employee Record Not Found"));
        requireStored(employee->refused, employerRecordName(b.employer) + QStringLiteral(", ") + employeeRecordName(*employee),
                      employeeRules().screen);
        keepCopy(employeeLastName_, employee->lastName);
        atEmployee_ = true;
        employeeNo_ = employee->employeeNo;
        keepCopy(employeeFirstName_, employee->firstName);
        if (!frame_.inDepartment(employee->departmentNo)) continue;
        fileW2(b, *employee, w2, values);
    }
    atEmployee_ = false;
}

void W2Run::fileW2(EmployerBlock& b, const Employee& employee, const W2Amounts& w2, const EmployeeStateValues& values) {
    requireValues(w2, [&] { return federalAmountColumns(w2); });
    if (filing_.stateFiling) requireValues(w2, [&] { return box14AmountColumns(w2, filing_.rules()); });

    // Only W-2s that are filed count in the state totals.
    if (filing_.stateFiling) addToStateTotals(b.stateTotals, w2, values, filing_.state);
    const Amounts amounts = w2ElementAmounts(w2, b.employer);
    const QByteArray& rw = buildRW(wageRecord_, employee, amounts);
    noteSsnFiledAsZeros(b, employee, rw);
    const bool ro = filing_.writesEmployeeRecords() && carriesOptionalAmount(amounts);
    const QString roText = ro ? buildRO(amounts) : QString();
    stateLines_.resize(0);
    if (filing_.stateFiling) {
        rsEmployee(rw, amounts, rsEmployee_);
        writeStateWageRecords(stateRecord_, stateFiling_, rsEmployee_, b.stateEmployer, b.answers, values,
                              [this](const QByteArray& r) { stateLines_.append(r).append("\r\n"); });
    }
    b.totals.add(amounts, ro);
    if (filing_.writesEmployeeRecords()) frame_.main().lineOfBytes(rw);
    if (ro) frame_.main().line(roText);
    if (!stateLines_.isEmpty()) frame_.main().lineOfBytes(stateLines_, false);
}

// A W-2 without a usable SSN is filed with zeros, as the SSA's format asks,
// and its wages are credited to no one: the user is told who, and why, so
// that the SSN can be corrected before the file is sent or by a W-2c. The
// wage record has judged the SSN already; only one it files as zeros is
// looked at again, for the reason.
void W2Run::noteSsnFiledAsZeros(const EmployerBlock& b, const Employee& employee, const QByteArray& rw) {
    if (!filesZerosForSsn(rw) || !withoutSsnSeen_.insert({b.employer.employerNo, employee.employeeNo}).second) return;
    const QString why = ssnFiledAsZerosBecause(employee.ssn);
    withoutSsn_ << QStringLiteral("Employer %1 (No. %2), employee %3: %4.")
                       .arg(vb::Trim(b.employer.name1), QString::number(b.employer.employerNo), employeeName(), why);
}

void W2Run::tellSsnsFiledAsZeros() const {
    constexpr qsizetype Listed = 10;  // lines the box holds; the details hold every one
    const qsizetype n = withoutSsn_.size();
    QString text = QStringLiteral("This file holds zeros in place of the Social Security number (SSN) of %1, as the "
                                  "SSA's format asks where no usable SSN is known. %2 W-2s are filed, but %3 cannot "
                                  "credit the wages to the employee until the SSN is given:\n\n")
                       .arg(n == 1 ? QStringLiteral("1 employee") : QStringLiteral("%1 employees").arg(n),
                            n == 1 ? QStringLiteral("The") : QStringLiteral("Their"),
                            filing_.stateFiling ? QStringLiteral("the state") : QStringLiteral("the SSA"));
    text += withoutSsn_.mid(0, Listed).join(QLatin1Char('\n'));
    if (n > Listed) text += QStringLiteral("\n... and %1 more; Show Details lists every one.").arg(n - Listed);
    text += QStringLiteral("\n\nBefore you send the file, correct each SSN on the employee screen and prepare the "
                           "file again. For an employee who has applied for an SSN and not yet received it, the file "
                           "may be sent as it is; file a Form W-2c with the SSN once it is known.");
    ui::MsgBoxWithDetails(text, n > Listed ? withoutSsn_.join(QLatin1Char('\n')) : QString(),
                          mb::OKOnly | mb::Exclamation, QStringLiteral("W-2s filed without an SSN"));
}

void W2Run::employerEnd(EmployerBlock& b) {
    const EmployerStateTotals& st = b.stateTotals;
    if (auto rt = buildRT(b.totals, filing_, st.stateWages, st.stateIncomeTax)) frame_.main().line(*rt);
    if (addsToRunStateTotals(filing_)) {
        runState_.stateWages = runState_.stateWages + st.stateWages;
        runState_.stateTax = runState_.stateTax + st.stateIncomeTax;
    }
    stateReturn(b);
    if (auto ru = buildRU(b.totals, filing_)) frame_.main().line(*ru);
    if (!filing_.stateFiling) return;
    if (frame_.state().it103) {
        const filing::It103Return wv = filing::askWvIt103(Side::W2, filing::FilerName::of(b.name));
        frame_.main().line(wvIt103Record(stateFiling_, b.stateEmployer, st, b.totals.rwCount(), wv));
    } else if (hasStateTotalRecord(filing_.state)) {
        const StateTotalAnswers more = askStateTotalQuestions(filing_.state, b.name, b.answers, st);
        frame_.main().line(stateTotalRecord(stateFiling_, b.stateEmployer, b.answers, st, b.totals.rwCount(), more));
    }
}

// The state return beside the state file, after the employer's RT record.
void W2Run::stateReturn(EmployerBlock& b) {
    const EmployerStateTotals& st = b.stateTotals;
    const qint64 count = b.totals.rwCount();
    filing::StateReturnMakers m;
    m.connecticut = [&] {
        const filing::CtQuarters ct = filing::askCtQuarters(Side::W2, b.name, st.stateIncomeTax);
        return ctW3Line(stateFiling_, b.stateEmployer, stateSubmitterOf(req_.submitter), st, count, ct);
    };
    m.newJersey = [&] { return w3njRecord(stateFiling_, b.stateEmployer, st, count); };
    m.northCarolinaAnswers = [&] {
        return filing::askNc3Return(Side::W2, filing::FilerName::of(b.name), st.accountNumber.left(9),
                                    st.stateIncomeTax);
    };
    m.northCarolina = [&](const filing::Nc3Answers& nc) { return nc3Record(stateFiling_, b.stateEmployer, nc); };
    m.vermont = [&] {
        return wh434Record(stateFiling_, b.stateEmployer, stateSubmitterOf(req_.submitter), b.answers, st, count,
                           b.totals[Code_DD]);
    };
    frame_.fileStateReturn(m);
}

void W2Run::printSummary(const EmployerBlock& b) {
    frame_.hourglassOff();
    runRwCount_ += b.totals.rwCount();
    SummaryInput in;
    const Submitter& s = req_.submitter;
    in.submitterName = s.name;
    in.submitterSuite = s.locationAddress;
    in.submitterAddress = s.deliveryAddress;
    in.submitterCity = s.city;
    in.submitterState = s.state;
    in.submitterZip = s.zip;
    in.submitterZipExtension = s.zipExtension;
    in.contactName = s.contactName;
    in.contactPhone = s.contactPhone;
    in.firstSubmissionChosen = req_.firstSubmissionChosen;
    in.resubmissionChosen = req_.resubmissionChosen;
    in.taxYear = req_.taxYear;
    in.outputFiles << frame_.main().path();
    if (frame_.stateReturn()) in.outputFiles << frame_.stateReturn()->path();
    const Employer& e = b.employer;
    in.employerName = pad(e.name1, 57);
    in.employerSuite = pad(e.locationAddress, 22);
    in.employerAddress = pad(e.deliveryAddress, 22);
    in.employerCity = pad(e.city, 22);
    in.employerState = e.usAddress() ? pad(e.state, 2) : QString(2, ' ');
    in.employerZip = e.usAddress() ? pad(e.zip, 5) : QString(5, ' ');
    in.employerZipExtension = e.usAddress() ? pad(e.zipExtension, 4) : QString(4, ' ');
    in.employerEin = vb::Trim(e.ein);
    in.rwCount = b.totals.rwCount();
    const int page[14] = {FedWages, FedTax,  SSWages, SSTax,  MedicareWages, MedicareTax, SSTips,
                          AdvEic,   DependentCare, Code_D, Code_E, Code_F,  Code_G,      Code_H};
    for (int i = 0; i < 14; ++i) in.totals[i] = b.totals[page[i]];
    in.stateFiling = filing_.stateFiling;
    in.state = filing_.state;
    in.stateWages = b.stateTotals.stateWages;
    in.stateIncomeTax = b.stateTotals.stateIncomeTax;
    in.localWages = b.stateTotals.localWages;
    in.localIncomeTax = b.stateTotals.localIncomeTax;
    filing::SummaryPrint& summary = frame_.summary();
    // The submitter's lines are the same on every page of the run.
    if (summarySubmitterLines_.empty()) summarySubmitterLines_ = summarySubmitterLines(in);
    summary.page(summaryLines(in, summarySubmitterLines_),
                 filing::summaryTitle(summary.printer().documentTitle(), e.name1, e.employerNo));
}

void W2Run::end() {
    if (runRwCount_ == 0) throw nothingFiled();
    if (auto rf = buildRF(runRwCount_, runState_, filing_)) frame_.main().line(*rf);
}

void W2Run::completionMessages(const QStringList& files) {
    if (!withoutSsn_.isEmpty()) tellSsnsFiledAsZeros();
    MsgBox(filing::withOutputFiles(QStringLiteral("File creation finished. Please review the Summary of Form W-2 "
                                                  "Information for each employer. If an employer's total number of "
                                                  "employee records is zero (0), do not submit this file. Rerun the file "
                                                  "creation routine and do not select that employer."),
                                   files),
           mb::OKOnly, QStringLiteral("File creation completed"));
    MsgBox(QStringLiteral("The next step is exit from this program and to check your output file using ACCUWAGE before "
                          "uploading to the SSA. Once you have checked your output file with ACCUWAGE, you should log "
                          "onto the Social Security Administration's website and upload your file. After uploading the "
                          "output file to the SSA, you will have completed the filing process."),
           mb::OKOnly, QStringLiteral("Reminder to upload your file"));
}

QString W2Run::fieldErrorPlace() const {
    QString where = !atEmployer_ ? QStringLiteral("Transmitter/Submitter information")
                                 : QStringLiteral("Employer ") + vb::Trim(employerName_);
    if (atEmployee_) where += QStringLiteral(", employee ") + employeeName();
    return where;
}

QString W2Run::nullAmountPlace() const {
    return QStringLiteral("Employer ") + vb::Trim(employerName_) + QStringLiteral(" Employee ") + employeeLastName_;
}

bool W2Run::showVbError(const VbError& e) const {
    if (e.number() != err::NoCurrentRecord) return false;
    MsgBox(QStringLiteral("No records found for ") + employerName_ + QStringLiteral(". Please do not select this employer."),
           mb::OKOnly | mb::Information, QStringLiteral("Aborting Electronic File Creation"));
    return true;
}

}  // namespace

FilingResult runFiling(const FilingRequest& request, const QString& databasePath, print::Printer& printer,
                       const std::function<QDateTime()>& now) {
    return W2Run(request, databasePath, printer, now).execute();
}

}  // namespace tw::w2::efile
