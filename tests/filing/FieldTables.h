#pragma once
// The field tables beside the kept filing files (tests/filing/golden/<run>.fields):
// for chosen records of a kept file, every field that is not blank, with its
// positions and its text as the agency's layout places the fixture's values.
// A kept copy taken from the program's own output shows only that nothing
// moved; the table reads the copy against the layout: each field must hold
// its text, and every position outside the fields named must be blank, so
// that a value in a place the layout does not give it is found as well as a
// value missing from its place.
//
// The table's lines: "record N" starts the fields of line N of the file; a
// field is "start-end  name  |text|" with the text exactly as wide as the
// field; "#" starts a comment.
#include "GoldenFiles.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tw::test {

struct TableField {
    int start = 0, end = 0;
    QString name, text;
};
struct TableRecord {
    int line = 0;  // 1-based line of the file
    std::vector<TableField> fields;
};

// The records of the table at `path`; empty with `error` set when a line is
// not of the table's form or no record is named.
inline std::vector<TableRecord> readFieldTable(const QString& path, QString& error) {
    std::vector<TableRecord> out;
    const QStringList lines = QString::fromLatin1(fileBytes(path)).split(QLatin1Char('\n'));
    static const QRegularExpression recordLine(QStringLiteral("^record (\\d+)$"));
    static const QRegularExpression fieldLine(QStringLiteral("^\\s*(\\d+)-\\s*(\\d+)\\s+(.*\\S)\\s+\\|(.*)\\|$"));
    int n = 0;
    for (QString line : lines) {
        ++n;
        line.remove(QLatin1Char('\r'));
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#'))) continue;
        if (const auto m = recordLine.match(line); m.hasMatch()) {
            out.push_back({m.captured(1).toInt(), {}});
            continue;
        }
        const auto m = fieldLine.match(line);
        if (!m.hasMatch() || out.empty()) {
            error = QStringLiteral("line %1 is neither a record nor a field: %2").arg(n).arg(line);
            return {};
        }
        TableField f{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3), m.captured(4)};
        if (f.text.size() != f.end - f.start + 1) {
            error = QStringLiteral("line %1: the text of %2 is not %3 characters wide").arg(n).arg(f.name).arg(f.end - f.start + 1);
            return {};
        }
        out.back().fields.push_back(f);
    }
    if (out.empty()) error = QStringLiteral("no record in the table");
    return out;
}

// The file at `file`, records of `width` characters ended by CR LF, read
// against the table at `tablePath`; `run` names the run in the failures.
inline void expectFieldsOfTable(const QString& file, const QString& tablePath, int width, const std::string& run) {
    QString error;
    const std::vector<TableRecord> table = readFieldTable(tablePath, error);
    ASSERT_TRUE(error.isEmpty()) << run << ": " << error.toStdString();
    const QStringList records = QString::fromLatin1(fileBytes(file)).split(QStringLiteral("\r\n"));
    for (const TableRecord& t : table) {
        ASSERT_LT(t.line, records.size()) << run << ": no line " << t.line;
        const QString rec = records[t.line - 1];
        ASSERT_EQ(rec.size(), width) << run << " line " << t.line;
        QString covered(width, QLatin1Char(' '));
        for (const TableField& f : t.fields) {
            ASSERT_TRUE(f.start >= 1 && f.end <= width) << run << " line " << t.line << ": " << f.name.toStdString()
                                                        << " lies outside the record";
            EXPECT_EQ(rec.mid(f.start - 1, f.end - f.start + 1).toStdString(), f.text.toStdString())
                << run << " line " << t.line << ", " << f.start << "-" << f.end << " " << f.name.toStdString();
            for (int p = f.start; p <= f.end; ++p) {
                EXPECT_TRUE(covered[p - 1] == QLatin1Char(' ')) << run << ": position " << p << " is in two fields";
                covered[p - 1] = QLatin1Char('x');
            }
        }
        // Each run of positions outside the table that is not blank, once.
        for (int p = 1; p <= width; ++p) {
            if (covered[p - 1] != QLatin1Char(' ') || rec[p - 1] == QLatin1Char(' ')) continue;
            int end = p;
            while (end < width && covered[end] == QLatin1Char(' ') && rec[end] != QLatin1Char(' ')) ++end;
            ADD_FAILURE() << run << " line " << t.line << ": positions " << p << "-" << end << " hold \""
                          << rec.mid(p - 1, end - p + 1).toStdString() << "\" outside every field of the table";
            p = end;
        }
    }
}

}  // namespace tw::test
