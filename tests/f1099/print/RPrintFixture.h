#pragma once
// The 1099-R forms (code "9") of two payers over the family's fixture.
//
//   payer 1 ACME PENSION (EIN, second name line, 9-digit ZIP, FATCA, contact),
//   payees in name order:
//     102 ALPHA ONE  (EIN, SALE)  one form with every box filled: box 1 1500,
//                                 box 2a 0 with code G, box 4 150.25, box 8 087 %,
//                                 two state and two local lines, 9-digit ZIP
//     103 MID PERSON (SSN, ADMN)  one corrected form, foreign address
//     104 NO FORMS   (ADMN)       none
//     101 ZED ZULU   (SSN, ADMN)  two forms: box 1 100 / box 4 10, code 7; box 1
//                                 50.50 and box 2a 50.50 with code G; a US ZIP
//                                 of 4 characters
//   payer 2 BETA SOLE (SSN): payee 201 with one form
#include "FormPrintFixture.h"
#include "f1099/forms/1099-r/Form1099R.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {

class RPrintFixture : public FormPrintFixture {
protected:
    // Fields 1 to 43 a form, 0 to 39 the totals page, 0 to 17 Form 1096.
    static constexpr int FormFields = 43;
    static constexpr int TotalsFields = 40;

    RPrintFixture()
        : FormPrintFixture({&printConfig<f1099::form1099r::place>, "1099-R", "1099-R", FormFields, 0, 4,
                            "Press Enter to print All records or Please enter the STate/Payer's state no. of the "
                            "State to be printed, EX:  CT123456789 "}) {}
    void SetUp() override {
        FormPrintFixture::SetUp();
        payer(with(acmePayer(), {{"PayerName1", "ACME PENSION"},
                                 {"PayerName2", "TRUST DEPT  "},
                                 {"ContactFax", "8605559999"},
                                 {"SignersTitle", "TRUSTEE"}}));
        payer(betaPayer(true));
        // No 2nd TIN notice column; a US ZIP of 4 characters, a foreign postal code.
        std::vector<PayeeRow> rows = standardPayees();
        for (PayeeRow& p : rows) p.tinNotice.reset();
        rows[0].zip = "1234";
        rows[2].zip = "M5V 2T6";
        payees(rows);
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_4, DSC_1, PayerAcct) "
             "VALUES (1, 101, '9', 100, 10, '7', 'Z-1')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_2, DSC_1, DSC_2) "
             "VALUES (1, 101, '9', 50.5, 50.5, '7', 'G')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_2, Amt_3, Amt_4, Amt_5, Amt_6, Amt_8, "
             "Amt_9, Amt_9B, Amt_10, Amt_10B, Amt_11, Amt_11B, Amt_12, Amt_12B, Amt_13, T_Emcontrb, DSC_1, DSC_2, "
             "DSC_3, DSC_4, DSC_5, Dis_Percnt, Yr_Percnt, PayerAcct, St_Idnum, St_IdnumB, For_Ctry, LocName_B, "
             "Year, Acquired_Date) VALUES (1, 102, '9', 1500, 0, 30, 150.25, 40, 60, 70, 10, 5, 3, 2, 1500, 100, "
             "1500, 200, 25, 300, 'G', ' ', 'X', 'X', 'X', '087', '50', 'R-102', 'NY987654321', 'CT123456789', "
             "'ALBANY', 'TROY', '2019', '20220315')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_4, DSC_1, Cor_RetInd) "
             "VALUES (1, 103, '9', 500, 50, '7', 1)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (2, 201, '9', 9)");
        // 1099-MISC rows of the payer are no 1099-R forms.
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (1, 101, 'A', 1000)");
    }

    static const f1099::FormPrintConfig& r1099() { return printConfig<f1099::form1099r::place>(); }
};

}  // namespace tw::test
