// Where the 1099 print screens' labels and buttons stand, as every screen of
// every form type must have them: its six buttons one column (the same left
// edge and width) in their order, Copy A's first and Close last, none over
// the next, all inside the screen, no caption cut off; the label, where the
// screen has one, inside the screen above the first button, its text whole.
#include "f1099/print/FormPrintConfig.h"
#include "f1099/print/FormPrintScreens.h"

#include <gtest/gtest.h>

#include <memory>

namespace tw::test {
namespace {

using f1099::FormPrintConfig;
using f1099::FormPrintScreen;

std::unique_ptr<FormPrintScreen> screenOf(const FormPrintConfig& c, bool perPayer) {
    if (perPayer) return std::make_unique<f1099::PayerPrintScreen>(c);
    return std::make_unique<f1099::PayeePrintScreen>(c);
}

TEST(ScreenPlaces, EveryScreenStandsItsButtonsInOneColumnInTheirOrderBelowItsLabel) {
    for (const FormPrintConfig* config : f1099::formPrintConfigs()) {
        for (const bool perPayer : {true, false}) {
            const f1099::PrintScreenConfig& sc = perPayer ? config->payerScreen : config->payeeScreen;
            SCOPED_TRACE(sc.name);
            auto s = screenOf(*config, perPayer);
            const ui::Control* buttons[] = {&s->DMWin1, &s->DMWin2, &s->DMWin3, &s->DMWin4, &s->DMWin5, &s->cmdClose};
            for (size_t i = 0; i < std::size(buttons); ++i) {
                const ui::Control* b = buttons[i];
                SCOPED_TRACE(b->name().toStdString());
                EXPECT_EQ(b->Left(), buttons[0]->Left());
                EXPECT_EQ(b->Width(), buttons[0]->Width());
                if (i > 0) {
                    EXPECT_LE(buttons[i - 1]->Top() + buttons[i - 1]->Height(), b->Top());
                }
                EXPECT_GE(b->Left(), 0);
                EXPECT_GE(b->Top(), 0);
                EXPECT_LE(b->Left() + b->Width(), sc.width);
                EXPECT_LE(b->Top() + b->Height(), sc.height);
                EXPECT_GE(b->widget()->width(), b->widget()->sizeHint().width());
            }
            if (*sc.label == '\0') continue;
            const ui::Control& label = s->Label1;
            EXPECT_GE(label.Left(), 0);
            EXPECT_GE(label.Top(), 0);
            EXPECT_LE(label.Left() + label.Width(), sc.width);
            EXPECT_LE(label.Top() + label.Height(), buttons[0]->Top());
            EXPECT_GE(label.widget()->width(), label.widget()->sizeHint().width());
            EXPECT_GE(label.widget()->height(), label.widget()->fontMetrics().height());
        }
    }
}

}  // namespace
}  // namespace tw::test
