#pragma once
// The two lists of a filing screen (all filers, filers chosen for the run):
// each entry shows the filer's number and name and carries the filer's key,
// so the run never reads a number back out of the text the user sees.
#include "platform/ui/Controls.h"

namespace tw::filing {

// "123" + 7 blanks + the name: the number padded to 10, then the name.
QString filerEntry(qint64 number, const QString& name);
void addKeyedEntry(ui::ListBox& list, const QString& text, qint64 key);
qint64 entryKey(const ui::ListBox& list, int index);
// The chosen entry of `from` moves to the end of `to`; with none chosen,
// `noneChosen` is shown and neither list changes.
void moveChosenEntry(ui::ListBox& from, ui::ListBox& to, const QString& noneChosen);
void moveAllEntries(ui::ListBox& from, ui::ListBox& to);

}  // namespace tw::filing
