/*
 * Turns a statement in Jet SQL into text for the database engine, along with what a caller needs
 * to run it. The statement is cut into one vector of tokens, and the steps after that mark tokens
 * as replaced, removed or prefixed with a schema instead of editing text, so an index into the
 * vector stays good until render joins the tokens again. translateJetSql resolves the files named
 * with IN first, then rewrites single words, and last reads the statement's kind from its first
 * word. Text that can't be read raises a syntax error.
 */
#include "JetSql.h"
#include "platform/core/VbError.h"

#include <QDate>
#include <QSet>

namespace tw::db {

namespace {

enum class T { Ws, Word, Bracket, String, Number, Param, Date, Punct };
// One piece of the statement. The kind and text stay as read even when `replaced` or `removed` is
// set, so later steps can still match on the original word.
struct Tok {
    T type;
    QString text;        // as written (Bracket: the name inside; String: the content)
    QString out;         // replacement text when `replaced`
    bool replaced = false;
    bool removed = false;
    QString schemaPrefix;  // for a table reference of another file
};

// Splits the statement in one pass from left to right. Whitespace is kept as tokens of its own, so
// the rendered text keeps its spacing. An unclosed bracket, string or date raises, and the scan
// relies on that call not returning.
std::vector<Tok> tokenize(const QString& s) {
    std::vector<Tok> v;
    int i = 0;
    const int n = s.size();
    auto bad = [] { VbError::raise(err::SyntaxError, QStringLiteral("SQL")); };
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            int j = i;
            while (j < n && s[j].isSpace()) ++j;
            v.push_back({T::Ws, s.mid(i, j - i)});
            i = j;
        } else if (c == '[') {
            int j = s.indexOf(']', i + 1);
            if (j < 0) bad();
            v.push_back({T::Bracket, s.mid(i + 1, j - i - 1)});
            i = j + 1;
        } else if (c == '\'' || c == '"') {
            // Either quote opens a string and only the same one closes it. A doubled quote inside
            // stands for one: 'it''s' gives the content it's, which render doubles again.
            QString content;
            int j = i + 1;
            for (;;) {
                if (j >= n) bad();
                if (s[j] == c) {
                    if (j + 1 < n && s[j + 1] == c) { content += c; j += 2; continue; }
                    break;
                }
                content += s[j++];
            }
            v.push_back({T::String, content});
            i = j + 1;
        } else if (c == '#') {
            int j = s.indexOf('#', i + 1);
            if (j < 0) bad();
            v.push_back({T::Date, s.mid(i + 1, j - i - 1)});
            i = j + 1;
        } else if (c == '?') {
            v.push_back({T::Param, QStringLiteral("?")});
            ++i;
        } else if (c.isDigit() || (c == '.' && i + 1 < n && s[i + 1].isDigit() && (v.empty() || v.back().type == T::Ws || v.back().type == T::Punct))) {
            int j = i;
            while (j < n && (s[j].isDigit() || s[j] == '.')) ++j;
            v.push_back({T::Number, s.mid(i, j - i)});
            i = j;
        } else if (c.isLetter() || c == '_') {
            int j = i;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == '_' || s[j] == '$')) ++j;
            v.push_back({T::Word, s.mid(i, j - i)});
            i = j;
        } else {
            QString p(c);
            if (i + 1 < n) {
                const QString two = s.mid(i, 2);
                // Two-character comparisons must stay one token; the index then moves on by the
                // length taken, 2 for "<>" and 1 for "<".
                if (two == "<>" || two == "<=" || two == ">=" || two == "!=") p = two;
            }
            v.push_back({T::Punct, p});
            i += p.size();
        }
    }
    return v;
}

// Matches bare words only, in any case: a name in brackets such as [Select] is never taken for a
// keyword.
bool isWord(const Tok& t, const char* w) { return t.type == T::Word && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0; }

// The next token after i that is neither whitespace nor removed, or -1. Passing -1 as i starts the
// search at the first token.
int nextSig(const std::vector<Tok>& v, int i) {
    for (++i; i < int(v.size()); ++i)
        if (v[i].type != T::Ws && !v[i].removed) return i;
    return -1;
}
int prevSig(const std::vector<Tok>& v, int i) {
    for (--i; i >= 0; --i)
        if (v[i].type != T::Ws && !v[i].removed) return i;
    return -1;
}

// Joins the tokens from `from` up to but not including `to`; a negative `to` means the end. A
// replacement wins over the token's own form, and bracketed names and strings are quoted again for
// the engine.
QString render(const std::vector<Tok>& v, int from = 0, int to = -1) {
    if (to < 0) to = int(v.size());
    QString out;
    for (int i = from; i < to; ++i) {
        const Tok& t = v[i];
        if (t.removed) continue;
        QString piece;
        if (t.replaced) piece = t.out;
        else switch (t.type) {
            case T::Bracket: piece = quoteIdent(t.text); break;
            case T::String: piece = '\'' + QString(t.text).replace('\'', QStringLiteral("''")) + '\''; break;
            default: piece = t.text; break;
            }
        if (!t.schemaPrefix.isEmpty()) piece = t.schemaPrefix + '.' + piece;
        out += piece;
    }
    return out;
}

// Tries the formats in order, month before day: 3/4/2020 gives '2020-03-04'. A time of midnight is
// dropped, so a date written with 0:00:00 gives the same literal as the bare date.
QString dateLiteral(const QString& text) {
    const QString t = text.trimmed();
    for (const char* f : {"M/d/yyyy", "M/d/yy", "yyyy-MM-dd", "M/d/yyyy h:mm:ss AP", "M/d/yyyy H:mm:ss"}) {
        QDateTime dt = QDateTime::fromString(t, QString::fromLatin1(f));
        if (dt.isValid()) {
            if (dt.time() == QTime(0, 0)) return '\'' + dt.date().toString(QStringLiteral("yyyy-MM-dd")) + '\'';
            return '\'' + dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + '\'';
        }
    }
    VbError::raise(err::SyntaxError, QStringLiteral("SQL"));
}

}  // namespace

// Doubles the quotes inside the name, so a"b becomes "a""b" and can't end the identifier early.
QString quoteIdent(const QString& name) { return '"' + QString(name).replace('"', QStringLiteral("\"\"")) + '"'; }

// The parameters must be in the order of the question marks in the text. Files are given schema
// names made of aliasPrefix and their index in attachFiles.
JetStatement translateJetSql(const QString& jetSql, const std::vector<Value>& params, const QString& aliasPrefix) {
    std::vector<Tok> v = tokenize(jetSql);
    JetStatement js;
    const int n = int(v.size());

    // Parameters, and the files named with IN.
    int paramIndex = 0;
    // Marks the parameters used up as file names; their question marks leave the text, so they
    // must leave the bound values too.
    std::vector<bool> paramIsFile(params.size(), false);
    for (int i = 0; i < n; ++i) {
        Tok& t = v[i];
        if (t.type == T::Param) {
            ++paramIndex;
            continue;
        }
        if (!isWord(t, "IN")) continue;
        const int j = nextSig(v, i);
        // Only a string or parameter right after IN names a file. In "x IN (1, 2)" the next token
        // is a parenthesis, so the ordinary list test is left alone.
        if (j < 0 || (v[j].type != T::String && v[j].type != T::Param)) continue;
        const int k = prevSig(v, i);
        if (k < 0 || (v[k].type != T::Bracket && v[k].type != T::Word)) continue;
        QString file;
        if (v[j].type == T::String) {
            file = v[j].text;
        } else {
            // A file parameter's value is needed now, to build the attach list, so a missing one
            // raises here.
            if (paramIndex >= int(params.size())) VbError::raise(err::SyntaxError, QStringLiteral("SQL"));
            file = params[size_t(paramIndex)].toString();
            paramIsFile[size_t(paramIndex)] = true;
            ++paramIndex;
        }
        // The same file named twice shares one entry. With the prefix "f", "FROM [A] IN 'x.mdb'"
        // becomes f0."A", and a second table from x.mdb gets f0 as well.
        int alias = js.attachFiles.indexOf(file);
        if (alias < 0) {
            js.attachFiles << file;
            alias = int(js.attachFiles.size()) - 1;
        }
        v[k].schemaPrefix = aliasPrefix + QString::number(alias);
        for (int r = k + 1; r <= j; ++r) v[r].removed = true;
        // Goes on after the file name, so a parameter used as one, already counted above, isn't
        // counted again.
        i = j;
    }
    // The values left keep their order and so match the question marks left: for "FROM T IN ?
    // WHERE a = ?" with a file and 5, only 5 remains.
    for (size_t p = 0; p < params.size(); ++p)
        if (!paramIsFile[p]) js.params.push_back(params[p]);

    // Word-level rewrites.
    for (int i = 0; i < n; ++i) {
        Tok& t = v[i];
        if (t.removed) continue;
        if (t.type == T::Date) {
            t.replaced = true;
            t.out = dateLiteral(t.text);
        } else if (t.type == T::Punct && t.text == "&") {
            t.replaced = true;
            t.out = QStringLiteral("||");
        } else if (t.type == T::Word) {
            const int nx = nextSig(v, i);
            const int pv = prevSig(v, i);
            // A word beside a dot is part of a name, as in T.Yes, and must not turn into a
            // constant or a function.
            const bool qualified = (pv >= 0 && v[pv].type == T::Punct && v[pv].text == ".") ||
                                   (nx >= 0 && v[nx].type == T::Punct && v[nx].text == ".");
            const bool call = nx >= 0 && v[nx].type == T::Punct && v[nx].text == "(";
            if (isWord(t, "DISTINCTROW")) {
                t.removed = true;
                // Takes one run of whitespace along with the word, so the text isn't left with a
                // double gap.
                if (i + 1 < n && v[i + 1].type == T::Ws) v[i + 1].removed = true;
            } else if (!qualified && !call && (isWord(t, "Yes") || isWord(t, "True"))) {
                t.replaced = true;
                t.out = QStringLiteral("1");
            } else if (!qualified && !call && (isWord(t, "No") || isWord(t, "False"))) {
                t.replaced = true;
                t.out = QStringLiteral("0");
            } else if (call && !qualified) {
                // Renamed only where a parenthesis follows, so a column called Left or Len keeps
                // its name.
                static const QList<QPair<QString, QString>> fns = {
                    {"left", "jet_left"}, {"right", "jet_right"}, {"mid", "jet_mid"},
                    {"ucase", "upper"}, {"lcase", "lower"}, {"len", "length"}};
                for (const auto& [from, to] : fns)
                    if (t.text.compare(from, Qt::CaseInsensitive) == 0) {
                        t.replaced = true;
                        t.out = to;
                    }
            } else if (isWord(t, "DELETE") && nx >= 0 && v[nx].type == T::Punct && v[nx].text == "*") {
                v[nx].removed = true;
                if (nx + 1 < n && v[nx + 1].type == T::Ws) v[nx + 1].removed = true;
            }
        }
    }

    // What kind of statement it is.
    const int first = nextSig(v, -1);
    if (first < 0) VbError::raise(err::SyntaxError, QStringLiteral("SQL"));
    if (isWord(v[first], "SELECT")) {
        // Depth counts open parentheses, so that an INTO or FROM inside a subquery in the select
        // list isn't taken for the statement's own.
        int into = -1, from = -1, depth = 0;
        for (int i = first + 1; i < n; ++i) {
            if (v[i].removed) continue;
            if (v[i].type == T::Punct && v[i].text == "(") ++depth;
            if (v[i].type == T::Punct && v[i].text == ")") --depth;
            if (depth == 0 && into < 0 && from < 0 && isWord(v[i], "INTO")) into = i;
            if (depth == 0 && from < 0 && isWord(v[i], "FROM")) { from = i; break; }
        }
        if (into >= 0) {
            js.kind = JetStatement::Kind::SelectInto;
            const int tgt = nextSig(v, into);
            if (tgt < 0) VbError::raise(err::SyntaxError, QStringLiteral("SQL"));
            js.targetTable = v[tgt].text;
            if (!v[tgt].schemaPrefix.isEmpty()) js.targetSchema = v[tgt].schemaPrefix;
            // Cuts INTO and its target out, leaving a plain query: "SELECT a INTO N FROM T" keeps
            // the select and gives N as targetTable.
            for (int r = into; r <= tgt; ++r) v[r].removed = true;
            js.sql = render(v);
            js.selectSql = js.sql;
            return js;
        }
        js.kind = JetStatement::Kind::Select;
        if (from >= 0) {
            // Select list exactly "*" (or "T.*")?
            QString list;
            // Joins the list without whitespace or brackets, so "[My T] . *" compares as "My T.*".
            // DISTINCTROW is already removed and doesn't count, while DISTINCT stays and makes the
            // list something other than a star.
            for (int i = first + 1; i < from; ++i)
                if (!v[i].removed && v[i].type != T::Ws) list += v[i].type == T::Bracket ? v[i].text : v[i].text;
            const int tbl = nextSig(v, from);
            if (tbl >= 0 && (v[tbl].type == T::Bracket || v[tbl].type == T::Word)) {
                js.baseTable = v[tbl].text;
                if (!v[tbl].schemaPrefix.isEmpty()) js.baseSchema = v[tbl].schemaPrefix;
                const int after = nextSig(v, tbl);
                bool joined = false;
                if (after >= 0) {
                    const Tok& a = v[after];
                    // With a second table, a grouping or a union, a result row no longer stands
                    // for one row of the base table, so a rowid couldn't identify it.
                    joined = (a.type == T::Punct && a.text == ",") || isWord(a, "JOIN") || isWord(a, "INNER") ||
                             isWord(a, "LEFT") || isWord(a, "RIGHT") || isWord(a, "CROSS") || isWord(a, "GROUP") ||
                             isWord(a, "UNION");
                }
                const bool star = list == "*" || list.compare(js.baseTable + ".*", Qt::CaseInsensitive) == 0;
                js.editable = star && !joined;
                if (js.editable) {
                    // Works on a copy, because js.sql is rendered from `v` below and must not
                    // carry the extra rowid column.
                    std::vector<Tok> w = v;
                    bool placed = false;
                    for (int i = first + 1; i < from; ++i) {
                        if (w[i].removed || w[i].type == T::Ws) continue;
                        w[i].removed = true;
                        if (!placed) {
                            Tok t{T::Punct, QString()};
                            t.replaced = true;
                            // Result columns name the table without its file:
                            // the engine takes no file before "table.*".
                            const QString table = quoteIdent(js.baseTable);
                            t.out = table + QStringLiteral(".rowid AS \"__twrowid\", ") + table + QStringLiteral(".*");
                            // The fresh token also clears the removed mark set just above. The
                            // list's first token thus carries the whole new list and the rest,
                            // such as the dot and star of "T.*", vanish: "SELECT * FROM T" gives
                            // SELECT "T".rowid AS "__twrowid", "T".* FROM T.
                            w[i] = t;
                            placed = true;
                        }
                    }
                    js.sqlWithRowid = render(w);
                }
            }
        }
        js.sql = render(v);
        return js;
    }
    if (isWord(v[first], "INSERT")) {
        const int into = nextSig(v, first);
        const int tgt = into >= 0 ? nextSig(v, into) : -1;
        // The first SELECT tells an insert from a query apart from one with VALUES, and is where
        // selectSql begins.
        int sel = -1;
        for (int i = first; i < n; ++i)
            if (!v[i].removed && isWord(v[i], "SELECT")) { sel = i; break; }
        if (tgt >= 0 && (v[tgt].type == T::Bracket || v[tgt].type == T::Word)) {
            js.targetTable = v[tgt].text;
            if (!v[tgt].schemaPrefix.isEmpty()) js.targetSchema = v[tgt].schemaPrefix;
        }
        if (sel >= 0) {
            js.kind = JetStatement::Kind::InsertSelect;
            // A column list after the target keeps the statement as written.
            const int afterTgt = nextSig(v, tgt);
            const bool hasList = afterTgt >= 0 && v[afterTgt].type == T::Punct && v[afterTgt].text == "(";
            // An empty selectSql tells the caller that a column list was given and that js.sql is
            // the text to use.
            js.selectSql = hasList ? QString() : render(v, sel);
        } else {
            js.kind = JetStatement::Kind::Insert;
        }
        js.sql = render(v);
        return js;
    }
    // Another first word leaves the kind as JetStatement starts it; the rewritten text is returned
    // all the same.
    if (isWord(v[first], "DELETE")) js.kind = JetStatement::Kind::Delete;
    else if (isWord(v[first], "UPDATE")) js.kind = JetStatement::Kind::Update;
    js.sql = render(v);
    return js;
}

}  // namespace tw::db
