#pragma once

#include "support/TempDirectory.hpp"

#include <filesystem>
#include <latch>
#include <string>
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

/// A named pipe that cannot hang the first that opens it to write. A reader opens it as soon as a
/// writer does and keeps all that this writer sends, until it closes the pipe.
class DrainedFifo {
public:
    explicit DrainedFifo(const std::filesystem::path& path);
    DrainedFifo(const DrainedFifo&) = delete;
    DrainedFifo& operator=(const DrainedFifo&) = delete;
    ~DrainedFifo() { release(); }

    /// Lets the reader go, and gives what it read.
    const std::string& received();

private:
    void release();

    TempDirectory directory_;
    std::filesystem::path anchor_;
    std::latch opened_{1};
    std::string received_;
    std::jthread reader_;
};

} // namespace test
