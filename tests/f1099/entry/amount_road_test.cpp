// A payee's amounts through the real screens: from the payee screen's Zoom,
// 1099-MISC, -NEC, -INT (negative boxes 8 and 9) and -DIV records are
// entered, edited and deleted, and the Dollars rows carry the form type
// codes, the keys and the columns of the box map.
#include "f1099/entry/AmountScreen.h"
#include "f1099/records/PayeeScreen.h"
#include "f1099/records/PayerScreen.h"
#include "platform/db/Database.h"
#include "support/Program1099.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace tw;

namespace {

// One payee is created through the real payer and payee screens, and then each form type in a
// table of cases goes through the same round. The round adds a record, edits it, adds a second and
// deletes the first, opening the amount screen from the payee's Zoom before each step. After the
// saves and the delete, the rows are read back from the database file, so the checks cover what
// was stored and not what a screen shows. The payee and the file are shared by all the cases,
// which are told apart by their form code.
struct Entry {
    const char* control;
    const char* typed;
};
struct Stored {
    const char* column;
    const char* value;  // as text; amounts as plain numbers
};
// The option is the payee screen's button for the form type, the screen is the name of the form
// that Zoom then opens, and the code is the FormNo of its rows. The edited control and the column
// in afterEdit must belong to the same box.
struct FormCase {
    const char* option;
    const char* screen;
    const char* code;
    std::vector<Entry> entered;
    std::vector<Stored> stored;
    Entry edited;
    Stored afterEdit;
};

// Selecting the old text first makes the keys replace it rather than add to it. The ASSERT leaves
// only this helper, so after a missing control the test itself runs on.
void type(f1099::AmountScreen& s, const char* control, const char* keys) {
    ui::Control* c = s.field(control);
    ASSERT_NE(c, nullptr) << control;
    c->SetFocus();
    if (auto* e = qobject_cast<QLineEdit*>(c->widget())) e->selectAll();
    QTest::keyClicks(c->widget(), QString::fromLatin1(keys));
}

// Numbers are given two decimals so that they compare as text: a stored -1.5 reads as -1.50. Other
// kinds keep their own text.
QString columnText(const Value& v) {
    using K = Value::Kind;
    const K k = v.kind();
    const bool number = k == K::Bool || k == K::Long || k == K::Double || k == K::Money;
    return number ? QString::number(v.toDouble(), 'f', 2) : v.toString();
}

TEST(AmountRoad, APayeesFormsAreEnteredEditedAndDeletedFromTheZoom) {
    test::Program1099 program;
    auto* pr = program.openPayerScreen();
    ASSERT_NE(pr, nullptr);
    program.addAcmeSupply(*pr, "CT123456789");
    pr->cmdZoom.Press();
    test::settleEvents();
    auto* pe = ui::Forms::find<f1099::frm1099PayeesDE>();
    ASSERT_NE(pe, nullptr);
    // Add is pressed only if the screen did not already open for editing.
    if (pe->state() != shell::RecordState::Edit) pe->cmdAddRecord.Press();
    pe->mskPayeename1.setText("SMITH JOHN");
    pe->CSComboBox1.setCurrentIndex(1);
    pe->mskPayeeTaxId.setText("111223333");
    pe->mskPayeeAcctNo.setText("acct-9");
    pe->cmdSaveRecord.Press();
    test::settleEvents();
    // The amount screens below need the stored payee, so the test ends here if the save did not
    // return to browsing.
    ASSERT_EQ(pe->state(), shell::RecordState::Browse);

    // Control names do not tell the column: on the DIV screen mskAmt4 is stored in Amt_17 and
    // Amt_4 stays 0.00, and on MISC sicrEdit9 goes to Amt_10. The stored lists also hold values
    // nobody typed, such as the N in DSC_2 and the payer's state id in St_Idnum.
    const FormCase cases[] = {
        {"Option1", "frm1099MiscDE", "A",
         {{"mskAmt1", "100.25"}, {"sicrEdit9", "9"}, {"mskAmt_15a", "15"}},
         {{"Amt_1", "100.25"}, {"Amt_10", "9.00"}, {"Amt_15a", "15.00"}, {"DSC_2", "N"}, {"St_Idnum", "CT123456789"}},
         {"sicrEdit11", "14"}, {"Amt_11", "14.00"}},
        {"Option14", "frm1099necDE", "E",
         {{"mskAmt1", "600"}, {"MaskEdBox3", "y"}, {"sicrEdit10", "12.5"}},
         {{"Amt_1", "600.00"}, {"DSC_2", "Y"}, {"StateTaxWH", "12.50"}, {"Amt_2", "0.00"}, {"St_Idnum", "CT123456789"}},
         {"mskAmt_12", "700"}, {"Amt_12", "700.00"}},
        {"Option2", "frm1099IntDE", "6",
         {{"mskAmt1", "1000"}, {"mskAmt8", "-50"}, {"mskAmt9", "-1.5"}, {"MaskEdBox1", "canada"}},
         {{"Amt_1", "1000.00"}, {"Amt_8", "-50.00"}, {"Amt_9", "-1.50"}, {"For_Ctry", "CANADA"},
          {"St_Idnum", "CT123456789"}},
         {"mskAmt9", "-2"}, {"Amt_9", "-2.00"}},
        {"Option3", "frm1099DivDE", "1",
         {{"mskAmt1", "250"}, {"mskAmt10", "12"}, {"mskAmt4", "3"}},
         {{"Amt_1", "250.00"}, {"Amt_10", "12.00"}, {"Amt_17", "3.00"}, {"Amt_4", "0.00"},
          {"St_Idnum", "CT123456789"}},
         {"mskamt5", "5"}, {"Amt_5", "5.00"}},
    };
    const QString path = program.folder.file("db1099.mdb");
    // The file is opened again on every call, so each result shows the rows as they stand at that
    // moment.
    auto rows = [&](const char* code) {
        return db::DBEngine::OpenDatabase(path)->OpenRecordset(
            "SELECT * FROM Dollars WHERE PayerNo = 40 AND PayeeNo = 500 AND FormNo = ? ORDER BY RecordNo",
            {Value(QString::fromLatin1(code))});
    };
    // Gives null if no form of that name is found or it is not an amount screen, so callers check
    // before use.
    auto zoom = [&](const FormCase& c) -> f1099::AmountScreen* {
        pe->control(c.option)->widget()->setFocus();
        static_cast<ui::OptionButton*>(pe->control(c.option))->setValue(true);
        pe->cmdZoom.Press();
        test::settleEvents();
        return dynamic_cast<f1099::AmountScreen*>(ui::Forms::findByName(c.screen));
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.screen);
        // Enter a record.
        f1099::AmountScreen* s = zoom(c);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->isVisible());
        EXPECT_FALSE(pe->isVisible());
        EXPECT_EQ(s->txtPayerName.text(), "ACME SUPPLY");
        EXPECT_EQ(s->txtPayeeTaxIdNo.text(), "111-22-3333");
        s->cmdAddRecord.Press();
        for (const Entry& e : c.entered) type(*s, e.control, e.typed);
        s->cmdSaveRecord.Press();
        test::settleEvents();
        // Save closes the round by itself and brings the payee screen back, which the next Zoom
        // needs.
        EXPECT_TRUE(pe->isVisible());
        {
            auto rs = rows(c.code);
            ASSERT_EQ(rs->RecordCount(), 1);
            EXPECT_EQ(rs->value("PayerAcct").toString(), "ACCT-9");
            for (const Stored& st : c.stored) EXPECT_EQ(columnText(rs->value(st.column)), st.value) << st.column;
        }

        // Edit it.
        s = zoom(c);
        ASSERT_NE(s, nullptr);
        s->cmdEditRecord.Press();
        type(*s, c.edited.control, c.edited.typed);
        s->cmdSaveRecord.Press();
        test::settleEvents();
        EXPECT_EQ(columnText(rows(c.code)->value(c.afterEdit.column)), c.afterEdit.value);

        // A second record, then the first deleted.
        s = zoom(c);
        ASSERT_NE(s, nullptr);
        s->cmdAddRecord.Press();
        // The amount 1 differs from the first Amt_1 of every case, so the last check can tell
        // which record was deleted.
        type(*s, "mskAmt1", "1");
        s->cmdSaveRecord.Press();
        test::settleEvents();
        ASSERT_EQ(rows(c.code)->RecordCount(), 2);
        s = zoom(c);
        ASSERT_NE(s, nullptr);
        s->cmdDeleteRecord.Press();
        s->cmdClose.Press();
        test::settleEvents();
        auto rs = rows(c.code);
        ASSERT_EQ(rs->RecordCount(), 1);
        EXPECT_EQ(rs->value("Amt_1").toDouble(), 1.0) << "the second record is left";
    }
    // This count has no filter, so it also catches a row stored under a wrong key or form code,
    // which the filtered reads would miss.
    auto all = db::DBEngine::OpenDatabase(path)->OpenRecordset("SELECT * FROM Dollars");
    EXPECT_EQ(all->RecordCount(), 4) << "one record of each form type";
}

}  // namespace
