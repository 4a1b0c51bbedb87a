/*
 * Runs the employer record screen: one large table handed to the record screen base describes the
 * commands, fields, order of entry, search and list, and the handlers below add what is particular
 * to employers. Add, Edit, Save and Delete run a base step and then updateCommands, which corrects
 * what is enabled. The focus rules share two pointers: programTarget_ marks a move the program
 * makes, redirect_ one still waiting to be made, and both keep fieldLostFocus from judging a field
 * the user did not leave. Zoom and the W-2 print launcher pass the current employer's number to
 * other screens as a query parameter.
 */
#include "EmployerScreen.h"
#include "EmployeeScreen.h"
#include "EmployerRules.h"
#include "platform/core/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"
#include "platform/vb/Vb.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <QVBoxLayout>

namespace tw::w2 {

using shell::FieldLine;
using shell::Handler;
using shell::RecordState;

namespace {

const QString DataErrorTitle = QStringLiteral("Employer Data Error");
const QString DeleteTitle = QStringLiteral("Delete Record");

}  // namespace

frmEmployersDE::frmEmployersDE() : RecordScreen(screens::frmEmployersDE, shell::W2ColorFile) {
    setCaption(QStringLiteral("Employers"));
    // This box holds the record's key, which wire names as the key control, so the user can
    // neither type in it nor move into it.
    txtEmployerNo.setLocked(true);
    txtEmployerNo.setFocusPolicy(Qt::NoFocus);

    const QString phone = QStringLiteral("(###) ###-####");
    // Hands the base the addresses of this screen's controls. The lists serve different ends:
    // fields gives mask, column and hint of the text entries, bindings ties the number box and the
    // check boxes to their columns, and chain gives the order of entry, check boxes included. A
    // new entry field belongs in chain as well, or a move to it will not count in fieldLostFocus
    // as going on to another field.
    wire({
        .navigator = &datEmployers,
        .navigatorCaption = QStringLiteral("Employers"),
        .add = &cmdAddRecord,
        .save = &cmdSaveRecord,
        .close = &cmdClose,
        .commands = {
            {&cmdAddRecord, QStringLiteral("Click to Add a new Employer record."),
             handler(&frmEmployersDE::cmdAddRecord_Click)},
            {&cmdEditRecord, QStringLiteral("Click to edit the current Employer record."),
             handler(&frmEmployersDE::cmdEditRecord_Click)},
            {&cmdSaveRecord, QStringLiteral("Click to SAVE the displayed record after adding or editing."),
             handler(&frmEmployersDE::cmdSaveRecord_Click)},
            {&cmdDeleteRecord, QStringLiteral("Click to delete the current Employer and all of his Employees and dollars."),
             handler(&frmEmployersDE::cmdDeleteRecord_Click)},
            {&cmdFind, QStringLiteral("Click to quickly Find an Employer."), handler(&frmEmployersDE::cmdFind_Click)},
            {&cmdListRecords, QStringLiteral("Click to see an on screen list of Employers in alphabetical order."),
             handler(&frmEmployersDE::cmdListRecords_Click)},
            {&cmdZoom, QStringLiteral("Click on Zoom to go to the employees of this Employer."),
             handler(&frmEmployersDE::cmdZoom_Click), screens::frmEmployeesDE},
            {&cmdPrint, QStringLiteral("Click to print a list of Employers on file."),
             handler(&frmEmployersDE::cmdPrint_Click), screens::frmPrintLists},
            {&cmdPrintW2, QStringLiteral("Click to print Form W-2 for all of the Employees of this Employer."),
             handler(&frmEmployersDE::cmdPrintW2_Click), screens::frmPrintAllW2},
            {&Command1, {}, handler(&frmEmployersDE::Command1_Click), screens::Magnet1W2},
            {&cmdClose, QStringLiteral("Click to Close this screen and return to the Tarnwell W-2 Main Menu screen."),
             handler(&frmEmployersDE::cmdClose_Click)},
        },
        .enabledInEdit = {&Command1},
        // Zoom, Find and the print launchers need a current employer; over an
        // empty table only the commands that read no row stay enabled.
        .enabledWhenEmpty = {&cmdListRecords, &Command1},
        .firstField = &mskEmployerName1,
        .counterTable = QStringLiteral("Employers_ID"),
        .keyControl = QStringLiteral("txtEmployerNo"),
        // The entry fields take the highlight; the check boxes do not.
        .fields = {
            {&mskEmployerName1, ui::upperMask(30), QStringLiteral("EmployerName1"), QStringLiteral("Enter the Employer's Name")},
            {&mskEmployerName2, ui::upperMask(30), QStringLiteral("EmployerName2"),
             QStringLiteral("Enter a continuation of the Employer`s name from the line above.")},
            {&mskIdType, QStringLiteral("#"), QStringLiteral("IdType"), QStringLiteral("Enter the Tax Id Type:  1 = EIN,  2 = SSN")},
            {&mskPyr_Taxid, QStringLiteral("##-#######"), QStringLiteral("Pyr_Taxid"),
             QStringLiteral("Enter the Employer's Tax Id Number")},
            {&mskTypePayer, ui::upperMask(1), QStringLiteral("TypePayer"),
             QStringLiteral("Enter Kind of Employer: R = 941, F = 944, M = Military, A = Agriculture, X = CT-1, H = "
                            "Household, Q = Med. Govt. Emp.")},
            {&mskCountry, ui::upperMask(1), QStringLiteral("Country"),
             QStringLiteral("Enter Y if US Address or N if Foreign Address")},
            {&mskAddressLine, ui::upperMask(22), QStringLiteral("AddressLine1"),
             QStringLiteral("Enter the Employer's Suite # or Attn Mr Smith, etc.")},
            {&mskAddress, ui::upperMask(22), QStringLiteral("AddressLine2"), QStringLiteral("Enter the Employer's street address.")},
            {&mskCity, ui::upperMask(22), QStringLiteral("City"), QStringLiteral("Enter the name of the Employer's city")},
            {&mskState, ui::upperMask(2), QStringLiteral("State"), QStringLiteral("Enter the Employer's state code")},
            {&mskEmployerZip, ui::upperMask(5), QStringLiteral("EmployerZipCode"),
             QStringLiteral("Enter the Employer's Zip or Postal Code")},
            {&mskEmployerZipCodeExt, ui::upperMask(4), QStringLiteral("EmployerZipCodeExt"),
             QStringLiteral("Enter a Zip Code extension if applicable.")},
            {&mskStateId, ui::upperMask(17), QStringLiteral("StateId"),
             QStringLiteral("Enter the Employer's State Tax Id which appears in Box 15 A of Form W-2")},
            {&mskDIPP_No, ui::upperMask(14), QStringLiteral("DIPP_No"),
             QStringLiteral("Enter the Employer's Disability Insurance Private Plan Number, if applicable.")},
            {&mskFLIPP_No, ui::upperMask(14), QStringLiteral("FLIPP_No"),
             QStringLiteral("Enter the Employer's Family Leave Insurance Private Plan Number, if applicable.")},
            {&mskEstabNo, ui::upperMask(4), QStringLiteral("EstabNo"),
             QStringLiteral("Enter the Establishment No. assigned by the Soc. Sec. Administration if applicable. "
                            "Otherwise leave blank.")},
            {&mskContactName, ui::upperMask(27), QStringLiteral("ContactName"),
             QStringLiteral("Enter the name of the contact person")},
            {&mskContactPhone, phone, QStringLiteral("ContactPhone"), QStringLiteral("Enter the Contact's telephone number")},
            {&mskContactFax, phone, QStringLiteral("ContactFax"), QStringLiteral("Enter the Contact's Fax number")},
            {&mskEMailAddress, ui::upperMask(40), QStringLiteral("EMailAddress"),
             QStringLiteral("Enter the Contact's Email Address or leave blank")},
            {&mskNameOfSigner, ui::upperMask(20), QStringLiteral("NameOfSigner"),
             QStringLiteral("Enter the name of the person who signs Form W-3")},
            {&mskTitleOfSigner, ui::upperMask(15), QStringLiteral("TitleOfSigner"),
             QStringLiteral("Enter the title of the person signing Form W-3")},
        },
        .bindings = {
            {&txtEmployerNo, QStringLiteral("EmployerNo")},
            {&Check3, QStringLiteral("W3_501c_non_govt")},
            {&Check4, QStringLiteral("W3_Non_501c_STLocal")},
            {&Check5, QStringLiteral("W3_501c_STLocal")},
            {&Check6, QStringLiteral("W3_FedGovt")},
            {&Check7, QStringLiteral("W3_NoneApply")},
            {&Check1, QStringLiteral("ThirdPartySickPayer")},
            {&Check2, QStringLiteral("Both941and3rdParty")},
        },
        .toolTips = {
            {&Check1, QStringLiteral("Check this box when third party sick pay recap amounts are entered in boxes 13 "
                                     "and 14 of Form W-3.")},
            {&Check2, QStringLiteral("Check this box only if both 941 and Third Party Sick Pay boxes apply on Form W-3 "
                                     "box b for this employer.")},
            {&VSFlexGrid1, QStringLiteral("To select an Employer, click on the one you want.")},
        },
        .chain = {&mskEmployerName1, &mskEmployerName2, &mskIdType,        &mskPyr_Taxid,          &mskTypePayer,
                   &mskCountry,       &mskAddressLine,   &mskAddress,       &mskCity,               &mskState,
                   &mskEmployerZip,   &mskEmployerZipCodeExt, &mskStateId,  &mskDIPP_No,            &mskFLIPP_No,
                   &mskEstabNo,       &Check3,           &Check4,           &Check5,                &Check6,
                   &Check7,           &mskContactName,   &mskContactPhone,  &mskContactFax,         &mskEMailAddress,
                   &mskNameOfSigner,  &mskTitleOfSigner, &Check1,           &Check2},
        .find = {QStringLiteral("Enter up to 10 letters of the Employer's name:"), QStringLiteral("Find an Employer"),
                 QStringLiteral("EmployerName1"),
                 QStringLiteral("Can't Find an Employer whose name begins with %1. Try again with a shorter name."),
                 &cmdFind, &cmdZoom},
        .list = {&VSFlexGrid1,
                 {QStringLiteral("EmployerNo"), QStringLiteral("EmployerName1"), QStringLiteral("IdType"),
                  QStringLiteral("Pyr_Taxid"), QStringLiteral("TypePayer"), QStringLiteral("City"),
                  QStringLiteral("State")}},
        .deleteQuestions = {QStringLiteral("Are you sure that you want to delete this Employer along with any "
                                           "Employees and W-2 Dollar records?"),
                            QStringLiteral("Please reconfirm. Are you ABSOLUTELY SURE that you want to delete this "
                                           "Employer along with any Employees and W-2 Dollar records?")},
        .deleteAsksYesNo = true,
    });
    VSFlexGrid1.bind(datEmployers);

    layOut();
}


void frmEmployersDE::layOut() {
    for (ui::Label* l : {&lblEmployerNo, &lblEmployerName, &lblTaxIdType, &lblPyr_Taxid, &lblTypePayer, &Label2,
                         &lblAddressLine1, &lblAddressLine2, &lblCity, &lblState, &Label3, &Label4, &lblStateId,
                         &Label5, &Label6, &lblEstablishmentNo, &lblContactName, &Label7, &lblContactFaxNo,
                         &lblEmailAddress, &Label8, &Label9})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = Label1.font();
    bold.setBold(true);
    Label1.setFont(bold);

    // Each field is as wide as its longest entry in capitals.
    // Left: who the employer is and where.
    auto* left = fieldGrid(*this, {
        {&lblEmployerNo, {{&txtEmployerNo, 8}}},
        {&lblEmployerName, {{&mskEmployerName1, 30}}},
        {nullptr, {{&mskEmployerName2, 30}}},
        {&lblTaxIdType, {{&mskIdType, 1}, {&lblPyr_Taxid}, {&mskPyr_Taxid, 10}}},
        {&lblTypePayer, {{&mskTypePayer, 1}, {&Label2}, {&mskCountry, 1}}},
        {&lblAddressLine1, {{&mskAddressLine, 22}}},
        {&lblAddressLine2, {{&mskAddress, 22}}},
        {&lblCity, {{&mskCity, 22}}},
        {&lblState, {{&mskState, 2}, {&Label3}, {&mskEmployerZip, 5}, {&Label4}, {&mskEmployerZipCodeExt, 4}}},
        {&lblStateId, {{&mskStateId, 17}}},
        {&Label5, {{&mskDIPP_No, 14}}},
        {&Label6, {{&mskFLIPP_No, 14}}},
        {&lblEstablishmentNo, {{&mskEstabNo, 4}}},
    });

    // Right: what Form W-3 takes from the employer.
    auto* kinds = new QGridLayout(&Frame1);
    // The boxes fill the grid row by row in the order Save examines them, so the user reads them
    // in the order in which a tick wins.
    kinds->addWidget(&Check3, 0, 0);
    kinds->addWidget(&Check4, 0, 1);
    kinds->addWidget(&Check5, 1, 0);
    kinds->addWidget(&Check6, 1, 1);
    kinds->addWidget(&Check7, 2, 0);
    auto* right = fieldGrid(*this, {
        FieldLine::fill(&Label1),
        FieldLine::fill(&Frame1),
        {&lblContactName, {{&mskContactName, 27}}},
        {&Label7, {{&mskContactPhone, 14}}},
        {&lblContactFaxNo, {{&mskContactFax, 14}}},
        {&lblEmailAddress, {{&mskEMailAddress, 40}}},
        {&Label8, {{&mskNameOfSigner, 20}}},
        {&Label9, {{&mskTitleOfSigner, 15}}},
        FieldLine::fill(&Check1),
        FieldLine::fill(&Check2),
    });

    // Both columns go into one widget because layOutRecordPage takes the entry area as a single
    // widget. The equal stretches at the two ends keep the columns in the middle of a wide window.
    auto* fieldsArea = new QWidget(this);
    auto* columns = new QHBoxLayout(fieldsArea);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(40);
    columns->addStretch(1);
    columns->addLayout(left);
    columns->addLayout(right);
    columns->addStretch(1);

    layOutRecordPage(fieldsArea, &VSFlexGrid1, {&cmdAddRecord, &cmdEditRecord, &cmdSaveRecord, &cmdDeleteRecord, &cmdFind, &cmdListRecords, &cmdZoom, &cmdClose},
                     {&cmdPrint, &cmdPrintW2, &Command1});
}

// ---------------------------------------------------------------------------
// Loading and unloading

void frmEmployersDE::Form_Load() {
    // Takes the full width and nine tenths of the height, reckoned in twips and cut to a whole
    // number before the change to pixels: a height of 11505 twips gives 10354.
    resize(ui::Screen::twipsToPixelsX(ui::Screen::Width()), ui::Screen::twipsToPixelsY(int(0.9 * ui::Screen::Height())));
    applyColor({&Frame1, &Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9,
                &lblAddressLine1, &lblAddressLine2, &lblCity, &lblContactFaxNo, &lblContactName, &lblEmailAddress,
                &lblEmployerName, &lblEmployerNo, &lblEstablishmentNo, &lblPyr_Taxid, &lblState, &lblStateId,
                &lblTaxIdType, &lblTypePayer, &Check1, &Check2, &Check3, &Check4, &Check5, &Check6, &Check7});
    datEmployers.setDatabaseName(Paths::inProgramFolder(QStringLiteral("zevudu.mdb")));
    datEmployers.setRecordSource(QStringLiteral("Employers"));
    cmdSaveRecord.setEnabled(false);
    VSFlexGrid1.hide();


    // The database and table must be set before this, and updateCommands must come after it, since
    // that works from the state the opening leaves and from whether there is a current employer.
    openRecords();
    updateCommands();
    // The screen is not shown yet: the focus goes to Add once it is.
    if (state() == RecordState::Empty) focusWhenShown(cmdAddRecord);
}

void frmEmployersDE::Form_Unload(int&) {
    // The screens below this one go with it, and so do the print screens
    // and reports that print this screen's current employer: left open, they
    // would have no employer to print. Only this screen's Close shows the
    // main menu again, so an unload from elsewhere (the program's Exit)
    // brings no screen back.
    unloadScreensBelow();
    // findByName gives null for a screen that is not loaded, so no screen is created just to be
    // closed.
    for (const char* name : {screens::frmPrintW2, screens::frmPrintAllW2, screens::frmPrintEmployees})
        if (ui::Form* f = ui::Forms::findByName(QLatin1String(name))) f->Unload();
}

// Goes from the bottom up: the W-2 amount screen reads its current employee from the employee
// screen, so it has to go before the screen it depends on. Nothing happens when neither is loaded.
void frmEmployersDE::unloadScreensBelow() {
    for (const char* name : {screens::frmW2DollarsDE, screens::frmEmployeesDE})
        if (ui::Form* f = ui::Forms::findByName(QLatin1String(name))) f->Unload();
}

// A click on the background closes the employee and W-2 amount screens but, unlike Form_Unload,
// leaves the print screens open. A null result from childAt means that the bare screen was hit.
void frmEmployersDE::mousePressEvent(QMouseEvent* e) {
    RecordScreen::mousePressEvent(e);
    // The panels that hold the fields are background too; every control is not.
    QWidget* under = childAt(e->position().toPoint());
    if (!under || !ui::Control::of(under)) ui::Control::dispatch([this] { unloadScreensBelow(); });
}

// ---------------------------------------------------------------------------
// State

QString frmEmployersDE::shownState() const { return vb::RTrim(mskState.TextWithBlanks()); }

// Corrects the buttons after the base has set them, so it is called after each command that may
// change the state or the current row. The screen can be in the Browse state and still stand on no
// employer; the six commands that need the current row are then turned off, while the others keep
// what the base gave them.
void frmEmployersDE::updateCommands() {
    disableUnavailableCommands();
    if (state() == RecordState::Browse && !hasCurrentEmployer()) {
        for (QWidget* w : std::initializer_list<QWidget*>{&cmdZoom, &cmdFind, &cmdPrint, &cmdPrintW2, &cmdEditRecord,
                                                           &cmdDeleteRecord})
            w->setEnabled(false);
    }
}

// Moves the focus for the program without the leaving rule judging the field left behind. The mark
// has to be set before SetFocus, because fieldLostFocus reads it during the move; fieldGotFocus
// clears it on arrival. An older redirect is dropped first, or its timer would take the focus away
// again. If the focus is there already, no arrival would clear the mark, so none is set.
void frmEmployersDE::programFocus(ui::Control& c) {
    redirect_ = nullptr;
    if (c.hasScreenFocus()) return;
    programTarget_ = &c;
    try {
        c.SetFocus();
    } catch (const VbError&) {
        // No arrival will clear the mark after a failed move, so it is taken back here. The caller
        // decides about the error: checkFields ignores it, afterSave tries the next button.
        programTarget_ = nullptr;
        throw;
    }
}

void frmEmployersDE::redirectFocus(ui::Control& to) {
    // The move waits until the focus has settled where the user put it, so
    // that it is not undone by the very move that ran the leaving rule.
    redirect_ = &to;
    // The zero delay runs the lambda on a later turn of the event loop, when the present focus
    // change is done. Passing this as the context drops the call if the screen is destroyed first.
    // The captured target lets the lambda tell its own request from one cancelled or replaced
    // since.
    QTimer::singleShot(0, this, [this, target = &to] {
        if (redirect_ != target) return;  // a command moved the focus meanwhile
        ui::Control::dispatch([&] {
            try {
                target->SetFocus();
            } catch (const VbError&) {
                // A field that cannot take the focus leaves it where it is.
            }
        });
        // Arrival clears this in fieldGotFocus. Clearing it here covers a target that could not
        // take the focus, which would otherwise keep fieldLostFocus from judging the other fields.
        redirect_ = nullptr;
    });
}

// Null gives false, so the result of activeControl can be passed unchecked. The chain holds no
// buttons, which is how fieldLostFocus tells going on to a field from clicking a command.
bool frmEmployersDE::inFieldChain(ui::Control* c) const {
    return c && std::find(fieldChain().begin(), fieldChain().end(), c) != fieldChain().end();
}

// ---------------------------------------------------------------------------
// Focus and keys of the fields

void frmEmployersDE::taxIdTypeMessage() {
    ui::MsgBox(QStringLiteral("Employer's Tax Id Type must be 1 = EIN or 2 = SSN"), ui::mb::OKOnly | ui::mb::Exclamation,
               QStringLiteral("TaxId Type Error"));
}

// Setting keyAscii to 0 swallows the key. The tax id type is judged on each key, so typing 3 gives
// the message and leaves the field empty. The kind of employer is judged on Enter alone, so a
// wrong letter there stays until Enter or until the field is left.
void frmEmployersDE::fieldKeyPress(ui::Control& c, int& keyAscii) {
    if (&c == &mskIdType) {
        if (keyAscii == 13) {
            // The chain moves on only with a valid type; the text stays.
            if (!isTaxIdType(mskIdType.ClipText())) {
                // With Enter swallowed the focus does not move on, so the leaving rule does not
                // run and the message comes once.
                taxIdTypeMessage();
                keyAscii = 0;
            }
        } else if (keyAscii != '1' && keyAscii != '2') {
            taxIdTypeMessage();
            mskIdType.setText(QString());
            keyAscii = 0;
        }
    } else if (&c == &mskTypePayer && keyAscii == 13) {
        // Enter takes one code fewer than leaving does: T followed by Enter is refused and cleared
        // here, while T passes fieldLostFocus when the field is left by Tab or a click.
        if (!isKindOfEmployerOnEnter(mskTypePayer.ClipText())) {
            ui::MsgBox(QStringLiteral("Valid codes: R = 941/941E, F = 944, M = Military, A = Agricultural, X = CT-1, H = "
                                      "942, Q = Medi. Gov`t Emp. Please Re-enter. "),
                       ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Kind of Employer Error"));
            mskTypePayer.setText(QString());
            keyAscii = 0;
        }
    }
}

void frmEmployersDE::fieldGotFocus(ui::Control& c) {
    // Reaching the target settles the redirect, so its timer finds nothing left to do.
    // programTarget_ is cleared on arrival at other fields too, because the program's move is then
    // over.
    if (&c == redirect_) redirect_ = nullptr;
    programTarget_ = nullptr;
    // A field that had the focus only in passing (a leaving rule or the
    // program sent it on at once) does not stay highlighted.
    if (!c.hasScreenFocus()) c.setBackColor(ui::color::SysWindowBackground);
}

// Applies a field's rule after the focus has gone, and so depends on where the tracker says it now
// is. The two tests at the top must come first: a rule run during a program move would give a
// message or start a redirect against the field just chosen.
void frmEmployersDE::fieldLostFocus(ui::Control& c) {
    // The focus left because the program moved it, or it only passed
    // through this field on its way back: no leaving rule runs.
    if (programTarget_ && programTarget_->hasScreenFocus()) return;
    // Suppose a blank tax id type is left for the kind of employer. The redirect names mskIdType,
    // and when the timer takes the focus out of mskTypePayer, that field is not the target and is
    // not judged, though it may still be blank.
    if (redirect_ && redirect_ != &c) return;
    // A valid code sends the focus on to the next field when the user went
    // to another field; a command the user clicked keeps it, and so does a
    // field before it reached by Shift+Tab.
    ui::FocusTracker& tracker = ui::FocusTracker::instance();
    ui::Control* now = tracker.activeControl(this);
    const bool onward = inFieldChain(now) && !tracker.lastMoveWentBack();
    if (&c == &mskIdType) {
        if (isTaxIdType(mskIdType.ClipText())) {
            // With 1 entered and a click on the city, the focus is sent to mskPyr_Taxid, so that
            // the number follows its type. If the user went there anyway, no redirect is needed.
            if (onward && now != &mskPyr_Taxid) redirectFocus(mskPyr_Taxid);
        } else {
            // A refused type calls the focus back wherever the user went, a button included,
            // unless a command such as Add or Edit clears the redirect before the timer runs.
            taxIdTypeMessage();
            mskIdType.setText(QString());
            redirectFocus(mskIdType);
        }
    } else if (&c == &mskTypePayer) {
        if (isKindOfEmployerOnLeave(mskTypePayer.ClipText())) {
            if (onward && now != &mskCountry) redirectFocus(mskCountry);
        } else {
            ui::MsgBox(QStringLiteral("Valid codes are R = 941/941E, F = 944,  M = Military,  A = Agricultural,  X = "
                                      "CT-1,  H = 942, T = 3rd Party Sick Pay or  Q = Medicare Gov`t Emp. Please "
                                      "re-enter."),
                       ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Kind of Employer Error"));
            // No redirect here, unlike for the tax id type: the text is cleared and the focus
            // stays where the user went.
            mskTypePayer.setText(QString());
        }
    }
}

// ---------------------------------------------------------------------------
// Errors

void frmEmployersDE::showUnexpected(const VbError& e, const QString& title) {
    ui::MsgBox(QStringLiteral("Error = %1 %2").arg(e.number()).arg(e.description()), ui::mb::OKOnly, title);
}

// Turns an error into a message by the command that failed, since one number can mean different
// things: NoCurrentRecord stands for an empty database on loading and for no more employers on
// deleting. What follows for the focus and the state is left to the handlers, such as
// cmdSaveRecord_Click and deleteFailed.
void frmEmployersDE::reportError(Handler h, const VbError& e) {
    const int n = e.number();
    switch (h) {
    case Handler::Load:
        if (n == err::NoCurrentRecord)
            ui::MsgBox(QStringLiteral("The database is empty! You need to add records. Click on Add or Close."),
                       ui::mb::OKOnly, QStringLiteral("Employers"));
        else
            showUnexpected(e, QStringLiteral(" "));
        return;
    case Handler::Add:
        if (n == err::ActionCancelled)
            showAddCancelled(n);
        else
            showUnexpected(e, QStringLiteral("Add Record Error"));
        return;
    case Handler::Edit:
        if (n == err::RecordLocked)
            ui::MsgBox(QStringLiteral("This Employer is currently in use by another user and is not currently "
                                      "available. Try working with a different Employer."),
                       ui::mb::OKOnly, QStringLiteral("Edit Record Error"));
        else
            showUnexpected(e, QStringLiteral("Edit Record Error"));
        return;
    case Handler::Save:
        if (n == err::DuplicateKey)
            ui::MsgBox(QStringLiteral("Duplicate records are not allowed! Please check your data for conflicts - "
                                      "especially the Tax Id Type, ID #, and Kind of Employer."),
                       ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Error saving record"));
        else if (n == err::ActionCancelled)
            ui::MsgBox(QStringLiteral("Unable to save the record. Add or Edit process being cancelled."), ui::mb::OKOnly,
                       QStringLiteral("Save Record Error"));
        else
            // The row stays pending in the edit state, so nothing typed is lost.
            showUnexpected(e, QStringLiteral("Save Record Error"));
        return;
    case Handler::Delete:
        if (n == err::NoCurrentRecord)
            ui::MsgBox(QStringLiteral("There are no more Employers. Select Add or Close."), ui::mb::OKOnly, DeleteTitle);
        else
            showUnexpected(e, DeleteTitle);
        return;
    case Handler::Find:
        showUnexpected(e, QStringLiteral("Find Error"));
        return;
    default:
        showUnexpected(e, QStringLiteral(" "));
        return;
    }
}

// ---------------------------------------------------------------------------
// Add, Edit, Save

void frmEmployersDE::newRowDefaults() {
    // A new employer starts with "None apply" as its W-3 kind.
    for (ui::CheckBox* b : {&Check3, &Check4, &Check5, &Check6}) {
        b->setValue(0);
        b->setDataChanged(true);
    }
    // With this tick a new row passes the W-3 test in checkFields as it stands. If the user also
    // ticks Check4, indexes 1 and 4 are set and the lower wins, so Check7 need not be cleared by
    // hand.
    Check7.setValue(1);
    Check7.setDataChanged(true);
}

void frmEmployersDE::cmdAddRecord_Click() {
    redirect_ = nullptr;  // the command places the focus itself
    // addRecord moves the focus to the first field. Marking that field beforehand keeps the
    // leaving rules quiet, whichever field loses the focus on the way. If the focus never gets
    // there, the mark is taken back after the call.
    if (!mskEmployerName1.hasScreenFocus()) programTarget_ = &mskEmployerName1;
    addRecord();
    if (!mskEmployerName1.hasScreenFocus()) programTarget_ = nullptr;
    updateCommands();
}

void frmEmployersDE::cmdEditRecord_Click() {
    redirect_ = nullptr;  // the command places the focus itself
    // The same marking as in cmdAddRecord_Click, because this move to the first field is the
    // program's and not the user's.
    if (!mskEmployerName1.hasScreenFocus()) programTarget_ = &mskEmployerName1;
    editRecord();
    if (!mskEmployerName1.hasScreenFocus()) programTarget_ = nullptr;
    updateCommands();
}

// Tests the entries one by one and stops at the first failure, with a message and the focus on the
// field concerned. Passing has a side effect: the W-3 boxes are reduced to one tick, so this is
// more than a query.
bool frmEmployersDE::checkFields() {
    // Returns false so that a test can end in one statement. An error from the focus move is
    // swallowed, because the refusal must reach the caller even when the field cannot take the
    // focus.
    auto fail = [this](const QString& text, ui::MaskedEdit& field) {
        ui::MsgBox(text, ui::mb::OKOnly, DataErrorTitle);
        try {
            programFocus(field);
        } catch (const VbError&) {
        }
        return false;
    };
    if (isBlankEntry(mskAddress.ClipText())) return fail(QStringLiteral("Street Address cannot be blank!"), mskAddress);
    // ClipText leaves out the mask's own characters, so an untouched number counts as blank
    // although the field shows the dash.
    if (isBlankEntry(mskPyr_Taxid.ClipText()))
        return fail(QStringLiteral("Please enter the Employer's TaxID Number"), mskPyr_Taxid);
    // The field refuses another type only when it is left: one never visited
    // would store a row whose copies print the EIN as an SSN.
    if (!isTaxIdType(mskIdType.ClipText())) {
        taxIdTypeMessage();
        try {
            programFocus(mskIdType);
        } catch (const VbError&) {
        }
        return false;
    }
    if (isBlankEntry(mskCity.ClipText()))
        return fail(QStringLiteral("Please enter the name of the Employer's city."), mskCity);
    // State and Zip are demanded for a US address alone; with N both tests are skipped.
    if (mskCountry.ClipText() == QLatin1String("Y")) {
        if (isBlankEntry(mskState.ClipText()))
            return fail(QStringLiteral("Please enter the Employer's STate code. For example: CT"), mskState);
        if (isBlankEntry(mskEmployerZip.ClipText()))
            return fail(QStringLiteral("Please enter the Employer's Zip code."), mskEmployerZip);
    }
    // The order must match W3Kinds: the rules work by index and the result is carried back to the
    // boxes by position, so swapping two entries would change which tick wins.
    ui::CheckBox* kinds[] = {&Check3, &Check4, &Check5, &Check6, &Check7};
    W3Kinds ticked{};
    for (size_t i = 0; i < ticked.size(); ++i) ticked[i] = kinds[i]->Value() == 1;
    if (firstTickedW3Kind(ticked) < 0) {
        ui::MsgBox(QStringLiteral("Please check only one box"), ui::mb::OKOnly | ui::mb::Critical,
                   QStringLiteral("Type of Employer Check Box Error"));
        try {
            programFocus(Check3);
        } catch (const VbError&) {
        }
        return false;
    }
    // With Check4 and Check6 ticked, indexes 1 and 3 are set, index 1 is kept and Check6 is
    // cleared. The bound boxes themselves are changed, so that the screen and the stored row
    // agree. Several ticks are therefore no error; only having none is.
    const W3Kinds kept = keepFirstW3Kind(ticked);
    for (size_t i = 0; i < kept.size(); ++i) kinds[i]->setValue(kept[i] ? 1 : 0);
    return true;
}

void frmEmployersDE::afterSave(SaveResult) {
    // Close comes back with the browse state, also after Print List.
    cmdClose.setEnabled(true);
    // Has to run before the loop, which chooses by Enabled: if Zoom is turned off here, Add gets
    // the focus. The first button that takes it ends the search.
    updateCommands();
    for (ui::Control* c : {static_cast<ui::Control*>(&cmdZoom), static_cast<ui::Control*>(&cmdAddRecord)}) {
        if (!c->Enabled()) continue;
        try {
            programFocus(*c);
            return;
        } catch (const VbError&) {
        }
    }
}

void frmEmployersDE::cmdSaveRecord_Click() {
    // The state tells two kinds of failure apart. In Edit the row is still pending, and the focus
    // stays with the entry to be corrected; in another state the row is gone, and Close takes the
    // focus.
    const SaveResult r = saveRecord();
    updateCommands();
    if (r == SaveResult::Failed && state() != RecordState::Edit) {
        // A duplicate or a cancelled save discarded the row.
        try {
            programFocus(cmdClose);
        } catch (const VbError&) {
        }
    }
}

// ---------------------------------------------------------------------------
// Delete

void frmEmployersDE::cmdDeleteRecord_Click() {
    if (!confirmDelete()) return;
    // The database deletes the employer's employees and their W-2s with it.
    deleteRecord();
    // The delete may have taken the last employer, and with it the row that Zoom, Find and the
    // print launchers need.
    updateCommands();
}

// The screen keeps its state and the focus; the next employer is current.
void frmEmployersDE::recordDeleted() {}

// With the last employer gone the screen has no current row: only the
// commands that need none stay usable, Close as it was, and the focus stays.
// While other employers are left (a delete that found no current row), the
// screen keeps its state.
void frmEmployersDE::noRecordLeft() {
    if (!datEmployers.hasRecordset() || records().RecordCount() != 0) return;
    // setState sets the buttons for the empty state, so the setting of Close is saved before it
    // and put back after. Close may be off because cmdPrint_Click turned it off for the listing.
    const bool closeOn = cmdClose.isEnabled();
    setState(RecordState::Empty);
    cmdClose.setEnabled(closeOn);
}

// A delete that failed may still have left no employer (another user deleted
// the last one first): the same as above.
void frmEmployersDE::deleteFailed(const VbError&) { noRecordLeft(); }

// ---------------------------------------------------------------------------
// Find and List Records

void frmEmployersDE::cmdFind_Click() {
    if (hasCurrentEmployer()) findRecord();
}

void frmEmployersDE::cmdListRecords_Click() { listRecords(); }

// ---------------------------------------------------------------------------
// Zoom: the employees of the current employer

void frmEmployersDE::cmdZoom_Click() {
    try {
        if (!hasCurrentEmployer()) return;
        // Read before the zoom and passed as the query's one parameter, as a long number, so the
        // SQL text stays the same for each employer.
        const Value employerNo = records().value(QStringLiteral("EmployerNo"));
        // The employee screen loaded just now has read the current employer's
        // employees in name order: they are read once. One loaded before is
        // pointed at them afresh.
        const Zoomed employees =
            zoomTo(screens::frmEmployeesDE, {employeesOfEmployerSql(), {Value(employerNo.toLong())}, true});
        // Done if no employee screen came up or if it has employees to show. What remains is an
        // employer without employees, for whom the user is asked whether to enter one.
        if (!employees.screen || employees.withRecords) return;

        QString name;
        // The header of the employee screen is asked first, then the current row. Trimming matters
        // to the test, since a field of blanks would otherwise pass for a name.
        if (auto* shown = ui::Forms::find<frmEmployeesDE>()) name = vb::Trim(shown->headerEmployerName());
        if (name.isEmpty()) name = vb::Trim(records().value(QStringLiteral("EmployerName1")).toString());
        if (!zoomAnyway(*employees.screen, name + QStringLiteral(" has no employees yet. Do you want to enter one now?"),
                        QStringLiteral("Employee Form")))
            return;
        employees.target->zoomedWithoutRecords();
    } catch (const VbError& e) {
        showUnexpected(e, QStringLiteral("Employee Form"));
    }
}

// ---------------------------------------------------------------------------
// Launchers

void frmEmployersDE::cmdPrint_Click() {
    // Close stays off until the listing's Close or a Save turns it on again.
    ui::Form* listing = ui::Forms::getByName(screens::frmPrintLists);
    // Tested before Close is turned off, so that Close stays usable when there is no listing to
    // open.
    if (!listing) return;
    cmdClose.setEnabled(false);
    listing->Show();
}

void frmEmployersDE::Command1_Click() {
    if (ui::Form* efile = ui::Forms::getByName(screens::Magnet1W2)) efile->Show();
}

// Shows the print screen first and then fills its two data controls, one with the employer's
// employees and one with the W-2s. Both sets are walked to the end and put back on their first
// row. An error ends in a message and unloads the print screen, so that it does not stay open half
// filled.
void frmEmployersDE::cmdPrintW2_Click() {
    const QString screen = screens::frmPrintAllW2;
    const QString title = QStringLiteral("Print Form W-2");
    if (!ui::Forms::hasFactory(screen)) return;
    try {
        ui::Form* print = ui::Forms::getByName(screen);
        print->Show();
        // The cast gives access to the two data controls. A form of another kind raises
        // ObjectRequired, which the catch below reports.
        auto* form = dynamic_cast<EmployerPrintForm*>(print);
        if (!form) VbError::raise(err::ObjectRequired, screen);
        ui::DataControl* data1 = &form->employeeRecords();
        ui::DataControl* data2 = &form->w2Records();

        // The employer's employees in name order, walked to the end and back.
        data1->setRecordSource(employeesOfEmployerSql(), {Value(records().value(QStringLiteral("EmployerNo")).toLong())});
        data1->Refresh();
        auto& employees = data1->Recordset();
        // For an employer without employees this raises NoCurrentRecord, and the W-2 query is not
        // run. With employees but no W-2s, the MoveFirst on the second set leads to the same
        // message.
        employees.MoveFirst();
        // Row 32767 still passes and row 32768 raises the overflow. The walk ends past the last
        // row, so MoveFirst must follow it.
        for (int walked = 0; !employees.Eof(); employees.MoveNext())
            if (++walked > MaxW2Count) VbError::raise(err::Overflow, QStringLiteral("cmdPrintW2"));
        employees.MoveFirst();

        // The employer's W-2s grouped by employee, counted.
        data2->setRecordSource(w2DollarsOfEmployerSql(), {Value(records().value(QStringLiteral("EmployerNo")).toLong())});
        data2->Refresh();
        auto& w2s = data2->Recordset();
        w2s.MoveFirst();
        int count = 0;
        for (; !w2s.Eof(); w2s.MoveNext())
            if (++count > MaxW2Count) VbError::raise(err::Overflow, QStringLiteral("cmdPrintW2"));
        ui::MsgBox(QStringLiteral("This Employer has %1 W-2(s) to be printed.").arg(count), ui::mb::OKOnly, title);
        w2s.MoveFirst();
    } catch (const VbError& e) {
        // NoCurrentRecord is the expected case, where one of the queries found nothing. For other
        // errors the description and source go in through one arg call, so that a percent sign and
        // digit in the description are not taken for a placeholder.
        if (e.number() == err::NoCurrentRecord)
            ui::MsgBox(QStringLiteral("There are no W-2 records to be printed for this employer at this time. Employee "
                                      "dollar amounts have not yet been entered."),
                       ui::mb::OKOnly | ui::mb::Exclamation, title);
        else
            ui::MsgBox(QStringLiteral("Error # %1 %2  in %3").arg(e.number()).arg(e.description(), e.source()),
                       ui::mb::OKOnly, title);
        // The lookup may give null, since the error can come before the screen was loaded.
        if (ui::Form* print = ui::Forms::findByName(screen)) print->Unload();
    }
}

// ---------------------------------------------------------------------------
// Close

void frmEmployersDE::cmdClose_Click() {
    // A refused unload returns false; this screen then stays and the menu is not shown. Use no
    // members after this line, as the screen may be gone.
    if (!Unload()) return;
    if (ui::Form* menu = ui::Forms::getByName(screens::frmW2MainScreen)) menu->Show();
}

// Has to run before the screen is first asked for by name. The factory builds a new screen each
// time it is called, not at registration.
void registerEmployerScreen() {
    ui::Forms::registerFactory(screens::frmEmployersDE, [] { return new frmEmployersDE(); });
}

}  // namespace tw::w2
