// libFuzzer's entry points. `--target=NAME` chooses the target; libFuzzer ignores such arguments.

#include "engine/core/Random.hpp"
#include "fuzz/Input.hpp"
#include "fuzz/Targets.hpp"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <span>
#include <string>

namespace {

// Points into `kTargets` once initialization succeeds; null until then.
const fuzz::Target* chosen = nullptr;

fuzz::Input inputOf(const std::uint8_t* data, std::size_t size) {
    return fuzz::Input({reinterpret_cast<const char*>(data), size});
}

} // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    for (const std::string_view argument : std::span(*argv, *argc)) {
        for (const fuzz::Target& target : fuzz::kTargets) {
            if (argument == "--target=" + std::string(target.name)) {
                chosen = &target;
                return 0;
            }
        }
    }
    // Exiting here means that no input is ever run with `chosen` still null.
    std::cerr << "usage: nubo-fuzz --target=NAME, where NAME is a folder of tools/fuzz/corpus\n";
    std::exit(EXIT_FAILURE);
}

/// Every other change is libFuzzer's own.
std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                    unsigned seed) {
    if (seed % 2 == 0) {
        return LLVMFuzzerMutate(data, size, capacity);
    }
    // Seeded from libFuzzer's number, so the random choices repeat for the same seed.
    engine::Random random;
    random.seed(seed);
    fuzz::Input input = inputOf(data, size);
    input.mutate(random);
    // Copies at most `capacity` bytes and returns how many, so a longer result is cut off.
    return input.bytes().copy(reinterpret_cast<char*>(data), capacity);
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // No exception is caught here, so a broken promise ends the process, which libFuzzer reports
    // as a finding.
    chosen->run(inputOf(data, size));
    return 0;
}

} // extern "C"
