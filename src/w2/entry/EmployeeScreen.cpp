/*
 * Lets the user browse, add, edit, delete and look up the employees of one employer, and go on
 * from an employee to the W-2 amounts. The constructor describes fields, columns, buttons and
 * handlers in one table for the RecordScreen base; Form_Load then points the data controls at the
 * database and reads the rows. The button handlers are thin: they prepare or tidy up around base
 * calls such as addRecord and saveRecord, while newRowDefaults, checkFields, afterSave and
 * reportError supply the employee-specific parts. A few members carry state between those steps:
 * the employer values for a new row, the last save error and a mark that the SSN was left by
 * Enter.
 */
#include "EmployeeScreen.h"

#include "w2/W2Boxes.h"
#include "EmployeeRules.h"
#include "platform/core/Paths.h"
#include "platform/ui/CommandRow.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"

#include <QEvent>
#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace tw::w2 {

namespace mb = ui::mb;
using shell::Handler;
using shell::RecordState;

namespace {

// The current row of the employer screen, or nullptr when that screen is not
// loaded or its record set is not open. Reading a column may still meet
// error 3021 when it has no current row.
db::Recordset* employerRecords() { return shell::openRowsOf<CurrentEmployer>(); }

}  // namespace

// Builds the screen without reading any data: the pick lists and the grid are attached to their
// data controls here, but the database name and the queries follow in Form_Load.
frmEmployeesDE::frmEmployeesDE() : RecordScreen(screens::frmEmployeesDE, shell::W2ColorFile) {
    setCaption(QStringLiteral("Employees"));

    datState.hide();
    datCountry.hide();
    // These two text boxes stay out of sight but are still bound to EmployerNo and EmployeeNo in
    // the table below, and txtEmployeeNo is named there as the key control, so they cannot be
    // dropped as unused.
    txtEmployerNo.hide();
    txtEmployeeNo.hide();
    // The pick lists show each code with its name and store the code.
    CSComboBox2.setRowSource(datState, QStringLiteral("Listed"), QStringLiteral("State"));
    // The numbering is easy to mix up: CSComboBox2 holds the United States state and CSComboBox1
    // the foreign country. The address switch and the Enter rules depend on that pairing.
    CSComboBox1.setRowSource(datCountry, QStringLiteral("Listed"), QStringLiteral("ForeignCountryCode"));
    VSFlexGrid1.hide();
    // The list works on the same data control as the entry fields, so choosing a row in it moves
    // the record being shown. That is why eventFilter has to guard it while a row is pending.
    VSFlexGrid1.bind(datEmployees);
    // While a row is pending, a click in the list closes it without leaving
    // the pending row.
    VSFlexGrid1.viewport()->installEventFilter(this);

    // These are designated initializers, so the entries must keep the order in which the wiring
    // structure declares its members; moving one out of order does not compile. A new entry field
    // needs its line in .fields or .bindings and its place in .chain, as well as a place in layOut
    // and in the enable lists of cmdAddNew_Click and zoomedWithoutRecords.
    wire({
        .navigator = &datEmployees,
        .navigatorCaption = QStringLiteral("Employees"),
        .reposition = handler(&frmEmployeesDE::datEmployees_Reposition),
        .add = &cmdAddNew,
        .save = &cmdSaveRecord,
        .close = &cmdClose,
        .commands = {
            {&cmdZoom, QStringLiteral("Click on Zoom to go to this Employee's Form W-2 dollar screen."),
             handler(&frmEmployeesDE::cmdZoom_Click), screens::frmW2DollarsDE},
            {&Command1, QStringLiteral("Click to show selection list of Employees in alphabetical order"),
             handler(&frmEmployeesDE::Command1_Click)},
            {&cmdAddNew, QStringLiteral("Click to add a new Employee record for the current Employer."),
             handler(&frmEmployeesDE::cmdAddNew_Click)},
            {&cmdDeleteRecord, QStringLiteral("Click to delete the current Employee record and his/her W-2 dollar records."),
             handler(&frmEmployeesDE::cmdDeleteRecord_Click)},
            {&cmdEditRecord, QStringLiteral("Click to Edit the current Employee record."),
             handler(&frmEmployeesDE::cmdEditRecord_Click)},
            {&cmdFind, QStringLiteral("Click to quickly Find an Employee."), handler(&frmEmployeesDE::cmdFind_Click)},
            {&cmdPrintEmployees, QStringLiteral("Click to print a listing of all Employees for the Employer."),
             handler(&frmEmployeesDE::cmdPrintEmployees_Click), screens::frmPrintEmployees},
            {&cmdSaveRecord, QStringLiteral("Click to SAVE this record after Adding or Editing information for this Employee."),
             handler(&frmEmployeesDE::cmdSaveRecord_Click)},
            {&cmdClose, QStringLiteral("Click to  Close this screen and  return to the Employer's screen."),
             handler(&frmEmployeesDE::cmdClose_Click)},
        },
        // The list of employees can be shown in every state.
        .enabledInEdit = {&Command1},
        .enabledWhenEmpty = {&Command1},
        .firstField = &MaskEdBox1,
        .counterTable = QStringLiteral("Employees_ID"),
        .keyControl = QStringLiteral("txtEmployeeNo"),
        .fields = {
            {&MaskEdBox1, ui::upperMask(15), QStringLiteral("FirstName"), QStringLiteral("Enter the employee's first name")},
            {&MaskEdBox2, ui::upperMask(15), QStringLiteral("MiddleName"),
             QStringLiteral("Enter the middle name or middle initial of this employee")},
            {&mskLastName, ui::upperMask(20), QStringLiteral("LastName"), QStringLiteral("Enter the employee's last name")},
            {&MaskEdBox8, ui::upperMask(4), QStringLiteral("Suffix"),
             QStringLiteral("Enter the suffix to the employee's name if applicable. Ex:  JR")},
            {&mskSSN, QStringLiteral("###-##-####"), QStringLiteral("SSN"),
             QStringLiteral("Enter the employee's social security number.")},
            {&MaskEdBox18, ui::upperMask(5), QStringLiteral("DepartmentNo"),
             QStringLiteral("Enter the Employee's department number or code, if applicable. EX:  ADMIN")},
            {&MaskEdBox3, ui::upperMask(22), QStringLiteral("AddressLine1"),
             QStringLiteral("Enter the employee's suite or apartment number ")},
            {&MaskEdBox4, ui::upperMask(22), QStringLiteral("AddressLine2"),
             QStringLiteral("Enter the employee's street address. Ex:  1 MAIN STREET")},
            {&MaskEdBox5, ui::upperMask(22), QStringLiteral("City"), QStringLiteral("Enter the employee's city")},
            {&MaskEdBox6, QStringLiteral("#####"), QStringLiteral("ZipCode"),
             QStringLiteral("Enter the Employee's Zip code. EX:  12345")},
            {&MaskEdBox7, QStringLiteral("####"), QStringLiteral("ZipCodeExtension"),
             QStringLiteral("Enter the Employee's Zip Code Extension, if known.  EX:  1234")},
            {&MaskEdBox10, ui::upperMask(23), QStringLiteral("ForeignState"),
             QStringLiteral("If non US address, enter the Employee's Foreign State or Provence.")},
            {&MaskEdBox11, ui::upperMask(15), QStringLiteral("ForeignPostalCode"),
             QStringLiteral("If non US address, enter the Employee's Foreign Postal Code")},
            {&MaskEdBox12, ui::upperMask(2), QString::fromLatin1(w2Column("15a state")),
             QStringLiteral("Enter the 2 character STate code for Box 16-A of Form W-2")},
            {&MaskEdBox13, ui::upperMask(17), QString::fromLatin1(w2Column("15a id")), QStringLiteral("Enter the Employer's State ID number.")},
            {&MaskEdBox14, ui::upperMask(8), QString::fromLatin1(w2Column("20a")),
             QStringLiteral("Enter the Locality name if applicable. ")},
            {&MaskEdBox15, ui::upperMask(2), QString::fromLatin1(w2Column("15b state")),
             QStringLiteral("Enter the 2 character STate code for Box 16-B of Form W-2.")},
            {&MaskEdBox16, ui::upperMask(17), QString::fromLatin1(w2Column("15b id")),
             QStringLiteral("Enter the Employer's STate ID  number for Box 16-B of Form W-2 if applicable.")},
            {&MaskEdBox17, ui::upperMask(8), QString::fromLatin1(w2Column("20b")), QStringLiteral("Enter the Locality Name if applicable")},
        },
        // The header shows the employer; it cannot be typed into.
        .displayOnly = {&txtEmployerName, &txtEmployerTaxID},
        .bindings = {
            {&Check1, QStringLiteral("USAddress")},
            {&Check2, QStringLiteral("StatEmp")},
            {&Check4, QStringLiteral("PenPlan")},
            {&Check5, QStringLiteral("LegalRep")},
            {&CSComboBox2, QStringLiteral("State")},
            {&CSComboBox1, QStringLiteral("ForeignCountryCode")},
            {&txtEmployerNo, QStringLiteral("EmployerNo")},
            {&txtEmployeeNo, QStringLiteral("EmployeeNo")},
        },
        .toolTips = {
            {&Check1, QStringLiteral("Check this box if Employee has a US Address")},
            {&CSComboBox1, QStringLiteral("Select Country from the list.")},
            {&VSFlexGrid1, QStringLiteral("To select an employee click on the one you want.")},
        },
        .clicks = {{&Check1, handler(&frmEmployeesDE::Check1_Click)}},
        .chain = {&MaskEdBox1, &MaskEdBox2, &mskLastName, &MaskEdBox8, &mskSSN, &Check1, &MaskEdBox18,
                  &MaskEdBox3, &MaskEdBox4, &MaskEdBox5, &CSComboBox2, &MaskEdBox6, &MaskEdBox7,
                  &MaskEdBox10, &MaskEdBox11, &CSComboBox1, &Check2, &Check4, &Check5,
                  &MaskEdBox12, &MaskEdBox13, &MaskEdBox14, &MaskEdBox15, &MaskEdBox16, &MaskEdBox17},
        .highlightedChecks = {&Check1, &Check2, &Check4, &Check5},
        .find = {QStringLiteral("Enter up to 10 letters of the Employee's last name:"), QStringLiteral("Find an Employee"),
                 QStringLiteral("LastName"),
                 QStringLiteral("Can't Find an Employee with a last name of %1. Try again with a shorter name."),
                 &cmdFind, &cmdZoom},
        // The names first, in this order.
        .list = {&VSFlexGrid1,
                 {QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName"),
                  QStringLiteral("Suffix"), QStringLiteral("SSN"), QStringLiteral("DepartmentNo"),
                  QStringLiteral("City"), QStringLiteral("State")},
                 true},
        .deleteQuestions = {QStringLiteral("Are you sure that you want to delete this Employee's record and his/her "
                                           "W-2 Dollar record(s), if any?")},
    });

    layOut();
}

// Builds the page from top to bottom as a column of separate blocks, with the command bar kept
// apart and handed over at the end. The blocks line up because they use the same labelColumn
// width. Each nested layout belongs to main once addLayout has taken it, so nothing here is
// deleted by hand.
void frmEmployeesDE::layOut() {
    auto* main = new QVBoxLayout;
    main->setSpacing(10);

    for (ui::Label* l : {&Label1, &Label2, &Label3, &Label9, &Label10, &Label11, &Label12, &Label13, &Label14,
                         &Label15, &Label19, &Label22, &Label23})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Labels under their fields (the name and foreign address lines), and
    // the column headings of the state lines.
    for (ui::Label* l : {&Label4, &Label5, &Label6, &Label7, &Label8, &Label16, &Label17, &Label18, &Label20, &Label21})
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Label15 stands between the ZIP code and its extension. It is also in the right-aligned group
    // above, so centring it has to come after that loop.
    Label15.setAlignment(Qt::AlignCenter);

    // Each field is as wide as its longest entry in capitals.
    struct Width {
        QWidget* w;
        // Counts the characters as displayed, including those the mask adds: mskSSN has 9 digits
        // and 2 dashes, which makes 11.
        int chars;
    };
    // The masked fields missing from this list, such as MaskEdBox3 to MaskEdBox7 and MaskEdBox18,
    // get their character counts in the fieldRow and fieldGrid calls below.
    for (const Width& f : std::initializer_list<Width>{
             {&MaskEdBox1, 15}, {&MaskEdBox2, 15}, {&mskLastName, 20}, {&MaskEdBox8, 4}, {&mskSSN, 11},
             {&MaskEdBox10, 23}, {&MaskEdBox11, 15}, {&MaskEdBox12, 2}, {&MaskEdBox13, 17},
             {&MaskEdBox14, 8}, {&MaskEdBox15, 2}, {&MaskEdBox16, 17}, {&MaskEdBox17, 8}})
        f.w->setFixedWidth(RecordScreen::fieldWidth(*f.w, f.chars));
    CSComboBox1.setFixedWidth(RecordScreen::fieldWidth(CSComboBox1, 24));
    CSComboBox2.setMaxVisibleItems(16);
    CSComboBox1.setMaxVisibleItems(16);

    // The column of the labels at the left, shared by the blocks below.
    int labelColumn = 0;
    // The widest of these labels sets the column. With size hints of 80, 120 and 95 pixels the
    // column is 120 wide, and after the gap of 10 the fields start at 130. A longer caption in
    // this group therefore shifts the fields of the blocks below as well.
    for (ui::Label* l : {&Label3, &Label10, &Label11, &Label12, &Label19, &Label1})
        labelColumn = std::max(labelColumn, l->sizeHint().width());

    // Header: the employer.
    Label1.setFixedWidth(labelColumn);
    // Each entry gives the control, its width in characters where one is wanted, and the gap in
    // front of it; a width of 0 leaves the control at its own size.
    auto* header = fieldRow(*this, {
        {&Label1}, {&txtEmployerName, 30, 10}, {&Label2, 0, 40}, {&txtEmployerTaxID, 11, 10},
    });
    main->addLayout(header);
    main->addSpacing(14);

    // Name line, each label under its field.
    auto* names = new QGridLayout;
    names->setHorizontalSpacing(10);
    names->setVerticalSpacing(2);
    names->setColumnMinimumWidth(0, labelColumn);
    names->addWidget(&Label3, 0, 0);
    ui::MaskedEdit* nameFields[] = {&MaskEdBox1, &MaskEdBox2, &mskLastName, &MaskEdBox8, &mskSSN};
    ui::Label* nameLabels[] = {&Label4, &Label5, &Label6, &Label7, &Label8};
    // Field i and its label share column i + 1, because column 0 holds Label3. The two arrays must
    // stay equally long and in the same order, and the 5 here and the stretch column below change
    // with them.
    for (int i = 0; i < 5; ++i) {
        names->addWidget(nameFields[i], 0, i + 1);
        names->addWidget(nameLabels[i], 1, i + 1);
    }
    // Column 6 is the first one after the five fields and stays empty. It takes up the spare
    // width, so the fields keep together at the left when the window is wide.
    names->setColumnStretch(6, 1);
    main->addLayout(names);

    // US address check box with the department at its right.
    auto* usLine = fieldRow(*this, {
        {&Check1, 0, labelColumn + 10}, {&Label9, 0, 40}, {&MaskEdBox18, 5, 10},
    });
    // The gap of labelColumn + 10 before the check box stands in for the missing label at the left
    // and brings it to the same start as the fields of the other lines.
    main->addLayout(usLine);

    // Suite, street and city lines; the city line holds the state, ZIP code
    // and extension.
    auto* address = fieldGrid(*this, {
        {&Label10, {{&MaskEdBox3, 22}}},
        {&Label11, {{&MaskEdBox4, 22}}},
        {&Label12, {{&MaskEdBox5, 22}, {&Label13, 0, 24}, {&CSComboBox2, 18}, {&Label14, 0, 20}, {&MaskEdBox6, 5},
                    {&Label15, 0, 6}, {&MaskEdBox7, 4}}},
    }, {.columnGap = 10, .rowGap = -1, .labelWidth = labelColumn, .stretchBelow = false});
    main->addLayout(address);

    // Foreign address line, labels under the fields.
    auto* foreign = new QGridLayout;
    foreign->setHorizontalSpacing(10);
    foreign->setVerticalSpacing(2);
    // An empty first column keeps the fields under those of the lines above.
    foreign->addItem(new QSpacerItem(labelColumn + 10, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0);
    foreign->addWidget(&MaskEdBox10, 0, 1);
    foreign->addWidget(&MaskEdBox11, 0, 2);
    foreign->addWidget(&CSComboBox1, 0, 3);
    foreign->addWidget(&Label16, 1, 1);
    foreign->addWidget(&Label17, 1, 2);
    foreign->addWidget(&Label18, 1, 3);
    foreign->setColumnStretch(4, 1);
    main->addLayout(foreign);
    main->addStretch(1);

    // Box 13 marks.
    Label19.setFixedWidth(labelColumn);
    auto* box13 = fieldRow(*this, {
        {&Label19}, {&Check2, 0, 20}, {&Check4, 0, 34}, {&Check5, 0, 34},
    });
    main->addLayout(box13);
    main->addStretch(1);

    // The two state lines under their headings.
    auto* states = new QGridLayout;
    states->setHorizontalSpacing(10);
    states->setVerticalSpacing(4);
    states->setColumnMinimumWidth(0, labelColumn);
    // Label20 spans two columns because it heads both the state code and the state id; Label21
    // heads the locality name alone.
    states->addWidget(&Label20, 0, 1, 1, 2);
    states->addWidget(&Label21, 0, 3);
    states->addWidget(&Label22, 1, 0);
    states->addWidget(&MaskEdBox12, 1, 1);
    states->addWidget(&MaskEdBox13, 1, 2);
    states->addWidget(&MaskEdBox14, 1, 3);
    states->addWidget(&Label23, 2, 0);
    states->addWidget(&MaskEdBox15, 2, 1);
    states->addWidget(&MaskEdBox16, 2, 2);
    states->addWidget(&MaskEdBox17, 2, 3);
    states->setColumnStretch(4, 1);
    main->addLayout(states);

    // The three stretches share the spare height as 1 : 1 : 3. Of 100 spare pixels, 20 go above
    // the box 13 marks, 20 below them and 60 under the state lines, which keeps the blocks towards
    // the top.
    main->addStretch(3);

    // The record-command bar, on further lines where the window is too
    // narrow for one.
    auto* bar = new ui::CommandRow(6);
    bar->addWidget(&cmdZoom);
    datEmployees.setMinimumWidth(220);
    // The navigator may grow sideways while its height stays fixed, so it can use the width the
    // buttons leave, with 220 pixels as its least size.
    datEmployees.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bar->addWidget(&datEmployees);
    for (ui::CommandButton* b : {&Command1, &cmdAddNew, &cmdDeleteRecord, &cmdEditRecord, &cmdFind,
                                 &cmdPrintEmployees, &cmdSaveRecord, &cmdClose})
        bar->addWidget(b);
    for (ui::CommandButton* b : {&cmdZoom, &Command1, &cmdAddNew, &cmdDeleteRecord, &cmdEditRecord, &cmdFind,
                                 &cmdPrintEmployees, &cmdSaveRecord, &cmdClose})
        b->setMinimumHeight(32);
    datEmployees.setMinimumHeight(32);
    setPage(main, bar, QMargins(16, 12, 16, 12), 10);
}

// Loads in a fixed order: database and queries first, then the rows, then what depends on the
// current row, namely the header, the address switch and the commands.
void frmEmployeesDE::Form_Load() {
    setWidth(ui::Screen::Width());
    setHeight(int(0.9 * ui::Screen::Height()));
    applyColor({&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10,
                &Label11, &Label12, &Label13, &Label14, &Label15, &Label16, &Label17, &Label18, &Label19,
                &Label20, &Label21, &Label22, &Label23, &Check1, &Check2, &Check4, &Check5});

    const QString db = Paths::inProgramFolder(QStringLiteral("zevudu.mdb"));
    datEmployees.setDatabaseName(db);
    datState.setDatabaseName(db);
    datCountry.setDatabaseName(db);
    datState.setRecordSource(employeeStateListSql());
    datCountry.setRecordSource(employeeCountryListSql());
    // Until the employer screen's Zoom sets it, the screen shows the current
    // employer's employees (none when there is no current employer).
    Value employerNo(qint64(-1));
    // Two cases keep the -1: employerRecords returns nullptr and the assignment is skipped, or
    // reading the column throws before anything is assigned. Neither is reported, because opening
    // this screen without a current employer is allowed.
    try {
        if (db::Recordset* er = employerRecords()) employerNo = er->value(QStringLiteral("EmployerNo"));
    } catch (const VbError&) {
    }
    datEmployees.setRecordSource(employeeScreenRowsSql(), {employerNo});
    try {
        // The pick lists first, so that the first employee shows its codes.
        datState.Refresh();
        datCountry.Refresh();
        datEmployees.Refresh();
    } catch (const VbError& e) {
        // A failing Refresh skips the ones after it, so an error in a pick list also leaves the
        // employees unread. Loading still goes on after the message, and the header and the
        // commands are set for whatever was opened.
        report(Handler::Load, e);
    }
    fillHeader();
    applyAddressSwitch();
    updateCommands();
    // No row is pending right after loading, so there is nothing to save. This follows
    // updateCommands so that it has the last word on the button.
    cmdSaveRecord.setEnabled(false);
    VSFlexGrid1.hide();
}

void frmEmployeesDE::fillHeader() {
    QString name, idType, taxId;
    try {
        if (db::Recordset* er = employerRecords()) {
            name = er->value(QStringLiteral("EmployerName1")).toString();
            idType = er->value(QStringLiteral("IdType")).toString();
            taxId = er->value(QStringLiteral("Pyr_Taxid")).toString();
        }
    } catch (const VbError&) {
        // No current employer: the header stays empty.
    }
    // Both boxes are written outside the try block, so text from an earlier employer is replaced
    // even when nothing could be read.
    txtEmployerName.setText(name);
    // The id type picks the grouping: with type "1" the id 123456789 shows as 12-3456789, with any
    // other type as 123-45-6789.
    txtEmployerTaxID.setText(employeeHeaderTaxId(idType, taxId));
}

// Opens one group of address fields and closes the other according to the check box. It changes
// what can be typed and clears nothing, so values in the closed group stay in their fields. The
// street and city lines serve both kinds of address and are left alone. It must run again whenever
// Check1 may show another row's value.
void frmEmployeesDE::applyAddressSwitch() {
    const bool us = isEmployeeUsAddress(Check1.Value());
    for (QWidget* w : std::initializer_list<QWidget*>{&CSComboBox2, &MaskEdBox6, &MaskEdBox7}) w->setEnabled(us);
    for (QWidget* w : std::initializer_list<QWidget*>{&MaskEdBox10, &MaskEdBox11, &CSComboBox1}) w->setEnabled(!us);
}

// Sets the commands from the number of records first and then switches off those that are
// unavailable, so the second step can overrule the first. Handlers call it after the record
// action, when the count and state are up to date.
void frmEmployeesDE::updateCommands() {
    followRecordCount();
    disableUnavailableCommands();
}

// The prefix has to bring its own trailing blank: "Error # " with error 3021 gives "Error # 3021",
// followed by a blank and the description.
void frmEmployeesDE::showUnexpected(const QString& prefix, const VbError& e, const QString& title) {
    ui::MsgBox(prefix + QString::number(e.number()) + ' ' + e.description(), mb::OKOnly, title);
}

// ---- Add, Edit, Save ----

void frmEmployeesDE::cmdAddNew_Click() {
    // The new employee belongs to the current employer and takes its state
    // and state id as the default of state line A.
    try {
        // The employer's values are read before anything on the screen changes. Without a loaded
        // employer screen or a current employer the click ends here with no message and no row
        // started.
        db::Recordset* er = employerRecords();
        if (!er) return;
        newEmployerNo_ = er->value(QStringLiteral("EmployerNo"));
        // An employer with state CT and state id 1234567 passes both on to the new employee. If
        // the state id is empty or holds blanks alone, the state is left out too, so line A does
        // not start with a state that has no id.
        const EmployeeStateLine line = newEmployeeStateLine(er->value(QStringLiteral("State")).toString(),
                                                           er->value(QStringLiteral("StateId")).toString());
        newState_ = line.state;
        newStateId_ = line.stateId;
    } catch (const VbError&) {
        return;
    }
    // The fields may have been switched off by zoomedWithoutRecords when the employer had no
    // employees, so they are opened again before the new row is entered.
    for (QWidget* w : std::initializer_list<QWidget*>{
             &MaskEdBox1, &MaskEdBox2, &MaskEdBox3, &MaskEdBox4, &MaskEdBox5, &MaskEdBox6, &MaskEdBox7, &MaskEdBox8,
             &MaskEdBox12, &MaskEdBox13, &MaskEdBox14, &MaskEdBox15, &MaskEdBox16, &MaskEdBox17, &MaskEdBox18,
             &mskLastName, &mskSSN, &Check1, &Check2, &Check4, &Check5, &CSComboBox2})
        w->setEnabled(true);
    // The foreign fields start closed because a new row begins with USAddress set to true;
    // Check1_Click opens them if the user removes the tick.
    for (QWidget* w : std::initializer_list<QWidget*>{&MaskEdBox10, &MaskEdBox11, &CSComboBox1}) w->setEnabled(false);
    VSFlexGrid1.hide();
    // newRowDefaults copies newEmployerNo_, newState_ and newStateId_ into the row being added, so
    // all three have to be set before this call.
    addRecord();
    updateCommands();
}

// Fills the row being added with what cmdAddNew_Click collected. The employer number matters most:
// the screen's query selects by it, so a row without it would not be found among this employer's
// employees.
void frmEmployeesDE::newRowDefaults() {
    auto& rs = records();
    rs.setValue(QStringLiteral("EmployerNo"), newEmployerNo_);
    rs.setValue(QString::fromLatin1(w2Column("15a state")), Value(newState_));
    rs.setValue(QString::fromLatin1(w2Column("15a id")), Value(newStateId_));
    rs.setValue(QStringLiteral("USAddress"), Value(true));
    // The defaults were written to the record set and not to the controls. Showing the row brings
    // them onto the screen, and only then does Check1 hold the value that applyAddressSwitch
    // reads.
    datEmployees.showCurrentRow();
    applyAddressSwitch();
}

void frmEmployeesDE::cmdEditRecord_Click() {
    VSFlexGrid1.hide();
    // The order of the tests counts: records() is asked for its count only after hasRecordset has
    // confirmed that there is one. An edit that failed for another reason, such as a locked row,
    // leaves the state as it is.
    if (!editRecord() && datEmployees.hasRecordset() && records().RecordCount() == 0) {
        setState(RecordState::Empty);
        focusOn(cmdClose);
    }
    updateCommands();
}

void frmEmployeesDE::cmdSaveRecord_Click() {
    // reportError sets this during saveRecord. Without the reset, a number left from an earlier
    // save could decide where the focus goes after this one.
    lastSaveError_ = 0;
    const SaveResult r = saveRecord();
    updateCommands();
    if (r == SaveResult::Failed && lastSaveError_ == err::ActionCancelled) focusOn(cmdClose);
}

bool frmEmployeesDE::checkFields() {
    // The entry field keeps digits only: a letter typed or pasted into it is
    // dropped and the number is stored shorter. A blank number has its caution
    // when the field is left.
    const QString ssn = mskSSN.ClipText();
    // An empty number passes without a message here, and so does 123456789; 12345678 brings the
    // caution with a count of 8.
    if (!isBlankEmployeeSsn(ssn) && !isNineDigitEmployeeSsn(ssn)) {
        // Digits are counted one by one instead of taking the length of the text, so the count in
        // the message is right even if another character is present.
        int digits = 0;
        for (QChar c : ssn) digits += c >= '0' && c <= '9';
        ui::MsgBox(QStringLiteral("Caution: The Employee's SSN %1 has %2 digits; an SSN has 9 digits. The entry field "
                                  "takes digits only: letters typed or pasted into it are left out. Please obtain this "
                                  "Employee's complete SSN and enter it by editing the Employee's record: the "
                                  "electronic filing of this Employer's Forms W-2 needs an SSN of 9 digits and stops "
                                  "at any other.")
                       .arg(ssn)
                       .arg(digits),
                   mb::OKOnly | mb::Exclamation, QStringLiteral("Employee's SSN is not 9 digits"));
    }
    // The caution does not hold up the save: the result is true for a short number as well, and
    // the user can complete it later by editing the record.
    return true;
}

// Refreshes the commands before looking at cmdZoom, since the choice of focus depends on whether
// that button is enabled now. Normally the next step is the employee's W-2 amounts; otherwise it
// is adding another employee.
void frmEmployeesDE::afterSave(SaveResult) {
    updateCommands();
    if (cmdZoom.isEnabled()) focusOn(cmdZoom);
    else focusOn(cmdAddNew);
}

// ---- Delete, Find, List Records ----

void frmEmployeesDE::cmdDeleteRecord_Click() {
    // Asks the question given in .deleteQuestions; a refusal leaves the record and the commands
    // untouched.
    if (!confirmDelete()) return;
    deleteRecord();
    updateCommands();
}

void frmEmployeesDE::deleteCurrentRow() {
    try {
        records().Delete();
    } catch (const VbError& e) {
        // An ObjectRequired error is dropped and the deletion counts as done. Any other error is
        // thrown on unchanged, so that the caller can deal with it.
        if (e.number() != err::ObjectRequired) throw;
    }
}

void frmEmployeesDE::cmdFind_Click() { findRecord(); }

void frmEmployeesDE::Command1_Click() { listRecords(); }

// The list covers the name, address and foreign address lines.
void frmEmployeesDE::placeList() {
    // The list lies over the page outside its layout, so its place is worked out from where the
    // fields currently stand. With tops of 60 and 58 and a lowest edge of 200, it starts at 54 and
    // is 150 high.
    const int top = std::min(Label3.geometry().top(), MaskEdBox1.geometry().top()) - 4;
    int bottom = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{&Label16, &Label17, &Label18, &CSComboBox1, &MaskEdBox10})
        bottom = std::max(bottom, w->geometry().bottom());
    // Leaves 12 pixels free on both sides and keeps the list at least 80 high, even when the lines
    // it covers take up less.
    VSFlexGrid1.setGeometry(12, top, width() - 24, std::max(80, bottom + 4 - top));
}

// Watches the viewport because mouse events of a scrolling view arrive there and not at the grid
// itself. Press, release and double click are all held back while a row is pending; if one got
// through, the grid could still act on it. Other events, and clicks in other states, take the
// usual way through the base class.
bool frmEmployeesDE::eventFilter(QObject* watched, QEvent* e) {
    if (watched == VSFlexGrid1.viewport() && state() == RecordState::Edit &&
        (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
         e->type() == QEvent::MouseButtonDblClick)) {
        // Choosing a row would discard the pending one: the click only
        // closes the list.
        if (e->type() == QEvent::MouseButtonRelease) VSFlexGrid1.hide();
        // Returning true ends the handling of the event, so the grid does not see it. The list is
        // hidden on the release, when the click is complete.
        return true;
    }
    return RecordScreen::eventFilter(watched, e);
}

// ---- Launchers and hand-over ----

void frmEmployeesDE::cmdPrintEmployees_Click() { openOver(screens::frmPrintEmployees); }

void frmEmployeesDE::cmdZoom_Click() {
    // Without a current employee there is no number to look up, so the click does nothing.
    if (!hasCurrentEmployee()) return;
    try {
        const Value employeeNo = records().value(QStringLiteral("EmployeeNo"));
        // The employee number fills the single parameter of the query, so the W-2 screen receives
        // the records of this employee and no others.
        const Zoomed w2s = zoomTo(screens::frmW2DollarsDE, {employeeW2DollarsSql(), {employeeNo}});
        // An employee without W-2 records still gets the screen opened. It is then told to switch
        // to its own no-records form, as zoomedWithoutRecords does for this screen.
        if (w2s.screen && !w2s.withRecords) w2s.target->zoomedWithoutRecords();
    } catch (const VbError& e) {
        showUnexpected(QStringLiteral("Error # "), e);
    }
}

// Puts the screen into the form it has for an employer without employees: entry fields and
// navigator are closed, and adding or closing is what remains to be done. cmdAddNew_Click opens
// the fields again. Command1 is not in the list, as it is wired to stay usable when there are no
// records.
void frmEmployeesDE::zoomedWithoutRecords() {
    for (QWidget* w : std::initializer_list<QWidget*>{&cmdZoom, &cmdDeleteRecord, &cmdEditRecord, &cmdFind,
                                                      &cmdPrintEmployees, &cmdSaveRecord})
        w->setEnabled(false);
    datEmployees.setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{
             &MaskEdBox1, &MaskEdBox2, &MaskEdBox3, &MaskEdBox4, &MaskEdBox5, &MaskEdBox6, &MaskEdBox7, &MaskEdBox8,
             &MaskEdBox10, &MaskEdBox11, &MaskEdBox12, &MaskEdBox13, &MaskEdBox14, &MaskEdBox15, &MaskEdBox16,
             &MaskEdBox17, &MaskEdBox18, &mskLastName, &mskSSN, &Check1, &Check2, &Check4, &Check5, &CSComboBox1,
             &CSComboBox2})
        w->setEnabled(false);
    cmdAddNew.setEnabled(true);
    cmdClose.setEnabled(true);
    // Comes after cmdAddNew has been enabled, since a disabled button cannot take the focus.
    focusOn(cmdAddNew);
}

void frmEmployeesDE::cmdClose_Click() {
    // The employer screen is brought up first, so that it is there to return to when this one
    // goes. Unload stays the last step, with nothing of this form used after it.
    showScreen(screens::frmEmployersDE);
    Unload();
}

void frmEmployeesDE::Form_Click() {
    // A click on the bare form closes the W-2 amount screen if it is loaded; otherwise the search
    // gives a null pointer and nothing happens.
    if (ui::Form* w2 = ui::Forms::findByName(screens::frmW2DollarsDE)) w2->Unload();
}

void frmEmployeesDE::mousePressEvent(QMouseEvent* e) {
    RecordScreen::mousePressEvent(e);
    // A press on a child that ignores the mouse, such as a label, is passed up to the form as
    // well. Checking for a child at that point keeps such presses from counting as a click on the
    // form.
    if (childAt(e->position().toPoint()) == nullptr) ui::Control::dispatch([this] { Form_Click(); });
}

// ---- Per-field rules ----

void frmEmployeesDE::Check1_Click() { applyAddressSwitch(); }

// Another row may have a different USAddress value, so the address fields are switched again
// before the list and the commands are brought up to date.
void frmEmployeesDE::datEmployees_Reposition() {
    applyAddressSwitch();
    if (VSFlexGrid1.isVisible()) showListColumns();
    // A pending row is being started or stored: the handler that does it
    // sets the state when it is done.
    if (datEmployees.hasRecordset() && records().editMode() == db::EditMode::None) updateCommands();
}

void frmEmployeesDE::cautionBlankSsn() {
    ui::MsgBox(QStringLiteral("CAUTION: The Employee's Social Security Number is blank."), mb::OKOnly | mb::Exclamation,
               QStringLiteral("Missing SSN"));
}

// Handles Enter (13) where the next field differs from the plain chain or needs a check first.
// Setting keyAscii to 0 uses the key up, so it is not acted on a second time. From the city the
// cursor goes to the state list or, for a foreign address, to the foreign state; from the ZIP
// extension it skips the three foreign fields.
void frmEmployeesDE::fieldKeyPress(ui::Control& c, int& keyAscii) {
    if (keyAscii != 13) return;
    if (&c == &mskSSN) {
        keyAscii = 0;
        if (isBlankEmployeeSsn(mskSSN.ClipText())) cautionBlankSsn();
        // The caution has been given: leaving the field must not repeat it.
        ssnLeftByEnter_ = true;
        try {
            Check1.SetFocus();
        } catch (const VbError&) {
            // The focus could not move, so the user is still in the SSN field. Taking the mark
            // back means that the blank check runs when the field is really left.
            ssnLeftByEnter_ = false;
        }
    } else if (&c == &MaskEdBox5) {
        keyAscii = 0;
        if (isEmployeeUsAddress(Check1.Value())) focusOn(CSComboBox2);
        else focusOn(MaskEdBox10);
    } else if (&c == &MaskEdBox7) {
        keyAscii = 0;
        focusOn(Check2);
    }
}

// Each new visit to the SSN field starts without the mark, so one left over from before cannot
// suppress the caution.
void frmEmployeesDE::fieldGotFocus(ui::Control& c) {
    if (&c == &mskSSN) ssnLeftByEnter_ = false;
}

void frmEmployeesDE::fieldLostFocus(ui::Control& c) {
    if (&c != &mskSSN) return;
    // The mark is good for one departure: it is used up here, and leaving the field later by Tab
    // or mouse is checked again.
    if (ssnLeftByEnter_) {
        ssnLeftByEnter_ = false;
        return;
    }
    if (isBlankEmployeeSsn(mskSSN.ClipText())) cautionBlankSsn();
}

// ---- Messages ----

void frmEmployeesDE::reportError(Handler h, const VbError& e) {
    // The message depends on the action as well as the number: NoCurrentRecord asks the user to
    // add a record first when editing, but says that there are no more employees when deleting.
    const int n = e.number();
    switch (h) {
    case Handler::Add:
        if (n == err::ActionCancelled) showAddCancelled(n);
        // Any other failure of Add ends it without a message.
        return;
    case Handler::Edit:
        if (n == err::NoCurrentRecord)
            ui::MsgBox(QStringLiteral("There is no Employee record. Please Add Record before trying to edit it."),
                       mb::OKOnly, QStringLiteral("Edit Record"));
        else if (n == err::RecordLocked)
            ui::MsgBox(QStringLiteral("This Employee is currently being used by another user and is not currently "
                                      "available. Try working with another Employee's record at this time, or try "
                                      "working with a different Employer."),
                       mb::OKOnly, QStringLiteral("Edit Record Error"));
        else
            showUnexpected(QStringLiteral("error # "), e);
        return;
    case Handler::Save:
        // Kept for cmdSaveRecord_Click, which looks at it once saveRecord has returned and moves
        // the focus to Close if the save was cancelled.
        lastSaveError_ = n;
        if (n == err::DuplicateKey)
            ui::MsgBox(QStringLiteral("This employee already exists for the employer. Duplicate records are not allowed."),
                       mb::OKOnly | mb::Exclamation, QStringLiteral("Save Record Error"));
        else if (n == err::ActionCancelled)
            ui::MsgBox(QStringLiteral("Unable to save the record. Add or Edit process being cancelled."), mb::OKOnly,
                       QStringLiteral("Save Record Error"));
        else
            // The row stays pending so that nothing typed is lost.
            ui::MsgBox(QStringLiteral("Error # ") + QString::number(n) + ' ' + e.description(),
                       mb::OKOnly | mb::Exclamation, QStringLiteral("Save Record Error"));
        return;
    case Handler::Delete:
        if (n == err::NoCurrentRecord)
            ui::MsgBox(QStringLiteral("There are no more Employee records for this employer. Click on Add Record or Close."),
                       mb::OKOnly, QStringLiteral("Delete Record"));
        else
            showUnexpected(QStringLiteral("Message # "), e);
        return;
    default:
        // Actions without a case of their own end up here, among them the loading errors that
        // Form_Load reports.
        showUnexpected(QStringLiteral("Error # "), e);
        return;
    }
}

// Makes the screen known under its name, so that other screens can open it without knowing its
// class. The form is constructed when the factory is called and not at registration, so this has
// to run before the screen is first asked for.
void registerEmployeeScreen() {
    ui::Forms::registerFactory(screens::frmEmployeesDE, [] { return new frmEmployeesDE(); });
}

}  // namespace tw::w2
