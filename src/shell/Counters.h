#pragma once
// The record counters: every new employer, employee, payer and payee takes
// its key from a one-row counter table of the counter database
// "db1099_ID.mdb" in the program folder, which several users may share.
#include <QString>
#include <cstdint>
#include <functional>

namespace tw::ui {
class Form;
}

namespace tw::shell {

inline const QString CounterDatabase = QStringLiteral("db1099_ID.mdb");

// Draws the next key of a counter table ("Employers_ID", "Employees_ID",
// "Pyr_ID", "Pye_ID"): reads NextCounter, stores it plus one in the same
// locked edit, and returns the value read. Each try waits a moment for a
// lock another user holds (Connection::lockWait); a counter still locked is
// tried again up to five times with a growing random wait (during which the
// screens stay responsive), then -1 without a message. Any other error, an
// I/O error or a full disk among them, shows "Error n: description" (title
// "glrGetNextCounter") and gives -1.
std::int32_t glrGetNextCounter(const QString& counterTable);

// Draws the next key and writes it as text into the named control of the
// screen (the hidden key field bound to the new row's key column). Returns
// false when no key could be drawn, after telling the user; the caller then
// discards the pending row and asks no save confirmation.
bool glrAssignID(ui::Form& form, const QString& counterTable, const QString& controlName);

// The wait between tries, replaceable by tests: called n times per wait.
void setCounterYield(std::function<void()> yieldOnce);

}  // namespace tw::shell
