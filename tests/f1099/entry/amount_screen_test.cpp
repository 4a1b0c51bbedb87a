// The amount screen frame, run over every form type's configuration: the
// empty, browse and edit states the payee Zoom and the commands give, the
// row Add and Save store, Cancel, Delete down to no record, and the messages
// of the failures.
#include "AmountScreenFixture.h"

#include <QFile>
#include <map>
#include <set>
#include "f1099/forms/1098-t/Form1098T.h"
#include "f1099/forms/1099-c/Form1099C.h"
#include "f1099/forms/1099-g/Form1099G.h"
#include "f1099/forms/1099-misc/Form1099Misc.h"
#include "f1099/forms/1099-nec/Form1099Nec.h"
#include "f1099/forms/1099-oid/Form1099Oid.h"
#include "f1099/forms/1099-s/Form1099S.h"
#include "support/FormTypeConfigs.h"

namespace tw::f1099::entrytest {

namespace {

class AmountFrame : public AmountScreenTest, public ::testing::WithParamInterface<const AmountScreenConfig*> {
protected:
    const AmountScreenConfig& cfg() const { return *GetParam(); }
};

std::string configName(const ::testing::TestParamInfo<const AmountScreenConfig*>& i) {
    std::string s = i.param->formName.toStdString();
    return s;
}

TEST_P(AmountFrame, EveryControlTheZoomReachesIsOnTheScreen) {
    const PayeeZoomTarget* t = targetOf(cfg());
    ASSERT_NE(t, nullptr) << "the payee Zoom opens the screen";
    EXPECT_EQ(QString::fromLatin1(t->code), cfg().code);
    AmountScreen& s = open(cfg(), EmptyPayee);
    for (const char* c : {"datDollars", "cmdAddRecord", "cmdEditRecord", "cmdDeleteRecord", "cmdPrint1099",
                          "cmdSaveRecord", "cmdClose", "Check1"})
        EXPECT_NE(s.control(c), nullptr) << c;
    for (const char* c : t->emptyStateFields) {
        SCOPED_TRACE(c);
        ASSERT_NE(s.field(c), nullptr);
        EXPECT_FALSE(s.field(c)->widget()->isEnabled()) << "disabled in the empty state";
    }
    // Every field stands in the box map of its form type.
    for (const AmountField& f : cfg().fields) {
        if (f.column.compare("PayerAcct", Qt::CaseInsensitive) == 0) continue;
        bool found = false;
        for (const BoxSlot& b : slotsOf(cfg().code)) found = found || f.column.compare(b.column, Qt::CaseInsensitive) == 0;
        EXPECT_TRUE(found) << f.column.toStdString();
    }
    std::set<QString> names;
    for (const AmountField& f : cfg().fields) EXPECT_TRUE(names.insert(f.control.toLower()).second) << f.control.toStdString();
    for (const QString& n : s.chain()) EXPECT_NE(s.field(n), nullptr) << n.toStdString();
    ASSERT_FALSE(s.chain().empty());
    EXPECT_EQ(s.chain().back(), "Check1");
    EXPECT_NE(s.field(cfg().firstField), nullptr);
    EXPECT_NE(s.field(cfg().accountControl), nullptr);
    if (!cfg().stateControl.isEmpty()) {
        EXPECT_NE(s.field(cfg().stateControl), nullptr);
    }
}

// Enter on a fresh screen starts an add with Close disabled; Save asks once
// the screen's checks pass (1099-R with its distribution code, 1098 with its
// origination date), and Cancel leaves the add with nothing stored, back on
// the payee screen.
TEST_P(AmountFrame, CancelAtTheSaveQuestionLeavesTheAdd) {
    AmountScreen& s = open(cfg(), EmptyPayee);
    ASSERT_EQ(focused(s), "cmdAddRecord");
    enter(s);
    EXPECT_EQ(s.datDollars.Recordset().editMode(), db::EditMode::Add);
    EXPECT_FALSE(s.cmdClose.isEnabled());
    fillToPassSaveChecks(s);
    dlg.message("Save this Record?", mb::Cancel, "Save Record");
    s.cmdSaveRecord.Press();
    settle();
    EXPECT_TRUE(dlg.done());
    EXPECT_FALSE(ui::Forms::isLoaded(cfg().formName));
    EXPECT_TRUE(payees().isVisible());
    EXPECT_EQ(rowsOf(EmptyPayee, cfg().code)->RecordCount(), 0);
}

TEST_P(AmountFrame, EmptyStateAddSaveBrowseEditAndDeleteDownToNoRecord) {
    // Empty: only Add and Close.
    AmountScreen* s = &open(cfg(), EmptyPayee);
    EXPECT_EQ(s->Caption(), cfg().caption);
    EXPECT_EQ(s->txtPayerName.text(), "ACME CORP");
    EXPECT_EQ(s->txtPayerTaxId.text(), "12-3456789");
    EXPECT_EQ(s->txtPayeeTaxIdNo.text(), "111-22-3333");
    expectCommands(*s, {&s->cmdAddRecord, &s->cmdClose}, __LINE__);
    EXPECT_FALSE(s->datDollars.isEnabled());
    EXPECT_FALSE(s->Check1.isEnabled());
    EXPECT_TRUE(s->cmdAddRecord.hasScreenFocus());

    // Add: the edit state, the keys, the account number and the state.
    s->cmdAddRecord.Press();
    settle();
    expectCommands(*s, {&s->cmdSaveRecord}, __LINE__);
    EXPECT_FALSE(s->datDollars.isEnabled());
    EXPECT_TRUE(s->field(cfg().firstField)->hasScreenFocus());
    EXPECT_TRUE(s->Check1.isEnabled());
    for (const QString& n : cfg().addEnableList) EXPECT_TRUE(s->field(n)->widget()->isEnabled()) << n.toStdString();
    EXPECT_EQ(s->txtFormNo.text(), cfg().code);
    EXPECT_EQ(s->fieldValue(cfg().accountControl).toString(), "ACCT-7");
    // The screen is gone after Save; what it copied the state into is kept.
    const QString stateField = s->stateField();
    if (!stateField.isEmpty()) {
        EXPECT_EQ(s->fieldValue(stateField).toString(), "CT123456789");
    }

    // Enter in the corrected-return box goes to Save while Save is enabled.
    s->Check1.SetFocus();
    QTest::keyClick(&s->Check1, Qt::Key_Return);
    EXPECT_TRUE(s->cmdSaveRecord.hasScreenFocus());

    // Save, OK: stored, back to the payee screen, the amount screen unloaded.
    fillToPassSaveChecks(*s);
    saveWithOk(*s);
    EXPECT_FALSE(ui::Forms::isLoaded(cfg().formName));
    EXPECT_TRUE(payees().isVisible());
    {
        auto rs = rowsOf(EmptyPayee, cfg().code);
        ASSERT_EQ(rs->RecordCount(), 1);
        EXPECT_EQ(rs->value("PayerNo").toLong(), 1);
        EXPECT_EQ(rs->value("PayeeNo").toLong(), EmptyPayee);
        EXPECT_EQ(rs->value("FormNo").toString(), cfg().code);
        EXPECT_EQ(rs->value("PayerAcct").toString(), "ACCT-7");
        if (!stateField.isEmpty()) {
            EXPECT_EQ(rs->value("St_Idnum").toString(), "CT123456789");
        }
        for (int i = 0; i < rs->fieldCount(); ++i)
            if (rs->fieldKind(i) == db::ColumnKind::Money) {
                EXPECT_FALSE(rs->value(i).isNull()) << rs->fieldName(i).toStdString();
                EXPECT_EQ(rs->value(i).toDouble(), 0.0) << rs->fieldName(i).toStdString();
            }
        // The new-row values of the box map, then the screen's own.
        std::map<QString, QString> defaults;
        for (const AmountField& f : cfg().fields)
            for (const BoxSlot& b : slotsOf(cfg().code))
                if (b.addValue && f.column.compare(b.column, Qt::CaseInsensitive) == 0)
                    defaults[f.column] = QString::fromLatin1(b.addValue);
        for (const auto& [control, value] : cfg().addDefaults)
            for (const AmountField& f : cfg().fields)
                if (f.control == control) defaults[f.column] = value;
        for (const auto& [column, value] : defaults)
            EXPECT_EQ(rs->value(column).toString(), value) << column.toStdString();
    }

    // Browse: everything but Save; Print only with its print form.
    s = &open(cfg(), EmptyPayee);
    std::vector<QWidget*> browse{&s->cmdAddRecord, &s->cmdEditRecord, &s->cmdDeleteRecord, &s->cmdClose};
    if (s->printFormAvailable()) browse.push_back(&s->cmdPrint1099);
    expectCommands(*s, browse, __LINE__);
    EXPECT_TRUE(s->datDollars.isEnabled());

    // Enter in the corrected-return box with Save disabled.
    s->Check1.SetFocus();
    if (cfg().checkEnter == CheckEnter::MessageClose)
        dlg.message("Error 5 - Please click on Add to add a new record", mb::OK, "Add/Edit Record Error");
    QTest::keyClick(&s->Check1, Qt::Key_Return);
    settle();
    EXPECT_TRUE((cfg().checkEnter == CheckEnter::Stay ? static_cast<ui::Control&>(s->Check1)
                                                      : static_cast<ui::Control&>(s->cmdClose))
                    .hasScreenFocus());

    // Edit: Close by the configuration; Cancel returns to the payee screen.
    s->cmdEditRecord.Press();
    settle();
    std::vector<QWidget*> editing{&s->cmdSaveRecord};
    if (!cfg().editDisablesClose) editing.push_back(&s->cmdClose);
    expectCommands(*s, editing, __LINE__);
    EXPECT_TRUE(
        s->field(cfg().editFirstField.isEmpty() ? cfg().firstField : cfg().editFirstField)->hasScreenFocus());
    fillToPassSaveChecks(*s);
    dlg.message("Save this Record?", mb::Cancel, "Save Record");
    s->cmdSaveRecord.Press();
    settle();
    EXPECT_FALSE(ui::Forms::isLoaded(cfg().formName));
    EXPECT_TRUE(payees().isVisible());

    // Add, then Cancel: nothing stored.
    s = &open(cfg(), EmptyPayee);
    s->cmdAddRecord.Press();
    fillToPassSaveChecks(*s);
    dlg.message("Save this Record?", mb::Cancel, "Save Record");
    s->cmdSaveRecord.Press();
    settle();
    EXPECT_FALSE(ui::Forms::isLoaded(cfg().formName));
    EXPECT_EQ(rowsOf(EmptyPayee, cfg().code)->RecordCount(), 1);

    // Delete: Cancel keeps the row; OK on the only row leaves Add and Close.
    s = &open(cfg(), EmptyPayee);
    dlg.message("Are you sure that you want to delete this record?", mb::Cancel, "Delete Record");
    s->cmdDeleteRecord.Press();
    EXPECT_EQ(rowsOf(EmptyPayee, cfg().code)->RecordCount(), 1);
    dlg.message("Are you sure that you want to delete this record?", mb::OK, "Delete Record");
    dlg.message("There are no more records for this Payee. Click on Add Record or Close.", mb::OK, "Delete Record");
    s->cmdDeleteRecord.Press();
    settle();
    EXPECT_EQ(rowsOf(EmptyPayee, cfg().code)->RecordCount(), 0);
    expectCommands(*s, {&s->cmdAddRecord, &s->cmdClose}, __LINE__);
    EXPECT_FALSE(s->datDollars.isEnabled());
    EXPECT_TRUE(s->cmdClose.hasScreenFocus());

    // Close returns to the payee screen.
    s->cmdClose.Press();
    settle();
    EXPECT_FALSE(ui::Forms::isLoaded(cfg().formName));
    EXPECT_TRUE(payees().isVisible());
}

TEST_P(AmountFrame, DeletingShowsTheNextRecordOrTheNewLast) {
    for (int amount : {10, 20, 30}) insertRow(EmptyPayee, cfg().code, amount);
    AmountScreen& s = open(cfg(), EmptyPayee);
    auto shown = [&] { return s.datDollars.Recordset().value("Amt_1").toLong(); };
    s.datDollars.Recordset().MoveNext();
    ASSERT_EQ(shown(), 20);
    dlg.message("delete this record?", mb::OK, "Delete Record");
    s.cmdDeleteRecord.Press();
    EXPECT_EQ(shown(), 30) << "the one after it";
    dlg.message("delete this record?", mb::OK, "Delete Record");
    s.cmdDeleteRecord.Press();
    EXPECT_EQ(shown(), 10) << "the new last";
    EXPECT_TRUE(s.cmdClose.hasScreenFocus());
    EXPECT_FALSE(s.cmdSaveRecord.isEnabled());
    EXPECT_TRUE(s.cmdEditRecord.isEnabled());
}

TEST_P(AmountFrame, FailuresAreToldByNumber) {
    insertRow(EmptyPayee, cfg().code, 5);
    auto other = payDb();
    auto held = other->OpenRecordset("Dollars");
    held->MoveFirst();

    // A record another user holds is told when the change is stored; the
    // change stays pending. Cancel then discards it.
    AmountScreen* s = &open(cfg(), EmptyPayee);
    held->Edit();
    s->cmdEditRecord.Press();
    s->setFieldText(cfg().accountControl, "CHANGED");
    fillToPassSaveChecks(*s);
    dlg.message("Save this Record?", mb::OK, "Save Record")
        .message("This record is being used by someone else and is not currently available.", mb::OK,
                 "Edit Record Error");
    s->cmdSaveRecord.Press();
    EXPECT_TRUE(s->cmdSaveRecord.isEnabled()) << "still editing";
    EXPECT_TRUE(ui::Forms::isLoaded(cfg().formName));
    dlg.message("Save this Record?", mb::Cancel, "Save Record");
    s->cmdSaveRecord.Press();
    settle();
    EXPECT_FALSE(ui::Forms::isLoaded(cfg().formName));

    // Deleting a held row: the number with a blank before it.
    s = &open(cfg(), EmptyPayee);
    dlg.message("delete this record?", mb::OK, "Delete Record").message("Message #  3260", mb::OK);
    s->cmdDeleteRecord.Press();
    EXPECT_EQ(dlg.lastMessage.prompt, "Message #  3260");
    held->CancelUpdate();
    EXPECT_EQ(rowsOf(EmptyPayee, cfg().code)->value("PayerAcct").toString(), "") << "nothing stored";

    // A save the data source cancels: the screen's wording, back to browse.
    s->cmdEditRecord.Press();
    fillToPassSaveChecks(*s);
    auto& rs = s->datDollars.Recordset();
    const auto collect = rs.onBeforeUpdate;
    rs.onBeforeUpdate = [] { VbError::raise(err::ActionCancelled, "datDollars"); };
    dlg.message("Save this Record?", mb::OK, "Save Record");
    dlg.message(cfg().saveFailedText, mb::OK, "Save Record Error");
    s->cmdSaveRecord.Press();
    settle();
    ASSERT_TRUE(ui::Forms::isLoaded(cfg().formName)) << "the screen stays open";
    rs.onBeforeUpdate = collect;
    EXPECT_FALSE(s->cmdSaveRecord.isEnabled());
    EXPECT_TRUE(s->cmdClose.isEnabled());
    EXPECT_TRUE(s->cmdEditRecord.isEnabled());
    EXPECT_TRUE(s->cmdClose.hasScreenFocus());
    EXPECT_EQ(rs.editMode(), db::EditMode::None) << "the pending change is discarded";

    // A record another window deleted during the edit: the save says so in
    // words and stores nothing; the change stays pending.
    s->cmdEditRecord.Press();
    fillToPassSaveChecks(*s);
    other->Execute("DELETE FROM Dollars WHERE RecordNo = ?", {rs.value("RecordNo")});
    dlg.message("Save this Record?", mb::OK, "Save Record").message("Error # 3167 Record is deleted.", mb::OK, "Save Record Error");
    s->cmdSaveRecord.Press();
    EXPECT_TRUE(dlg.done());
    EXPECT_TRUE(s->cmdSaveRecord.isEnabled()) << "still editing";
    EXPECT_EQ(rowsOf(EmptyPayee, cfg().code)->RecordCount(), 0) << "nothing stored";
    dlg.message("Save this Record?", mb::Cancel, "Save Record");
    s->cmdSaveRecord.Press();
    settle();

    // A record another window changed since the screen showed it: Delete
    // says so in words and deletes nothing.
    insertRow(EmptyPayee, cfg().code, 6);
    s = &open(cfg(), EmptyPayee);
    other->Execute("UPDATE Dollars SET PayerAcct = 'THERE'");
    dlg.message("delete this record?", mb::OK, "Delete Record")
        .message("Message #  3197 The record was changed by another user since it was shown here; it was not deleted.",
                 mb::OK);
    s->cmdDeleteRecord.Press();
    EXPECT_TRUE(dlg.done());
    EXPECT_EQ(rowsOf(EmptyPayee, cfg().code)->RecordCount(), 1) << "nothing deleted";
}

INSTANTIATE_TEST_SUITE_P(EveryFormType, AmountFrame, ::testing::ValuesIn(amountScreenConfigs()), configName);

// ---- Frame rules that do not depend on the form type ----

using AmountFrameRules = AmountScreenTest;

TEST_F(AmountFrameRules, AddForAPayeeWithoutAccountNumberStartsARowWithAnEmptyOne) {
    dlg.message("You need to Edit the Payee record", mb::OK);
    AmountScreen& s = open(test::entryConfig<form1099misc::place>(), NullPayee);
    s.cmdAddRecord.Press();
    settle();
    EXPECT_TRUE(s.cmdSaveRecord.isEnabled()) << "Add goes on with an empty account number";
    EXPECT_EQ(s.fieldValue("MaskEdBox1").toString(), "");
    saveWithOk(s);
    auto rs = rowsOf(NullPayee, "A");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->value("PayerAcct").toString(), "");
}

TEST_F(AmountFrameRules, APayeeWithoutTinTypeIsToldOnceAndShownInTheSsnForm) {
    // The TIN type is the payee's one column without a value the header reads.
    dlg.message("You need to Edit the Payee record  and select the Tax Id Type", mb::OK);
    AmountScreen& s = open(test::entryConfig<form1099misc::place>(), NullPayee);
    EXPECT_EQ(s.txtPayeeTaxIdNo.text(), "   -  -    ") << "no TIN: nine blanks in the NNN-NN-NNNN form";
    EXPECT_EQ(s.txtPayeeNo.text(), QString::number(NullPayee));
}

TEST_F(AmountFrameRules, WithRecordsTheFocusStartsOnTheFirstTabStopOrWhereTheZoomPutsIt) {
    // Tab follows the field-entry chain, so box 1 is the first stop; the
    // 1098-T screen starts its tab order with Close; the Zoom puts the focus
    // on Close for 1099-OID and 1099-G.
    const std::pair<const AmountScreenConfig*, const char*> cases[] = {
        {&test::entryConfig<form1099misc::place>(), "mskAmt1"}, {&test::entryConfig<form1099nec::place>(), "mskAmt1"}, {&test::entryConfig<form1099c::place>(), "fpDateTime1"},
        {&test::entryConfig<form1099s::place>(), "fpDateTime1"}, {&test::entryConfig<form1098t::place>(), "cmdClose"}, {&test::entryConfig<form1099oid::place>(), "cmdClose"},
        {&test::entryConfig<form1099g::place>(), "cmdClose"},
    };
    for (const auto& [c, expected] : cases) {
        SCOPED_TRACE(c->formName.toStdString());
        insertRow(EmptyPayee, c->code, 5);
        AmountScreen& s = open(*c, EmptyPayee);
        EXPECT_EQ(focused(s), expected);
        s.cmdClose.Press();
        settle();
    }
}

TEST_F(AmountFrameRules, ABlankPayerStateIdLeavesTheStateFieldEmpty) {
    payDb()->Execute("UPDATE Payers SET StateID = '   ' WHERE PayerNo = 1");
    payers().datPayers.Refresh();
    AmountScreen& s = adding(test::entryConfig<form1099misc::place>());
    EXPECT_EQ(s.fieldValue("MaskEdBox2").toString().trimmed(), "");
}

TEST_F(AmountFrameRules, TheCloseBoxActsAsCloseAndDropsAPendingEdit) {
    insertRow(EmptyPayee, "A", 5);
    AmountScreen& s = open(test::entryConfig<form1099misc::place>(), EmptyPayee);
    s.cmdEditRecord.Press();
    s.setFieldText("mskAmt1", "99");
    s.close();
    settle();
    EXPECT_FALSE(ui::Forms::isLoaded("frm1099MiscDE"));
    EXPECT_TRUE(payees().isVisible());
    EXPECT_EQ(rowsOf(EmptyPayee, "A")->value("Amt_1").toLong(), 5);
}

TEST_F(AmountFrameRules, GatesTestTheTextOnEnter) {
    insertRow(EmptyPayee, "A", 5);
    AmountScreen& s = open(test::entryConfig<form1099misc::place>(), EmptyPayee);
    const EnterRule choice = choiceGate({"N", "Y"});
    const EnterRule mark = markGate();
    struct Case {
        const char* typed;
        bool choicePasses;
        const char* afterMark;
    } cases[] = {{"N", true, " "}, {"Y", true, " "}, {"X", false, "X"}, {"", false, " "}};
    ui::Control& box7 = *s.field("MaskEdBox5");
    for (const Case& c : cases) {
        s.setFieldText("MaskEdBox5", c.typed);
        EXPECT_EQ(choice(s, box7), c.choicePasses) << c.typed;
        EXPECT_TRUE(mark(s, box7));
        EXPECT_EQ(s.fieldValue("MaskEdBox5").toString(), c.afterMark) << c.typed;
    }
}

TEST_F(AmountFrameRules, EditWithoutARecordSaysSoAndLeavesOnlyAdd) {
    insertRow(EmptyPayee, "A", 5);
    AmountScreen& s = open(test::entryConfig<form1099misc::place>(), EmptyPayee);
    dlg.message("delete this record?", mb::OK, "Delete Record").message("There are no more records", mb::OK);
    s.cmdDeleteRecord.Press();
    dlg.message("There is no dollar record. Please Add Record before trying to edit it.", mb::OK, "Edit Record");
    s.cmdEditRecord_Click();
    settle();
    EXPECT_TRUE(s.cmdAddRecord.isEnabled());
    EXPECT_FALSE(s.cmdSaveRecord.isEnabled());
    EXPECT_FALSE(s.cmdEditRecord.isEnabled());
    EXPECT_FALSE(s.cmdDeleteRecord.isEnabled());
    EXPECT_TRUE(s.cmdClose.hasScreenFocus());
}

TEST_F(AmountFrameRules, AnAddTheDataSourceCancelsIsToldAndLeavesTheBrowseState) {
    insertRow(EmptyPayee, "A", 5);
    AmountScreenConfig cancelling = test::entryConfig<form1099misc::place>();
    cancelling.afterAdd = [](AmountScreen&) { VbError::raise(err::ActionCancelled, "datDollars"); };
    auto* screen = new AmountScreen(cancelling);
    screen->Show();
    AmountScreen& s = open(cancelling, EmptyPayee);
    ASSERT_EQ(&s, screen);
    dlg.message("Error number, 3426 has occurred. The attempt to add a record is being cancelled. Please try again to "
                "add a record. If you need to edit existing data, be certain to click on Edit before attempting to "
                "change information.",
                mb::OK, "Add Record Error");
    s.cmdAddRecord.Press();
    settle();
    EXPECT_EQ(dlg.lastMessage.icon(), mb::Exclamation);
    // The browse state's commands; Print where the form's print screen is in
    // the program (the tests of this file run with or without it).
    std::vector<QWidget*> browse = {&s.cmdAddRecord, &s.cmdEditRecord, &s.cmdDeleteRecord, &s.cmdClose};
    if (s.printFormAvailable()) browse.push_back(&s.cmdPrint1099);
    expectCommands(s, browse, __LINE__);
    EXPECT_TRUE(s.datDollars.isEnabled());
    EXPECT_EQ(s.datDollars.Recordset().editMode(), db::EditMode::None);
    EXPECT_EQ(rowsOf(EmptyPayee, "A")->RecordCount(), 1);
}

TEST_F(AmountFrameRules, TheColourSettingPaintsLabelsAndTheCorrectedBox) {
    struct Case {
        const char* setting;  // nullptr: no file
        ui::VbColor color;
    } cases[] = {{" 255\r\n", 255}, {nullptr, ui::color::DesignColor}};
    for (const Case& c : cases) {
        QFile::remove(cwd.file("FormColor.txt"));
        if (c.setting) cwd.write("FormColor.txt", c.setting);
        AmountScreen& s = open(test::entryConfig<form1099misc::place>(), EmptyPayee);
        EXPECT_EQ(s.BackColor(), c.color);
        EXPECT_EQ(s.labelOf("mskAmt1")->BackColor(), c.color);
        EXPECT_EQ(s.lblPayer.BackColor(), c.color);
        EXPECT_EQ(s.Check1.BackColor(), c.color);
        EXPECT_EQ(s.screenColor(), c.color);
        s.cmdClose.Press();
        settle();
    }
}

}  // namespace

}  // namespace tw::f1099::entrytest
