// The tests that the print screens of every 1099 form type pass alike, each
// once, over the registry's form types: a form type is a case, whose fixture
// and data (the buttons, titles, payers' texts, printed fields and messages
// of its own forms) its print test file registers beside its other tests.
#include "FormPrintFixture.h"
#include "f1099/registry/FormTypes.h"

#include <cctype>
#include <gtest/gtest.h>
#include <ostream>

namespace tw::f1099 {
// A form type in a test's name and failures: its name.
inline void PrintTo(const FormType* type, std::ostream* os) { *os << type->name; }
}  // namespace tw::f1099

namespace tw::test {
namespace {

// The form types that have a case of the test, in the registry's order.
std::vector<const f1099::FormType*> formTypesWith(bool (*has)(const FormTypeCases&)) {
    std::vector<const f1099::FormType*> out;
    for (const f1099::FormType& t : f1099::formTypes()) {
        const FormTypeCases* cases = formTypeCases(QString::fromLatin1(t.code));
        if (!has || (cases && has(*cases))) out.push_back(&t);
    }
    return out;
}
// The form types whose cases give the data `member` holds.
template <auto member>
std::vector<const f1099::FormType*> formTypesWith() {
    return formTypesWith([](const FormTypeCases& c) { return (c.*member).has_value(); });
}

std::string caseName(const ::testing::TestParamInfo<const f1099::FormType*>& info) {
    std::string name = info.param->name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

// The form type's own fixture, made and set up for the test and torn down
// after it.
class EveryFormType : public ::testing::TestWithParam<const f1099::FormType*> {
protected:
    void SetUp() override {
        cases = formTypeCases(QString::fromLatin1(GetParam()->code));
        ASSERT_NE(cases, nullptr) << GetParam()->name << " registers no print cases";
        fixture = cases->fixture();
        fixture->setUpCase();
    }
    void TearDown() override {
        if (fixture) fixture->tearDownCase();
    }
    const FormTypeCases* cases = nullptr;
    std::unique_ptr<FormPrintFixture> fixture;
};

// Every form type: its per-payee screen whose amount screen is past its last
// record says so and prints nothing.
class PrintWithoutARecord : public EveryFormType {};
TEST_P(PrintWithoutARecord, APerPayeeRunWithoutACurrentRecordSaysSoAndPrintsNothing) {
    fixture->expectNoRecordCase(cases->noRecord);
}
INSTANTIATE_TEST_SUITE_P(EveryFormType, PrintWithoutARecord, ::testing::ValuesIn(formTypesWith(nullptr)), caseName);

// Every form type: a per-payer run prints the payer it was given, not the
// payer screen's row.
class PrintOfTheGivenPayer : public EveryFormType {};
TEST_P(PrintOfTheGivenPayer, APerPayerRunPrintsThePayerItWasGivenNotThePayerScreensRow) {
    fixture->expectGivenPayerCase(cases->givenPayer);
}
INSTANTIATE_TEST_SUITE_P(EveryFormType, PrintOfTheGivenPayer, ::testing::ValuesIn(formTypesWith(nullptr)), caseName);

// The copies carry their records' texts field by field.
class PrintedCopyTexts : public EveryFormType {};
TEST_P(PrintedCopyTexts, CopyFieldsCarryTheRecordsTexts) { fixture->expectCopyTextsCase(*cases->copyTexts); }
INSTANTIATE_TEST_SUITE_P(EveryFormType, PrintedCopyTexts,
                         ::testing::ValuesIn(formTypesWith<&FormTypeCases::copyTexts>()), caseName);

// An amount without a value that a copy reads stops the run with the
// message naming it, and nothing prints.
class PrintOfANullAmount : public EveryFormType {};
TEST_P(PrintOfANullAmount, AnAmountWithoutAValueStopsTheRunWithNothingPrinted) {
    fixture->expectNullAmountCase(*cases->nullAmount);
}
INSTANTIATE_TEST_SUITE_P(EveryFormType, PrintOfANullAmount,
                         ::testing::ValuesIn(formTypesWith<&FormTypeCases::nullAmount>()), caseName);

// The totals page sums the printed forms box by box: every item of the page
// as the form type's case has it, blank where it names none.
class PrintedTotalsPage : public EveryFormType {};
TEST_P(PrintedTotalsPage, TheTotalsPageSumsThePrintedFormsBoxByBox) { fixture->expectTotalsCase(*cases->totals); }
INSTANTIATE_TEST_SUITE_P(EveryFormType, PrintedTotalsPage,
                         ::testing::ValuesIn(formTypesWith<&FormTypeCases::totals>()), caseName);

// Form 1096 of a per-payer run totals the chosen forms onto one page, every
// item's text and place as the case has them.
class PrintedForm1096 : public EveryFormType {};
TEST_P(PrintedForm1096, Form1096TotalsTheChosenFormsOntoOnePage) { fixture->expectForm1096Case(*cases->form1096); }
INSTANTIATE_TEST_SUITE_P(EveryFormType, PrintedForm1096,
                         ::testing::ValuesIn(formTypesWith<&FormTypeCases::form1096>()), caseName);

// The per-payee copies print the shown record on one page each, every field
// where its row puts it with its text and size.
class PrintedPayeeCopies : public EveryFormType {};
TEST_P(PrintedPayeeCopies, PerPayeeCopiesPrintTheShownRecordOnOnePageEach) {
    fixture->expectPayeeCopiesCase(*cases->payeeCopies);
}
INSTANTIATE_TEST_SUITE_P(EveryFormType, PrintedPayeeCopies,
                         ::testing::ValuesIn(formTypesWith<&FormTypeCases::payeeCopies>()), caseName);

// A US ZIP code of another length prints as stored on the city line, per
// payer and per payee.
class PrintedZipOfAnotherLength : public EveryFormType {};
TEST_P(PrintedZipOfAnotherLength, AUsZipOfAnotherLengthKeepsTheCityLine) { fixture->expectZipCase(*cases->zip); }
INSTANTIATE_TEST_SUITE_P(EveryFormType, PrintedZipOfAnotherLength,
                         ::testing::ValuesIn(formTypesWith<&FormTypeCases::zip>()), caseName);

// The print screens open from the print selection and the amount screen and
// close back to them as the family's do.
class PrintScreens : public EveryFormType {};
TEST_P(PrintScreens, TheScreensOpenAndCloseAsTheFamilysDo) { fixture->expectScreensCase(*cases->screens); }
INSTANTIATE_TEST_SUITE_P(EveryFormType, PrintScreens, ::testing::ValuesIn(formTypesWith<&FormTypeCases::screens>()),
                         caseName);

}  // namespace
}  // namespace tw::test
