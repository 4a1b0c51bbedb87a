#pragma once
// The employer listing frmPrintLists: every employer on file, in one of
// three orders, six employers a page, with the number of employers at the
// end; a configuration of the listing runner (printing/Listing.h).
#include "platform/print/DMWin.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Form.h"
#include "printing/Listing.h"

namespace tw::w2 {

// The employer listing's page frame, blocks and texts.
printing::ListingDesign employerListingDesign();
// The city line of an employer block: city, state and ZIP code, with "-"
// and the extension when there is one.
QString employerCityLine(const QString& city, const QString& state, const QString& zip, const QString& zipExtension);

class frmPrintLists : public ui::Form {
    Q_OBJECT
public:
    frmPrintLists();
    void Form_Load() override;
    // The window's close box does what Close does.
    void Form_CloseBox() override { Command3_Click(); }

    ui::Frame Frame1{this, QStringLiteral("Frame1"), QStringLiteral("(1) Select the Print Order")};
    ui::OptionButton Option1{&Frame1, QStringLiteral("Option1"), QStringLiteral("Alphabetical Order")};
    ui::OptionButton Option2{&Frame1, QStringLiteral("Option2"), QStringLiteral("Tax ID No. Order")};
    ui::OptionButton Option3{&Frame1, QStringLiteral("Option3"), QStringLiteral("Order of Entry")};
    print::DMWin DMWin1{this, QStringLiteral("DMWin1"), QStringLiteral("(2) Print the Listing")};
    ui::CommandButton cmdSelectPrinter{this, QStringLiteral("cmdSelectPrinter"),
                                       QStringLiteral("Change the Selected Printer")};
    ui::CommandButton Command3{this, QStringLiteral("Command3"),
                               QStringLiteral("&Close / Exit from Print Listing of Employers")};
    ui::DataControl Data1{this, QStringLiteral("Data1")};

    // The listing run; true when it printed.
    bool DMWin1_Click();
    void cmdSelectPrinter_Click();
    void Command3_Click();
};

}  // namespace tw::w2
