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
#include "f1099/forms/1098-t/Form1098T.h"
#include "f1099/forms/1099-patr/Form1099Patr.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {

// A form type of this fixture as its pictures check sees it: how the copies'
// department and originals questions name it, its fields a form (the totals
// page checks `totalsCount` items from field 0), Copy A's stem (the red
// form has Copy C's boxes), the box each field prints in, Form 1096's type
// box, the amount record of payee 101 the per-payee runs print, and how many
// items with text each check wants.
struct CoopTuitionBoxes {
    const f1099::FormPrintConfig& (*config)();
    QString prompt, originalsForm;
    int fields, totalsCount;
    QString copyAStem;
    std::function<QString(int)> boxOf;
    const char* typeBox1096;
    int payeeIndex = 0;
    int slotsAtLeast = 10, form1096AtLeast = 14;
};

// The form types of this fixture as their print tests see them: fields 1 to
// 27 (1098-T) and 1 to 29 (1099-PATR) a form; no copy asks for the year
// digits or the state; the 1098-T's originals question names the 1098-T.
inline FormUnderTest t1098Form() {
    return {&printConfig<f1099::form1098t::place>, "1098-T", "1098-T", 27, 0, 0, StatePrompt, "1098-T"};
}
inline FormUnderTest patrForm() { return {&printConfig<f1099::form1099patr::place>, "1099-PATR", "1099-PATR", 29, 0, 0}; }

class CoopTuitionPrintFixture : public FormPrintFixture {
protected:
    explicit CoopTuitionPrintFixture(FormUnderTest form = {}) : FormPrintFixture(std::move(form)) {}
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

    // The prompts of a per-payer copy run: the department and originals
    // questions, then Copy B's truncation of SSNs.
    void answerCopyPrompts(ScriptedDialogs& d, int copy, bool truncate = false, const QString& department = QString(),
                           bool originals = true) const {
        departmentAndOriginals(d, department, originals);
        if (copy == 2) truncation(d, truncate);
    }
    // Field `field` of form `slot` of a page; a Copy B page draws every item
    // twice in a row (`twice`), `second` the lower drawing.
    const print::PrintItem& itemOf(const print::PrintPage& page, int field, int slot = 0, bool twice = false,
                                   bool second = false) const {
        return PageFields{page, 1, form().formFields, twice ? 2 : 1}.at(field, slot, second ? 1 : 0);
    }
    QString textOf(const print::PrintPage& page, int field, int slot = 0, bool twice = false) const {
        return itemOf(page, field, slot, twice).text;
    }

    // Every item every copy prints, per payer (each slot of a sheet, both
    // drawings of the recipient's copy, the totals page) and per payee, and
    // Form 1096's, lies in its box on its picture.
    void expectItemsInTheirBoxes(const CoopTuitionBoxes& b);
};

inline void CoopTuitionPrintFixture::expectItemsInTheirBoxes(const CoopTuitionBoxes& b) {
    const f1099::FormPrintConfig& config = b.config();
    const auto box1096Of = boxes1096(b.typeBox1096);
    auto& payer = payerScreen(config);
    for (int copy = 1; copy <= 4; ++copy) {
        jobs.clear();
        {
            ScriptedDialogs d;
            departmentAndOriginalsOf(d, b.prompt, QString(), true, b.originalsForm);
            if (copy == 2) d.message("Do you wish to truncate SSNs", mb::No);
            button(payer, copy).click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        const auto& pages = jobs[0].pages;
        const QString stem = copy == 1 ? b.copyAStem : pictureStem(pages[0].picture);
        const std::string what = "copy " + std::to_string(copy);
        if (copy == 2) {
            for (size_t p = 0; p + 1 < pages.size(); ++p) {
                const PageFields f{pages[p], 1, b.fields, 2};
                expectItemsInBoxes({what + " top", stem, 0, f.form(0, 0), b.boxOf, 9});
                expectItemsInBoxes({what + " second copy", stem, 1, f.form(0, 1), b.boxOf, 9});
            }
        } else {
            // The red Copy A's bottom form stands lower than the picture's
            // lowest form: its offsets check it.
            const PageFields f{pages[0], 1, b.fields};
            for (int slot = 0; slot < (copy == 1 ? 2 : 3); ++slot)
                expectItemsInBoxes(
                    {what + " slot " + std::to_string(slot), stem, slot, f.form(slot), b.boxOf, b.slotsAtLeast});
        }
        expectItemsInBoxes({what + " totals", stem, 0, formItems(pages.back(), 0, b.totalsCount), b.boxOf, 10});
    }
    jobs.clear();
    {
        ScriptedDialogs d;
        departmentAndOriginalsOf(d, b.prompt);
        payer.DMWin5.click();
    }
    ASSERT_EQ(jobs.size(), 1u);
    expectItemsInBoxes(
        {"1096 per payer", "frm109622", 0, formItems(jobs[0].pages[0], 0, 18), box1096Of, b.form1096AtLeast});

    auto& payee = payeeScreen(config, 101, b.payeeIndex);
    for (int copy = 1; copy <= 4; ++copy) {
        jobs.clear();
        {
            ScriptedDialogs d;
            if (copy == 2) d.message("Do you wish to truncate SSNs", mb::Yes);
            button(payee, copy).click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        const print::PrintPage& page = jobs[0].pages[0];
        const QString stem = copy == 1 ? b.copyAStem : pictureStem(page.picture);
        const std::string what = "per payee copy " + std::to_string(copy);
        const PageFields f{page, 1, b.fields, copy == 2 ? 2 : 1};
        expectItemsInBoxes({what, stem, 0, f.form(), b.boxOf, 12});
        if (copy == 2) expectItemsInBoxes({what + " second copy", stem, 1, f.form(0, 1), b.boxOf, 12});
    }
    jobs.clear();
    payee.DMWin5.click();
    ASSERT_EQ(jobs.size(), 1u);
    expectItemsInBoxes(
        {"1096 per payee", "frm109622", 0, formItems(jobs[0].pages[0], 0, 18), box1096Of, b.form1096AtLeast});
}

}  // namespace tw::test
