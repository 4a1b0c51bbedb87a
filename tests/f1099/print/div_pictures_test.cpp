// The blank Form 1099-DIV pictures, checked as every form picture is
// (printing/FormPictures.h), and every item the 1099-DIV runs print, per
// payer and per payee, inside the box it belongs to. Copy A prints onto the
// red form, whose boxes are those of the drawn copies; its year pictures
// carry only the year, in the form's calendar-year place.
#include "MiscPrintFixture.h"
#include "printing/FormPictures.h"
#include "f1099/forms/1099-div/Form1099Div.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {
namespace {

const std::vector<QString> DivBoxes{
    "void", "corrected", "heading", "payer", "payer-tin", "recipient-tin", "recipient-name", "street", "city",
    "account", "box11", "tin-not", "box1a", "box1b", "box2a", "box2b", "box2c", "box2d", "box2e", "box2f", "box3",
    "box4", "box5", "box6", "box7", "box8", "box9", "box10", "box12", "box13", "box14", "box15", "box16", "omb",
    "year", "title", "legend", "form"};

const std::vector<QString> DivCaptions{
    "PAYER\u2019S TIN", "RECIPIENT\u2019S TIN", "RECIPIENT\u2019S name", "Street address (including apt. no.)",
    "Account number (see instructions)", "2nd TIN", "FATCA", "Total ordinary dividends",
    "Qualified dividends", "Total capital gain distr.", "Unrecap. Sec. 1250 gain", "Section 1202 gain",
    "Collectibles (28%) gain", "Section 897 ordinary dividends", "Section 897 capital gain",
    "Nondividend distributions", "Federal income tax withheld", "Section 199A dividends", "Investment expenses",
    "Foreign tax paid", "Foreign country or U.S. possession", "Cash liquidation distributions",
    "Noncash liquidation distributions", "Exempt-interest dividends", "Specified private activity bond",
    "State identification no.", "State tax withheld", "OMB No. 1545-0110", "1099-DIV", "Dividends and",
    "CORRECTED"};

// The box each field prints in (field 13 is always blank).
const auto divBoxOf = boxesByField({
    "heading", "corrected", "payer", "box1a", "payer", "payer", "box1b", "payer", "box2a", "box2b", "payer-tin",
    "recipient-tin", "box5", "box2f", "recipient-name", "recipient-name", "box2c", "box2d", "street", "box3", "box4",
    "city", "payer", "box6", "account", "tin-not", "box7", "box8", "box9", "box10", "void", "box12", "box13",
    "box14", "box15", "box16", "box11", "box2e", "box2f"});

const auto box1096Of = boxes1096("type-1099-div");

// The drawing a copy's items are checked against: Copy A's year pictures
// stand for the red form, drawn as Copy C.
QString boxesOf(const QString& picture) {
    const QString stem = pictureStem(picture);
    return stem.compare(QLatin1String("DivA22"), Qt::CaseInsensitive) == 0 ||
                   stem.compare(QLatin1String("99DivA22"), Qt::CaseInsensitive) == 0
               ? QStringLiteral("99DivC22")
               : stem;
}

TEST(DivPictures, EveryCopyIsAWholeFormWithItsBoxesAndCopyAOnlyItsYear) {
    expectCopyDrawings({{"99DivB22", printing::OneUp, {"Copy B", "For Recipient", "CORRECTED (if checked)", "2022"}},
                        {"99DivC22", printing::TwoUp, {"Copy C", "For Payer", "VOID", "2022"}},
                        {"99Div122", printing::TwoUp, {"Copy 1", "For State Tax", "2022"}}},
                       DivBoxes, DivCaptions);
    // The year pictures: the year in each form's calendar-year place, and
    // nothing of the red form itself.
    const auto drawn = boxRects(pictureText("99DivC22"));
    for (const auto& [stem, year] : {std::pair{"DivA22", "22"}, std::pair{"99DivA22", "2022"}}) {
        expectFormDrawing({stem, printing::TwoUp, {"year"}, {"payer", "box1a", "form", "omb"}, {year}});
        const auto rects = boxRects(pictureText(stem));
        EXPECT_EQ(rects.size(), 2u) << stem;
        for (const char* id : {"s1-year", "s2-year"}) EXPECT_EQ(rects.at(id), drawn.at(id)) << stem << " " << id;
        EXPECT_TRUE(drawn.at("s1-omb").contains(rects.at("s1-year"))) << stem;
    }
    const auto form1096 = boxRects(pictureText("frm109622"));
    EXPECT_EQ(form1096.count("s1-type-1099-div"), 1u);
}

class DivPicturePrint : public MiscPrintFixture {
protected:
    DivPicturePrint() : MiscPrintFixture({&printConfig<f1099::form1099div::place>, "1099-DIV", "1099-DIV", 38, 1, 4}) {}
    void SetUp() override {
        MiscPrintFixture::SetUp();
        // Long values in every box of every payee's form: the widest amounts,
        // the TIN notice (ZED ZULU), FATCA, a foreign city line (MID PERSON).
        for (int payee : {101, 102, 103})
            database->Execute(
                "INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_2, Amt_3, Amt_5, Amt_6, Amt_7, Amt_8, "
                "Amt_9, Amt_10, Amt_11, Amt_12, Amt_13, Amt_14, Amt_15, Amt_16, Amt_17, Amt_18, StateTaxWH, "
                "For_Ctry, St_Idnum, PayerAcct) VALUES (1, ?, '1', 123456789.01, 12345678.9, 1234567.89, "
                "1234567.89, 1234567.89, 12345678.9, 12345678.9, 12345678.9, 12345678.9, 12345678.9, 12345678.9, "
                "12345678.9, 12345678.9, 12345678.9, 12345678.9, 12345678.9, 12345678.9, 12345678.9, "
                "'UNITED KINGD', 'CT123456789', 'ACCOUNT-1234567890')",
                {Value(qint64(payee))});
    }
};

TEST_F(DivPicturePrint, EveryPrintedItemLiesInItsBoxOnThePicture) {
    expectTwoUpItemsInBoxes({divBoxOf, box1096Of, boxesOf, 20, 8, 39, 20, 17, 12, 20});
}

}  // namespace
}  // namespace tw::test
