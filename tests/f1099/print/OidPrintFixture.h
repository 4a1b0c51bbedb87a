#pragma once
// The 1099-OID records (code "D") of two payers over the family's fixture:
// payer 1 ACME SUPPLY without a contact phone, payer 2 BETA SOLE with its
// address, the standard payees with ZED ZULU's ZIP of 4 digits.
//
//   102 ALPHA ONE   one form: box 1 1000, box 2 50, box 3 7, box 8 234.50,
//                   box 9 8, box 6 9, state MA1 / CT123456789, state tax 1
//   103 MID PERSON  one corrected form: box 3 100
//   101 ZED ZULU    two forms: box 1 100, box 4 10, a 39-character
//                   description, state NY987654321, state tax 5, account AC-1;
//                   box 5 1234567.80, box 10 .50, box 11 -12, state
//                   CT123456789012, Amt_8 3 and Amt_9 4
//   201 (payer 2)   one form; and a 1099-MISC record of payee 101
#include "FormPrintFixture.h"
#include "f1099/forms/1099-oid/Form1099Oid.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {

// Characters 1 to 20, then 21 to 39 of box 7's description.
inline const QString OidDescription = QStringLiteral("CUSIP 912828XY1 NOTE SERIES A 2022 BOND");

class OidPrintFixture : public FormPrintFixture {
protected:
    // 1099-OID forms print fields 1 to 32 (a recipient's page 1 to 31); Copy
    // A asks for the year digits, Copy 1 for the state.
    OidPrintFixture() : FormPrintFixture({&printConfig<f1099::form1099oid::place>, "1099-OID", "1099-OID", 32, 1, 4}) {}
    void SetUp() override {
        FormPrintFixture::SetUp();
        payersAndShortZipPayees();
        insert("Dollars", {{"PayerNo", 1}, {"PayeeNo", 101}, {"FormNo", "D"}, {"Amt_1", 100}, {"Amt_4", 10},
                           {"PayerAcct", "AC-1"}, {"St_Idnum", "NY987654321"}, {"StateTaxWH", 5},
                           {"Trans_Desc", OidDescription}});
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_10, Amt_5, Amt_12, St_Idnum, Amt_8, Amt_9) "
             "VALUES (1, 101, 'D', 1234567.8, 0.5, -12, 'CT123456789012', 3, 4)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_2, Amt_3, Amt_6, Amt_7, Amt_11, StateTaxWH, "
             "St_Idnum, St_IdnumB) VALUES (1, 102, 'D', 1000, 50, 7, 234.5, 8, 9, 1, 'MA1', 'CT123456789')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_3, Cor_RetInd) VALUES (1, 103, 'D', 100, 1)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (2, 201, 'D', 9)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (1, 101, 'A', 1000)");
    }

    // Copy 1's question for the state, answered with all states.
    void allStates(ScriptedDialogs& d) const { stateEntry(d, QString()); }
};

}  // namespace tw::test
