#pragma once
// The 1099-PATR (code "7") and 1098-T ("8") forms of two payers over the
// family's fixture; a test names the form type it prints by its config.
//
//   payer 1 ACME COOP (EIN, phone, 9-digit ZIP), payees in name order:
//     102 ALPHA ONE  (EIN, SALE, US 9-digit ZIP)  one form of each type
//     103 MID PERSON (SSN, ADMN, foreign)         one corrected form of each type
//     101 ZED ZULU   (SSN, ADMN, US, 2nd TIN notice)  two forms of each type
//   payer 2 BETA SOLE (SSN): payee 201 with one form of each type
#include "FormPrintFixture.h"

namespace tw::test {

class CoopTuitionPrintFixture : public FormPrintFixture {
protected:
    void SetUp() override {
        FormPrintFixture::SetUp();
        payer(without(with(acmePayer(), {{"PayerName1", "ACME COOP"}, {"ContactFax", "8605559999"}}), "FATCA"));
        payer(betaPayer(true));
        std::vector<PayeeRow> rows = standardPayees();
        std::erase_if(rows, [](const PayeeRow& p) { return p.no == 104; });
        payees(rows);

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
};

}  // namespace tw::test
