#pragma once
// The 1099 database of two payers over the family's fixture, for the print
// selection and the listings.
//
//   payer 1 ACME SUPPLY (EIN):  payees 101 ZED ZULU, 102 ALPHA ONE, 103 MID PERSON
//                               1099-MISC: 101, 102; 1099-R: two of 103
//   payer 2 BETA SOLE (SSN):    payee 201 ALPHA ONE (another payer's payee)
//                               1099-MISC: 201
#include "FormPrintFixture.h"
#include "f1099/print/PrintRunSetup.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Form.h"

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

class Print1099Fixture : public FormPrintFixture {
protected:
    void SetUp() override {
        FormPrintFixture::SetUp();
        payer(1, "ACME SUPPLY", "1", "123456789");
        payer(betaPayer());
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

    using FormPrintFixture::payee;
    using FormPrintFixture::payer;
    void payer(int no, const char* name, const char* type, const char* tin) {
        payer({{"PayerNo", no}, {"PayerName1", name}, {"Pyr_IdType", type}, {"Pyr_TaxId", tin}});
    }
    void payee(int no, int payerNo, const char* name, const char* type, const char* tin) {
        insert("Payees", {{"PayeeNo", no}, {"PayerNo", payerNo}, {"PayeeName1", name}, {"TaxIdType", type},
                          {"PayeeTaxId", tin}});
    }
    void amount(int payerNo, int payeeNo, const char* code) {
        insert("Dollars", {{"PayeeNo", payeeNo}, {"PayerNo", payerNo}, {"FormNo", code}});
    }
};

}  // namespace tw::test
