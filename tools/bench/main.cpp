/*
 * Gathers the subjects of every group and runs them with a `Table` as the reporter. The exit code
 * tells whether everything could be measured; a missed limit does not change it.
 */
#include "bench/Subject.hpp"
#include "bench/Table.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

std::vector<bench::Subject> allSubjects(bench::Effort effort) {
    std::vector<bench::Subject> all;
    for (const auto& some : {bench::runSubjects(), bench::windowSubjects(effort),
                             bench::sceneSubjects(), bench::tableViewSubjects(),
                             bench::gridSubjects(effort), bench::foundationSubjects(effort)}) {
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // `Initialize` has taken its own flags out of `argv` by now, so `--smoke` must be all that is
    // left.
    const bool isSmoke = argc == 2 && std::string_view(argv[1]) == "--smoke";
    if (!isSmoke && benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    const auto effort = isSmoke ? bench::Effort::Smoke : bench::Effort::Full;
    // The table and the registered benchmarks point into this vector, so it must stay alive and
    // unchanged until they have run.
    const std::vector<bench::Subject> subjects = allSubjects(effort);
    bench::Table table(subjects, effort);
    benchmark::RunSpecifiedBenchmarks(&table);
    return table.hasErrors() ? EXIT_FAILURE : EXIT_SUCCESS;
}
