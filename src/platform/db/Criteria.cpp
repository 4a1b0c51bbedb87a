/*
 * Parses a criteria text once into a tree of nodes and then tests rows against that tree.
 * Constructing a Criteria runs the Parser, which looks up field names through the caller's
 * callback and copies parameter values into the tree, so matching needs only the tree and the
 * row's cells. Evaluation follows SQL's three-valued logic: null stands for unknown, travels up
 * through comparisons and arithmetic, and counts as no match at the top. Syntax errors and unknown
 * fields are raised while parsing; an unknown function or a division by zero is raised only when a
 * row's evaluation reaches it.
 */
#include "Criteria.h"
#include "platform/core/VbError.h"

#include <QRegularExpression>

namespace tw::db {

// One operation of the parsed expression. The kids are its operands in the order written, left
// before right, or a call's arguments; the other members carry meaning only for the operations
// noted beside them.
struct Criteria::Node {
    enum class Op { Const, Field, Not, And, Or, Cmp, IsNull, Like, Concat, Add, Sub, Mul, Div, Neg, Call };
    Op op = Op::Const;
    Value value;          // Const
    // The number the caller's callback gave for the name, later handed back to the row callback
    // unchanged.
    int field = -1;       // Field
    QString text;         // Cmp operator, Call function name
    std::vector<std::unique_ptr<Node>> kids;
    bool negate = false;  // IS NOT NULL, NOT LIKE

    Value eval(const std::function<Value(int)>& row, int columns) const;
};

namespace {

// Callers pass the whole expression, so the message quotes all of it and not the spot that failed.
// Being noreturn lets parsing functions end on it without a return value.
[[noreturn]] void syntax(const QString& text) {
    throw VbError(err::SyntaxError, VbError::describe(err::SyntaxError) + QStringLiteral(" '") + text + '\'');
}

// Takes both wildcard styles, * ? # and % _, and anchors both ends so that the pattern must cover
// the whole text. Anything else is escaped, square brackets included: A*# becomes ^A.*\d$.
QString likeToRegex(const QString& pat) {
    QString rx = QStringLiteral("^");
    for (int i = 0; i < pat.size(); ++i) {
        const QChar c = pat[i];
        if (c == '*' || c == '%') rx += QStringLiteral(".*");
        else if (c == '?' || c == '_') rx += '.';
        else if (c == '#') rx += QStringLiteral("\\d");
        else rx += QRegularExpression::escape(QString(c));
    }
    return rx + '$';
}

// A recursive descent parser with one method per rank, each calling the next tighter one: OR, AND,
// NOT, comparison, sums with &, products, single factors. It keeps references to its arguments and
// so must not outlive them.
class Parser {
public:
    Parser(const QString& s, const std::vector<Value>& params, const std::function<int(const QString&)>& fi)
        : s_(s), params_(params), fieldIndex_(fi) {}

    std::unique_ptr<Criteria::Node> parse() {
        auto n = parseOr();
        skipWs();
        // Text left after a complete expression is an error: for "a = 1 b" the comparison is
        // parsed and the b remains. An empty text fails earlier, in parseFactor().
        if (i_ != s_.size()) syntax(s_);
        return n;
    }

private:
    using NodeP = std::unique_ptr<Criteria::Node>;
    using Op = Criteria::Node::Op;

    void skipWs() {
        while (i_ < s_.size() && s_[i_].isSpace()) ++i_;
    }
    // Matches a whole word in any case: OR is not found at the start of ORDER, because a letter
    // follows. Blanks before the word are skipped even when the answer is false.
    bool peekWord(const char* w) {
        skipWs();
        const int len = int(qstrlen(w));
        if (s_.mid(i_, len).compare(QLatin1String(w), Qt::CaseInsensitive) != 0) return false;
        const int e = i_ + len;
        return e >= s_.size() || !(s_[e].isLetterOrNumber() || s_[e] == '_');
    }
    bool takeWord(const char* w) {
        if (!peekWord(w)) return false;
        i_ += int(qstrlen(w));
        return true;
    }
    // Looks at no boundary after the match, so "<" would also be taken from "<=". Callers must try
    // the longer sign first.
    bool takePunct(const QString& p) {
        skipWs();
        if (s_.mid(i_, p.size()) == p) { i_ += p.size(); return true; }
        return false;
    }
    NodeP make(Op op) {
        auto n = std::make_unique<Criteria::Node>();
        n->op = op;
        return n;
    }
    NodeP binary(Op op, NodeP a, NodeP b) {
        auto n = make(op);
        n->kids.push_back(std::move(a));
        n->kids.push_back(std::move(b));
        return n;
    }

    // Loops at this rank and the ones below build the tree to the left. Since AND is parsed one
    // level deeper, "a OR b AND c" becomes a OR (b AND c).
    NodeP parseOr() {
        auto a = parseAnd();
        while (takeWord("OR")) a = binary(Op::Or, std::move(a), parseAnd());
        return a;
    }
    NodeP parseAnd() {
        auto a = parseNot();
        while (takeWord("AND")) a = binary(Op::And, std::move(a), parseNot());
        return a;
    }
    // Ranks below comparison, so "NOT a = 1" negates the whole comparison. Calling itself allows
    // repeated NOTs.
    NodeP parseNot() {
        if (takeWord("NOT")) {
            auto n = make(Op::Not);
            n->kids.push_back(parseNot());
            return n;
        }
        return parseCmp();
    }
    // Takes at most one comparison. In "a < b < c" the second "<" stays unread and is refused as a
    // syntax error further up.
    NodeP parseCmp() {
        auto a = parseSum();
        skipWs();
        if (takeWord("IS")) {
            auto n = make(Op::IsNull);
            n->negate = takeWord("NOT");
            if (!takeWord("NULL")) syntax(s_);
            n->kids.push_back(std::move(a));
            return n;
        }
        bool neg = false;
        if (peekWord("NOT")) {
            // A NOT after an operand belongs here only when LIKE follows it; otherwise the
            // position goes back to before the NOT.
            const int save = i_;
            takeWord("NOT");
            if (peekWord("LIKE")) neg = true;
            else i_ = save;
        }
        if (takeWord("LIKE")) {
            auto n = binary(Op::Like, std::move(a), parseSum());
            n->negate = neg;
            return n;
        }
        // The two-character operators come first; otherwise "<=" would be read as "<" with an
        // operand starting at "=".
        for (const char* op : {"<>", "<=", ">=", "!=", "=", "<", ">"}) {
            if (takePunct(QString::fromLatin1(op))) {
                auto n = binary(Op::Cmp, std::move(a), parseSum());
                // Both spellings of "not equal" are stored as one, so eval() has a single case for
                // them.
                n->text = QString::fromLatin1(op) == "!=" ? QStringLiteral("<>") : QString::fromLatin1(op);
                return n;
            }
        }
        return a;
    }
    // The signs &, + and - share one rank and group from the left: 10 - 3 - 2 is (10 - 3) - 2,
    // which gives 5.
    NodeP parseSum() {
        auto a = parseTerm();
        for (;;) {
            if (takePunct("&")) a = binary(Op::Concat, std::move(a), parseTerm());
            else if (takePunct("+")) a = binary(Op::Add, std::move(a), parseTerm());
            else if (takePunct("-")) a = binary(Op::Sub, std::move(a), parseTerm());
            else return a;
        }
    }
    NodeP parseTerm() {
        auto a = parseFactor();
        for (;;) {
            if (takePunct("*")) a = binary(Op::Mul, std::move(a), parseFactor());
            else if (takePunct("/")) a = binary(Op::Div, std::move(a), parseFactor());
            else return a;
        }
    }
    NodeP constant(Value v) {
        auto n = make(Op::Const);
        n->value = std::move(v);
        return n;
    }
    NodeP fieldNode(const QString& name) {
        const int idx = fieldIndex_(name);
        // A negative index means the name is unknown. It is refused here, before any row is
        // tested.
        if (idx < 0) throw VbError(3070, QStringLiteral("The field '%1' is not known").arg(name));
        auto n = make(Op::Field);
        n->field = idx;
        return n;
    }
    NodeP parseFactor() {
        skipWs();
        if (i_ >= s_.size()) syntax(s_);
        const QChar c = s_[i_];
        if (c == '(') {
            ++i_;
            auto n = parseOr();
            if (!takePunct(")")) syntax(s_);
            return n;
        }
        // The minus takes only the next factor, so -2 * 3 is (-2) * 3. Number literals never
        // include a sign themselves.
        if (c == '-') {
            ++i_;
            auto n = make(Op::Neg);
            n->kids.push_back(parseFactor());
            return n;
        }
        // Parameters are used in the order of their question marks, and too few is a syntax error.
        // A question mark inside quotes is not counted, as the string branch consumes it as text.
        if (c == '?') {
            ++i_;
            if (param_ >= params_.size()) syntax(s_);
            return constant(params_[param_++]);
        }
        if (c == '\'' || c == '"') {
            QString content;
            int j = i_ + 1;
            for (;;) {
                if (j >= s_.size()) syntax(s_);
                if (s_[j] == c) {
                    // A doubled quote stands for one quote character: 'O''Brien' reads as O'Brien.
                    // The other kind of quote needs no doubling.
                    if (j + 1 < s_.size() && s_[j + 1] == c) { content += c; j += 2; continue; }
                    break;
                }
                content += s_[j++];
            }
            i_ = j + 1;
            return constant(Value(content));
        }
        if (c == '#') {
            const int j = s_.indexOf('#', i_ + 1);
            if (j < 0) syntax(s_);
            const QString d = s_.mid(i_ + 1, j - i_ - 1);
            i_ = j + 1;
            // A date that cannot be converted is reported as a syntax error of the whole
            // expression instead of the conversion's own error.
            try {
                return constant(Value(Value(d).toDateTime()));
            } catch (const VbError&) {
                syntax(s_);
            }
        }
        if (c.isDigit() || c == '.') {
            int j = i_;
            while (j < s_.size() && (s_[j].isDigit() || s_[j] == '.')) ++j;
            const QString num = s_.mid(i_, j - i_);
            i_ = j;
            // A decimal point decides the type: 2.50 becomes a currency amount and 2 a 64-bit
            // integer. Whole numbers beyond the 64-bit range are a syntax error.
            if (num.contains('.')) return constant(Value(Currency::parse(num)));
            bool ok = false;
            const qint64 v = num.toLongLong(&ok);
            if (!ok) syntax(s_);
            return constant(Value(v));
        }
        if (c == '[') {
            const int j = s_.indexOf(']', i_ + 1);
            if (j < 0) syntax(s_);
            QString name = s_.mid(i_ + 1, j - i_ - 1);
            i_ = j + 1;
            // [Table].[Column]
            if (i_ < s_.size() && s_[i_] == '.') {
                // The table name is dropped and only the column is looked up, so [A].[Total] and
                // [B].[Total] mean the same field.
                ++i_;
                return parseFactorNameAfterDot();
            }
            return fieldNode(name);
        }
        if (c.isLetter() || c == '_') {
            int j = i_;
            while (j < s_.size() && (s_[j].isLetterOrNumber() || s_[j] == '_')) ++j;
            const QString word = s_.mid(i_, j - i_);
            i_ = j;
            // These words are tested before field names, so a field called Yes, No or Null must be
            // written in brackets.
            if (word.compare("True", Qt::CaseInsensitive) == 0 || word.compare("Yes", Qt::CaseInsensitive) == 0)
                return constant(Value(true));
            if (word.compare("False", Qt::CaseInsensitive) == 0 || word.compare("No", Qt::CaseInsensitive) == 0)
                return constant(Value(false));
            if (word.compare("Null", Qt::CaseInsensitive) == 0) return constant(Value());
            skipWs();
            if (i_ < s_.size() && s_[i_] == '(') {
                ++i_;
                auto n = make(Op::Call);
                // Lower case here, because eval() compares function names exactly. Whether the
                // function exists is not checked until then.
                n->text = word.toLower();
                skipWs();
                if (!takePunct(")")) {
                    do n->kids.push_back(parseOr());
                    while (takePunct(","));
                    if (!takePunct(")")) syntax(s_);
                }
                return n;
            }
            if (i_ < s_.size() && s_[i_] == '.') {
                ++i_;
                return parseFactorNameAfterDot();
            }
            return fieldNode(word);
        }
        syntax(s_);
    }
    // Expects i_ directly behind the dot, with no blanks skipped. It takes a single name, so a
    // further dot after it stays unread and ends as a syntax error.
    NodeP parseFactorNameAfterDot() {
        if (i_ < s_.size() && s_[i_] == '[') {
            const int j = s_.indexOf(']', i_ + 1);
            if (j < 0) syntax(s_);
            QString name = s_.mid(i_ + 1, j - i_ - 1);
            i_ = j + 1;
            return fieldNode(name);
        }
        int j = i_;
        while (j < s_.size() && (s_[j].isLetterOrNumber() || s_[j] == '_')) ++j;
        const QString name = s_.mid(i_, j - i_);
        i_ = j;
        return fieldNode(name);
    }

    const QString& s_;
    const std::vector<Value>& params_;
    const std::function<int(const QString&)>& fieldIndex_;
    // Position of the next unread character.
    int i_ = 0;
    size_t param_ = 0;
};

}  // namespace

Value Criteria::Node::eval(const std::function<Value(int)>& row, int columns) const {
    switch (op) {
    case Op::Const: return value;
    // A field at or past the row's column count reads as null, and the row callback is not asked
    // for it.
    case Op::Field: return field < columns ? row(field) : Value();
    case Op::Not: {
        Value a = kids[0]->eval(row, columns);
        if (a.isNull()) return Value();
        return Value(!a.toBool());
    }
    case Op::And: {
        Value a = kids[0]->eval(row, columns);
        // False settles the result even against null: null AND false is false, null AND true is
        // null. The right side is not evaluated after a false left side, so "n <> 0 AND 10 / n >
        // 1" never divides by zero.
        if (!a.isNull() && !a.toBool()) return Value(false);
        Value b = kids[1]->eval(row, columns);
        if (!b.isNull() && !b.toBool()) return Value(false);
        if (a.isNull() || b.isNull()) return Value();
        return Value(true);
    }
    case Op::Or: {
        Value a = kids[0]->eval(row, columns);
        // The mirror of And: true settles the result even against null, and a true left side skips
        // the right.
        if (!a.isNull() && a.toBool()) return Value(true);
        Value b = kids[1]->eval(row, columns);
        if (!b.isNull() && b.toBool()) return Value(true);
        if (a.isNull() || b.isNull()) return Value();
        return Value(false);
    }
    case Op::Cmp: {
        Value a = kids[0]->eval(row, columns), b = kids[1]->eval(row, columns);
        if (a.isNull() || b.isNull()) return Value();
        const int c = a.compare(b);
        if (text == "=") return Value(c == 0);
        if (text == "<>") return Value(c != 0);
        if (text == "<") return Value(c < 0);
        if (text == ">") return Value(c > 0);
        if (text == "<=") return Value(c <= 0);
        // Only ">=" is left here, given the operators parseCmp() stores.
        return Value(c >= 0);
    }
    case Op::IsNull: {
        // Always yields true or false, which makes it the way to test for null; "= Null" yields
        // null and never matches.
        const bool isNull = kids[0]->eval(row, columns).isNull();
        return Value(negate ? !isNull : isNull);
    }
    case Op::Like: {
        Value a = kids[0]->eval(row, columns), b = kids[1]->eval(row, columns);
        if (a.isNull() || b.isNull()) return Value();
        // Built anew at each evaluation, since the pattern may itself come from a field of the
        // row. Case is ignored, and * also runs across line breaks.
        QRegularExpression rx(likeToRegex(b.toString()), QRegularExpression::CaseInsensitiveOption |
                                                             QRegularExpression::DotMatchesEverythingOption);
        const bool m = rx.match(a.toString()).hasMatch();
        return Value(negate ? !m : m);
    }
    // Unlike the arithmetic below, a null operand does not make the result null; it goes through
    // toString() like any other value.
    case Op::Concat: return Value(kids[0]->eval(row, columns).toString() + kids[1]->eval(row, columns).toString());
    case Op::Add:
    case Op::Sub:
    case Op::Mul:
    case Op::Div: {
        Value a = kids[0]->eval(row, columns), b = kids[1]->eval(row, columns);
        if (a.isNull() || b.isNull()) return Value();
        // All arithmetic is done in double, whole numbers and amounts included, so 7 / 2 gives
        // 3.5.
        const double x = a.toDouble(), y = b.toDouble();
        if (op == Op::Add) return Value(x + y);
        if (op == Op::Sub) return Value(x - y);
        if (op == Op::Mul) return Value(x * y);
        // Reached only with two non-null operands: null / 0 has already returned null, while 1 / 0
        // raises error 11.
        if (y == 0) VbError::raise(11);
        return Value(x / y);
    }
    case Op::Neg: {
        Value a = kids[0]->eval(row, columns);
        return a.isNull() ? a : Value(-a.toDouble());
    }
    case Op::Call: {
        std::vector<Value> args;
        // Every argument is evaluated before the function is chosen, so nz() does not spare its
        // second argument's errors when the first has a value.
        for (const auto& k : kids) args.push_back(k->eval(row, columns));
        // A missing argument reads as null.
        auto arg = [&](size_t i) { return i < args.size() ? args[i] : Value(); };
        // A null first argument makes the result null, except for the two functions whose purpose
        // is to handle null.
        if (!args.empty() && args[0].isNull() && text != "isnull" && text != "nz") return Value();
        const QString s = arg(0).toString();
        // Negative lengths are raised to 0, because QString::left() would return the whole string
        // for them.
        if (text == "left") return Value(s.left(int(std::max<qint64>(0, arg(1).toLong()))));
        if (text == "right") return Value(s.right(int(std::max<qint64>(0, arg(1).toLong()))));
        if (text == "mid") {
            // Positions count from 1 and lower ones are raised to 1: mid("abcdef", 2, 3) becomes
            // s.mid(1, 3), "bcd". Without a length the rest of the text is returned.
            const int start = int(std::max<qint64>(1, arg(1).toLong()));
            return args.size() > 2 ? Value(s.mid(start - 1, int(std::max<qint64>(0, arg(2).toLong())))) : Value(s.mid(start - 1));
        }
        if (text == "ucase" || text == "upper") return Value(s.toUpper());
        if (text == "lcase" || text == "lower") return Value(s.toLower());
        if (text == "len") return Value(qint64(s.size()));
        if (text == "trim") return Value(s.trimmed());
        if (text == "isnull") return Value(arg(0).isNull());
        if (text == "nz") return arg(0).isNull() ? arg(1) : arg(0);
        throw VbError(3085, QStringLiteral("Undefined function '%1' in expression").arg(text));
    }
    }
    return Value();
}

// The three arguments are needed only during this call. When parsing throws, no object comes into
// being.
Criteria::Criteria(const QString& text, const std::vector<Value>& params, const std::function<int(const QString&)>& fieldIndex) {
    Parser p(text, params, fieldIndex);
    root_ = p.parse();
}
// Defaulted here, where Node is a complete type, as deleting the tree requires.
Criteria::~Criteria() = default;
Criteria::Criteria(Criteria&&) noexcept = default;

// Null is no match, so for a row with a null Amount neither "Amount > 5" nor "NOT Amount > 5"
// matches.
bool Criteria::matches(const std::function<Value(int)>& cell, int columns) const {
    Value v = root_->eval(cell, columns);
    return !v.isNull() && v.toBool();
}

// The array must hold at least `columns` values; eval() asks for none beyond that.
bool Criteria::matches(const Value* row, int columns) const {
    return matches([row](int i) { return row[i]; }, columns);
}

}  // namespace tw::db
