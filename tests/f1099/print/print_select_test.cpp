// The print selection and the 1099 print-run setup.
#include "Print1099Fixture.h"
#include "f1099/print/PrintSelect.h"
#include "shell/ScreenColor.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace tw;
using namespace tw::f1099;
namespace mb = tw::ui::mb;

namespace {

class PrintSelectTest : public test::Print1099Fixture {
protected:
    void SetUp() override {
        Print1099Fixture::SetUp();
        // Two per-payer print forms are part of the program in these tests.
        for (const char* name : {"frmPrint1099MISC", "frmPrint1099R"}) {
            const QString n = QString::fromLatin1(name);
            // The name is captured by value because the factory runs later, when the loop's string
            // is gone.
            ui::Forms::registerFactory(n, [n] { return new test::PayerPrintFormStandIn(n); });
        }
    }
    void TearDown() override {
        Print1099Fixture::TearDown();
        for (const char* name : {"frmPrint1099MISC", "frmPrint1099R"})
            ui::Forms::registerFactory(QString::fromLatin1(name), {});
    }
    frm1099PrintSelect& open() {
        auto& s = ui::Forms::get<frm1099PrintSelect>();
        s.Show();
        return s;
    }
    // The code has to be one from the form type table, since the result is dereferenced at once.
    static const PrintFormType& type(const char* code) { return *printFormTypeOfCode(QString::fromLatin1(code)); }
    static test::PayerPrintFormStandIn* printForm(const char* name) {
        return dynamic_cast<test::PayerPrintFormStandIn*>(ui::Forms::findByName(QString::fromLatin1(name)));
    }
    // Reads one column from the first record to the last, in the recordset's own order, so the
    // tests check sorting as well as content. The print form shares this recordset, so its place
    // is put back afterwards: from position 2, the walk ends with MoveFirst and two MoveNext
    // calls.
    static std::vector<qint64> column(db::Recordset& rs, const char* name) {
        std::vector<qint64> out;
        const int at = rs.AbsolutePosition();
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) out.push_back(rs.value(QString::fromLatin1(name)).toLong());
        rs.MoveFirst();
        for (int i = 0; i < at; ++i) rs.MoveNext();
        return out;
    }
};

TEST_F(PrintSelectTest, ScreenHasItsButtonsFromTheFormTypeTable) {
    // The color is stored before the screen is opened, and both the form and its label must then
    // show it.
    shell::writeScreenColor(shell::ColorFile1099, 0xC0C0C0);
    frm1099PrintSelect& s = open();
    EXPECT_EQ(s.Caption(), "Print Form 1099 for this Payer");
    EXPECT_EQ(s.BackColor(), 0xC0C0C0u);
    EXPECT_EQ(s.Label1.BackColor(), 0xC0C0C0u);
    EXPECT_EQ(s.Label1.Caption(), "Select the type of 1099 to print:");
    EXPECT_EQ(printFormTypes().size(), 14u);
    const struct {
        const char* button;
        const char* caption;
        int left, top;
    } places[] = {{"Command4", "Form 1098", 360, 600},      {"Command14", "Form 1099-G", 360, 3600},
                  {"Command15", "Form 1099-NEC", 2760, 1200}, {"Command13", "Form 5498", 2760, 4200}};
    // The cast does not check the control's type; the null check must come before the first use.
    // Places may differ by up to 15 either way, so Command4 passes with a Left from 345 to 375.
    for (const auto& p : places) {
        auto* b = static_cast<ui::CommandButton*>(s.control(QString::fromLatin1(p.button)));
        ASSERT_NE(b, nullptr) << p.button;
        EXPECT_EQ(b->Caption(), p.caption);
        EXPECT_NEAR(b->Left(), p.left, 15) << p.button;
        EXPECT_NEAR(b->Top(), p.top, 15) << p.button;
        EXPECT_NEAR(b->Width(), 2175, 15);
    }
    // Each form type's button, by its number.
    for (const PrintFormType& t : printFormTypes()) {
        EXPECT_EQ(s.button(t).objectName(), t.button);
        // Both lookups must reach the same control, not merely two buttons that look alike.
        EXPECT_EQ(&s.button(t), &s.formButton(t.number));
        EXPECT_EQ(s.button(t).Caption(), t.caption);
    }
    EXPECT_THROW(s.formButton(9), std::logic_error) << "Command9 chooses the printer";
    EXPECT_EQ(s.Command8.ToolTipText(), "Print Form 1099-B for the current Payer.");
    EXPECT_EQ(s.Command9.Caption(), "Change Selected Printer");
    EXPECT_EQ(s.cmdClose.ToolTipText(), "Close this screen and return to the Payer's screen");
    // Close first in the tab order, then the buttons by their tab places.
    EXPECT_EQ(s.focusWidget(), &s.cmdClose);
    EXPECT_EQ(s.cmdClose.nextInFocusChain(), &s.Command4);
    // The tab order does not follow the button numbers: Command4 comes before Command3, and the
    // printer button stands between Command8 and Command10.
    EXPECT_EQ(s.Command4.nextInFocusChain(), &s.Command3);
    EXPECT_EQ(s.Command8.nextInFocusChain(), &s.Command9);
    EXPECT_EQ(s.Command9.nextInFocusChain(), &s.Command10);
}

TEST_F(PrintSelectTest, SetupGivesThePayersRecordsAndCountsThem) {
    test::ScriptedDialogs d;
    currentPayer(1);
    frm1099PrintSelect& s = open();
    d.message("This Payer has 2 1099-MISC(s) to be printed.", mb::OK, "Print Form 1099-MISC");
    EXPECT_EQ(s.formType_Click(type("A")), SetupResult::Counted);
    // The whole prompt is compared here because the scripted message may hold just a part of it,
    // as the 1099-MISC one in the next test does.
    EXPECT_EQ(d.lastMessage.prompt, "This Payer has 2 1099-MISC(s) to be printed.");
    EXPECT_EQ(d.lastMessage.style, mb::OKOnly);
    auto* misc = printForm("frmPrint1099MISC");
    ASSERT_NE(misc, nullptr);
    EXPECT_TRUE(misc->isVisible());
    EXPECT_FALSE(s.isVisible()) << "the selection hides while the print form is open";
    // The payer's payees by name, TIN type and TIN; not payee 201 of payer 2.
    EXPECT_EQ(column(misc->Data1.Recordset(), "PayeeNo"), (std::vector<qint64>{102, 103, 101}));
    // The amounts decide the count, not the payees: Data1 has three payees, but 103 has no
    // 1099-MISC record, so Data2 has two rows and the message says 2.
    EXPECT_EQ(column(misc->Data2.Recordset(), "PayeeNo"), (std::vector<qint64>{101, 102}));
    // Since column goes back to where it found the recordset, a setup that had left it on the
    // second record would show 1 here.
    EXPECT_EQ(misc->Data1.Recordset().AbsolutePosition(), 0);
    EXPECT_EQ(misc->Data2.Recordset().AbsolutePosition(), 0);
    EXPECT_EQ(misc->Data2.RecordSource(), amountRecordSource());

    // 1099-R: two records of one payee count 2.
    d.message("This Payer has 2 1099-R(s) to be printed.", mb::OK, "Print Form 1099-R");
    EXPECT_EQ(s.formType_Click(type("9")), SetupResult::Counted);
    EXPECT_EQ(column(printForm("frmPrint1099R")->Data2.Recordset(), "PayeeNo"), (std::vector<qint64>{103, 103}));

    // Another payer made current before the click: the loaded form is set up again for it.
    currentPayer(2);
    d.message("This Payer has 1 1099-MISC(s) to be printed.", mb::OK, "Print Form 1099-MISC");
    EXPECT_EQ(s.formType_Click(type("A")), SetupResult::Counted);
    // The same object is reused, so its recordsets must be replaced: rows of payer 1 left in it
    // would be printed for payer 2.
    EXPECT_EQ(printForm("frmPrint1099MISC"), misc);
    EXPECT_EQ(column(misc->Data1.Recordset(), "PayeeNo"), (std::vector<qint64>{201}));
    EXPECT_EQ(column(misc->Data2.Recordset(), "PayeeNo"), (std::vector<qint64>{201}));
}

TEST_F(PrintSelectTest, NoRecordsClosesThePrintFormAndShowsTheSelectionAgain) {
    test::ScriptedDialogs d;
    payer(3, "EMPTY CO", "1", "555555555");
    frm1099PrintSelect& s = open();
    // Payer 2 has payees but no 1099-R; payer 3 has no payees.
    for (int payerNo : {2, 3}) {
        // The second pass works on the same selection screen, so it also shows that a setup
        // without records leaves the screen fit for another click.
        currentPayer(payerNo);
        d.message("There are no 1099-R records to be printed for this payer at this time. Payee dollar amounts have "
                  "not yet been entered.",
                  mb::OK, "Print Form 1099-R");
        EXPECT_EQ(s.formType_Click(type("9")), SetupResult::NoRecords) << payerNo;
        EXPECT_EQ(d.lastMessage.style, mb::OKOnly | mb::Exclamation);
        EXPECT_EQ(printForm("frmPrint1099R"), nullptr);
        EXPECT_TRUE(s.isVisible());
    }
    // No payer screen at all: no current payer.
    ui::Forms::findByName("frm1099PayersDE")->Unload();
    // With no payer to read, the setup must end in the ordinary no-records answer instead of
    // failing, and by the end none of the clicks has produced a print job.
    d.message("There are no 1099-MISC records", mb::OK, "Print Form 1099-MISC");
    EXPECT_EQ(s.formType_Click(type("A")), SetupResult::NoRecords);
    EXPECT_TRUE(jobs.empty());
}

TEST_F(PrintSelectTest, APrintFormNotInTheProgramSaysSo) {
    // The wording differences between the rows are kept.
    EXPECT_TRUE(QString(type("1").noRecords).endsWith("have not been entered yet."));
    // Type 1 ends in "not been entered yet" where 1099-R has "not yet been entered", and type L
    // puts "Form" before the number, so these texts cannot be built from one pattern.
    EXPECT_TRUE(QString(type("L").noRecords).startsWith("There are no Form 5498 records"));
    EXPECT_EQ(QString(type("8").countEnding), " 1098-T form(s) to be printed.");
    // Every form type's print screen is in the program.
    for (const PrintFormType& t : printFormTypes())
        EXPECT_TRUE(ui::Forms::hasFactory(QString::fromLatin1(t.printForm))) << t.printForm;
    // A form type whose print screen the program does not have: a row of the
    // table naming a screen that is not registered.
    PrintFormType unregistered = type("1");
    // The change is made on a copy, so the shared table stays whole. Title and form name still
    // come from the real row; the screen lookup alone fails.
    unregistered.printForm = "frmPrintNotInTheProgram";
    const PrintFormType* missing = &unregistered;
    test::ScriptedDialogs d;
    currentPayer(1);
    frm1099PrintSelect& s = open();
    d.message("The Form " + missing->formName() + " print screen is not available yet.", mb::OK, missing->title());
    EXPECT_EQ(s.formType_Click(*missing), SetupResult::NotAvailable);
    EXPECT_TRUE(s.isVisible());
    // A refused setup must leave nothing loaded under that name, and the selection stays in view
    // for another choice.
    EXPECT_EQ(ui::Forms::findByName(QString::fromLatin1(missing->printForm)), nullptr);
}

TEST_F(PrintSelectTest, PrinterButtonAndClose) {
    test::ScriptedDialogs d;
    currentPayer(1);
    frm1099PrintSelect& s = open();
    // The position of the PDF choice is looked up because the list depends on the printers of the
    // machine.
    const int pdf = int(print::PrintOutput::availableChoices().indexOf(print::PrintOutput::pdfFileChoice()));
    d.printer(pdf);
    s.Command9.Press();
    EXPECT_EQ(print::PrintOutput::current(), print::PrintOutput::pdfFileChoice());
    // The chosen printer belongs to the whole program, not to this screen, so it is set back
    // before other tests run.
    print::PrintOutput::selectSystemDefault();
    s.cmdClose.Press();
    // Pending events are run first, so the lookup sees the state after the close has finished.
    test::settleEvents();
    EXPECT_EQ(ui::Forms::find<frm1099PrintSelect>(), nullptr);
    EXPECT_TRUE(ui::Forms::findByName("frm1099PayersDE")->isVisible());
}

}  // namespace
