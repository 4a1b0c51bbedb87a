// The road through every amount screen at the size of the screen the tests
// run on (CTest runs it at 1280 x 1024 and 1024 x 768 as well): every entry
// field and every command takes the focus and lies, with its caption, in
// the visible part of the window once it has it, whether the focus came by
// Enter or was put there; the command bar shows whole throughout.
#include "AmountScreenFixture.h"
#include "support/LenientDialogs.h"
#include "support/ScreenFit.h"

#include <QScrollBar>

namespace tw::f1099::entrytest {
namespace {

class AmountScreensReach : public AmountScreenTest {
protected:
    // Every box the road meets answered leniently, for the object's lifetime.
    class LenientAnswers {
    public:
        LenientAnswers()
            : scripted_(ui::installDialogService(std::unique_ptr<ui::DialogService>(new test::LenientDialogs))) {}
        ~LenientAnswers() { ui::installDialogService(std::move(scripted_)); }

    private:
        std::unique_ptr<ui::DialogService> scripted_;
    };
    // The payee Zoom to the form type, whatever the screen tells on the way
    // (the lenient answers take it).
    AmountScreen& zoomTo(const AmountScreenConfig& c, int payeeNo) {
        PayeeStandIn& p = payees();
        p.datPayees.Refresh();
        p.goTo(payeeNo);
        p.Show();
        openPayeeAmountScreen(p, *targetOf(c), 1, payeeNo);
        settle();
        return *dynamic_cast<AmountScreen*>(ui::Forms::findByName(c.formName));
    }
    // The control of `s` that has the focus shows whole, and so does its
    // caption.
    static void expectFocusInView(AmountScreen& s, const QString& how) {
        ui::Control* c = s.control(focused(s));
        ASSERT_NE(c, nullptr) << how.toStdString() << ": no control has the focus";
        std::vector<QWidget*> shown{c->widget()};
        if (ui::Label* l = s.labelOf(c->name()); l && l->isVisibleTo(&s)) shown.push_back(l);
        for (QWidget* w : shown)
            EXPECT_TRUE(test::shownWhole(*w))
                << how.toStdString() << ": " << w->objectName().toStdString() << " shows only "
                << test::describe(ui::shownPart(*w)) << " of " << test::describe(w->rect());
    }
};

TEST_F(AmountScreensReach, EveryFieldAndCommandTakesTheFocusInView) {
    TW_SKIP_ON_A_SMALL_SCREEN();
    test::availableArea();
    const LenientAnswers answers;
    for (const AmountScreenConfig* c : amountScreenConfigs()) {
        SCOPED_TRACE(c->formName.toStdString());
        insertRow(EmptyPayee, c->code, 5);
        AmountScreen& s = open(*c, EmptyPayee);
        test::expectFitsTheScreen(s);

        // The commands of the browse state.
        for (ui::CommandButton* b : {&s.cmdAddRecord, &s.cmdEditRecord, &s.cmdDeleteRecord, &s.cmdPrint1099, &s.cmdClose}) {
            ASSERT_TRUE(s.focusField(b->name())) << b->name().toStdString();
            settle();
            expectFocusInView(s, b->name());
        }

        // Editing: each field of the chain put in focus, then Enter (a field
        // the design keeps disabled or hidden is passed by).
        s.cmdEditRecord.Press();
        settle();
        for (const QString& n : s.chain()) {
            QWidget* w = s.field(n)->widget();
            if (!w->isEnabled() || !w->isVisibleTo(&s)) continue;
            ASSERT_TRUE(s.focusField(n)) << n.toStdString() << " takes no focus";
            settle();
            expectFocusInView(s, n);
            enter(s);
            expectFocusInView(s, "Enter in " + n);
        }
        // Every other field that can take the focus.
        for (ui::Control* f : s.entryFields()) {
            if (!f->widget()->isVisibleTo(&s) || !f->widget()->isEnabled()) continue;
            ASSERT_TRUE(s.focusField(f->name())) << f->name().toStdString();
            settle();
            expectFocusInView(s, f->name());
        }
        ASSERT_TRUE(s.focusField(s.cmdSaveRecord.name()));
        settle();
        expectFocusInView(s, "Save");
        test::expectFitsTheScreen(s);
        s.Unload();
        settle();
    }
}

// Each amount screen opens at the top left of its page, with the control
// that has the focus in view, and Add puts its first field in view with
// the page still at its left edge (the labels left of the fields whole):
// for a payee with records of its form type and for one without (whose
// fields the screen disables as it opens).
TEST_F(AmountScreensReach, EachScreenOpensAtTheTopLeftWithItsFirstFieldInView) {
    TW_SKIP_ON_A_SMALL_SCREEN();
    const LenientAnswers answers;
    for (const AmountScreenConfig* c : amountScreenConfigs()) {
        for (const bool withRecord : {false, true}) {
            SCOPED_TRACE(c->formName.toStdString() + (withRecord ? " with a record" : " without records"));
            if (withRecord) insertRow(EmptyPayee, c->code, 5);
            AmountScreen& s = zoomTo(*c, EmptyPayee);
            auto* page = s.findChild<ui::ScrollPage*>();
            for (const char* when : {"opened", "after Add"}) {
                SCOPED_TRACE(when);
                if (page) {
                    EXPECT_EQ(page->horizontalScrollBar()->value(), 0);
                    EXPECT_EQ(page->verticalScrollBar()->value(), 0);
                    // The contents lie where the scroll bars say.
                    EXPECT_EQ(page->widget()->pos(), QPoint(0, 0));
                }
                expectFocusInView(s, QString::fromLatin1(when));
                if (std::string(when) == "opened") {
                    s.cmdAddRecord.Press();
                    settle();
                    EXPECT_EQ(focused(s), c->firstField);
                }
            }
            s.Unload();
            settle();
        }
    }
}

}  // namespace
}  // namespace tw::f1099::entrytest
