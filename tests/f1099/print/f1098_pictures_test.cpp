// The blank Form 1098 pictures, checked as every form picture is
// (printing/FormPictures.h), and every item the 1098 runs print, per payer
// and per payee, inside the box it belongs to. Copy A prints onto the red
// form, whose boxes are those of the drawn copies, over the 1099-DIV year
// pictures (the 1099-INT one on its four-digit totals page): their years
// fall into the form's OMB box.
#include "MiscPrintFixture.h"
#include "printing/FormPictures.h"
#include "f1099/forms/1098/Form1098.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {
namespace {

const std::vector<QString> Boxes1098{
    "corrected", "heading", "payer", "payer-tin", "recipient-tin", "recipient-name", "street", "city", "box9",
    "box10", "account", "caution", "box1", "box2", "box3", "box4", "box5", "box6", "box7", "box7-check", "box8",
    "box11", "omb", "title", "legend", "form"};

const std::vector<QString> Captions1098{
    "RECIPIENT\u2019S/LENDER\u2019S name", "RECIPIENT\u2019S/LENDER\u2019S TIN", "PAYER\u2019S/BORROWER\u2019S TIN",
    "PAYER\u2019S/BORROWER\u2019S name", "Street address (including apt. no.)", "Number of properties securing",
    "Other", "Account number (see instructions)", "Mortgage interest received", "Outstanding mortgage principal",
    "Mortgage origination date", "Refund of overpaid interest", "Mortgage insurance premiums",
    "Points paid on purchase of principal residence", "If address of property securing mortgage",
    "Address or description of property securing mortgage", "Mortgage acquisition date", "OMB No. 1545-1380",
    "Form 1098", "Mortgage", "CORRECTED"};

const auto box1098Of = boxesByField({
    "heading", "corrected", "payer", "caution", "payer", "payer", "caution", "payer", "payer", "caution",
    "payer-tin", "recipient-tin", "box1", "box3", "recipient-name", "box2", "box7-check", "recipient-name", "street",
    "box4", "box6", "city", "box5", "box10", "account", "street", "box10", "box9", "box8", "box8", "box8", "box8",
    "box11"});

const auto box1096Of = boxes1096("type-1098");

// Copy A prints onto the red form, drawn as Copy C.
QString boxesOf(const QString& picture) {
    const QString stem = pictureStem(picture);
    return stem.startsWith(QLatin1String("1098"), Qt::CaseInsensitive) ? stem : QStringLiteral("1098C22");
}

TEST(Pictures1098, EveryCopyIsAWholeFormWithItsBoxes) {
    expectCopyDrawings({{"1098B22", printing::OneUp, {"Copy B", "For Payer/Borrower", "CORRECTED (if checked)", "2022"}},
                        {"1098C22", printing::TwoUp, {"Copy C", "For Recipient/Lender", "2022"}},
                        {"1098-122", printing::TwoUp, {"Copy 1", "For State Tax", "2022"}}},
                       Boxes1098, Captions1098);
    expectFormDrawing({"frm109622", printing::OneUp, {"type-1098", "type-1099-div", "type-1099-misc"}, {}, {"1098"}});
}

TEST(Pictures1098, TheYearPicturesCopyAPrintsOverPutTheirYearIntoTheOmbBox) {
    const auto form = boxRects(pictureText("1098C22"));
    std::vector<QString> stems{"DIVA22", "99DIVA22"};
    if (!pictureText("99INTA22").isEmpty()) stems.push_back("99INTA22");
    for (const QString& stem : stems) {
        const auto year = boxRects(pictureText(stem));
        for (const char* slot : {"s1-", "s2-"}) {
            const QString id = QLatin1String(slot) + QStringLiteral("year");
            ASSERT_EQ(year.count(id), 1u) << stem.toStdString();
            EXPECT_TRUE(form.at(QLatin1String(slot) + QStringLiteral("omb")).contains(year.at(id)))
                << stem.toStdString() << " " << id.toStdString();
        }
    }
}

class Print1098Pictures : public MiscPrintFixture {
protected:
    Print1098Pictures() : MiscPrintFixture({&printConfig<f1099::form1098::place>, "1098", "1098", 32, 1, 0, StatePrompt, "1098"}) {}
    void SetUp() override {
        MiscPrintFixture::SetUp();
        // The widest values in every box of every payee's form; MID PERSON's
        // box 7 is marked.
        for (int payee : {101, 102, 103})
            database->Execute(
                "INSERT INTO Dollars (PayerNo, PayeeNo, FormNo, Amt_1, Amt_2, Amt_3, Amt_4, Amt_6, Acquired_Date, "
                "DSC_1, Property_Address, Property_Desc, NumberOfShares, Trans_Desc, Cusip_No, PayerAcct) VALUES "
                "(1, ?, '3', 123456789.01, 12345678.9, 12345678.9, 12345678.9, 12345678.9, '20150315', ?, "
                "'1234 LONG STREET NAME ANYTOWN STATE 123', 'LOT 12 BLOCK 7 SUBDIVISION OF SOMEPLAC', 99, "
                "'ESCROW ACCOUNT HELD BY BANK OF THE WEST', '20220601', 'ACCOUNT-1234567890')",
                {Value(qint64(payee)), Value(payee == 103 ? "Y" : "N")});
    }
};

TEST_F(Print1098Pictures, EveryPrintedItemLiesInItsBoxOnThePicture) {
    // The per-payer Form 1096 asks for the 1098 and its originals as Form 1099.
    expectTwoUpItemsInBoxes({box1098Of, box1096Of, boxesOf, 20, 20, 28, 10, 18, 12, 20, 0, "1098", "1099"});
}

}  // namespace
}  // namespace tw::test
