#pragma once
// A program folder with the 1099 database of two payers and their 1099-INT
// forms, the payer and payee screens stood in for by data sources, every
// print job captured, and the dialogs scripted.
//
//   payer 1 ACME SUPPLY (EIN, phone, FATCA, 9-digit ZIP), payees in name order:
//     102 ALPHA ONE  (EIN, SALE, ZIP 123456789)  one form: box 1 100, box 2 999,
//                    box 3 10, box 8 5, box 12 40, CUSIP, country, CT123456789, box 17 2
//     103 MID PERSON (SSN, ADMN, ZIP 1234567)    one corrected form: box 1 -12.50
//     104 NO FORMS   (ADMN)                      none
//     101 ZED ZULU   (SSN, ADMN, ZIP 12345, 2nd TIN notice) two forms:
//                    box 1 50, box 6 1.25, account AC-1; box 4 10, box 5 7, box 9 3,
//                    boxes 10, 11, 13 of 0.5, state id "N"
//   payer 2 BETA SOLE (SSN): payee 201 with one form
//   a 1099-MISC form of payee 101, which no 1099-INT run prints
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

class IntPrintFixture : public ::testing::Test {
protected:
    void SetUp() override {
        app::prepareProgramFolder(folder.path());
        oldSink_ = print::PrintOutput::captureSink();
        print::PrintOutput::setCaptureSink([this](const print::PrintJob& j) { jobs.push_back(j); });
        app::registerScreens();
        database = db::DBEngine::OpenDatabase(folder.file("db1099.mdb"));
        exec("INSERT INTO Payers (PayerNo, PayerName1, PayerName2, Pyr_IdType, Pyr_TaxId, Payer_Str, Payer_City, "
             "Payer_ST, Payer_ZIP, PayerPhone, FATCA, ContactName, ContactPhone, ContactFax, ContactEmail, "
             "SignersName, SignersTitle) VALUES (1, 'ACME SUPPLY', '', '1', '123456789', '1 MAIN ST', 'HARTFORD', "
             "'CT', '061031234', '8605551234', 1, 'JO SMITH', '8605550000', '', 'jo@acme.test', 'PAT JONES', 'OWNER')");
        exec("INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId) VALUES (2, 'BETA SOLE', '2', '987654321')");
        payee(101, 1, "ZED ZULU", "2", "111223333", "ADMN", "12345", "ALBANY", "NY", true);
        payee(102, 1, "ALPHA ONE", "1", "222334444", "SALE", "123456789", "BOSTON", "MA", false);
        payee(103, 1, "MID PERSON", "2", "333445555", "ADMN", "1234567", "TROY", "NY", false);
        payee(104, 1, "NO FORMS", "2", "444556666", "ADMN", "12345", "TROY", "NY", false);
        payee(201, 2, "OTHER PAYEE", "2", "555667777", "", "12345", "TROY", "NY", false);
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_6, PayerAcct) VALUES (1, 101, '6', 50, 1.25, 'AC-1')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_4, Amt_5, Amt_9, Amt_10, Amt_11, Amt_13, St_Idnum) "
             "VALUES (1, 101, '6', 10, 7, 3, 0.5, 0.5, 0.5, 'N')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_2, Amt_3, Amt_8, Amt_12, Cusip_No, For_Ctry, "
             "St_Idnum, St_IdnumB, StateTaxWH) VALUES (1, 102, '6', 100, 999, 10, 5, 40, '123456789AB', 'CANADA', "
             "'CT123456789', 'NY987654321', 2)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Cor_RetInd) VALUES (1, 103, '6', -12.5, 1)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (2, 201, '6', 9)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (1, 101, 'A', 1000)");
    }
    void TearDown() override {
        ui::Forms::unloadAll();
        settleEvents();
        print::PrintOutput::setCaptureSink(oldSink_);
    }

    void exec(const char* sql) { database->Execute(QString::fromUtf8(sql)); }
    void payee(int no, int payer, const char* name, const char* type, const char* tin, const char* dept,
               const char* zip, const char* city, const char* state, bool tinNotice) {
        database->Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId, DeptNo, Ctry_Code, "
                          "PayeeZip, PayeeCity, PayeeState, PayeeStr, TIN_Not) "
                          "VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, ?, '9 OAK AVE', ?)",
                          {Value(qint64(no)), Value(qint64(payer)), Value(name), Value(type), Value(tin), Value(dept),
                           Value(zip), Value(city), Value(state), Value(tinNotice)});
    }

    static const f1099::FormPrintConfig& config() { return f1099::int1099PrintConfig(); }

    // The payer screen on payer `no`.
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
        EXPECT_EQ(f1099::setUpPrintRun(*f1099::printFormTypeOfCode("6"), *selection), f1099::SetupResult::Counted);
        auto* s = dynamic_cast<f1099::PayerPrintScreen*>(ui::Forms::findByName(screens::frmPrint1099INT));
        EXPECT_NE(s, nullptr);
        return *s;
    }

    f1099::entrytest::PayeeStandIn& payees() { return ui::Forms::get<f1099::entrytest::PayeeStandIn>(); }
    f1099::AmountScreen* amountScreen() {
        return dynamic_cast<f1099::AmountScreen*>(ui::Forms::findByName(screens::frm1099IntDE));
    }

    // The per-payee print form over the 1099-INT amount screen of payee
    // `payeeNo` of payer 1, on its amount record `index` (0 the first),
    // opened by the amount screen's Print button.
    f1099::PayeePrintScreen& payeeScreen(int payeeNo, int index = 0) {
        currentPayer(1);
        payees().datPayees.Refresh();
        payees().goTo(payeeNo);
        payees().Show();
        for (const f1099::PayeeZoomTarget& t : f1099::payeeZoomTable())
            if (QLatin1String(t.screen) == QLatin1String(screens::frm1099IntDE))
                f1099::openPayeeAmountScreen(payees(), t, 1, payeeNo);
        settleEvents();
        f1099::AmountScreen* amounts = amountScreen();
        EXPECT_NE(amounts, nullptr);
        amounts->datDollars.Recordset().MoveFirst();
        for (int i = 0; i < index; ++i) amounts->datDollars.Recordset().MoveNext();
        amounts->cmdPrint1099.Press();
        settleEvents();
        auto* s = dynamic_cast<f1099::PayeePrintScreen*>(ui::Forms::findByName(screens::frmPrintINT));
        EXPECT_NE(s, nullptr);
        return *s;
    }

    // The prompts of a per-payer run, answered: all departments or
    // `department`, originals or corrected forms.
    static void departmentAndOriginals(ScriptedDialogs& d, const QString& department = QString(), bool originals = true) {
        if (department.isEmpty()) {
            d.message("Print 1099-Int for all Departments of this Payer? Click Yes, if you wish to include all "
                      "Departments. To specify a single Department, Click on the No button.",
                      mb::Yes, "Print Form 1099-Int for all Departments or Specify One Department");
        } else {
            d.message("Print 1099-Int for all Departments of this Payer?", mb::No);
            d.input("Please enter the Department No. / Name for which to print Form 1099-Int. Only Payees in the "
                    "specified department will be printed. The Department No. / Name can be up to four characters. "
                    "Ex: ADMN",
                    department, "Enter a Department No. or Name");
        }
        d.message("Print Form 1099 originals only? Yes = Originals only, No = Corrected forms only.",
                  originals ? mb::Yes : mb::No, "Print Form 1099");
    }

    TempProgramFolder folder;
    TempCurrentFolder cwd;
    std::unique_ptr<db::Database> database;
    std::vector<print::PrintJob> jobs;

private:
    print::PrintOutput::CaptureSink oldSink_;
};

// The forms of a page: fields 1 to 35 each; the totals page fields 0 to 35.
constexpr int IntFormFields = 35;
inline const print::PrintItem& intItem(const print::PrintPage& page, int field, int form = 0) {
    return page.items.at(size_t(form * IntFormFields + field - 1));
}
inline QString intText(const print::PrintPage& page, int field, int form = 0) { return intItem(page, field, form).text; }
inline QString intTotal(const print::PrintPage& page, int field) { return page.items.at(size_t(field)).text; }

}  // namespace tw::test
