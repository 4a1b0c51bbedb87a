#include "f1099/forms/1099-r/DistributionCodes.h"

#include <gtest/gtest.h>
#include <map>

using namespace tw::f1099;

namespace {

// Every first code with the second codes it allows and the start of the
// message that refuses the others.
struct Row {
    char first;
    const char* allowed;
    const char* messageStart;
};
const Row kExpected[] = {
    {'8', "124BJK", "Distribution codes 1, 2, 4, B, J or K can be used with Distribution code 8."},
    {'A', "47", "Distribution codes 4 or 7 can be used with Code A."},
    {'B', "12478GLMPU", "Distribution codes 1, 2, 4, 7, 8, G, L, M, P or U can be used with Code B."},
    {'C', "D", "Distribution code D can be used with Code C."},
    {'D', "12347C", "Distribution codes 1, 2, 3, 4, 7 or C can be used with Code D."},
    {'E', "", ""},
    {'F', "", ""},
    {'G', "4BK", "Distribution codes 4, B or K can be used with Code G."},
    {'H', "4", "Distribution code 4 can be used with Code H."},
    {'J', "8P", "Distribution codes 8 or P are the only codes which can be used with Code J."},
    {'K', "12478G", "Distribution codes 1, 2, 4, 7, 8 or G can be used with Code K."},
    {'L', "1247B", "Distribution codes 1, 2, 4, 7 or B can be used with Code L."},
    {'M', "1247B", "Distribution codes 1, 2, 4, 7 or B can be used with Code M."},
    {'N', "", ""},
    {'P', "124BJ", "Distribution codes 1, 2, 4, B or J can be used with Code P."},
    {'Q', "", ""},
    {'R', "", ""},
    {'S', "", ""},
    {'T', "", ""},
    {'U', "B", "Distribution code B can be used with Code U."},
    {'W', "6", "Distribution code 6 can be used with Code W."},
    {'1', "8BDKLMP", "Distribution codes 8, B, D, K, L, M, or P can be used with Code 1."},
    {'2', "8BDKLMP", "Distribution codes 8, B, D, K, L, M or P can be used with Code 2."},
    {'3', "D", "Distribution code D can be used with Code 3."},
    {'4', "8ABDGHKLMP", "Distribution codes 8, A, B, D, G, H, K, L, M or P can be used with Code 4."},
    {'5', "", ""},
    {'6', "W", "Distribution code W can be used with Code 6."},
    {'7', "ABDKLM", "Distribution code A, B, D, K, L or M can be used with Code 7."},
    {'9', "", ""},
};

QString one(char c) { return QString(QLatin1Char(c)); }

// The whole pair table: every first code against every character a second
// box can hold (each code, the letters the list leaves out, a digit 0, a
// lower-case letter, a blank and nothing).
TEST(DistributionCodes, PairTableDecidesEverySecondCode) {
    ASSERT_EQ(distributionPairTable().size(), std::size(kExpected));
    const QString seconds = QString::fromLatin1(FirstDistributionCodes) + QStringLiteral("IOV0Zax");
    for (size_t i = 0; i < std::size(kExpected); ++i) {
        const Row& r = kExpected[i];
        SCOPED_TRACE(std::string(1, r.first));
        EXPECT_EQ(distributionPairTable()[i].first, r.first) << "rows are tried in their order";
        ASSERT_TRUE(isFirstDistributionCode(one(r.first)));
        const QString allowed = QString::fromLatin1(r.allowed);
        for (QChar s : seconds) {
            const PairCheck c = checkDistributionPair(one(r.first), QString(s));
            if (allowed.isEmpty()) {
                EXPECT_EQ(c.outcome, PairCheck::Blanked) << s.toLatin1();
            } else if (allowed.contains(s)) {
                EXPECT_EQ(c.outcome, PairCheck::Allowed) << s.toLatin1();
            } else {
                EXPECT_EQ(c.outcome, PairCheck::Refused) << s.toLatin1();
                EXPECT_TRUE(c.message.startsWith(QString::fromLatin1(r.messageStart))) << c.message.toStdString();
                EXPECT_TRUE(c.message.endsWith(QStringLiteral(" Enter a valid code or blank.")));
            }
        }
        for (const QString& empty : {QString(), QStringLiteral(" ")})
            EXPECT_EQ(checkDistributionPair(one(r.first), empty).outcome, PairCheck::Blanked);
    }
}

TEST(DistributionCodes, PairsAreSymmetricAndMadeOfFirstCodes) {
    std::map<char, QString> allowed;
    for (const DistributionPair& p : distributionPairTable()) allowed[p.first] = QString::fromLatin1(p.allowedSecond);
    for (const auto& [first, seconds] : allowed)
        for (QChar s : seconds) {
            ASSERT_TRUE(isFirstDistributionCode(QString(s))) << s.toLatin1();
            EXPECT_TRUE(allowed[s.toLatin1()].contains(QLatin1Char(first))) << first << " with " << s.toLatin1();
        }
}

TEST(DistributionCodes, FirstCodeListRefusesWhatIsNoCode) {
    EXPECT_EQ(QString::fromLatin1(FirstDistributionCodes).size(), 29);
    for (const char* refused : {"I", "O", "V", "0", " ", "", "a", "Z"})
        EXPECT_FALSE(isFirstDistributionCode(QString::fromLatin1(refused))) << refused;
    for (const char* ok : {"C", "M", "1", "9", "W"}) EXPECT_TRUE(isFirstDistributionCode(QString::fromLatin1(ok)));
}

TEST(DistributionCodes, NoFirstCodeBlanksTheSecond) {
    for (const char* first : {"", " ", "I", "0"})
        EXPECT_EQ(checkDistributionPair(QString::fromLatin1(first), QStringLiteral("4")).outcome, PairCheck::Blanked)
            << first;
}

}  // namespace
