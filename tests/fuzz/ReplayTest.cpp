/*
 * Runs each fuzz target on its stored corpus and then on mutated copies of it, as ordinary tests
 * that fail when a target throws. Nothing depends on chance, so a failing mutant comes back on the
 * next run.
 */
#include "engine/core/Files.hpp"
#include "engine/core/Random.hpp"
#include "fuzz/Input.hpp"
#include "fuzz/Targets.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr int kMutants = 60;
constexpr int kMostEdits = 4;

class Fuzz : public testing::TestWithParam<fuzz::Target> {};

TEST_P(Fuzz, SurvivesItsCorpusAndMutantsOfIt) {
    const fuzz::Target& target = GetParam();
    // A directory is listed in no particular order. The set sorts the paths, which fixes the seeds
    // and, with the constant random seed, the mutants.
    const std::set<fs::path> files(fs::directory_iterator(fs::path(NUBO_CORPUS) / target.name), {});
    std::vector<fuzz::Input> seeds;
    for (const fs::path& file : files) {
        seeds.emplace_back(engine::readFile(file).value());
        EXPECT_NO_THROW(target.run(seeds.back())) << file;
    }
    ASSERT_FALSE(seeds.empty());

    engine::Random random;
    random.seed(1);
    for (int i = 0; i < kMutants; ++i) {
        // Takes the seeds in turn and edits a copy: with 7 seeds, mutant 7 starts from seed 0
        // again.
        fuzz::Input mutant = seeds[i % seeds.size()];
        for (int edits = random.between(1, kMostEdits); edits > 0; --edits) {
            mutant.mutate(random);
        }
        EXPECT_NO_THROW(target.run(mutant)) << mutant.bytes();
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, Fuzz, testing::ValuesIn(fuzz::kTargets),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace test
