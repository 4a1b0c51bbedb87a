#pragma once
// The 1099 electronic filing screen: the form type, originals or corrected
// forms, test or real filing, original or replacement filing, the transmitter
// TIN and contact, electronic or magnetic-disk filing, the output folder, the
// payment year and the payers to file. Prepare runs the filing
// (FilingRun1099) with the transmitter data of the payer screen, or, when that
// screen was closed, with those of the payer row it showed; Close keeps
// the transmitter TIN and the contact in "1099Input.txt" for the next time.
#include "platform/core/ReplacingFile.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/EntryFields.h"
#include "platform/ui/Form.h"

#include <array>
#include <vector>

namespace tw::f1099 {

// The four lines of the settings file: transmitter TIN, contact name,
// telephone and e-mail. A missing file gives four empty lines, and so does
// one that is no settings file (a folder, a file longer than one can be),
// with `refusal` saying so. The file is never written through a link.
QString transmitterSettingsFileName();
std::array<QString, 4> readTransmitterSettings(QString* refusal = nullptr);
OwnFileWrite writeTransmitterSettings(const std::array<QString, 4>& lines, int* why = nullptr);

class Magnet1 : public ui::Form {
    Q_OBJECT
public:
    Magnet1();

    ui::Frame Frame1{this, QStringLiteral("Frame1"), QStringLiteral("(1) Select the type of 1099 to file magnetically")};
    // The form types to file, one option each: the registry gives each its
    // form type and caption.
    ui::OptionButton Option1{&Frame1, QStringLiteral("Option1")};
    ui::OptionButton Option17{&Frame1, QStringLiteral("Option17")};
    ui::OptionButton Option2{&Frame1, QStringLiteral("Option2")};
    ui::OptionButton Option18{&Frame1, QStringLiteral("Option18")};
    ui::OptionButton Option3{&Frame1, QStringLiteral("Option3")};
    ui::OptionButton Option4{&Frame1, QStringLiteral("Option4")};
    ui::OptionButton Option5{&Frame1, QStringLiteral("Option5")};
    ui::OptionButton Option21{&Frame1, QStringLiteral("Option21")};
    ui::OptionButton Option19{&Frame1, QStringLiteral("Option19")};
    ui::OptionButton Option6{&Frame1, QStringLiteral("Option6")};
    ui::OptionButton Option7{&Frame1, QStringLiteral("Option7")};
    ui::OptionButton Option8{&Frame1, QStringLiteral("Option8")};
    ui::OptionButton Option20{&Frame1, QStringLiteral("Option20")};

    ui::Frame Frame2{this, QStringLiteral("Frame2"), QStringLiteral("(2) Select to file")};
    ui::OptionButton Option9{&Frame2, QStringLiteral("Option9"), QStringLiteral("Original Forms Only")};
    ui::OptionButton Option10{&Frame2, QStringLiteral("Option10"), QStringLiteral("Corrected Forms Only")};

    ui::Frame Frame3{this, QStringLiteral("Frame3"), QStringLiteral("(3) Is this a Test Filing with the IRS?")};
    ui::OptionButton Option14{&Frame3, QStringLiteral("Option14"), QStringLiteral("No, it is a real filing")};
    ui::OptionButton Option13{&Frame3, QStringLiteral("Option13"), QStringLiteral("Yes, it is a test filing")};

    ui::Frame Frame4{this, QStringLiteral("Frame4"), QStringLiteral("(4) Specify if this is a(n)")};
    ui::OptionButton Option11{&Frame4, QStringLiteral("Option11"), QStringLiteral("Original Filing")};
    ui::OptionButton Option12{&Frame4, QStringLiteral("Option12"), QStringLiteral("Replacement Filing")};
    ui::Label Label1{&Frame4, QStringLiteral("Label1"), QStringLiteral("Replacement Code")};
    ui::MaskedEdit mskReplacementCode{&Frame4, QStringLiteral("mskReplacementCode")};

    ui::Frame Frame5{this, QStringLiteral("Frame5"), QStringLiteral("(5) Transmitter's Tax Id Number")};
    ui::MaskedEdit mskTransTaxId{&Frame5, QStringLiteral("mskTransTaxId")};

    ui::Frame Frame6{this, QStringLiteral("Frame6"),
                     QStringLiteral("(6) Enter Contact's name, telephone no. and EMail address")};
    ui::MaskedEdit mskNameofContact{&Frame6, QStringLiteral("mskNameofContact")};
    ui::MaskedEdit mskContactPhone{&Frame6, QStringLiteral("mskContactPhone")};
    ui::MaskedEdit mskContactEmailAddress{&Frame6, QStringLiteral("mskContactEmailAddress")};

    ui::Frame Frame7{this, QStringLiteral("Frame7"), QStringLiteral("(7) Is this filing being done electronically?")};
    ui::OptionButton Option15{&Frame7, QStringLiteral("Option15"), QStringLiteral("No, it is being filed on magnetic disk")};
    ui::Label Label2{&Frame7, QStringLiteral("Label2"), QStringLiteral("Transmitter's Magnetic Media Number")};
    ui::MaskedEdit mskTransMediaNumber{&Frame7, QStringLiteral("mskTransMediaNumber")};
    ui::OptionButton Option16{&Frame7, QStringLiteral("Option16"), QStringLiteral("Yes, it is being filed electronically")};
    ui::Label Label3{&Frame7, QStringLiteral("Label3"),
                     QStringLiteral("Electronic filename assigned by IRS Electronic FIRE system")};
    ui::MaskedEdit mskElectronicFileName{&Frame7, QStringLiteral("mskElectronicFileName")};

    ui::Frame Frame8{this, QStringLiteral("Frame8"), QStringLiteral("(8) Specify the location for the output file")};
    ui::MaskedEdit mskOutputDrive{&Frame8, QStringLiteral("mskOutputDrive")};

    ui::Frame Frame9{this, QStringLiteral("Frame9"), QStringLiteral("(9) Payment Year")};
    ui::ComboBox Combo1{&Frame9, QStringLiteral("Combo1"), ui::ComboBox::Style::DropDownCombo};

    ui::Frame Frame10{this, QStringLiteral("Frame10"), QStringLiteral("(10) Select the Payers to be filed electronically")};
    ui::Label Label4{&Frame10, QStringLiteral("Label4"), QStringLiteral("Payer No.          Payer's Name")};
    ui::Label Label5{&Frame10, QStringLiteral("Label5"), QStringLiteral("Payers Selected to be filed electronically")};
    ui::Label Label6{&Frame10, QStringLiteral("Label6"), QStringLiteral("Payer No.         Payer's Name")};
    ui::ListBox List1{&Frame10, QStringLiteral("List1")};
    ui::CommandButton Command4{&Frame10, QStringLiteral("Command4"), QStringLiteral("Select All  >>")};
    ui::CommandButton Command3{&Frame10, QStringLiteral("Command3"), QStringLiteral("Select >")};
    ui::CommandButton Command5{&Frame10, QStringLiteral("Command5"), QStringLiteral("< Remove")};
    ui::CommandButton Command6{&Frame10, QStringLiteral("Command6"), QStringLiteral("<< Remove All")};
    ui::ListBox List2{&Frame10, QStringLiteral("List2")};

    ui::CommandButton Command2{this, QStringLiteral("Command2"), QStringLiteral("&Prepare Electronic Filing")};
    ui::CommandButton Command1{this, QStringLiteral("Command1"), QStringLiteral("&Close / Exit")};

    ui::DataControl datPayers{this, QStringLiteral("datPayers")};
    ui::DataControl datPayees{this, QStringLiteral("datPayees")};
    ui::DataControl datDollars{this, QStringLiteral("datDollars")};

    void Form_Load() override;
    void Option11_Click();
    void Option12_Click();
    void Option15_Click();
    void Option16_Click();
    void Command1_Click();  // Close / Exit
    void Command2_Click();  // Prepare
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();

    // The form type code of the chosen option; empty when none is chosen.
    QString chosenFormCode() const;
    // The form type option Option<number>; std::logic_error for a number no
    // form type option has.
    ui::OptionButton& formOption(int number);
    const ui::OptionButton& formOption(int number) const;
    std::vector<qint64> chosenPayers() const;

private:
    void layOut();
    // The payer row whose transmitter data the screen files: the payer
    // screen's current row when the screen was opened, or at the last run
    // over it. A run without the payer screen reads that row.
    qint64 transmitterPayerNo_ = 0;
};

void registerMagnet1();

}  // namespace tw::f1099
