#pragma once
// The 1099-B forms (code "B") of two payers over the family's fixture.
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
#include "FormPrintFixture.h"
#include "f1099/forms/1099-b/Form1099B.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {

class BPrintFixture : public FormPrintFixture {
protected:
    // Fields 1 to 46 a form, 0 to 43 the totals page, 0 to 17 Form 1096.
    static constexpr int FormFields = 46;
    static constexpr int TotalsFields = 44;

    BPrintFixture() : FormPrintFixture({&printConfig<f1099::form1099b::place>, "1099-B", "1099-B", FormFields, 0, 4}) {}
    void SetUp() override {
        FormPrintFixture::SetUp();
        payer(without(with(acmePayer(), {{"PayerName1", "ACME BROKERS"}}), "FATCA"));
        payer(betaPayer());
        payees(standardPayees());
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
};

}  // namespace tw::test
