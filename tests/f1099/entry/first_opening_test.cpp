// The 1099-R amount screen opened as the first screen of a process, on a
// screen of 1280 x 1024: the road of a bookkeeper who starts the program,
// goes to a payee without 1099-R records and zooms to the 1099-R screen. The
// first opening of a screen class lays out and polishes its controls for the
// first time; it must open as every later opening does, at the top left of
// its page with the labels at the left whole and the scroll bar where the
// page is.
//
// The test starts this test program again as a worker (selected by an
// environment variable) on a headless screen of that size, so that nothing
// earlier in the process has opened an amount screen.
#include "AmountScreenFixture.h"
#include "support/LenientDialogs.h"
#include "support/ScreenFit.h"
#include "support/Worker.h"

#include <QScrollBar>

namespace tw::f1099::entrytest {
namespace {

const char* WorkerVar = "TW_FIRST_OPENING_WORKER";

using ScreenFirstOpeningWorker = AmountScreenTest;

TEST_F(ScreenFirstOpeningWorker, Opens1099R) {
    if (qEnvironmentVariableIsEmpty(WorkerVar)) GTEST_SKIP() << "run by FirstOpening only";
    const AmountScreenConfig* config = nullptr;
    for (const AmountScreenConfig* c : amountScreenConfigs())
        if (c->formName == QLatin1String("frm1099RDE")) config = c;
    ASSERT_NE(config, nullptr);
    // The payee has no 1099-R record yet.
    AmountScreen& s = open(*config, EmptyPayee);
    for (int i = 0; i < 5; ++i) settle();
    EXPECT_EQ(test::availableArea().size(), QSize(1280, 1024));

    auto* page = s.findChild<ui::ScrollPage*>();
    ASSERT_NE(page, nullptr);
    QScrollBar* h = page->horizontalScrollBar();
    QScrollBar* v = page->verticalScrollBar();
    EXPECT_EQ(h->value(), 0) << "the page opens at its left edge";
    EXPECT_EQ(v->value(), 0) << "the page opens at its top";
    // The scroll bars say where the page is: its contents lie where their
    // values put them.
    EXPECT_EQ(page->widget()->pos(), QPoint(-h->value(), -v->value()));
    // The labels at the left of the first column and the first field show
    // whole.
    for (const char* field : {"mskAmt1", "MaskEdBox1", "mskAmt3", "mskAmt5", "MaskEdBox3", "MaskEdBox8"}) {
        SCOPED_TRACE(field);
        ui::Label* l = s.labelOf(QString::fromLatin1(field));
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(test::shownWhole(*l)) << l->Caption().toStdString() << " shows only "
                                          << test::describe(ui::shownPart(*l)) << " of " << test::describe(l->rect());
    }
    EXPECT_TRUE(test::shownWhole(*s.field(QStringLiteral("mskAmt1"))->widget()));
    test::expectFitsTheScreen(s);

    // Add puts the focus on the first field, the page still at its left edge.
    s.cmdAddRecord.Press();
    for (int i = 0; i < 3; ++i) settle();
    EXPECT_EQ(focused(s), config->firstField);
    EXPECT_EQ(h->value(), 0);
    EXPECT_EQ(page->widget()->pos(), QPoint(-h->value(), -v->value()));
    EXPECT_TRUE(test::shownWhole(*s.labelOf(QStringLiteral("mskAmt1"))));
}

// The worker on a 1280 x 1024 screen, whatever screen this run has.
TEST(FirstOpening, The1099RScreenOpensWholeAsTheFirstScreenOfAProcessAt1280x1024) {
    test::expectWorkerPasses(WorkerVar, "ScreenFirstOpeningWorker.Opens1099R", test::screenConfigFile("1280x1024"),
                             "1280x1024");
}

}  // namespace
}  // namespace tw::f1099::entrytest
