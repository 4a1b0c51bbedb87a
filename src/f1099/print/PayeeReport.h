#pragma once
// The payee verification report frmPrintPayees: every payee of the current
// payer, in one of four orders, four payees a page, under the payer's header
// lines, with a warning for a TIN that is not 9 characters and the number of
// payees at the end; a configuration of the listing runner
// (printing/Listing.h).
#include "platform/print/DMWin.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Form.h"
#include "printing/Listing.h"

#include <memory>

namespace tw::f1099 {

// The current payer as the report's page headers print it, read once at the
// start of each run.
struct ReportPayer {
    QString number;
    QString name;
    QString name2;      // a single blank when there is none
    QString tinLabel;   // "SSN: " for TIN type "2", otherwise "EIN: "
    QString tin;        // punctuated by the TIN type
};
// Reads the current payer (error 3021 without one).
ReportPayer currentReportPayer();

// The report's page frame, blocks and texts, printing `payer` on every page.
printing::ListingDesign payeeReportDesign(std::shared_ptr<const ReportPayer> payer);

// The payee TIN of a block: "*** WARNING ***" unless it has 9 characters;
// NNN-NN-NNNN for TIN type "2", NN-NNNNNNN otherwise.
QString payeeReportTin(const QString& idType, const QString& tin);
// The city line: for a US address city, state and the 5- or 9-digit ZIP;
// for a foreign one the city and what there is of state and postal code.
QString payeeCityLine(bool usAddress, const QString& city, const QString& state, const QString& zip);
// Telephone digits as (AAA) BBB-CCCC, the work telephone with " Ext: " and
// its extension digits.
QString payeePhone(const QString& digits, bool withExtension);

class frmPrintPayees : public ui::Form {
    Q_OBJECT
public:
    frmPrintPayees();
    void Form_Load() override;

    ui::CommandButton Command1{this, QStringLiteral("Command1"),
                               QStringLiteral("&Close / Exit from Print Listing of Payees")};
    print::DMWin DMWin1{this, QStringLiteral("DMWin1"), QStringLiteral("(2) Print the Listing of Payees")};
    ui::Frame Frame1{this, QStringLiteral("Frame1"), QStringLiteral("(1) Select the Report Order")};
    ui::OptionButton Option1{&Frame1, QStringLiteral("Option1"), QStringLiteral("Alphabetical Order")};
    ui::OptionButton Option2{&Frame1, QStringLiteral("Option2"), QStringLiteral("Tax Id No. Order")};
    ui::OptionButton Option3{&Frame1, QStringLiteral("Option3"), QStringLiteral("Order of Entry")};
    ui::CommandButton Command2{this, QStringLiteral("Command2"), QStringLiteral("Change Selected Printer")};
    ui::OptionButton Option4{&Frame1, QStringLiteral("Option4"), QStringLiteral("Dept No. Order")};
    ui::DataControl Data1{this, QStringLiteral("Data1")};

    // The report run; true when it printed.
    bool DMWin1_Click();
    void Command2_Click();
    void Command1_Click();
};

}  // namespace tw::f1099
