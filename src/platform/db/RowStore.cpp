/*
 * Packs rows of cells into tagged bytes and unpacks them on request. append and replace build a
 * row in row_ through pack, then keepRow copies it into the current block and gives the start that
 * goes into start_. cell and decode find the bytes through rowBytes and walk them from the first
 * cell, since a row keeps no column offsets. pack, skip and unpack must agree on the bytes behind
 * each tag, or the walk lands in the middle of a cell.
 */
#include "platform/db/RowStore.h"

#include <algorithm>
#include <cstring>

namespace tw::db {

namespace {

// The tag tells the readers what follows it. A new tag with bytes behind it needs its own case in
// skip, whose default takes the tag to stand alone.
enum Tag : unsigned char {
    TNull,
    TFalse,
    TTrue,
    TLongZero,
    TLong,      // zigzag varint
    TDouble,    // 8 bytes
    TMoneyZero,
    TMoney,     // ten-thousandths, zigzag varint
    TNullText,  // a text that is null (as distinct from empty)
    TLatin1,    // varint length, then a byte a character
    TUtf16,     // varint length, then two bytes a character
    TOther,     // varint index into the kept values
};

// Seven bits a byte, the lowest first, with the high bit set while more follow: 300 becomes 0xAC
// 0x02, and a number below 128 takes one byte.
void putVarint(std::vector<char>& out, std::uint64_t v) {
    while (v >= 0x80) {
        out.push_back(char((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out.push_back(char(v));
}

// Leaves p at the byte after the number, where a text's characters or the next cell begin. 0xAC
// 0x02 gives 0x2C + (2 << 7) = 300.
std::uint64_t getVarint(const char*& p) {
    std::uint64_t v = 0;
    int shift = 0;
    for (;;) {
        const auto b = static_cast<unsigned char>(*p++);
        v |= std::uint64_t(b & 0x7F) << shift;
        if (!(b & 0x80)) return v;
        shift += 7;
    }
}

// Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1, -2
// become 0, 1, 2, 3. Without it -1 would have all 64 bits set and take ten varint bytes.
std::uint64_t zigzag(std::int64_t v) { return (std::uint64_t(v) << 1) ^ std::uint64_t(v >> 63); }
std::int64_t unzigzag(std::uint64_t v) { return std::int64_t(v >> 1) ^ -std::int64_t(v & 1); }

bool isLatin1(const QString& s) {
    for (QChar c : s)
        if (c.unicode() > 0xFF) return false;
    return true;
}

}  // namespace

void RowStore::clear() {
    blocks_.clear();
    blockSize_ = blockUsed_ = 0;
    row_.clear();
    // clear() alone keeps a vector's capacity, so the memory is asked back as well.
    row_.shrink_to_fit();
    start_.clear();
    start_.shrink_to_fit();
    others_.clear();
}

// A whole number (or an amount's ten-thousandths): its zero as one byte,
// else its tag and as many bytes as its size needs.
void RowStore::packWhole(std::int64_t n, unsigned char zeroTag, unsigned char tag) {
    if (n == 0) {
        row_.push_back(char(zeroTag));
        return;
    }
    row_.push_back(char(tag));
    putVarint(row_, zigzag(n));
}

void RowStore::pack(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Null: row_.push_back(char(TNull)); return;
    case Value::Kind::Bool: row_.push_back(char(std::get<bool>(v.raw()) ? TTrue : TFalse)); return;
    case Value::Kind::Long: packWhole(std::get<qint64>(v.raw()), TLongZero, TLong); return;
    case Value::Kind::Double: {
        const double d = std::get<double>(v.raw());
        row_.push_back(char(TDouble));
        char bytes[sizeof d];
        std::memcpy(bytes, &d, sizeof d);
        row_.insert(row_.end(), bytes, bytes + sizeof d);
        return;
    }
    case Value::Kind::Money: packWhole(std::get<Currency>(v.raw()).raw(), TMoneyZero, TMoney); return;
    case Value::Kind::Text: {
        const QString& s = std::get<QString>(v.raw());
        // Tested before the length is written, because a null and an empty text both have size 0
        // and would come back alike.
        if (s.isNull()) {
            row_.push_back(char(TNullText));
            return;
        }
        const bool narrow = isLatin1(s);
        row_.push_back(char(narrow ? TLatin1 : TUtf16));
        // The length counts characters, not bytes, so the readers double it for TUtf16.
        putVarint(row_, std::uint64_t(s.size()));
        if (narrow) {
            for (QChar c : s) row_.push_back(char(c.unicode()));
        } else {
            const auto* units = reinterpret_cast<const char*>(s.utf16());
            row_.insert(row_.end(), units, units + s.size() * 2);
        }
        return;
    }
    case Value::Kind::Date: break;
    }
    // Dates end up here. The index is taken before the push, so the first date gets 0; entries are
    // not removed when a row is replaced, which keeps the indexes in other rows valid.
    row_.push_back(char(TOther));
    putVarint(row_, others_.size());
    others_.push_back(v);
}

// A row that does not fit in what is left of the current block opens a new one, and the rest of
// the old block stays unused.
std::uint64_t RowStore::keepRow() {
    constexpr size_t BlockSize = 256 * 1024;
    if (blocks_.empty() || blockUsed_ + row_.size() > blockSize_) {
        blockSize_ = std::max(BlockSize, row_.size());
        // Not filled: the pages of a block are taken as rows reach them.
        blocks_.push_back(std::unique_ptr<char[]>(new char[blockSize_]));
        blockUsed_ = 0;
    }
    // An empty row may have a null data(), which memcpy must not be given.
    if (!row_.empty()) std::memcpy(blocks_.back().get() + blockUsed_, row_.data(), row_.size());
    // Offset 100 in the third block becomes (2 << 32) | 100, which rowBytes takes apart again.
    const std::uint64_t start = (std::uint64_t(blocks_.size() - 1) << 32) | blockUsed_;
    blockUsed_ += row_.size();
    return start;
}

const char* RowStore::rowBytes(size_t row) const {
    const std::uint64_t start = start_[row];
    return blocks_[size_t(start >> 32)].get() + (start & 0xFFFFFFFFu);
}

void RowStore::append(const Value* cells, size_t n) {
    row_.clear();
    for (size_t i = 0; i < n; ++i) pack(cells[i]);
    start_.push_back(keepRow());
}

// The row must already exist. Only its start changes, so the other rows keep their numbers and
// their places.
void RowStore::replace(size_t row, const Value* cells, size_t n) {
    row_.clear();
    for (size_t i = 0; i < n; ++i) pack(cells[i]);
    start_[row] = keepRow();
}

// Steps over one cell without building its value, and must move as far as unpack does for the same
// tag.
const char* RowStore::skip(const char* p) const {
    switch (static_cast<unsigned char>(*p++)) {
    case TLong:
    case TMoney:
    case TOther: getVarint(p); return p;
    case TDouble: return p + sizeof(double);
    case TLatin1: {
        const std::uint64_t len = getVarint(p);
        return p + len;
    }
    case TUtf16: {
        const std::uint64_t len = getVarint(p);
        return p + 2 * len;
    }
    default: return p;
    }
}

Value RowStore::unpack(const char*& p) const {
    switch (static_cast<unsigned char>(*p++)) {
    case TNull: return Value();
    case TFalse: return Value(false);
    case TTrue: return Value(true);
    case TLongZero: return Value(qint64(0));
    case TLong: return Value(qint64(unzigzag(getVarint(p))));
    case TDouble: {
        double d;
        // Copied rather than read through a cast pointer, because a cell can begin at an unaligned
        // address.
        std::memcpy(&d, p, sizeof d);
        p += sizeof d;
        return Value(d);
    }
    case TMoneyZero: return Value(Currency());
    case TMoney: return Value(Currency::fromRaw(unzigzag(getVarint(p))));
    case TNullText: return Value(QString());
    case TLatin1: {
        const auto len = qsizetype(getVarint(p));
        QString s = QString::fromLatin1(p, len);
        p += len;
        return Value(std::move(s));
    }
    case TUtf16: {
        const auto len = qsizetype(getVarint(p));
        QString s(len, Qt::Uninitialized);
        std::memcpy(s.data(), p, size_t(len) * 2);
        p += len * 2;
        return Value(std::move(s));
    }
    case TOther: return others_[size_t(getVarint(p))];
    }
    return Value();
}

// Reading a row cell by cell repeats the walk from its start each time; decode does it once. col
// must be below the number of cells the row was packed with.
Value RowStore::cell(size_t row, size_t col) const {
    const char* p = rowBytes(row);
    for (size_t i = 0; i < col; ++i) p = skip(p);
    return unpack(p);
}

void RowStore::decode(size_t row, Value* out, size_t n) const {
    const char* p = rowBytes(row);
    for (size_t i = 0; i < n; ++i) out[i] = unpack(p);
}

}  // namespace tw::db
