#pragma once
// A program folder with the 1099 database of two payers with 1099-R forms,
// the payer and payee screens stood in for by data sources, every print job
// captured, and the dialogs scripted.
//
//   payer 1 ACME PENSION (EIN, second name line, 9-digit ZIP, FATCA, contact),
//   payees in name order:
//     102 ALPHA ONE  (EIN, SALE)  one form with every box filled: box 1 1500,
//                                 box 2a 0 with code G, box 4 150.25, box 8 087 %,
//                                 two state and two local lines, 9-digit ZIP
//     103 MID PERSON (SSN, ADMN)  one corrected form, foreign address
//     104 NO FORMS   (ADMN)       none
//     101 ZED ZULU   (SSN, ADMN)  two forms: box 1 100 / box 4 10, code 7; box 1
//                                 50.50 and box 2a 50.50 with code G; a US ZIP
//                                 of 4 characters
//   payer 2 BETA SOLE (SSN): payee 201 with one form
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "f1099/entry/AmountScreenFixture.h"
#include "f1099/print/FormPrintRuns.h"
#include "f1099/print/FormPrintScreens.h"
#include "f1099/print/PrintRunSetup.h"
#include "platform/db/Database.h"
#include "platform/print/PrintOutput.h"
#include "shell/ScreenNames.h"
#include "support/PayerStandIn.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <vector>

namespace tw::test {

namespace mb = ui::mb;

class RPrintFixture : public ::testing::Test {
protected:
    // Fields 1 to 43 a form, 0 to 39 the totals page, 0 to 17 Form 1096.
    static constexpr int FormFields = 43;
    static constexpr int TotalsFields = 40;

    void SetUp() override {
        app::prepareProgramFolder(folder.path());
        oldSink_ = print::PrintOutput::captureSink();
        print::PrintOutput::setCaptureSink([this](const print::PrintJob& j) { jobs.push_back(j); });
        app::registerScreens();
        database = db::DBEngine::OpenDatabase(folder.file("db1099.mdb"));
        exec("INSERT INTO Payers (PayerNo, PayerName1, PayerName2, Pyr_IdType, Pyr_TaxId, Payer_Str, Payer_City, "
             "Payer_ST, Payer_ZIP, PayerPhone, FATCA, ContactName, ContactPhone, ContactFax, ContactEmail, "
             "SignersName, SignersTitle) VALUES (1, 'ACME PENSION', 'TRUST DEPT  ', '1', '123456789', '1 MAIN ST', "
             "'HARTFORD', 'CT', '061031234', '8605551234', 1, 'JO SMITH', '8605550000', '8605559999', "
             "'jo@acme.test', 'PAT JONES', 'TRUSTEE')");
        exec("INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId, Payer_Str, Payer_City, Payer_ST, "
             "Payer_ZIP) VALUES (2, 'BETA SOLE', '2', '987654321', '2 ELM ST', 'TROY', 'NY', '12180')");
        payee(101, 1, "ZED ZULU", "2", "111223333", "ADMN", true, "1234", "ALBANY", "NY");
        payee(102, 1, "ALPHA ONE", "1", "222334444", "SALE", true, "123456789", "BOSTON", "MA");
        payee(103, 1, "MID PERSON", "2", "333445555", "ADMN", false, "M5V 2T6", "TORONTO", "");
        payee(104, 1, "NO FORMS", "2", "444556666", "ADMN", true, "12345", "TROY", "NY");
        payee(201, 2, "OTHER PAYEE", "2", "555667777", "", true, "12345", "TROY", "NY");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_4, DSC_1, PayerAcct) "
             "VALUES (1, 101, '9', 100, 10, '7', 'Z-1')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_2, DSC_1, DSC_2) "
             "VALUES (1, 101, '9', 50.5, 50.5, '7', 'G')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_2, Amt_3, Amt_4, Amt_5, Amt_6, Amt_8, "
             "Amt_9, Amt_9B, Amt_10, Amt_10B, Amt_11, Amt_11B, Amt_12, Amt_12B, Amt_13, T_Emcontrb, DSC_1, DSC_2, "
             "DSC_3, DSC_4, DSC_5, Dis_Percnt, Yr_Percnt, PayerAcct, St_Idnum, St_IdnumB, For_Ctry, LocName_B, "
             "Year, Acquired_Date) VALUES (1, 102, '9', 1500, 0, 30, 150.25, 40, 60, 70, 10, 5, 3, 2, 1500, 100, "
             "1500, 200, 25, 300, 'G', ' ', 'X', 'X', 'X', '087', '50', 'R-102', 'NY987654321', 'CT123456789', "
             "'ALBANY', 'TROY', '2019', '20220315')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_4, DSC_1, Cor_RetInd) "
             "VALUES (1, 103, '9', 500, 50, '7', 1)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (2, 201, '9', 9)");
        // 1099-MISC rows of the payer are no 1099-R forms.
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (1, 101, 'A', 1000)");
    }
    void TearDown() override {
        ui::Forms::unloadAll();
        settleEvents();
        print::PrintOutput::setCaptureSink(oldSink_);
    }

    void exec(const char* sql) { database->Execute(QString::fromUtf8(sql)); }
    void payee(int no, int payer, const char* name, const char* type, const char* tin, const char* dept, bool us,
               const char* zip, const char* city, const char* state) {
        database->Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId, DeptNo, Ctry_Code, "
                          "PayeeZip, PayeeCity, PayeeState, PayeeStr) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '9 OAK AVE')",
                          {Value(qint64(no)), Value(qint64(payer)), Value(name), Value(type), Value(tin), Value(dept),
                           Value(us), Value(zip), Value(city), Value(state)});
    }

    static const f1099::FormPrintConfig& r1099() { return f1099::r1099PrintConfig(); }

    PayerStandIn& currentPayer(int no) {
        auto& payers = ui::Forms::get<PayerStandIn>();
        payers.datPayers.Refresh();
        payers.goTo(no);
        return payers;
    }

    // The per-payer print form as the print selection opens it for payer `no`.
    f1099::PayerPrintScreen& payerScreen(int no = 1) {
        currentPayer(no);
        ScriptedDialogs count;
        count.message("This Payer has", mb::OK, "Print Form 1099-R");
        ui::Form* selection = ui::Forms::getByName(screens::frm1099PrintSelect);
        EXPECT_EQ(f1099::setUpPrintRun(*f1099::printFormTypeOfCode("9"), *selection), f1099::SetupResult::Counted);
        auto* s = dynamic_cast<f1099::PayerPrintScreen*>(ui::Forms::findByName(screens::frmPrint1099R));
        EXPECT_NE(s, nullptr);
        return *s;
    }

    // The 1099-R amount screen of payee `payeeNo` of payer 1 on its record
    // `index` (0 the first), with the per-payee print form opened over it.
    f1099::PayeePrintScreen& payeeScreen(int payeeNo, int index = 0) {
        currentPayer(1);
        auto& payees = ui::Forms::get<f1099::entrytest::PayeeStandIn>();
        payees.datPayees.Refresh();
        payees.goTo(payeeNo);
        payees.Show();
        for (const f1099::PayeeZoomTarget& t : f1099::payeeZoomTable())
            if (QLatin1String(t.screen) == QLatin1String(screens::frm1099RDE))
                f1099::openPayeeAmountScreen(payees, t, 1, payeeNo);
        settleEvents();
        auto* amounts = amountScreen();
        EXPECT_NE(amounts, nullptr);
        amounts->datDollars.Recordset().MoveFirst();
        for (int i = 0; i < index; ++i) amounts->datDollars.Recordset().MoveNext();
        amounts->cmdPrint1099.Press();
        settleEvents();
        auto* s = dynamic_cast<f1099::PayeePrintScreen*>(ui::Forms::findByName(screens::frmPrintR));
        EXPECT_NE(s, nullptr);
        return *s;
    }
    static f1099::AmountScreen* amountScreen() {
        return dynamic_cast<f1099::AmountScreen*>(ui::Forms::findByName(screens::frm1099RDE));
    }

    // The prompts of a per-payer run: all departments or `department`,
    // originals or corrected forms.
    static void departmentAndOriginals(ScriptedDialogs& d, const QString& department = QString(), bool originals = true) {
        if (department.isEmpty()) {
            d.message("Print 1099-R for all Departments of this Payer? Click Yes, if you wish to include all "
                      "Departments. To specify a single Department, Click on the No button.",
                      mb::Yes, "Print Form 1099-R for all Departments or Specify One Department");
        } else {
            d.message("Print 1099-R for all Departments of this Payer?", mb::No);
            d.input("Please enter the Department No. / Name for which to print Form 1099-R. Only Payees in the "
                    "specified department will be printed. The Department No. / Name can be up to four characters. "
                    "Ex: ADMN",
                    department, "Enter a Department No. or Name");
        }
        d.message("Print Form 1099 originals only? Yes = Originals only, No = Corrected forms only.",
                  originals ? mb::Yes : mb::No, "Print Form 1099");
    }
    static void truncation(ScriptedDialogs& d, bool truncate) {
        d.message("Do you wish to truncate SSNs on Recipient's CopyB? Yes = Truncate SSNs, No = Print entire SSN.",
                  truncate ? mb::Yes : mb::No, "Truncate SSNs on Recipient's Copy of Form 1099?");
    }
    static void stateEntry(ScriptedDialogs& d, const QString& answer) {
        d.input("Press Enter to print All records or Please enter the STate/Payer's state no. of the State to be "
                "printed, EX:  CT123456789 ",
                answer, "Enter the State to be printed");
    }

    // One run of a per-payer copy button with its prompts answered.
    void runPayerCopy(f1099::PayerPrintScreen& s, int copy, const QString& department = QString(),
                      bool originals = true, bool truncate = false) {
        ScriptedDialogs d;
        departmentAndOriginals(d, department, originals);
        if (copy == 2) truncation(d, truncate);
        if (copy == 4) stateEntry(d, "");
        print::DMWin* buttons[] = {&s.DMWin1, &s.DMWin2, &s.DMWin3, &s.DMWin4};
        buttons[copy - 1]->click();
    }

    // The item of field `field` of form `form` (0 the upper) of a form page.
    static const print::PrintItem& itemAt(const print::PrintPage& page, int field, int form = 0) {
        return page.items.at(size_t(form * FormFields + field - 1));
    }
    static QString textAt(const print::PrintPage& page, int field, int form = 0) {
        return itemAt(page, field, form).text;
    }
    // The totals page and Form 1096 start at field 0.
    static QString totalAt(const print::PrintPage& page, int field) { return page.items.at(size_t(field)).text; }

    TempProgramFolder folder;
    TempCurrentFolder cwd;
    std::unique_ptr<db::Database> database;
    std::vector<print::PrintJob> jobs;

private:
    print::PrintOutput::CaptureSink oldSink_;
};

}  // namespace tw::test
