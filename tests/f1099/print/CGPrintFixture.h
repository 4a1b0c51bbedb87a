#pragma once
// The 1099-MISC print fixture's payers and payees with 1099-C (form type
// code "5") and 1099-G ("F") records of payer 1, the print screens of both
// form types opened as the print selection and the amount screens open them,
// and the items of a page read by field number.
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
#include "printing/FormPictures.h"

#include "platform/print/Renderer.h"

#include <QDate>

namespace tw::test {

// The items of a page, by form (0 the first on the page) and field number,
// for forms of fields `first` to `last`, each item drawn `times` times in a
// row (2 on a recipient copy drawn again lower).
struct PageFields {
    const print::PrintPage& page;
    int first, last, times = 1;
    int perForm() const { return (last - first + 1) * times; }
    int forms() const { return int(page.items.size()) / perForm(); }
    const print::PrintItem& at(int field, int form = 0, int image = 0) const {
        return page.items.at(size_t(form * perForm() + (field - first) * times + image));
    }
    QString text(int field, int form = 0) const { return at(field, form).text; }
    // The items of one form (one image) with their field numbers.
    std::vector<printing::FormItem> form(int form = 0, int image = 0) const {
        std::vector<printing::FormItem> out;
        for (int f = first; f <= last; ++f) out.push_back({f, at(f, form, image)});
        return out;
    }
};

// With TW_PAGE_PNG_DIR set, writes each page of a job as <name>-<page>.png
// into that folder, to look at a printed copy over its picture.
inline void savePagesWhenAsked(const print::PrintJob& job, const QString& name) {
    const QString dir = qEnvironmentVariable("TW_PAGE_PNG_DIR");
    if (dir.isEmpty()) return;
    for (int p = 0; p < int(job.pages.size()); ++p)
        print::renderPageToImage(job, p, 100).save(dir + "/" + name + "-" + QString::number(p + 1) + ".png");
}

class CGPrintFixture : public MiscPrintFixture {
protected:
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

    // The per-payer print form of form type `code` as the print selection
    // opens it for payer `no`.
    f1099::PayerPrintScreen& payerPrintScreen(const char* code, const char* screen, int no = 1) {
        currentPayer(no);
        ScriptedDialogs count;
        count.message("This Payer has", mb::OK);
        ui::Form* selection = ui::Forms::getByName(screens::frm1099PrintSelect);
        EXPECT_EQ(f1099::setUpPrintRun(*f1099::printFormTypeOfCode(code), *selection), f1099::SetupResult::Counted);
        auto* s = dynamic_cast<f1099::PayerPrintScreen*>(ui::Forms::findByName(screen));
        EXPECT_NE(s, nullptr);
        return *s;
    }

    // The per-payee print form over amount screen `amountScreen` of payee
    // `payeeNo` of payer 1, on its amount record `index` (0 the first).
    f1099::PayeePrintScreen& payeePrintScreen(const char* amountScreen, const char* screen, int payeeNo,
                                              int index = 0) {
        currentPayer(1);
        auto& payees = ui::Forms::get<f1099::entrytest::PayeeStandIn>();
        payees.datPayees.Refresh();
        payees.goTo(payeeNo);
        payees.Show();
        for (const f1099::PayeeZoomTarget& t : f1099::payeeZoomTable())
            if (QLatin1String(t.screen) == QLatin1String(amountScreen))
                f1099::openPayeeAmountScreen(payees, t, 1, payeeNo);
        settleEvents();
        auto* amounts = dynamic_cast<f1099::AmountScreen*>(ui::Forms::findByName(amountScreen));
        EXPECT_NE(amounts, nullptr);
        amounts->datDollars.Recordset().MoveFirst();
        for (int i = 0; i < index; ++i) amounts->datDollars.Recordset().MoveNext();
        amounts->cmdPrint1099.Press();
        settleEvents();
        auto* s = dynamic_cast<f1099::PayeePrintScreen*>(ui::Forms::findByName(screen));
        EXPECT_NE(s, nullptr);
        return *s;
    }

    // A three-up form type's print screens and the boxes its fields print in.
    struct ThreeUpForm {
        const char* code;
        const char* payerScreen;
        const char* amountScreen;
        const char* payeeScreen;
        const char* departmentForm;
        int lastField;
        std::function<QString(int field)> boxOf;
        // Copy A prints onto the red form; its items are checked against the
        // Copy C drawing, which has the same boxes, in these slots.
        int copyASlots;
        bool asksState;
        const char* typeBox;  // Form 1096's box of the form type
    };

    // Every item of every copy, per payer (each slot of a sheet, both images
    // of Copy B, the totals page) and per payee, lies in its box on the
    // copy's picture; and Form 1096's items in theirs.
    void expectEveryItemInItsBox(const ThreeUpForm& form) {
        const QString copyCStem = [&] {
            const auto& c = f1099::formPrintConfigs();
            for (const f1099::FormPrintConfig* f : c)
                if (QLatin1String(f->code) == QLatin1String(form.code)) return pictureStem(f->copy(3).picture);
            return QString();
        }();
        const int last = form.lastField;
        auto& payer = payerPrintScreen(form.code, form.payerScreen);
        for (int copy = 1; copy <= 4; ++copy) {
            jobs.clear();
            {
                ScriptedDialogs d;
                departmentAndOriginals(d, QString(), true, form.departmentForm);
                copyPrompt(d, copy, true, true, form.asksState);
                copyButton(payer, copy).click();
            }
            ASSERT_EQ(jobs.size(), 1u);
            const auto& pages = jobs[0].pages;
            savePagesWhenAsked(jobs[0], QStringLiteral("%1-payer-copy%2").arg(form.code).arg(copy));
            const QString stem = copy == 1 ? copyCStem : pictureStem(pages[0].picture);
            const std::string what = "copy " + std::to_string(copy);
            if (copy == 2) {
                const PageFields f{pages[0], 1, last, 2};
                expectItemsInBoxes({what + " top", stem, 0, f.form(0, 0), form.boxOf, 10});
                expectItemsInBoxes({what + " bottom", stem, 1, f.form(0, 1), form.boxOf, 10});
            } else {
                const PageFields f{pages[0], 1, last};
                ASSERT_EQ(f.forms(), 3);
                const int slotCount = copy == 1 ? form.copyASlots : 3;
                for (int slot = 0; slot < slotCount; ++slot)
                    expectItemsInBoxes({what + " slot " + std::to_string(slot), stem, slot, f.form(slot),
                                        form.boxOf, 10});
            }
            expectItemsInBoxes({what + " totals", stem, 0, PageFields{pages.back(), 0, last}.form(), form.boxOf, 6});
        }
        jobs.clear();
        {
            ScriptedDialogs d;
            departmentAndOriginals(d, QString(), true, form.departmentForm);
            payer.DMWin5.click();
        }
        ASSERT_EQ(jobs.size(), 1u);
        expectItemsInBoxes({"1096 per payer", "frm109622", 0, form1096Items(jobs[0].pages[0]), box1096(form), 10});

        auto& payee = payeePrintScreen(form.amountScreen, form.payeeScreen, 101);
        for (int copy = 1; copy <= 4; ++copy) {
            jobs.clear();
            {
                ScriptedDialogs d;
                copyPrompt(d, copy, false, true, false);
                copyButton(payee, copy).click();
            }
            ASSERT_EQ(jobs.size(), 1u);
            savePagesWhenAsked(jobs[0], QStringLiteral("%1-payee-copy%2").arg(form.code).arg(copy));
            const QString stem = copy == 1 ? copyCStem : pictureStem(jobs[0].pages[0].picture);
            const PageFields f{jobs[0].pages[0], 1, last, copy == 2 ? 2 : 1};
            const std::string what = "per payee copy " + std::to_string(copy);
            expectItemsInBoxes({what, stem, 0, f.form(), form.boxOf, 10});
            if (copy == 2) expectItemsInBoxes({what + " bottom", stem, 1, f.form(0, 1), form.boxOf, 10});
        }
        jobs.clear();
        payee.DMWin5.click();
        ASSERT_EQ(jobs.size(), 1u);
        expectItemsInBoxes({"1096 per payee", "frm109622", 0, form1096Items(jobs[0].pages[0]), box1096(form), 10});
    }

    static std::vector<printing::FormItem> form1096Items(const print::PrintPage& page) {
        std::vector<printing::FormItem> out;
        for (int f = 0; f < 18; ++f) out.push_back({f, page.items.at(size_t(f))});
        return out;
    }
    // The box each field of Form 1096 prints in; the type mark in the form type's.
    static std::function<QString(int)> box1096(const ThreeUpForm& form) {
        const QString typeBox = QString::fromLatin1(form.typeBox);
        return [typeBox](int field) {
            static const char* boxes[18] = {"official", "filer", "filer", "filer", "filer", "contact", "phone",
                                            "box1", "box2", "box3", "box4", "box5", "", "signature", "title",
                                            "email", "fax", "final"};
            if (field == 12) return typeBox;
            return field >= 0 && field < 18 ? QString::fromLatin1(boxes[field]) : QString();
        };
    }

    // Copy `copy`'s button of a print screen.
    static print::DMWin& copyButton(f1099::FormPrintScreen& s, int copy) {
        print::DMWin* buttons[] = {&s.DMWin1, &s.DMWin2, &s.DMWin3, &s.DMWin4};
        return *buttons[copy - 1];
    }

    // The copy's own prompt answered: the year digits (Copy A), truncation
    // (Copy B), all states (Copy 1 of a form that asks for the state).
    static void copyPrompt(ScriptedDialogs& d, int copy, bool twoDigitYear, bool truncate, bool asksState) {
        if (copy == 1)
            d.message("Do you wish to print a 2 digit year or a 4 digit year on Copy A?", twoDigitYear ? mb::Yes : mb::No,
                      "Number of digits of year to print on Copy A of Form 1099?");
        if (copy == 2)
            d.message("Do you wish to truncate SSNs on Recipient's CopyB?", truncate ? mb::Yes : mb::No,
                      "Truncate SSNs on Recipient's Copy of Form 1099?");
        if (copy == 4 && asksState) d.input("Press Enter for All Records", "", "Enter the State to be printed");
    }
};

}  // namespace tw::test
