#include "PayeeReport.h"
#include "f1099/records/CurrentRecords.h"
#include "shell/ScreenNames.h"

#include "ListingScreen.h"
#include "PrintRunSetup.h"
#include "platform/core/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/db/Database.h"
#include "platform/vb/Vb.h"
#include "printing/PrintScreen.h"
#include "printing/PrintText.h"
#include "shell/ScreenColor.h"

namespace tw::f1099 {

using printing::Centred;
using printing::ListingPage;
using printing::ListingRow;
namespace listing = printing::listing;

namespace {

const QString FirstTitle = QStringLiteral("P A Y E R / P A Y E E");
const QString SecondTitle = QStringLiteral("D A T A  V E R I F I C A T I O N  R E P O R T");
const QString Rule(75, QLatin1Char('-'));
const QString ErrorTitle = QStringLiteral("Print Employee Name and Address listing");
// A text of the payer as the payee screen's header shows it; `fallback`
// when the screen is not loaded.
QString payeeScreenText(QString ShownPayer::*text, const QString& fallback) {
    const PayeeHeader* header = ui::Forms::find<PayeeHeader>();
    return header ? header->shownPayer().*text : fallback;
}

// A column trimmed at both ends.
printing::BlockText trimmed(const char* column) { return listing::trimmed(QString::fromLatin1(column)); }
printing::BlockText blank() { return {}; }

}  // namespace

ReportPayer currentReportPayer() {
    db::Recordset& payers = currentPayer();
    auto text = [&payers](const char* column) { return payers.value(QString::fromLatin1(column)).toString(); };
    ReportPayer p;
    p.number = payers.value(QStringLiteral("PayerNo")).toDisplayString();
    p.name = vb::RTrim(text("PayerName1"));
    p.name2 = vb::Trim(text("PayerName2")).isEmpty() ? QStringLiteral(" ") : vb::RTrim(text("PayerName2"));
    const QString type = text("Pyr_IdType");
    p.tinLabel = type == QLatin1String("2") ? QStringLiteral("SSN: ") : QStringLiteral("EIN: ");
    p.tin = printing::formatTin(text("Pyr_Taxid"), type);
    return p;
}

QString payeeReportTin(const QString& idType, const QString& tin) {
    if (tin.size() != 9) return QStringLiteral("*** WARNING ***");
    // Only type "2" is an SSN here; every other type prints as an EIN.
    return printing::formatTin(tin, idType == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1"));
}

QString payeeCityLine(bool usAddress, const QString& city, const QString& state, const QString& zip) {
    if (usAddress) {
        const QString trimmedZip = vb::Trim(zip);
        const QString zipPart = trimmedZip.size() == 5 ? trimmedZip : zip.left(5) + QStringLiteral(" - ") + zip.right(4);
        return city + ' ' + state + ' ' + zipPart;
    }
    QString line = vb::RTrim(city) + ' ';
    if (!state.isEmpty()) line += state + ' ';
    if (!zip.isEmpty()) line += zip;
    return line;
}

QString payeePhone(const QString& digits, bool withExtension) {
    QString text = listing::phoneForm(digits);
    if (withExtension) text += QStringLiteral(" Ext: ") + digits.mid(10, 4);
    return text;
}

printing::ListingDesign payeeReportDesign(std::shared_ptr<const ReportPayer> payer) {
    printing::ListingDesign d;
    d.jobTitle = QStringLiteral("Print Payees' Data Verification Report");
    auto payerText = [payer](QString ReportPayer::*field, const QString& before = QString()) -> printing::HeaderText {
        return [payer, field, before](const ListingPage&) { return Value(before + (*payer).*field); };
    };
    d.header = {7.5,
                {{0.5, 0.7, listing::today()},
                 {3.3, 0.7, listing::header(FirstTitle)},
                 {7.5, 0.7, listing::pageLabel(QStringLiteral("Pg:"))},
                 {2.1, 0.9, listing::header(SecondTitle)},
                 {Centred, 1.1, listing::orderLine()},
                 {0.5, 1.38, payerText(&ReportPayer::number, QStringLiteral("Payer No: "))},
                 {2.5, 1.38, payerText(&ReportPayer::name)},
                 {6.5, 1.38, [payer](const ListingPage&) { return Value(payer->tinLabel + payer->tin); }},
                 {2.5, 1.58, payerText(&ReportPayer::name2)},
                 {0.5, 1.74, listing::header(Rule)}}};
    // The closing page takes the payer from the payee screen's display boxes.
    d.closingHeader = {
        7.5,
        {{0.5, 0.6, listing::today()},
         {3.3, 0.7, listing::header(FirstTitle)},
         {7.5, 0.6, listing::pageLabel(QStringLiteral("Pg:"))},
         {2.1, 0.8, listing::header(SecondTitle)},
         {Centred, 0.98, listing::orderLine()},
         {0.5, 1.38,
          [payer](const ListingPage&) { return Value(QStringLiteral("Payer No: ") + payeeScreenText(&ShownPayer::number, payer->number)); }},
         {2.5, 1.38, [payer](const ListingPage&) { return Value(payeeScreenText(&ShownPayer::name, payer->name)); }},
         {6.5, 1.38,
          [payer](const ListingPage&) { return Value(payer->tinLabel + payeeScreenText(&ShownPayer::taxId, payer->tin)); }},
         {0.5, 1.58, listing::header(Rule)}}};
    auto type = [](const ListingRow& r) { return r.text(QStringLiteral("TaxIdType")); };
    auto phone = [](const char* column, bool withExtension) -> printing::BlockText {
        const QString c = QString::fromLatin1(column);
        return [c, withExtension](const ListingRow& r) {
            const QString digits = r.text(c);
            return digits.isEmpty() ? Value() : Value(payeePhone(digits, withExtension));
        };
    };
    d.block = {
        {0.6, 2.2, trimmed("PayeeName1")},
        {6.1, 2.2, [type](const ListingRow& r) { return Value(QLatin1String(type(r) == QLatin1String("2") ? "SSN:" : "EIN:")); }},
        {6.6, 2.2, [type](const ListingRow& r) { return Value(payeeReportTin(type(r), r.text(QStringLiteral("PayeeTaxId")))); }},
        {1.1, 2.4, trimmed("PayeeStr")},
        {1.1, 2.6,
         [](const ListingRow& r) {
             return Value(payeeCityLine(r.value(QStringLiteral("Ctry_Code")).toBool(), r.text(QStringLiteral("PayeeCity")),
                                        r.text(QStringLiteral("PayeeState")), r.text(QStringLiteral("PayeeZip"))));
         }},
        {1.1, 2.8, blank()},
        {1.1, 3.05, listing::label(QStringLiteral("Home Phone:"))},
        {2.3, 3.05, phone("P_Home_Tel", false)},
        {2.3, 3.05, blank()},
        {3.3, 3.05, blank()},
        {3.6, 3.05, blank()},
        {4.4, 3.05, listing::label(QStringLiteral("Work Phone: "))},
        {4.8, 3.05, blank()},
        {5.6, 3.05, phone("P_Work_Tel", true)},
        {6.1, 3.05, blank()},
        {7.1, 3.05, blank()},
        {1.1, 3.45, listing::label(QStringLiteral("Payer Acct. No (optional): "))},
        {2.5, 3.45, blank()},
        {3.9, 3.45, trimmed("PayeeAcctNo")},
        {6.1, 3.45, listing::label(QStringLiteral("Dept No."))},
        {7.0, 3.45, trimmed("DeptNo")},
        {2.5, 3.85, blank()},
        {3.1, 3.85, blank()},
        {3.7, 3.85, blank()},
        {5.1, 3.85, blank()},
    };
    d.blockHeight = 2.2;
    d.blocksPerPage = 4;
    d.totalText = QStringLiteral("***** Total Number of Payees for this Payer = ");
    d.totalTail = QStringLiteral(" *****");
    d.endOfRecords = printing::EndOfRecords::End;
    d.endOfRecordsMessage = QStringLiteral("There is no current record.");
    d.printError = [](const VbError& e, int fieldNo, const ListingRow& row) {
        QString payee;
        if (fieldNo > 0) {
            try {
                payee = vb::Trim(row.text(QStringLiteral("PayeeName1")));
            } catch (const VbError&) {
                // No payee in hand.
            }
        }
        ui::MsgBox(QStringLiteral("Error # ") + QString::number(e.number()) + ' ' + e.description() +
                       QStringLiteral(" at ") + e.source() + QStringLiteral(" Case = ") + QString::number(fieldNo) +
                       QStringLiteral(" for ") + payee,
                   ui::mb::OKOnly, ErrorTitle);
        if (e.number() == err::TypeMismatch)
            ui::MsgBox(QStringLiteral("Please check for a blank payee record and/or missing information in the Payee "
                                      "record. If the record is blank, delete it."),
                       ui::mb::OKOnly, ErrorTitle);
        else if (e.number() == err::InvalidUseOfNull)
            ui::MsgBox(QStringLiteral("Please check for a blank payee record and delete it."), ui::mb::OKOnly, ErrorTitle);
    };
    return d;
}

frmPrintPayees::frmPrintPayees() : ui::Form(screens::frmPrintPayees) {
    setCaption(QStringLiteral("Print Listing of Payees"));
    useButtonFont(*this);
    Move(0, 0, 4770, 5475);
    Command1.Move(840, 4560, 3135, 615);
    Command1.setToolTipText(QStringLiteral("Click to close this screen and return to the Payees' screen"));
    DMWin1.Move(840, 3000, 3135, 615);
    DMWin1.setToolTipText(
        QStringLiteral("Click to print an alphabetical  listing of all Payees for the current Payer"));
    Frame1.Move(840, 240, 3135, 2535);
    Frame1.setBackColor(ui::color::DesignColor);
    placeOption(Option1, 480, 360, 2175, 375);
    placeOption(Option4, 480, 840, 1815, 375);
    placeOption(Option2, 480, 1320, 2175, 375);
    placeOption(Option3, 480, 1800, 2175, 375);
    Command2.Move(840, 3840, 3135, 495);
    Command2.setToolTipText(QStringLiteral("Click to change the selected printer if more than one is available."));
    Data1.Move(0, 4920, 1740, 345);
    Data1.setCaption(QStringLiteral("Data1"));
    Data1.setRecordSource(QStringLiteral("Payees"));
    Data1.hide();
    QWidget* order[] = {&Command1, &DMWin1, &Option1, &Option2, &Option3, &Command2, &Option4};
    for (size_t i = 0; i + 1 < std::size(order); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
    fitCaption(Command1);
    Command1.setFocus();

    printing::onClick(DMWin1, [this] { DMWin1_Click(); });
    Command2.Click = [this] { Command2_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    setFixedBorder(true);
    setMovable(false);
}

void frmPrintPayees::Form_Load() {
    shell::applyScreenColor(*this, shell::ColorFile1099, {});
    Option1.setValue(true);
    // The rows are read when the listing runs, in the order it is asked for.
    Data1.setDatabaseName(Paths::programFolder() + QStringLiteral("\\db1099.mdb"));
    centreOnScreen();
}

bool frmPrintPayees::DMWin1_Click() {
    auto payer = std::make_shared<ReportPayer>();
    printing::ListingRun run;
    run.orders = {{&Option1, QStringLiteral("In Alphabetical Order"),
                   QStringLiteral(" ORDER BY [PayeeName1], [TaxIdType], [PayeeTaxId]")},
                  {&Option2, QStringLiteral("In Tax Id Number Order"),
                   QStringLiteral(" ORDER BY [TaxIdType], [PayeeTaxId], [PayeeName1]")},
                  {&Option3, QStringLiteral("In Order of Entry"),
                   QStringLiteral(" ORDER BY [PayeeNo], [PayeeName1], [TaxIdType], [PayeeTaxId]")},
                  {&Option4, QStringLiteral("In Department Number Order"),
                   QStringLiteral(" ORDER BY [DeptNo], [PayeeName1]")}};
    run.orderMissingText = QStringLiteral("Please specify the order in which to print the Payer Listing");
    run.orderMissingTitle = QStringLiteral("Report Order Selection Error");
    run.select = QStringLiteral("SELECT * FROM [Payees] WHERE PayerNo = ?");
    run.params = [] { return std::vector<Value>{currentPayerNo()}; };
    run.beforeJob = [payer] {
        *payer = currentReportPayer();
        return true;
    };
    run.design = payeeReportDesign(payer);
    return printing::printListing(DMWin1, Data1, run);
}

void frmPrintPayees::Command2_Click() { choosePrinter(Command1); }

void frmPrintPayees::Command1_Click() { Unload(); }

}  // namespace tw::f1099
