/*
 * Decides whether a second distribution code may stand beside a first one on Form 1099-R. A table
 * gives each first code the second codes it accepts and the message for a refusal. The pair check
 * looks up the row of the first code and answers blanked, allowed or refused, with message text
 * only for a refusal. The functions keep no state, and the table is constant.
 */
#include "f1099/forms/1099-r/DistributionCodes.h"

#include "platform/vb/Vb.h"

namespace tw::f1099 {

namespace {

// The pairs hold in both directions: 8 lists J and J lists 8. A change therefore touches two rows,
// and the message of each row spells out its list. An empty list means the code takes no second
// code.
constexpr DistributionPair kPairs[] = {
    {'8', "124BJK",
     "Distribution codes 1, 2, 4, B, J or K can be used with Distribution code 8. Enter a valid code or blank."},
    {'A', "47", "Distribution codes 4 or 7 can be used with Code A. Enter a valid code or blank."},
    {'B', "12478GLMPU",
     "Distribution codes 1, 2, 4, 7, 8, G, L, M, P or U can be used with Code B. Enter a valid code or blank."},
    {'C', "D", "Distribution code D can be used with Code C. Enter a valid code or blank."},
    {'D', "12347C", "Distribution codes 1, 2, 3, 4, 7 or C can be used with Code D. Enter a valid code or blank."},
    {'E', "", ""},
    {'F', "", ""},
    {'G', "4BK", "Distribution codes 4, B or K can be used with Code G. Enter a valid code or blank."},
    {'H', "4", "Distribution code 4 can be used with Code H. Enter a valid code or blank."},
    {'J', "8P",
     "Distribution codes 8 or P are the only codes which can be used with Code J. Enter a valid code or blank."},
    {'K', "12478G", "Distribution codes 1, 2, 4, 7, 8 or G can be used with Code K. Enter a valid code or blank."},
    {'L', "1247B", "Distribution codes 1, 2, 4, 7 or B can be used with Code L. Enter a valid code or blank."},
    {'M', "1247B", "Distribution codes 1, 2, 4, 7 or B can be used with Code M. Enter a valid code or blank."},
    {'N', "", ""},
    {'P', "124BJ", "Distribution codes 1, 2, 4, B or J can be used with Code P. Enter a valid code or blank."},
    {'Q', "", ""},
    {'R', "", ""},
    {'S', "", ""},
    {'T', "", ""},
    {'U', "B", "Distribution code B can be used with Code U. Enter a valid code or blank."},
    {'W', "6", "Distribution code 6 can be used with Code W. Enter a valid code or blank."},
    {'1', "8BDKLMP", "Distribution codes 8, B, D, K, L, M, or P can be used with Code 1. Enter a valid code or blank."},
    {'2', "8BDKLMP", "Distribution codes 8, B, D, K, L, M or P can be used with Code 2. Enter a valid code or blank."},
    {'3', "D", "Distribution code D can be used with Code 3. Enter a valid code or blank."},
    {'4', "8ABDGHKLMP",
     "Distribution codes 8, A, B, D, G, H, K, L, M or P can be used with Code 4. Enter a valid code or blank."},
    {'5', "", ""},
    {'6', "W", "Distribution code W can be used with Code 6. Enter a valid code or blank."},
    {'7', "ABDKLM", "Distribution code A, B, D, K, L or M can be used with Code 7. Enter a valid code or blank."},
    {'9', "", ""},
};

}  // namespace

std::span<const DistributionPair> distributionPairTable() { return kPairs; }

const DistributionPair* distributionPairOf(const QString& first) {
    // Anything but a single character has no row, which also makes at(0) below valid. The returned
    // pointer leads into the constant table, so it stays valid and is not to be freed.
    if (first.size() != 1) return nullptr;
    for (const DistributionPair& p : kPairs)
        if (first.at(0) == QLatin1Char(p.first)) return &p;
    return nullptr;
}

bool isFirstDistributionCode(const QString& first) {
    // The empty test is needed because contains() finds an empty string in any text.
    return !first.isEmpty() && QString::fromLatin1(FirstDistributionCodes).contains(first, Qt::CaseSensitive);
}

PairCheck checkDistributionPair(const QString& first, const QString& second) {
    const DistributionPair* row = distributionPairOf(first);
    // The null test must come first, as the list is read through row. Code 5 has an empty list, so
    // any second code beside it gives Blanked, not Refused.
    if (!row || !*row->allowedSecond) return {PairCheck::Blanked, {}};
    if (vb::Trim(second).isEmpty()) return {PairCheck::Blanked, {}};
    // The second code is compared untrimmed and by case: after 1, "B" is allowed but "b" is
    // refused.
    if (QString::fromLatin1(row->allowedSecond).contains(second, Qt::CaseSensitive)) return {PairCheck::Allowed, {}};
    return {PairCheck::Refused, QString::fromUtf8(row->message)};
}

}  // namespace tw::f1099
