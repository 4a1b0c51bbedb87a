#pragma once
// The 1099-MISC print fixture's payers and payees with 1099-C (form type
// code "5") and 1099-G ("F") records of payer 1; a test's fixture gives the
// form type it prints (cForm() or gForm()).
//
//   1099-C: 101 ZED ZULU   two forms: 03/15/2022, 1000.00 canceled, 25.50
//                          interest, a 31-character description, liable,
//                          code A; and .50 canceled, code G, 1234567.80 FMV
//           102 ALPHA ONE  one form: 12/01/2022, 200.00, a 45-character
//                          description
//           103 MID PERSON one corrected form: 400.00 (foreign address)
//   1099-G: 101 ZED ZULU   two forms: box 1 5000, box 2 120 for 2021, box 4
//                          500, box 8, CT123456789, box 11 50; and box 5 10,
//                          box 6 20, box 7 30, box 9 -250, a 15-character
//                          state id
//           102 ALPHA ONE  one form: box 1 .07, state id "NY"
//           103 MID PERSON one corrected form: box 1 700, box 4 70
#include "MiscPrintFixture.h"

#include <QDate>
#include "f1099/forms/1099-c/Form1099C.h"
#include "f1099/forms/1099-g/Form1099G.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {

// The three-up form types of this fixture: fields 1 to 27 (1099-C) and 1 to
// 29 (1099-G) a form; 1099-G asks for the state on Copy 1.
inline FormUnderTest cForm() { return {&printConfig<f1099::form1099c::place>, "1099-C", "1099-C", 27, 1, 0}; }
inline FormUnderTest gForm() { return {&printConfig<f1099::form1099g::place>, "1099-G", "1099-G", 29, 1, 4}; }

class CGPrintFixture : public MiscPrintFixture {
protected:
    explicit CGPrintFixture(FormUnderTest form) : MiscPrintFixture(std::move(form)) {}
    void SetUp() override {
        MiscPrintFixture::SetUp();
        database->Execute(
            "INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Trans_Date, Amt_2, Amt_3, Trans_Desc, DSC_2, DSC_1, "
            "Amt_7, PayerAcct) VALUES (1, 101, '5', ?, 1000, 25.5, 'CREDIT CARD BALANCE   WRITTEN OFF', 'Y', 'A', 0, "
            "'C-1')",
            {Value(QDate(2022, 3, 15))});
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_2, DSC_2, DSC_1, Amt_7) "
             "VALUES (1, 101, '5', 0.5, 'N', 'G', 1234567.8)");
        database->Execute("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Trans_Date, Amt_2, Trans_Desc) "
                          "VALUES (1, 102, '5', ?, 200, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGHI')",
                          {Value(QDate(2022, 12, 1))});
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_2, Cor_RetInd) VALUES (1, 103, '5', 400, 1)");

        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_2, Year, Amt_4, DSC_1, St_Idnum, Amt_11, "
             "PayerAcct) VALUES (1, 101, 'F', 5000, 120, '2021', 500, 'X', 'CT123456789', 50, 'G-1')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_5, Amt_6, Amt_7, Amt_9, St_Idnum) "
             "VALUES (1, 101, 'F', 10, 20, 30, -250, 'CT1234567890123')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, St_Idnum) VALUES (1, 102, 'F', 0.07, 'NY')");
        exec("INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_4, Cor_RetInd) VALUES (1, 103, 'F', 700, 70, 1)");
    }

    // Copy A prints onto the red form, whose boxes stand where the Copy C
    // drawing has them.
    QString copyCStem() const { return pictureStem(config().copy(3).picture); }
};

}  // namespace tw::test
