#pragma once
// The rows a scrolling record set holds, packed: each row is one run of
// bytes in an arena, a cell a tag and what it needs (a Null, a Yes/No, a zero
// take one byte; a whole number or an amount as many bytes as its size needs;
// a text its length and its characters, one byte each where they fit).
// A set of 50,000 amount rows of sixty columns, most of them empty, takes a
// few megabytes where one `Value` a cell took more than a hundred.
//
// A row written again (an edit) is packed anew at the arena's end; the
// bytes it had are left unused until the set is read again.
#include "platform/core/Value.h"

#include <cstdint>
#include <vector>

namespace tw::db {

class RowStore {
public:
    void clear();
    size_t rows() const { return start_.size(); }

    // Adds a row of `n` cells, or writes row `row` anew.
    void append(const Value* cells, size_t n);
    void replace(size_t row, const Value* cells, size_t n);

    // One cell of a row, and the first `n` cells of a row into `out`.
    Value cell(size_t row, size_t col) const;
    void decode(size_t row, Value* out, size_t n) const;

private:
    void pack(const Value& v);
    void packWhole(std::int64_t n, unsigned char zeroTag, unsigned char tag);
    const char* skip(const char* p) const;
    Value unpack(const char*& p) const;

    std::vector<char> arena_;
    std::vector<std::uint64_t> start_;  // where each row starts in the arena
    std::vector<Value> others_;         // dates, kept whole
};

}  // namespace tw::db
