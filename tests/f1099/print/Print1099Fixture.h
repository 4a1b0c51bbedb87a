#pragma once
// A program folder with the 1099 database of two payers, every print job
// captured instead of printed, and the payer screen stood in for by a data
// source over Payers.
//
//   payer 1 ACME SUPPLY (EIN):  payees 101 ZED ZULU, 102 ALPHA ONE, 103 MID PERSON
//                               1099-MISC: 101, 102; 1099-R: two of 103
//   payer 2 BETA SOLE (SSN):    payee 201 ALPHA ONE (another payer's payee)
//                               1099-MISC: 201
#include "app/ProgramFolder.h"
#include "app/Startup.h"
#include "f1099/print/PrintRunSetup.h"
#include "platform/db/Database.h"
#include "platform/print/PrintOutput.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Form.h"
#include "support/PayerStandIn.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <vector>

namespace tw::test {

// A per-payer print form as the print-run setup sees it.
class PayerPrintFormStandIn : public ui::Form, public f1099::PayerPrintForm {
public:
    explicit PayerPrintFormStandIn(const QString& name) : ui::Form(name) {}
    void Form_Load() override {
        const QString db = Paths::programFolder() + QStringLiteral("\\db1099.mdb");
        Data1.setDatabaseName(db);
        Data2.setDatabaseName(db);
        Data1.setRecordSource(QStringLiteral("Payees"));
        Data2.setRecordSource(QStringLiteral("Dollars"));
    }
    ui::DataControl& payeeRecords() override { return Data1; }
    ui::DataControl& amountRecords() override { return Data2; }
    ui::DataControl Data1{this, QStringLiteral("Data1")};
    ui::DataControl Data2{this, QStringLiteral("Data2")};
};

class Print1099Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        app::prepareProgramFolder(folder.path());
        oldSink_ = print::PrintOutput::captureSink();
        print::PrintOutput::setCaptureSink([this](const print::PrintJob& j) { jobs.push_back(j); });
        app::registerScreens();
        database = db::DBEngine::OpenDatabase(folder.file("db1099.mdb"));
        payer(1, "ACME SUPPLY", "1", "123456789");
        payer(2, "BETA SOLE", "2", "987654321");
        payee(101, 1, "ZED ZULU", "2", "111223333");
        payee(102, 1, "ALPHA ONE", "1", "222334444");
        payee(103, 1, "MID PERSON", "2", "333445555");
        payee(201, 2, "ALPHA ONE", "2", "444556666");
        amount(1, 101, "A");
        amount(1, 102, "A");
        amount(1, 103, "9");
        amount(1, 103, "9");
        amount(2, 201, "A");
    }
    void TearDown() override {
        ui::Forms::unloadAll();
        settleEvents();
        print::PrintOutput::setCaptureSink(oldSink_);
    }

    void payer(int no, const char* name, const char* type, const char* tin) {
        database->Execute("INSERT INTO Payers (PayerNo, PayerName1, Pyr_IdType, Pyr_TaxId) VALUES (?, ?, ?, ?)",
                          {Value(qint64(no)), Value(name), Value(type), Value(tin)});
    }
    void payee(int no, int payerNo, const char* name, const char* type, const char* tin) {
        database->Execute("INSERT INTO Payees (PayeeNo, PayerNo, PayeeName1, TaxIdType, PayeeTaxId) VALUES (?, ?, ?, ?, ?)",
                          {Value(qint64(no)), Value(qint64(payerNo)), Value(name), Value(type), Value(tin)});
    }
    void amount(int payerNo, int payeeNo, const char* code) {
        database->Execute("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo) VALUES (?, ?, ?)",
                          {Value(qint64(payerNo)), Value(qint64(payeeNo)), Value(code)});
    }

    // The payer screen stand-in on payer `no`, with the payers as stored now.
    PayerStandIn& currentPayer(int no) {
        auto& payers = ui::Forms::get<PayerStandIn>();
        payers.datPayers.Refresh();
        payers.goTo(no);
        return payers;
    }

    TempProgramFolder folder;
    TempCurrentFolder cwd;
    std::unique_ptr<db::Database> database;
    std::vector<print::PrintJob> jobs;

private:
    print::PrintOutput::CaptureSink oldSink_;
};

}  // namespace tw::test
