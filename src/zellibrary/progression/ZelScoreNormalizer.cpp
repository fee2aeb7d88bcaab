/*
 * Rounds values up to the rungs of a widening ladder, or play counts down to fixed buckets, so
 * that they fall into few groups.
 */
#include "zellibrary/progression/ZelScoreNormalizer.hpp"

#include <array>

namespace zel::ZelScoreNormalizer {
namespace {

struct Stretch {
    int top;
    int step;
};

constexpr std::array<Stretch, 5> kLadder{{{20, 1}, {50, 5}, {100, 10}, {200, 20}, {1000, 100}}};
constexpr std::array kPlayCountBuckets{100, 50, 45, 40, 35, 30, 25, 20};

} // namespace

double normalize(double score, Config config) {
    int rung = 0;
    // With a scale of 10, a score of 234 is compared as 23.4, passes rung 20 and returns 250. A
    // score on a rung moves to the next.
    for (const auto [top, step] : kLadder) {
        while (rung < top) {
            rung += step;
            if (score / config.scale < rung) {
                return rung * config.scale;
            }
        }
    }
    return rung * config.scale;
}

std::string normalizePlayCount(std::int64_t count) {
    // The buckets must stay in descending order, as the first match wins: 37 gives "35+".
    for (const int bucket : kPlayCountBuckets) {
        if (count >= bucket) {
            return std::to_string(bucket) + '+';
        }
    }
    return std::to_string(count);
}

} // namespace zel::ZelScoreNormalizer
