// The places of the 1098 print screens' buttons, as the screens stand.
#include "ScreenPlaces.h"
#include "f1099/print/FormPrintConfig.h"

namespace tw::test {
namespace {

// The per-payer screen's column starts at 840 twips, the per-payee
// screen's lower, at 960.
TEST(F1098TableCheck, TheButtonsStandWhereEachScreenPlacesThem) {
    const f1099::FormPrintConfig& c = f1099::f1098PrintConfig();
    {
        f1099::PayerPrintScreen s(c);
        expectScreenPlaces(s, {0, 0, 840, 3135, 495, {840, 1440, 2040, 2640, 3240, 3840}});
    }
    {
        f1099::PayeePrintScreen s(c);
        expectScreenPlaces(s, {0, 0, 840, 3135, 495, {960, 1560, 2160, 2760, 3360, 3960}});
    }
}

}  // namespace
}  // namespace tw::test
