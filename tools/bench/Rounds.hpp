#pragma once

#include "bench/Subject.hpp"

#include <benchmark/benchmark.h>

namespace bench {

/// The mean time of one frame on each side. The sides take turns; each runs `frames` frames in a
/// call and returns the time that they took.
template <class Figure, class Baseline>
Result meanFrame(benchmark::State& state, int frames, Figure figure, Baseline baseline) {
    Result total;
    for ([[maybe_unused]] const auto round : state) {
        total.figure += figure().count();
        total.baseline += baseline().count();
    }
    const auto count = static_cast<double>(state.iterations() * frames);
    return {total.figure / count, total.baseline / count};
}

} // namespace bench
