#pragma once

#include "engine/core/ActivityList.hpp"

#include <cstddef>
#include <memory>

namespace zel {

/// The records that a service owns, running or paused. Ended ones are let go of, with all that
/// their callbacks hold, as soon as they are as many as the live ones, so that a burst of ended
/// records never stays behind.
template <class Record>
class LiveRecords {
public:
    LiveRecords() = default;
    LiveRecords(const LiveRecords&) = delete;
    LiveRecords& operator=(const LiveRecords&) = delete;
    /// What the records hold may end others of them as it goes.
    ~LiveRecords() { isClosing_ = true; }

    engine::Handle add(std::shared_ptr<Record> record) {
        ++held_;
        return list_.add(std::move(record));
    }

    /// Once for every record that ends.
    void noteEnded() {
        if (!isClosing_ && 2 * ++ended_ >= held_) {
            list_.dropEnded();
            held_ -= ended_;
            ended_ = 0;
        }
    }

    template <class Visit>
    void forEachNewestFirst(Visit visit) {
        list_.forEachNewestFirst(visit);
    }

    void cancelAll() { list_.cancelAll(); }

    std::size_t activeCount() const { return list_.activeCount(); }

private:
    // Declared before the list, so that they outlast it.
    bool isClosing_ = false;
    /// Added and not yet let go of, or about to be, once a walk under way is over.
    std::size_t held_ = 0;
    std::size_t ended_ = 0;
    engine::ActivityList<Record> list_;
};

} // namespace zel
