#pragma once
// The distribution codes of box 7 of Form 1099-R: the codes allowed in its
// first part, and for each first code the second codes that may stand beside
// it, with the message shown when another second code is entered.
#include <QString>
#include <span>

namespace tw::f1099 {

// The 29 allowed first codes: 1 to 9 and A to W without I, O and V.
inline constexpr const char* FirstDistributionCodes = "123456789ABCDEFGHJKLMNPQRSTUW";

// The title of every distribution code message.
inline constexpr const char* DistributionCodeErrorTitle = "Form 1099-R Distribution code error";
// The message of a refused first code.
inline constexpr const char* FirstDistributionCodeMessage =
    "Please enter a valid distribution in the first part of box 7. Valid codes are 1, 2, 3, 4, 5, 6, 7, 8, 9, A, B, "
    "C, D, E, F, G, H, J, K, L, M, N, P, Q, R, S, T, U or W.";

// One row of the pair table. A row without allowed second codes has an
// empty list and no message.
struct DistributionPair {
    char first;
    const char* allowedSecond;  // the second codes allowed, as one text
    const char* message;        // shown for any other second code; "" when none is allowed
};

// The rows in the order in which they are tried.
std::span<const DistributionPair> distributionPairTable();

// The row of a first code (compared exactly); nullptr when none matches.
const DistributionPair* distributionPairOf(const QString& first);

// A first code is allowed when it is not empty and occurs in the list
// (exact, case-sensitive; a blank is refused).
bool isFirstDistributionCode(const QString& first);

// What the second box holds after its check.
struct PairCheck {
    enum Outcome {
        Allowed,  // the second code stands beside the first; it stays as typed
        Blanked,  // no second code: the box becomes one blank
        Refused,  // not allowed with the first code: the message, the value stays
    };
    Outcome outcome;
    QString message;  // Refused: the row's message
};

// The second code checked against the first: a first code with allowed
// second codes takes an empty (or blank) second code as a blank and any
// listed one as it is, and refuses the rest; a first code that allows none,
// and a first value that is no code at all, blank the second box.
PairCheck checkDistributionPair(const QString& first, const QString& second);

}  // namespace tw::f1099
