#pragma once

#include <cstdint>
#include <string>

/// Coarse values, for the names of analytics events.
namespace zel::ZelScoreNormalizer {

struct Config {
    double scale = 1; ///< What the ladder is multiplied by.
};

/// The first rung above `score` of a ladder from 1 to 1000 whose steps widen; at most its top.
double normalize(double score, Config config = {});

/// The count itself below 20; from there on a bucket, such as "25+".
std::string normalizePlayCount(std::int64_t count);

} // namespace zel::ZelScoreNormalizer
