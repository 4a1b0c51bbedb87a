#pragma once
// A program folder with the 1099 database of two payers with 1099-PATR and
// 1098-T forms, the payer and payee screens stood in for by data sources,
// every print job captured, and the dialogs scripted.
//
//   payer 1 ACME COOP (EIN, phone, 9-digit ZIP), payees in name order:
//     102 ALPHA ONE  (EIN, SALE, US 9-digit ZIP)  one form of each type
//     103 MID PERSON (SSN, ADMN, foreign)         one corrected form of each type
//     101 ZED ZULU   (SSN, ADMN, US, 2nd TIN notice)  two forms of each type
//   payer 2 BETA SOLE (SSN): payee 201 with one form of each type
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

class CoopTuitionPrintFixture : public ::testing::Test {
protected:
    void SetUp() override {
        app::prepareProgramFolder(folder.path());
        oldSink_ = print::PrintOutput::captureSink();
        print::PrintOutput::setCaptureSink([this](const print::PrintJob& j) { jobs.push_back(j); });
        app::registerScreens();
        database = db::DBEngine::OpenDatabase(folder.file("db1099.mdb"));
        exec("INSERT INTO Payers (PayerNo, PayerName1, PayerName2, Pyr_IdType, Pyr_TaxId, Payer_Str, Payer_City, "
             "Payer_ST, Payer_ZIP, PayerPhone, ContactName, ContactPhone, ContactFax, ContactEmail, "
             "SignersName, SignersTitle) VALUES (1, 'ACME COOP', '', '1', '123456789', '1 MAIN ST', 'HARTFORD', "
             "'CT', '061031234', '8605551234', 'JO SMITH', '8605550000', '8605559999', 'jo@acme.test', "
             "'PAT JONES', 'OWNER')");
        exec("INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId, Payer_Str, Payer_City, Payer_ST, "
             "Payer_ZIP) VALUES (2, 'BETA SOLE', '2', '987654321', '2 ELM ST', 'TROY', 'NY', '12180')");
        payee(101, 1, "ZED ZULU", "2", "111223333", "ADMN", true, "12345", "ALBANY", "NY", true);
        payee(102, 1, "ALPHA ONE", "1", "222334444", "SALE", true, "123456789", "BOSTON", "MA", false);
        payee(103, 1, "MID PERSON", "2", "333445555", "ADMN", false, "", "TORONTO", "", false);
        payee(201, 2, "OTHER PAYEE", "2", "555667777", "", true, "12345", "TROY", "NY", false);

        // 1099-PATR
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_2, Amt_4, Amt_5, Amt_10, CheckBox_1, "
             "PayerAcct) VALUES (1, 101, '7', 100, 20.5, 12, 3.25, -7.5, 1, 'AC-1')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_3, Amt_6, Amt_7, Amt_8, Amt_9, Amt_11, Amt_12) "
             "VALUES (1, 101, '7', 0.75, 1000, 5, 6, 7, 11, 12)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (1, 102, '7', 1234567.89)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Cor_RetInd) VALUES (1, 103, '7', 50, 1)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (2, 201, '7', 9)");
        // 1098-T
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_4, DSC_4, DSC_2, PayerAcct) "
             "VALUES (1, 101, '8', 5000, 1500, 'Y', 'X', 'ST-1')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_2, Amt_3, Amt_5, Amt_7, DSC_1, DSC_3) "
             "VALUES (1, 101, '8', 200, 0.5, -100, 70, 'X', 'X')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (1, 102, '8', 1234567.8)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Cor_RetInd) VALUES (1, 103, '8', 300, 1)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (2, 201, '8', 8)");
        // A 1099-MISC row of the payer is neither form.
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (1, 101, 'A', 1000)");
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

    // The payer screen on payer `no`.
    PayerStandIn& currentPayer(int no) {
        auto& payers = ui::Forms::get<PayerStandIn>();
        payers.datPayers.Refresh();
        payers.goTo(no);
        return payers;
    }

    // The per-payer print form of `config` as the print selection opens it
    // for payer `no`.
    f1099::PayerPrintScreen& payerScreen(const f1099::FormPrintConfig& config, int no = 1) {
        currentPayer(no);
        ScriptedDialogs count;
        count.message("This Payer has", mb::OK);
        ui::Form* selection = ui::Forms::getByName(screens::frm1099PrintSelect);
        EXPECT_EQ(f1099::setUpPrintRun(*f1099::printFormTypeOfCode(QString::fromLatin1(config.code)), *selection),
                  f1099::SetupResult::Counted);
        auto* s = dynamic_cast<f1099::PayerPrintScreen*>(
            ui::Forms::findByName(QString::fromLatin1(config.payerScreen.name)));
        EXPECT_NE(s, nullptr);
        return *s;
    }

    // The amount screen of `config` for payee `payeeNo` of payer 1, on its
    // amount record `index` (0 the first).
    f1099::AmountScreen& amountScreen(const f1099::FormPrintConfig& config, int payeeNo, int index = 0) {
        currentPayer(1);
        auto& payees = ui::Forms::get<f1099::entrytest::PayeeStandIn>();
        payees.datPayees.Refresh();
        payees.goTo(payeeNo);
        payees.Show();
        for (const f1099::PayeeZoomTarget& t : f1099::payeeZoomTable())
            if (QLatin1String(t.screen) == QLatin1String(config.amountScreen))
                f1099::openPayeeAmountScreen(payees, t, 1, payeeNo);
        settleEvents();
        auto* amounts =
            dynamic_cast<f1099::AmountScreen*>(ui::Forms::findByName(QString::fromLatin1(config.amountScreen)));
        EXPECT_NE(amounts, nullptr);
        amounts->datDollars.Recordset().MoveFirst();
        for (int i = 0; i < index; ++i) amounts->datDollars.Recordset().MoveNext();
        return *amounts;
    }

    // The per-payee print form over that amount screen.
    f1099::PayeePrintScreen& payeeScreen(const f1099::FormPrintConfig& config, int payeeNo, int index = 0) {
        amountScreen(config, payeeNo, index).cmdPrint1099.Press();
        settleEvents();
        auto* s = dynamic_cast<f1099::PayeePrintScreen*>(
            ui::Forms::findByName(QString::fromLatin1(config.payeeScreen.name)));
        EXPECT_NE(s, nullptr);
        return *s;
    }

    TempProgramFolder folder;
    TempCurrentFolder cwd;
    std::unique_ptr<db::Database> database;
    std::vector<print::PrintJob> jobs;

private:
    print::PrintOutput::CaptureSink oldSink_;
};

// The prompts of a per-payer run, answered: all departments or
// `department`, originals or corrected forms. `form` is the form as the
// department question names it, `originalsForm` as the originals question does.
inline void departmentAndOriginals(ScriptedDialogs& d, const QString& form, const QString& originalsForm,
                                   const QString& department = QString(), bool originals = true) {
    if (department.isEmpty()) {
        d.message("Print " + form + " for all Departments of this Payer?", mb::Yes,
                  "Print Form " + form + " for all Departments or Specify One Department");
    } else {
        d.message("Print " + form + " for all Departments of this Payer?", mb::No);
        d.input("Please enter the Department No. / Name for which to print Form " + form + ".", department,
                "Enter a Department No. or Name");
    }
    d.message("Print Form " + originalsForm + " originals only? Yes = Originals only, No = Corrected forms only.",
              originals ? mb::Yes : mb::No, "Print Form " + originalsForm);
}

}  // namespace tw::test
