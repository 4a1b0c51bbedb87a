// The road of each form type's amount screen: a payee's record entered box
// by box, stored in the box's column; edited; deleted.
#include "FormTestSupport.h"
#include "f1099/forms/1098-t/Form1098T.h"
#include "f1099/forms/1099-c/Form1099C.h"
#include "f1099/forms/1099-g/Form1099G.h"
#include "f1099/forms/1099-oid/Form1099Oid.h"
#include "f1099/forms/1099-patr/Form1099Patr.h"
#include "f1099/forms/1099-s/Form1099S.h"
#include "support/FormTypeConfigs.h"

namespace tw::f1099::entrytest {

namespace {

struct Typed {
    const char* control;
    const char* text;      // as typed into the field
    const char* column;
    const char* expected;  // as `stored` reads the column
};

struct Road {
    const AmountScreenConfig& (*config)();
    std::vector<Typed> entered;
    Typed edited;
};

const Road kRoads[] = {
    {test::entryConfig<form1099s::place>,
     {{"fpDateTime1", "05/14/2022", "Trans_Date", "20220514"},
      {"mskAmt2", "250000.5", "Amt_2", "250000.50"},
      {"MaskEdBox2", "12 elm streetsmallto", "Trans_Desc", "12 ELM STREETSMALLTO"},
      {"MaskEdBox3", "Y", "DSC_1", "Y"},
      {"MaskEdBox1", "N", "DSC_2", "N"},
      {"mskAmt5", "1234.56", "Amt_5", "1234.56"},
      {"MaskEdBox4", "acct-9", "PayerAcct", "ACCT-9"}},
     {"mskAmt5", "99", "Amt_5", "99.00"}},
    {test::entryConfig<form1099patr::place>,
     {{"mskAmt1", "1", "Amt_1", "1.00"},     {"mskAmt2", "2", "Amt_2", "2.00"},
      {"mskAmt3", "3", "Amt_3", "3.00"},     {"mskAmt4", "4", "Amt_4", "4.00"},
      {"mskAmt5", "5", "Amt_5", "5.00"},     {"mskAmt6", "6", "Amt_6", "6.00"},
      {"mskAmt7", "7", "Amt_11", "7.00"},    {"mskAmt8", "8", "Amt_9", "8.00"},
      {"mskAmt9", "9", "Amt_12", "9.00"},    {"mskAmt10", "10", "Amt_7", "10.00"},
      {"mskAmt11", "11", "Amt_8", "11.00"},  {"mskAmt12", "-12", "Amt_10", "-12.00"},
      {"Check2", "1", "CheckBox_1", "1"}},
     {"mskAmt12", "-9000000000", "Amt_10", "-9000000000.00"}},
    {test::entryConfig<form1098t::place>,
     {{"mskAmt1", "4500", "Amt_1", "4500.00"},  {"mskAmt3", "3", "Amt_3", "3.00"},
      {"mskAmt4", "4", "Amt_4", "4.00"},        {"mskAmt5", "5", "Amt_5", "5.00"},
      {"MaskEdBox2", "X", "DSC_1", "X"},       {"MaskEdBox3", "X", "DSC_2", "X"},
      {"MaskEdBox4", "X", "DSC_3", "X"},       {"mskAmt7", "7", "Amt_7", "7.00"}},
     {"mskAmt4", "40", "Amt_4", "40.00"}},
    {test::entryConfig<form1099c::place>,
     {{"fpDateTime1", "12/31/2022", "Trans_Date", "20221231"},
      {"mskAmt2", "9999999999.99", "Amt_2", "9999999999.99"},
      {"mskAmt3", "9000000000", "Amt_3", "9000000000.00"},
      {"MaskEdBox2", "car loan", "Trans_Desc", "CAR LOAN"},
      {"MaskEdBox1", "Y", "DSC_2", "Y"},
      {"MaskEdBox3", "G", "DSC_1", "G"},
      {"mskAmt7", "7", "Amt_7", "7.00"}},
     {"MaskEdBox3", "H", "DSC_1", "H"}},
    {test::entryConfig<form1099oid::place>,
     {{"mskAmt1", "1", "Amt_1", "1.00"},       {"mskAmt2", "2", "Amt_2", "2.00"},
      {"mskAmt3", "3", "Amt_3", "3.00"},       {"mskAmt4", "4", "Amt_4", "4.00"},
      {"mskAmt5", "5", "Amt_10", "5.00"},      {"mskAmt10", "6", "Amt_11", "6.00"},
      {"MaskEdBox1", "cusip 123", "Trans_Desc", "CUSIP 123"},
      {"mskAmt6", "8", "Amt_6", "8.00"},       {"mskAmt7", "9", "Amt_7", "9.00"},
      {"mskAmt12", "10", "Amt_5", "10.00"},    {"mskAmt13", "-11", "Amt_12", "-11.00"},
      {"MaskEdBox3", "ny987", "St_Idnum", "NY987"},
      {"mskStateTaxWH", "14", "StateTaxWH", "14.00"}},
     {"mskAmt13", "-9000000000", "Amt_12", "-9000000000.00"}},
    {test::entryConfig<form1099g::place>,
     {{"mskAmt1", "1", "Amt_1", "1.00"},       {"mskAmt2", "2", "Amt_2", "2.00"},
      {"fpMask_year", "2021", "Year", "2021"}, {"mskAmt4", "4", "Amt_4", "4.00"},
      {"mskAmt5", "5", "Amt_5", "5.00"},       {"mskAmt6", "6", "Amt_6", "6.00"},
      {"mskAmt7", "7", "Amt_7", "7.00"},       {"MaskEdBox2", "X", "DSC_1", "X"},
      {"mskAmt9", "-9", "Amt_9", "-9.00"},     {"mskAmt11", "11", "Amt_11", "11.00"}},
     {"fpMask_year", "2022", "Year", "2022"}},
};

class FormRoad : public AmountScreenTest, public ::testing::WithParamInterface<Road> {};

std::string roadName(const ::testing::TestParamInfo<Road>& i) { return i.param.config().formName.toStdString(); }

TEST_P(FormRoad, EnteredEditedAndDeleted) {
    const AmountScreenConfig& cfg = GetParam().config();
    auto expectRow = [&](const std::vector<Typed>& typed, int line) {
        SCOPED_TRACE(line);
        auto rs = rowsOf(EmptyPayee, cfg.code);
        ASSERT_EQ(rs->RecordCount(), 1);
        EXPECT_EQ(rs->value("PayerNo").toLong(), 1);
        EXPECT_EQ(rs->value("PayeeNo").toLong(), EmptyPayee);
        EXPECT_EQ(rs->value("FormNo").toString(), cfg.code);
        for (const Typed& t : typed) EXPECT_EQ(stored(rs->value(t.column)), t.expected) << t.control;
    };

    AmountScreen* s = &open(cfg, EmptyPayee);
    s->cmdAddRecord.Press();
    settle();
    for (const Typed& t : GetParam().entered) {
        ASSERT_TRUE(s->field(t.control)->widget()->isEnabled()) << t.control;
        if (s->fieldAs<ui::CheckBox>(t.control)) s->setFieldText(t.control, t.text);
        else type(*s, t.control, t.text);
    }
    saveWithOk(*s);
    expectRow(GetParam().entered, __LINE__);

    s = &open(cfg, EmptyPayee);
    for (const Typed& t : GetParam().entered)
        EXPECT_EQ(stored(s->fieldValue(t.control)), t.expected) << "shown again: " << t.control;
    s->cmdEditRecord.Press();
    const Typed& e = GetParam().edited;
    type(*s, e.control, e.text);
    saveWithOk(*s);
    expectRow({e}, __LINE__);

    s = &open(cfg, EmptyPayee);
    dlg.message("Are you sure that you want to delete this record?", mb::OK, "Delete Record");
    dlg.message("There are no more records for this Payee.", mb::OK, "Delete Record");
    s->cmdDeleteRecord.Press();
    settle();
    EXPECT_EQ(rowsOf(EmptyPayee, cfg.code)->RecordCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachForm, FormRoad, ::testing::ValuesIn(kRoads), roadName);

}  // namespace

}  // namespace tw::f1099::entrytest
