/*
 * Collects handles so that one call can cancel them together. Adding sweeps out ended handles now
 * and then, and cancelling leaves the list empty and ready for new ones.
 */
#pragma once

#include "zellibrary/time/RecordHandle.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace zel {

/// The handles that one cancel-all reaches. Those that have ended are dropped as new ones come.
template <class Handle>
class Registry {
public:
    Handle add(Handle handle, Registration registration) {
        if (registration == Registration::Registered) {
            dropEnded();
            handles_.push_back(handle);
        }
        return handle;
    }

    void cancelAll() {
        // The list is emptied first, so a handle added because of one of these cancels goes into
        // the new list and cannot disturb the loop.
        for (const Handle& handle : std::exchange(handles_, {})) {
            handle.cancel();
        }
    }

private:
    static constexpr std::size_t kMinimumSweepSize = 16;

    void dropEnded() {
        if (handles_.size() >= sweepAt_) {
            std::erase_if(handles_, [](const Handle& handle) { return !handle.isActive(); });
            // With 20 handles left the next sweep waits for 40, with 5 left for 16, so the cost of
            // sweeping stays small per added handle.
            sweepAt_ = std::max(kMinimumSweepSize, 2 * handles_.size());
        }
    }

    std::vector<Handle> handles_;
    std::size_t sweepAt_ = kMinimumSweepSize;
};

} // namespace zel
