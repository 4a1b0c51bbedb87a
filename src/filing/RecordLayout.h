#pragma once
// Record layouts of the filing files as tables: each row names a field, its
// 1-based start, its width, its kind and the accessor that takes its value from
// the record's inputs (a `Ctx`, one struct per record). One routine walks a
// table onto a FixedRecord, so every position is written in exactly one place
// and every value goes through the checks of the fixed-field layer. A record's
// variants are the base table with some fields changed (`changed`); a block
// written twice at two places is one table moved (`shifted`).
#include "filing/FixedFields.h"
#include "platform/core/Currency.h"

#include <QString>
#include <functional>
#include <variant>
#include <vector>

namespace tw::filing::layout {

enum class Kind {
    Text,        // trimmed, blank-padded, upper case; refused when too long
    Digits,      // exactly `width` digits, or all blanks when empty
    DigitsOnly,  // exactly `width` digits, never blank
    Money,       // cents, zero-filled; refused when negative or too wide
                 // (an accessor giving an empty text leaves the field blank)
    SignedMoney, // cents, zero-filled; a negative amount with "-" in front
    Count,       // whole number, zero-filled
    Exact,       // the value as it stands, which must be exactly `width` long
    Literal,     // the literal text, exactly `width` characters
    Zeros,       // `width` zeros
    Blank,       // `width` blanks (overrides a field of the layout it changes)
};

using FieldValue = std::variant<QString, tw::Currency, qint64>;

template <class Ctx>
struct Field {
    int start;
    int width;
    Kind kind;
    QString name;
    std::function<FieldValue(const Ctx&)> get = nullptr;
    const char* literal = nullptr;
    // The records a file holds many thousand of read their most frequent
    // fields without `get`: a text read in place (Text, Digits, DigitsOnly),
    // or an amount (Money) read by a function given `arg`, the amount's
    // place in the record's inputs.
    const QString& (*text)(const Ctx&) = nullptr;
    tw::Currency (*amount)(const Ctx&, int arg) = nullptr;
    int arg = 0;

    // A text field read in place.
    static Field ref(int start, int width, Kind kind, QString name, const QString& (*text)(const Ctx&)) {
        Field f{start, width, kind, std::move(name)};
        f.text = text;
        return f;
    }
    // An amount field read by `amount` with `arg`.
    static Field money(int start, int width, QString name, tw::Currency (*amount)(const Ctx&, int), int arg) {
        Field f{start, width, Kind::Money, std::move(name)};
        f.amount = amount;
        f.arg = arg;
        return f;
    }

    int end() const { return start + width - 1; }
    bool overlaps(const Field& o) const { return start <= o.end() && o.start <= end(); }
};

template <class Ctx>
using Layout = std::vector<Field<Ctx>>;

// `base` with the fields of `changes` in place of every base field they overlap.
template <class Ctx>
Layout<Ctx> changed(const Layout<Ctx>& base, const Layout<Ctx>& changes) {
    Layout<Ctx> out = changes;
    for (const auto& f : base) {
        bool replaced = false;
        for (const auto& c : changes)
            if (c.overlaps(f)) replaced = true;
        if (!replaced) out.push_back(f);
    }
    return out;
}

// `fields` moved by `offset` positions (a block that a record carries twice).
template <class Ctx>
Layout<Ctx> shifted(Layout<Ctx> fields, int offset) {
    for (auto& f : fields) f.start += offset;
    return fields;
}

// `a` followed by `b`.
template <class Ctx>
Layout<Ctx> joined(Layout<Ctx> a, const Layout<Ctx>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Writes every field; a value that an accessor refuses (ValueRefused) stops
// the record with the FieldError of its record and field.
template <class Ctx>
void write(FixedRecord& rec, const Layout<Ctx>& fields, const Ctx& ctx) {
    for (const auto& f : fields) try {
        const QString& name = f.name;
        switch (f.kind) {
        case Kind::Text:
            if (f.text) rec.text(f.start, f.width, f.text(ctx), name);
            else rec.text(f.start, f.width, std::get<QString>(f.get(ctx)), name);
            break;
        case Kind::Digits:
        case Kind::DigitsOnly: {
            const bool blankAllowed = f.kind == Kind::Digits;
            if (f.text) rec.digits(f.start, f.width, f.text(ctx), name, blankAllowed);
            else rec.digits(f.start, f.width, std::get<QString>(f.get(ctx)), name, blankAllowed);
            break;
        }
        case Kind::Money: {
            if (f.amount) {
                rec.money(f.start, f.width, f.amount(ctx, f.arg), name);
                break;
            }
            const FieldValue v = f.get(ctx);
            if (const auto* text = std::get_if<QString>(&v)) {
                if (!text->isEmpty())
                    throw FieldError(rec.recordId(), name, *text, QStringLiteral("an amount is required."));
                rec.fill(f.start, f.width, QLatin1Char(' '));
            } else {
                rec.money(f.start, f.width, std::get<tw::Currency>(v), name);
            }
            break;
        }
        case Kind::SignedMoney: rec.signedMoney(f.start, f.width, std::get<tw::Currency>(f.get(ctx)), name); break;
        case Kind::Exact: {
            const QString v = std::get<QString>(f.get(ctx));
            if (v.size() != f.width)
                throw FieldError(rec.recordId(), name, v,
                                 QStringLiteral("\"%1\" is not %2 characters long.").arg(v).arg(f.width));
            rec.raw(f.start, v);
            break;
        }
        case Kind::Count: rec.count(f.start, f.width, std::get<qint64>(f.get(ctx)), name); break;
        case Kind::Literal: {
            if (qstrlen(f.literal) != uint(f.width))
                throw std::logic_error("layout literal does not match its width: " + f.name.toStdString());
            rec.raw(f.start, f.literal, f.width);
            break;
        }
        case Kind::Zeros: rec.fill(f.start, f.width, QLatin1Char('0')); break;
        case Kind::Blank: rec.fill(f.start, f.width, QLatin1Char(' ')); break;
        }
    } catch (const ValueRefused& r) {
        FieldError e(rec.recordId(), f.name, r.value, r.reason);
        e.namesField = true;
        throw e;
    }
}

// `rec` made anew of `fields`: the way to build many records of one kind.
template <class Ctx>
const QByteArray& rebuild(FixedRecord& rec, const Layout<Ctx>& fields, const Ctx& ctx) {
    rec.reset();
    write(rec, fields, ctx);
    return rec.bytes();
}

// The record `recordId` of `length` positions, all blanks but `fields`.
template <class Ctx>
QString record(const QString& recordId, int length, const Layout<Ctx>& fields, const Ctx& ctx) {
    FixedRecord rec(recordId, length);
    write(rec, fields, ctx);
    return rec.str();
}

// Where the fields of one kind of record stand, without their values: what a
// check over every layout a file module writes reads (fieldPlaces).
struct FieldPlace {
    int start;
    int width;
    Kind kind;
    QString name;
};
struct RecordPlaces {
    QString record;  // the record and its variant: "RE", "RE Connecticut", ...
    int length;      // the record's length
    std::vector<FieldPlace> fields;
};

// The places of `fields`, which together make record `record`, in the
// order they are written.
template <class... Ctx>
RecordPlaces placesOf(const QString& record, int length, const Layout<Ctx>&... fields) {
    RecordPlaces out{record, length, {}};
    auto add = [&out](const auto& layout) {
        for (const auto& f : layout) out.fields.push_back({f.start, f.width, f.kind, f.name});
    };
    (add(fields), ...);
    return out;
}

// The names a file of record tables writes with, taken in at once by
// `using namespace filing::layout::names;`.
namespace names {
using K = Kind;
using tw::Currency;
using tw::filing::digitsOf;
using tw::filing::PadField;
using tw::filing::layout::FieldValue;
using tw::filing::layout::Layout;
namespace layout = tw::filing::layout;
}  // namespace names

}  // namespace tw::filing::layout
