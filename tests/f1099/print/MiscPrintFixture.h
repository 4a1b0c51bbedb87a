#pragma once
// The 1099-MISC forms (code "A") of two payers over the family's fixture.
//
//   payer 1 ACME SUPPLY (EIN, phone, FATCA), payees in name order:
//     102 ALPHA ONE  (EIN, SALE)  one form: box 3 1234567.89, box 7 Y, Amt_7 5,
//                                 state ids NY987654321 / CT123456789
//     103 MID PERSON (SSN, ADMN)  one corrected form: box 6 -12.50, foreign address
//     104 NO FORMS   (ADMN)       none
//     101 ZED ZULU   (SSN, ADMN)  two forms: box 1 100 and box 4 10; box 1 50.50
//                                 with the state id WI0361234567890; 2nd TIN notice
//   payer 2 BETA SOLE (SSN): payee 201 with one form
//
// Other form types' tests stand on the same payers and payees: they give
// their form and add their own amount records.
#include "FormPrintFixture.h"
#include "f1099/forms/1099-misc/Form1099Misc.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {

class MiscPrintFixture : public FormPrintFixture {
protected:
    // 1099-MISC forms print fields 1 to 35, the totals page 0 to 34.
    explicit MiscPrintFixture(FormUnderTest form = {&printConfig<f1099::form1099misc::place>, "1099-MISC", "1099-Misc", 35, 1, 4})
        : FormPrintFixture(std::move(form)) {}
    void SetUp() override {
        FormPrintFixture::SetUp();
        payer(acmePayer());
        payer(betaPayer());
        payees(standardPayees());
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

    static const f1099::FormPrintConfig& misc() { return printConfig<f1099::form1099misc::place>(); }
};

}  // namespace tw::test
