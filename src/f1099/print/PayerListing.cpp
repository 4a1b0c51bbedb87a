#include "PayerListing.h"
#include "shell/ScreenNames.h"

#include "ListingScreen.h"
#include "platform/core/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Vb.h"
#include "printing/PrintScreen.h"
#include "printing/PrintText.h"
#include "shell/ScreenColor.h"

namespace tw::f1099 {

using printing::BlockItem;
using printing::Centred;
using printing::ListingRow;
namespace listing = printing::listing;

namespace {

using listing::label;
using listing::rightTrimmed;

const QString Title = QStringLiteral("P A Y E R    L I S T I N G");

bool isEin(const ListingRow& r) { return r.text(QStringLiteral("Pyr_IdType")) == QLatin1String("1"); }

}  // namespace

QString payerCityLine(const QString& city, const QString& state, const QString& zip) {
    QString line;
    if (!city.isEmpty()) line += city;
    if (!state.isEmpty()) line += ' ' + state;
    if (!zip.isEmpty()) {
        line += ' ' + zip.left(5);
        if (vb::RTrim(zip).size() >= 6) line += '-' + zip.right(4);
    }
    return line;
}

printing::ListingDesign payerListingDesign() {
    printing::ListingDesign d;
    d.jobTitle = QStringLiteral("Print Payers' Listing");
    d.header = {4.5,
                {{0.5, 0.7, listing::today()},
                 {Centred, 0.7, listing::header(Title)},
                 {7.4, 0.7, listing::pageLabel(QStringLiteral("Pg: "))},
                 {Centred, 0.9, listing::orderLine()}}};
    d.closingHeader = {3.5,
                       {{0.5, 0.6, listing::today()},
                        {2.7, 0.6, listing::header(Title)},
                        {7.5, 0.6, listing::pageLabel(QStringLiteral("Pg:"))}}};
    auto phone = [](const char* column, bool blankTest) {
        const QString c = QString::fromLatin1(column);
        return [c, blankTest](const ListingRow& r) {
            const QString digits = r.text(c);
            const bool none = blankTest ? vb::Trim(digits).isEmpty() : digits.isEmpty();
            return none ? Value() : Value(listing::phoneForm(digits));
        };
    };
    d.block = {
        {0.9, 1.6, label(QStringLiteral("Payer No:"))},
        {2.2, 1.6, [](const ListingRow& r) { return r.value(QStringLiteral("PayerNo")); }},
        {2.6, 1.6, [](const ListingRow& r) { return Value(QLatin1String(isEin(r) ? "EIN:" : "SSN:")); }},
        {3.1, 1.6,
         [](const ListingRow& r) {
             return Value(printing::formatTin(r.text(QStringLiteral("Pyr_TaxId")), r.text(QStringLiteral("Pyr_IdType"))));
         }},
        {3.9, 1.6, {}},
        {5.7, 1.6, {}},
        {5.9, 1.8, {}},
        {0.5, 1.8, rightTrimmed(QStringLiteral("PayerName1"))},
        {4.7, 1.8, label(QStringLiteral("1099 Tel:"))},
        {5.7, 1.8, phone("PayerPhone", true)},
        {0.5, 2.0, rightTrimmed(QStringLiteral("Payername2"))},
        {4.7, 2.0, label(QStringLiteral("  Signer:"))},
        {5.7, 2.0, rightTrimmed(QStringLiteral("SignersName"))},
        {0.5, 2.2, rightTrimmed(QStringLiteral("Payer_Str"))},
        {4.7, 2.2, label(QStringLiteral("   Title:"))},
        {5.7, 2.2, rightTrimmed(QStringLiteral("SignersTitle"))},
        {0.5, 2.4,
         [](const ListingRow& r) {
             return Value(payerCityLine(r.text(QStringLiteral("Payer_City")), r.text(QStringLiteral("Payer_ST")),
                                        r.text(QStringLiteral("Payer_ZIP"))));
         }},
        {4.7, 2.4, label(QStringLiteral(" Contact:"))},
        {5.7, 2.4, rightTrimmed(QStringLiteral("ContactName"))},
        {0.5, 2.6, {}},
        {4.3, 2.6, label(QStringLiteral("Contact Tel#:"))},
        {5.7, 2.6, phone("ContactPhone", false)},
    };
    d.blockHeight = 1.4;
    d.blocksPerPage = 6;
    d.totalText = QStringLiteral("*** Total Number of Payers = ");
    d.endOfRecords = printing::EndOfRecords::Resume;
    d.printError = [](const VbError& e, int fieldNo, const ListingRow& row) {
        QString payerNo;
        try {
            payerNo = row.value(QStringLiteral("PayerNo")).toDisplayString();
        } catch (const VbError&) {
            // No current row: the message names no payer.
        }
        ui::MsgBox(QStringLiteral("For Payer No ") + payerNo + QStringLiteral(" Error # ") + QString::number(e.number()) +
                       ' ' + e.description() + QStringLiteral(" at ") + e.source() + QStringLiteral(" Case = ") +
                       QString::number(fieldNo),
                   ui::mb::OKOnly);
    };
    return d;
}

frmPrintPayers::frmPrintPayers() : ui::Form(screens::frmPrintPayers) {
    setCaption(QStringLiteral("Print a Listing of Payers"));
    useButtonFont(*this);
    Move(0, 0, 4680, 4650);
    Command1.Move(600, 3960, 3375, 495);
    Command1.setToolTipText(QStringLiteral("Close this screen and return to the Payers' screen"));
    DMWin1.Move(600, 2760, 3375, 495);
    DMWin1.setToolTipText(QStringLiteral("Print a listing of all Payers on file"));
    Frame1.Move(960, 240, 2655, 2415);
    Frame1.setBackColor(ui::color::DesignColor);
    placeOption(Option1, 240, 360, 2055, 495);
    placeOption(Option2, 240, 1080, 2055, 375);
    placeOption(Option3, 240, 1680, 2175, 495);
    cmdSelectPrinter.Move(600, 3360, 3375, 495);
    cmdSelectPrinter.setToolTipText(
        QStringLiteral("Click to change the selected printer if more than one is available."));
    Data1.Move(240, 4320, 1860, 345);
    Data1.setCaption(QStringLiteral("Data1"));
    Data1.setRecordSource(QStringLiteral("Payers"));
    Data1.hide();
    const QWidget* order[] = {&Command1, &DMWin1, &Option1, &Option2, &Option3, &cmdSelectPrinter};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
    fitCaption(Command1);
    Command1.setFocus();

    printing::onClick(DMWin1, [this] { DMWin1_Click(); });
    cmdSelectPrinter.Click = [this] { cmdSelectPrinter_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    setFixedBorder(true);
}

void frmPrintPayers::Form_Load() {
    shell::applyScreenColor(*this, shell::ColorFile1099, {});
    // The rows are read when the listing runs, in the order it is asked for.
    Data1.setDatabaseName(Paths::programFolder() + QStringLiteral("\\db1099.mdb"));
    centreOnScreen();
}

bool frmPrintPayers::DMWin1_Click() {
    printing::ListingRun run;
    run.orders = {{&Option1, QStringLiteral("In Alphabetical Order"),
                   QStringLiteral(" ORDER BY [PayerName1], [Pyr_IdType], [Pyr_TaxId]")},
                  {&Option2, QStringLiteral("In Tax Id Number Order"),
                   QStringLiteral(" ORDER BY [Pyr_IdType], [Pyr_TaxId], [PayerNo]")},
                  {&Option3, QStringLiteral("In Order of Entry"),
                   QStringLiteral(" ORDER BY [PayerNo], [Pyr_IdType], [Pyr_TaxId]")}};
    run.orderMissingText = QStringLiteral("Please specify the order in which to print the Payer Listing");
    run.orderMissingTitle = QStringLiteral("Report Order Selection Error");
    run.select = QStringLiteral("SELECT * FROM [Payers]");
    run.design = payerListingDesign();
    return printing::printListing(DMWin1, Data1, run);
}

void frmPrintPayers::cmdSelectPrinter_Click() { choosePrinter(Command1); }

void frmPrintPayers::Command1_Click() {
    Unload();
    if (ui::Form* payers = ui::Forms::getByName(screens::frm1099PayersDE)) payers->Show();
}

}  // namespace tw::f1099
