#pragma once
// A program folder with the 1099 database of two payers and their 1099-B
// forms, the payer and payee screens stood in for by data sources, every
// print job captured, and the dialogs scripted.
//
//   payer 1 ACME BROKERS (EIN, phone, ZIP 061031234), payees in name order:
//     102 ALPHA ONE  (EIN, SALE)  one form: proceeds 1000, short-term, basis
//                                 reported, QOF, sold 03/15/2022, acquired
//                                 01/10/2021, state CT123456789
//     103 MID PERSON (SSN, ADMN)  one corrected form, long-term; foreign address
//     104 NO FORMS   (ADMN)       none
//     101 ZED ZULU   (SSN, ADMN)  two forms: proceeds 250.50 with bartering
//                                 49.50, ordinary, collectibles, box 5 "X";
//                                 a form without a date sold, long-term, box 5
//                                 "Y", -3 shares, state id "NY" alone;
//                                 2nd TIN notice
//   payer 2 BETA SOLE (SSN): payee 201 with one form
//   payer 1 also has a 1099-MISC form, which no 1099-B run prints.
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

class BPrintFixture : public ::testing::Test {
protected:
    // Fields 1 to 46 a form, 0 to 43 the totals page, 0 to 17 Form 1096.
    static constexpr int FormFields = 46;
    static constexpr int TotalsFields = 44;

    void SetUp() override {
        app::prepareProgramFolder(folder.path());
        oldSink_ = print::PrintOutput::captureSink();
        print::PrintOutput::setCaptureSink([this](const print::PrintJob& j) { jobs.push_back(j); });
        app::registerScreens();
        database = db::DBEngine::OpenDatabase(folder.file("db1099.mdb"));
        exec("INSERT INTO Payers (PayerNo, PayerName1, PayerName2, Pyr_IdType, Pyr_TaxId, Payer_Str, Payer_City, "
             "Payer_ST, Payer_ZIP, PayerPhone, ContactName, ContactPhone, ContactFax, ContactEmail, SignersName, "
             "SignersTitle) VALUES (1, 'ACME BROKERS', '', '1', '123456789', '1 MAIN ST', 'HARTFORD', 'CT', "
             "'061031234', '8605551234', 'JO SMITH', '8605550000', '', 'jo@acme.test', 'PAT JONES', 'OWNER')");
        exec("INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId) VALUES (2, 'BETA SOLE', '2', '987654321')");
        payee(101, 1, "ZED ZULU", "2", "111223333", "ADMN", true, "12345", "ALBANY", "NY", true);
        payee(102, 1, "ALPHA ONE", "1", "222334444", "SALE", true, "123456789", "BOSTON", "MA", false);
        payee(103, 1, "MID PERSON", "2", "333445555", "ADMN", false, "", "TORONTO", "", false);
        payee(104, 1, "NO FORMS", "2", "444556666", "ADMN", true, "12345", "TROY", "NY", false);
        payee(201, 2, "OTHER PAYEE", "2", "555667777", "", true, "12345", "TROY", "NY", false);
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_2, Amt_4, Amt_7, Amt_9, DSC_1, DSC_2, DSC_3, DSC_4, "
             "DSC_5, ClassOfStock, St_Idnum, Trans_Date, Acquired_Date, PayerAcct) VALUES (1, 101, 'B', 250.5, 10, "
             "49.5, 0.5, 'N', 'X', 'X', 'O', 'N', 'C', 'NY987654321', '2022-06-30', '20220102', 'AC-1')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_3, Amt_6, DSC_3, DSC_4, DSC_5, St_Idnum, "
             "NumberOfShares, Stock_Symbol, Trans_Date) VALUES (1, 101, 'B', 5, -12.5, 'Y', 'L', 'N', 'NY', -3, "
             "'XYZ', NULL)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_2, Amt_3, Amt_12, StateTaxWH, DSC_1, DSC_4, DSC_5, "
             "ClassOfStock, St_Idnum, St_IdnumB, Trans_Date, Acquired_Date, Trans_Desc, Cusip_No, PayerAcct) VALUES "
             "(1, 102, 'B', 1000, 800, -125, 12.5, 'Y', 'S', 'Y', 'Q', 'CT123456789', 'MA55', '2022-03-15', "
             "'20210110', '  100 SH XYZ CO', '  123456789AB', 'AC-2')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_2, DSC_4, DSC_5, Cor_RetInd, Trans_Date) "
             "VALUES (1, 103, 'B', 77, 'L', 'N', 1, '2022-12-01')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_2) VALUES (2, 201, 'B', 9)");
        // A 1099-MISC form of the payer is no 1099-B.
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_2) VALUES (1, 101, 'A', 5000)");
    }
    void TearDown() override {
        ui::Forms::unloadAll();
        settleEvents();
        print::PrintOutput::setCaptureSink(oldSink_);
    }

    void exec(const char* sql) { database->Execute(QString::fromUtf8(sql)); }
    void payee(int no, int payer, const char* name, const char* type, const char* tin, const char* dept, bool us,
               const char* zip, const char* city, const char* state, bool tinNotice) {
        database->Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId, DeptNo, Ctry_Code, "
                          "PayeeZip, PayeeCity, PayeeState, PayeeStr, TIN_Not) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '9 OAK AVE', ?)",
                          {Value(qint64(no)), Value(qint64(payer)), Value(name), Value(type), Value(tin), Value(dept),
                           Value(us), Value(zip), Value(city), Value(state), Value(tinNotice)});
    }

    static const f1099::FormPrintConfig& config() { return f1099::b1099PrintConfig(); }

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
        count.message("This Payer has", mb::OK);
        ui::Form* selection = ui::Forms::getByName(screens::frm1099PrintSelect);
        EXPECT_EQ(f1099::setUpPrintRun(*f1099::printFormTypeOfCode("B"), *selection), f1099::SetupResult::Counted);
        auto* s = dynamic_cast<f1099::PayerPrintScreen*>(ui::Forms::findByName(screens::frmPrint1099B));
        EXPECT_NE(s, nullptr);
        return *s;
    }

    // The 1099-B amount screen of payee `payeeNo` of payer 1, on its record
    // `index` (0 the first), with the per-payee print form opened over it.
    f1099::PayeePrintScreen& payeeScreen(int payeeNo, int index = 0) {
        currentPayer(1);
        auto& payees = ui::Forms::get<f1099::entrytest::PayeeStandIn>();
        payees.datPayees.Refresh();
        payees.goTo(payeeNo);
        payees.Show();
        for (const f1099::PayeeZoomTarget& t : f1099::payeeZoomTable())
            if (QLatin1String(t.screen) == QLatin1String(screens::frm1099BDE))
                f1099::openPayeeAmountScreen(payees, t, 1, payeeNo);
        settleEvents();
        auto* amounts = amountScreen();
        EXPECT_NE(amounts, nullptr);
        amounts->datDollars.Recordset().MoveFirst();
        for (int i = 0; i < index; ++i) amounts->datDollars.Recordset().MoveNext();
        amounts->cmdPrint1099.Press();
        settleEvents();
        auto* s = dynamic_cast<f1099::PayeePrintScreen*>(ui::Forms::findByName(screens::frmPrintB));
        EXPECT_NE(s, nullptr);
        return *s;
    }
    static f1099::AmountScreen* amountScreen() {
        return dynamic_cast<f1099::AmountScreen*>(ui::Forms::findByName(screens::frm1099BDE));
    }

    // The prompts every per-payer run asks first: all departments or
    // `department`, originals or corrected forms.
    static void departmentAndOriginals(ScriptedDialogs& d, const QString& department = QString(),
                                       bool originals = true) {
        if (department.isEmpty()) {
            d.message("Print 1099-B for all Departments of this Payer? Click Yes, if you wish to include all "
                      "Departments. To specify a single Department, Click on the No button.",
                      mb::Yes, "Print Form 1099-B for all Departments or Specify One Department");
        } else {
            d.message("Print 1099-B for all Departments of this Payer?", mb::No);
            d.input("Please enter the Department No. / Name for which to print Form 1099-B. Only Payees in the "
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
    static void allStates(ScriptedDialogs& d) {
        d.input("Press Enter for All Records or enter the STate/Payer's state no. of the State to be printed, "
                "EX:  CT123456789 ",
                "", "Enter the State to be printed");
    }

    // One per-payer run of copy `copy` with every record: all departments,
    // originals, all states, whole SSNs.
    print::PrintJob payerRun(f1099::PayerPrintScreen& s, int copy, bool originals = true) {
        jobs.clear();
        {
            ScriptedDialogs d;
            departmentAndOriginals(d, QString(), originals);
            if (copy == 2) truncation(d, false);
            if (copy == 4) allStates(d);
            print::DMWin* buttons[] = {&s.DMWin1, &s.DMWin2, &s.DMWin3, &s.DMWin4};
            buttons[copy - 1]->click();
        }
        EXPECT_EQ(jobs.size(), 1u);
        return jobs.empty() ? print::PrintJob{} : jobs.front();
    }

    // The text and item of field `field` of form `form` (0 the upper) of a page.
    static const print::PrintItem& itemAt(const print::PrintPage& page, int field, int form = 0) {
        return page.items.at(size_t(form * FormFields + field - 1));
    }
    static QString textAt(const print::PrintPage& page, int field, int form = 0) {
        return itemAt(page, field, form).text;
    }
    // Field `field` of the totals page (fields 0 to 43) or of Form 1096.
    static QString totalAt(const print::PrintPage& page, int field) { return page.items.at(size_t(field)).text; }

    TempProgramFolder folder;
    TempCurrentFolder cwd;
    std::unique_ptr<db::Database> database;
    std::vector<print::PrintJob> jobs;

private:
    print::PrintOutput::CaptureSink oldSink_;
};

}  // namespace tw::test
