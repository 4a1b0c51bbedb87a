#include "BenchGoals.h"

namespace bench {

int& missed() {
    static int n = 0;
    return n;
}

void goalRow(const char* what, double layer, double direct, double goal, bool sameWork) {
    const double ratio = direct > 0 ? layer / direct : 1e9;
    const bool met = sameWork && ratio <= goal;
    if (!met) ++missed();
    std::printf("%-46s %10.1f ms  direct %9.1f ms  ratio %5.2f  goal <= %.1f  %s\n", what, layer, direct, ratio, goal,
                !sameWork ? "MISSED: the two sides did different work" : met ? "met" : "MISSED");
}

void limitRow(const char* what, double value, const char* unit, double limit) {
    const bool met = value <= limit;
    if (!met) ++missed();
    std::printf("%-46s %10.2f %-5s %29s goal <= %.2f  %s\n", what, value, unit, "", limit, met ? "met" : "MISSED");
}

}  // namespace bench
