#pragma once

#include "engine/core/Time.hpp"

#include <chrono>
#include <ctime>

namespace bench {

inline engine::Seconds readClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// What `work` costs this thread. Unlike the time that passes, it hardly grows on a busy machine.
template <class Work>
engine::Seconds cpuTimeOf(const Work& work) {
    const engine::Seconds start = readClock(CLOCK_THREAD_CPUTIME_ID);
    work();
    return readClock(CLOCK_THREAD_CPUTIME_ID) - start;
}

} // namespace bench
