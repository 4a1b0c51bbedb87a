// The page's texts are joined in one allocation each: a run builds a page of
// them for every payer.
#define QT_USE_QSTRINGBUILDER
#include "f1099/efile/FilingSummary1099.h"

#include "f1099/registry/FormTypes.h"

#include "filing/FixedFields.h"

namespace tw::f1099::efile {

using filing::summaryBlanks;

namespace {

// Fills a value out with blanks to a set width, so whatever follows it on the same line keeps its
// column. A city padded to 40 and one blank put the state at offset 41 and the zip at offset 44,
// however short the city is.
QString pad(const QString& s, int width) { return filing::PadField(s, width, QStringLiteral("L"), QStringLiteral(" ")); }

// The label alone for a zero total, else the total right-justified in 19.
QString amountLine(const QString& label, tw::Currency total) {
    // The label brings its own trailing blanks, so its length alone decides where the figure
    // begins; a caller that changes a label's text has to adjust those blanks.
    return filing::summaryShowsAmount(total) ? label + filing::summaryAmount(total) : label;
}

}  // namespace

// A form code missing from the registry gives an empty string rather than an error, so the page
// still prints with nothing after "Type of Return:".
QString summaryFormName(const QString& formCode) {
    const FormType* t = formTypeByCode(formCode);
    return t ? QString::fromLatin1(t->summaryName) : QString();
}

// Builds one page as positioned lines and prints nothing itself. `v.run` is dereferenced
// unchecked, so the caller must set it; `v.payer` is read only when `grandTotal` is false, and
// `v.payerRecords` only when it is true.
filing::SummaryLines summaryLines(const SummaryValues& v) {
    const RunValues& r = *v.run;
    const Transmitter& t = r.transmitter;
    filing::SummaryLines l;
    // The QString parameter turns each joined expression into a finished string at the call, while
    // the temporaries it refers to still exist.
    auto add = [&](int column, int row, const QString& text) { l.push_back({column, row, text}); };
    const QString scope = r.stateFiling ? QStringLiteral("State Filing - ") + r.state : QStringLiteral("Federal Filing");
    QString title;
    // State pages start three blanks further left because their scope text is longer: "State
    // Filing - NY" has 17 characters against 14 in "Federal Filing", so 15 + 38 + 5 + 17 and 18 +
    // 38 + 5 + 14 both end at 75.
    if (!v.grandTotal) title = summaryBlanks(r.stateFiling ? 15 : 18) + QStringLiteral("PAYER`S SUMMARY OF INFORMATION RETURNS");
    else if (!r.stateFiling) title = summaryBlanks(20) + QStringLiteral("GRAND TOTAL OF ALL PAYERS` RETURNS");
    else title = summaryBlanks(17) + QStringLiteral("GRAND TOTAL OF ALL PAYER` RETURNS");
    const QString phone = filing::digitsOf(r.contactPhone);
    const QString tin = r.transmitterTin.trimmed();

    add(13, 1, QStringLiteral("Department of the Treasury - Internal Revenue Service"));
    add(4, 3, title + summaryBlanks(5) + scope);
    add(4, 4, summaryBlanks(r.stateFiling ? 16 : 19) + QStringLiteral("REPORTED MAGNETICALLY/ELECTRONICALLY"));
    add(3, 5, QString(72, QLatin1Char('-')));
    // The test flag is looked at first, so a run that is both test and corrected prints as Test.
    if (r.testFiling) add(4, 6, QStringLiteral("(1) Type of files this transmittal (check one): ____ Test "));
    else if (r.correctedForms) add(4, 6, QStringLiteral("(1) Type of files this transmittal (check one): ____ Corrected"));
    else add(4, 6, QStringLiteral("(1) Type of files this transmittal (check one): ___ Original ___ Replacement"));
    add(4, 8, QStringLiteral("(2) Tax year for which media is submitted:") + summaryBlanks(16) + r.paymentYear);
    add(4, 10, QStringLiteral("(3) Transmitter Control Code assigned by IRS:") + summaryBlanks(13) + t.tcc.trimmed());
    add(4, 12, QStringLiteral("(4) Name of Transmitter:") + summaryBlanks(2) + pad(t.name1, 40));
    add(4, 14, QStringLiteral("(5) Name of person to contact about magnetic media files:"));
    add(26, 15, pad(r.contactName, 40));
    // Digits 2125550100 print as 212-555-0100. Digits after the tenth are dropped, and a short
    // number leaves its later groups short or empty with the dashes still in place.
    add(26, 16, QStringLiteral("Telephone Number: ") + phone.mid(0, 3) + '-' + phone.mid(3, 3) + '-' + phone.mid(6, 4));
    add(4, 18, QStringLiteral("Name of company, address, title and/or name of person"));
    add(8, 19, QStringLiteral("to whom problem files are to be returned:"));
    add(15, 20, pad(t.name1, 40));
    add(15, 21, pad(t.name2, 40));
    add(15, 22, pad(t.address, 40));
    add(15, 23, pad(t.city, 40) + ' ' + pad(t.state, 2) + ' ' + pad(t.zip, 9));
    add(4, 25, QStringLiteral("Type of media submitted:") + summaryBlanks(30));
    add(4, 27, QStringLiteral("(8) Total number of magnetic media in this shipment:") + summaryBlanks(6) + '1');
    const QString payees = QStringLiteral("(9) Combined total number of payee records reported:");
    // A payer's page leaves this row without a figure and gives its payee count on row 40; the
    // grand total gives payees here and payer records there.
    add(4, 29, v.grandTotal ? payees + summaryBlanks(6) + QString::number(v.totals.payees) : payees);
    // Both branches fill the same rows, 31 to 38, so everything below stays at fixed rows on
    // either kind of page.
    if (!v.grandTotal) {
        add(4, 31, QStringLiteral("(10) Payer information is shown below:"));
        add(10, 32, QStringLiteral("Name and address of Payer:"));
        add(12, 33, pad(v.payer.name1, 40));
        add(12, 34, pad(v.payer.name2, 40));
        add(12, 35, pad(v.payer.street, 40));
        add(12, 36, pad(v.payer.city, 40) + ' ' + pad(v.payer.state, 2) + ' ' + pad(v.payer.zip, 9));
        add(10, 38, QStringLiteral("Employer Identification Number (EIN) of Payer:") + summaryBlanks(6) + v.payer.tin.trimmed());
    } else {
        add(4, 31, QStringLiteral("(10) Transmitter information is shown below:"));
        add(10, 32, QStringLiteral("Name and address of Transmitter:"));
        add(12, 33, pad(t.name1, 40));
        add(12, 34, pad(t.name2, 40));
        add(12, 35, pad(t.address, 40));
        add(12, 36, pad(t.city, 40) + ' ' + pad(t.state, 2) + ' ' + pad(t.zip, 9));
        add(10, 38, QStringLiteral("Employer Identification Number (EIN) of Transmitter:") + summaryBlanks(1) + tin);
    }
    add(10, 39, QStringLiteral("Type of Return:") + summaryBlanks(38) + summaryFormName(r.formCode));
    add(10, 40, v.grandTotal ? QStringLiteral("Total number of payer records:") + summaryBlanks(22) + QString::number(v.payerRecords)
                             : QStringLiteral("Total number of payee records:") + summaryBlanks(22) + QString::number(v.totals.payees));
    add(10, 41, QStringLiteral("Transmitter's Media Number (Transmitter to supply): ") + pad(r.mediaNumber, 6));
    add(10, 42, QStringLiteral(" or name of Electronic File") + summaryBlanks(25) + pad(r.electronicFileName, 15));
    add(8, 43, QStringLiteral("Amount Code") + summaryBlanks(13) + QStringLiteral("Total Payment Amounts"));
    // Codes 1 to J, one line each from row 44 (J at row 61).
    for (int i = 0; i < AmountCodeCount; ++i)
        add(12, 44 + i, amountLine(QString(amountCode(i)) + summaryBlanks(20), v.totals.codes[i]));
    // The amount codes end on row 61, directly above these two rows, so a further code would land
    // on row 62.
    if (r.stateFiling) {
        // The 30 characters before the figure, starting at column 3, bring it to column 33, the
        // same as a code line's 21 characters from column 12.
        add(3, 62, amountLine(summaryBlanks(9) + QStringLiteral("State inc. tax w/h") + summaryBlanks(3), v.totals.stateTax));
        add(3, 63, amountLine(summaryBlanks(9) + QStringLiteral("Local inc. tax w/h") + summaryBlanks(3), v.totals.localTax));
    } else {
        add(3, 62, summaryBlanks(2));
        add(3, 63, summaryBlanks(2));
    }
    add(8, 65, QStringLiteral("The output file is located in ") + v.outputFolder);
    return l;
}

}  // namespace tw::f1099::efile
