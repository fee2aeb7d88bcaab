/*
 * Runs each subject as a benchmark and prints one row for it. The two figures travel as counters
 * of the benchmark state: `measure` stores them, and `ReportRuns` finds the subject again by its
 * name and reads them back. So names must differ between subjects, and the counter names must
 * agree in both places.
 */
#include "bench/Table.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <ostream>
#include <string>

namespace bench {
namespace {

// Shared by the heading and the rows, which keeps the columns in line.
constexpr const char* kRow = "{:<36}{:>12}{:>12}{:>8}  {:<9}{:<8}{}\n";

void measure(benchmark::State& state, const Subject* subject) {
    try {
        const Result result = subject->measure(state);
        state.counters["figure"] = result.figure;
        state.counters["baseline"] = result.baseline;
    } catch (const std::exception& error) {
        // Ends this subject alone. The error comes back in `ReportRuns` as a run without counters.
        state.SkipWithError(error.what());
    }
}

std::string rowOf(const Subject& subject, const Result& result) {
    const auto [times, plus] = subject.limit;
    const Unit& unit = subject.unit;
    const auto amount = [&](double value) {
        return fmt::format("{:.2f} {:<3}", value / unit.size, unit.name);
    };
    // `plus` is in units, the figures are not. With a baseline of 100 MiB, `times` 1 and `plus`
    // 60, up to 160 MiB is kept.
    const bool isKept = result.figure <= result.baseline * times + plus * unit.size;
    return fmt::format(kRow, subject.name, amount(result.figure), amount(result.baseline),
                       fmt::format("{:.3f}", result.ratio()),
                       plus > 0 ? fmt::format("+{} {}", plus, unit.name)
                                : fmt::format("{} x", times),
                       isKept ? "ok" : "MISSED", subject.baselineName);
}

} // namespace

Table::Table(std::span<const Subject> subjects, Effort effort) : subjects_(subjects) {
    for (const Subject& subject : subjects) {
        // The benchmark holds the subject's address, so the loop must go by reference. A fixed
        // count keeps the library from choosing its own number of rounds.
        benchmark::RegisterBenchmark(subject.name.c_str(), measure, &subject)
            ->Iterations(effort == Effort::Smoke ? 1 : subject.rounds);
    }
}

bool Table::ReportContext(const Context& context) {
    const benchmark::CPUInfo& cpu = context.cpu_info;
    GetOutputStream() << fmt::format("{} processors, load {:.1f}\n\n", cpu.num_cpus,
                                     cpu.load_avg.empty() ? 0.0 : cpu.load_avg.front())
                      << fmt::format(kRow, "", "figure    ", "baseline    ", "ratio", "limit", "",
                                     "the baseline is");
    return true;
}

void Table::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // The function name is the registered one, without the iteration count that the library
        // adds to the full name.
        const Subject& subject =
            *std::ranges::find(subjects_, run.run_name.function_name, &Subject::name);
        if (run.error_occurred) {
            hasErrors_ = true;
            GetOutputStream() << fmt::format("{}: error: {}\n", subject.name, run.error_message);
        } else if (run.run_type == Run::RT_Iteration) {
            GetOutputStream() << rowOf(subject,
                                       {run.counters.at("figure"), run.counters.at("baseline")});
        }
    }
}

} // namespace bench
