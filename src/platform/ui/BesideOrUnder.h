#pragma once
// Two parts of a page: the main part, and a second one beside it at its
// right, both at the top, where the width has room for both; under it, at
// the left, where it has not (a frame of choices beside the entry fields
// that would push the page past a narrow window's right edge).
#include <QLayout>

namespace tw::ui {

class BesideOrUnder : public QLayout {
public:
    BesideOrUnder(QLayout* main, QWidget* second, int gap);
    ~BesideOrUnder() override;

    // Whether a width has room for the second part beside the main one.
    bool besideAt(int width) const;

    void addItem(QLayoutItem* item) override;  // the second part, if none yet
    int count() const override;
    QLayoutItem* itemAt(int i) const override;
    QLayoutItem* takeAt(int i) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& r) override;

private:
    // Lays the parts out in `r` (only measures when `apply` is false);
    // returns the height used.
    int arrange(const QRect& r, bool apply) const;
    QLayoutItem* main_ = nullptr;
    QLayoutItem* second_ = nullptr;
    int gap_;
};

}  // namespace tw::ui
