/*
 * Spreads a job's indices over threads that draw them from one atomic counter, so a quick worker
 * simply takes more. A failure goes into the slot of its index and the other jobs still run.
 */
#include "Parallel.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace bake {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };

    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::jthread> workers;
    std::generate_n(std::back_inserter(workers), std::min(cores, count),
                    [&] { return std::jthread(work); });
    // Destroying a jthread joins it. Only then may the slots be read without a race.
    workers.clear();

    for (const auto& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

} // namespace bake
