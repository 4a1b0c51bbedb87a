#pragma once
// What the screens read from one database file: every statement the engine
// starts on the connection that the process shares for the file, with its
// text and the rows it returned, taken from the engine's trace hook. A test
// (or the bench) counts the reads of a table while a screen loads or a run
// prints; the hook is removed when the log goes.
#include "platform/db/Connection.h"

#include <QRegularExpression>
#include <QString>
#include <memory>
#include <sqlite3.h>
#include <unordered_map>
#include <vector>

namespace tw::test {

class QueryLog {
public:
    struct Statement {
        QString sql;
        qint64 rows = 0;
    };

    explicit QueryLog(const QString& databasePath) : connection_(db::Connection::shared(databasePath)) {
        sqlite3_trace_v2(connection_->raw(), SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, &QueryLog::trace, this);
    }
    ~QueryLog() { sqlite3_trace_v2(connection_->raw(), 0, nullptr, nullptr); }
    QueryLog(const QueryLog&) = delete;
    QueryLog& operator=(const QueryLog&) = delete;

    // The statements that read `table` (named after FROM or JOIN, in a
    // subquery too), in the order they ran.
    std::vector<Statement> reading(const QString& table) const {
        const QRegularExpression names(QStringLiteral("\\b(FROM|JOIN)\\s+[\\[\"`]?%1[\\]\"`]?(?![\\w])")
                                           .arg(QRegularExpression::escape(table)),
                                       QRegularExpression::CaseInsensitiveOption);
        std::vector<Statement> out;
        for (const Statement& s : statements_)
            if (names.match(s.sql).hasMatch()) out.push_back(s);
        return out;
    }
    // The rows returned by the statements whose first table is `table`.
    qint64 rowsFrom(const QString& table) const {
        const QRegularExpression first(QStringLiteral("^[^(]*?\\bFROM\\s+[\\[\"`]?%1[\\]\"`]?(?![\\w])")
                                           .arg(QRegularExpression::escape(table)),
                                       QRegularExpression::CaseInsensitiveOption);
        qint64 rows = 0;
        for (const Statement& s : statements_)
            if (first.match(s.sql).hasMatch()) rows += s.rows;
        return rows;
    }
    const std::vector<Statement>& statements() const { return statements_; }
    void clear() {
        statements_.clear();
        running_.clear();
    }

private:
    static int trace(unsigned type, void* self, void* p, void*) {
        auto* log = static_cast<QueryLog*>(self);
        auto* st = static_cast<sqlite3_stmt*>(p);
        if (type == SQLITE_TRACE_STMT) {
            const char* sql = sqlite3_sql(st);
            log->running_[st] = log->statements_.size();
            log->statements_.push_back({QString::fromUtf8(sql ? sql : ""), 0});
        } else if (type == SQLITE_TRACE_ROW) {
            const auto it = log->running_.find(st);
            if (it != log->running_.end()) ++log->statements_[it->second].rows;
        }
        return 0;
    }

    std::shared_ptr<db::Connection> connection_;
    std::vector<Statement> statements_;
    std::unordered_map<sqlite3_stmt*, size_t> running_;
};

}  // namespace tw::test
