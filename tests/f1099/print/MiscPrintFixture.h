#pragma once
// A program folder with the 1099 database of two payers, the payer and payee
// screens stood in for by data sources, every print job captured, and the
// dialogs scripted.
//
//   payer 1 ACME SUPPLY (EIN, phone, FATCA), payees in name order:
//     102 ALPHA ONE  (EIN, SALE)  one form: box 3 1234567.89, box 7 Y, Amt_7 5,
//                                 state ids NY987654321 / CT123456789
//     103 MID PERSON (SSN, ADMN)  one corrected form: box 6 -12.50, foreign address
//     104 NO FORMS   (ADMN)       none
//     101 ZED ZULU   (SSN, ADMN)  two forms: box 1 100 and box 4 10; box 1 50.50
//                                 with the state id WI0361234567890; 2nd TIN notice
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

class MiscPrintFixture : public ::testing::Test {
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
        payee(101, 1, "ZED ZULU", "2", "111223333", "ADMN", true, "12345", "ALBANY", "NY", true);
        payee(102, 1, "ALPHA ONE", "1", "222334444", "SALE", true, "123456789", "BOSTON", "MA", false);
        payee(103, 1, "MID PERSON", "2", "333445555", "ADMN", false, "", "TORONTO", "", false);
        payee(104, 1, "NO FORMS", "2", "444556666", "ADMN", true, "12345", "TROY", "NY", false);
        payee(201, 2, "OTHER PAYEE", "2", "555667777", "", true, "12345", "TROY", "NY", false);
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_4, PayerAcct) VALUES (1, 101, 'A', 100, 10, 'AC-1')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, St_Idnum, Amt_12, StateTaxWH) "
             "VALUES (1, 101, 'A', 50.5, 'WI0361234567890', 50.5, 2)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_3, DSC_2, Amt_7, St_Idnum, St_IdnumB, Amt_15a) "
             "VALUES (1, 102, 'A', 1234567.89, 'Y', 5, 'NY987654321', 'CT123456789', 7)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_6, Cor_RetInd) VALUES (1, 103, 'A', -12.5, 1)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (2, 201, 'A', 9)");
        // 1099-R rows of the payer are no 1099-MISC forms.
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (1, 101, '9', 1000)");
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

    static const f1099::FormPrintConfig& misc() { return f1099::misc1099PrintConfig(); }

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
        EXPECT_EQ(f1099::setUpPrintRun(*f1099::printFormTypeOfCode("A"), *selection), f1099::SetupResult::Counted);
        auto* s = dynamic_cast<f1099::PayerPrintScreen*>(ui::Forms::findByName(screens::frmPrint1099MISC));
        EXPECT_NE(s, nullptr);
        return *s;
    }

    // The per-payee print form over the 1099-MISC amount screen of payee
    // `payeeNo` of payer 1, on its amount record `index` (0 the first).
    f1099::PayeePrintScreen& payeeScreen(int payeeNo, int index = 0) {
        currentPayer(1);
        auto& payees = ui::Forms::get<f1099::entrytest::PayeeStandIn>();
        payees.datPayees.Refresh();
        payees.goTo(payeeNo);
        payees.Show();
        for (const f1099::PayeeZoomTarget& t : f1099::payeeZoomTable())
            if (QLatin1String(t.screen) == QLatin1String(screens::frm1099MiscDE))
                f1099::openPayeeAmountScreen(payees, t, 1, payeeNo);
        settleEvents();
        auto* amounts = dynamic_cast<f1099::AmountScreen*>(ui::Forms::findByName(screens::frm1099MiscDE));
        EXPECT_NE(amounts, nullptr);
        amounts->datDollars.Recordset().MoveFirst();
        for (int i = 0; i < index; ++i) amounts->datDollars.Recordset().MoveNext();
        amounts->cmdPrint1099.Press();
        settleEvents();
        auto* s = dynamic_cast<f1099::PayeePrintScreen*>(ui::Forms::findByName(screens::frmPrintMISC));
        EXPECT_NE(s, nullptr);
        return *s;
    }

    // The standard prompts of a per-payer run, answered: all departments or
    // `department`, originals or corrected forms.
    static void departmentAndOriginals(ScriptedDialogs& d, const QString& department = QString(), bool originals = true,
                                       const QString& form = QStringLiteral("1099-Misc")) {
        if (department.isEmpty()) {
            d.message("Print " + form + " for all Departments of this Payer?", mb::Yes);
        } else {
            d.message("Print " + form + " for all Departments of this Payer?", mb::No);
            d.input("Please enter the Department No. / Name", department, "Enter a Department No. or Name");
        }
        d.message("Print Form 1099 originals only?", originals ? mb::Yes : mb::No, "Print Form 1099");
    }

    // The items of a page by field number (the first item of each field).
    static std::map<int, print::PrintItem> byField(const print::PrintPage& page, const std::vector<int>& fields) {
        std::map<int, print::PrintItem> out;
        for (size_t i = 0; i < page.items.size() && i < fields.size(); ++i) out.emplace(fields[i], page.items[i]);
        return out;
    }

    TempProgramFolder folder;
    TempCurrentFolder cwd;
    std::unique_ptr<db::Database> database;
    std::vector<print::PrintJob> jobs;

private:
    print::PrintOutput::CaptureSink oldSink_;
};

}  // namespace tw::test
