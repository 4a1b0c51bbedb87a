#pragma once
// A field value as the database layer and the screens exchange it: Null, a
// Yes/No truth value, a whole number, a double, exact money, a text or a date.
// Reading a Null as a text gives "" and as a number gives 0: the program never
// writes Null, and a Null from a file made elsewhere must not stop a run.
#include "Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <variant>

namespace tw {

class Value {
public:
    enum class Kind { Null, Bool, Long, Double, Money, Text, Date };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(int i) : v_(qint64(i)) {}
    Value(qint64 i) : v_(i) {}
    Value(long i) : v_(qint64(i)) {}
    Value(double d) : v_(d) {}
    Value(Currency c) : v_(c) {}
    Value(const QString& s) : v_(s) {}
    Value(QString&& s) : v_(std::move(s)) {}
    Value(const char* s) : v_(QString::fromUtf8(s)) {}
    Value(const QDate& d) : v_(QDateTime(d, QTime(0, 0))) {}
    Value(const QDateTime& d) : v_(d) {}

    Kind kind() const { return Kind(v_.index()); }
    bool isNull() const { return v_.index() == 0; }
    bool isText() const { return kind() == Kind::Text; }

    // Conversions. Null gives "" / 0 / false. A text converts to a number when
    // it reads as one, else error 13.
    QString toString() const;
    qint64 toLong() const;     // Yes/No true reads as -1; doubles and money round half to even
    double toDouble() const;
    Currency toCurrency() const;
    bool toBool() const;       // not zero is true
    QDateTime toDateTime() const;  // invalid for Null

    // Text for printing a value handed to the print engine: numbers in their
    // shortest form, dates as M/D/YYYY.
    QString toDisplayString() const;

    // -1, 0, 1; texts compare without regard to letter case; Null sorts first.
    int compare(const Value& o) const;

    friend bool operator==(const Value& a, const Value& b) { return a.v_ == b.v_; }

    const std::variant<std::monostate, bool, qint64, double, Currency, QString, QDateTime>& raw() const { return v_; }

private:
    std::variant<std::monostate, bool, qint64, double, Currency, QString, QDateTime> v_;
};

}  // namespace tw
