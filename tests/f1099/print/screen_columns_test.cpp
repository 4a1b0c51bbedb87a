// Where the print screens whose label stands apart place their column of
// buttons, form type by form type, as each screen's design has it.
#include "ScreenPlaces.h"
#include "f1099/print/FormPrintConfig.h"
#include "f1099/forms/1098/Form1098.h"
#include "f1099/forms/1099-b/Form1099B.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {
namespace {

// A form type's two print screens and where each places its buttons (their
// labels are not checked here).
struct ButtonColumns {
    const char* form;
    const f1099::FormPrintConfig& (*config)();
    ScreenPlaces payer, payee;
};

class ButtonColumnsCheck : public ::testing::TestWithParam<ButtonColumns> {};

TEST_P(ButtonColumnsCheck, TheButtonsStandWhereEachScreenPlacesThem) {
    const f1099::FormPrintConfig& c = GetParam().config();
    {
        f1099::PayerPrintScreen s(c);
        SCOPED_TRACE("per payer");
        expectScreenPlaces(s, GetParam().payer);
    }
    {
        f1099::PayeePrintScreen s(c);
        SCOPED_TRACE("per payee");
        expectScreenPlaces(s, GetParam().payee);
    }
}

INSTANTIATE_TEST_SUITE_P(
    PrintScreens, ButtonColumnsCheck,
    ::testing::Values(
        // 1099-B: the per-payer column starts at 600 twips, right under its
        // label; the per-payee column at 840.
        ButtonColumns{"B", &printConfig<f1099::form1099b::place>,
                      {0, 0, 840, 2775, 495, {600, 1200, 1800, 2400, 3000, 3600}},
                      {0, 0, 1320, 2535, 495, {840, 1440, 2040, 2640, 3240, 3840}}},
        // 1098: the per-payer column starts at 840 twips, the per-payee
        // column lower, at 960.
        ButtonColumns{"F1098", &printConfig<f1099::form1098::place>,
                      {0, 0, 840, 3135, 495, {840, 1440, 2040, 2640, 3240, 3840}},
                      {0, 0, 840, 3135, 495, {960, 1560, 2160, 2760, 3360, 3960}}}),
    [](const ::testing::TestParamInfo<ButtonColumns>& info) { return std::string(info.param.form); });

}  // namespace
}  // namespace tw::test
