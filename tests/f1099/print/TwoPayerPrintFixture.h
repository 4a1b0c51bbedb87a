#pragma once
// A program folder with the 1099 database of two payers and their payees,
// the payer and payee screens stood in for by data sources, every print job
// captured and the dialogs scripted; a form type's fixture adds its amount
// records and opens its print screens by its configuration.
//
//   payer 1 ACME SUPPLY (EIN, phone, FATCA, 9-digit ZIP, no contact phone),
//   payees in name order:
//     102 ALPHA ONE  (EIN, SALE)  US address, 9-digit ZIP
//     103 MID PERSON (SSN, ADMN)  foreign address without state
//     104 NO FORMS   (ADMN)
//     101 ZED ZULU   (SSN, ADMN)  US address whose ZIP has 4 digits; 2nd TIN notice
//   payer 2 BETA SOLE (SSN): payee 201
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "f1099/entry/AmountScreenFixture.h"
#include "f1099/print/FormPrintRuns.h"
#include "f1099/print/FormPrintScreens.h"
#include "f1099/print/PrintRunSetup.h"
#include "f1099/records/ZoomDispatch.h"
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

class TwoPayerPrintFixture : public ::testing::Test {
protected:
    explicit TwoPayerPrintFixture(const f1099::FormPrintConfig& config) : config_(config) {}

    void SetUp() override {
        app::prepareProgramFolder(folder.path());
        oldSink_ = print::PrintOutput::captureSink();
        print::PrintOutput::setCaptureSink([this](const print::PrintJob& j) { jobs.push_back(j); });
        app::registerScreens();
        database = db::DBEngine::OpenDatabase(folder.file("db1099.mdb"));
        exec("INSERT INTO Payers (PayerNo, PayerName1, PayerName2, Pyr_IdType, Pyr_TaxId, Payer_Str, Payer_City, "
             "Payer_ST, Payer_ZIP, PayerPhone, FATCA, ContactName, ContactPhone, ContactFax, ContactEmail, "
             "SignersName, SignersTitle) VALUES (1, 'ACME SUPPLY', '', '1', '123456789', '1 MAIN ST', 'HARTFORD', "
             "'CT', '061031234', '8605551234', 1, 'JO SMITH', '', '', 'jo@acme.test', 'PAT JONES', 'OWNER')");
        exec("INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId, Payer_Str, Payer_City, Payer_ST, "
             "Payer_ZIP) VALUES (2, 'BETA SOLE', '2', '987654321', '2 ELM ST', 'TROY', 'NY', '12180')");
        payee(101, 1, "ZED ZULU", "2", "111223333", "ADMN", true, "1234", "ALBANY", "NY", true);
        payee(102, 1, "ALPHA ONE", "1", "222334444", "SALE", true, "123456789", "BOSTON", "MA", false);
        payee(103, 1, "MID PERSON", "2", "333445555", "ADMN", false, "", "TORONTO", "", false);
        payee(104, 1, "NO FORMS", "2", "444556666", "ADMN", true, "12345", "TROY", "NY", false);
        payee(201, 2, "OTHER PAYEE", "2", "555667777", "", true, "12345", "TROY", "NY", false);
    }
    void TearDown() override {
        ui::Forms::unloadAll();
        settleEvents();
        print::PrintOutput::setCaptureSink(oldSink_);
    }

    void exec(const char* sql) { database->Execute(QString::fromUtf8(sql)); }
    void exec(const char* sql, const std::vector<Value>& values) { database->Execute(QString::fromUtf8(sql), values); }
    void payee(int no, int payer, const char* name, const char* type, const char* tin, const char* dept, bool us,
               const char* zip, const char* city, const char* state, bool tinNotice) {
        exec("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId, DeptNo, Ctry_Code, "
             "PayeeZip, PayeeCity, PayeeState, PayeeStr, TIN_Not) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '9 OAK AVE', ?)",
             {Value(qint64(no)), Value(qint64(payer)), Value(name), Value(type), Value(tin), Value(dept), Value(us),
              Value(zip), Value(city), Value(state), Value(tinNotice)});
    }

    const f1099::FormPrintConfig& config() const { return config_; }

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
        EXPECT_EQ(f1099::setUpPrintRun(*f1099::printFormTypeOfCode(QString::fromLatin1(config_.code)), *selection),
                  f1099::SetupResult::Counted);
        auto* s = dynamic_cast<f1099::PayerPrintScreen*>(
            ui::Forms::findByName(QString::fromLatin1(config_.payerScreen.name)));
        EXPECT_NE(s, nullptr);
        return *s;
    }

    // The form type's amount screen over payee `payeeNo` of payer 1, on its
    // amount record `index` (0 the first).
    f1099::AmountScreen& amountScreen(int payeeNo, int index = 0) {
        currentPayer(1);
        auto& payees = ui::Forms::get<f1099::entrytest::PayeeStandIn>();
        payees.datPayees.Refresh();
        payees.goTo(payeeNo);
        payees.Show();
        for (const f1099::PayeeZoomTarget& t : f1099::payeeZoomTable())
            if (QLatin1String(t.screen) == QLatin1String(config_.amountScreen))
                f1099::openPayeeAmountScreen(payees, t, 1, payeeNo);
        settleEvents();
        auto* amounts =
            dynamic_cast<f1099::AmountScreen*>(ui::Forms::findByName(QString::fromLatin1(config_.amountScreen)));
        EXPECT_NE(amounts, nullptr);
        amounts->datDollars.Recordset().MoveFirst();
        for (int i = 0; i < index; ++i) amounts->datDollars.Recordset().MoveNext();
        return *amounts;
    }

    // The per-payee print form over that amount record, opened by the amount
    // screen's Print button.
    f1099::PayeePrintScreen& payeeScreen(int payeeNo, int index = 0) {
        amountScreen(payeeNo, index).cmdPrint1099.Press();
        settleEvents();
        auto* s = dynamic_cast<f1099::PayeePrintScreen*>(
            ui::Forms::findByName(QString::fromLatin1(config_.payeeScreen.name)));
        EXPECT_NE(s, nullptr);
        return *s;
    }

    TempProgramFolder folder;
    TempCurrentFolder cwd;
    std::unique_ptr<db::Database> database;
    std::vector<print::PrintJob> jobs;

private:
    const f1099::FormPrintConfig& config_;
    print::PrintOutput::CaptureSink oldSink_;
};

// The items of form `form` of a page, `count` fields a form from `first`.
inline std::vector<printing::FormItem> formItems(const print::PrintPage& page, int first, int count, int form = 0) {
    std::vector<printing::FormItem> out;
    for (int i = 0; i < count; ++i) out.push_back({first + i, page.items.at(size_t(form * count + i))});
    return out;
}

}  // namespace tw::test
