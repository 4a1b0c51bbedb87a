/*
 * Declares the filing window as one object that owns its controls by value, so they live exactly
 * as long as the form. A control's initializer takes the address of the form or of a frame
 * declared above it, which makes declaration order part of the design. Screen contents travel as
 * one efile::SubmitterSettings: settings() hands it out and applySettings() takes it in. Employers
 * are identified by the key an entry carries, read with entryKey, while employerEntry only builds
 * the text on show. The event handlers are public and the layout helpers private.
 */
#pragma once
// The W-2 electronic filing screen: the submitter block the Social Security
// Administration asks for, the resubmission choice, the output folder, the tax
// year and the employers to file. Prepare runs the filing (FilingRun); Close
// keeps the submitter block in "W2Input.txt" for the next time.
//
// The employer lists carry each employer's key with its entry, so the filing
// never has to read a number back out of the text the user sees.
#include "platform/ui/Controls.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/EntryFields.h"
#include "platform/ui/Form.h"
#include "w2/efile/FilingSettings.h"

#include <vector>

// A forward declaration is enough because the header names QBoxLayout only as a returned pointer;
// a source file that uses the layout's members must include the Qt header itself.
class QBoxLayout;

namespace tw::w2 {

// Q_OBJECT requires this header to go through moc, or the program does not link. As a QObject the
// form cannot be copied, so hand it on by pointer or reference.
class Magnet1W2 : public ui::Form {
    Q_OBJECT
public:
    Magnet1W2();

    // (1) Submitter block
    ui::Frame Frame1{this, QStringLiteral("Frame1"),
                     QStringLiteral("(1) The Soc. Sec. Admin. requires the following Transmitter/Submitter information:")};
    // Frame1 has to stay declared above these controls: members are built in declaration order,
    // and the controls take its address as their parent. Destruction runs in reverse, so the
    // controls go before their frame.
    ui::Label Label1{&Frame1, QStringLiteral("Label1"), QStringLiteral("Name:")};
    ui::MaskedEdit mskSubmitterName{&Frame1, QStringLiteral("mskSubmitterName")};
    ui::Label Label2{&Frame1, QStringLiteral("Label2"), QStringLiteral("EIN:")};
    ui::MaskedEdit mskSubmitterEIN{&Frame1, QStringLiteral("mskSubmitterEIN")};
    ui::Label Label3{&Frame1, QStringLiteral("Label3"), QStringLiteral("Ste. or Attn:")};
    ui::MaskedEdit mskSubmitterSuite{&Frame1, QStringLiteral("mskSubmitterSuite")};
    ui::Label Label4{&Frame1, QStringLiteral("Label4"), QStringLiteral("Delivery Address:")};
    ui::MaskedEdit mskSubmitterAddress{&Frame1, QStringLiteral("mskSubmitterAddress")};
    ui::Label Label5{&Frame1, QStringLiteral("Label5"), QStringLiteral("City:")};
    ui::MaskedEdit mskSubmitterCity{&Frame1, QStringLiteral("mskSubmitterCity")};
    ui::Label Label6{&Frame1, QStringLiteral("Label6"), QStringLiteral("State:")};
    ui::MaskedEdit mskState{&Frame1, QStringLiteral("mskState")};
    ui::Label Label7{&Frame1, QStringLiteral("Label7"), QStringLiteral("Zip:")};
    ui::MaskedEdit mskZipCode{&Frame1, QStringLiteral("mskZipCode")};
    // Shares the "Zip:" label with mskZipCode but is a field of its own, so a complete zip has to
    // be put together from both.
    ui::MaskedEdit mskZipExtension{&Frame1, QStringLiteral("mskZipExtension")};
    // The U.S. and the foreign address have separate fields that exist side by side, so text in
    // one set does not tell which address is meant; this pair of options does.
    ui::OptionButton Option1{&Frame1, QStringLiteral("Option1"), QStringLiteral("U.S. Address")};
    ui::OptionButton Option2{&Frame1, QStringLiteral("Option2"), QStringLiteral("Foreign Address")};
    ui::Label Label8{&Frame1, QStringLiteral("Label8"), QStringLiteral("Foreign ST/Prov:")};
    ui::MaskedEdit mskForeignProvince{&Frame1, QStringLiteral("mskForeignProvince")};
    ui::Label Label9{&Frame1, QStringLiteral("Label9"), QStringLiteral("Postal Code:")};
    ui::MaskedEdit mskForeignPostalCode{&Frame1, QStringLiteral("mskForeignPostalCode")};
    ui::Label Label10{&Frame1, QStringLiteral("Label10"), QStringLiteral("Country:")};
    ui::MaskedEdit mskForeignCountryCode{&Frame1, QStringLiteral("mskForeignCountryCode")};
    ui::Label Label11{&Frame1, QStringLiteral("Label11"), QStringLiteral("Submitter's PIN #:")};
    ui::MaskedEdit mskSubmitterPIN{&Frame1, QStringLiteral("mskSubmitterPIN")};
    ui::Label Label12{&Frame1, QStringLiteral("Label12"), QStringLiteral("Contact Name:")};
    ui::MaskedEdit mskContactName{&Frame1, QStringLiteral("mskContactName")};
    ui::Label Label13{&Frame1, QStringLiteral("Label13"), QStringLiteral("Contact Phone:")};
    ui::MaskedEdit mskContactPhone{&Frame1, QStringLiteral("mskContactPhone")};
    ui::Label Label14{&Frame1, QStringLiteral("Label14"), QStringLiteral("Contact Fax:")};
    ui::MaskedEdit mskContactFax{&Frame1, QStringLiteral("mskContactFax")};
    ui::Label Label15{&Frame1, QStringLiteral("Label15"), QStringLiteral("Contact Email:")};
    ui::MaskedEdit mskContactEmail{&Frame1, QStringLiteral("mskContactEmail")};
    ui::Frame Frame6{&Frame1, QStringLiteral("Frame6"), QStringLiteral("Preferred Method of Contact")};
    // The parent is Frame6 and not Frame1, which keeps this choice apart from Option1 and Option2.
    // The five submitter types sit in Frame7 for the same reason.
    ui::OptionButton Option3{&Frame6, QStringLiteral("Option3"), QStringLiteral("via Email")};
    ui::OptionButton Option4{&Frame6, QStringLiteral("Option4"), QStringLiteral("via U.S. Postal Service")};
    ui::Frame Frame7{&Frame1, QStringLiteral("Frame7"),
                     QStringLiteral("Pick one of the following for the Type of Transmitter/Submitter:")};
    ui::OptionButton Option5{&Frame7, QStringLiteral("Option5"), QStringLiteral("Accounting Firm")};
    ui::OptionButton Option6{&Frame7, QStringLiteral("Option6"), QStringLiteral("Self Preparer")};
    ui::OptionButton Option7{&Frame7, QStringLiteral("Option7"), QStringLiteral("Service Bureau")};
    ui::OptionButton Option8{&Frame7, QStringLiteral("Option8"), QStringLiteral("Parent Company")};
    ui::OptionButton Option9{&Frame7, QStringLiteral("Option9"), QStringLiteral("Other")};

    // (2) Resubmission
    ui::Frame Frame2{this, QStringLiteral("Frame2"), QStringLiteral("(2) Is this file being resubmitted?")};
    ui::OptionButton Option10{&Frame2, QStringLiteral("Option10"),
                              QStringLiteral("No, this is the first time it is being submitted.")};
    ui::OptionButton Option11{&Frame2, QStringLiteral("Option11"), QStringLiteral("Yes, it is being resubmitted.")};
    ui::Label Label16{&Frame2, QStringLiteral("Label16"),
                      QStringLiteral("If Yes, enter the Resub Wage File Identifier Code:")};
    // Belongs to the "Yes" answer, Option11; after "No" the code has no meaning for the filing.
    ui::MaskedEdit mskResubCode{&Frame2, QStringLiteral("mskResubCode")};

    // (3) Output folder
    ui::Frame Frame3{this, QStringLiteral("Frame3"), QStringLiteral("(3) Specify the location of the output file:")};
    ui::MaskedEdit mskOutputDrive{&Frame3, QStringLiteral("mskOutputDrive")};

    // (4) Tax year
    ui::Frame Frame4{this, QStringLiteral("Frame4"), QStringLiteral("(4) Select the Tax Year:")};
    ui::ComboBox Combo1{&Frame4, QStringLiteral("Combo1")};

    // (5) Employers
    ui::Frame Frame5{this, QStringLiteral("Frame5"),
                     QStringLiteral("(5) Select the Employer(s) to be filed electronically")};
    // List1 holds the employers on offer and List2 those picked, as the arrows on the buttons
    // between them show. Both use the same kind of entry, so entryKey takes the list as a
    // parameter.
    ui::ListBox List1{&Frame5, QStringLiteral("List1")};
    // The numbers do not follow the screen order: Command4 is "Select All" and Command3 the single
    // "Select". Check the caption before wiring or moving a handler.
    ui::CommandButton Command4{&Frame5, QStringLiteral("Command4"), QStringLiteral("Select All  >>")};
    ui::CommandButton Command3{&Frame5, QStringLiteral("Command3"), QStringLiteral("Select >")};
    ui::CommandButton Command5{&Frame5, QStringLiteral("Command5"), QStringLiteral("< Remove")};
    ui::CommandButton Command6{&Frame5, QStringLiteral("Command6"), QStringLiteral("<< Remove All")};
    ui::ListBox List2{&Frame5, QStringLiteral("List2")};

    // The ampersand marks the keyboard shortcut, here Alt+P, and Alt+X on the Close button. A new
    // caption on the form should not take either letter.
    ui::CommandButton cmdPrepare{this, QStringLiteral("cmdPrepare"), QStringLiteral("&Prepare the Electronic Filing")};
    ui::CommandButton cmdClose{this, QStringLiteral("cmdClose"), QStringLiteral("Close or E&xit this screen.")};

    ui::DataControl datEmployers{this, QStringLiteral("datEmployers")};
    ui::DataControl datEmployees{this, QStringLiteral("datEmployees")};
    ui::DataControl datDollars{this, QStringLiteral("datDollars")};

    void Form_Load() override;

    // These handlers are ordinary member functions, not declared under "slots", so connect them by
    // member pointer; the string form SLOT() would not find them.
    void Option1_Click();
    void Option2_Click();
    void Option10_Click();
    void Option11_Click();
    void Command3_Click();  // Select >
    void Command4_Click();  // Select All >>
    void Command5_Click();  // < Remove
    void Command6_Click();  // << Remove All
    void cmdPrepare_Click();
    void cmdClose_Click();

    // The employer key an entry of List1 or List2 carries.
    static qint64 entryKey(const ui::ListBox& list, int index);
    // "123" + 7 blanks + the name: the number padded to 10, then the name.
    static QString employerEntry(qint64 employerNo, const QString& name);

    // The submitter block and choices as the settings file keeps them.
    efile::SubmitterSettings settings() const;
    // Counterpart of settings(): a field added to the submitter block needs a line in both, or its
    // value is lost between saving and loading.
    void applySettings(const efile::SubmitterSettings& s);

private:
    void layOut();
    void layOutSubmitter();
    // Hands its layout back so that the caller can place it, unlike the helpers that return
    // nothing. In Qt a layout belongs to the layout or widget it is put into, so the caller must
    // not delete it once placed.
    QBoxLayout* layOutMiddle();
    void layOutLists();
};

// A free function, so it can be called before a Magnet1W2 object exists.
void registerMagnet1W2();

}  // namespace tw::w2
