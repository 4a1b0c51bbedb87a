/*
 * Holds values to the rules registered for their table and words the refusal when one breaks them.
 * Rules are registered under the table's name in lower case and looked up the same way; a
 * ColumnRule then judges a single value. The text functions build the parts of the message that
 * refuseStoredValue throws.
 */
#include "StoredRules.h"

#include "platform/core/VbError.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>

namespace tw::db {

// codeSet_ is filled from the member codes, not from the moved parameter, which works because
// codes is declared before it. Changing codes later does not change what holdsCode accepts.
ColumnRule::ColumnRule(QString column_, QString caption_, StoredKind kind_, QStringList codes_, QString choices_)
    : column(std::move(column_)), caption(std::move(caption_)), kind(kind_), codes(std::move(codes_)),
      choices(std::move(choices_)), codeSet_(codes.cbegin(), codes.cend()) {}

bool ColumnRule::holdsCode(const QString& text) const { return codeSet_.contains(text); }

// A code must be a text: the number 1 is refused even where "1" is a code. A null passes only if
// the empty text is among the codes.
bool ColumnRule::holds(const Value& v) const {
    switch (kind) {
    case StoredKind::Code:
        if (v.isNull()) return holdsCode(QString());
        return v.isText() && holdsCode(v.toString());
    case StoredKind::Presence: return !v.isNull();
    case StoredKind::Digits: {
        if (v.isNull()) return true;
        if (!v.isText()) return false;
        const QString t = v.toString();
        // An empty text passes, as all_of is true over nothing. The explicit range keeps out the
        // digits of other scripts, which QChar::isDigit would take.
        return std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    }
    }
    return false;
}

const ColumnRule* TableRules::rule(const QString& column) const {
    for (const ColumnRule& r : columns)
        if (r.column.compare(column, Qt::CaseInsensitive) == 0) return &r;
    return nullptr;
}

QString shownValue(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Null: return QStringLiteral("no value");
    case Value::Kind::Text: return QLatin1Char('"') + v.toString() + QLatin1Char('"');
    default: return v.toString();
    }
}

QString refusedValueText(const TableRules& table, const ColumnRule& rule, const QString& shown) {
    // All the texts go in with one arg() call, so a "%1" inside the stored value is not filled in
    // as a placeholder.
    return QStringLiteral("its %1 (column %2 of the table %3) holds %4, which %5 does not store; it stores %6")
        .arg(rule.caption, rule.column, table.table, shown, table.screen, rule.choices);
}

void refuseStoredValue(const QString& description) {
    throw VbError(err::StoredValueRefused, description);
}

QString storedValueAdvice(const QString& screen) {
    return QStringLiteral("Show the record on %1, correct it and save it, or restore a backup that holds it as the "
                          "screens stored it.")
        .arg(screen);
}

namespace {

std::mutex& registryLock() {
    static std::mutex m;
    return m;
}
// Node-based, so that a table's rules stay where they are as others are added.
std::map<QString, TableRules>& registry() {
    static std::map<QString, TableRules> r;
    return r;
}

}  // namespace

void registerStoredRules(const TableRules& rules) {
    std::lock_guard lock(registryLock());
    registry().insert_or_assign(rules.table.toLower(), rules);
}

const TableRules& storedRulesOf(const QString& table) {
    std::lock_guard lock(registryLock());
    const auto it = registry().find(table.toLower());
    if (it == registry().end())
        throw std::logic_error("no stored rules registered for the table " + table.toStdString());
    // The reference is used after the lock is released, and registering the same table again
    // assigns into this very object, so registration has to be over before runs read rules.
    return it->second;
}

}  // namespace tw::db
