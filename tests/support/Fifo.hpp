#pragma once

#include "support/TempDirectory.hpp"

#include <filesystem>
#include <thread>

namespace test {

/// A named pipe that cannot hang the first that opens it to read. A writer opens it as soon as a
/// reader does and closes it at once, so a reader that waits for one gets an empty file, in this
/// process or in another. The pipe keeps a second name of its own, so that the writer is let go of
/// even after the pipe has been moved.
class Fifo {
public:
    explicit Fifo(const std::filesystem::path& path);
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;
    ~Fifo();

private:
    TempDirectory directory_;
    std::filesystem::path anchor_;
    std::jthread writer_;
};

} // namespace test
