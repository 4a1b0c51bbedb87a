#pragma once
// The rows a scrolling record set holds, packed: each row is one run of
// bytes, a cell a tag and what it needs (a Null, a Yes/No, a zero
// take one byte; a whole number or an amount as many bytes as its size needs;
// a text its length and its characters, one byte each where they fit).
// A set of 50,000 amount rows of sixty columns, most of them empty, takes a
// few megabytes where one `Value` a cell took more than a hundred.
//
// A row written again (an edit) is packed anew after the last row; the
// bytes it had are left unused until the set is read again.
#include "platform/core/Value.h"

#include <cstdint>
#include <memory>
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
    // Keeps the row just packed, giving where it starts.
    std::uint64_t keepRow();
    const char* rowBytes(size_t row) const;

    // The rows' bytes lie in blocks of a fixed size (a row never spans two;
    // a larger row has a block of its own), so a growing set never copies
    // what it holds and its peak is what it holds. Each row's start is its
    // block's index (high 32 bits) and its offset in the block.
    std::vector<std::unique_ptr<char[]>> blocks_;
    size_t blockSize_ = 0;
    size_t blockUsed_ = 0;
    std::vector<char> row_;              // the row being packed
    std::vector<std::uint64_t> start_;  // where each row starts
    std::vector<Value> others_;         // dates, kept whole
};

}  // namespace tw::db
