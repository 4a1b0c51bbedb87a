#pragma once
// A row of command buttons (and a record navigator) that keeps to one line
// where the window is wide enough and breaks into further lines where it is
// not, so that every command stays in view on a narrow screen. The lines are
// as few as the width allows and as evenly filled as they can be. Each
// control takes at least the width it asks for; the controls whose size
// policy expands share the room left on their line, and on a line without
// one all its controls share it, so that every line spans the row.
#include <QLayout>
#include <vector>

namespace tw::ui {

class CommandRow : public QLayout {
public:
    explicit CommandRow(int spacing = 6);
    ~CommandRow() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int i) const override;
    QLayoutItem* takeAt(int i) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& r) override;

private:
    // Lays the items out in `r` (only measures when `apply` is false);
    // returns the height used.
    int arrange(const QRect& r, bool apply) const;
    std::vector<QLayoutItem*> items_;
};

}  // namespace tw::ui
