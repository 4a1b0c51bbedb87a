#pragma once
// Translation of the desktop database's SQL dialect, as the screens write it,
// into SQLite's: bracketed names, DISTINCTROW, Yes/No and True/False, #date#
// literals, "&" concatenation, double-quoted texts, DELETE *, left()/right()/
// mid(), and tables of another file named with IN '<file>' (or IN ? with the
// path bound), which become attached databases. Values are never pasted into
// the text: "?" placeholders keep their order.
#include "platform/core/Value.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tw::db {

struct JetStatement {
    enum class Kind { Select, SelectInto, InsertSelect, Insert, Delete, Update, Other };
    Kind kind = Kind::Other;
    QString sql;                 // the translated statement (for SelectInto: the SELECT without INTO)
    QStringList attachFiles;     // file i is attached as aliasPrefix + i
    std::vector<Value> params;   // the parameters left after the file names were taken out

    // Select: the single table of the FROM clause, when the select list is *
    // and nothing is joined (the record set can then be edited).
    QString baseTable;
    QString baseSchema = QStringLiteral("main");
    bool editable = false;
    QString sqlWithRowid;        // editable selects: the same with the row id as first column

    // SelectInto: the table to make. InsertSelect: the table to fill, and the
    // SELECT that feeds it.
    QString targetTable;
    QString targetSchema = QStringLiteral("main");
    QString selectSql;
};

// Translates one statement. Raises error 3075 on text it cannot read
// (an unterminated quote or bracket).
// Files named with IN are attached under aliasPrefix + their index.
JetStatement translateJetSql(const QString& jetSql, const std::vector<Value>& params = {},
                             const QString& aliasPrefix = QStringLiteral("jetext"));

// Quotes a name for SQLite.
QString quoteIdent(const QString& name);

}  // namespace tw::db
