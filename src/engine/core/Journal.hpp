#pragma once

#include <cstddef>
#include <deque>
#include <iterator>
#include <utility>
#include <vector>

namespace engine {

/// What happened since somebody last asked. Nobody may ever ask, so only the latest are kept.
template <class Entry>
class Journal {
public:
    static constexpr std::size_t kCapacity = 4096;

    void add(Entry entry) {
        if (entries_.size() == kCapacity) {
            entries_.pop_front();
        }
        entries_.push_back(std::move(entry));
    }

    /// Oldest first.
    std::vector<Entry> take() {
        auto taken = std::exchange(entries_, {});
        return {std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end())};
    }

private:
    std::deque<Entry> entries_;
};

} // namespace engine
