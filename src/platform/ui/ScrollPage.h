#pragma once
// The part of a screen that may be larger than the screen: its contents
// scroll inside the window while the rest of the window (the command bar)
// stays where it is. A control that takes the focus is scrolled into view,
// with the label that names it, however the focus came there (the focus
// tracker calls scrollIntoView on every move).
#include <QScrollArea>

namespace tw::ui {

class ScrollPage : public QScrollArea {
    Q_OBJECT
public:
    // Takes `contents` (with its layout) into the page.
    ScrollPage(QWidget* parent, QWidget* contents);
    // The whole contents: a window that has the room shows them without
    // scroll bars.
    QSize sizeHint() const override;

protected:
    // A page shown anew starts at its top left corner.
    void showEvent(QShowEvent* e) override;
    // The focus moves on as the toolkit moves it (Tab, or a control that is
    // disabled while it has the focus), without the toolkit's own scrolling:
    // the page follows a move through scrollIntoView alone, as the focus
    // tracker calls it for every move the user can see.
    bool focusNextPrevChild(bool next) override;
};

// Scrolls each scroll page holding `w` so that `w`, and as much of its label
// as the page has room for, lies in the page's visible part.
void scrollIntoView(QWidget* w);

// The part of `w` (in its own coordinates) that its window shows: its rect
// cut by every parent's, a scroll page's viewport included.
QRect shownPart(const QWidget& w);

}  // namespace tw::ui
