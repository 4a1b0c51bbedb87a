// The state table as data: the facts of each row that the records, the W-2
// entry and the copies read must agree with each other, or a state's filing
// fails only when a user first files it.
#include "filing/StateTable.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace tw::filing;

namespace {

std::string nameOf(const StateRow& row) { return row.abbreviation; }

// A row names each state once, as the lookups find it, and the W-2 codes are
// two digits in ascending order without a repeat (a code is looked up back to
// its row to name the file).
TEST(StateTable, EachStateAndEachCodeOnceInCodeOrder) {
    std::set<std::string> states;
    QString lastCode;
    int it103Rows = 0;
    for (const StateRow& row : stateRows()) {
        SCOPED_TRACE(nameOf(row));
        EXPECT_TRUE(isStateAbbreviation(QString::fromLatin1(row.abbreviation)));
        EXPECT_TRUE(states.insert(row.abbreviation).second) << "a second row of the state";
        EXPECT_EQ(stateRow(QString::fromLatin1(row.abbreviation)), &row);
        if (row.it103) ++it103Rows;
        if (!row.w2.efw2Code) continue;
        const QString code = QString::fromLatin1(row.w2.efw2Code);
        EXPECT_EQ(code.size(), 2);
        EXPECT_TRUE(code.at(0).isDigit() && code.at(1).isDigit());
        EXPECT_GT(code, lastCode) << "codes out of order or repeated";
        lastCode = code;
    }
    EXPECT_EQ(it103Rows, 1) << "the IT-103 record writes the code of the one state whose return it is";
    // A text that is not the upper-case two letters of a row names none.
    for (const char* other : {"", "I", "il", "iL", "ILL", " IL", "IL ", "ZZ", "AA", "@@", "[["})
        EXPECT_EQ(stateRow(QString::fromLatin1(other)), nullptr) << other;
    EXPECT_EQ(stateRow(QStringLiteral("\u0130L")), nullptr);
}

// What a W-2 state filing of a row takes only counts where the row has a W-2
// filing; the RV layouts that read answers need the questions that ask them;
// the IT-103 takes the RV record's place.
TEST(StateTable, W2RulesAgreeWithTheRecordsThatReadThem) {
    const struct {
        RvForm rv;
        TotalQuestions questions;
    } answered[] = {
        {RvForm::Maryland, TotalQuestions::Maryland},
        {RvForm::Idaho, TotalQuestions::Idaho},
        {RvForm::Iowa, TotalQuestions::Iowa},
    };
    for (const StateRow& row : stateRows()) {
        SCOPED_TRACE(nameOf(row));
        const W2StateRules& w2 = row.w2;
        if (!w2.efw2Code) {
            EXPECT_EQ(w2.rs, RsForm::Standard);
            EXPECT_EQ(w2.rv, RvForm::None);
            EXPECT_TRUE(w2.box14.empty());
            EXPECT_FALSE(w2.privatePlanNumbers);
            EXPECT_FALSE(row.it103);
            EXPECT_EQ(row.w2ReturnFile, nullptr);
        }
        for (const auto& a : answered)
            EXPECT_EQ(w2.rv == a.rv, w2.totalQuestions == a.questions) << "RV layout " << int(a.rv);
        EXPECT_FALSE(row.it103 && w2.rv != RvForm::None);
    }
}

// Each box 14 item of a row stands on a line of its own among the three a new
// W-2 fills, and no two items fill the same value of the state's records.
TEST(StateTable, Box14ItemsTakeALineAndAValueEachOnce) {
    for (const StateRow& row : stateRows()) {
        SCOPED_TRACE(nameOf(row));
        std::set<int> lines;
        std::set<Box14Use> uses;
        for (const Box14Item& item : row.w2.box14) {
            ASSERT_NE(item.description, nullptr);
            EXPECT_FALSE(QString::fromLatin1(item.description).endsWith(QLatin1Char(' ')))
                << "descriptions are compared without their trailing blanks";
            EXPECT_GE(item.line, 0);
            EXPECT_LE(item.line, 2);
            EXPECT_TRUE(lines.insert(item.line).second) << item.description << " on a line already taken";
            if (item.use != Box14Use::EntryOnly) {
                EXPECT_TRUE(uses.insert(item.use).second) << item.description << " fills a value already filled";
            }
            EXPECT_TRUE(item.alternative == nullptr || item.anyLine)
                << "an alternative description is read only from any line";
        }
    }
}

// The Postal Service abbreviations the filing takes where a layout asks for
// one (the vendor's state): the states, territories and armed forces posts
// of the W-2 database's State list, as the screens offer them, and nothing
// else.
TEST(StateTable, PostalAbbreviationsAreTheStatesOfTheStateList) {
    QFile schema(QStringLiteral(":/schema/zevudu.sql"));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    static const QRegularExpression row(QStringLiteral("INSERT INTO State VALUES \\('([A-Z]{2})'"));
    int listed = 0;
    for (auto m = row.globalMatch(QString::fromUtf8(schema.readAll())); m.hasNext(); ++listed) {
        const QString state = m.next().captured(1);
        EXPECT_TRUE(isPostalAbbreviation(state)) << state.toStdString();
    }
    EXPECT_EQ(listed, 62) << "the fifty states, DC, eight territories and three armed forces posts";
    for (const char* other : {"ZZ", "XX", "UK", "ma", "M", "MAS", "", "1A"})
        EXPECT_FALSE(isPostalAbbreviation(QString::fromLatin1(other))) << other;
}

}  // namespace
