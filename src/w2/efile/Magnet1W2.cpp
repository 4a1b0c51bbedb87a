/*
 * Runs the screen on which a user enters submitter details, picks employers and starts a W-2
 * filing run. The constructor sets up and lays out the controls; Form_Load then fills them from
 * the settings file and the employer table. Employers move between List1, those available, and
 * List2, those chosen, each entry carrying its employer number as a key. cmdPrepare_Click gathers
 * the fields and the keys of List2 into a request for runFiling and shows where the result wants
 * the focus. cmdClose_Click writes the submitter fields back to the settings file before
 * unloading.
 */
#include "Magnet1W2.h"

#include "filing/KeyedLists.h"
#include "filing/OutputFolder.h"
#include "filing/VendorCode.h"
#include "platform/core/Paths.h"
#include "platform/core/VbError.h"
#include "platform/print/Printer.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Fonts.h"
#include "shell/ScreenNames.h"
#include "w2/efile/FilingRun.h"
#include "platform/core/TaxYear.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tw::w2 {

using efile::SubmitterKind;
using efile::SubmitterSettings;

namespace {

// The value a character field holds: what was typed, without prompt
// characters or mask literals.
QString typed(const ui::MaskedEdit& f) { return f.ClipText(); }

// A telephone field as it shows its number; empty when nothing was typed.
QString shownPhone(const ui::MaskedEdit& f) { return f.isEmpty() ? QString() : f.TextWithBlanks(); }

}  // namespace

// Touches neither the settings file nor the database; both wait for Form_Load, which also replaces
// the caption set here.
Magnet1W2::Magnet1W2() : ui::Form(screens::Magnet1W2) {
    setCaption(QStringLiteral("Electronic File Preparation for Selected Employers"));

    struct FieldSetup {
        ui::MaskedEdit* field;
        QString mask;
        QString tip;
    };
    // One row per entry field, applied by the loop below. The widths given for the three foreign
    // fields (23, 15 and 2) are repeated as blank counts in Option1_Click, and the 6 of the
    // resubmission code in Option10_Click, so change them together.
    const FieldSetup fields[] = {
        {&mskSubmitterName, ui::upperMask(57), QStringLiteral("Enter the Transmitter's/Submitter's Organization Name")},
        {&mskSubmitterEIN, QStringLiteral("#########"), QStringLiteral("Enter the Submitter's nine digit EIN.")},
        {&mskSubmitterSuite, ui::upperMask(22), QString()},
        {&mskSubmitterAddress, ui::upperMask(22), QString()},
        {&mskSubmitterCity, ui::upperMask(22), QString()},
        {&mskState, ui::upperMask(2), QString()},
        {&mskZipCode, QStringLiteral("#####"), QStringLiteral("Enter Submitter's Zip Code")},
        {&mskZipExtension, QStringLiteral("####"),
         QStringLiteral("Enter Submitter's Zip Code Extension (+ Four), if applicable")},
        {&mskForeignProvince, ui::upperMask(23), QString()},
        {&mskForeignPostalCode, ui::upperMask(15), QString()},
        {&mskForeignCountryCode, ui::upperMask(2), QString()},
        {&mskSubmitterPIN, ui::upperMask(8),
         QStringLiteral("Enter the 8 character alphanumeric PIN of the individual certifying the accuracy of the "
                        "information.")},
        {&mskContactName, ui::upperMask(27), QString()},
        {&mskContactPhone, QStringLiteral("(999)999-9999"), QString()},
        {&mskContactFax, QStringLiteral("(999)999-9999"), QString()},
        {&mskContactEmail, QString(40, QLatin1Char('C')), QStringLiteral("Enter the contact's email address")},
        {&mskResubCode, ui::upperMask(6), QString()},
        {&mskOutputDrive, QString(),
         QStringLiteral("Specify the location for the output file. The default is the current folder.")},
    };
    for (const FieldSetup& f : fields) {
        f.field->setMask(f.mask);
        f.field->setPromptChar(QStringLiteral("_"));
        // A field without a tip in the table is left without one.
        if (!f.tip.isEmpty()) f.field->setToolTipText(f.tip);
        ui::highlightWithFocus(*f.field);
    }
    // A folder is free text that keeps its letter case (most systems tell
    // "efile" from "EFILE"), as long as a path may be.
    // Longer than the system takes for a path, so that a folder text too long
    // is refused rather than cut.
    mskOutputDrive.setMaxLength(4096);
    // The PIN shows a placeholder for each character typed, never the PIN.
    mskSubmitterPIN.setPasswordChar(QStringLiteral("*"));

    for (const QString& year : taxYearAndEarlier(3)) Combo1.AddItem(year);
    // Chooses the first year listed, so the request has a tax year even if the user never opens
    // the list.
    Combo1.setListIndex(0);
    ui::highlightFaceWithFocus(Combo1);

    List1.setToolTipText(
        QStringLiteral("Click on a Employer, then click on Select to select this Employer for electronic filing."));
    List2.setToolTipText(
        QStringLiteral("Click on an Employer, then click on < Remove to remove this Employer from the selection."));

    // The data controls serve only as database access and are never shown to the user.
    for (ui::DataControl* d : {&datEmployers, &datEmployees, &datDollars}) d->setVisible(false);

    // The options that enable or clear other fields have handlers. Option3 to Option9 need none:
    // their values are read when the settings or the request are built.
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option10.Click = [this] { Option10_Click(); };
    Option11.Click = [this] { Option11_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    cmdPrepare.Click = [this] { cmdPrepare_Click(); };
    cmdClose.Click = [this] { cmdClose_Click(); };

    layOut();
}

namespace {

// A label at the right of its cell and its field (and a second one beside
// it) as wide as the characters they take.
void labelled(QGridLayout* g, int row, int col, ui::Label& label, QWidget* field, int chars, QWidget* beside = nullptr,
              int besideChars = 0) {
    // The label takes column col and the field column col + 1, so one call uses two grid columns.
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(&label, row, col);
    auto* h = new QHBoxLayout;
    h->setSpacing(6);
    const QFontMetrics fm(field->font());
    // Three quarters of the width of that many W's, plus 16 pixels. The multiplication comes
    // before the integer division: with a W of 12 pixels, 22 characters give 264 * 3 / 4 + 16 =
    // 214.
    field->setFixedWidth(fm.horizontalAdvance(QString(chars, QLatin1Char('W'))) * 3 / 4 + 16);
    h->addWidget(field);
    if (beside) {
        beside->setFixedWidth(fm.horizontalAdvance(QString(besideChars, QLatin1Char('W'))) * 3 / 4 + 16);
        h->addWidget(beside);
    }
    // The stretch takes up spare width, so the field keeps its fixed size and stays next to its
    // label.
    h->addStretch();
    // The grid takes ownership of the row's layout here; until then it has no parent.
    g->addLayout(h, row, col + 1);
}

}  // namespace

// Stacks the submitter frame, the middle row, the lists and the buttons from top to bottom.
void Magnet1W2::layOut() {
    layOutSubmitter();
    auto* commands = new QHBoxLayout;
    commands->addStretch();
    cmdPrepare.setMinimumWidth(240);
    cmdClose.setMinimumWidth(240);
    commands->addWidget(&cmdPrepare);
    commands->addWidget(&cmdClose);
    commands->addStretch();

    // Passing `this` installs the layout on the form, so the frames added to it become the form's
    // children.
    auto* page = new QVBoxLayout(this);
    page->addWidget(&Frame1);
    page->addLayout(layOutMiddle());
    layOutLists();
    // The stretch of 1 gives spare height to the employer lists.
    page->addWidget(&Frame5, 1);
    page->addLayout(commands);
}

// The submitter's fields, the contact and employment kind choices.
void Magnet1W2::layOutSubmitter() {
    // Has no parent until it is added to Frame1's layout at the end of this method.
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(4);
    labelled(g, 0, 0, Label1, &mskSubmitterName, 40);
    labelled(g, 1, 0, Label2, &mskSubmitterEIN, 9);
    labelled(g, 2, 0, Label3, &mskSubmitterSuite, 22);
    labelled(g, 3, 0, Label4, &mskSubmitterAddress, 22);
    labelled(g, 4, 0, Label5, &mskSubmitterCity, 22);
    labelled(g, 5, 0, Label6, &mskState, 2);
    labelled(g, 6, 0, Label7, &mskZipCode, 5, &mskZipExtension, 4);
    auto* address = new QHBoxLayout;
    address->addWidget(&Option1);
    address->addWidget(&Option2);
    address->addStretch();
    // The address choice takes the right-hand field column of row 0, so the labelled fields on
    // that side start at row 1.
    g->addLayout(address, 0, 3);
    labelled(g, 1, 2, Label8, &mskForeignProvince, 23);
    labelled(g, 2, 2, Label9, &mskForeignPostalCode, 15);
    labelled(g, 3, 2, Label10, &mskForeignCountryCode, 2);
    labelled(g, 4, 2, Label11, &mskSubmitterPIN, 8);
    labelled(g, 5, 2, Label12, &mskContactName, 27);
    labelled(g, 6, 2, Label13, &mskContactPhone, 13);
    labelled(g, 7, 2, Label14, &mskContactFax, 13);
    labelled(g, 8, 2, Label15, &mskContactEmail, 30);
    // The two field columns share spare width equally; the label columns keep to their contents.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    // A layout built on a frame makes the widgets added to it children of that frame. This keeps
    // the two delivery options in Frame6 apart from the five submitter kinds in Frame7.
    auto* contact = new QVBoxLayout(&Frame6);
    contact->addWidget(&Option3);
    contact->addWidget(&Option4);
    contact->addStretch();
    auto* kind = new QGridLayout(&Frame7);
    kind->addWidget(&Option5, 0, 0);
    kind->addWidget(&Option6, 0, 1);
    kind->addWidget(&Option7, 0, 2);
    kind->addWidget(&Option8, 1, 0);
    kind->addWidget(&Option9, 1, 1);
    auto* choices = new QHBoxLayout;
    choices->addWidget(&Frame6);
    choices->addWidget(&Frame7, 1);

    auto* submitter = new QVBoxLayout(&Frame1);
    submitter->addLayout(g);
    submitter->addLayout(choices);
}

// The resubmission, output folder and tax year frames side by side.
QBoxLayout* Magnet1W2::layOutMiddle() {
    auto* resub = new QGridLayout(&Frame2);
    // Spans both columns, because only the code's row below needs a label and a field side by
    // side.
    resub->addWidget(&Option10, 0, 0, 1, 2);
    resub->addWidget(&Option11, 1, 0, 1, 2);
    resub->addWidget(&Label16, 2, 0);
    mskResubCode.setFixedWidth(90);
    resub->addWidget(&mskResubCode, 2, 1);
    auto* output = new QVBoxLayout(&Frame3);
    output->addWidget(&mskOutputDrive);
    output->addStretch();
    auto* year = new QVBoxLayout(&Frame4);
    year->addWidget(&Combo1);
    year->addStretch();
    auto* middle = new QHBoxLayout;
    // Frame2 gets two shares of the spare width and Frame3 one; Frame4, with no stretch, stays
    // near its natural width.
    middle->addWidget(&Frame2, 2);
    middle->addWidget(&Frame3, 1);
    middle->addWidget(&Frame4);
    // Returned without a parent; layOut hands it to the page, which then owns it.
    return middle;
}

// The two employer lists with the move buttons between them.
void Magnet1W2::layOutLists() {
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    // The order on screen is not the numeric one: select all, select one, remove one, remove all,
    // as the handlers of these buttons show.
    for (ui::CommandButton* b : {&Command4, &Command3, &Command5, &Command6}) {
        b->setMinimumWidth(130);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto* lists = new QHBoxLayout(&Frame5);
    lists->addWidget(&List1, 1);
    lists->addLayout(buttons);
    lists->addWidget(&List2, 1);
    // A fixed-pitch font in both lists keeps characters at the same position in different entries
    // under one another.
    List1.setFont(ui::screenFont(QStringLiteral("Courier New"), 10));
    List2.setFont(ui::screenFont(QStringLiteral("Courier New"), 10));
}

QString Magnet1W2::employerEntry(qint64 employerNo, const QString& name) { return filing::filerEntry(employerNo, name); }

// Gives the employer number behind an entry, so no code has to take it out of the displayed text.
qint64 Magnet1W2::entryKey(const ui::ListBox& list, int index) { return filing::entryKey(list, index); }

// Settings come first and employers second, so the submitter fields are filled even when the
// database cannot be read or holds no employers. In both of those cases the method returns before
// the closing message.
void Magnet1W2::Form_Load() {
    setCaption(QStringLiteral("Electronic Filing Preparation for Selected Employers"));
    setWindowState(WindowState::Maximized);
    const QString database = Paths::inProgramFolder(QStringLiteral("zevudu.mdb"));
    // The database name has to be set before Refresh opens datEmployers below.
    for (ui::DataControl* d : {&datEmployers, &datEmployees, &datDollars}) d->setDatabaseName(database);
    datEmployers.setRecordSource(QStringLiteral("Employers"));
    datEmployees.setRecordSource(QStringLiteral("Employees"));
    datDollars.setRecordSource(QStringLiteral("W2Dollars"));

    // Without a settings file, or beyond the lines a short or damaged one
    // holds, the screen takes its defaults; the load goes on either way.
    QString refusal;
    // A file that is merely absent gives no lines and no refusal, so the screen starts silently. A
    // message appears only when refusal was filled.
    const auto lines = efile::readSettingsFileLines(Paths::inCurrentFolder(efile::settingsFileName()), &refusal);
    if (!refusal.isEmpty())
        ui::MsgBox(refusal + QStringLiteral(" The screen starts without the saved submitter information."),
                   ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Form W-2 Electronic Preparation"));
    // No file becomes an empty list, for which every line counts as missing. The defaults thus
    // come from the same path as a normal load: U.S. address, postal service, accounting firm.
    applySettings(efile::parseSettingsLines(lines.value_or(QStringList())));
    // The submission choice and the output folder are not in the settings file, so each load
    // starts with Option10 and the current folder.
    Option10.setValue(true);
    Option10_Click();
    mskOutputDrive.setText(filing::currentFolderText());

    // Reading is inside the try as well, so entries added before an error stay in List1.
    try {
        datEmployers.setRecordSource(QStringLiteral("SELECT * FROM [Employers]"));
        datEmployers.Refresh();
        db::Recordset& rs = datEmployers.Recordset();
        if (rs.Eof()) return;  // no employers: the list stays empty, without the message
        // The employer number is passed twice: once inside the displayed text and once as the key
        // that cmdPrepare_Click later collects.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            filing::addKeyedEntry(List1, employerEntry(rs.value("EmployerNo").toLong(), rs.value("EmployerName1").toString()),
                     rs.value("EmployerNo").toLong());
    } catch (const tw::VbError&) {
        return;  // a database that cannot be read ends the load without a message
    }
    ui::MsgBox(QStringLiteral("Please enter the Transmitter/Submitter information required by the Social Security "
                              "Administration in box (1) and then complete boxes (2) through (5)."),
               ui::mb::OKOnly, QStringLiteral("Form W-2 Electronic Preparation"));
}

// Reads the fields in the form the settings file keeps. The PIN field is deliberately not read, so
// s.pin stays empty.
SubmitterSettings Magnet1W2::settings() const {
    SubmitterSettings s;
    s.name = typed(mskSubmitterName);
    s.ein = typed(mskSubmitterEIN);
    s.usAddress = Option1.Value();
    s.suite = typed(mskSubmitterSuite);
    s.address = typed(mskSubmitterAddress);
    s.city = typed(mskSubmitterCity);
    s.state = typed(mskState);
    s.zipCode = typed(mskZipCode);
    s.zipExtension = typed(mskZipExtension);
    s.foreignProvince = typed(mskForeignProvince);
    s.foreignPostalCode = typed(mskForeignPostalCode);
    s.countryCode = typed(mskForeignCountryCode);
    s.contactName = typed(mskContactName);
    // Telephone numbers are stored as shown, punctuation included, unlike the other fields, and
    // applySettings puts that text back into the masked field.
    s.contactPhone = shownPhone(mskContactPhone);
    s.contactFax = shownPhone(mskContactFax);
    s.contactEmail = typed(mskContactEmail);
    s.viaEmail = Option3.Value();
    // The first option found on decides; if none of the first four is on, the kind is Other,
    // without Option9 being tested.
    s.kind = Option5.Value()   ? SubmitterKind::AccountingFirm
             : Option6.Value() ? SubmitterKind::SelfPreparer
             : Option7.Value() ? SubmitterKind::ServiceBureau
             : Option8.Value() ? SubmitterKind::ParentCompany
                               : SubmitterKind::Other;
    return s;
}

// The reverse of settings(), except that it also fills the PIN field from s.pin. As settings()
// leaves the PIN out, one that came from a file is gone from it after the next save.
void Magnet1W2::applySettings(const SubmitterSettings& s) {
    mskSubmitterName.setText(s.name);
    mskSubmitterEIN.setText(s.ein);
    mskSubmitterSuite.setText(s.suite);
    mskSubmitterAddress.setText(s.address);
    mskSubmitterCity.setText(s.city);
    mskState.setText(s.state);
    mskZipCode.setText(s.zipCode);
    mskZipExtension.setText(s.zipExtension);
    mskSubmitterPIN.setText(s.pin);
    mskContactName.setText(s.contactName);
    mskContactPhone.setText(s.contactPhone);
    mskContactFax.setText(s.contactFax);
    mskContactEmail.setText(s.contactEmail);
    // The handlers are called directly, so the foreign fields are enabled or cleared whether or
    // not setValue raises a click.
    if (s.usAddress) {
        Option1.setValue(true);
        Option1_Click();
    } else {
        Option2.setValue(true);
        Option2_Click();
        // Set after Option2_Click has enabled the fields. The U.S. branch needs no such lines,
        // because Option1_Click blanks them.
        mskForeignProvince.setText(s.foreignProvince);
        mskForeignPostalCode.setText(s.foreignPostalCode);
        mskForeignCountryCode.setText(s.countryCode);
    }
    (s.viaEmail ? Option3 : Option4).setValue(true);
    switch (s.kind) {
    case SubmitterKind::AccountingFirm: Option5.setValue(true); break;
    case SubmitterKind::SelfPreparer: Option6.setValue(true); break;
    case SubmitterKind::ServiceBureau: Option7.setValue(true); break;
    case SubmitterKind::ParentCompany: Option8.setValue(true); break;
    case SubmitterKind::Other: Option9.setValue(true); break;
    }
}

// Blanks the foreign fields as well as disabling them. settings() and cmdPrepare_Click read them
// whatever the address choice, so old text left here would go along with a U.S. address.
void Magnet1W2::Option1_Click() {
    mskForeignProvince.setText(QString(23, ' '));
    mskForeignPostalCode.setText(QString(15, ' '));
    mskForeignCountryCode.setText(QString(2, ' '));
    for (ui::MaskedEdit* f : {&mskForeignProvince, &mskForeignPostalCode, &mskForeignCountryCode}) f->setEnabled(false);
}

// Enables without restoring: foreign text cleared by an earlier change to a U.S. address has to be
// typed again.
void Magnet1W2::Option2_Click() {
    for (ui::MaskedEdit* f : {&mskForeignProvince, &mskForeignPostalCode, &mskForeignCountryCode}) f->setEnabled(true);
}

// The code is blanked because cmdPrepare_Click reads it even for a first submission.
void Magnet1W2::Option10_Click() {
    mskResubCode.setText(QString(6, ' '));
    mskResubCode.setEnabled(false);
}

void Magnet1W2::Option11_Click() {
    mskResubCode.setEnabled(true);
    // The focus moves only once the form is on screen.
    if (isVisible()) mskResubCode.SetFocus();
}

void Magnet1W2::Command3_Click() {
    // The text is the prompt for when no entry is chosen. Command5_Click makes the same call with
    // the lists swapped.
    filing::moveChosenEntry(List1, List2, QStringLiteral("Please select an Employer. Then click on Select."));
}

void Magnet1W2::Command4_Click() { filing::moveAllEntries(List1, List2); }

void Magnet1W2::Command5_Click() {
    filing::moveChosenEntry(List2, List1, QStringLiteral("Please select an Employer to be removed. Then click on Remove."));
}

// Swaps the lists of Command4_Click, so every chosen employer goes back to List1.
void Magnet1W2::Command6_Click() { filing::moveAllEntries(List2, List1); }

// Copies the screen into a FilingRequest, runs it and brings the outcome back to the screen.
// Nothing is checked here: the fields go to runFiling as they stand, and the result names the
// field to return to. The settings file is not written by this method.
void Magnet1W2::cmdPrepare_Click() {
    efile::FilingRequest r;
    efile::Submitter& s = r.submitter;
    s.ein = typed(mskSubmitterEIN);
    s.pin = typed(mskSubmitterPIN);
    s.softwareVendorCode = filing::SoftwareVendorCode();
    s.resubmission = Option11.Value();
    s.resubCode = typed(mskResubCode);
    s.name = typed(mskSubmitterName);
    // The names cross over here: the suite goes to locationAddress and the street address to
    // deliveryAddress.
    s.locationAddress = typed(mskSubmitterSuite);
    s.deliveryAddress = typed(mskSubmitterAddress);
    s.city = typed(mskSubmitterCity);
    s.state = typed(mskState);
    s.zip = typed(mskZipCode);
    s.zipExtension = typed(mskZipExtension);
    s.foreignProvince = typed(mskForeignProvince);
    s.foreignPostalCode = typed(mskForeignPostalCode);
    s.countryCode = typed(mskForeignCountryCode);
    s.contactName = typed(mskContactName);
    s.contactPhone = shownPhone(mskContactPhone);
    s.contactEmail = typed(mskContactEmail);
    // These codes are not the settings file's letters. A self-preparer is "L" here but "S" in the
    // file, and a service bureau is "S" here but "B" there, so settingsKindLetter cannot stand in
    // for this choice.
    s.preparerCode = Option5.Value()   ? QStringLiteral("A")
                     : Option6.Value() ? QStringLiteral("L")
                     : Option7.Value() ? QStringLiteral("S")
                     : Option8.Value() ? QStringLiteral("P")
                                       : QStringLiteral("O");
    // Both options are passed on separately; the summary page looks at the two together to choose
    // between Original and Replacement.
    r.firstSubmissionChosen = Option10.Value();
    r.resubmissionChosen = Option11.Value();
    r.taxYear = Combo1.Text();
    r.outputFolder = typed(mskOutputDrive);
    // Employers go into the request in the order List2 shows them; with an empty list the request
    // holds none.
    for (int i = 0; i < List2.ListCount(); ++i) r.employers.push_back(entryKey(List2, i));

    print::Printer printer;
    printer.setDocumentTitle(QStringLiteral("Summary of Form W-2 Information"));
    const efile::FilingResult result =
        efile::runFiling(r, Paths::inProgramFolder(QStringLiteral("zevudu.mdb")), printer);
    // An empty folder in the result leaves the user's entry untouched.
    if (!result.outputFolder.isEmpty()) mskOutputDrive.setText(result.outputFolder);
    ui::Control* focus = nullptr;
    switch (result.focus) {
    case efile::RunFocus::SubmitterEIN: focus = &mskSubmitterEIN; break;
    case efile::RunFocus::SubmitterPIN: focus = &mskSubmitterPIN; break;
    case efile::RunFocus::TaxYear: focus = &Combo1; break;
    case efile::RunFocus::ResubCode: focus = &mskResubCode; break;
    case efile::RunFocus::ContactName: focus = &mskContactName; break;
    case efile::RunFocus::ContactPhone: focus = &mskContactPhone; break;
    case efile::RunFocus::OutputFolder: focus = &mskOutputDrive; break;
    case efile::RunFocus::Close: focus = &cmdClose; break;
    case efile::RunFocus::None: break;
    }
    // The target may be disabled, as mskResubCode is while Option10 is chosen, so the focus moves
    // only to an enabled field on a visible form.
    if (focus && focus->widget()->isEnabled() && isVisible()) focus->SetFocus();
}

void Magnet1W2::cmdClose_Click() {
    const QString path = Paths::inCurrentFolder(efile::settingsFileName());
    int why = 0;
    const OwnFileWrite written = efile::writeSettingsFile(path, settings(), &why);
    // A failed save is reported but does not keep the form open; Unload follows either way and the
    // unsaved changes are lost.
    if (written != OwnFileWrite::Written)
        ui::MsgBox(ownFileNotSavedText(written, QStringLiteral("submitter information"), path, why),
                   ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Form W-2 Electronic Preparation"));
    Unload();
}

// Has to run before the screen is opened by its name. The factory makes a new form on each call
// and hands the pointer to its caller.
void registerMagnet1W2() {
    ui::Forms::registerFactory(screens::Magnet1W2, [] { return new Magnet1W2(); });
}

}  // namespace tw::w2
