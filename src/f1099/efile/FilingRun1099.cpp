#include "f1099/efile/FilingRun1099.h"

#include "f1099/efile/FilingSummary1099.h"
#include "f1099/efile/StateData.h"
#include "f1099/efile/StateReturns1099.h"
#include "f1099/efile/StateTables.h"
#include "filing/FixedFields.h"
#include "filing/OutputFiles.h"
#include "filing/OutputFolder.h"
#include "filing/Prompts.h"
#include "filing/ReturnEnds.h"
#include "filing/SummaryPage.h"
#include "platform/core/Paths.h"
#include "platform/core/VbError.h"
#include "platform/db/Database.h"
#include "platform/print/Printer.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "platform/vb/Vb.h"

#include <QDir>
#include <QFileInfo>
#include <deque>
#include <map>
#include <memory>

namespace tw::f1099::efile {

namespace {

using tw::Currency;
using filing::FieldError;
using filing::PromptStop;
using ui::InputBox;
using ui::MsgBox;
namespace mb = ui::mb;

struct RunStop {
    QString text;
    int style = mb::OKOnly;
    QString title;
    RunFocus focus = RunFocus::None;
};

QString pad(const QString& s, int width) { return filing::PadField(s, width, QStringLiteral("L"), QStringLiteral(" ")); }

QString existingFile(const QString& folder, const QString& name) {
    const QString p = Paths::resolve(folder, name);
    return QFileInfo(p).isFile() ? p : QString();
}

class Run {
public:
    Run(const FilingRequest& r, const QString& databasePath, print::Printer& printer, const std::function<QDateTime()>& now)
        : req_(r), run_(r.values), databasePath_(databasePath), printer_(printer), now_(now) {}
    FilingResult execute();

private:
    void checkInput();
    void askDepartment();
    bool askScope();
    void prepareFolder();
    QString target(const QString& name);
    void openFiles();
    void payer(qint64 key);
    [[noreturn]] void stop(const QString& text, int style = mb::OKOnly, const QString& title = QString(),
                           RunFocus focus = RunFocus::None) {
        throw RunStop{text, style, title, focus};
    }
    qint64 nextSequence() { return ++sequence_; }
    void hourglassOff() {
        if (hourglass_) ui::Screen::setMousePointer(ui::pointer::Default);
        hourglass_ = false;
    }
    void printPage(const SummaryValues& v) { filing::printSummaryPage(printer_, summaryLines(v)); }

    FilingRequest req_;
    RunValues run_;
    QString databasePath_;
    print::Printer& printer_;
    std::function<QDateTime()> now_;
    FilingResult result_;

    QString transmitterBen_;
    QString folderText_, folder_;
    bool hourglass_ = false;
    filing::OutputFileSet files_;
    filing::OutputFile* main_ = nullptr;
    filing::OutputFile* addOn_ = nullptr;
    std::unique_ptr<db::Database> db_;
    qint64 sequence_ = 0;
    qint64 payerRecords_ = 0;
    PayerTotals grand_;
    QString ncDefault_;
    qint64 wh434Records_ = 0;
    filing::Nc3RunCounters nc3_;
    // Who the run is at, for the messages of its stops.
    QString payerName_;
    qint64 payerNo_ = 0;
    QString payeeName_;
    qint64 payeeNo_ = 0;
};

void Run::checkInput() {
    if (vb::Trim(run_.transmitter.tcc).size() != 5)
        stop(QStringLiteral("You need to edit the Payer's data entry screen and enter the 5 character alpha/numeric "
                            "Transmitter Control Code assigned by the IRS."),
             mb::OKOnly | mb::Exclamation, QStringLiteral("Transmitter Control Code requires editing"), RunFocus::PayerEdit);
    run_.transmitter.tcc = vb::Trim(run_.transmitter.tcc);
    if (vb::Trim(run_.transmitterTin).size() != 9)
        stop(QStringLiteral("Please enter a 9 digit Tax Id Number for the Transmitter."), mb::OKOnly | mb::Exclamation,
             QStringLiteral("Transmitter Tax Id not 9 digits"), RunFocus::TransmitterTin);
    run_.transmitterTin = vb::Trim(run_.transmitterTin);
    if (!filing::priorYearConfirmed(run_.paymentYear))
        stop(QStringLiteral("Please select the correct Payment Year."), mb::OKOnly | mb::Information,
             QStringLiteral("Select Applicable Payment Year"), RunFocus::PaymentYear);
    if (!isFiledFormType(run_.formCode))
        stop(QStringLiteral("Please select the type of Form 1099 to be filed Magneticall/Electronically with the IRS."),
             mb::OKOnly | mb::Exclamation, QStringLiteral("Select the Type of 1099 to be filed"));
    if (req_.magneticDisk && vb::Trim(run_.mediaNumber).isEmpty())
        stop(QStringLiteral("Please enter a Transmitter's Magnetic Media Number."), mb::OKOnly | mb::Critical,
             QStringLiteral("Missing Transmitter's Magnetic Media Number"), RunFocus::MediaNumber);
    if (vb::Trim(run_.contactName).isEmpty())
        stop(QStringLiteral("Please enter the name of the person to contact regarding this Magnetic/Electronic filing."),
             mb::OKOnly | mb::Critical, QStringLiteral("Missing Name of Contact Person"), RunFocus::ContactName);
    if (filing::digitsOf(run_.contactPhone).isEmpty())
        stop(QStringLiteral("Please enter the telephone number of the person to contact regarding this "
                            "Magnetic/Electronic filing."),
             mb::OKOnly | mb::Critical, QStringLiteral("Missing Telephone Number of Contact Person"), RunFocus::ContactPhone);
}

void Run::askDepartment() {
    run_.department.clear();
    const int a = MsgBox(QStringLiteral("Include all Departments in the electronic filing of this Payer? Click Yes, if you "
                                        "wish to include all Departments. To specify a single Department, Click on the No "
                                        "button."),
                         mb::YesNo, QStringLiteral("Include all Departments or Specify One Department?"));
    if (a == mb::Yes) return;
    const QString answer = InputBox(
        QStringLiteral("Please enter the Department No. / Name for which to print Form 1099-Misc. Only Payees in the "
                       "specified department will be printed. The Department No. / Name can be up to four characters. "
                       "Ex: ADMN"),
        QStringLiteral("Enter a Department No. or Name"));
    run_.department = vb::RTrim(answer.toUpper().left(4));
}

// False: the state abbreviation was not two characters; the department
// question and this one are asked again.
bool Run::askScope() {
    run_.stateFiling = false;
    run_.state.clear();
    run_.cfsfCode = QStringLiteral("  ");
    run_.cfsfIndicator = false;
    run_.lastNameFirst = false;
    const int a = MsgBox(QStringLiteral("Is this a Federal only filing? Yes = Federal only Filing,  No = State Filing (CF/SF "
                                        "for MO or HI)"),
                         mb::YesNoCancel, QStringLiteral("Type of Filing Federal or State"));
    if (a == mb::Yes) return true;
    if (a == mb::Cancel)
        stop(QStringLiteral("Aborting electronic filing process. Please determine if you are doing a Federal filing or a "
                            "State filing."),
             mb::OKOnly, QStringLiteral("Aborting process."));
    const QString state = InputBox(QStringLiteral("Enter the 2 character STate abbreviation of the state being processed. "
                                                  "Example: CT for Connecticut"),
                                   QStringLiteral("Enter STate abbreviation"))
                              .toUpper();
    if (state.size() != 2) {
        MsgBox(QStringLiteral("State abbreviation must be 2 alpha characters. Please re-enter."), mb::OKOnly,
               QStringLiteral("Invalid STate abbreviation"));
        return false;
    }
    const QString code = cfsfCodeOf(state);
    if (code.isNull())
        stop(state + QStringLiteral(" is not currently supported. Please contact Tech Support."), mb::OKOnly,
             QStringLiteral("Unsupported State"));
    run_.stateFiling = true;
    run_.state = state;
    run_.cfsfCode = code;
    const QString cfsfTitle = QStringLiteral("Type of Filing CF/SF program or direct to State");
    if (state == QLatin1String("HI")) {
        if (MsgBox(QStringLiteral("Are you participating in the Combined Federal/State Filing program? Yes = Participating "
                                  "in the CF/SF program,  No = HI does not accept direct filing. "),
                   mb::YesNoCancel, cfsfTitle) != mb::Yes)
            stop(QStringLiteral("Aborting process."), mb::OKOnly, QStringLiteral("Hawaii does not accept direct filing."));
        run_.cfsfIndicator = true;
    } else if (state == QLatin1String("MO")) {
        run_.cfsfIndicator = MsgBox(QStringLiteral("Are you participating in the Combined Federal/State Filing program? Yes "
                                                   "= Participating in the CF/SF program,  No = Filing directly with the "
                                                   "State of MO. "),
                                    mb::YesNoCancel, cfsfTitle) == mb::Yes;
    } else if (state == QLatin1String("CA")) {
        run_.lastNameFirst =
            MsgBox(QStringLiteral("If the payees' last names are reported first in the payee name field (Ex: Smith, John J. "
                                  "), click on the Yes button. Otherwise, click on the No button."),
                   mb::YesNo, QStringLiteral("Do Payees' last names appear first?")) == mb::Yes;
    } else if (state == QLatin1String("IA")) {
        for (;;) {
            const QString ben = filing::askUntilAccepted(
                QStringLiteral("Enter the 8 Digit Iowa Busines eFile Number for ") + pad(run_.transmitter.name1, 40) +
                    QStringLiteral(". For example: 12345678  : "),
                QStringLiteral("Transmitter's Eight Digit Business eFile Number Required!"),
                [](const QString& s) { return filing::checkDigits(s, 8); });
            const int ok = MsgBox(QStringLiteral("Transmitter`s IA BEN = ") + ben, mb::YesNoCancel,
                                  QStringLiteral("Is Transmitter`s Iowa BEN Correct?"));
            if (ok == mb::Cancel) stop(QStringLiteral("Aborting operation. Please ascertain the Transmitter's Iowa BEN."));
            if (ok == mb::Yes) {
                transmitterBen_ = ben;
                break;
            }
        }
    }
    return true;
}

void Run::prepareFolder() {
    if (!filing::prepareOutputFolder(req_.outputFolder, folderText_, folder_))
        throw RunStop{QString(), mb::OKOnly, QString(), RunFocus::Close};
    result_.outputFolder = folderText_;
}

// The path a file of `name` is written to; an earlier file of the name is
// replaced only after the user agreed, and only once the run is complete.
QString Run::target(const QString& name) {
    const QString existing = existingFile(folder_, name);
    if (existing.isEmpty()) return QDir(folder_).filePath(name);
    if (MsgBox(QStringLiteral("The file ") + folderText_ + name + QStringLiteral(" already exists. Overwrite the existing file?"),
               mb::OKCancel, QStringLiteral("Caution: Output file already exists!")) != mb::OK)
        stop(QStringLiteral("Aborting as requested."), mb::OKOnly, QStringLiteral("Aborting output file creation as requested"));
    return existing;
}

void Run::openFiles() {
    const StateFileNames names = stateFileNames(run_.state, run_.formCode, run_.paymentYear, transmitterBen_, now_());
    if (!names.accepted) stop(names.supportText, mb::OKOnly, names.supportTitle);
    const QString mainPath = target(names.main);
    const QString addOnPath = names.addOn.isEmpty() ? QString() : target(names.addOn);
    main_ = &files_.open(mainPath);
    if (!addOnPath.isEmpty()) addOn_ = &files_.open(addOnPath);
    if (run_.isState("IL")) main_->line(filing::illinoisHeaderLine(QStringLiteral("ILFIRE")));
}

void Run::payer(qint64 key) {
    payerName_.clear();
    payeeName_.clear();
    payerNo_ = key;
    payeeNo_ = 0;
    auto pr = db_->OpenRecordset(QStringLiteral("SELECT * FROM Payers WHERE [PayerNo] = ?"), {Value(key)});
    if (pr->Eof())
        stop(QStringLiteral("No records found for Payer No. ") + QString::number(key) +
                 QStringLiteral(". Please do not select this payer."),
             mb::OKOnly | mb::Information, QStringLiteral("No Records Found"));
    const PayerRow payer = readPayer(*pr);
    payerName_ = payer.name1;
    // Both sets are read once, forward.
    auto pes = db_->OpenForwardOnly(QStringLiteral("SELECT * FROM Payees WHERE [PayerNo] = ? ORDER BY [PayeeNo]"),
                                    {Value(payer.payerNo)});
    auto ds = db_->OpenForwardOnly(QStringLiteral("SELECT * FROM [Dollars] WHERE [PayerNo] = ? AND [Cor_RetInd] = ") +
                                     (run_.correctedForms ? QStringLiteral("Yes") : QStringLiteral("No")) +
                                     QStringLiteral(" AND [FormNo] = ? ORDER BY [PayeeNo]"),
                                 {Value(payer.payerNo), Value(run_.formCode)});
    if (pes->Eof() || ds->Eof()) {
        if (!run_.correctedForms)
            stop(QStringLiteral("No original records found for ") + payer.name1 +
                     QStringLiteral(". Please ensure that you entered some, or that you have not checked the Corrected "
                                    "Return indicator box in error. Electronic File creation aborted."),
                 mb::OKOnly | mb::Information, QStringLiteral("No Records Found"));
        stop(QStringLiteral("No records found for ") + payer.name1 +
                 QStringLiteral(". Please ensure that you have checked the Corrected Return indicator box when you entered "
                                "your data. Electronic file creation aborted."),
             mb::OKOnly | mb::Information, QStringLiteral("No Corrected Records Found"));
    }
    PayerStateValues sv;
    sv.nameField = pad(payer.name1, 40);
    if (vb::Trim(payer.tin).size() != 9)
        stop(QStringLiteral("Please review the Payer's Tax ID number. It must be a valid 9 digit Tax Id Number."),
             mb::OKOnly | mb::Information, QStringLiteral("Payer's Tax Id Number needs review") + sv.nameField);
    if (run_.isState("OR") && vb::Trim(payer.idType) == QLatin1String("2")) {
        const int a = MsgBox(QStringLiteral("Is Oregon Payer, ") + sv.nameField +
                                 QStringLiteral(", reporting using an Oregon BIN or the Payer`s SSN? Select Yes for Oregon "
                                                "BIN or No for Payer`s SSN."),
                             mb::YesNoCancel, QStringLiteral("Payer using Oregon BIN or SSN?"));
        if (a == mb::Cancel)
            stop(QStringLiteral("Aborting. Please determine if Payer is reporting using an Oregon BIN or his/her SSN."),
                 mb::OKOnly, QStringLiteral("Aborting."));
        sv.oregonKind = a == mb::Yes ? QStringLiteral("BIN") : QStringLiteral("SSN");
    }
    if (run_.isState("VT")) {
        const QString id = vb::Trim(payer.stateId);
        const QString title = sv.nameField + QStringLiteral(" needs a VT State ID number.");
        sv.vermontAccount = id.mid(2, 11);
        if (!id.startsWith(QLatin1String("VT")) || sv.vermontAccount.size() != 11)
            stop(QStringLiteral("Please review the Payer's State Tax ID number. It must be a valid 11 character Vermont "
                                "State ID number in the format:  WHT12345678  ."),
                 mb::OKOnly, title);
        if (!sv.vermontAccount.startsWith(QLatin1String("WHT")))
            stop(QStringLiteral("Please review Payer's State Tax ID number. It must be a valid 11 character Vermont State "
                                "ID number in the format:   WHT12345678  ."),
                 mb::OKOnly, title);
    }

    VtAnswers vt;
    if (run_.isState("VT")) vt = askVtAmounts(sv.nameField);

    // The payee records, built before the payer record so that its amount
    // codes name exactly the codes these records carry.
    std::map<qint64, PayeeRow> payees;
    const PayeeReader payeeReader(*pes);
    for (; !pes->Eof(); pes->MoveNext()) {
        PayeeRow p = payeeReader.read();
        payees.emplace(p.payeeNo, std::move(p));
    }
    std::deque<DollarsRow> rows;
    std::vector<PayeeRecord> records;
    const DollarsReader reader(*ds);
    for (; !ds->Eof(); ds->MoveNext()) {
        DollarsRow d = reader.read();
        const auto found = payees.find(d.payeeNo);
        if (found == payees.end()) continue;
        const PayeeRow& payee = found->second;
        payeeName_ = payee.name1;
        payeeNo_ = payee.payeeNo;
        if (!run_.department.isEmpty() && vb::RTrim(payee.deptNo) != run_.department) continue;
        const std::optional<int> line = stateLineOf(run_, d);
        if (!line) continue;
        if (run_.formCode == QLatin1String("9") && vb::Trim(d.dsc[0]).isEmpty() && vb::Trim(d.dsc[1]).isEmpty()) {
            MsgBox(QStringLiteral("The Payee ") + vb::RTrim(pad(payee.name1, 40)) +
                       QStringLiteral("  does not have distribution codes assigned to this 1099-R. Please review and edit "
                                      "the Payee's dollar record. Process Aborted"),
                   mb::OKOnly | mb::Exclamation, QStringLiteral("Missing 1099-R Distribution Code(s)"));
            throw RunStop{};
        }
        std::optional<PayeeStateData> state = payeeStateData(run_, sv, d, *line, pad(payee.name1, 40), ncDefault_);
        if (!state) continue;
        // The columns are named only for a record with an amount without a value.
        if (!d.moneyWithoutValue.isEmpty())
            for (const QString& c : columnsRead(run_.formCode, d))
                if (d.moneyWithoutValue.contains(c)) VbError::raise(err::InvalidUseOfNull);
        rows.push_back(std::move(d));
        PayeeRecord r{&payee, &rows.back(), codeAmounts(run_.formCode, rows.back()), *state};
        records.push_back(r);
    }
    payeeName_.clear();
    payeeNo_ = 0;
    std::vector<CodeAmounts> amounts;
    bool directSales = false;
    for (const PayeeRecord& r : records) {
        amounts.push_back(r.amounts);
        directSales = directSales || reportsDirectSales(run_.formCode, *r.dollars);
    }
    const QString codes = amountCodesOf(amounts, directSales);
    if (vb::Trim(codes).isEmpty())
        stop(vb::Trim(payer.name1) + QStringLiteral(" has no payee record with an amount to report in this filing. Do not "
                                                   "select this payer, or enter its amounts, and prepare the filing "
                                                   "again. No file was created."),
             mb::OKOnly | mb::Exclamation, QStringLiteral("Zero records for Payer"));

    main_->line(buildA(run_, payer, codes, nextSequence()));
    ++payerRecords_;
    PayerTotals totals;
    for (const PayeeRecord& r : records) {
        payeeName_ = r.payee->name1;
        payeeNo_ = r.payee->payeeNo;
        main_->line(buildB(run_, payer, r, nextSequence()));
        totals.add(r);
    }
    payeeName_.clear();
    payeeNo_ = 0;
    const QString wv = run_.isState("WV") ? wvIt103Block(payer, totals, askWvIt103(sv.nameField)) : QString();
    main_->line(buildC(run_, totals, nextSequence(), wv));
    if (run_.isState("VT")) {
        addOn_->line(wh434Record(run_, payer, sv.vermontAccount, totals, vt));
        ++wh434Records_;
    }
    if (run_.isState("CT")) addOn_->line(ct1096Line(run_, payer, totals, askCtReturn(payer.name1, totals.stateTax)));
    else if (run_.isState("NJ")) addOn_->line(w3njRecord(payer, totals));
    else if (run_.isState("NC")) {
        const Nc3Answers1099 nc = askNc3Return1099(sv.nameField, ncDefault_, totals.stateTax);
        addOn_->line(nc3Record1099(payer, nc));
        ++nc3_.records;
        if (nc.payment) {
            ++nc3_.payments;
            nc3_.paymentTotal += nc.payment->amount;
        }
    }
    for (int i = 0; i < AmountCodeCount; ++i) grand_.codes[i] += totals.codes[i];
    grand_.stateTax += totals.stateTax;
    grand_.localTax += totals.localTax;
    grand_.payees += totals.payees;
    if (writesStateTotals(run_)) {
        QString ben;
        if (run_.isState("IA")) {
            for (;;) {
                ben = filing::askUntilAccepted(QStringLiteral("Enter the 8 Digit Iowa Busines eFile Number for the employer ") +
                                                   vb::RTrim(sv.nameField) + QStringLiteral(". For example: 12345678  : "),
                                               QStringLiteral("Employer's Eight Digit Business eFile Number Required!"),
                                               [](const QString& s) { return filing::checkDigits(s, 8); });
                const int ok = MsgBox(sv.nameField + QStringLiteral("`s IA BEN = ") + ben, mb::YesNoCancel,
                                      QStringLiteral("Is Payer`s Iowa BEN Correct?"));
                if (ok == mb::Cancel) stop(QStringLiteral("Aborting operation. Please ascertain the Employer`s Iowa BEN."));
                if (ok == mb::Yes) break;
            }
        }
        main_->line(buildK(run_, totals, nextSequence(), ben));
    }
    SummaryValues page{&run_, false, payer, totals, 0, folderText_};
    printPage(page);
}

FilingResult Run::execute() {
    try {
        checkInput();
        // A run without payers would write a file of T and F records alone.
        if (req_.payers.empty())
            stop(QStringLiteral("No Form 1099 was filed: no payer is selected. No file was created. Select the payers "
                                "to be filed in the list of Payers Selected to be filed electronically and prepare the "
                                "electronic filing again."),
                 mb::OKOnly | mb::Exclamation, QStringLiteral("No Form 1099 filed"));
        run_.vendor = filing::fireVendorSettings();
        if (run_.vendor.isSet() && !run_.vendor.firstMissingField().isEmpty())
            stop(QStringLiteral("The software vendor settings file ") + QDir::toNativeSeparators(filing::fireVendorFilePath()) +
                     QStringLiteral(" has no ") + run_.vendor.firstMissingField() +
                     QStringLiteral(". The transmitter record names the software vendor only with all of its name, "
                                    "address and contact. Complete the file, or remove it when the software was not "
                                    "bought from a vendor, and prepare the filing again. No file was created."),
                 mb::OKOnly | mb::Exclamation, QStringLiteral("Software vendor settings incomplete"));
        do askDepartment();
        while (!askScope());
        prepareFolder();
        openFiles();
        ui::Screen::setMousePointer(ui::pointer::Hourglass);
        hourglass_ = true;
        sequence_ = 0;
        main_->line(buildT(run_));
        sequence_ = 1;
        if (!run_.department.isEmpty() && req_.payers.size() > 1)
            stop(QStringLiteral("You can only select a single Payer, if you are filtering on a Department No. or Name. "
                                "Please select only one Payer."),
                 mb::OKOnly, QStringLiteral("Too many Payers selected to filter by Department."));
        db_ = db::DBEngine::OpenDatabase(databasePath_);
        for (qint64 key : req_.payers) payer(key);
        main_->line(buildF(run_, payerRecords_, grand_.payees, grand_.stateTax, nextSequence()));
        if (run_.isState("VT")) addOn_->line(filing::wh434Trailer(wh434Records_), false);
        if (run_.isState("NC")) addOn_->line(filing::nc3EofLine(nc3_, now_()));
        result_.files = files_.commit();
        SummaryValues page{&run_, true, {}, grand_, payerRecords_, folderText_};
        printPage(page);
        hourglassOff();
        MsgBox(QStringLiteral("File creation completed. Please review the Summary Report for each Payer and the Grand Total "
                              "Report for all Payers. If any Payer has zero (0) Payee records, do not submit this file. "
                              "Rerun the routine and do not select the Payer with zero (0) Payee records.") +
                   QStringLiteral("\n\n") + filing::outputFileLines(result_.files).join(QLatin1Char('\n')),
               mb::OKOnly, QStringLiteral("File creation process completed"));
        if (run_.stateFiling)
            MsgBox(QStringLiteral("Now that you have created your output file, you need to sign on to the state website and "
                                  "upload your output file to the state, or you need to send the output file to the "
                                  "state, to complete the filing process for your selected state."),
                   mb::OKOnly, QStringLiteral("Reminder to upload or send your output file to the state"));
        else
            MsgBox(QStringLiteral("Now that you have created your output file, you need to sign on to the IRS FIRE website "
                                  "(https://fire.irs.gov) and upload your output file to complete the filing process."),
                   mb::OKOnly, QStringLiteral("Reminder to upload your output file to the IRS"));
        result_.completed = true;
        return result_;
    } catch (const RunStop& s) {
        files_.discard();
        hourglassOff();
        if (!s.text.isEmpty()) MsgBox(s.text, s.style, s.title);
        result_.focus = s.focus;
    } catch (const PromptStop& s) {
        files_.discard();
        hourglassOff();
        MsgBox(s.text, mb::OKOnly, s.title);
    } catch (const StateDataStop& s) {
        files_.discard();
        hourglassOff();
        MsgBox(s.text, mb::OKOnly | (s.exclamation ? mb::Exclamation : 0), s.title);
    } catch (const FieldError& e) {
        files_.discard();
        hourglassOff();
        QString where = payerName_.isEmpty() && payerNo_ == 0
                            ? QStringLiteral("Transmitter information")
                            : QStringLiteral("Payer ") + vb::Trim(payerName_) + QStringLiteral(" (No. ") +
                                  QString::number(payerNo_) + QLatin1Char(')');
        if (payeeNo_ != 0)
            where += QStringLiteral(", payee ") + vb::Trim(payeeName_) + QStringLiteral(" (No. ") + QString::number(payeeNo_) +
                     QLatin1Char(')');
        MsgBox(where + QStringLiteral(": ") + e.message() +
                   QStringLiteral(" The file was not created. Please correct the entry and prepare the electronic filing "
                                  "again."),
               mb::OKOnly | mb::Exclamation, QStringLiteral("Value does not fit the electronic file"));
    } catch (const VbError& e) {
        files_.discard();
        hourglassOff();
        if (e.number() == err::InvalidUseOfNull)
            MsgBox(QStringLiteral("There is a problem with Payee ") + pad(payeeName_, 40) + QStringLiteral(" unable to continue"),
                   mb::OKOnly | mb::Information, QStringLiteral("Invalid use of Null"));
        else
            filing::showUnexpectedError(e.number(), e.description());
    } catch (const std::exception& e) {
        files_.discard();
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

}  // namespace tw::f1099::efile
