// Where the 1099 print screens' labels and buttons stand: the screens whose
// label or button column stands elsewhere than the family's usual places
// (label at 240, 240; buttons from 840), each checked at its own places, and
// every screen of every form type checked for a layout in which nothing
// overlaps and nothing is cut off.
#include "ScreenPlaces.h"

#include "f1099/print/FormPrintConfig.h"
#include "f1099/print/FormPrintScreens.h"

#include <algorithm>
#include <memory>
#include <vector>
#include "f1099/forms/1098/Form1098.h"
#include "f1099/forms/1099-b/Form1099B.h"
#include "f1099/forms/1099-g/Form1099G.h"
#include "f1099/forms/1099-oid/Form1099Oid.h"
#include "f1099/forms/1099-r/Form1099R.h"
#include "f1099/forms/5498/Form5498.h"
#include "support/FormTypeConfigs.h"

namespace tw::test {
namespace {

using f1099::FormPrintConfig;
using f1099::FormPrintScreen;

std::unique_ptr<FormPrintScreen> screenOf(const FormPrintConfig& c, bool perPayer) {
    if (perPayer) return std::make_unique<f1099::PayerPrintScreen>(c);
    return std::make_unique<f1099::PayeePrintScreen>(c);
}

constexpr std::array<int, 6> column(int firstTop) {
    return {firstTop, firstTop + 600, firstTop + 1200, firstTop + 1800, firstTop + 2400, firstTop + 3000};
}

struct ScreenCase {
    const char* screen;
    const FormPrintConfig& (*config)();
    bool perPayer;
    ScreenPlaces places;
};

const ScreenCase Cases[] = {
    // Label and buttons higher than the family's column.
    {"frmPrint1099G", &printConfig<f1099::form1099g::place>, true, {360, 120, 720, 3135, 495, column(720)}},
    {"frmPrintOID", &printConfig<f1099::form1099oid::place>, false, {120, 120, 1320, 2535, 495, column(720)}},
    // Label and buttons lower.
    {"frmPrint5498Indiv", &printConfig<f1099::form5498::place>, false, {360, 360, 1560, 2535, 495, column(960)}},
    {"frmPrintPayee1098", &printConfig<f1099::form1098::place>, false, {480, 360, 840, 3135, 495, column(960)}},
    // The label further left or right than the family's 240.
    {"frmPrint1099R", &printConfig<f1099::form1099r::place>, true, {360, 240, 720, 3135, 495, column(840)}},
    {"frmPrintR", &printConfig<f1099::form1099r::place>, false, {120, 240, 1320, 2535, 495, column(840)}},
    {"frmPrint1099B", &printConfig<f1099::form1099b::place>, true, {120, 240, 840, 2775, 495, column(600)}},
    {"frmPrintB", &printConfig<f1099::form1099b::place>, false, {120, 240, 1320, 2535, 495, column(840)}},
    {"frmPrint1098", &printConfig<f1099::form1098::place>, true, {480, 240, 840, 3135, 495, column(840)}},
    {"frmPrint1099OID", &printConfig<f1099::form1099oid::place>, true, {360, 240, 720, 3135, 495, column(840)}},
    {"frmPrintG", &printConfig<f1099::form1099g::place>, false, {0, 240, 1200, 2535, 495, column(840)}},
};

TEST(ScreenPlaces, EachScreenPlacesItsLabelAndButtonsAsDesigned) {
    for (const ScreenCase& c : Cases) {
        SCOPED_TRACE(c.screen);
        const FormPrintConfig& config = c.config();
        EXPECT_STREQ((c.perPayer ? config.payerScreen : config.payeeScreen).name, c.screen);
        auto s = screenOf(config, c.perPayer);
        expectScreenPlaces(*s, c.places);
        // The label keeps its design height.
        EXPECT_EQ(s->Label1.Height(), 255);
    }
}

// Every screen of every form type: the label stands above the buttons, each
// button below the one before it without touching it, all inside the screen,
// and neither the label's text nor a button's caption is cut off.
TEST(ScreenPlaces, NoScreenHasOverlappingOrCutOffControls) {
    for (const FormPrintConfig* config : f1099::formPrintConfigs()) {
        for (const bool perPayer : {true, false}) {
            const f1099::PrintScreenConfig& sc = perPayer ? config->payerScreen : config->payeeScreen;
            SCOPED_TRACE(sc.name);
            auto s = screenOf(*config, perPayer);
            std::vector<const ui::Control*> buttons = {&s->DMWin1, &s->DMWin2, &s->DMWin3,
                                                       &s->DMWin4, &s->DMWin5, &s->cmdClose};
            std::sort(buttons.begin(), buttons.end(),
                      [](const ui::Control* a, const ui::Control* b) { return a->Top() < b->Top(); });
            for (size_t i = 0; i < buttons.size(); ++i) {
                const ui::Control* b = buttons[i];
                SCOPED_TRACE(b->name().toStdString());
                if (i > 0) {
                    EXPECT_LE(buttons[i - 1]->Top() + buttons[i - 1]->Height(), b->Top());
                }
                EXPECT_GE(b->Left(), 0);
                EXPECT_LE(b->Left() + b->Width(), sc.width);
                EXPECT_LE(b->Top() + b->Height(), sc.height);
                EXPECT_GE(b->widget()->width(), b->widget()->sizeHint().width());
            }
            if (*sc.label == '\0') continue;
            const ui::Control& label = s->Label1;
            EXPECT_GE(label.Left(), 0);
            EXPECT_GE(label.Top(), 0);
            EXPECT_LE(label.Left() + label.Width(), sc.width);
            EXPECT_LE(label.Top() + label.Height(), buttons.front()->Top());
            EXPECT_GE(label.widget()->width(), label.widget()->sizeHint().width());
            EXPECT_GE(label.widget()->height(), label.widget()->fontMetrics().height());
        }
    }
}

}  // namespace
}  // namespace tw::test
