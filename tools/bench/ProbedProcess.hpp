#pragma once

#include "engine/core/Time.hpp"
#include "support/TempDirectory.hpp"

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

/// A program from beside this one, started on a fresh save with the frame probe preloaded. It
/// stands still after each frame until the next one is asked for.
class ProbedProcess {
public:
    /// `command` is the program's name and its arguments.
    explicit ProbedProcess(std::vector<std::string> command);
    ProbedProcess(const ProbedProcess&) = delete;
    ProbedProcess& operator=(const ProbedProcess&) = delete;
    ~ProbedProcess();

    /// Waits until another frame is on screen. False when the program has ended instead; throws
    /// when it has failed.
    bool tryFrame();
    /// Returns what they cost in CPU time, on all threads. Throws when the program ends first.
    engine::Seconds frames(int count);

    /// The most that has been resident so far.
    double peakBytes() const;

private:
    engine::Seconds cpuTime() const;
    void awaitEnd();

    std::string name_;
    test::TempDirectory home_;
    int socket_ = -1;
    pid_t id_ = 0;
    bool isHeld_ = false;
};

} // namespace bench
