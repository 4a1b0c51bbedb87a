// The places of the 1099-B print screens' buttons, as the screens stand.
#include "ScreenPlaces.h"
#include "f1099/print/FormPrintConfig.h"

namespace tw::test {
namespace {

// The per-payer screen's column starts at 600 twips, right under its label;
// the per-payee screen's at 840.
TEST(BTableCheck, TheButtonsStandWhereEachScreenPlacesThem) {
    const f1099::FormPrintConfig& c = f1099::b1099PrintConfig();
    {
        f1099::PayerPrintScreen s(c);
        expectScreenPlaces(s, {0, 0, 840, 2775, 495, {600, 1200, 1800, 2400, 3000, 3600}});
    }
    {
        f1099::PayeePrintScreen s(c);
        expectScreenPlaces(s, {0, 0, 1320, 2535, 495, {840, 1440, 2040, 2640, 3240, 3840}});
    }
}

}  // namespace
}  // namespace tw::test
