#pragma once
// The payer listing frmPrintPayers: every payer on file, in one of three
// orders, six payers a page, with the number of payers at the end; a
// configuration of the listing runner (printing/Listing.h).
#include "platform/print/DMWin.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Form.h"
#include "printing/Listing.h"

namespace tw::f1099 {

// The payer listing's page frame, blocks and texts.
printing::ListingDesign payerListingDesign();
// The city line of a payer block: city, state and ZIP as far as they are
// there; empty when none is.
QString payerCityLine(const QString& city, const QString& state, const QString& zip);

class frmPrintPayers : public ui::Form {
    Q_OBJECT
public:
    frmPrintPayers();
    void Form_Load() override;

    ui::CommandButton Command1{this, QStringLiteral("Command1"),
                               QStringLiteral("&Close / Exit from Print Listing of Payers")};
    print::DMWin DMWin1{this, QStringLiteral("DMWin1"), QStringLiteral("(2) Print the Listing")};
    ui::Frame Frame1{this, QStringLiteral("Frame1"), QStringLiteral("(1) Select the Print Order")};
    ui::OptionButton Option1{&Frame1, QStringLiteral("Option1"), QStringLiteral("Alphabetical Order")};
    ui::OptionButton Option2{&Frame1, QStringLiteral("Option2"), QStringLiteral("Tax ID No. Order")};
    ui::OptionButton Option3{&Frame1, QStringLiteral("Option3"), QStringLiteral("Order of Entry")};
    ui::CommandButton cmdSelectPrinter{this, QStringLiteral("cmdSelectPrinter"),
                                       QStringLiteral("Change the Selected Printer")};
    ui::DataControl Data1{this, QStringLiteral("Data1")};

    // The listing run; true when it printed.
    bool DMWin1_Click();
    void cmdSelectPrinter_Click();
    void Command1_Click();
};

}  // namespace tw::f1099
