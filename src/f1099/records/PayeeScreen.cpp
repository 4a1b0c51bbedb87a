/*
 * Runs the payee form on top of the record screen base: the constructor hands over controls,
 * bindings and handlers in a single wire() call, and the methods below add what is particular to
 * payees. Clicks on Add, Edit, Save, Delete and Find call the base's matching operations, and
 * overrides such as newRowDefaults, checkFields, afterSave and reportError supply the payee
 * details. updateCommands combines zoomArmed_ with the record state to decide on Zoom, and
 * lastSaveError_ carries an error number from reportError back to cmdSaveRecord_Click. Zoom finds
 * the chosen option in the zoom table and opens its amount screen with the row's payer and payee
 * numbers.
 */
#include "PayeeScreen.h"
#include "PayeeRules.h"
#include "ZoomDispatch.h"
#include "platform/core/Paths.h"
#include "platform/ui/BesideOrUnder.h"
#include "platform/ui/CommandRow.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "platform/vb/Vb.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace tw::f1099 {

namespace mb = ui::mb;
using shell::Handler;
using shell::RecordState;

namespace {

// Focus colour of the TIN field alone; fieldGotFocus applies it.
constexpr ui::VbColor TinHighlight = 0xFFFF;

// A column of the current payer as text; no payer row reads as "".
QString payerText(const char* column) {
    // A VbError while opening or reading ends in the same empty text as having no rows, so
    // fillHeader and Add carry on instead of failing.
    try {
        if (db::Recordset* rs = shell::openRowsOf<CurrentPayer>()) return rs->value(QString::fromLatin1(column)).toString();
    } catch (const VbError&) {
    }
    return QString();
}

}  // namespace

// Sets up controls and wiring only; the database itself is named later, in Form_Load.
frm1099PayeesDE::frm1099PayeesDE() : RecordScreen(screens::frm1099PayeesDE, shell::ColorFile1099) {
    setCaption(QStringLiteral("Payees"));

    datPayees.setRecordSource(QStringLiteral("Payees"));
    VSFlexGrid2.bind(datPayees);
    VSFlexGrid2.hide();

    // Each item leads with a one-character code, which is why the code length below is 1.
    CSComboBox1.AddItem(QStringLiteral("1;EIN"));
    CSComboBox1.AddItem(QStringLiteral("2;SSN"));
    CSComboBox1.setCodeLength(1);
    // Nothing is selected to begin with, and checkFields refuses a save while the combo text is
    // empty.
    CSComboBox1.setCurrentIndex(-1);

    // Captions come from the zoom table by option number. A table entry outside 1 to 14 makes
    // option() throw, so the form cannot be built with a mismatched table.
    for (const PayeeZoomTarget& t : payeeZoomTable()) option(t.optionNumber).setText(QString::fromLatin1(t.caption));
    // A form type chosen arms Zoom.
    std::vector<shell::RecordClick> clicks;
    // The two check boxes join the options for highlighting only; just the options get
    // Option_Click, which they all share.
    std::vector<ui::Control*> checks = {&Check1, &Check2};
    for (ui::OptionButton* o : options()) {
        clicks.push_back({o, handler(&frm1099PayeesDE::Option_Click)});
        checks.push_back(o);
    }
    // The mask is 26 characters long with its punctuation, the width layOut gives both phone
    // fields.
    const QString phone = QStringLiteral("(###) ### - #### Ext: ####");
    // Designated initialisers must keep the order in which the structure declares its members, so
    // a new entry cannot go just anywhere.
    wire({
        .navigator = &datPayees,
        .navigatorCaption = QStringLiteral("Payees"),
        .reposition = handler(&frm1099PayeesDE::datPayees_Reposition),
        .add = &cmdAddRecord,
        .save = &cmdSaveRecord,
        .close = &cmdClose,
        .commands = {
            {&cmdAddRecord, QStringLiteral("Click to add a new Payee to the file for the current Payer"),
             handler(&frm1099PayeesDE::cmdAddRecord_Click)},
            {&cmdEditRecord, QStringLiteral("Click to edit the information for the currently displayed Payee"),
             handler(&frm1099PayeesDE::cmdEditRecord_Click)},
            {&cmdDeleteRecord, QStringLiteral("Click to delete the displayed Payee and any underlying 1099 dollar records"),
             handler(&frm1099PayeesDE::cmdDeleteRecord_Click)},
            {&cmdSaveRecord,
             QStringLiteral("Click to save the current information for this Payee after Adding or Editing the information"),
             handler(&frm1099PayeesDE::cmdSaveRecord_Click)},
            {&cmdFindRecord, QStringLiteral("Click to quickly find an existing Payee for the current Payer"),
             handler(&frm1099PayeesDE::cmdFindRecord_Click)},
            {&cmdListRecord, {}, handler(&frm1099PayeesDE::cmdListRecord_Click)},
            {&cmdPrintList, QStringLiteral("Click to print a listing of all Payees  on file for the current Payer"),
             handler(&frm1099PayeesDE::cmdPrintList_Click), screens::frmPrintPayees},
            {&cmdZoom, QStringLiteral("Click to go to the 1099 dollar screen for this Payee"),
             handler(&frm1099PayeesDE::cmdZoom_Click)},
            {&cmdClose, QStringLiteral("Click to close this Payee's screen and return to the Payer's screen"),
             handler(&frm1099PayeesDE::cmdClose_Click)},
        },
        .enabledWhenEmpty = {&cmdListRecord},
        .firstField = &mskPayeename1,
        .counterTable = QStringLiteral("Pye_ID"),
        .keyControl = QStringLiteral("txtPayeeNo"),
        .fields = {
            {&mskPayeename1, ui::upperMask(40), QStringLiteral("PayeeName1"),
             QStringLiteral("Enter the Payee's name. Example:  JOHN PAUL JONES JR")},
            {&mskPayeeName2, ui::upperMask(40), QStringLiteral("PayeeName2"),
             QStringLiteral("This is a continuation of first Payee Name line. ")},
            {&mskPayeeTaxId, QStringLiteral(">999999999"), QStringLiteral("PayeeTaxId"),
             QStringLiteral("Enter the Payee's Tax ID number")},
            {&mskPayeeStr, ui::upperMask(40), QStringLiteral("PayeeStr"), QStringLiteral("Enter the Payee's street address")},
            {&mskPayeeCity, ui::upperMask(29), QStringLiteral("PayeeCity"), QStringLiteral("Enter the name of the Payee's city.")},
            {&mskPayeeState, ui::upperMask(2), QStringLiteral("PayeeState"),
             QStringLiteral("Enter the Payee's two character STate code. For example:  CT")},
            {&mskPayeeZip, ui::upperMask(9), QStringLiteral("PayeeZip"),
             QStringLiteral("Enter the Payee's Zip Code. Do not enter hyphen if entering Zip plus 4.")},
            {&mskP_Home_Tel, phone, QStringLiteral("P_Home_Tel"),
             QStringLiteral("Enter the Payee's Home Telephone number, if desired. ")},
            {&MaskEdBox1, phone, QStringLiteral("P_Work_Tel"), QStringLiteral("Enter the Payee's work telephone number, if desired")},
            {&mskNameControl, ui::upperMask(4), QStringLiteral("NameControl"),
             QStringLiteral("Enter the first 4 letters of the Payee's last name. See IRS Pub. 1220 for format.")},
            {&mskPayeeAcctNo, ui::upperMask(20), QStringLiteral("PayeeAcctNo"),
             QStringLiteral("Enter the optional Payer's Account No. for this Payee.")},
            {&mskDeptNo, ui::upperMask(4), QStringLiteral("DeptNo"),
             QStringLiteral("Enter the Payee`s Department number (or name), Division Code, or Group Number. Can be used to "
                            "separate, group, or batch  Payees.")},
        },
        // The header shows the payer and the payee's number; it cannot be typed into.
        .displayOnly = {&txtPayerName, &txtPayerTaxId, &txtPayerNo, &txtPayeeNo},
        .bindings = {
            {&CSComboBox1, QStringLiteral("TaxIdType")},
            {&Check1, QStringLiteral("Ctry_Code")},
            {&Check2, QStringLiteral("TIN_Not")},
            {&txtPayerNo, QStringLiteral("PayerNo")},
            {&txtPayeeNo, QStringLiteral("PayeeNo")},
        },
        .toolTips = {
            {&txtPayeeNo, QStringLiteral("This is computer generated number assigned to this payee.")},
            {&VSFlexGrid2, QStringLiteral("Select the desired Payee by clicking on the one you want.")},
            {&CSComboBox1, QStringLiteral("Select the type of Tax ID for this Payee from the pull down list. ")},
            {&Check1, QStringLiteral("This box indicates that the payee has a US address if checked.")},
            {&Check2, QStringLiteral("Check this box if a 2nd TIN notice has been received for this payee. Otherwise, "
                                     "leave blank.")},
            {&Option1, QStringLiteral("Click to select Form 1099-MISC for this payee.")},
            {&Option2, QStringLiteral("Click to select Form 1099-INT for this payee.")},
            {&Option3, QStringLiteral("Click to select Form 1099-DIV for this payee.")},
            {&Option14, QStringLiteral("Click to select Form 1099-NEC for this Payee.")},
        },
        .clicks = clicks,
        .chain = {&mskPayeename1, &mskPayeeName2, &CSComboBox1, &mskPayeeTaxId, &Check1, &mskPayeeStr, &mskPayeeCity,
                  &mskPayeeState, &mskPayeeZip, &mskP_Home_Tel, &MaskEdBox1, &mskNameControl, &mskPayeeAcctNo,
                  &mskDeptNo, &Check2},
        .highlightedChecks = checks,
        .find = {QStringLiteral("Enter up to 10 letters of the Payee's name:"), QStringLiteral("Find a Payee"),
                 QStringLiteral("PayeeName1"),
                 QStringLiteral("Can't Find a Payee with a name beginning with %1. Try again with a shorter name."),
                 &cmdFindRecord, &cmdZoom},
        .list = {&VSFlexGrid2},
        .deleteQuestions = {QStringLiteral("Are you sure that you want to delete this Payee's record and his/her "
                                           "underlying 1099 Dollar record(s), if any?")},
    });

    layOut();
}

// The order carries meaning: option() finds Option<number> by position and layOut fills the frame
// in this sequence. An option put in the middle would shift the numbers of those after it.
std::vector<ui::OptionButton*> frm1099PayeesDE::options() {
    return {&Option1, &Option2, &Option3, &Option4,  &Option5,  &Option6,  &Option7,
            &Option8, &Option9, &Option10, &Option11, &Option12, &Option13, &Option14};
}

ui::OptionButton& frm1099PayeesDE::option(int number) {
    const std::vector<ui::OptionButton*> all = options();
    // Numbers count from 1 and the vector from 0, so 14 reads element 13, while 0 and 15 throw.
    if (number < 1 || number > int(all.size()))
        throw std::logic_error("the payee screen has no form type option " + std::to_string(number));
    return *all[size_t(number - 1)];
}

// Stacks the header row, the entry area and a stretch in one column, then passes that column and
// the command bar to setPage as separate parts.
void frm1099PayeesDE::layOut() {
    auto* main = new QVBoxLayout;
    main->setSpacing(8);

    for (ui::Label* l : {&lblPayer, &lblPayerTaxId, &lblPayerNo, &lblPayeeNo, &lblName, &lblTaxIdType, &lblTaxId,
                         &lblStreet, &lblCity, &lblState, &lblZip, &lblHomePhone, &lblWorkPhone, &lblNameControl,
                         &lblAcctNo, &lblDeptNo})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Each field is as wide as its longest entry in capitals.
    // Header: the payer and the payee's number.
    auto* header = fieldRow(*this, {
        {&lblPayer}, {&txtPayerName, 32, 8},
        {&lblPayerTaxId, 0, 28}, {&txtPayerTaxId, 11, 8},
        {&lblPayerNo, 0, 28}, {&txtPayerNo, 8, 8},
        {&lblPayeeNo, 0, 28}, {&txtPayeeNo, 8, 8},
    });
    main->addLayout(header);
    main->addSpacing(10);

    // Entry fields at the left, the form type choice at the right, or under
    // them on a window too narrow for both.
    auto* grid = fieldGrid(*this, {
        {&lblName, {{&mskPayeename1, 40}}},
        {nullptr, {{&mskPayeeName2, 40}}},
        {&lblTaxIdType, {{&CSComboBox1, 8}, {&lblTaxId, 0, 20}, {&mskPayeeTaxId, 9, 6}}},
        {nullptr, {{&Check1}}},
        {&lblStreet, {{&mskPayeeStr, 40}}},
        {&lblCity, {{&mskPayeeCity, 29}, {&lblState, 0, 14}, {&mskPayeeState, 2, 0}, {&lblZip, 0, 14},
                      {&mskPayeeZip, 9, 0}}},
        {&lblHomePhone, {{&mskP_Home_Tel, 26}}},
        {&lblWorkPhone, {{&MaskEdBox1, 26}}},
        {&lblNameControl, {{&mskNameControl, 4}}},
        {&lblAcctNo, {{&mskPayeeAcctNo, 20}}},
        {&lblDeptNo, {{&mskDeptNo, 4}}},
        {nullptr, {{&Check2}}},
    }, {.columnGap = 10, .stretchBelow = false});

    // Giving Frame1 as parent installs the grid as the frame's own layout, so the options are
    // arranged inside its border.
    auto* choice = new QGridLayout(&Frame1);
    choice->setContentsMargins(12, 16, 12, 12);
    choice->setVerticalSpacing(6);
    const auto opts = options();
    // Seven options to a column, filled downwards: index 6 (Option7) lands in row 6 of column 0,
    // and index 7 (Option8) starts column 1 at row 0.
    for (int i = 0; i < int(opts.size()); ++i) choice->addWidget(opts[size_t(i)], i % 7, i / 7);
    main->addLayout(new ui::BesideOrUnder(grid, &Frame1, 10));
    // The stretch takes the spare height, which keeps the fields together at the top of a tall
    // window.
    main->addStretch(1);

    // The record-command bar with the navigator, on further lines where the
    // window is too narrow for one.
    auto* bar = new ui::CommandRow(6);
    // As narrow as its caption leaves room for, so that the bar keeps to one
    // line on a 1024 pixel screen.
    datPayees.setMinimumWidth(180);
    datPayees.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bar->addWidget(&datPayees);
    for (ui::CommandButton* b : {&cmdAddRecord, &cmdEditRecord, &cmdDeleteRecord, &cmdSaveRecord, &cmdFindRecord,
                                 &cmdListRecord, &cmdPrintList, &cmdZoom, &cmdClose}) {
        b->setMinimumHeight(32);
        bar->addWidget(b);
    }
    // The same minimum height as the buttons, so the navigator lines up with them.
    datPayees.setMinimumHeight(32);
    setPage(main, bar);
}

// Sizes and colours the form, names the database, fills the payer header and starts with Zoom off.
void frm1099PayeesDE::Form_Load() {
    setWidth(ui::Screen::Width());
    // The product is cut to a whole number: a screen height of 768 gives 691.
    setHeight(int(0.9 * ui::Screen::Height()));
    std::initializer_list<ui::Control*> painted = {
        &lblPayer, &lblPayerTaxId, &lblPayerNo, &lblPayeeNo, &lblName, &lblTaxIdType, &lblTaxId, &lblStreet,
        &lblCity, &lblState, &lblZip, &lblHomePhone, &lblWorkPhone, &lblNameControl, &lblAcctNo, &lblDeptNo,
        &Check1, &Check2, &Frame1};
    // The form type options take the screen's colour with the controls above.
    if (applyColor(painted))
        for (ui::OptionButton* o : options()) o->setBackColor(BackColor());
    VSFlexGrid2.hide();
    // The record source was set in the constructor; with the database name the data control has
    // both.
    datPayees.setDatabaseName(Paths::inProgramFolder(QStringLiteral("db1099.mdb")));
    fillHeader();
    // Flag and button are cleared together. With only the button off, a flag still true would let
    // the next updateCommands switch Zoom on again.
    zoomArmed_ = false;
    cmdZoom.setEnabled(false);
}

// Reads the payer's columns one by one through payerText. Without a payer the name and number are
// empty and the TIN shows as "--", because an empty type takes the three-part form.
void frm1099PayeesDE::fillHeader() {
    txtPayerName.setText(payerText("PayerName1"));
    // This box is also bound to PayerNo of the payee row; filling it here shows the payer's number
    // without needing a payee.
    txtPayerNo.setText(payerText("PayerNo"));
    txtPayerTaxId.setText(payeeHeaderTaxId(payerText("Pyr_IDType"), payerText("Pyr_Taxid")));
}

// Hands out the texts as displayed, so the TIN carries its dashes and is not the stored form.
ShownPayer frm1099PayeesDE::shownPayer() const {
    return {txtPayerNo.Text(), txtPayerName.Text(), txtPayerTaxId.Text()};
}

// Brings the buttons in line with the record set, the state and zoomArmed_. Handlers call it after
// changing any of these, since nothing here watches the flag.
void frm1099PayeesDE::updateCommands() {
    // Comes first because it settles the state for the record count, which the test below reads.
    followRecordCount();
    const bool current = state() == RecordState::Browse && hasCurrentPayee();
    // Zoom is set both ways here, while Find and Print List are only switched off below; this
    // method does not itself turn them on.
    cmdZoom.setEnabled(current && zoomArmed_);
    if (!current) {
        cmdFindRecord.setEnabled(false);
        cmdPrintList.setEnabled(false);
    }
    // Comes last so that no earlier step can leave a button enabled for a screen that is not
    // available.
    disableUnavailableCommands();
}

// ---- Add, Edit, Save ----

void frm1099PayeesDE::cmdAddRecord_Click() {
    // Fetched before addRecord so that the number is ready when newRowDefaults needs it for the
    // new row.
    newPayerNo_ = Value(payerText("PayerNo"));
    VSFlexGrid2.hide();
    addRecord();
    updateCommands();
}

// Gives the pending row its payer and its US address mark. The payer number ties the payee to the
// current payer, and it is not typed because the box is display only.
void frm1099PayeesDE::newRowDefaults() {
    txtPayerNo.setText(newPayerNo_.toString());
    records().setValue(QStringLiteral("PayerNo"), newPayerNo_);
    // A new payee's address starts as a US one, as a new employee's does.
    records().setValue(QStringLiteral("Ctry_Code"), Value(true));
    // The values went straight into the row, so the bound controls, such as Check1 for Ctry_Code,
    // have to be shown afresh.
    datPayees.showCurrentRow();
}

void frm1099PayeesDE::cmdEditRecord_Click() {
    VSFlexGrid2.hide();
    // Only an edit that did not start, on an open record set without a stored current payee,
    // counts as empty. Any other failed edit keeps its state, and a missing record set is not
    // taken for an empty one.
    if (!editRecord() && datPayees.hasRecordset() && !hasCurrentPayee()) {
        setState(RecordState::Empty);
        // List Records and Close remain of use without a payee, so the one is enabled and the
        // other takes the focus.
        cmdListRecord.setEnabled(true);
        focusOn(cmdClose);
    }
    updateCommands();
}

// Returns whether the save may go on. A missing or short TIN only draws a caution, since the payee
// may be stored before the number is known; a missing TIN type refuses the save.
bool frm1099PayeesDE::checkFields() {
    // At most one caution appears: no digits gives the first, 12345678 gives the second with 8 as
    // its count, and nine digits give neither. Each path goes on to the type check.
    if (mskPayeeTaxId.ClipText().isEmpty())
        ui::MsgBox(QStringLiteral("Caution: The Payee's TaxId number is missing. Please obtain this Payee's TaxId number "
                                  "and enter it into the system by editing the Payee's record. You should do this "
                                  "before printing this Payer's Form 1099s."),
                   mb::OKOnly | mb::Information);
    else if (const QString tin = mskPayeeTaxId.ClipText(); tin.size() != 9)
        // The entry field keeps digits only; a TIN of fewer digits is stored
        // as typed, but no filing file takes it.
        ui::MsgBox(QStringLiteral("Caution: The Payee's TaxId number %1 has %2 digits; a TaxId number has 9 digits. The "
                                  "entry field takes digits only. Please obtain this Payee's complete TaxId number and "
                                  "enter it by editing the Payee's record: the electronic filing of this Payer's Form "
                                  "1099s stops at a TaxId number of other than 9 digits.")
                       .arg(tin)
                       .arg(tin.size()),
                   mb::OKOnly | mb::Exclamation, QStringLiteral("Payee's TaxId number is not 9 digits"));
    if (CSComboBox1.Text().isEmpty()) {
        ui::MsgBox(QStringLiteral("Please select the Payee's TaxId Type from the pulldown selection box."), mb::OKOnly);
        // The focus goes to the box that has to be filled before the next attempt.
        focusOn(CSComboBox1);
        return false;
    }
    return true;
}

void frm1099PayeesDE::cmdSaveRecord_Click() {
    // Cleared first, so that an error left by an earlier save is not taken for the outcome of this
    // one.
    lastSaveError_ = 0;
    // When the save fails, reportError notes the error number in lastSaveError_, which the test
    // below relies on.
    const SaveResult r = saveRecord();
    updateCommands();
    // A duplicate payee and a cancelled action are singled out: Zoom is armed and the focus goes
    // to Close. After other failures the buttons are merely brought up to date.
    if (r == SaveResult::Failed &&
        (lastSaveError_ == err::DuplicateKey || lastSaveError_ == err::ActionCancelled)) {
        zoomArmed_ = true;
        // Needed a second time because zoomArmed_ has changed since the first call; Zoom still
        // requires Browse and a current payee.
        updateCommands();
        focusOn(cmdClose);
    }
}

// The result is not looked at: whatever it is, Zoom is armed and the focus moves on.
void frm1099PayeesDE::afterSave(SaveResult) {
    zoomArmed_ = true;
    updateCommands();
    // Arming alone does not enable Zoom. Without a current payee it stays off, and the focus goes
    // to Add because a disabled button cannot take it.
    if (cmdZoom.isEnabled()) focusOn(cmdZoom);
    else focusOn(cmdAddRecord);
    // The type is read only from a stored current row; without one there is nothing to remind the
    // user about.
    if (hasCurrentPayee()) {
        const Value type = records().value(QStringLiteral("TaxIdType"));
        // A column without any value draws no message; an empty text does.
        if (!type.isNull() && type.toString().isEmpty())
            ui::MsgBox(QStringLiteral("Please specify the type of Tax ID number for this Payee. Click on Edit and "
                                      "select from the pull down list."),
                       mb::OKOnly);
    }
}

// ---- Delete, Find, List Records ----

void frm1099PayeesDE::cmdDeleteRecord_Click() {
    // Declining leaves everything as it was, including a list that is open over the fields.
    if (!confirmDelete()) return;
    VSFlexGrid2.hide();
    deleteRecord();
    updateCommands();
}

// Only ObjectRequired needs the record set read again; for other errors the rows and the state
// stay as they are.
void frm1099PayeesDE::deleteFailed(const VbError& e) {
    if (e.number() != err::ObjectRequired) return;
    // The delete may or may not have happened: show the payees as they are
    // now stored.
    try {
        // A failed refresh is passed over, and the record count below decides the state either
        // way.
        datPayees.Refresh();
    } catch (const VbError&) {
    }
    setState(records().RecordCount() > 0 ? RecordState::Browse : RecordState::Empty);
    focusOn(cmdClose);
}

void frm1099PayeesDE::cmdFindRecord_Click() {
    // Without a stored current payee the click does nothing.
    if (hasCurrentPayee()) findRecord();
}

// Finding a payee arms Zoom even when no form type is chosen yet; cmdZoom_Click then asks for one.
void frm1099PayeesDE::foundRecord() {
    zoomArmed_ = true;
    updateCommands();
}

void frm1099PayeesDE::cmdListRecord_Click() { listRecords(); }

// Lays the list over the entry area, leaving the header and the command bar visible.
void frm1099PayeesDE::placeList() {
    const int top = mskPayeename1.geometry().top() - 4;
    // Frame1 may stand beside the fields or under them, so the lower of the two bottom edges
    // counts.
    const int bottom = std::max(Check2.geometry().bottom(), Frame1.geometry().bottom());
    // With top at 56 and bottom at 400 the height is 400 + 4 - 56 = 348. The floor of 80 keeps the
    // list usable when the area is very low, and the width leaves 12 at each side.
    VSFlexGrid2.setGeometry(12, top, width() - 24, std::max(80, bottom + 4 - top));
}

// ---- Launchers and hand-over ----

void frm1099PayeesDE::cmdPrintList_Click() { openOver(screens::frmPrintPayees); }

// Shared by all the options, it does not note which was clicked; cmdZoom_Click asks the options
// themselves.
void frm1099PayeesDE::Option_Click() {
    zoomArmed_ = true;
    updateCommands();
}

// Checks in turn that a form type is chosen, that there is a current payee and that the amount
// screen is available, and opens nothing unless all three hold.
void frm1099PayeesDE::cmdZoom_Click() {
    const PayeeZoomTarget* target = nullptr;
    // The first table entry whose option is on decides, so the order of the table would matter if
    // two entries named the same option.
    for (const PayeeZoomTarget& t : payeeZoomTable())
        if (option(t.optionNumber).Value()) {
            target = &t;
            break;
        }
    if (!target) {
        ui::MsgBox(QStringLiteral("You must select the type of Form 1099 before Zooming to the dollar details."),
                   mb::OKOnly);
        return;
    }
    if (!hasCurrentPayee()) return;
    if (!payeeZoomScreenAvailable(*target)) {
        ui::MsgBox(QStringLiteral("The Form ") + QString::fromLatin1(target->formType) +
                       QStringLiteral(" dollar screen is not available yet."),
                   mb::OKOnly | mb::Information, QStringLiteral("Zoom"));
        return;
    }
    try {
        // Both numbers come from the row and not from the header boxes, so the amount screen gets
        // the stored keys. Reading them inside the try lets a VbError from either read end in the
        // message below.
        const qint64 payerNo = records().value(QStringLiteral("PayerNo")).toLong();
        const qint64 payeeNo = records().value(QStringLiteral("PayeeNo")).toLong();
        openPayeeAmountScreen(*this, *target, payerNo, payeeNo);
    } catch (const VbError& e) {
        ui::MsgBox(QStringLiteral("Error # ") + QString::number(e.number()) + ' ' + e.description(), mb::OKOnly);
    }
}

// Changes the buttons alone. zoomArmed_ is left as it is, so the next updateCommands decides on
// Zoom afresh.
void frm1099PayeesDE::zoomedWithRecords() {
    cmdSaveRecord.setEnabled(false);
    cmdZoom.setEnabled(false);
}

// Sets the buttons directly instead of through updateCommands, and zoomArmed_ keeps its value.
void frm1099PayeesDE::zoomedWithoutRecords() {
    for (QWidget* w : std::initializer_list<QWidget*>{&cmdZoom, &cmdDeleteRecord, &cmdEditRecord, &cmdFindRecord,
                                                      &cmdPrintList, &cmdSaveRecord})
        w->setEnabled(false);
    // With no payee there is no row for the navigator to move to.
    datPayees.setEnabled(false);
    cmdAddRecord.setEnabled(true);
    cmdClose.setEnabled(true);
    // Comes after Add has been enabled, since a disabled button would not take the focus.
    focusOn(cmdAddRecord);
}

// Closes the amount screens named in the zoom table; those that are not open are not found and are
// skipped. The cancel argument is unused, so this handler never stops the unloading.
void frm1099PayeesDE::Form_Unload(int&) {
    for (const PayeeZoomTarget& t : payeeZoomTable())
        if (ui::Form* f = ui::Forms::findByName(QLatin1String(t.screen))) f->Unload();
}

void frm1099PayeesDE::cmdClose_Click() {
    // The payer screen is brought up before this one unloads and takes its open amount screens
    // with it.
    showScreen(screens::frm1099PayersDE);
    Unload();
}

// Follows a move to another row. The record set is tested before its edit mode is read, so a
// reposition with nothing open is ignored.
void frm1099PayeesDE::datPayees_Reposition() {
    // A pending row is being started or stored: the handler that does it
    // sets the state when it is done.
    if (datPayees.hasRecordset() && records().editMode() == db::EditMode::None) updateCommands();
}

// Picks out the TIN field by address; for other controls nothing is added here.
void frm1099PayeesDE::fieldGotFocus(ui::Control& c) {
    if (&c == &mskPayeeTaxId) c.showFocusColor(TinHighlight);
}

// ---- Messages ----

void frm1099PayeesDE::reportError(Handler h, const VbError& e) {
    const int n = e.number();
    switch (h) {
    case Handler::Load:
        // An empty record set is no failure here: the payer screen asks
        // whether to add a payee.
        if (n == err::NoCurrentRecord) return;
        // Any other load error gets the general message.
        break;
    case Handler::Add:
        if (n == err::ActionCancelled) showAddCancelled(n);
        return;
    case Handler::Edit:
        if (n == err::NoCurrentRecord)
            ui::MsgBox(QStringLiteral("There is no Payee record. Please Add Record before trying to edit it."), mb::OKOnly,
                       QStringLiteral("Edit Record"));
        else if (n == err::RecordLocked)
            ui::MsgBox(QStringLiteral("This record is currently in use by another user and is not available at this "
                                      "time. Try working on a different record."),
                       mb::OKOnly, QStringLiteral("Edit Record"));
        else
            ui::MsgBox(QStringLiteral("error # ") + vb::Str(n) + ' ' + e.description(), mb::OKOnly);
        return;
    case Handler::Save:
        // Noted before any message appears and for every save error, because cmdSaveRecord_Click
        // acts on the number afterwards.
        lastSaveError_ = n;
        if (n == err::DuplicateKey)
            ui::MsgBox(QStringLiteral("This payee already exists for the payer. Duplicate records are not allowed."),
                       mb::OKOnly | mb::Exclamation, QStringLiteral("Save Record Error"));
        else if (n == err::ActionCancelled)
            ui::MsgBox(QStringLiteral("Unable to save the record. Record Add or Edit process aborted."), mb::OKOnly,
                       QStringLiteral("Save Record Error"));
        else if (n == err::UpdateWithoutAddNew)
            ui::MsgBox(QStringLiteral("You must click on Add or Edit before attempting to Save a record."),
                       mb::OKOnly | mb::Information, QStringLiteral("Save Record Error"));
        else
            // The row stays pending so that nothing typed is lost.
            ui::MsgBox(QStringLiteral("Error # ") + QString::number(n) + ' ' + e.description() + ' ' +
                           QStringLiteral(" in ") + e.source(),
                       mb::OKOnly, QStringLiteral("Save Error"));
        return;
    case Handler::Delete:
        if (n == err::NoCurrentRecord)
            ui::MsgBox(QStringLiteral("There are no more Payee records for this Payer. Click on Add Record or Close."),
                       mb::OKOnly, QStringLiteral("Delete Record"));
        else
            ui::MsgBox(QStringLiteral("Message # ") + QString::number(n) + ' ' + e.description() + ' ' +
                           QStringLiteral(" in ") + e.source(),
                       mb::OKOnly, QStringLiteral("Delete Record"));
        return;
    default:
        break;
    }
    // Reached by load errors other than NoCurrentRecord and by operations without a case of their
    // own.
    ui::MsgBox(QStringLiteral("Error # ") + QString::number(n) + ' ' + e.description(), mb::OKOnly);
}

void registerPayeeScreen() {
    // Registers only the way to make the screen; the form is built each time the factory is
    // called, not here.
    ui::Forms::registerFactory(screens::frm1099PayeesDE, [] { return new frm1099PayeesDE(); });
}

}  // namespace tw::f1099
