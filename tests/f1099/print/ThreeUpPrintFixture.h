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
};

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

}  // namespace tw::test
