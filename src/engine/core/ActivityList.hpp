#pragma once

#include "engine/core/Handle.hpp"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// Owns activities in the order they were added, and can be changed while it is walked: a walk
/// visits those that were there when it began and are still active when their turn comes. Ended
/// ones are dropped as it goes, so they never pile up. The list must outlive its walks.
template <class T>
class ActivityList {
public:
    ActivityList() = default;
    ActivityList(const ActivityList&) = delete;
    ActivityList& operator=(const ActivityList&) = delete;

    Handle add(std::shared_ptr<T> activity) {
        if (items_.size() >= sweepAt_) {
            sweep();
        }
        return Handle(items_.emplace_back(std::move(activity)));
    }

    /// Oldest first.
    template <class Visit>
    void forEach(Visit visit) {
        const Walk walk(*this);
        for (std::size_t i = 0, count = items_.size(); i < count; ++i) {
            visitIfActive(*items_[i], visit);
        }
    }

    template <class Visit>
    void forEachNewestFirst(Visit visit) {
        const Walk walk(*this);
        for (std::size_t i = items_.size(); i > 0; --i) {
            visitIfActive(*items_[i - 1], visit);
        }
    }

    void cancelAll() {
        forEach([](T& activity) { activity.cancel(); });
    }

    /// Lets go of the ended activities now, or, during a walk, as soon as it is over.
    void dropEnded() { sweep(); }

    std::size_t activeCount() const {
        return static_cast<std::size_t>(std::count_if(items_.begin(), items_.end(), isActive));
    }

private:
    static constexpr std::size_t kMinimumSweepSize = 8;

    /// Keeps positions stable while callbacks run, also when one of them throws.
    struct Walk {
        explicit Walk(ActivityList& walked) : list(walked) { ++list.walks_; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() {
            --list.walks_;
            list.sweep();
        }

        ActivityList& list;
    };

    static bool isActive(const std::shared_ptr<T>& item) { return item->isActive(); }

    template <class Visit>
    static void visitIfActive(T& activity, Visit& visit) {
        if (activity.isActive()) {
            visit(activity);
        }
    }

    void sweep() {
        if (walks_ > 0) {
            return;
        }
        // Destroying a callback may run code that comes back here, so it waits until the list is
        // whole again.
        std::vector<std::shared_ptr<T>> ended;
        for (auto& item : items_) {
            if (!isActive(item)) {
                ended.push_back(std::move(item));
            }
        }
        if (!ended.empty()) {
            std::erase(items_, nullptr);
        }
        sweepAt_ = std::max(kMinimumSweepSize, 2 * items_.size());
    }

    std::vector<std::shared_ptr<T>> items_;
    std::size_t sweepAt_ = kMinimumSweepSize;
    int walks_ = 0;
};

} // namespace engine
