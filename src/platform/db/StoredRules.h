#pragma once
// What the screens store in the coded columns of a table, as data: the one
// rule by which each such column is read. Every run that reads a row (the
// filing runs, the print runs with Form W-3 and Form 1096, the listings and
// reports) holds what it reads to its table's rules, and the restore and the
// imports hold every row they bring in to them. A value a rule refuses was
// not stored by a screen (another program, an old or crafted backup, a
// write a crash cut short): no run reads it its own way, each stops before
// it files or prints anything, naming the record and the column.
//
// A column without a value reads as the screens' own empty value: an empty
// text for a code (taken only where the screen may leave the field blank),
// No for a Yes/No column. A mark (`Presence`) that decides how a row is
// filed, a US or a foreign address, must hold a value. A Yes/No column
// holds Yes (1, or -1 as the desktop engine's files hold it) or No (0);
// the database layer refuses any other value as it reads the cell.
//
// Each side keeps the rules of its tables in one place and registers them
// at start (registerStoredRules); the restore and the imports find them by
// the table's name.
#include "platform/core/Value.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace tw::db {

enum class StoredKind {
    Code,      // one of `codes`, compared exactly as stored ("" where the field may be left blank)
    Presence,  // any value of the column's kind, but never none
    Digits,    // a text of the digits 0 to 9 alone (a tax id), or empty
};

struct ColumnRule {
    ColumnRule(QString column, QString caption, StoredKind kind, QStringList codes, QString choices);

    QString column;    // as the schema spells it
    QString caption;   // the field as its screen labels it: "Tax Id Type"
    StoredKind kind = StoredKind::Code;
    QStringList codes;
    QString choices;   // what the screen stores, in words: "1 (EIN) or 2 (SSN)"

    // Whether a code read as a text (no value read as "") is one the screen
    // stores; asked of every row a run reads.
    bool holdsCode(const QString& text) const;
    // Whether a value as the database layer reads it is one the screen stores.
    bool holds(const Value& v) const;

private:
    QSet<QString> codeSet_;
};

// A rule over several columns of a row: `sql` is the condition, over the
// row's columns by name, under which the row is one its screen stores (for
// a check over a whole table); `words` says what it stores.
struct RowRule {
    QString sql;
    QString words;
};

struct TableRules {
    QString table;
    QString screen;   // the screen that stores its rows, as a message names it: "the W-2 screen"
    std::vector<ColumnRule> columns;
    std::vector<RowRule> rows = {};

    const ColumnRule* rule(const QString& column) const;
};

// A stored value as a message shows it: a text in quotes, a number as it
// stands, "no value".
QString shownValue(const Value& v);

// What a refused value is, in words: "its Tax Id Type (column IdType of the
// table Employers) holds "7", which the employer screen does not store; it
// stores 1 (EIN) or 2 (SSN)".
QString refusedValueText(const TableRules& table, const ColumnRule& rule, const QString& shown);

// The error a run stops with at a row that breaks a rule: its description
// names the record and what it holds, and the run adds what it did not do.
[[noreturn]] void refuseStoredValue(const QString& description);
// The end of every such stop's message: how the row gets a value the
// screens store.
QString storedValueAdvice(const QString& screen);

// The rules of the side's tables, registered once at start; later
// registrations of a table replace earlier ones.
void registerStoredRules(const TableRules& rules);
// The rules of a table; a table whose rules were not registered is a fault
// of the program (std::logic_error), never read as one without rules.
const TableRules& storedRulesOf(const QString& table);

}  // namespace tw::db
