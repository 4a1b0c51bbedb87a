#pragma once
// The 1099-INT forms (code "6") of two payers over the family's fixture.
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
#include "FormPrintFixture.h"
#include "f1099/forms/1099-int/Form1099Int.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {

class IntPrintFixture : public FormPrintFixture {
protected:
    // Fields 1 to 35 a form, 0 to 35 the totals page, 0 to 16 Form 1096.
    static constexpr int FormFields = 35;

    IntPrintFixture() : FormPrintFixture({&printConfig<f1099::form1099int::place>, "1099-INT", "1099-Int", FormFields, 1, 4}) {}
    void SetUp() override {
        FormPrintFixture::SetUp();
        payer(acmePayer());
        payer(betaPayer());
        // Every payee in the US; MID PERSON's ZIP of 7 characters.
        std::vector<PayeeRow> rows = standardPayees();
        for (PayeeRow& p : rows) p.us = 1;
        rows[2].zip = "1234567";
        rows[2].city = "TROY";
        rows[2].state = "NY";
        payees(rows);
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
};

}  // namespace tw::test
