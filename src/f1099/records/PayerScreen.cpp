/*
 * Runs the payer entry screen as a layer over RecordScreen. The constructor describes buttons,
 * masked fields, columns and messages in one wire call, and Form_Load points datPayers at the
 * database and opens it. The click handlers pass add, edit, save, delete, find and list to the
 * base class, while overrides such as checkFields, afterSave and reportError supply the
 * payer-specific part. The current row of datPayers is the state they share, and updateCommands
 * has to follow a change of state so that the buttons match it. Zoom and the launchers open other
 * screens only while there is a current payer.
 */
#include "PayerScreen.h"
#include "PayerRules.h"
#include "platform/core/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "platform/vb/Vb.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace tw::f1099 {

using shell::FieldLine;
using shell::Handler;
using shell::RecordState;

namespace {

const QString DeleteTitle = QStringLiteral("Delete Record");
const QString EditTitle = QStringLiteral("Edit Record");
// Heads each message of cmdZoom_Click, the question as well as the hint and the error, so they
// read as belonging to the payee step and not to the payer record.
const QString PayeeTitle = QStringLiteral("Payee Form");

}  // namespace

frm1099PayersDE::frm1099PayersDE() : RecordScreen(screens::frm1099PayersDE, shell::ColorFile1099) {
    setCaption(QStringLiteral("Payers"));
    // The number comes from the counter, so the box is locked, disabled and kept out of the focus
    // order. It is also absent from the entry chain below; a typed number could clash with a
    // stored payer.
    txtPayerNo.setLocked(true);
    txtPayerNo.setEnabled(false);
    txtPayerNo.setFocusPolicy(Qt::NoFocus);

    // The tax id type list is fixed: the code is the first character. Each
    // type is picked by its code or by the letter of its name.
    CSComboBox1.AddItem(QStringLiteral("1; EIN"));
    CSComboBox1.AddItem(QStringLiteral("2; SSN"));
    CSComboBox1.setCodeLength(1);
    // The key strings pair with the items by position: E picks "1; EIN" and S picks "2; SSN". A
    // type added to the list needs its keys at the same place here.
    CSComboBox1.setItemKeys({QStringLiteral("1E"), QStringLiteral("2S")});

    // Shared by the payer's phone, the contact's phone and the fax. With its brackets, blank and
    // dash the mask shows 14 characters, which is the width layOut gives all three fields.
    const QString phone = QStringLiteral("(###) ###-####");
    // The screen is described here as data, held by the addresses of member controls. A command
    // row gives button, tip, handler and, for those that open another screen, that screen's name;
    // a field row gives control, mask, column and tip. A new entry field needs a row in .fields, a
    // place in .chain, a line in layOut and its label in Form_Load's colour list. Mask length and
    // layout width go together: ">CC/" plus 15 C's shows 18 characters, since ">" only turns
    // letters into capitals, and mskStateID is laid out 18 wide.
    wire({
        .navigator = &datPayers,
        .navigatorCaption = QStringLiteral("Payers"),
        .add = &cmdAddRecord,
        .save = &cmdSaveRecord,
        .close = &cmdClose,
        // Every command but Add and Close reads the current payer: over an
        // empty table only those two are usable.
        .commands = {
            {&cmdZoom, QStringLiteral("Click to Zoom into the Payees of this Payer"),
             handler(&frm1099PayersDE::cmdZoom_Click), screens::frm1099PayeesDE},
            {&cmdAddRecord, QStringLiteral("Click to Add a new Payer record to the file"),
             handler(&frm1099PayersDE::cmdAddRecord_Click)},
            {&cmdEditRecord, QStringLiteral("Click to edit the currently displayed Payer's information"),
             handler(&frm1099PayersDE::cmdEditRecord_Click)},
            {&cmdDeleteRecord, QStringLiteral("Click to delete this Payer and any underlying Payee and/or 1099 dollar records"),
             handler(&frm1099PayersDE::cmdDeleteRecord_Click)},
            {&cmdFindRecord, QStringLiteral("Click to quickly find an existing Payer"),
             handler(&frm1099PayersDE::cmdFindRecord_Click)},
            {&cmdListRecords, QStringLiteral("Click to show list of  Payer records in alphabetical order."),
             handler(&frm1099PayersDE::cmdListRecords_Click)},
            {&cmdPrintList, QStringLiteral("Click to print a listing of all payers currently on file"),
             handler(&frm1099PayersDE::cmdPrintList_Click), screens::frmPrintPayers},
            {&cmdPrint1099, QStringLiteral("Click to print Form 1099 for this Payer"),
             handler(&frm1099PayersDE::cmdPrint1099_Click), screens::frm1099PrintSelect},
            {&cmdMagMediaPrep, QStringLiteral("Click to file forms electronically with the IRS."),
             handler(&frm1099PayersDE::cmdMagMediaPrep_Click), screens::Magnet1},
            {&cmdSaveRecord, QStringLiteral("Click to save the current record after adding or editing information"),
             handler(&frm1099PayersDE::cmdSaveRecord_Click)},
            {&cmdClose, QStringLiteral("Click to close this screen and return to the Tarnwell 1099 Main Menu"),
             handler(&frm1099PayersDE::cmdClose_Click)},
        },
        .firstField = &mskPayername1,
        .counterTable = QStringLiteral("Pyr_ID"),
        .keyControl = QStringLiteral("txtPayerNo"),
        .fields = {
            {&mskPayername1, ui::upperMask(40), QStringLiteral("PayerName1"), QStringLiteral("Enter the Payer's name.")},
            {&mskPayername2, ui::upperMask(40), QStringLiteral("PayerName2"),
             QStringLiteral("Use this line for a continuation of the Payer's name")},
            {&txtTaxId, QStringLiteral(">999999999"), QStringLiteral("Pyr_TaxId"),
             QStringLiteral("Enter the Payer's 9 digit Federal Tax Id Number")},
            {&mskPayer_Str, ui::upperMask(40), QStringLiteral("Payer_Str"), QStringLiteral("Enter the Payer's Street address.")},
            {&mskPayer_City, ui::upperMask(29), QStringLiteral("Payer_City"), QStringLiteral("Enter the name of the Payer's city")},
            {&mskPayer_ST, ui::upperMask(2), QStringLiteral("Payer_ST")},
            {&mskPayer_Zip, ui::upperMask(9), QStringLiteral("Payer_ZIP")},
            {&mskPayerPhone, phone, QStringLiteral("PayerPhone"),
             QStringLiteral("Enter the Payer's phone number to be printed on Form 1099.")},
            {&mskStateID, QStringLiteral(">CC/") + QString(15, QLatin1Char('C')), QStringLiteral("StateID"),
             QStringLiteral("Enter the Payer's STate/State TaxID which should appear on Form 1099-Misc and/or Form "
                            "1099-R, if applicable.")},
            {&mskContactName, ui::upperMask(20), QStringLiteral("ContactName"),
             QStringLiteral("Enter the name of the contact person to be printed on Form 1096")},
            {&MaskEdBox1, phone, QStringLiteral("ContactPhone"),
             QStringLiteral("Enter the Contact's telephone no. to be printed on Form 1096")},
            {&mskContactFax, phone, QStringLiteral("ContactFax"), QStringLiteral("Enter the Contact's Fax number if applicable.")},
            {&mskContactEmail, ui::upperMask(25), QStringLiteral("ContactEmail"),
             QStringLiteral("Enter the contact's Email address if applicable. ")},
            {&mskSignersName, ui::upperMask(25), QStringLiteral("SignersName"),
             QStringLiteral("Enter the name of the person who will sign Form 1096")},
            {&mskSignersTitle, ui::upperMask(20), QStringLiteral("SignersTitle"),
             QStringLiteral("Enter the title of the person signing Form 1096")},
            {&mskTCC, ui::upperMask(5), QString::fromLatin1(transmitterColumn::Tcc),
             QStringLiteral("Enter the Transmitter Control Code (TCC) assigned by the IRS")},
            {&mskPayernmcon, ui::upperMask(4), QStringLiteral("Payernmcon"),
             QStringLiteral("Enter the Payer's name control, if known. Otherwise, leave blank.")},
            {&mskTransName1, ui::upperMask(40), QString::fromLatin1(transmitterColumn::Name1), QStringLiteral("Enter the transmitter's name.")},
            {&mskTransName2, ui::upperMask(40), QString::fromLatin1(transmitterColumn::Name2)},
            {&mskTransAddrs, ui::upperMask(40), QString::fromLatin1(transmitterColumn::Address), QStringLiteral("Enter the Transmitter's address.")},
            {&mskTransCity, ui::upperMask(29), QString::fromLatin1(transmitterColumn::City), QStringLiteral("Enter the Transmitter's City.")},
            {&mskTransSt, ui::upperMask(2), QString::fromLatin1(transmitterColumn::State),
             QStringLiteral("Enter the Transmitter's 2 character state code. Example:  CT")},
            {&mskTrans_Zip, QStringLiteral(">CCCCC-CCCC"), QString::fromLatin1(transmitterColumn::Zip), QStringLiteral("Enter the Transmitter's Zip code.")},
        },
        .bindings = {
            {&txtPayerNo, QStringLiteral("PayerNo")},
            {&CSComboBox1, QStringLiteral("Pyr_IdType")},
            {&Check3, QStringLiteral("FATCA")},
            {&Check1, QString::fromLatin1(transmitterColumn::UsCompany)},
            {&Check2, QString::fromLatin1(transmitterColumn::TransferAgent)},
        },
        .toolTips = {
            {&CSComboBox1, QStringLiteral("Select the type of tax id number from the pull down list.")},
            {&Check1, QStringLiteral("Check this box if the Transmitter is a US company. If foreign, leave blank.")},
            {&Check2, QStringLiteral("Check if the entity in Payer Name Line 2 is a transfer (or paying) agent. "
                                     "Otherwise, leave blank.")},
            {&VSFlexGrid1, QStringLiteral("Select a Payer by clicking on the one you want.")},
        },
        .chain = {&mskPayername1, &mskPayername2, &CSComboBox1,    &txtTaxId,        &mskPayer_Str,
                  &mskPayer_City, &mskPayer_ST,   &mskPayer_Zip,   &Check3,          &mskPayerPhone,
                  &mskStateID,    &mskContactName, &MaskEdBox1,    &mskContactFax,   &mskContactEmail,
                  &mskSignersName, &mskSignersTitle, &mskTCC,      &mskPayernmcon,   &Check1,
                  &Check2,        &mskTransName1, &mskTransName2,  &mskTransAddrs,   &mskTransCity,
                  &mskTransSt,    &mskTrans_Zip},
        // The pull-down and the grid take no highlight.
        .highlightedChecks = {&Check3, &Check1, &Check2},
        .find = {QStringLiteral("Enter up to 10 letters of the Payer's name:"), QStringLiteral("Find a Payer"),
                 QStringLiteral("PayerName1"),
                 QStringLiteral("Can't Find a Payer whose name begins with %1. Try again with a shorter name."),
                 &cmdFindRecord, &cmdZoom},
        // Name order, as the navigator's.
        .list = {&VSFlexGrid1,
                 {QStringLiteral("PayerNo"), QStringLiteral("PayerName1"), QStringLiteral("Pyr_IdType"),
                  QStringLiteral("Pyr_TaxId"), QStringLiteral("Payer_City"), QStringLiteral("Payer_ST")}},
        .deleteQuestions = {QStringLiteral("Are you sure that you want to delete this Payer's record and his/her "
                                           "underlying Payees and/or 1099 Dollar record(s), if any?"),
                            QStringLiteral("Please reconfirm. Are you ABSOLUTELY SURE that you want to delete this "
                                           "Payer's record and his/her underlying Payees and/or 1099 Dollar record(s), "
                                           "if any?")},
        .deleteAsksYesNo = true,
    });
    // The list and the navigator work on the same data control, so they share one set of rows in
    // one order and one current payer.
    VSFlexGrid1.bind(datPayers);

    layOut();
}

void frm1099PayersDE::layOut() {
    // The numbers beside the controls in the grids below are widths in characters, not pixels.
    // Where a mask is changed in the constructor, the width here has to change with it. A line
    // with nullptr has no label and continues the line above.
    for (ui::Label* l : {&lblPayerNo, &lblPayerName, &lblIdType, &lblTaxId, &lblPayerStr, &lblPayerCity, &lblPayerST,
                         &lblPayerZip, &lblPayerPhone, &lblStateID, &lblContactName, &lblContactPhone, &lblContactFax,
                         &lblContactEmail, &lblSignersName, &lblSignersTitle, &lblTCC, &lblPayernmcon, &lblTransName,
                         &lblTransAddrs, &lblTransCity, &lblTransSt, &lblTransZip})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The font is copied from Label1 and only its weight is changed, so the three headings keep
    // that label's family and size.
    QFont bold = Label1.font();
    bold.setBold(true);
    for (ui::Label* l : {&Label1, &Label2, &Label3}) l->setFont(bold);
    // Right-to-left direction puts the box after its text, so the captions ending in a colon read
    // like the labels of the other fields.
    for (ui::CheckBox* c : {&Check3, &Check1, &Check2}) c->setLayoutDirection(Qt::RightToLeft);

    // Each field is as wide as its longest entry in capitals.
    // Left: who the payer is and where.
    auto* left = fieldGrid(*this, {
        {&lblPayerNo, {{&txtPayerNo, 8}}},
        {&lblPayerName, {{&mskPayername1, 40}}},
        {nullptr, {{&mskPayername2, 40}}},
        {&lblIdType, {{&CSComboBox1, 8}, {&lblTaxId}, {&txtTaxId, 9}}},
        {&lblPayerStr, {{&mskPayer_Str, 40}}},
        {&lblPayerCity, {{&mskPayer_City, 29}}},
        {&lblPayerST, {{&mskPayer_ST, 2}, {&lblPayerZip}, {&mskPayer_Zip, 9}}},
        FieldLine::across({{&Check3}}),
        {&lblPayerPhone, {{&mskPayerPhone, 14}}},
        {&lblStateID, {{&mskStateID, 18}}},
    });

    // Right: Form 1096's contact and signer.
    auto* right = fieldGrid(*this, {
        FieldLine::fill(&Label1),
        {&lblContactName, {{&mskContactName, 20}}},
        {&lblContactPhone, {{&MaskEdBox1, 14}}},
        {&lblContactFax, {{&mskContactFax, 14}}},
        {&lblContactEmail, {{&mskContactEmail, 25}}},
        {&lblSignersName, {{&mskSignersName, 25}}},
        {&lblSignersTitle, {{&mskSignersTitle, 20}}},
    });

    // The equal stretches on both sides share the spare width, which keeps the two columns
    // together in the middle when the window is wider than they are.
    auto* upper = new QHBoxLayout;
    upper->setSpacing(40);
    upper->addStretch(1);
    upper->addLayout(left);
    upper->addLayout(right);
    upper->addStretch(1);

    // Below: the transmitter data of electronic filing.
    auto* trans = fieldGrid(*this, {
        {&lblTCC, {{&mskTCC, 5}, {&lblPayernmcon}, {&mskPayernmcon, 4}}},
        FieldLine::across({{&Check1}, {&Check2}}),
        FieldLine::fill(&Label3),
        {&lblTransName, {{&mskTransName1, 40}, {&mskTransName2, 40}}},
        {&lblTransAddrs, {{&mskTransAddrs, 40}}},
        {&lblTransCity, {{&mskTransCity, 29}, {&lblTransSt}, {&mskTransSt, 2}, {&lblTransZip}, {&mskTrans_Zip, 10}}},
    }, {.stretchBelow = false});
    // Centred by the same pair of stretches as the upper part, but in a row of its own, so the
    // wide transmitter lines do not push the two upper columns apart.
    auto* lower = new QHBoxLayout;
    lower->addStretch(1);
    lower->addLayout(trans);
    lower->addStretch(1);

    // The controls are members of the screen, while this widget and the layouts are allocated here
    // and belong to the Qt object tree. Members are destroyed before the base class deletes its
    // children, so controls placed inside this widget have already left it by then and are not
    // deleted twice.
    auto* fieldsArea = new QWidget(this);
    auto* fieldsColumn = new QVBoxLayout(fieldsArea);
    fieldsColumn->setContentsMargins(0, 0, 0, 0);
    fieldsColumn->setSpacing(8);
    fieldsColumn->addLayout(upper);
    // The heading stands between the two parts because it applies only to what follows it: the
    // fields above serve Forms 1099 and 1096, those below electronic filing.
    fieldsColumn->addWidget(&Label2, 0, Qt::AlignHCenter);
    fieldsColumn->addLayout(lower);

    // The two button lists are kept apart: the first holds the commands on payer records, with
    // Zoom and Close, the second the launchers for printing and filing. The grid is passed
    // separately because it shares the place of the fields.
    layOutRecordPage(fieldsArea, &VSFlexGrid1, {&cmdZoom, &cmdAddRecord, &cmdEditRecord, &cmdSaveRecord, &cmdDeleteRecord, &cmdFindRecord, &cmdListRecords, &cmdClose},
                     {&cmdPrintList, &cmdPrint1099, &cmdMagMediaPrep});
}

// ---------------------------------------------------------------------------
// Loading and unloading

void frm1099PayersDE::Form_Load() {
    // The sum is done in twips and turned into pixels last. At 15 twips to the pixel, a screen
    // 1080 pixels high is 16200 twips; nine tenths of that is 14580 twips, or 972 pixels, which
    // leaves a strip of the desktop free.
    resize(ui::Screen::twipsToPixelsX(ui::Screen::Width()),
           ui::Screen::twipsToPixelsY(int(0.9 * ui::Screen::Height())));
    // Only labels, headings and check boxes are listed. The entry fields, the combo box and the
    // grid are left out and keep their own colours.
    applyColor({&lblPayerNo, &lblPayerName, &lblIdType, &lblTaxId, &lblPayerStr, &lblPayerCity, &lblPayerST,
                &lblPayerZip, &lblPayerPhone, &lblStateID, &Label1, &lblContactName, &lblContactPhone, &lblContactFax,
                &lblContactEmail, &lblSignersName, &lblSignersTitle, &Label2, &lblTCC, &lblPayernmcon, &Label3,
                &lblTransName, &lblTransAddrs, &lblTransCity, &lblTransSt, &lblTransZip, &Check3, &Check1, &Check2});
    VSFlexGrid1.hide();
    // Database and record source must both be set before openRecords, which reads through them.
    datPayers.setDatabaseName(Paths::inProgramFolder(QStringLiteral("db1099.mdb")));
    // Name order: the navigator, the list, Find's first match and the row
    // after a deleted payer all follow it.
    datPayers.setRecordSource(QStringLiteral("SELECT * FROM [Payers] ORDER BY [PayerName1], [PayerNo]"));
    // No row is being entered yet, so there is nothing to save.
    cmdSaveRecord.setEnabled(false);

    // The state tested below is known only after the records are open, and the buttons can be
    // matched to it only then; the three steps must stay in this order.
    openRecords();
    updateCommands();
    // The screen is not shown yet: the focus goes to Add once it is.
    if (state() == RecordState::Empty) focusWhenShown(cmdAddRecord);
}

// Screens that are not open are skipped by the null test. The parameter is unnamed and left
// untouched, so this handler itself never holds back the closing of the screen.
void frm1099PayersDE::Form_Unload(int&) {
    // The payee screen, the choice of forms to print and the payee report
    // read this screen's current payer: they go with it. (A form's print
    // screen, once opened, prints the payer it was opened for.)
    for (const char* name : {screens::frm1099PayeesDE, screens::frm1099PrintSelect, screens::frmPrintPayees})
        if (ui::Form* f = ui::Forms::findByName(QLatin1String(name))) f->Unload();
}

// ---------------------------------------------------------------------------
// State

void frm1099PayersDE::updateCommands() {
    // The code here only ever disables. A button switched on by a change of state is therefore
    // corrected only if this method runs after that change, which is why the handlers call it as a
    // late step.
    disableUnavailableCommands();
    // The Edit state is exempt because Save is in the list and must stay usable while a row is
    // being entered. Add and Close are not in the list: with an empty table they are the way
    // forward and the way out.
    if (state() != RecordState::Edit && !hasCurrentPayer()) {
        for (QWidget* w : std::initializer_list<QWidget*>{&cmdZoom, &cmdFindRecord, &cmdListRecords, &cmdPrintList,
                                                           &cmdPrint1099, &cmdMagMediaPrep, &cmdEditRecord,
                                                           &cmdDeleteRecord, &cmdSaveRecord})
            w->setEnabled(false);
    }
}

// ---------------------------------------------------------------------------
// Errors

void frm1099PayersDE::reportError(Handler h, const VbError& e) {
    // The handler tells which command failed and the number picks the wording, so the same number
    // reads differently per command: no current record is silent on Load but explained on Edit and
    // Delete. Number 75 with the text "Path error" gives "error #  75 Path error" in the general
    // form.
    const int n = e.number();
    const QString unexpected = QStringLiteral("error #  %1 %2").arg(n).arg(e.description());
    switch (h) {
    case Handler::Load:
        // An empty table opens in the empty state without a message.
        if (n != err::NoCurrentRecord) ui::MsgBox(unexpected, ui::mb::OKOnly);
        return;
    case Handler::Add:
        if (n == err::ActionCancelled) showAddCancelled(n);
        // Any other refusal ends the command at the failing step.
        return;
    case Handler::Edit:
        if (n == err::NoCurrentRecord)
            ui::MsgBox(QStringLiteral("There is no Payer record. Please Add Record before trying to edit it."),
                       ui::mb::OKOnly, EditTitle);
        else if (n == err::RecordLocked)
            ui::MsgBox(QStringLiteral("This record is currently in use by another user and is not available at this "
                                      "time. Try working on a different Payer's record."),
                       ui::mb::OKOnly, EditTitle);
        else
            ui::MsgBox(unexpected, ui::mb::OKOnly);
        return;
    // The first two cases end the entry and the row is gone; in the last one it is still pending.
    // cmdSaveRecord_Click tells these outcomes apart afterwards by the state, not by the error
    // number.
    case Handler::Save:
        if (n == err::DuplicateKey)
            ui::MsgBox(QStringLiteral("Duplicate records are not allowed! Please check your data for conflicts - "
                                      "especially the Tax Id Type, ID #, and Kind of Employer."),
                       ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Error saving record"));
        else if (n == err::ActionCancelled)
            ui::MsgBox(QStringLiteral("Unable to save the record. Record Add or Edit process aborted."), ui::mb::OKOnly,
                       QStringLiteral("Save Record Error"));
        else
            // The row stays pending in the edit state, so nothing typed is lost.
            ui::MsgBox(QStringLiteral("Error # %1 %2").arg(n).arg(e.description()), ui::mb::OKOnly | ui::mb::Exclamation,
                       QStringLiteral("Save Record Error"));
        return;
    // Description and source go into one arg call, which fills both places at once. A "%3" that
    // happened to stand in the description would thus not be replaced by the source.
    case Handler::Delete:
        if (n == err::NoCurrentRecord)
            ui::MsgBox(QStringLiteral("There are no more Payer records. Click on Add Record or Close."), ui::mb::OKOnly,
                       DeleteTitle);
        else
            ui::MsgBox(QStringLiteral("Message #  %1 %2  in %3").arg(n).arg(e.description(), e.source()),
                       ui::mb::OKOnly, DeleteTitle);
        return;
    default:
        ui::MsgBox(unexpected, ui::mb::OKOnly);
        return;
    }
}

// ---------------------------------------------------------------------------
// Add, Edit, Save

void frm1099PayersDE::cmdAddRecord_Click() {
    // The list lies over the fields being typed into.
    VSFlexGrid1.hide();
    // There is no test for a current payer, unlike in Edit: adding is how an empty table gets its
    // first row. The buttons are matched afterwards, since the state may have changed or the add
    // may have been refused.
    addRecord();
    updateCommands();
}

void frm1099PayersDE::cmdEditRecord_Click() {
    // The missing row is reported with the number that the Edit case of reportError explains to
    // the user. The state is then set to Empty before updateCommands reads it, and the focus moves
    // last, because the Edit button just clicked has been disabled by then.
    if (!hasCurrentPayer()) {
        report(Handler::Edit, VbError(err::NoCurrentRecord, QStringLiteral("No current record.")));
        setState(RecordState::Empty);
        updateCommands();
        focusOn(cmdClose);
        return;
    }
    VSFlexGrid1.hide();
    editRecord();
    updateCommands();
}

// A payer without a tax id type would have its EIN printed as an SSN on its
// copies and Form 1096: the type is asked for before the row is stored.
bool frm1099PayersDE::checkFields() {
    // A negative index means that no item is picked; "1; EIN" is index 0 and "2; SSN" index 1, so
    // the test must not treat 0 as missing. Returning false refuses the save, with the focus on
    // the list where the answer is due.
    if (CSComboBox1.ListIndex() < 0) {
        ui::MsgBox(QStringLiteral("Please select the Payer's Tax ID Type from the pull down list: 1; EIN or 2; SSN."),
                   ui::mb::OKOnly);
        focusOn(CSComboBox1);
        return false;
    }
    return true;
}

// The buttons are brought up to date first because the choice of focus depends on them. Zoom is
// the natural next step, entering the payees; where it is disabled, for example because the payee
// screen is not part of the program, the focus goes to Add.
void frm1099PayersDE::afterSave(SaveResult) {
    updateCommands();
    if (cmdZoom.isEnabled()) focusOn(cmdZoom);
    else focusOn(cmdAddRecord);
}

void frm1099PayersDE::cmdSaveRecord_Click() {
    // The result alone does not settle the focus. A failed save that is still in the Edit state
    // leaves the user in the fields to correct the entry; only when the entry has ended does the
    // focus go to Close.
    const SaveResult r = saveRecord();
    updateCommands();
    // A duplicate or a cancelled save discarded the row.
    if (r == SaveResult::Failed && state() != RecordState::Edit) focusOn(cmdClose);
}

// ---------------------------------------------------------------------------
// Delete

void frm1099PayersDE::cmdDeleteRecord_Click() {
    // Both delete questions given to wire have to be accepted. A refusal returns before anything
    // is touched, so state, buttons and focus stay as they were.
    if (!confirmDelete()) return;
    deleteRecord();
    updateCommands();
}

void frm1099PayersDE::deleteCurrentRow() {
    // Without this test a delete could start with no row to act on. The error raised carries the
    // number that the Delete case of reportError turns into "There are no more Payer records".
    if (!hasCurrentPayer()) VbError::raise(err::NoCurrentRecord, datPayers.name());
    // The database removes the payer's payees and their amount records.
    RecordScreen::deleteCurrentRow();
}

// The screen keeps its state; the next payer is current.
void frm1099PayersDE::recordDeleted() { focusOn(cmdClose); }

void frm1099PayersDE::noRecordLeft() {
    // The state comes first because updateCommands reads it, and the focus last, because Delete is
    // among the buttons just disabled.
    setState(RecordState::Empty);
    updateCommands();
    focusOn(cmdClose);
}

// ---------------------------------------------------------------------------
// Find and List Records

void frm1099PayersDE::cmdFindRecord_Click() {
    // The button is disabled without a current payer, but the handler is public and can be called
    // without it, so it tests again and does nothing.
    if (hasCurrentPayer()) findRecord();
}

void frm1099PayersDE::cmdListRecords_Click() {
    if (hasCurrentPayer()) listRecords();
}

// ---------------------------------------------------------------------------
// Zoom: the payees of the current payer

void frm1099PayersDE::cmdZoom_Click() {
    const QString screen = screens::frm1099PayeesDE;
    try {
        // Leaves quietly when there is no payer to zoom from or no payee screen registered, before
        // anything is opened.
        if (!hasCurrentPayer() || !ui::Forms::hasFactory(screen)) return;
        // Read before the payee screen loads: it reads this row itself.
        const QString payerName = records().value(QStringLiteral("PayerName1")).toString();
        // Bound to the single question mark of payeesOfPayerSql. It is passed as a value and not
        // written into the SQL text.
        const qint64 payerNo = records().value(QStringLiteral("PayerNo")).toLong();
        const Zoomed payees = zoomTo(screen, {payeesOfPayerSql(), {Value(payerNo)}});
        // Two cases end here: no screen came up, or it did and already shows payees. Only a payee
        // screen without rows goes on to the question.
        if (!payees.screen || payees.withRecords) return;
        // The question names the payer, using the name read earlier. Only a yes leads on to the
        // hint, and the payee screen is told that it has no records after the hint is dismissed.
        if (!zoomAnyway(*payees.screen, noPayeesQuestion(payerName), PayeeTitle)) return;
        ui::MsgBox(QStringLiteral("Click on the Add button to add a Payee."), ui::mb::OKOnly, PayeeTitle);
        payees.target->zoomedWithoutRecords();
    } catch (const VbError& e) {
        ui::MsgBox(QStringLiteral("error #  %1 %2").arg(e.number()).arg(e.description()), ui::mb::OKOnly, PayeeTitle);
        // Without its payees the payee screen has nothing to show: back here.
        if (ui::Form* f = ui::Forms::findByName(screen)) f->Unload();
        Show();
    }
}

// ---------------------------------------------------------------------------
// Launchers: each opens over this screen, which keeps its state.

void frm1099PayersDE::openScreen(const char* name) {
    // The launchers share this path, so each does nothing without a current payer or when its
    // screen is not registered. The null test covers a screen that could not be supplied.
    if (!hasCurrentPayer() || !ui::Forms::hasFactory(QLatin1String(name))) return;
    if (ui::Form* f = ui::Forms::getByName(QLatin1String(name))) f->Show();
}

// The listing covers all payers, yet it passes the same test for a current one: with an empty
// table there is nothing to list.
void frm1099PayersDE::cmdPrintList_Click() { openScreen(screens::frmPrintPayers); }
void frm1099PayersDE::cmdPrint1099_Click() { openScreen(screens::frm1099PrintSelect); }
void frm1099PayersDE::cmdMagMediaPrep_Click() { openScreen(screens::Magnet1); }

// ---------------------------------------------------------------------------
// Close

void frm1099PayersDE::cmdClose_Click() {
    // If the unload is refused, this screen stays and the menu is not shown. The line after it
    // uses no member, so it does not depend on this object outliving the unload.
    if (!Unload()) return;
    if (ui::Form* menu = ui::Forms::getByName(screens::frm1099MainScreen)) menu->Show();
}

void registerPayerScreen() {
    // Registering creates nothing; the screen is built when the factory is called, and its records
    // are opened later, in Form_Load. This has to run before the screen is asked for by name.
    ui::Forms::registerFactory(screens::frm1099PayersDE, [] { return new frm1099PayersDE(); });
}

void frm1099PayersDE::focusEdit() {
    // A disabled button cannot take the focus, so without an editable payer the focus stays where
    // it is.
    if (cmdEditRecord.isEnabled()) cmdEditRecord.SetFocus();
}

// Reads the controls and not the stored row, so changes typed but not yet saved are included.
// ClipText leaves out the mask's own characters: a zip shown as 06103-1234 is returned as
// 061031234. Check1 counts at any value but 0, Check2 only at 1.
Transmitter frm1099PayersDE::shownTransmitter() const {
    Transmitter t;
    t.tcc = mskTCC.ClipText();
    t.name1 = mskTransName1.ClipText();
    t.name2 = mskTransName2.ClipText();
    t.address = mskTransAddrs.ClipText();
    t.city = mskTransCity.ClipText();
    t.state = mskTransSt.ClipText();
    t.zip = mskTrans_Zip.ClipText();
    t.usCompany = Check1.Value() != 0;
    t.transferAgent = Check2.Value() == 1;
    // The number is filled in only when the row is already stored. For a payer still being added
    // it keeps the value a new Transmitter starts with, so the caller does not get a number that
    // is not in the table yet.
    if (hasStoredCurrentRecord()) t.payerNo = txtPayerNo.Text().trimmed().toLongLong();
    return t;
}

}  // namespace tw::f1099
