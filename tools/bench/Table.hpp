#pragma once

#include "bench/Subject.hpp"

#include <benchmark/benchmark.h>

#include <span>
#include <vector>

namespace bench {

/// Prints each subject's figure beside its baseline, their ratio, and whether the limit is kept.
class Table : public benchmark::BenchmarkReporter {
public:
    /// Registers the subjects as benchmarks. They must outlive the table.
    Table(std::span<const Subject> subjects, Effort effort);

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    /// Whether something could not be measured. A figure beyond its limit is no error.
    bool hasErrors() const { return hasErrors_; }

private:
    std::span<const Subject> subjects_;
    bool hasErrors_ = false;
};

} // namespace bench
