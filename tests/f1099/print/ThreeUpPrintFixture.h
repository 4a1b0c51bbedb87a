#pragma once
// The three-up form types (1099-NEC, code "E", and 1099-S, code "S") over the
// family's fixture: payers and payees, each form type's amount records given
// by its test's fixture; and the checks of a three-up sheet.
//
//   payer 1 ACME SUPPLY (EIN, phone, 9-digit ZIP, no contact phone), payees in name order:
//     102 ALPHA ONE  (EIN, SALE, US, 9-digit ZIP)
//     103 MID PERSON (SSN, ADMN, foreign address)
//     104 NO FORMS   (ADMN)
//     101 ZED ZULU   (SSN, ADMN, US, 2nd TIN notice)
//   payer 2 BETA SOLE (SSN, with its address): payee 201
//   every payee's second name line C/O BOOKS
#include "FormPrintFixture.h"

namespace tw::test {

// Both three-up form types print fields 1 to 27 a form, 0 to 27 the totals page.
constexpr int FormFields = 27;

class ThreeUpPrintFixture : public FormPrintFixture {
protected:
    // `config`, named `name` by the print selection and the prompts.
    ThreeUpPrintFixture(const f1099::FormPrintConfig& (*config)(), const QString& name)
        : FormPrintFixture({config, name, name, FormFields, 1, 0}) {}
    void SetUp() override {
        FormPrintFixture::SetUp();
        payer(without(with(acmePayer(), {{"ContactPhone", ""}}), "FATCA"));
        payer(betaPayer(true));
        std::vector<PayeeRow> rows = standardPayees();
        for (PayeeRow& p : rows) p.name2 = "C/O BOOKS";
        rows[2].zip = "M5V 2T6";
        payees(rows);
    }

    // What a three-up form type's items are checked against on its pictures:
    // the box of each field, Form 1096's type box, the fields of the red Copy
    // A's middle and bottom forms that print lower than the frame reaches in
    // that slot, and how many items with text the totals page and Form 1096
    // must have checked.
    struct BoxesOfItems {
        std::function<QString(int)> boxOf;
        const char* typeBox1096;
        std::vector<int> beyondMiddle, beyondBottom;
        int totalsAtLeast = 10, form1096AtLeast = 10;
    };
    // Every item every copy prints, per payer and per payee, and Form 1096's,
    // lies in its box on its picture.
    void expectEveryItemInItsBox(const BoxesOfItems& b);
};

// Every field of form `form` lies at its table position moved down by `dy`;
// with `drawings` 2 each is drawn again 7.366 inches below its table Y.
inline void expectPlaced(const f1099::FormPrintConfig& config, const print::PrintPage& page, f1099::PrintRoutine r,
                         int copy, int form, double dy, int drawings = 1) {
    expectPlaced(config, page, r, copy, form, dy, {.count = FormFields, .drawings = drawings, .tolerance = 1e-9});
    if (drawings != 2) return;
    for (int field = 1; field <= FormFields; ++field) {
        const auto p = f1099::fieldPosition(rowOf(config, r, field, copy), copy);
        const print::PrintItem& it = page.items.at(size_t((form * FormFields + field - 1) * 2));
        const print::PrintItem& again = page.items.at(size_t((form * FormFields + field - 1) * 2 + 1));
        EXPECT_DOUBLE_EQ(again.left, p.x) << "field " << field;
        EXPECT_NEAR(again.top, p.y + 7.2 + 0.166, 1e-9) << "second copy, field " << field;
        EXPECT_EQ(again.text, it.text);
    }
}

// The totals page's fields lie at their table positions 0.1 inch down.
inline void expectTotalsPlaced(const f1099::FormPrintConfig& config, const print::PrintPage& totals, int copy) {
    ASSERT_EQ(totals.items.size(), size_t(FormFields + 1));
    for (int field = 0; field <= FormFields; ++field) {
        const auto p = f1099::fieldPosition(rowOf(config, f1099::PrintRoutine::PerPayer, field), copy);
        EXPECT_DOUBLE_EQ(totals.items[size_t(field)].left, p.x) << field;
        EXPECT_NEAR(totals.items[size_t(field)].top, p.y + 0.1, 1e-9) << field;
    }
}

// A recipient page's two drawings of its one form: the first and the second copy.
inline std::pair<std::vector<printing::FormItem>, std::vector<printing::FormItem>> recipientCopies(
    const print::PrintPage& page) {
    std::pair<std::vector<printing::FormItem>, std::vector<printing::FormItem>> out;
    for (int f = 1; f <= FormFields; ++f) {
        out.first.push_back({f, page.items.at(size_t((f - 1) * 2))});
        out.second.push_back({f, page.items.at(size_t((f - 1) * 2 + 1))});
    }
    return out;
}

// The recipient's sheet: the first copy at the top, the second where the run
// draws it again.
constexpr printing::Sheet RecipientSheet{2, {0, 7.236, 0, 0}};

// A three-up sheet's Copy A year picture: only the year digits in each form's
// calendar-year box, its frame a region that is not drawn.
inline void expectYearPicture(const QString& stem, const QString& year) {
    expectFormDrawing({stem, printing::ThreeUp, {"form", "year"}, {"payer", "box1"}, {year}});
    const QString svg = pictureText(stem);
    EXPECT_EQ(svg.count(QStringLiteral("<text ")), 3) << stem.toStdString();
    EXPECT_EQ(svg.count(QStringLiteral(">") + year + QStringLiteral("</text>")), 3) << stem.toStdString();
    EXPECT_FALSE(svg.contains(QStringLiteral("class=\"box\""))) << stem.toStdString();
}

// Every item of a Copy A form lies in its form's frame on the year picture;
// `beyond` are the fields the red stock's lower forms print lower than the
// frame reaches in that slot (near the sheet's bottom edge).
inline void expectOnYearPicture(const std::string& what, const QString& stem, int slot,
                                std::vector<printing::FormItem> items, const std::vector<int>& beyond = {}) {
    std::erase_if(items, [&](const printing::FormItem& it) {
        return std::find(beyond.begin(), beyond.end(), it.field) != beyond.end();
    });
    expectItemsInBoxes({what, stem, slot, items, [](int) { return QStringLiteral("form"); }, 8});
}

inline void ThreeUpPrintFixture::expectEveryItemInItsBox(const BoxesOfItems& b) {
    const auto box1096Of = boxes1096(b.typeBox1096);
    auto& payer = payerScreen();
    for (int copy = 1; copy <= 4; ++copy) {
        const print::PrintJob& job = printPayerCopy(payer, copy, copy == 1);
        const QString stem = pictureStem(job.pages[0].picture);
        const std::string what = "copy " + std::to_string(copy);
        const print::PrintPage& totals = job.pages.back();
        if (copy == 1) {
            expectOnYearPicture(what + " top", stem, 0, formItems(job.pages[0], 1, FormFields, 0));
            expectOnYearPicture(what + " middle", stem, 1, formItems(job.pages[0], 1, FormFields, 1), b.beyondMiddle);
            expectOnYearPicture(what + " bottom", stem, 2, formItems(job.pages[0], 1, FormFields, 2), b.beyondBottom);
            expectOnYearPicture(what + " totals", stem, 0, formItems(totals, 0, FormFields + 1));
            continue;
        }
        if (copy == 2) {
            const auto [first, second] = recipientCopies(job.pages[0]);
            expectItemsInBoxes({what + " first", stem, 0, first, b.boxOf, 10});
            expectItemsInBoxes({what + " second", stem, 1, second, b.boxOf, 10});
        } else {
            for (int slot = 0; slot < 3; ++slot)
                expectItemsInBoxes({what + " slot " + std::to_string(slot), stem, slot,
                                    formItems(job.pages[0], 1, FormFields, slot), b.boxOf, 10});
        }
        expectItemsInBoxes({what + " totals", stem, 0, formItems(totals, 0, FormFields + 1), b.boxOf, b.totalsAtLeast});
    }
    const print::PrintJob& perPayer = printPayer1096(payer);
    ASSERT_FALSE(perPayer.pages.empty());
    expectItemsInBoxes({"1096 per payer", "frm109622", 0, formItems(perPayer.pages[0], 0, 18), box1096Of,
                        b.form1096AtLeast});

    auto& payee = payeeScreen(101);
    for (int copy = 1; copy <= 4; ++copy) {
        const print::PrintJob& job = printPayeeCopy(payee, copy, copy == 1);
        const QString stem = pictureStem(job.pages[0].picture);
        const std::string what = "per payee copy " + std::to_string(copy);
        if (copy == 1) {
            expectOnYearPicture(what, stem, 0, formItems(job.pages[0], 1, FormFields));
        } else if (copy == 2) {
            const auto [first, second] = recipientCopies(job.pages[0]);
            expectItemsInBoxes({what + " first", stem, 0, first, b.boxOf, 10});
            expectItemsInBoxes({what + " second", stem, 1, second, b.boxOf, 10});
        } else {
            expectItemsInBoxes({what, stem, 0, formItems(job.pages[0], 1, FormFields), b.boxOf, 10});
        }
    }
    const print::PrintJob& perPayee = printPayee1096(payee);
    ASSERT_FALSE(perPayee.pages.empty());
    expectItemsInBoxes({"1096 per payee", "frm109622", 0, formItems(perPayee.pages[0], 0, 18), box1096Of,
                        b.form1096AtLeast});
}

}  // namespace tw::test
