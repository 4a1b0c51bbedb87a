#pragma once
// The 5498 records (code "L") of two payers over the family's fixture, the
// payers and payees as the 1099-OID fixture stores them (OidPrintFixture.h):
//
//   102 ALPHA ONE   one form: box 1 5000, box 5 12345.67, SIMPLE, RMD "Y" on
//                   31 December 2023 for 1500, box 13a 100 with the year
//                   "0000" and code PO, box 14b BA without a repayment,
//                   box 15a 2500 with code AB, account IRA-7
//   103 MID PERSON  one corrected form: box 3 10, box 6 75, SEP
//   101 ZED ZULU    two forms: box 2 200, IRA, RMD "N" with a date and 99,
//                   Amt_7 25, box 9 30; box 10 .50, Roth IRA, box 13a 50 of
//                   2021, box 14a 50 with code BA, box 6 75
//   201 (payer 2)   one form; and a 1099-OID record of payee 101
#include "FormPrintFixture.h"

#include <QDate>
#include "f1099/forms/5498/Form5498.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {

class F5498PrintFixture : public FormPrintFixture {
protected:
    // 5498 forms print fields 1 to 36; no copy asks for the year digits or the
    // state. The department question names "Form 5498", the department entry
    // and the originals question "5498".
    F5498PrintFixture()
        : FormPrintFixture({&printConfig<f1099::form5498::place>, "5498", "Form 5498", 36, 0, 0, StatePrompt, "5498", "5498"}) {}
    void SetUp() override {
        FormPrintFixture::SetUp();
        payersAndShortZipPayees();
        database->Execute(
            "INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_5, DSC_1, DSC_2, Trans_Date, Amt_11, Amt_12, "
            "Year, For_Ctry, LocName_B, Amt_15, ClassOfStock, PayerAcct) "
            "VALUES (1, 102, 'L', 5000, 12345.67, '3', 'Y', ?, 1500, 100, '0000', 'PO', 'BA', 2500, 'AB', 'IRA-7')",
            {Value(QDate(2023, 12, 31))});
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_3, Amt_6, DSC_1, Cor_RetInd) "
             "VALUES (1, 103, 'L', 10, 75, '2', 1)");
        database->Execute("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_2, DSC_1, DSC_2, Trans_Date, Amt_11, "
                          "Amt_7, Amt_9) VALUES (1, 101, 'L', 200, '1', 'N', ?, 99, 25, 30)",
                          {Value(QDate(2023, 4, 1))});
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_10, DSC_1, Year, Amt_12, Amt_13, LocName_B, Amt_6) "
             "VALUES (1, 101, 'L', 0.5, '4', '2021', 50, 50, 'BA', 75)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (2, 201, 'L', 9)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (1, 101, 'D', 1000)");
    }
};

}  // namespace tw::test
