#pragma once
// The W-2 amount screen: the record screen over the Forms W-2 (rows of
// W2Dollars) of the current employee. The employee screen's Zoom opens it
// over that employee's rows (the screen is its ZoomTarget); Save and Close
// return to the employee screen.
//
// While a new W-2 is keyed in, the screen derives the Social Security and
// Medicare amounts from the wages, takes the tips out of the Social Security
// wages and warns about withholding that looks too high (SocialSecurity.h).
//
// In the browse state the fields show the stored W-2 and take no typing; the
// print screens read what the fields show, so nothing rewrites them there.
#include "CurrentRecords.h"
#include "SocialSecurity.h"
#include "shell/RecordScreen.h"
#include "w2/W2Boxes.h"
#include "w2/W2Rows.h"
#include "platform/ui/EntryFields.h"

#include <QHash>
#include <QMargins>
#include <QRect>
#include <optional>
#include <span>
#include <vector>

namespace tw::w2 {

struct W2BoxField;

class frmW2DollarsDE : public shell::RecordScreen, public CurrentW2, public shell::ZoomTarget {
    Q_OBJECT
public:
    frmW2DollarsDE();
    ~frmW2DollarsDE() override;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    // ---- Navigator and header ----
    ui::DataControl datW2Dollars{this, QStringLiteral("datW2Dollars")};
    ui::TextBox txtEmployerName{this, QStringLiteral("txtEmployerName")};
    ui::TextBox txtEmployerTaxID{this, QStringLiteral("txtEmployerTaxID")};
    ui::TextBox txtEmployeeName{this, QStringLiteral("txtEmployeeName")};
    ui::TextBox txtEmployeeSSN{this, QStringLiteral("txtEmployeeSSN")};
    // Hidden key fields, filled by Add.
    ui::TextBox txtEmployeeNo{this, QStringLiteral("txtEmployeeNo")};
    ui::TextBox txtEmployerNo{this, QStringLiteral("txtEmployerNo")};

    // ---- Boxes 1 to 11 ----
    ui::CurrencyEdit amtFedWages{this, QStringLiteral("amtFedWages")};
    ui::CurrencyEdit amtFITWH{this, QStringLiteral("amtFITWH")};
    ui::CurrencyEdit amtSSWages{this, QStringLiteral("amtSSWages")};
    ui::CurrencyEdit amtSSTax{this, QStringLiteral("amtSSTax")};
    ui::CurrencyEdit amtMedicareWages{this, QStringLiteral("amtMedicareWages")};
    ui::CurrencyEdit amtMedTaxWH{this, QStringLiteral("amtMedTaxWH")};
    ui::CurrencyEdit amtSSTips{this, QStringLiteral("amtSSTips")};
    ui::CurrencyEdit amtAllocatedTips{this, QStringLiteral("amtAllocatedTips")};
    ui::CurrencyEdit amtAdvEIC{this, QStringLiteral("amtAdvEIC")};
    ui::CurrencyEdit amtDependentCare{this, QStringLiteral("amtDependentCare")};
    ui::CurrencyEdit amtNonQualPlans{this, QStringLiteral("amtNonQualPlans")};
    ui::CheckBox Check1{this, QStringLiteral("Check1"), QStringLiteral("Sec. 457")};

    // ---- Box 12 a to d (CSComboBox4 is 12c, CSComboBox3 is 12d) ----
    ui::ComboBox CSComboBox1{this, QStringLiteral("CSComboBox1")};
    ui::CurrencyEdit amtBox13Amt1{this, QStringLiteral("amtBox13Amt1")};
    ui::ComboBox CSComboBox2{this, QStringLiteral("CSComboBox2")};
    ui::CurrencyEdit amtBox13Amt2{this, QStringLiteral("amtBox13Amt2")};
    ui::ComboBox CSComboBox4{this, QStringLiteral("CSComboBox4")};
    ui::CurrencyEdit amtBox13Amt3{this, QStringLiteral("amtBox13Amt3")};
    ui::ComboBox CSComboBox3{this, QStringLiteral("CSComboBox3")};
    ui::CurrencyEdit amtBox13Amt4{this, QStringLiteral("amtBox13Amt4")};

    // ---- Box 14 a to d ----
    ui::MaskedEdit mskBox14Desc1{this, QStringLiteral("mskBox14Desc1")};
    ui::CurrencyEdit amtBox14Amt1{this, QStringLiteral("amtBox14Amt1")};
    ui::MaskedEdit mskBox14Desc2{this, QStringLiteral("mskBox14Desc2")};
    ui::CurrencyEdit amtBox14Amt2{this, QStringLiteral("amtBox14Amt2")};
    ui::MaskedEdit mskBox14Desc3{this, QStringLiteral("mskBox14Desc3")};
    ui::CurrencyEdit amtBox14Amt3{this, QStringLiteral("amtBox14Amt3")};
    ui::MaskedEdit mskBox14Desc4{this, QStringLiteral("mskBox14Desc4")};
    ui::CurrencyEdit amtBox14Amt4{this, QStringLiteral("amtBox14Amt4")};

    // ---- State lines A and B (boxes 15 to 20) ----
    ui::MaskedEdit mskStateCode1{this, QStringLiteral("mskStateCode1")};
    ui::MaskedEdit mskStateID1{this, QStringLiteral("mskStateID1")};
    ui::CurrencyEdit amtBox17A{this, QStringLiteral("amtBox17A")};
    ui::CurrencyEdit amtBox18A{this, QStringLiteral("amtBox18A")};
    ui::MaskedEdit mskLocality1{this, QStringLiteral("mskLocality1")};
    ui::CurrencyEdit amtBox20A{this, QStringLiteral("amtBox20A")};
    ui::CurrencyEdit amtBox21A{this, QStringLiteral("amtBox21A")};
    ui::MaskedEdit mskStateCode2{this, QStringLiteral("mskStateCode2")};
    ui::MaskedEdit mskStateID2{this, QStringLiteral("mskStateID2")};
    ui::CurrencyEdit amtBox17B{this, QStringLiteral("amtBox17B")};
    ui::CurrencyEdit amtBox18B{this, QStringLiteral("amtBox18B")};
    ui::MaskedEdit mskLocality2{this, QStringLiteral("mskLocality2")};
    ui::CurrencyEdit amtBox20B{this, QStringLiteral("amtBox20B")};
    ui::CurrencyEdit amtBox21B{this, QStringLiteral("amtBox21B")};

    // ---- Record-command bar ----
    ui::CommandButton cmdAddNew{this, QStringLiteral("cmdAddNew"), QStringLiteral("&Add ")};
    ui::CommandButton cmdEditRecord{this, QStringLiteral("cmdEditRecord"), QStringLiteral("&Edit")};
    ui::CommandButton cmdDeleteRecord{this, QStringLiteral("cmdDeleteRecord"), QStringLiteral("&Delete")};
    ui::CommandButton cmdPrint{this, QStringLiteral("cmdPrint"), QStringLiteral("&Print")};
    ui::CommandButton cmdSaveRecord{this, QStringLiteral("cmdSaveRecord"), QStringLiteral("&Save ")};
    ui::CommandButton cmdClose{this, QStringLiteral("cmdClose"), QStringLiteral("&Close")};

    // ---- Labels, in the order the colour setting paints them ----
    ui::Label Label1{this, QStringLiteral("Label1"), QStringLiteral("Employer:")};
    ui::Label Label2{this, QStringLiteral("Label2"), QStringLiteral("Tax ID No:")};
    ui::Label Label3{this, QStringLiteral("Label3"), QStringLiteral("Employee:")};
    ui::Label Label4{this, QStringLiteral("Label4"), QStringLiteral("Soc. Sec. No:")};
    ui::Label Label5{this, QStringLiteral("Label5"), QStringLiteral("1) Wages, tips, other ")};
    ui::Label Label6{this, QStringLiteral("Label6"), QStringLiteral("2) Fed Inc Tax W/H")};
    ui::Label Label7{this, QStringLiteral("Label7"), QStringLiteral("3) Social Security Wages")};
    ui::Label Label8{this, QStringLiteral("Label8"), QStringLiteral("4) Soc. sec. tax w/h")};
    ui::Label Label9{this, QStringLiteral("Label9"), QStringLiteral("5) Medicare wages/tips")};
    ui::Label Label10{this, QStringLiteral("Label10"), QStringLiteral("6) Medicare tax w/h")};
    ui::Label Label11{this, QStringLiteral("Label11"), QStringLiteral("7) Social security tips")};
    ui::Label Label12{this, QStringLiteral("Label12"), QStringLiteral("8) Allocated tips")};
    ui::Label Label13{this, QStringLiteral("Label13"), QStringLiteral("9) ")};
    ui::Label Label14{this, QStringLiteral("Label14"), QStringLiteral("10) Depend. Care Bene")};
    ui::Label Label15{this, QStringLiteral("Label15"), QStringLiteral("11) Nonqualified plans")};
    ui::Label Label16{this, QStringLiteral("Label16"),
                      QStringLiteral("12)  Code   Description                                      Amount")};
    ui::Label Label17{this, QStringLiteral("Label17"), QStringLiteral("  a)")};
    ui::Label Label18{this, QStringLiteral("Label18"), QStringLiteral("  b)")};
    ui::Label Label19{this, QStringLiteral("Label19"), QStringLiteral("  c)")};
    ui::Label Label20{this, QStringLiteral("Label20"), QStringLiteral("d)")};
    ui::Label Label21{this, QStringLiteral("Label21"),
                      QStringLiteral("14)  Description                                  Amount")};
    ui::Label Label22{this, QStringLiteral("Label22"), QStringLiteral("  a)")};
    ui::Label Label23{this, QStringLiteral("Label23"), QStringLiteral("  b)")};
    ui::Label Label24{this, QStringLiteral("Label24"), QStringLiteral("c)")};
    ui::Label Label25{this, QStringLiteral("Label25"), QStringLiteral("d)")};
    ui::Label Label26{this, QStringLiteral("Label26"), QStringLiteral("15) ST   Employer St Id # ")};
    ui::Label Label27{this, QStringLiteral("Label27"), QStringLiteral("a)")};
    ui::Label Label28{this, QStringLiteral("Label28"), QStringLiteral("16) St Wages")};
    ui::Label Label29{this, QStringLiteral("Label29"), QStringLiteral("17) St inc tax w/h")};
    ui::Label Label30{this, QStringLiteral("Label30"), QStringLiteral("Locality name")};
    ui::Label Label31{this, QStringLiteral("Label31"), QStringLiteral("18) Loc wages, tips")};
    ui::Label Label32{this, QStringLiteral("Label32"), QStringLiteral("19) Loc inc. tax w/h")};
    ui::Label Label33{this, QStringLiteral("Label33"), QStringLiteral("b)")};

    // ---- Commands ----
    void cmdAddNew_Click();
    void cmdEditRecord_Click();
    void cmdDeleteRecord_Click();
    void cmdPrint_Click();
    void cmdSaveRecord_Click();
    void cmdClose_Click();

    // Every entry field, in the order of the field-entry chain (box 9 is not
    // among them).
    std::vector<ui::Control*> entryFields() const { return fieldChain(); }

    // ---- What the neighbouring screens read ----
    // The current W-2 and what the fields show of it: boxes 1 to 13 and
    // the two state lines (box 14 and the keys are left as they are).
    ui::DataControl& rowSource() override { return datW2Dollars; }
    void shownW2(W2AmountRow& w2) const override;

    // ---- The employee screen's Zoom ----
    ui::DataControl& zoomRecords() override { return datW2Dollars; }
    // W-2s found: the focus on Close, Save off.
    void zoomedWithRecords() override;
    // None: only Add and Close, no field until Add, the focus on Add.
    void zoomedWithoutRecords() override;

protected:
    void showEvent(QShowEvent* e) override;
    void reportError(shell::Handler h, const VbError& e) override;
    void noRecordLeft() override;
    // Save, answered either way, returns to the employee screen.
    bool saveClosesScreen() const override { return true; }
    void fieldKeyPress(ui::Control& c, int& keyAscii) override;
    void fieldLostFocus(ui::Control& c) override;
    bool checkFields() override;

private:
    void layOut();
    void placeOnScreen();
    void fillHeader();
    void newRowDefaults() override;
    // Browse or empty, by whether the record set has a row, outside editing.
    void settleState();
    void setEntryFieldsEnabled(bool on);
    bool adding() const;
    bool typingAllowed() const;

    // The rules of the field events.
    void box1ToBox5();
    void deriveFromBox5(bool withLocalWages);
    void runTipsRule();
    void showWarning(const std::optional<socsec::Warning>& w);
    void setAmount(ui::CurrencyEdit& field, Currency v);

    // What Add takes from the current employee: the columns the box table
    // says a new W-2 takes from it, by column.
    QString fromEmployee(const W2Box& box) const { return newRow_.value(QLatin1String(box.column)); }

    QHash<QString, QString> newRow_;
    std::optional<socsec::TipsMemory> tips_;
    bool placed_ = false;
    bool writingBox3_ = false;
    int lastError_ = 0;
};

// One entry field of the screen and the box of the W-2 box table
// (w2/W2Boxes.h) bound to it: a field of the kind its box takes, an amount
// field, a code list, a masked text, a check box or a key's text box, of
// which one is set.
struct W2BoxField {
    const W2Box* box;
    ui::CurrencyEdit frmW2DollarsDE::*amount = nullptr;
    ui::ComboBox frmW2DollarsDE::*codeList = nullptr;
    ui::MaskedEdit frmW2DollarsDE::*text = nullptr;
    ui::CheckBox frmW2DollarsDE::*flag = nullptr;
    ui::TextBox frmW2DollarsDE::*key = nullptr;

    ui::Bindable& bindable(frmW2DollarsDE& screen) const;
    const ui::Control& control(const frmW2DollarsDE& screen) const;
};
// The screen's fields bound to boxes, one for each box that names a screen
// field, each named by its box: a box the table does not have, a field of a
// kind its box cannot take, a box bound twice or a box left unbound does not
// compile.
std::span<const W2BoxField> w2BoxFields();

// Where the screen goes, in pixels: the full width of the screen and 0.9 of
// its height, a tenth of the height from the top, with its window frame kept
// inside the screen's available area. Returns the geometry inside the frame.
QRect placeW2DollarsScreen(const QRect& screen, const QRect& available, const QMargins& frame);

// Makes the screen known by its name "frmW2DollarsDE".
void registerW2DollarsScreen();

}  // namespace tw::w2
