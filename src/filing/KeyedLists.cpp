/*
 * Builds list box entries that carry a number beside their text, and moves them between two boxes
 * with that number intact, one chosen entry or all of them.
 */
#include "filing/KeyedLists.h"

#include "platform/ui/Dialogs.h"

namespace tw::filing {

namespace {

constexpr int KeyRole = Qt::UserRole + 1;

void moveEntry(ui::ListBox& from, int index, ui::ListBox& to) {
    addKeyedEntry(to, from.List(index), entryKey(from, index));
    from.RemoveItem(index);
}

}  // namespace

// Pads the number to ten columns, so 1234 gets six blanks; a longer number gets none.
QString filerEntry(qint64 number, const QString& name) {
    const QString n = QString::number(number);
    return n + QString(std::max(0, 10 - int(n.size())), QLatin1Char(' ')) + name;
}

void addKeyedEntry(ui::ListBox& list, const QString& text, qint64 key) {
    list.AddItem(text);
    // The key goes on the last row, so AddItem must append.
    list.item(list.count() - 1)->setData(KeyRole, key);
}

qint64 entryKey(const ui::ListBox& list, int index) { return list.item(index)->data(KeyRole).toLongLong(); }

void moveChosenEntry(ui::ListBox& from, ui::ListBox& to, const QString& noneChosen) {
    const int i = from.ListIndex();
    if (i < 0) {
        ui::MsgBox(noneChosen);
        return;
    }
    moveEntry(from, i, to);
    from.setListIndex(-1);
}

void moveAllEntries(ui::ListBox& from, ui::ListBox& to) {
    while (from.ListCount() > 0) moveEntry(from, 0, to);
}

}  // namespace tw::filing
