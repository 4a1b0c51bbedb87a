/*
 * Runs the screen that gathers the choices for a 1099 filing and hands them to the filing run. The
 * constructor sets up masks, captions and click handlers; Form_Load then fills in the saved
 * transmitter lines, the default choices and the payer list. Payers move between two lists, and
 * the keys in the right-hand one become the payers of the request. Command2_Click copies the
 * screen into a FilingRequest, runs it and puts the focus where the result asks; Command1_Click
 * saves the four transmitter lines and closes. The number of the last known transmitter row
 * outlives the payer screen, so a run still works after that screen is closed.
 */
#include "f1099/efile/Magnet1.h"

#include "f1099/efile/FilingRun1099.h"
#include "f1099/records/CurrentRecords.h"
#include "f1099/registry/FormTypes.h"
#include "filing/KeyedLists.h"
#include "filing/OutputFolder.h"
#include "platform/core/FileMode.h"
#include "platform/core/Paths.h"
#include "platform/core/VbError.h"
#include "platform/print/Printer.h"
#include "platform/ui/Dialogs.h"
#include "shell/ScreenNames.h"
#include "platform/core/TaxYear.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <stdexcept>
#include <string>
#include <utility>

namespace tw::f1099 {

namespace {

// Saving the settings and starting a run both read the masked fields through this, so the two take
// the same form of the text.
QString typed(const ui::MaskedEdit& f) { return f.ClipText(); }

// The form type options by their numbers (Option<n>); which form type each
// files, and its caption, the registry says (FormType::filingOption).
struct FormOption {
    // Compared with FormType::filingOption. There 0 means the form type is not offered here, so no
    // row may use 0.
    int number;
    ui::OptionButton Magnet1::*option;
};
// The numbers jump from 8 to 17 because Option9 to Option16 are the screen's other choices. Member
// pointers let one constant table serve every instance of the screen. A form type whose
// filingOption has no row here makes formOption() throw, already in the constructor.
constexpr FormOption kFormOptions[] = {
    {1, &Magnet1::Option1},   {2, &Magnet1::Option2},   {3, &Magnet1::Option3},   {4, &Magnet1::Option4},
    {5, &Magnet1::Option5},   {6, &Magnet1::Option6},   {7, &Magnet1::Option7},   {8, &Magnet1::Option8},
    {17, &Magnet1::Option17}, {18, &Magnet1::Option18}, {19, &Magnet1::Option19}, {20, &Magnet1::Option20},
    {21, &Magnet1::Option21},
};

}  // namespace

QString transmitterSettingsFileName() { return QStringLiteral("1099Input.txt"); }

// The position of a line decides its meaning, so the order must match the one Command1_Click
// writes. A file of two lines fills the TIN and the contact name and leaves the telephone and
// e-mail empty; lines past the fourth are ignored.
std::array<QString, 4> readTransmitterSettings(QString* refusal) {
    std::array<QString, 4> lines;
    const QString path = Paths::inCurrentFolder(transmitterSettingsFileName());
    const std::optional<QList<QByteArray>> read = readSettingsLines(path, refusal);
    // `read` is tested first because there may be no list at all. Latin-1 maps each byte to one
    // character, the counterpart of toLatin1() in the writer, and the carriage return of the
    // written line ends is dropped so that it does not reach a field.
    for (size_t i = 0; read && i < lines.size() && qsizetype(i) < read->size(); ++i)
        lines[i] = QString::fromLatin1(read->at(qsizetype(i))).remove(QLatin1Char('\r'));
    return lines;
}

OwnFileWrite writeTransmitterSettings(const std::array<QString, 4>& lines, int* why) {
    QByteArray bytes;
    // An empty entry still writes its line end. Without it a blank contact name would move the
    // telephone up into the name's place at the next reading.
    for (const QString& line : lines) bytes += line.toLatin1() + "\r\n";
    return writeOwnFile(Paths::inCurrentFolder(transmitterSettingsFileName()), bytes, why);
}

Magnet1::Magnet1() : ui::Form(screens::Magnet1) {
    setCaption(QStringLiteral("Electronic Filing Preparation for Selected Payers"));
    setBackColor(0x00808000);  // its own colour; no colour setting applies
    struct FieldSetup {
        ui::MaskedEdit* field;
        QString mask;
        QString tip;
    };
    const FieldSetup fields[] = {
        {&mskTransTaxId, QStringLiteral("#########"),
         QStringLiteral("Enter the Transmitter's 9 digit Tax Id Number. This may or may not be the same as the Payer's Tax "
                        "Id.")},
        {&mskNameofContact, ui::upperMask(40), QString()},
        {&mskContactPhone, QStringLiteral("999-999-9999 Ext: 99999"), QString()},
        {&mskContactEmailAddress, ui::upperMask(35), QStringLiteral("Enter the contact's email address if available.")},
        {&mskReplacementCode, ui::upperMask(2),
         QStringLiteral("Enter the alpha/numeric replacement code from the Media Tracking Slip (Form 9267)")},
        {&mskTransMediaNumber, QStringLiteral("######"),
         QStringLiteral("Enter the number used to identify a particular piece of magnetic media.")},
        {&mskElectronicFileName, ui::upperMask(15),
         QStringLiteral("Enter the ORIGINAL or CORRECTION electronic filename assigned by the IRS electronic FIRE system.")},
        {&mskOutputDrive, QString(),
         QStringLiteral("Specify the Drive and folder for the output file. The default is the current folder.")},
    };
    // An empty mask is set as well, which is how the output folder becomes free text; an empty tip
    // is passed over.
    for (const FieldSetup& f : fields) {
        f.field->setMask(f.mask);
        f.field->setPromptChar(QStringLiteral("_"));
        if (!f.tip.isEmpty()) f.field->setToolTipText(f.tip);
        ui::highlightWithFocus(*f.field);
    }
    // A folder is free text that keeps its letter case.
    // Longer than the system takes for a path, so that a folder text too long
    // is refused rather than cut.
    mskOutputDrive.setMaxLength(4096);
    // Form_Load picks index 0, so the first year of this list is the one the screen starts with.
    for (const QString& year : taxYearAndEarlier(4)) Combo1.AddItem(year);
    ui::highlightFaceWithFocus(Combo1);
    List1.setToolTipText(QStringLiteral("Click on a Payer, then click on Select to select this Payer."));
    List2.setToolTipText(QStringLiteral("Click on a Payer, then click on < Remove to remove this Payer from the selection."));
    Command1.setToolTipText(QStringLiteral("Click to close this screen and return to the Payer's screen"));
    // The captions come from the registry, so the button text and the form code that
    // chosenFormCode() returns stem from the same entry.
    for (const FormType& t : formTypes())
        if (t.filingOption) formOption(t.filingOption).setText(QString::fromLatin1(t.filingCaption));

    // Only choices that change other fields at once need a handler. Original or corrected and test
    // or real have none: their values are read when the run starts.
    Option11.Click = [this] { Option11_Click(); };
    Option12.Click = [this] { Option12_Click(); };
    Option15.Click = [this] { Option15_Click(); };
    Option16.Click = [this] { Option16_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    for (ui::DataControl* d : {&datPayers, &datPayees, &datDollars}) d->setVisible(false);
    layOut();
}

void Magnet1::layOut() {
    auto* types = new QGridLayout(&Frame1);
    // The grid follows the screen's reading order, not the option numbers; a null pointer leaves
    // its cell empty.
    ui::OptionButton* rows[3][5] = {{&Option1, &Option17, &Option2, &Option18, nullptr},
                                    {&Option3, &Option4, &Option5, &Option21, nullptr},
                                    {&Option19, &Option6, &Option7, &Option8, &Option20}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            if (rows[r][c]) types->addWidget(rows[r][c], r, c);

    // The stretch at the end takes up spare height, so the fields stay together at the top of
    // their frame.
    auto column = [](QWidget* frame, std::initializer_list<QWidget*> ws) {
        auto* v = new QVBoxLayout(frame);
        for (QWidget* w : ws) v->addWidget(w);
        v->addStretch();
    };
    column(&Frame2, {&Option9, &Option10});
    column(&Frame3, {&Option14, &Option13});
    column(&Frame4, {&Option11, &Option12, &Label1, &mskReplacementCode});
    column(&Frame5, {&mskTransTaxId});
    column(&Frame6, {&mskNameofContact, &mskContactPhone, &mskContactEmailAddress});
    column(&Frame7, {&Option15, &Label2, &mskTransMediaNumber, &Option16, &Label3, &mskElectronicFileName});
    column(&Frame8, {&mskOutputDrive});
    column(&Frame9, {&Combo1});

    auto* left = new QVBoxLayout;
    left->addWidget(&Frame2);
    left->addWidget(&Frame4);
    auto* middle = new QVBoxLayout;
    middle->addWidget(&Frame3);
    middle->addWidget(&Frame5);
    middle->addWidget(&Frame6);
    auto* leftPart = new QVBoxLayout;
    leftPart->addWidget(&Frame1);
    auto* below = new QHBoxLayout;
    below->addLayout(left);
    below->addLayout(middle);
    leftPart->addLayout(below);
    auto* right = new QVBoxLayout;
    right->addWidget(&Frame7);
    right->addWidget(&Frame8);
    right->addWidget(&Frame9);
    auto* commands = new QHBoxLayout;
    commands->addWidget(&Command2);
    commands->addWidget(&Command1);
    right->addLayout(commands);
    auto* upper = new QHBoxLayout;
    upper->addLayout(leftPart, 2);
    upper->addLayout(right, 1);

    auto* lists = new QGridLayout(&Frame10);
    lists->addWidget(&Label4, 0, 0);
    lists->addWidget(&Label5, 0, 2);
    lists->addWidget(&Label6, 1, 2);
    // Spans rows 1 and 2, so the left list stands beside both the heading and the list of the
    // chosen payers.
    lists->addWidget(&List1, 1, 0, 2, 1);
    auto* buttons = new QVBoxLayout;
    for (QWidget* b : {static_cast<QWidget*>(&Command4), static_cast<QWidget*>(&Command3),
                       static_cast<QWidget*>(&Command5), static_cast<QWidget*>(&Command6)})
        buttons->addWidget(b);
    buttons->addStretch();
    lists->addLayout(buttons, 2, 1);
    lists->addWidget(&List2, 2, 2);

    auto* page = new QVBoxLayout(this);
    page->addLayout(upper);
    // The stretch factor gives extra window height to the payer lists rather than to the choices
    // above.
    page->addWidget(&Frame10, 1);
}

// Defaults are set before the database is read, because both early returns below must leave a
// usable screen behind.
void Magnet1::Form_Load() {
    setWindowState(WindowState::Maximized);
    // Remembers the row while the payer screen is open. With no payer screen the number stays as
    // it is, 0 on a new screen.
    if (auto* payerScreen = ui::Forms::find<TransmitterScreen>())
        transmitterPayerNo_ = payerScreen->shownTransmitter().payerNo;
    QString refusal;
    const std::array<QString, 4> settings = readTransmitterSettings(&refusal);
    if (!refusal.isEmpty())
        ui::MsgBox(refusal + QStringLiteral(" The screen starts without the saved transmitter information."),
                   ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("1099 Electronic Preparation"));
    // No form type is preselected, so chosenFormCode() returns an empty code until the user picks
    // one.
    for (const FormOption& o : kFormOptions) (this->*o.option).setValue(false);
    Option9.setValue(true);
    Option11.setValue(true);
    Option11_Click();
    Option14.setValue(true);
    Option16.setValue(true);
    // Option11 is already set here, so the handler sees an original filing and does not open the
    // file name field.
    Option16_Click();
    mskElectronicFileName.setEnabled(false);
    mskReplacementCode.setEnabled(false);
    mskTransMediaNumber.setEnabled(true);
    mskContactPhone.setText(settings[2]);
    mskContactEmailAddress.setText(settings[3]);
    mskNameofContact.setText(settings[1]);
    mskTransTaxId.setText(settings[0]);
    mskOutputDrive.setText(filing::currentFolderText());
    Combo1.setListIndex(0);

    const QString database = Paths::inProgramFolder(QStringLiteral("db1099.mdb"));
    for (ui::DataControl* d : {&datPayers, &datPayees, &datDollars}) d->setDatabaseName(database);
    datPayees.setRecordSource(QStringLiteral("Payees"));
    datDollars.setRecordSource(QStringLiteral("Dollars"));
    try {
        datPayers.setRecordSource(QStringLiteral("SELECT * FROM [Payers]"));
        datPayers.Refresh();
        db::Recordset& rs = datPayers.Recordset();
        if (rs.Eof()) return;  // no payers: the list stays empty, without the hint
        // The payer number goes in as the entry's key besides its text; chosenPayers() later reads
        // the keys back, so the text may change its format freely.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            filing::addKeyedEntry(List1, filing::filerEntry(rs.value("PayerNo").toLong(), rs.value("PayerName1").toString()),
                                  rs.value("PayerNo").toLong());
    } catch (const tw::VbError&) {
        return;  // a database that cannot be read ends the load without a message
    }
    ui::MsgBox(QStringLiteral("Hint: Complete items (1) through (10) before clicking on Prepare Electronic Filing"));
}

void Magnet1::Option11_Click() {
    mskReplacementCode.setText(QString());
    mskReplacementCode.setEnabled(false);
}

void Magnet1::Option12_Click() {
    mskReplacementCode.setEnabled(true);
    // The focus is moved only on a screen that is showing, so the handler can also run while the
    // form is still being set up.
    if (isVisible()) mskReplacementCode.SetFocus();
}

void Magnet1::Option15_Click() {
    mskElectronicFileName.setText(QString());
    mskElectronicFileName.setEnabled(false);
    mskTransMediaNumber.setEnabled(true);
}

void Magnet1::Option16_Click() {
    // The file name belongs to a replacement filing, so for an original one the field is not
    // opened.
    if (Option12.Value()) {
        mskElectronicFileName.setEnabled(true);
        if (isVisible()) mskElectronicFileName.SetFocus();
    }
    mskTransMediaNumber.setText(QString());
    mskTransMediaNumber.setEnabled(false);
}

void Magnet1::Command3_Click() {
    filing::moveChosenEntry(List1, List2, QStringLiteral("Please select a Payer. Then click on Select."));
}
void Magnet1::Command4_Click() { filing::moveAllEntries(List1, List2); }
void Magnet1::Command5_Click() {
    filing::moveChosenEntry(List2, List1, QStringLiteral("Please select a Payer to be removed. Then click on Remove."));
}
void Magnet1::Command6_Click() { filing::moveAllEntries(List2, List1); }

// Goes through the registry rather than the option table, since the code stands there; form types
// without an option are skipped before formOption() could throw for them.
QString Magnet1::chosenFormCode() const {
    for (const FormType& t : formTypes())
        if (t.filingOption && formOption(t.filingOption).Value()) return QString::fromLatin1(t.code);
    return QString();
}

ui::OptionButton& Magnet1::formOption(int number) {
    // Casting const away is sound because this overload runs only on a non-const screen, so the
    // option found is not const either. The search itself is written once, below.
    return const_cast<ui::OptionButton&>(std::as_const(*this).formOption(number));
}

const ui::OptionButton& Magnet1::formOption(int number) const {
    for (const FormOption& o : kFormOptions)
        if (o.number == number) return this->*o.option;
    // A missing number is a mismatch between the registry and kFormOptions, not something a user
    // can cause, hence a logic_error.
    throw std::logic_error("the filing screen has no form type option " + std::to_string(number));
}

// The keys come in the order of the right-hand list; with nothing chosen the result is empty.
std::vector<qint64> Magnet1::chosenPayers() const {
    std::vector<qint64> keys;
    for (int i = 0; i < List2.ListCount(); ++i) keys.push_back(filing::entryKey(List2, i));
    return keys;
}

// The fields are read and saved before Unload(). A failed save is reported with its reason but
// does not keep the screen open.
void Magnet1::Command1_Click() {
    int why = 0;
    const OwnFileWrite written = writeTransmitterSettings(
        {typed(mskTransTaxId), typed(mskNameofContact), typed(mskContactPhone), typed(mskContactEmailAddress)}, &why);
    if (written != OwnFileWrite::Written)
        ui::MsgBox(ownFileNotSavedText(written, QStringLiteral("transmitter information"),
                                       Paths::inCurrentFolder(transmitterSettingsFileName()), why),
                   ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("1099 Electronic Preparation"));
    Unload();
}

void Magnet1::Command2_Click() {
    efile::FilingRequest r;
    // The state fields of the run values are not touched here, so they keep their defaults, which
    // stand for a federal filing.
    efile::RunValues& v = r.values;
    v.formCode = chosenFormCode();
    v.paymentYear = Combo1.Text();
    v.testFiling = Option13.Value();
    v.correctedForms = Option10.Value();
    v.transmitterTin = typed(mskTransTaxId);
    v.contactName = typed(mskNameofContact);
    v.contactPhone = typed(mskContactPhone);
    v.contactEmail = typed(mskContactEmailAddress);
    v.mediaNumber = typed(mskTransMediaNumber);
    v.electronicFileName = typed(mskElectronicFileName);
    // The transmitter data of the payer screen's current row; with the payer
    // screen closed, those kept in the row this screen filed for last.
    auto* payerScreen = ui::Forms::find<TransmitterScreen>();
    if (payerScreen) {
        v.transmitter = payerScreen->shownTransmitter();
        // A payer number of 0 does not overwrite the remembered one. If the screen opened over
        // payer 12 and a run was made over payer 15, a later run without the payer screen asks for
        // the data of 15.
        if (v.transmitter.payerNo) transmitterPayerNo_ = v.transmitter.payerNo;
    } else {
        r.storedTransmitterOf = transmitterPayerNo_;
    }
    r.magneticDisk = Option15.Value();
    r.outputFolder = mskOutputDrive.text();
    r.payers = chosenPayers();

    print::Printer printer;
    printer.setDocumentTitle(QStringLiteral("Payer's Summary of Information Returns"));
    const efile::FilingResult result = efile::runFiling(r, Paths::inProgramFolder(QStringLiteral("db1099.mdb")), printer);
    // Shows the folder the run reports, so the next run starts from it; an empty result leaves the
    // typed text alone.
    if (!result.outputFolder.isEmpty()) mskOutputDrive.setText(result.outputFolder);
    ui::Control* focus = nullptr;
    switch (result.focus) {
    case efile::RunFocus::PayerEdit:
        // The transmitter data are the payer screen's: the user edits them there.
        Unload();
        // The pointer is a local copy, so nothing of this screen is used after Unload(). When the
        // payer screen was not open there is nothing to focus.
        if (payerScreen) payerScreen->focusEdit();
        return;
    case efile::RunFocus::TransmitterTin: focus = &mskTransTaxId; break;
    case efile::RunFocus::PaymentYear: focus = &Combo1; break;
    case efile::RunFocus::MediaNumber: focus = &mskTransMediaNumber; break;
    case efile::RunFocus::ContactName: focus = &mskNameofContact; break;
    case efile::RunFocus::ContactPhone: focus = &mskContactPhone; break;
    case efile::RunFocus::OutputFolder: focus = &mskOutputDrive; break;
    case efile::RunFocus::Close: focus = &Command1; break;
    case efile::RunFocus::None: break;
    }
    // The wanted field may be disabled by the current choices, as the media number is after
    // choosing electronic filing; the focus then stays where it is.
    if (focus && focus->widget()->isEnabled()) focus->SetFocus();
}

void registerMagnet1() {
    // The factory builds a new screen at each call, so choices not kept in the settings file begin
    // again from the defaults of Form_Load.
    ui::Forms::registerFactory(screens::Magnet1, [] { return new Magnet1(); });
}

}  // namespace tw::f1099
