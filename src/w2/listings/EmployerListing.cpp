/*
 * Describes a printed listing of employers as data and runs the small screen that starts it. The
 * design holds positions paired with small functions, each of which turns the current row into the
 * text for its place, so the drawing itself is left to the shared listing runner. A click on
 * DMWin1 builds a new run from the design, the select text and the three print orders, and hands
 * it over with Data1. Data1 must have its database name by then, which Form_Load sets. Closing the
 * screen hands control back to the employer screen if that is open.
 */
#include "EmployerListing.h"

#include "platform/core/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Vb.h"
#include "printing/ListingScreen.h"
#include "printing/PrintScreen.h"
#include "printing/PrintText.h"
#include "shell/ScreenColor.h"
#include "shell/ScreenNames.h"
#include "w2/entry/EmployerScreen.h"

namespace tw::w2 {

using printing::Centred;
using printing::ListingRow;
namespace listing = printing::listing;

namespace {

using listing::label;

const QString Title = QStringLiteral("E M P L O Y E R    L I S T I N G");

// Decides both the label and the number format of the tax id: "1" prints "EIN:", and every other
// value, a blank one included, prints "SSN:".
QString idType(const ListingRow& r) { return r.text(QStringLiteral("IdType")); }

// A column by the blank rule: without its trailing blanks, a single blank
// when it holds nothing but blanks.
printing::BlockText blankRule(const char* column) { return listing::rightTrimmed(QString::fromLatin1(column)); }

}  // namespace

// An extension of nothing but blanks counts as none. "Austin", "TX", "78701" and "1234" give
// "Austin TX 78701-1234"; without the extension the line ends at "78701".
QString employerCityLine(const QString& city, const QString& state, const QString& zip, const QString& zipExtension) {
    if (!vb::Trim(zipExtension).isEmpty())
        return vb::RTrim(city + ' ' + state + ' ' + vb::RTrim(zip)) + '-' + vb::RTrim(zipExtension);
    // With all three parts empty only the two joining blanks remain, and the outer trim turns them
    // into an empty line.
    return vb::RTrim(city + ' ' + vb::RTrim(state) + ' ' + vb::RTrim(zip));
}

// Builds a new design on each call. Nothing is read from the database here: the functions stored
// in the block read their row when they are called with it.
printing::ListingDesign employerListingDesign() {
    printing::ListingDesign d;
    d.jobTitle = QStringLiteral("Print Employers' Listing");
    d.header = {3.5,
                {{0.5, 0.6, listing::today()},
                 {2.7, 0.6, listing::header(Title)},
                 {7.4, 0.6, listing::pageLabel(QStringLiteral("Pg: "))},
                 {Centred, 0.8, listing::orderLine()}}};
    // The page the closing line starts shows its number without the blank.
    d.closingHeader = d.header;
    // Replaces the third header item, the page label, by its index. A header item added or moved
    // ahead of it would make this line overwrite the wrong one.
    d.closingHeader.items[2] = {7.5, 0.6, listing::pageLabel(QStringLiteral("Pg:"))};
    // Each entry is x, y and the source of its text. The y values run from 1.6 to 2.6, so a block
    // uses 1.0 of its height of 1.4 and the rest separates it from the next employer.
    d.block = {
        {0.5, 1.6, label(QStringLiteral("Employer No:"))},
        {1.8, 1.6,
         [](const ListingRow& r) {
             // An employer row its screen would not have stored stops the listing.
             const EmployerRow e = readEmployer(r.records());
             // The record read into e serves this check alone; the number printed comes from the
             // row itself.
             requireStored(e.refused, employerRecordName(e), employerRules().screen);
             return Value(r.value(QStringLiteral("EmployerNo")).toDisplayString());
         }},
        {2.2, 1.6, [](const ListingRow& r) { return Value(QLatin1String(idType(r) == QLatin1String("1") ? "EIN:" : "SSN:")); }},
        {2.7, 1.6, [](const ListingRow& r) { return Value(printing::formatTin(r.text(QStringLiteral("Pyr_Taxid")), idType(r))); }},
        {3.9, 1.6, label(QStringLiteral("Kind of Employer:"))},
        {5.7, 1.6, blankRule("TypePayer")},
        {5.9, 1.6, {}},
        {0.5, 1.8, blankRule("EmployerName1")},
        {4.7, 1.8, label(QStringLiteral("State Id:"))},
        {5.7, 1.8, blankRule("StateId")},
        {0.5, 2.0, blankRule("EmployerName2")},
        {4.7, 2.0, label(QStringLiteral("Estab No:"))},
        {5.7, 2.0, blankRule("EstabNo")},
        {0.5, 2.2, blankRule("AddressLine1")},
        {4.7, 2.2, label(QStringLiteral("US Addrs:"))},
        {5.7, 2.2, blankRule("Country")},
        {0.5, 2.4, blankRule("AddressLine2")},
        {4.7, 2.4, label(QStringLiteral(" Contact:"))},
        {5.7, 2.4, blankRule("ContactName")},
        {0.5, 2.6,
         [](const ListingRow& r) {
             return Value(employerCityLine(r.text(QStringLiteral("City")), r.text(QStringLiteral("State")),
                                           r.text(QStringLiteral("EmployerZipCode")),
                                           r.text(QStringLiteral("EmployerZipCodeEXT"))));
         }},
        {4.3, 2.6, label(QStringLiteral("Contact Tel#:"))},
        {5.7, 2.6,
         [](const ListingRow& r) {
             const QString digits = r.text(QStringLiteral("ContactPhone"));
             // A blank phone number gives an empty value instead of going through phoneForm(), so
             // no punctuation is asked for around missing digits.
             return vb::Trim(digits).isEmpty() ? Value() : Value(listing::phoneForm(digits));
         }},
    };
    d.blockHeight = 1.4;
    d.blocksPerPage = 6;
    d.totalText = QStringLiteral("*** Total Number of Employers = ");
    d.endOfRecords = printing::EndOfRecords::Resume;
    d.endOfRecordsMessage = QStringLiteral("Moved past the last Employer, Ready to print.");
    // Builds its message from the error, the field number and the row it is given. It captures
    // nothing, so it stays valid after this function has returned.
    d.printError = [](const VbError& e, int fieldNo, const ListingRow& row) {
        QString employerNo;
        // Reading the number can fail in turn. Without this inner catch that second error would
        // leave the handler before the message box, and the first error would go unreported.
        try {
            employerNo = row.value(QStringLiteral("EmployerNo")).toDisplayString();
        } catch (const VbError&) {
            // No current row: the message names no employer.
        }
        ui::MsgBox(QStringLiteral("For Employer No ") + employerNo + QStringLiteral(" Error # ") +
                       QString::number(e.number()) + ' ' + e.description() + QStringLiteral(" at ") + e.source() +
                       QStringLiteral(" Case = ") + QString::number(fieldNo),
                   ui::mb::OKOnly);
    };
    return d;
}

frmPrintLists::frmPrintLists() : ui::Form(screens::frmPrintLists) {
    setCaption(QStringLiteral("Print a Listing of Employers"));
    printing::useButtonFont(*this);
    Move(0, 0, 4680, 5175);
    Frame1.Move(960, 360, 2775, 2535);
    Frame1.setBackColor(ui::color::DesignColor);
    printing::placeOption(Option1, 240, 480, 1815, 375);
    printing::placeOption(Option2, 240, 1080, 1935, 495);
    printing::placeOption(Option3, 240, 1800, 1815, 375);
    Option1.setToolTipText(
        QStringLiteral("Select to print the Employers' Listing in Alphabetical Order by Employer Name"));
    Option2.setToolTipText(QStringLiteral("Select to print the Employers' Listing in Tax ID Number Order"));
    Option3.setToolTipText(QStringLiteral("Select to print the Employers' Listing in the Order of Entry"));
    DMWin1.Move(600, 3120, 3495, 495);
    DMWin1.setToolTipText(QStringLiteral("Click to print a listing of all Employers on file"));
    cmdSelectPrinter.Move(600, 3720, 3495, 495);
    cmdSelectPrinter.setToolTipText(QStringLiteral(
        "Click to change the selected printer if you have more than one printer available for use."));
    Command3.Move(600, 4320, 3495, 495);
    Command3.setToolTipText(QStringLiteral("Close this screen and return to the Employers' screen"));
    Data1.Move(120, 4800, 1740, 345);
    Data1.setCaption(QStringLiteral("Data1"));
    Data1.setRecordSource(QStringLiteral("Employers"));
    Data1.hide();
    // The array is the tab order, joined pairwise: six controls make five pairs, hence the loop's
    // stop one short of the end. A new control takes its place in the sequence by its position
    // here.
    QWidget* order[] = {&Option1, &Option2, &Option3, &DMWin1, &cmdSelectPrinter, &Command3};
    for (size_t i = 0; i + 1 < std::size(order); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
    printing::fitCaption(Command3);

    printing::onClick(DMWin1, [this] { DMWin1_Click(); });
    cmdSelectPrinter.Click = [this] { cmdSelectPrinter_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    setFixedBorder(true);
    setMovable(false);
}

void frmPrintLists::Form_Load() {
    shell::applyScreenColor(*this, shell::W2ColorFile, {});
    // Gives the screen a chosen order from the start, so a listing printed at once comes out
    // alphabetically.
    Option1.setValue(true);
    // The rows are read when the listing runs, in the order it is asked for.
    Data1.setDatabaseName(Paths::programFolder() + QStringLiteral("\\zevudu.mdb"));
    centreOnScreen();
}

// Collects everything one listing needs and returns the runner's result. The run is built anew for
// each click, so nothing carries over from an earlier listing.
bool frmPrintLists::DMWin1_Click() {
    printing::ListingRun run;
    // Each order ties an option button to its wording and its sort clause. The clauses begin with
    // a blank so that they can follow the select text directly. Later columns settle ties: two
    // employers of the same name are sorted by IdType, then by tax id. In tax id order IdType
    // comes first, which keeps the two kinds of number in separate groups.
    run.orders = {{&Option1, QStringLiteral("In Alphabetical Order"),
                   QStringLiteral(" ORDER BY [EmployerName1], [IdType], [Pyr_TaxId], [TypePayer]")},
                  {&Option2, QStringLiteral("In Tax Id Number Order"),
                   QStringLiteral(" ORDER BY [IdType], [Pyr_TaxId], [TypePayer]")},
                  {&Option3, QStringLiteral("In Order of Entry"),
                   QStringLiteral(" ORDER BY [EmployerNo], [IdType], [Pyr_TaxId], [TypePayer]")}};
    run.orderMissingText = QStringLiteral("Please specify the order in which to print the Employer Listing");
    run.orderMissingTitle = QStringLiteral("Report Order Selection Error");
    run.select = QStringLiteral("SELECT * FROM [Employers]");
    run.design = employerListingDesign();
    return printing::printListing(DMWin1, Data1, run);
}

void frmPrintLists::cmdSelectPrinter_Click() { printing::choosePrinter(Command3); }

// Unloads this form first, and touches none of its members afterwards. The employer screen is
// looked up rather than assumed, so closing also works when it is not open.
void frmPrintLists::Command3_Click() {
    Unload();
    // The employer screen's Close was turned off while the listing was open.
    if (auto* employers = ui::Forms::find<frmEmployersDE>()) {
        employers->listingClosed();
        employers->Show();
    }
}

}  // namespace tw::w2
