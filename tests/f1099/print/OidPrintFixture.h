#pragma once
// The 1099-OID records of the print fixture (TwoPayerPrintFixture.h):
//
//   102 ALPHA ONE   one form: box 1 1000, box 2 50, box 3 7, box 8 234.50,
//                   box 9 8, box 6 9, state MA1 / CT123456789, state tax 1
//   103 MID PERSON  one corrected form: box 3 100
//   101 ZED ZULU    two forms: box 1 100, box 4 10, a 39-character
//                   description, state NY987654321, state tax 5, account AC-1;
//                   box 5 1234567.80, box 10 .50, box 11 -12, state
//                   CT123456789012, Amt_8 3 and Amt_9 4
//   201 (payer 2)   one form; and a 1099-MISC record of payee 101
#include "TwoPayerPrintFixture.h"

namespace tw::test {

// Characters 1 to 20, then 21 to 39 of box 7's description.
inline const QString OidDescription = QStringLiteral("CUSIP 912828XY1 NOTE SERIES A 2022 BOND");

class OidPrintFixture : public TwoPayerPrintFixture {
protected:
    OidPrintFixture() : TwoPayerPrintFixture(f1099::oid1099PrintConfig()) {}
    void SetUp() override {
        TwoPayerPrintFixture::SetUp();
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_4, PayerAcct, St_Idnum, StateTaxWH, Trans_Desc) "
             "VALUES (1, 101, 'D', 100, 10, 'AC-1', 'NY987654321', 5, ?)",
             {Value(OidDescription)});
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_10, Amt_5, Amt_12, St_Idnum, Amt_8, Amt_9) "
             "VALUES (1, 101, 'D', 1234567.8, 0.5, -12, 'CT123456789012', 3, 4)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_2, Amt_3, Amt_6, Amt_7, Amt_11, StateTaxWH, "
             "St_Idnum, St_IdnumB) VALUES (1, 102, 'D', 1000, 50, 7, 234.5, 8, 9, 1, 'MA1', 'CT123456789')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_3, Cor_RetInd) VALUES (1, 103, 'D', 100, 1)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (2, 201, 'D', 9)");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1) VALUES (1, 101, 'A', 1000)");
    }

    // The department and originals-or-corrected questions of a per-payer run.
    static void departmentAndOriginals(ScriptedDialogs& d, const QString& department = QString(),
                                       bool originals = true) {
        const QString question = QStringLiteral(
            "Print 1099-OID for all Departments of this Payer? Click Yes, if you wish to include all Departments. "
            "To specify a single Department, Click on the No button.");
        const QString title = QStringLiteral("Print Form 1099-OID for all Departments or Specify One Department");
        d.message(question, department.isEmpty() ? mb::Yes : mb::No, title);
        if (!department.isEmpty())
            d.input("Please enter the Department No. / Name for which to print Form 1099-OID. Only Payees in the "
                    "specified department will be printed. The Department No. / Name can be up to four characters. "
                    "Ex: ADMN",
                    department, "Enter a Department No. or Name");
        d.message("Print Form 1099 originals only? Yes = Originals only, No = Corrected forms only.",
                  originals ? mb::Yes : mb::No, "Print Form 1099");
    }
    static void yearDigits(ScriptedDialogs& d, bool twoDigits) {
        d.message("Do you wish to print a 2 digit year or a 4 digit year on Copy A? Yes = Print 2 digit year, No = "
                  "Print 4 digit year.",
                  twoDigits ? mb::Yes : mb::No, "Number of digits of year to print on Copy A of Form 1099?");
    }
    static void truncation(ScriptedDialogs& d, bool truncate) {
        d.message("Do you wish to truncate SSNs on Recipient's CopyB? Yes = Truncate SSNs, No = Print entire SSN.",
                  truncate ? mb::Yes : mb::No, "Truncate SSNs on Recipient's Copy of Form 1099?");
    }
    static void allStates(ScriptedDialogs& d) {
        d.input("Press Enter for All Records or enter the STate/Payer's state no. of the State to be printed, "
                "EX:  CT123456789 ",
                "", "Enter the State to be printed");
    }
};

}  // namespace tw::test
