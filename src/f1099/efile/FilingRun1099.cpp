#include "f1099/efile/FilingRun1099.h"

#include "f1099/efile/FilingSummary1099.h"
#include "f1099/efile/FireForm.h"
#include "f1099/efile/StateData.h"
#include "f1099/efile/StateReturns1099.h"
#include "f1099/registry/FormTypes.h"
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

#include <QDir>
#include <exception>
#include <memory>
#include <optional>

namespace tw::f1099::efile {

namespace {

using tw::Currency;
using filing::RunStop;
using filing::stopRun;
using ui::MsgBox;
namespace mb = ui::mb;

QString pad(const QString& s, int width) { return filing::PadField(s, width, QStringLiteral("L"), QStringLiteral(" ")); }

// The short name of a form type ("MISC"); empty for an unknown code.
QString formShortName(const QString& formCode) {
    const FormType* t = formTypeByCode(formCode);
    return t ? shortName(*t) : QString();
}

const filing::RunTexts& fireTexts() {
    static const filing::RunTexts t{
        .department = ui::departmentQuestion(
            Side::F1099,
            QStringLiteral("Include all Departments in the electronic filing of this Payer? Click Yes, if you wish to "
                           "include all Departments. To specify a single Department, Click on the No button."),
            QStringLiteral("Include all Departments or Specify One Department?"), QStringLiteral("Form 1099-Misc")),
        .scopeQuestion = QStringLiteral("Is this a Federal only filing? Yes = Federal only Filing,  No = State Filing "
                                        "(CF/SF for MO or HI)"),
        .filer = QStringLiteral("Payer"),
        .fieldErrorAdvice = QStringLiteral(" The file was not created. Please correct %1 and prepare the electronic "
                                           "filing again."),
        .fieldErrorSubject = QStringLiteral("the entry"),
        // A state abbreviation that is not two letters asks the department
        // question again with the scope.
        .scopeAgainAsksDepartment = true,
        .filerNoun = QStringLiteral("payer"),
        .rowUnit = QStringLiteral("amount records"),
    };
    return t;
}

// One payer's block: what its records are built from, and what they added up to.
struct PayerBlock {
    PayerRow payer;
    PayerStateValues state;
    VtAnswers vt;
    PayerTotals totals;
    CodeSet codes;             // the amount codes the payee records carried
    bool directSales = false;  // some record set the direct sales indicator
};

// The payer as the state dialogues name it: its name field of 40, and
// without the field's trailing blanks.
filing::FilerName filerName(const PayerBlock& b) { return {vb::RTrim(b.state.nameField), b.state.nameField}; }

// The 1099 filing: the FIRE records around the frame of a filing run.
class FireRun : public filing::RunSide {
public:
    FireRun(const FilingRequest& r, const QString& databasePath, print::Printer& printer,
            const std::function<QDateTime()>& now)
        : req_(r), run_(r.values), frame_(*this, {r.outputFolder, databasePath, now, &printer}) {}

    FilingResult execute() { return frame_.run<RunFocus>(); }

    const filing::RunTexts& texts() const override { return fireTexts(); }
    void checkInput() override;
    void readStoredTransmitter();
    const std::vector<qint64>& filers() const override { return req_.payers; }
    RunStop nothingFiled() const override;
    void beforeQuestions() override;
    bool files(const filing::StateRow& state) const override { return state.f1099.cfsfCode != nullptr; }
    void stateChosen(const filing::StateRow& state) override;
    std::vector<filing::PlannedFile> plannedFiles() override;
    void begin() override;
    void filer(qint64 key) override;
    void end() override;
    void committed(const QStringList& files) override;
    void completionMessages(const QStringList& files) override;
    QString fieldErrorPlace() const override;
    QString nullAmountPlace() const override;

private:
    // The payer's row is read ahead of its records.
    using Rows = filing::FilerRows<PayerRow, DollarsReader, PayeeReader>;
    Rows& rows();
    // On the reading thread.
    bool readPayerRow(qint64 key, PayerRow& payer);
    Rows::Sets openSets(const PayerRow& payer);
    // The payer's items up to its sets; the error of its first payee, met
    // as its amount records begin.
    std::exception_ptr openPayer(qint64 key, PayerBlock& b);
    void payerQuestions(PayerBlock& b);
    void writeRecords(PayerBlock& b, const std::exception_ptr& firstError);
    void writeRecord(PayerBlock& b, const DollarsRow& d, const PayeeRow& payee);
    void endOfPayer(PayerBlock& b);
    void stateReturn(PayerBlock& b);
    void addToGrandTotals(const PayerBlock& b);
    void atPayee(const PayeeRow* payee) {
        payeeName_ = payee ? payee->name1 : QString();
        payeeNo_ = payee ? payee->payeeNo : 0;
    }
    qint64 nextSequence() { return ++sequence_; }
    // A page per payer, named after it, and the grand total's.
    void printPage(const SummaryValues& v) {
        filing::SummaryPrint& summary = frame_.summary();
        const QString base = summary.printer().documentTitle();
        summary.page(summaryLines(v), v.grandTotal ? filing::summaryTitle(base, QStringLiteral("Grand Total"))
                                                    : filing::summaryTitle(base, v.payer.name1, v.payer.payerNo));
    }

    FilingRequest req_;
    RunValues run_;
    filing::RunFrame frame_;

    QString transmitterBen_;
    // Each payer's rows, read by the same queries (the count for the
    // progress window among them).
    db::KeptQuery payerQuery_{db::ReadMode::ForwardOnly};
    db::KeptQuery payeesQuery_{db::ReadMode::ForwardOnly};
    db::KeptQuery dollarsQuery_{db::ReadMode::ForwardOnly};
    QString payeesSql_, dollarsSql_;  // the two sets' queries, made with the reading
    db::KeptQuery dollarsCountQuery_{db::ReadMode::ForwardOnly};
    std::optional<PayeeRecords> payeeRecords_;  // from begin()
    qint64 sequence_ = 0;
    qint64 transmitterRecordAt_ = 0;
    qint64 payerRecords_ = 0;
    PayerTotals grand_;
    QString ncDefault_;
    // Who the run is at, for the messages of its stops.
    QString payerName_;
    qint64 payerNo_ = 0;
    QString payeeName_;
    QString paddedPayeeName_;  // the payee's name as its record's checks name it, its buffer kept
    qint64 payeeNo_ = 0;

    // The payers' rows read ahead: last, so that the reading ends before
    // what it reads is gone.
    std::optional<Rows> rows_;
};

// The transmitter data a payer row keeps, read as the run starts when the
// payer screen is not open to show them. A screen opened while the payer
// screen showed no saved row (a new payer not yet saved, an empty list) has
// no row to read them from.
void FireRun::readStoredTransmitter() {
    const qint64 payerNo = *req_.storedTransmitterOf;
    const QString reopen = QStringLiteral(
        "Open the Payers screen, show the payer whose Transmitter Control Code and transmitter data are to be filed, and "
        "open the electronic filing from there. No file was created.");
    const QString title = QStringLiteral("Transmitter data not found");
    if (payerNo <= 0)
        stopRun(QStringLiteral("This screen was opened while the Payers screen showed no saved payer, so there is no "
                               "payer row to take the transmitter data from, and the Payers screen is closed. ") +
                    reopen,
                mb::OKOnly | mb::Exclamation, title);
    const std::optional<Transmitter> t = storedTransmitter(frame_.database(), payerNo);
    if (!t)
        stopRun(QStringLiteral("The transmitter data are read from the payer this screen was opened for (Payer No. %1), "
                               "which is no longer on file, and the Payers screen is closed. ")
                        .arg(payerNo) +
                    reopen,
                mb::OKOnly | mb::Exclamation, title);
    run_.transmitter = *t;
}

void FireRun::checkInput() {
    if (req_.storedTransmitterOf) readStoredTransmitter();
    if (vb::Trim(run_.transmitter.tcc).size() != 5)
        stopRun(QStringLiteral("You need to edit the Payer's data entry screen and enter the 5 character alpha/numeric "
                               "Transmitter Control Code assigned by the IRS."),
                mb::OKOnly | mb::Exclamation, QStringLiteral("Transmitter Control Code requires editing"),
                RunFocus::PayerEdit);
    run_.transmitter.tcc = vb::Trim(run_.transmitter.tcc);
    filing::checkTransmitterTin(run_.transmitterTin, int(RunFocus::TransmitterTin));
    run_.transmitterTin = vb::Trim(run_.transmitterTin);
    filing::checkReportedYear(run_.paymentYear, int(RunFocus::PaymentYear));
    if (!isFiledFormType(run_.formCode))
        stopRun(QStringLiteral("Please select the type of Form 1099 to be filed Magnetically/Electronically with the IRS."),
                mb::OKOnly | mb::Exclamation, QStringLiteral("Select the Type of 1099 to be filed"));
    if (req_.magneticDisk && vb::Trim(run_.mediaNumber).isEmpty())
        stopRun(QStringLiteral("Please enter a Transmitter's Magnetic Media Number."), mb::OKOnly | mb::Critical,
                QStringLiteral("Missing Transmitter's Magnetic Media Number"), RunFocus::MediaNumber);
    filing::checkContact(run_.contactName, run_.contactPhone, int(RunFocus::ContactName), int(RunFocus::ContactPhone));
}

// A run without payers would write a file of T and F records alone.
RunStop FireRun::nothingFiled() const {
    return RunStop{QStringLiteral("No Form 1099 was filed: no payer is selected. No file was created. Select the payers "
                                  "to be filed in the list of Payers Selected to be filed electronically and prepare the "
                                  "electronic filing again."),
                   mb::OKOnly | mb::Exclamation, QStringLiteral("No Form 1099 filed")};
}

void FireRun::beforeQuestions() {
    QString refusal;
    run_.vendor = filing::fireVendorSettings(&refusal);
    if (!refusal.isEmpty())
        stopRun(refusal + QStringLiteral(" Put the software vendor settings file in its place, or remove what stands "
                                         "there when the software was not bought from a vendor, and prepare the filing "
                                         "again. No file was created."),
                mb::OKOnly | mb::Exclamation, QStringLiteral("Software vendor settings to correct"));
    if (!run_.vendor.isSet()) return;
    const std::optional<filing::VendorProblem> p = run_.vendor.firstProblem();
    if (!p) return;
    const QString fileWords = QStringLiteral("The software vendor settings file");
    if (p->missing)
        stopRun(fileWords + ' ' + QDir::toNativeSeparators(filing::fireVendorFilePath()) + QStringLiteral(" has no ") +
                    p->caption + QStringLiteral(" (line %1)").arg(p->line) +
                 QStringLiteral(". The transmitter record names the software vendor only with all of its name, "
                                "address and contact. Complete the file, or remove it when the software was not "
                                "bought from a vendor, and prepare the filing again. No file was created."),
             mb::OKOnly | mb::Exclamation, QStringLiteral("Software vendor settings incomplete"));
    stopRun(filing::vendorLineText(fileWords, filing::fireVendorFilePath(), *p) +
             QStringLiteral(" Correct the line, or remove the file when the software was not bought from a vendor, "
                            "and prepare the filing again. No file was created."),
         mb::OKOnly | mb::Exclamation, QStringLiteral("Software vendor settings to correct"));
}

void FireRun::stateChosen(const filing::StateRow& state) {
    // The Vermont returns carry the software vendor code.
    if (state.stateReturn == filing::StateReturn::Vermont) filing::refuseUnfiledVendorCode();
    run_.stateFiling = true;
    run_.state = QString::fromLatin1(state.abbreviation);
    run_.cfsfCode = QString::fromLatin1(state.f1099.cfsfCode);
    const filing::F1099StateRules& rules = state.f1099;
    const QString cfsfTitle = QStringLiteral("Type of Filing CF/SF program or direct to State");
    if (rules.cfsf == filing::CfsfQuestion::Required) {
        if (MsgBox(QStringLiteral("Are you participating in the Combined Federal/State Filing program? Yes = Participating "
                                  "in the CF/SF program,  No = HI does not accept direct filing. "),
                   mb::YesNoCancel, cfsfTitle) != mb::Yes)
            stopRun(QStringLiteral("Aborting process."), mb::OKOnly, QStringLiteral("Hawaii does not accept direct filing."));
        run_.cfsfIndicator = true;
    } else if (rules.cfsf == filing::CfsfQuestion::Optional) {
        run_.cfsfIndicator = MsgBox(QStringLiteral("Are you participating in the Combined Federal/State Filing program? Yes "
                                                   "= Participating in the CF/SF program,  No = Filing directly with the "
                                                   "State of MO. "),
                                    mb::YesNoCancel, cfsfTitle) == mb::Yes;
    } else if (rules.lastNameFirst) {
        run_.lastNameFirst =
            MsgBox(QStringLiteral("If the payees' last names are reported first in the payee name field (Ex: Smith, John J. "
                                  "), click on the Yes button. Otherwise, click on the No button."),
                   mb::YesNo, QStringLiteral("Do Payees' last names appear first?")) == mb::Yes;
    } else if (rules.iowaBen) {
        transmitterBen_ = filing::askIowaTransmitterBen(pad(run_.transmitter.name1, 40));
    }
}

std::vector<filing::PlannedFile> FireRun::plannedFiles() {
    const filing::StateFileNames names =
        filing::stateFileNames(run_.state, formShortName(run_.formCode), run_.paymentYear, transmitterBen_, frame_.now());
    if (!names.accepted) stopRun(names.supportText, mb::OKOnly, names.supportTitle);
    std::vector<filing::PlannedFile> files = {{names.main, QString(), true}};
    if (!names.addOn.isEmpty()) files.push_back({names.addOn, QString(), true});
    return files;
}

void FireRun::begin() {
    if (frame_.state().headerLine) frame_.main().line(filing::illinoisHeaderLine(QStringLiteral("ILFIRE")));
    run_.department = frame_.department();
    payeeRecords_.emplace(run_);
    sequence_ = 0;
    // Written again at the end, with the number of payee records the file holds.
    transmitterRecordAt_ = frame_.main().position();
    frame_.main().line(buildT(run_, 0));
    sequence_ = 1;
}

// ---- Reading ahead ----

// The amounts' query of a payer, after its columns.
QString ofThePayer(const RunValues& run) {
    return QStringLiteral(" FROM [Dollars] WHERE [PayerNo] = ? AND [Cor_RetInd] = ") +
           (run.correctedForms ? QStringLiteral("Yes") : QStringLiteral("No")) + QStringLiteral(" AND [FormNo] = ?");
}

// The payer's row, on the reading thread.
bool FireRun::readPayerRow(qint64 key, PayerRow& payer) {
    db::Recordset& pr =
        payerQuery_.open(frame_.database(), QStringLiteral("SELECT * FROM Payers WHERE [PayerNo] = ?"), {Value(key)});
    if (pr.Eof()) return false;
    payer = readPayer(pr);
    return true;
}

// Both sets of a payer, by the run's queries.
FireRun::Rows::Sets FireRun::openSets(const PayerRow& payer) {
    db::Database& db = frame_.database();
    db::Recordset& pes = payeesQuery_.open(db, payeesSql_, {Value(payer.payerNo)});
    db::Recordset& ds = dollarsQuery_.open(db, dollarsSql_, {Value(payer.payerNo), Value(run_.formCode)});
    return {&ds, &pes};
}

// Each amount row finds its payee by key, walking the payees alongside: a
// payee without an amount record of the form type is passed by its key, and
// the row of one with records is read into each of its amount records' items.
FireRun::Rows& FireRun::rows() {
    if (!rows_) {
        // Both sets are read once, forward, only the columns the records
        // take: the same queries for every payer of the run.
        payeesSql_ = QStringLiteral("SELECT %1 FROM Payees WHERE [PayerNo] = ? ORDER BY [PayeeNo]")
                         .arg(payeeColumns().join(QStringLiteral(", ")));
        dollarsSql_ = QStringLiteral("SELECT ") + dollarsColumns(run_).join(QStringLiteral(", ")) + ofThePayer(run_) +
                      QStringLiteral(" ORDER BY [PayeeNo]");
        Rows::Walk walk;
        walk.readFiler = [this](qint64 key, PayerRow& payer) { return readPayerRow(key, payer); };
        walk.openSets = [this](const PayerRow& payer) { return openSets(payer); };
        walk.parentKey = &DollarsRow::payeeNo;
        walk.parentRowKey = &PayeeRow::payeeNo;
        rows_.emplace(frame_, req_.payers, std::move(walk));
    }
    return *rows_;
}

// ---- One payer ----

std::exception_ptr FireRun::openPayer(qint64 key, PayerBlock& b) {
    payerName_.clear();
    atPayee(nullptr);
    payerNo_ = key;
    const Rows::Item& r = rows().opening();
    if (!r.found)
        stopRun(QStringLiteral("No records found for Payer No. ") + QString::number(key) +
                    QStringLiteral(". Please do not select this payer."),
                mb::OKOnly | mb::Information, QStringLiteral("No Records Found"));
    b.payer = r.filer;
    payerName_ = b.payer.name1;
    if (r.setsError) std::rethrow_exception(r.setsError);
    if (!r.empty) {
        // How many amount rows the progress window counts.
        frame_.filerRows([this, payerAndForm = std::vector<Value>{Value(b.payer.payerNo), Value(run_.formCode)}] {
            return dollarsCountQuery_.open(frame_.database(), QStringLiteral("SELECT COUNT(*)") + ofThePayer(run_), payerAndForm)
                .value(0)
                .toLong();
        });
        return r.firstError;
    }
    if (!run_.correctedForms)
        stopRun(QStringLiteral("No original records found for ") + b.payer.name1 +
                    QStringLiteral(". Please ensure that you entered some, or that you have not checked the Corrected "
                                   "Return indicator box in error. Electronic File creation aborted."),
                mb::OKOnly | mb::Information, QStringLiteral("No Records Found"));
    stopRun(QStringLiteral("No records found for ") + b.payer.name1 +
                QStringLiteral(". Please ensure that you have checked the Corrected Return indicator box when you entered "
                               "your data. Electronic file creation aborted."),
            mb::OKOnly | mb::Information, QStringLiteral("No Corrected Records Found"));
}

// The payer's own questions of a state filing, and the check of its TIN.
void FireRun::payerQuestions(PayerBlock& b) {
    PayerStateValues& sv = b.state;
    sv.nameField = pad(b.payer.name1, 40);
    filing::checkFilerTin(b.payer.tin, sv.nameField);
    // The transfer agent indicator says that the second name line names the
    // payer's transfer agent: a ticked box without that name files nothing true.
    if (b.payer.transferAgent && vb::Trim(b.payer.name2).isEmpty())
        stopRun(QStringLiteral("Payer %1 (No. %2) has \"Check if Transfer Agent:\" ticked, but its second name line is "
                               "blank. The IRS reads the transfer agent's name in the payer's second name line: enter "
                               "the transfer agent's name there on the payer screen, or untick the box when the payer "
                               "files without a transfer agent, and prepare the electronic filing again. No file was "
                               "created.")
                    .arg(vb::Trim(b.payer.name1), QString::number(b.payer.payerNo)),
                mb::OKOnly | mb::Exclamation, QStringLiteral("Transfer agent to name"));
    // A payer's address is a US one by its state's Postal Service
    // abbreviation, or one abroad by a blank state, its city, province and
    // postal code in the city line: any other state would be filed as a
    // foreign address unseen.
    if (const QString state = vb::Trim(b.payer.state);
        !state.isEmpty() && !filing::isPostalAbbreviation(state.toUpper()))
        stopRun(QStringLiteral("Payer %1 (No. %2) has \"%3\" as its state, which is no US Postal Service abbreviation. "
                               "On the payer screen, enter the two-letter state abbreviation for a payer in the United "
                               "States; for a payer abroad, leave the state blank and enter the city, province or "
                               "state, postal code and country in the city line. Then prepare the electronic filing "
                               "again. No file was created.")
                    .arg(vb::Trim(b.payer.name1), QString::number(b.payer.payerNo), state),
                mb::OKOnly | mb::Exclamation, QStringLiteral("Payer state to correct"));
    const filing::PayerQuestion question = run_.rules().payer;
    if (question == filing::PayerQuestion::OregonBinOrSsn && vb::Trim(b.payer.idType) == QLatin1String("2")) {
        const int a = MsgBox(QStringLiteral("Is Oregon Payer, ") + sv.nameField +
                                 QStringLiteral(", reporting using an Oregon BIN or the Payer`s SSN? Select Yes for Oregon "
                                                "BIN or No for Payer`s SSN."),
                             mb::YesNoCancel, QStringLiteral("Payer using Oregon BIN or SSN?"));
        if (a == mb::Cancel)
            stopRun(QStringLiteral("Aborting. Please determine if Payer is reporting using an Oregon BIN or his/her SSN."),
                    mb::OKOnly, QStringLiteral("Aborting."));
        sv.oregonKind = a == mb::Yes ? QStringLiteral("BIN") : QStringLiteral("SSN");
    }
    if (question != filing::PayerQuestion::VermontAccount) return;
    const QString id = vb::Trim(b.payer.stateId);
    const QString title = sv.nameField + QStringLiteral(" needs a VT State ID number.");
    sv.vermontAccount = id.mid(2, 11);
    if (!id.startsWith(QLatin1String(run_.row().abbreviation)) || sv.vermontAccount.size() != 11)
        stopRun(QStringLiteral("Please review the Payer's State Tax ID number. It must be a valid 11 character Vermont "
                               "State ID number in the format:  WHT12345678  ."),
                mb::OKOnly, title);
    if (!sv.vermontAccount.startsWith(QLatin1String("WHT")))
        stopRun(QStringLiteral("Please review Payer's State Tax ID number. It must be a valid 11 character Vermont State "
                               "ID number in the format:   WHT12345678  ."),
                mb::OKOnly, title);
    b.vt = askVtAmounts(sv.nameField);
}

// The payer record first holds its place, then each amount record is read,
// checked and written as its payee record, the payees walked alongside in
// the order of their key; the payer record is written in its place once its
// amount codes are known, those of exactly the records written.
void FireRun::writeRecords(PayerBlock& b, const std::exception_ptr& firstError) {
    filing::OutputFile& out = frame_.main();
    const qint64 payerRecordAt = out.position();
    const qint64 payerSequence = nextSequence();
    out.line(QString(filing::FireRecordLength, QLatin1Char(' ')));
    if (firstError) std::rethrow_exception(firstError);
    while (const Rows::Item* r = rows().row()) {
        frame_.rowRead();
        const DollarsRow& d = r->childRow();
        const PayeeRow* payee = r->parentRow();
        if (!payee) continue;
        atPayee(payee);
        if (!frame_.inDepartment(payee->deptNo)) continue;
        writeRecord(b, d, *payee);
    }
    atPayee(nullptr);
    const QString codes = amountCodesOf(b.codes, b.directSales);
    if (vb::Trim(codes).isEmpty())
        stopRun(vb::Trim(b.payer.name1) + QStringLiteral(" has no payee record with an amount to report in this filing. "
                                                         "Do not select this payer, or enter its amounts, and prepare the "
                                                         "filing again. No file was created."),
                mb::OKOnly | mb::Exclamation, QStringLiteral("Zero records for Payer"));
    out.rewrite(payerRecordAt, buildA(run_, b.payer, codes, payerSequence));
    ++payerRecords_;
}

void FireRun::writeRecord(PayerBlock& b, const DollarsRow& d, const PayeeRow& payee) {
    const std::optional<int> line = stateLineOf(run_, d);
    if (!line) return;
    filing::padInto(paddedPayeeName_, payee.name1, 40);
    const QString& payeeName = paddedPayeeName_;
    if (const FireForm* form = fireFormOf(run_.formCode); form && form->checkRecord) form->checkRecord(d, payeeName);
    std::optional<PayeeStateData> state = payeeStateData(run_, b.state, d, *line, payeeName, ncDefault_);
    if (!state) return;
    // The columns are named only for a record with an amount without a value.
    if (!d.moneyWithoutValue.isEmpty())
        for (const QString& c : columnsRead(run_.formCode))
            if (d.moneyWithoutValue.contains(c)) VbError::raise(err::InvalidUseOfNull);
    refuseAmountsNotFiled(run_.formCode, d);
    const PayeeRecord r{&payee, &d, codeAmounts(run_.formCode, d), *state};
    frame_.main().lineOfBytes(payeeRecords_->build(b.payer, r, nextSequence()));
    b.totals.add(r);
    b.codes.add(r.amounts);
    b.directSales = b.directSales || reportsDirectSales(run_.formCode, d);
}

// The payer's end: its C record (with the West Virginia return in it).
void FireRun::endOfPayer(PayerBlock& b) {
    const QString wv = frame_.state().it103
                           ? wvIt103Block(b.payer, b.totals, filing::askWvIt103(Side::F1099, filerName(b)))
                           : QString();
    frame_.main().line(buildC(run_, b.totals, nextSequence(), wv));
}

// The state return beside the state file, after the payer's C record.
void FireRun::stateReturn(PayerBlock& b) {
    filing::StateReturnMakers m;
    m.vermont = [&] { return wh434Record(run_, b.payer, b.state.vermontAccount, b.totals, b.vt); };
    m.connecticut = [&] { return ct1096Line(run_, b.payer, b.totals, askCtReturn(b.payer.name1, b.totals.stateTax)); };
    m.newJersey = [&] { return w3njRecord(b.payer, b.totals); };
    m.northCarolinaAnswers = [&] {
        return filing::askNc3Return(Side::F1099, filerName(b), ncDefault_, b.totals.stateTax);
    };
    m.northCarolina = [&](const filing::Nc3Answers& nc) { return nc3Record1099(b.payer, nc); };
    frame_.fileStateReturn(m);
}

void FireRun::addToGrandTotals(const PayerBlock& b) {
    for (int i = 0; i < AmountCodeCount; ++i) grand_.codes[i] += b.totals.codes[i];
    grand_.stateTax += b.totals.stateTax;
    grand_.localTax += b.totals.localTax;
    grand_.payees += b.totals.payees;
}

void FireRun::filer(qint64 key) {
    PayerBlock b;
    const std::exception_ptr firstError = openPayer(key, b);
    payerQuestions(b);
    writeRecords(b, firstError);
    endOfPayer(b);
    stateReturn(b);
    addToGrandTotals(b);
    if (writesStateTotals(run_)) {
        const QString ben =
            run_.rules().iowaBen ? filing::askIowaFilerBen(Side::F1099, filerName(b)) : QString();
        frame_.main().line(buildK(run_, b.totals, nextSequence(), ben));
    }
    printPage(SummaryValues{&run_, false, b.payer, b.totals, 0, frame_.folderText()});
}

void FireRun::end() {
    frame_.main().line(buildF(run_, payerRecords_, grand_.payees, grand_.stateTax, nextSequence()));
    frame_.main().rewrite(transmitterRecordAt_, buildT(run_, grand_.payees));
}

void FireRun::committed(const QStringList& files) {
    (void)files;
    printPage(SummaryValues{&run_, true, {}, grand_, payerRecords_, frame_.folderText()});
}

// A Combined Federal/State file is a federal filing: the IRS takes its
// returns as filed with it and forwards them to the state. It holds only the
// state's payees, so the same payees in a federal file of the same payers
// would reach the IRS twice.
QString cfsfReminder(const QString& state) {
    return QStringLiteral(
               "Now that you have created your output file, you need to sign on to the IRS FIRE website "
               "(https://fire.irs.gov) and upload your output file to complete the filing process. This is a Combined "
               "Federal/State file: send it to the IRS, not to the state. The IRS takes the returns it holds as their "
               "federal returns and forwards them to %1, so its payees are filed with the IRS by this file. Do not "
               "upload them again in a federal file: the federal file of the same payers and form type holds them too, "
               "and they would be filed with the IRS twice. A payer all of whose payees of this form type are in this "
               "file needs no federal file of them; a payer that has other payees as well is filed either by this file "
               "or by the federal file of all its payees (which does not reach the state), never both. The IRS takes a "
               "Combined Federal/State file only from a filer it has approved for the program after a test file coded "
               "for it.")
        .arg(state);
}

void FireRun::completionMessages(const QStringList& files) {
    MsgBox(filing::withOutputFiles(QStringLiteral("File creation completed. Please review the Summary Report for each Payer "
                                                  "and the Grand Total Report for all Payers. If any Payer has zero (0) "
                                                  "Payee records, do not submit this file. Rerun the routine and do not "
                                                  "select the Payer with zero (0) Payee records."),
                                   files),
           mb::OKOnly, QStringLiteral("File creation process completed"));
    if (run_.cfsfIndicator)
        MsgBox(cfsfReminder(run_.state), mb::OKOnly, QStringLiteral("Reminder to upload your output file to the IRS"));
    else if (run_.stateFiling)
        MsgBox(QStringLiteral("Now that you have created your output file, you need to sign on to the state website and "
                              "upload your output file to the state, or you need to send the output file to the state, to "
                              "complete the filing process for your selected state."),
               mb::OKOnly, QStringLiteral("Reminder to upload or send your output file to the state"));
    else
        MsgBox(QStringLiteral("Now that you have created your output file, you need to sign on to the IRS FIRE website "
                              "(https://fire.irs.gov) and upload your output file to complete the filing process."),
               mb::OKOnly, QStringLiteral("Reminder to upload your output file to the IRS"));
}

QString FireRun::fieldErrorPlace() const {
    QString where = payerName_.isEmpty() && payerNo_ == 0
                        ? QStringLiteral("Transmitter information")
                        : QStringLiteral("Payer ") + vb::Trim(payerName_) + QStringLiteral(" (No. ") +
                              QString::number(payerNo_) + QLatin1Char(')');
    if (payeeNo_ != 0)
        where += QStringLiteral(", payee ") + vb::Trim(payeeName_) + QStringLiteral(" (No. ") + QString::number(payeeNo_) +
                 QLatin1Char(')');
    return where;
}

QString FireRun::nullAmountPlace() const { return QStringLiteral("Payee ") + pad(payeeName_, 40); }

}  // namespace

FilingResult runFiling(const FilingRequest& request, const QString& databasePath, print::Printer& printer,
                       const std::function<QDateTime()>& now) {
    return FireRun(request, databasePath, printer, now).execute();
}

}  // namespace tw::f1099::efile
