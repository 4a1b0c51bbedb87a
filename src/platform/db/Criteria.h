#pragma once
// Find criteria of a record set ("[EmployeeNo] = 12", "left(EmployerName1, 3)
// = ?"), read once and then tested against rows in memory. Texts compare
// without regard to letter case, as the desktop database does. Values from the
// user are given as "?" parameters, never pasted into the text.
#include "platform/core/Value.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace tw::db {

class Criteria {
public:
    // `fieldIndex` resolves a column name to its index in the row (-1: unknown,
    // which raises error 3070 "the field is not known").
    Criteria(const QString& text, const std::vector<Value>& params,
             const std::function<int(const QString&)>& fieldIndex);
    ~Criteria();
    Criteria(Criteria&&) noexcept;

    // Tests one row: `row` points at its first column's value.
    bool matches(const Value* row, int columns) const;
    // The same, with each cell asked of `cell` by its column.
    bool matches(const std::function<Value(int)>& cell, int columns) const;
    bool matches(const std::vector<Value>& row) const { return matches(row.data(), int(row.size())); }

    struct Node;

private:
    std::unique_ptr<Node> root_;
};

}  // namespace tw::db
