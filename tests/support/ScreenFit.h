#pragma once
// Checks of a shown screen against the screen it is shown on: the window,
// frame included, lies in the available area; the command buttons show
// whole; every other control either shows whole or lies on a scroll page
// that scrolls to it. The screen runs at the size the test run was given
// (the CTest entries "ScreensAt1280x1024" and "ScreensAt1024x768" set the
// headless screen and TW_SCREEN).
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScrollPage.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

namespace tw::test {

// The available area of the screen the tests run on; a run given TW_SCREEN
// ("1280x1024") checks that the headless screen has that size.
inline QRect availableArea() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QString want = qEnvironmentVariable("TW_SCREEN");
    if (!want.isEmpty()) {
        EXPECT_EQ(QStringLiteral("%1x%2").arg(area.width()).arg(area.height()), want) << "the headless screen's size";
    }
    return area;
}

// The configuration of the headless screen of a size ("1280x1024"), as the
// CTest entries of each size give it (tests/support/screens); a test that
// starts the test program again gives it to the child.
inline QString screenConfigFile(const char* size) {
    const QString source = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(__FILE__));
    return QFileInfo(source).dir().filePath(QStringLiteral("screens/%1.json").arg(QLatin1String(size)));
}

// The screens are laid out for a screen of 1024 x 768 or more; the checks of
// their size skip a smaller headless screen, unless the run was given its
// size (then a screen of another size fails them).
inline bool screenLargeEnough() {
    if (!qEnvironmentVariable("TW_SCREEN").isEmpty()) return true;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    return area.width() >= 1024 && area.height() >= 768;
}
#define TW_SKIP_ON_A_SMALL_SCREEN()                                                                 \
    if (!tw::test::screenLargeEnough()) GTEST_SKIP() << "the headless screen is smaller than 1024 x 768"

inline std::string describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The scroll page of `f` that holds `w`, or nullptr.
inline ui::ScrollPage* pageOf(const QWidget& w) {
    for (QWidget* p = w.parentWidget(); p; p = p->parentWidget())
        if (auto* page = qobject_cast<ui::ScrollPage*>(p)) return page;
    return nullptr;
}

// `w` shows whole in its window (a scroll page's viewport included).
inline bool shownWhole(const QWidget& w) { return ui::shownPart(w) == w.rect(); }

inline void expectFitsTheScreen(ui::Form& f) {
    SCOPED_TRACE(f.name().toStdString());
    const QRect area = availableArea();
    EXPECT_TRUE(area.contains(f.frameGeometry())) << "window " << describe(f.frameGeometry()) << " area "
                                                  << describe(area);
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&f) || w->width() <= 0) continue;
        const bool command = qobject_cast<QPushButton*>(w) != nullptr;
        const bool control = command || qobject_cast<QLabel*>(w) ||
                             (ui::Control::of(w) && ui::Control::of(w)->widget() == w);
        if (!control) continue;
        const std::string name = w->objectName().toStdString() + " " +
                                 (qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text().left(30).toStdString() : "");
        ui::ScrollPage* page = pageOf(*w);
        if (command || !page) {
            EXPECT_TRUE(shownWhole(*w)) << name << " shows only " << describe(ui::shownPart(*w)) << " of "
                                        << describe(w->rect());
        } else {
            // On a scroll page: it lies on the page, which scrolls to it.
            const QRect onPage(w->mapTo(page->widget(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(page->widget()->rect().contains(onPage)) << name << " lies off its page";
        }
    }
}

// Every control on a scroll page of `f` that can take the focus shows whole
// once it has it.
inline void expectFocusedFieldsInView(ui::Form& f) {
    SCOPED_TRACE(f.name().toStdString());
    for (QWidget* w : f.findChildren<QWidget*>()) {
        ui::Control* c = ui::Control::of(w);
        if (!c || c->widget() != w || !pageOf(*w) || !w->isVisibleTo(&f) || !w->isEnabled() ||
            w->focusPolicy() == Qt::NoFocus)
            continue;
        c->SetFocus();
        QCoreApplication::processEvents();
        EXPECT_TRUE(shownWhole(*w)) << w->objectName().toStdString() << " shows only " << describe(ui::shownPart(*w))
                                    << " of " << describe(w->rect());
    }
}

// The caption fits the window's title bar, and every label and button of
// `f` that shows is large enough for its text in its font: one line as wide
// as the text, wrapped words as high as their lines.
inline void expectTextsFit(ui::Form& f) {
    SCOPED_TRACE(f.name().toStdString());
    EXPECT_GE(f.width(), ui::captionFrameWidth(f.Caption())) << "the caption " << f.Caption().toStdString();
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&f)) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            const QRect room = l->contentsRect().marginsRemoved(QMargins(l->margin(), l->margin(), l->margin(), l->margin()));
            if (l->text().isEmpty()) continue;
            if (l->wordWrap()) {
                EXPECT_LE(l->heightForWidth(l->width()), l->height()) << "the wrapped label " << l->text().left(40).toStdString();
            } else {
                const QFontMetrics fm(l->font());
                for (const QString& line : l->text().split(QLatin1Char('\n')))
                    EXPECT_LE(fm.horizontalAdvance(line), room.width())
                        << "the label " << line.toStdString() << " (" << l->objectName().toStdString() << ")";
            }
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            QString text = b->text();
            text.remove(QLatin1Char('&'));
            EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(text.trimmed()) + 6, b->width())
                << "the button " << text.toStdString();
        }
    }
}

}  // namespace tw::test
