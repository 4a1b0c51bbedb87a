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
#include "filing/ReturnEnds.h"
#include "filing/StateTable.h"
#include "filing/SummaryPage.h"
#include "filing/VendorCode.h"
#include "platform/core/VbError.h"
#include "platform/db/Database.h"
#include "platform/print/Printer.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Vb.h"

#include <QDir>
#include <memory>

namespace tw::f1099::efile {

namespace {

using tw::Currency;
using filing::FieldError;
using filing::RunStop;
using ui::InputBox;
using ui::MsgBox;
namespace mb = ui::mb;

QString pad(const QString& s, int width) { return filing::PadField(s, width, QStringLiteral("L"), QStringLiteral(" ")); }

[[noreturn]] void stop(const QString& text, int style = mb::OKOnly, const QString& title = QString(),
                       RunFocus focus = RunFocus::None) {
    throw RunStop{text, style, title, static_cast<int>(focus)};
}

// The short name of a form type ("MISC"); empty for an unknown code.
QString formShortName(const QString& formCode) {
    const FormType* t = formTypeByCode(formCode);
    return t ? shortName(*t) : QString();
}

RunFocus focusOf(int f) { return f == RunStop::CloseFocus ? RunFocus::Close : static_cast<RunFocus>(f); }

const filing::RunTexts& fireTexts() {
    static const filing::RunTexts t = [] {
        filing::RunTexts x;
        x.departmentQuestion = QStringLiteral("Include all Departments in the electronic filing of this Payer? Click Yes, "
                                              "if you wish to include all Departments. To specify a single Department, "
                                              "Click on the No button.");
        x.departmentTitle = QStringLiteral("Include all Departments or Specify One Department?");
        x.departmentPrompt = QStringLiteral("Please enter the Department No. / Name for which to print Form 1099-Misc. "
                                            "Only Payees in the specified department will be printed. The Department "
                                            "No. / Name can be up to four characters. Ex: ADMN");
        x.departmentPromptTitle = QStringLiteral("Enter a Department No. or Name");
        x.departmentWidth = 4;
        x.scopeQuestion = QStringLiteral("Is this a Federal only filing? Yes = Federal only Filing,  No = State Filing "
                                         "(CF/SF for MO or HI)");
        x.oneFilerOnlyText = QStringLiteral("You can only select a single Payer, if you are filtering on a Department No. "
                                            "or Name. Please select only one Payer.");
        x.oneFilerOnlyTitle = QStringLiteral("Too many Payers selected to filter by Department.");
        x.filerNoun = QStringLiteral("payer");
        x.rowUnit = QStringLiteral("amount records");
        // A state abbreviation that is not two letters asks the department
        // question again with the scope.
        x.scopeAgainAsksDepartment = true;
        return x;
    }();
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

// The 1099 filing: the FIRE records around the frame of a filing run.
class FireRun : public filing::RunSide {
public:
    FireRun(const FilingRequest& r, const QString& databasePath, print::Printer& printer,
            const std::function<QDateTime()>& now)
        : req_(r), run_(r.values), databasePath_(databasePath), printer_(printer), now_(now) {}

    FilingResult execute();

    const filing::RunTexts& texts() const override { return fireTexts(); }
    void checkInput() override;
    const std::vector<qint64>& filers() const override { return req_.payers; }
    RunStop nothingFiled() const override;
    void beforeQuestions() override;
    bool files(const filing::StateRow& state) const override { return state.f1099.cfsfCode != nullptr; }
    void stateChosen(const filing::StateRow& state) override;
    QString typedFolder() const override { return req_.outputFolder; }
    void folderChosen(const QString& folderText) override { result_.outputFolder = folderText; }
    std::vector<filing::PlannedFile> plannedFiles() override;
    void begin() override;
    void openDatabase() override { db_ = db::DBEngine::OpenDatabase(databasePath_); }
    void filer(qint64 key) override;
    void end() override;
    void committed(const QStringList& files) override;
    void completionMessages(const QStringList& files) override;
    void showFieldError(const FieldError& e) const override;
    bool showVbError(const VbError& e) const override;

private:
    QString askIowaBen(const QString& prompt, const QString& title, const QString& confirm, const QString& confirmTitle,
                       const QString& cancelText);
    void openPayer(qint64 key, PayerBlock& b, std::unique_ptr<db::Recordset>& pes, std::unique_ptr<db::Recordset>& ds);
    void payerQuestions(PayerBlock& b);
    void writeRecords(PayerBlock& b, db::Recordset& pes, db::Recordset& ds);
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
        const QString base = printer_.documentTitle();
        filing::printSummaryPage(printer_, summaryLines(v),
                                 v.grandTotal ? filing::summaryTitle(base, QStringLiteral("Grand Total"))
                                              : filing::summaryTitle(base, v.payer.name1, v.payer.payerNo));
    }

    FilingRequest req_;
    RunValues run_;
    QString databasePath_;
    print::Printer& printer_;
    std::function<QDateTime()> now_;
    FilingResult result_;
    filing::RunFrame frame_{*this};

    QString transmitterBen_;
    std::unique_ptr<db::Database> db_;
    filing::FixedRecord payeeRecord_{QStringLiteral("B"), filing::FireRecordLength};
    qint64 sequence_ = 0;
    qint64 transmitterRecordAt_ = 0;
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

void FireRun::checkInput() {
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
        stop(QStringLiteral("Please select the type of Form 1099 to be filed Magnetically/Electronically with the IRS."),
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

// A run without payers would write a file of T and F records alone.
RunStop FireRun::nothingFiled() const {
    return RunStop{QStringLiteral("No Form 1099 was filed: no payer is selected. No file was created. Select the payers "
                                  "to be filed in the list of Payers Selected to be filed electronically and prepare the "
                                  "electronic filing again."),
                   mb::OKOnly | mb::Exclamation, QStringLiteral("No Form 1099 filed")};
}

void FireRun::beforeQuestions() {
    run_.vendor = filing::fireVendorSettings();
    if (!run_.vendor.isSet()) return;
    const std::optional<filing::VendorProblem> p = run_.vendor.firstProblem();
    if (!p) return;
    const QString fileWords = QStringLiteral("The software vendor settings file");
    if (p->missing)
        stop(fileWords + ' ' + QDir::toNativeSeparators(filing::fireVendorFilePath()) + QStringLiteral(" has no ") +
                 p->caption + QStringLiteral(" (line %1)").arg(p->line) +
                 QStringLiteral(". The transmitter record names the software vendor only with all of its name, "
                                "address and contact. Complete the file, or remove it when the software was not "
                                "bought from a vendor, and prepare the filing again. No file was created."),
             mb::OKOnly | mb::Exclamation, QStringLiteral("Software vendor settings incomplete"));
    stop(filing::vendorLineText(fileWords, filing::fireVendorFilePath(), *p) +
             QStringLiteral(" Correct the line, or remove the file when the software was not bought from a vendor, "
                            "and prepare the filing again. No file was created."),
         mb::OKOnly | mb::Exclamation, QStringLiteral("Software vendor settings to correct"));
}

// An Iowa business eFile number, asked until it is 8 digits and confirmed.
QString FireRun::askIowaBen(const QString& prompt, const QString& title, const QString& confirm,
                            const QString& confirmTitle, const QString& cancelText) {
    for (;;) {
        const QString ben = filing::askUntilAccepted(prompt, title, [](const QString& s) { return filing::checkDigits(s, 8); });
        const int ok = MsgBox(confirm + ben, mb::YesNoCancel, confirmTitle);
        if (ok == mb::Cancel) stop(cancelText);
        if (ok == mb::Yes) return ben;
    }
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
            stop(QStringLiteral("Aborting process."), mb::OKOnly, QStringLiteral("Hawaii does not accept direct filing."));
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
        transmitterBen_ = askIowaBen(QStringLiteral("Enter the 8 Digit Iowa Business eFile Number for ") +
                                         pad(run_.transmitter.name1, 40) + QStringLiteral(". For example: 12345678  : "),
                                     QStringLiteral("Transmitter's Eight Digit Business eFile Number Required!"),
                                     QStringLiteral("Transmitter`s IA BEN = "), QStringLiteral("Is Transmitter`s Iowa BEN Correct?"),
                                     QStringLiteral("Aborting operation. Please ascertain the Transmitter's Iowa BEN."));
    }
}

std::vector<filing::PlannedFile> FireRun::plannedFiles() {
    const filing::StateFileNames names =
        filing::stateFileNames(run_.state, formShortName(run_.formCode), run_.paymentYear, transmitterBen_, now_());
    if (!names.accepted) stop(names.supportText, mb::OKOnly, names.supportTitle);
    std::vector<filing::PlannedFile> files = {{names.main, QString(), true}};
    if (!names.addOn.isEmpty()) files.push_back({names.addOn, QString(), true});
    return files;
}

void FireRun::begin() {
    if (frame_.state().headerLine) frame_.main().line(filing::illinoisHeaderLine(QStringLiteral("ILFIRE")));
    run_.department = frame_.department();
    sequence_ = 0;
    // Written again at the end, with the number of payee records the file holds.
    transmitterRecordAt_ = frame_.main().position();
    frame_.main().line(buildT(run_, 0));
    sequence_ = 1;
}

// ---- One payer ----

void FireRun::openPayer(qint64 key, PayerBlock& b, std::unique_ptr<db::Recordset>& pes,
                        std::unique_ptr<db::Recordset>& ds) {
    payerName_.clear();
    atPayee(nullptr);
    payerNo_ = key;
    auto pr = db_->OpenRecordset(QStringLiteral("SELECT * FROM Payers WHERE [PayerNo] = ?"), {Value(key)});
    if (pr->Eof())
        stop(QStringLiteral("No records found for Payer No. ") + QString::number(key) +
                 QStringLiteral(". Please do not select this payer."),
             mb::OKOnly | mb::Information, QStringLiteral("No Records Found"));
    b.payer = readPayer(*pr);
    payerName_ = b.payer.name1;
    // Both sets are read once, forward, only the columns the records take.
    pes = db_->OpenForwardOnly(QStringLiteral("SELECT %1 FROM Payees WHERE [PayerNo] = ? ORDER BY [PayeeNo]")
                                   .arg(payeeColumns().join(QStringLiteral(", "))),
                               {Value(b.payer.payerNo)});
    const QString ofThePayer = QStringLiteral(" FROM [Dollars] WHERE [PayerNo] = ? AND [Cor_RetInd] = ") +
                               (run_.correctedForms ? QStringLiteral("Yes") : QStringLiteral("No")) +
                               QStringLiteral(" AND [FormNo] = ?");
    const std::vector<Value> payerAndForm{Value(b.payer.payerNo), Value(run_.formCode)};
    ds = db_->OpenForwardOnly(QStringLiteral("SELECT ") + dollarsColumns(run_).join(QStringLiteral(", ")) + ofThePayer +
                                  QStringLiteral(" ORDER BY [PayeeNo]"),
                              payerAndForm);
    if (!pes->Eof() && !ds->Eof()) {
        // How many amount rows the progress window counts.
        frame_.filerRows(db_->OpenForwardOnly(QStringLiteral("SELECT COUNT(*)") + ofThePayer, payerAndForm)->value(0).toLong());
        return;
    }
    if (!run_.correctedForms)
        stop(QStringLiteral("No original records found for ") + b.payer.name1 +
                 QStringLiteral(". Please ensure that you entered some, or that you have not checked the Corrected Return "
                                "indicator box in error. Electronic File creation aborted."),
             mb::OKOnly | mb::Information, QStringLiteral("No Records Found"));
    stop(QStringLiteral("No records found for ") + b.payer.name1 +
             QStringLiteral(". Please ensure that you have checked the Corrected Return indicator box when you entered your "
                            "data. Electronic file creation aborted."),
         mb::OKOnly | mb::Information, QStringLiteral("No Corrected Records Found"));
}

// The payer's own questions of a state filing, and the check of its TIN.
void FireRun::payerQuestions(PayerBlock& b) {
    PayerStateValues& sv = b.state;
    sv.nameField = pad(b.payer.name1, 40);
    if (vb::Trim(b.payer.tin).size() != 9)
        stop(QStringLiteral("Please review the Payer's Tax ID number. It must be a valid 9 digit Tax Id Number."),
             mb::OKOnly | mb::Information, QStringLiteral("Payer's Tax Id Number needs review") + sv.nameField);
    const filing::PayerQuestion question = run_.rules().payer;
    if (question == filing::PayerQuestion::OregonBinOrSsn && vb::Trim(b.payer.idType) == QLatin1String("2")) {
        const int a = MsgBox(QStringLiteral("Is Oregon Payer, ") + sv.nameField +
                                 QStringLiteral(", reporting using an Oregon BIN or the Payer`s SSN? Select Yes for Oregon "
                                                "BIN or No for Payer`s SSN."),
                             mb::YesNoCancel, QStringLiteral("Payer using Oregon BIN or SSN?"));
        if (a == mb::Cancel)
            stop(QStringLiteral("Aborting. Please determine if Payer is reporting using an Oregon BIN or his/her SSN."),
                 mb::OKOnly, QStringLiteral("Aborting."));
        sv.oregonKind = a == mb::Yes ? QStringLiteral("BIN") : QStringLiteral("SSN");
    }
    if (question != filing::PayerQuestion::VermontAccount) return;
    const QString id = vb::Trim(b.payer.stateId);
    const QString title = sv.nameField + QStringLiteral(" needs a VT State ID number.");
    sv.vermontAccount = id.mid(2, 11);
    if (!id.startsWith(QLatin1String(run_.row().abbreviation)) || sv.vermontAccount.size() != 11)
        stop(QStringLiteral("Please review the Payer's State Tax ID number. It must be a valid 11 character Vermont State "
                            "ID number in the format:  WHT12345678  ."),
             mb::OKOnly, title);
    if (!sv.vermontAccount.startsWith(QLatin1String("WHT")))
        stop(QStringLiteral("Please review Payer's State Tax ID number. It must be a valid 11 character Vermont State ID "
                            "number in the format:   WHT12345678  ."),
             mb::OKOnly, title);
    b.vt = askVtAmounts(sv.nameField);
}

// The payer record first holds its place, then each amount record is read,
// checked and written as its payee record, the payees walked alongside in
// the order of their key; the payer record is written in its place once its
// amount codes are known, those of exactly the records written.
void FireRun::writeRecords(PayerBlock& b, db::Recordset& pes, db::Recordset& ds) {
    filing::OutputFile& out = frame_.main();
    const qint64 payerRecordAt = out.position();
    const qint64 payerSequence = nextSequence();
    out.line(QString(filing::FireRecordLength, QLatin1Char(' ')));
    const PayeeReader payeeReader(pes);
    bool havePayee = !pes.Eof();
    PayeeRow current = havePayee ? payeeReader.read() : PayeeRow();
    auto payeeOf = [&](qint64 key) -> const PayeeRow* {
        while (havePayee && current.payeeNo < key) {
            pes.MoveNext();
            havePayee = !pes.Eof();
            if (havePayee) current = payeeReader.read();
        }
        return havePayee && current.payeeNo == key ? &current : nullptr;
    };
    const DollarsReader reader(ds, false);
    for (; !ds.Eof(); ds.MoveNext()) {
        frame_.rowRead();
        const DollarsRow d = reader.read();
        const PayeeRow* payee = payeeOf(d.payeeNo);
        if (!payee) continue;
        atPayee(payee);
        if (!run_.department.isEmpty() && vb::RTrim(payee->deptNo) != run_.department) continue;
        writeRecord(b, d, *payee);
    }
    atPayee(nullptr);
    const QString codes = amountCodesOf(b.codes, b.directSales);
    if (vb::Trim(codes).isEmpty())
        stop(vb::Trim(b.payer.name1) + QStringLiteral(" has no payee record with an amount to report in this filing. Do not "
                                                      "select this payer, or enter its amounts, and prepare the filing "
                                                      "again. No file was created."),
             mb::OKOnly | mb::Exclamation, QStringLiteral("Zero records for Payer"));
    out.rewrite(payerRecordAt, buildA(run_, b.payer, codes, payerSequence));
    ++payerRecords_;
}

void FireRun::writeRecord(PayerBlock& b, const DollarsRow& d, const PayeeRow& payee) {
    const std::optional<int> line = stateLineOf(run_, d);
    if (!line) return;
    if (const FireForm* form = fireFormOf(run_.formCode); form && form->checkRecord)
        form->checkRecord(d, pad(payee.name1, 40));
    std::optional<PayeeStateData> state = payeeStateData(run_, b.state, d, *line, pad(payee.name1, 40), ncDefault_);
    if (!state) return;
    // The columns are named only for a record with an amount without a value.
    if (!d.moneyWithoutValue.isEmpty())
        for (const QString& c : columnsRead(run_.formCode, d))
            if (d.moneyWithoutValue.contains(c)) VbError::raise(err::InvalidUseOfNull);
    refuseAmountsNotFiled(run_.formCode, d);
    const PayeeRecord r{&payee, &d, codeAmounts(run_.formCode, d), *state};
    frame_.main().lineOfBytes(buildB(payeeRecord_, run_, b.payer, r, nextSequence()));
    b.totals.add(r);
    b.codes.add(r.amounts);
    b.directSales = b.directSales || reportsDirectSales(run_.formCode, d);
}

// The payer's end: its C record (with the West Virginia return in it).
void FireRun::endOfPayer(PayerBlock& b) {
    const QString wv = frame_.state().it103 ? wvIt103Block(b.payer, b.totals, askWvIt103(b.state.nameField)) : QString();
    frame_.main().line(buildC(run_, b.totals, nextSequence(), wv));
}

// The state return beside the state file, after the payer's C record.
void FireRun::stateReturn(PayerBlock& b) {
    filing::OutputFile* file = frame_.stateReturn();
    switch (frame_.state().stateReturn) {
    case filing::StateReturn::Vermont:
        file->line(wh434Record(run_, b.payer, b.state.vermontAccount, b.totals, b.vt));
        ++wh434Records_;
        break;
    case filing::StateReturn::Connecticut:
        file->line(ct1096Line(run_, b.payer, b.totals, askCtReturn(b.payer.name1, b.totals.stateTax)));
        break;
    case filing::StateReturn::NewJersey: file->line(w3njRecord(b.payer, b.totals)); break;
    case filing::StateReturn::NorthCarolina: {
        const Nc3Answers1099 nc = askNc3Return1099(b.state.nameField, ncDefault_, b.totals.stateTax);
        file->line(nc3Record1099(b.payer, nc));
        ++nc3_.records;
        if (nc.payment) {
            ++nc3_.payments;
            nc3_.paymentTotal += nc.payment->amount;
        }
        break;
    }
    case filing::StateReturn::None: break;
    }
}

void FireRun::addToGrandTotals(const PayerBlock& b) {
    for (int i = 0; i < AmountCodeCount; ++i) grand_.codes[i] += b.totals.codes[i];
    grand_.stateTax += b.totals.stateTax;
    grand_.localTax += b.totals.localTax;
    grand_.payees += b.totals.payees;
}

void FireRun::filer(qint64 key) {
    PayerBlock b;
    std::unique_ptr<db::Recordset> pes, ds;
    openPayer(key, b, pes, ds);
    payerQuestions(b);
    writeRecords(b, *pes, *ds);
    endOfPayer(b);
    stateReturn(b);
    addToGrandTotals(b);
    if (writesStateTotals(run_)) {
        const QString ben =
            run_.rules().iowaBen
                ? askIowaBen(QStringLiteral("Enter the 8 Digit Iowa Business eFile Number for the employer ") +
                                 vb::RTrim(b.state.nameField) + QStringLiteral(". For example: 12345678  : "),
                             QStringLiteral("Employer's Eight Digit Business eFile Number Required!"),
                             b.state.nameField + QStringLiteral("`s IA BEN = "), QStringLiteral("Is Payer`s Iowa BEN Correct?"),
                             QStringLiteral("Aborting operation. Please ascertain the Employer`s Iowa BEN."))
                : QString();
        frame_.main().line(buildK(run_, b.totals, nextSequence(), ben));
    }
    printPage(SummaryValues{&run_, false, b.payer, b.totals, 0, frame_.folderText()});
}

void FireRun::end() {
    frame_.main().line(buildF(run_, payerRecords_, grand_.payees, grand_.stateTax, nextSequence()));
    frame_.main().rewrite(transmitterRecordAt_, buildT(run_, grand_.payees));
    filing::OutputFile* file = frame_.stateReturn();
    const filing::StateReturn kind = frame_.state().stateReturn;
    if (kind == filing::StateReturn::Vermont) file->line(filing::wh434Trailer(wh434Records_), false);
    if (kind == filing::StateReturn::NorthCarolina) file->line(filing::nc3EofLine(nc3_, now_()));
}

void FireRun::committed(const QStringList& files) {
    result_.files = files;
    printPage(SummaryValues{&run_, true, {}, grand_, payerRecords_, frame_.folderText()});
}

void FireRun::completionMessages(const QStringList& files) {
    MsgBox(QStringLiteral("File creation completed. Please review the Summary Report for each Payer and the Grand Total "
                          "Report for all Payers. If any Payer has zero (0) Payee records, do not submit this file. Rerun "
                          "the routine and do not select the Payer with zero (0) Payee records.") +
               QStringLiteral("\n\n") + filing::outputFileLines(files).join(QLatin1Char('\n')),
           mb::OKOnly, QStringLiteral("File creation process completed"));
    if (run_.stateFiling)
        MsgBox(QStringLiteral("Now that you have created your output file, you need to sign on to the state website and "
                              "upload your output file to the state, or you need to send the output file to the state, to "
                              "complete the filing process for your selected state."),
               mb::OKOnly, QStringLiteral("Reminder to upload or send your output file to the state"));
    else
        MsgBox(QStringLiteral("Now that you have created your output file, you need to sign on to the IRS FIRE website "
                              "(https://fire.irs.gov) and upload your output file to complete the filing process."),
               mb::OKOnly, QStringLiteral("Reminder to upload your output file to the IRS"));
}

void FireRun::showFieldError(const FieldError& e) const {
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
}

bool FireRun::showVbError(const VbError& e) const {
    if (e.number() != err::InvalidUseOfNull) return false;
    MsgBox(QStringLiteral("There is a problem with Payee ") + pad(payeeName_, 40) + QStringLiteral(" unable to continue"),
           mb::OKOnly | mb::Information, QStringLiteral("Invalid use of Null"));
    return true;
}

FilingResult FireRun::execute() {
    QStringList files;
    int focus = 0;
    result_.completed = frame_.run(files, focus);
    result_.focus = focusOf(focus);
    return result_;
}

}  // namespace

FilingResult runFiling(const FilingRequest& request, const QString& databasePath, print::Printer& printer,
                       const std::function<QDateTime()>& now) {
    return FireRun(request, databasePath, printer, now).execute();
}

}  // namespace tw::f1099::efile
