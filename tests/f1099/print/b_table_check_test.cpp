// The places of the 1099-B print screens' buttons, as the screens stand.
#include "f1099/print/FormPrintConfig.h"
#include "f1099/print/FormPrintScreens.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::f1099;

namespace {

struct ButtonPlaces {
    const char* screen;
    int left, firstTop, width;
};

void expectButtonColumn(FormPrintScreen& s, const ButtonPlaces& p) {
    ui::Control* buttons[6] = {&s.DMWin1, &s.DMWin2, &s.DMWin3, &s.DMWin4, &s.DMWin5, &s.cmdClose};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(testing::Message() << p.screen << " button " << i + 1);
        EXPECT_EQ(buttons[i]->Left(), p.left);
        EXPECT_EQ(buttons[i]->Top(), p.firstTop + 600 * i);
        EXPECT_EQ(buttons[i]->Width(), p.width);
        EXPECT_EQ(buttons[i]->Height(), 495);
    }
}

// The per-payer screen's column starts at 600 twips, right under its label;
// the per-payee screen's at 840.
TEST(BTableCheck, TheButtonsStandWhereEachScreenPlacesThem) {
    const FormPrintConfig& c = b1099PrintConfig();
    {
        PayerPrintScreen s(c);
        expectButtonColumn(s, {"frmPrint1099B", 840, 600, 2775});
    }
    {
        PayeePrintScreen s(c);
        expectButtonColumn(s, {"frmPrintB", 1320, 840, 2535});
    }
}

}  // namespace
