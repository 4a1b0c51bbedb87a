#pragma once
// The questions of the North Carolina NC-3 annual return, asked line by line
// in the W-2 and the 1099 filing runs: the amount prompt and its review
// question, in the order of the form's lines (1 to 12 by month, 13, 16, 18 to
// 23).
#include <array>

namespace tw::filing {

struct Nc3Question {
    const char* prompt;
    const char* confirmation;
};

const std::array<Nc3Question, 22>& nc3Questions();

}  // namespace tw::filing
