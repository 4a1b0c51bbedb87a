#include "FilingRun.h"

#include "platform/core/Paths.h"
#include "platform/core/VbError.h"
#include "platform/db/Database.h"
#include "platform/print/Printer.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "platform/vb/Vb.h"
#include "w2/efile/FilingSummary.h"
#include "filing/FixedFields.h"
#include "filing/OutputFiles.h"
#include "filing/OutputFolder.h"
#include "filing/Prompts.h"
#include "filing/SummaryPage.h"
#include "w2/efile/StatePrompts.h"
#include "w2/efile/StateRecords.h"
#include "w2/efile/StateReturns.h"
#include "w2/efile/StateTable.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <map>
#include <memory>

namespace tw::w2::efile {

using filing::digitsOf;
using filing::FieldError;
using filing::PadField;

namespace {

using ui::InputBox;
using ui::MsgBox;
namespace mb = ui::mb;

// A stop of the run with its message (and, before anything was written, the
// field the screen puts the focus on).
struct RunStop {
    QString text;
    int style = mb::OKOnly;
    QString title;
    RunFocus focus = RunFocus::None;
};

QString trimmedRight(const QString& s) {
    int n = int(s.size());
    while (n > 0 && s[n - 1] == QLatin1Char(' ')) --n;
    return s.left(n);
}

QString pad(const QString& s, int width) { return PadField(s, width, QStringLiteral("L"), QStringLiteral(" ")); }

// The existing file of `folder` named `name` whatever its letter case, or empty.
QString existingFile(const QString& folder, const QString& name) {
    const QString p = Paths::resolve(folder, name);
    return QFileInfo(p).isFile() ? p : QString();
}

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

QString lineColumn(const char* box, StateLine line) {
    return QString::fromLatin1(box).arg(line == StateLine::B ? QLatin1Char('B') : QLatin1Char('A'));
}

// The state line amounts that a state filing reads of a W-2 it files: the
// chosen line's four amounts, and in an Ohio filing the federal wages and,
// when both lines name Ohio, line B's local amounts.
QStringList stateLineAmountColumns(const EmployeeStateValues& v, const QString& state) {
    QStringList c;
    if (v.line == StateLine::None) return c;
    for (const char* box : {"Box17%1", "Box18%1", "Box20%1", "Box21%1"}) c << lineColumn(box, v.line);
    if (state == QLatin1String("OH")) c << QStringLiteral("FedWages");
    if (v.bothLinesOhio) c << QStringLiteral("Box20B") << QStringLiteral("Box21B");
    return c;
}

// The amounts of boxes 1 to 12 that the RW and RO records write or total: the
// amounts of boxes 1 to 11, and of box 12 every slot of a code that a record
// carries (the slots of a repeated code are added together).
QStringList federalAmountColumns(const W2Amounts& w2) {
    QStringList c = {QStringLiteral("FedWages"),     QStringLiteral("FITWH"),         QStringLiteral("SSWages"),
                     QStringLiteral("SSTax"),        QStringLiteral("MedicareWages"), QStringLiteral("MedicareTax"),
                     QStringLiteral("SSTips"),       QStringLiteral("AdvEIC"),        QStringLiteral("DependentCare"),
                     QStringLiteral("AllocatedTips"), QStringLiteral("NonQualPlans")};
    for (int i = 0; i < 4; ++i)
        if (box12Element(w2.box12[i].code) != 0) c << QStringLiteral("Box13Amt%1").arg(i + 1);
    return c;
}

// The box 14 amounts whose descriptions the filed state looks for.
QStringList box14AmountColumns(const W2Amounts& w2, const QString& state) {
    const auto desc = [&](int i) { return trimmedRight(w2.box14Description[i]); };
    const auto column = [](int i) { return QStringLiteral("Box14Amt%1").arg(i + 1); };
    QStringList c;
    if (state == QLatin1String("MA")) {
        if (desc(0) == QLatin1String("MAPFML")) c << column(0);
    } else if (state == QLatin1String("NJ")) {
        const char* wanted[3] = {"UI/WF/SWF -", "DI -", "FLI -"};
        for (int i = 0; i < 3; ++i)
            if (desc(i) == QLatin1String(wanted[i])) c << column(i);
    } else if (state == QLatin1String("OR")) {
        // The first line of the first description found, for each of the two items.
        const char* items[2][2] = {{"ORSTT WAGES", "STT-WAGES"}, {"ORSTT W/H", "STT-WITHHELD"}};
        for (const auto& item : items) {
            int found = -1;
            for (const char* want : item)
                for (int i = 0; i < 4 && found < 0; ++i)
                    if (desc(i) == QLatin1String(want)) found = i;
            if (found >= 0) c << column(found);
        }
    }
    return c;
}

class Run {
public:
    Run(const FilingRequest& r, const QString& databasePath, print::Printer& printer,
        const std::function<QDateTime()>& now)
        : req_(r), databasePath_(databasePath), printer_(printer), now_(now) {}

    FilingResult execute();

private:
    void checkInput();
    void askDepartment();
    void askScope();
    void prepareFolder();
    void openFiles();
    void employer(qint64 key);
    void stop(const QString& text, int style = mb::OKOnly, const QString& title = QString()) {
        throw RunStop{text, style, title};
    }
    [[noreturn]] void stopNothingFiled() {
        throw RunStop{QStringLiteral("No Form W-2 was filed: no employer with employee records is selected. No file "
                                     "was created. Select the employers to be filed in box (5) and prepare the "
                                     "electronic filing again."),
                      mb::OKOnly | mb::Exclamation, QStringLiteral("No Form W-2 filed")};
    }
    void hourglassOff() {
        if (hourglass_) ui::Screen::setMousePointer(ui::pointer::Default);
        hourglass_ = false;
    }
    void discardFiles() {
        files_.discard();
    }

    FilingRequest req_;
    QString databasePath_;
    print::Printer& printer_;
    std::function<QDateTime()> now_;
    FilingResult result_;

    Filing filing_;
    StateFiling stateFiling_;
    QString department_;
    QString folderText_;  // as the screen shows it
    QString folder_;      // the folder on disk
    bool hourglass_ = false;
    filing::OutputFileSet files_;
    filing::OutputFile* main_ = nullptr;
    filing::OutputFile* addOn_ = nullptr;
    std::unique_ptr<db::Database> db_;
    qint64 runRwCount_ = 0;
    RunStateTotals runState_;
    filing::Nc3RunCounters nc3_;
    qint64 wh434Records_ = 0;
    // Who the run is at, for the messages of its stops.
    QString employerName_;
    // The employee of the W-2 being filed; the name is composed only for a
    // message.
    bool atEmployee_ = false;
    qint64 employeeNo_ = 0;
    QString employeeFirstName_;
    QString employeeName() const;
    QString employeeLastName_;  // of the employee row last looked up
    bool atEmployer_ = false;  // an employer row has been read
};

QString Run::employeeName() const {
    return vb::Trim(vb::Trim(employeeFirstName_) + ' ' + vb::Trim(employeeLastName_)) +
           QStringLiteral(" (Employee No. ") + QString::number(employeeNo_) + ')';
}

void Run::checkInput() {
    const Submitter& s = req_.submitter;
    if (vb::Trim(s.ein).size() != 9)
        throw RunStop{QStringLiteral("Please enter a 9 digit Tax Id Number for the Transmitter."),
                      mb::OKOnly | mb::Exclamation, QStringLiteral("Transmitter Tax Id not 9 digits"),
                      RunFocus::SubmitterEIN};
    if (vb::Trim(s.pin).size() != 8)
        throw RunStop{QStringLiteral("Please enter up to an 8 digit Personal Identification Number for the Transmitter."),
                      mb::OKOnly | mb::Exclamation, QStringLiteral("Transmitter PIN not entered"),
                      RunFocus::SubmitterPIN};
    if (!filing::priorYearConfirmed(req_.taxYear))
        throw RunStop{QStringLiteral("Please select the correct Payment Year."), mb::OKOnly | mb::Information,
                      QStringLiteral("Select Applicable Payment Year"), RunFocus::TaxYear};
    if (s.resubmission && vb::Trim(s.resubCode).isEmpty())
        throw RunStop{QStringLiteral("Please enter the alpha/numeric Resub. Wage File Identifier Code."),
                      mb::OKOnly | mb::Critical, QStringLiteral("Missing ReSub Code"), RunFocus::ResubCode};
    if (vb::Trim(s.contactName).isEmpty())
        throw RunStop{QStringLiteral("Please enter the name of the person to contact regarding this "
                                     "Magnetic/Electronic filing."),
                      mb::OKOnly | mb::Critical, QStringLiteral("Missing Name of Contact Person"),
                      RunFocus::ContactName};
    if (digitsOf(s.contactPhone).isEmpty())
        throw RunStop{QStringLiteral("Please enter the telephone number of the person to contact regarding this "
                                     "Magnetic/Electronic filing."),
                      mb::OKOnly | mb::Critical, QStringLiteral("Missing Telephone Number of Contact Person"),
                      RunFocus::ContactPhone};
}

void Run::askDepartment() {
    const int a = MsgBox(QStringLiteral("File Form W-2 electronically for all Departments of this Employer? Click Yes, if "
                                        "you wish to include all Departments. Click No, if you wish to specify a single "
                                        "Department."),
                         mb::YesNo,
                         QStringLiteral("File Form W-2 electronically for all Departments or Specify One Department"));
    if (a == mb::Yes) return;
    const QString answer = InputBox(
        QStringLiteral("Please enter the Department No. / Name for which to print Form W-2. Only Employees in the "
                       "specified department will be printed. The Department No. / Name can be up to five "
                       "characters. Ex: ADMIN"),
        QStringLiteral("Enter a Department No. or Name"));
    department_ = trimmedRight(answer.toUpper().left(5));
}

void Run::askScope() {
    for (;;) {
        runState_ = RunStateTotals();
        const int a = MsgBox(QStringLiteral("Is this a Federal filing? Yes = Federal Filing,  No = State Filing"),
                             mb::YesNoCancel, QStringLiteral("Type of Filing Federal or State"));
        if (a == mb::Yes) return;
        if (a == mb::Cancel)
            stop(QStringLiteral("Aborting electronic filing process. Please determine if you are doing a Federal "
                                "filing or a State filing."),
                 mb::OKOnly, QStringLiteral("Aborting process."));
        const QString state = InputBox(QStringLiteral("Enter the 2 character STate abbreviation of the state being "
                                                      "processed. Example: CT for Connecticut"),
                                       QStringLiteral("Enter STate abbreviation"))
                                  .toUpper();
        if (state.size() != 2) {
            MsgBox(QStringLiteral("State abbreviation must be 2 alpha characters. Please re-enter."), mb::OKOnly,
                   QStringLiteral("Invalid STate abbreviation"));
            continue;
        }
        const QString code = efw2StateCode(state);
        if (code.isEmpty())
            stop(state + QStringLiteral(" is not currently supported. Please contact Tech Support."), mb::OKOnly,
                 QStringLiteral("Unsupported State"));
        filing_.stateFiling = true;
        filing_.state = state;
        stateFiling_.state = state;
        stateFiling_.efw2StateCode = code;
        return;
    }
}

void Run::prepareFolder() {
    folderText_ = req_.outputFolder;
    const bool ready = filing::prepareOutputFolder(req_.outputFolder, folderText_, folder_, [this] {
        ui::Screen::setMousePointer(ui::pointer::Hourglass);
        hourglass_ = true;
        result_.outputFolder = filing::withClosingSeparator(req_.outputFolder);
    });
    if (!ready) throw RunStop{QString(), mb::OKOnly, QString(), RunFocus::Close};
}

void Run::openFiles() {
    MainFileNaming naming{stateFiling_.efw2StateCode, req_.taxYear, vb::Trim(req_.submitter.ein), QString(),
                          now_()};
    const MainFileRule rule = mainFileRule(naming.stateCode);
    if (rule == MainFileRule::Federal && holdsOrdinaryFile(folder_))
        MsgBox(QStringLiteral("The subdirectory ") + folderText_ + QStringLiteral("  has been found."));
    if (rule == MainFileRule::Iowa) {
        naming.transmitterBen = askIowaTransmitterBen(pad(req_.submitter.name, 57));
        naming.now = now_();
    }
    const QString name = mainFileName(naming);
    QString target = existingFile(folder_, name);
    if (!target.isEmpty() && rule != MainFileRule::Iowa) {
        // The earlier file is replaced only when the new one is complete.
        if (MsgBox(QStringLiteral("The file ") + folderText_ + name + QStringLiteral(" already exists. Overwrite the "
                                                                                     "existing file?"),
                   mb::OKCancel, QStringLiteral("Caution: Output file already exists!")) == mb::Cancel)
            stop(QStringLiteral("Aborting as requested."), mb::OKOnly,
                 QStringLiteral("Aborting output file creation as requested"));
    }
    if (target.isEmpty()) target = QDir(folder_).filePath(mainFileCreatedName(naming));

    const QString addOnName = addOnFileName(filing_.state, stateFiling_.efw2StateCode);
    QString addOnTarget;
    if (!addOnName.isEmpty()) {
        addOnTarget = existingFile(folder_, addOnName);
        if (!addOnTarget.isEmpty() &&
            MsgBox(QStringLiteral("The file ") + folderText_ + addOnName +
                       QStringLiteral(" already exists. Overwrite the existing file?"),
                   mb::OKCancel, QStringLiteral("Caution: Output file already exists!")) == mb::Cancel)
            stop(QStringLiteral("Aborting as requested."), mb::OKOnly,
                 QStringLiteral("Aborting output file creation as requested"));
        if (addOnTarget.isEmpty()) addOnTarget = QDir(folder_).filePath(addOnName);
    }

    main_ = &files_.open(target);
    if (filing_.isState("IL")) main_->line(illinoisHeaderLine());
    if (!addOnTarget.isEmpty()) addOn_ = &files_.open(addOnTarget);
}

// ---- The submitter fields the state returns repeat ----

StateSubmitter stateSubmitterOf(const Submitter& s) {
    StateSubmitter t;
    t.ein = vb::Trim(s.ein);
    t.name = s.name;
    t.locationAddress = s.locationAddress;
    t.deliveryAddress = s.deliveryAddress;
    t.city = s.city;
    t.state = s.state;
    t.zipCode = s.zip;
    t.zipExtension = s.zipExtension;
    t.contactPhone = digitsOf(s.contactPhone);
    t.contactEmail = s.contactEmail;
    t.softwareVendorCode = s.softwareVendorCode;
    return t;
}

// ---- One employer ----

void Run::employer(qint64 key) {
    employerName_.clear();
    atEmployee_ = false;
    employeeLastName_.clear();
    auto er = db_->OpenRecordset(QStringLiteral("Select DISTINCTROW * FROM Employers WHERE [EmployerNo] = ?"), {Value(key)});
    if (er->Eof())
        stop(QStringLiteral("No records found for Employer No. ") + QString::number(key) +
                 QStringLiteral(". Please do not select this employer."),
             mb::OKOnly | mb::Information, QStringLiteral("Aborting Electronic File Creation"));
    const Employer employer = readEmployer(*er);
    employerName_ = employer.name1;
    atEmployer_ = true;
    // Both sets are read once, forward, in the order of the employee key.
    auto ees = db_->OpenForwardOnly(
        QStringLiteral("SELECT * FROM Employees WHERE [EmployerNo] = ? ORDER BY [EmployeeNo]"), {Value(employer.employerNo)});
    auto w2s = db_->OpenForwardOnly(
        QStringLiteral("SELECT * FROM [W2Dollars] WHERE [EmployerNo] = ? ORDER BY [EmployeeNo]"),
        {Value(employer.employerNo)});
    if (ees->Eof() || w2s->Eof())
        stop(QStringLiteral("No records found for ") + employer.name1 + QStringLiteral(". Please do not select this employer."),
             mb::OKOnly | mb::Information, QStringLiteral("Aborting Electronic File Creation"));

    const QString name = trimmedRight(pad(employer.name1, 57));
    if (vb::Trim(employer.ein).size() != 9)
        stop(QStringLiteral("Please review the Payer's Tax ID number. It must be a valid 9 digit Tax Id Number."),
             mb::OKOnly | mb::Information, QStringLiteral("Payer's Tax Id Number needs review"));

    const EmployerStateAnswers answers =
        filing_.stateFiling
            ? askEmployerStateQuestions(filing_.state, {name, employer.stateId, employer.both941And3rdParty,
                                                        pad(employer.dippNo, 14), pad(employer.flippNo, 14)})
            : EmployerStateAnswers();
    EmployerTotals totals;
    EmployerStateTotals stateTotals;
    const StateEmployer stateEmp = stateEmployer(employer);

    main_->line(buildRE(employer, req_.submitter.contactEmail, filing_, stateFiling_.now));

    // Each W-2 finds its employee by key, walking the employees alongside.
    const EmployeeReader readEmployeeRow(*ees);
    Employee current = readEmployeeRow.read();
    employeeLastName_ = current.lastName;
    auto employeeOf = [&](qint64 key) -> const Employee* {
        while (current.employeeNo < key) {
            if (ees->Eof()) return nullptr;
            ees->MoveNext();
            if (ees->Eof()) return nullptr;
            current = readEmployeeRow.read();
        }
        return current.employeeNo == key ? &current : nullptr;
    };

    const W2AmountReader readW2Row(*w2s);
    for (w2s->MoveFirst(); !w2s->Eof(); w2s->MoveNext()) {
        atEmployee_ = false;
        EmployeeStateValues values;
        const W2Amounts w2 = readW2Row.read();
        if (filing_.stateFiling) {
            if (chooseStateLine(w2, filing_.state) == StateLine::None) continue;
            values = makeEmployeeStateValues(w2, stateFiling_, stateEmp.ein);
            requireValues(w2, [&] { return stateLineAmountColumns(values, filing_.state); });
        }
        const Employee* employee = employeeOf(w2.employeeNo);
        if (!employee)
            stop(QStringLiteral("Cannot find this Employee in the database. Employee No =  ") +
                     QString::number(w2.employeeNo) + QStringLiteral(" Aborting Process."),
                 mb::OKOnly | mb::Exclamation, QStringLiteral("Employee Record Not Found"));
        employeeLastName_ = employee->lastName;
        atEmployee_ = true;
        employeeNo_ = employee->employeeNo;
        employeeFirstName_ = employee->firstName;
        if (!department_.isEmpty() && trimmedRight(employee->departmentNo) != department_) continue;
        requireValues(w2, [&] { return federalAmountColumns(w2); });
        if (filing_.stateFiling) requireValues(w2, [&] { return box14AmountColumns(w2, filing_.state); });

        // Only W-2s that are filed count in the state totals.
        if (filing_.stateFiling) addToStateTotals(stateTotals, w2, values, filing_.state);
        const Amounts amounts = w2ElementAmounts(w2, employer);
        const QString rw = buildRW(*employee, w2, amounts);
        const bool ro = filing_.writesEmployeeRecords() && carriesOptionalAmount(amounts);
        const QString roText = ro ? buildRO(amounts) : QString();
        QStringList rs;
        if (filing_.stateFiling)
            rs = stateWageRecords(stateFiling_, rsEmployee(rw, amounts), stateEmp, answers, values);
        totals.add(amounts, ro);
        if (filing_.writesEmployeeRecords()) main_->line(rw);
        if (ro) main_->line(roText);
        for (const QString& r : rs) main_->line(r);
    }
    atEmployee_ = false;

    // Employer end.
    if (auto rt = buildRT(totals, filing_, stateTotals.stateWages, stateTotals.stateIncomeTax)) main_->line(*rt);
    if (addsToRunStateTotals(filing_)) {
        runState_.stateWages = runState_.stateWages + stateTotals.stateWages;
        runState_.stateTax = runState_.stateTax + stateTotals.stateIncomeTax;
    }
    if (filing_.isState("CT")) {
        const CtW3Answers ct = askCtW3Quarters(name, stateTotals);
        addOn_->line(ctW3Line(stateFiling_, stateEmp, stateSubmitterOf(req_.submitter), stateTotals,
                              totals.rwCount(), ct));
    } else if (filing_.isState("NJ")) {
        addOn_->line(w3njRecord(stateFiling_, stateEmp, stateTotals, totals.rwCount()));
    } else if (filing_.isState("NC")) {
        const Nc3Answers nc = askNc3Return(name, stateTotals.accountNumber, stateTotals.stateIncomeTax);
        addOn_->line(nc3Record(stateFiling_, stateEmp, nc));
        countNc3Return(nc3_, nc);
    } else if (stateFiling_.efw2StateCode == QLatin1String("50")) {
        addOn_->line(wh434Record(stateFiling_, stateEmp, stateSubmitterOf(req_.submitter), answers, stateTotals,
                                 totals.rwCount(), totals[Code_DD]));
        ++wh434Records_;
    }
    if (auto ru = buildRU(totals, filing_)) main_->line(*ru);
    if (filing_.stateFiling) {
        if (filing_.isState("WV")) {
            const WvIt103Answers wv = askWvIt103(name);
            main_->line(wvIt103Record(stateFiling_, stateEmp, stateTotals, totals.rwCount(), wv));
        } else if (hasStateTotalRecord(filing_.state)) {
            const StateTotalAnswers more = askStateTotalQuestions(filing_.state, name, answers, stateTotals);
            main_->line(stateTotalRecord(stateFiling_, stateEmp, answers, stateTotals, totals.rwCount(), more));
        }
    }

    // Summary page.
    hourglassOff();
    runRwCount_ += totals.rwCount();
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
    in.outputFiles << main_->path();
    if (addOn_) in.outputFiles << addOn_->path();
    in.employerName = pad(employer.name1, 57);
    in.employerSuite = pad(employer.locationAddress, 22);
    in.employerAddress = pad(employer.deliveryAddress, 22);
    in.employerCity = pad(employer.city, 22);
    in.employerState = employer.usAddress() ? pad(employer.state, 2) : QString(2, ' ');
    in.employerZip = employer.usAddress() ? pad(employer.zip, 5) : QString(5, ' ');
    in.employerZipExtension = employer.usAddress() ? pad(employer.zipExtension, 4) : QString(4, ' ');
    in.employerEin = vb::Trim(employer.ein);
    in.rwCount = totals.rwCount();
    const int page[14] = {FedWages, FedTax,  SSWages, SSTax,  MedicareWages, MedicareTax, SSTips,
                          AdvEic,   DependentCare, Code_D, Code_E, Code_F,  Code_G,      Code_H};
    for (int i = 0; i < 14; ++i) in.totals[i] = totals[page[i]];
    in.stateFiling = filing_.stateFiling;
    in.state = filing_.state;
    in.stateWages = stateTotals.stateWages;
    in.stateIncomeTax = stateTotals.stateIncomeTax;
    in.localWages = stateTotals.localWages;
    in.localIncomeTax = stateTotals.localIncomeTax;
    filing::printSummaryPage(printer_, summaryLines(in));
    if (totals.rwCount() == 0)
        stop(name + QStringLiteral(" has zero (0) employee records being reported. Do not submit this file. Rerun this "
                                   "routine and do not select ") +
                 name + QStringLiteral(".") + QStringLiteral(" Aborting file creation."),
             mb::OKOnly, QStringLiteral("Zero records for Employer"));
}

FilingResult Run::execute() {
    try {
        checkInput();
        // A run without employers would write a file of RA and RF alone.
        if (req_.employers.empty()) stopNothingFiled();
        askDepartment();
        askScope();
        filing_.taxYear = req_.taxYear;
        stateFiling_.taxYear = req_.taxYear;
        stateFiling_.now = now_();
        prepareFolder();
        openFiles();
        main_->line(buildRA(req_.submitter, filing_));
        runRwCount_ = 0;
        if (req_.employers.size() > 1 && !department_.isEmpty())
            stop(QStringLiteral("You can only select a single Employer, if you are filtering on a Department No. or "
                                "Name. Please select only one Employer."),
                 mb::OKOnly, QStringLiteral("Too many Employers selected to filter by Department."));
        db_ = db::DBEngine::OpenDatabase(databasePath_);
        for (qint64 key : req_.employers) employer(key);
        if (runRwCount_ == 0) stopNothingFiled();
        if (auto rf = buildRF(runRwCount_, runState_, filing_)) main_->line(*rf);
        if (filing_.isState("NC")) addOn_->line(filing::nc3EofLine(nc3_, now_()));
        if (addOn_ && stateFiling_.efw2StateCode == QLatin1String("50")) addOn_->line(filing::wh434Trailer(wh434Records_), false);
        result_.files = files_.commit();
        hourglassOff();
        ui::Screen::setMousePointer(ui::pointer::Default);
        MsgBox(QStringLiteral("File creation finished. Please review the Summary of Form W-2 Information for each "
                              "employer. If an employer's total number of employee records is zero (0), do not submit "
                              "this file. Rerun the file creation routine and do not select that employer.") +
                   QStringLiteral("\n\n") + filing::outputFileLines(result_.files).join(QLatin1Char('\n')),
               mb::OKOnly, QStringLiteral("File creation completed"));
        MsgBox(QStringLiteral("The next step is exit from this program and to check your output file using ACCUWAGE "
                              "before uploading to the SSA. Once you have checked your output file with ACCUWAGE, you "
                              "should log onto the Social Security Administration's websit and upload your file. After "
                              "uploading the output file to the SSA, you will have completed the filing process."),
               mb::OKOnly, QStringLiteral("Reminder to upload your file"));
        result_.completed = true;
        return result_;
    } catch (const RunStop& s) {
        discardFiles();
        hourglassOff();
        if (!s.text.isEmpty()) MsgBox(s.text, s.style, s.title);
        result_.focus = s.focus;
    } catch (const PromptStop& s) {
        discardFiles();
        hourglassOff();
        MsgBox(s.text, mb::OKOnly, s.title);
    } catch (const StateDataStop& s) {
        discardFiles();
        hourglassOff();
        MsgBox(s.text, mb::OKOnly | (s.errorIcon ? mb::Critical : 0), s.title);
    } catch (const FieldError& e) {
        discardFiles();
        hourglassOff();
        QString where = !atEmployer_ ? QStringLiteral("Transmitter/Submitter information")
                                                : QStringLiteral("Employer ") + vb::Trim(employerName_);
        if (atEmployee_) where += QStringLiteral(", employee ") + employeeName();
        MsgBox(where + QStringLiteral(": ") + e.message() +
                   QStringLiteral(" The file was not created. Please correct the amount or number and run the "
                                  "electronic filing again."),
               mb::OKOnly | mb::Exclamation, QStringLiteral("Value does not fit the electronic file"));
    } catch (const VbError& e) {
        discardFiles();
        hourglassOff();
        if (e.number() == err::NoCurrentRecord)
            MsgBox(QStringLiteral("No records found for ") + employerName_ + QStringLiteral(". Please do not select this employer."),
                   mb::OKOnly | mb::Information, QStringLiteral("Aborting Electronic File Creation"));
        else if (e.number() == err::InvalidUseOfNull)
            MsgBox(QStringLiteral("There is a problem with Employer ") + vb::Trim(employerName_) +
                       QStringLiteral(" Employee ") + employeeLastName_ + QStringLiteral(" unable to continue"),
                   mb::OKOnly | mb::Information, QStringLiteral("Invalid use of Null"));
        else
            filing::showUnexpectedError(e.number(), e.description());
    } catch (const std::exception& e) {
        discardFiles();
        hourglassOff();
        filing::showUnexpectedError(err::InvalidArgument, QString::fromStdString(e.what()));
    }
    return result_;
}

}  // namespace

FilingResult runFiling(const FilingRequest& request, const QString& databasePath, print::Printer& printer,
                       const std::function<QDateTime()>& now) {
    return Run(request, databasePath, printer, now).execute();
}

}  // namespace tw::w2::efile
