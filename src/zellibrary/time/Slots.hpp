#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace zel {

/// Where an object keeps one of its timers, tweens or transitions: a name, or a number from 1.
class Slot {
public:
    Slot(int number) : key_(number) {}
    Slot(std::string_view name) : key_(std::string(name)) {}
    Slot(const char* name) : Slot(std::string_view(name)) {}

    bool isNumber() const { return std::holds_alternative<int>(key_); }
    bool operator<(const Slot& other) const { return key_ < other.key_; }

private:
    std::variant<int, std::string> key_;
};

/// Handles by slot. What they refer to is cancelled when the slots are destroyed, and a slot whose
/// activity has ended counts as empty.
template <class Handle>
class Slots {
public:
    Slots() = default;
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;
    ~Slots() { cancelAll(); }

    /// Cancels what the slot held.
    void put(const Slot& slot, Handle handle) {
        std::exchange(handles_[slot], std::move(handle)).cancel();
    }

    /// Stores the handle under `nextNumber` and returns that.
    int add(Handle handle) {
        const int number = nextNumber();
        put(number, std::move(handle));
        return number;
    }

    /// One more than the numbered slots in use, or the next after that which is free.
    int nextNumber() {
        std::erase_if(handles_, [](const auto& entry) { return !entry.second.isActive(); });
        int number = 1 + static_cast<int>(std::ranges::count_if(
                             handles_, [](const auto& entry) { return entry.first.isNumber(); }));
        while (handles_.contains(number)) {
            ++number;
        }
        return number;
    }

    /// An empty handle for an empty slot.
    Handle at(const Slot& slot) const {
        const auto found = handles_.find(slot);
        return found == handles_.end() ? Handle() : found->second;
    }

    /// Empties the slot without cancelling.
    Handle take(const Slot& slot) {
        auto node = handles_.extract(slot);
        return node ? std::move(node.mapped()) : Handle();
    }

    void pauseAll() {
        for (const auto& entry : handles_) {
            entry.second.pause();
        }
    }

    void resumeAll() {
        for (const auto& entry : handles_) {
            entry.second.resume();
        }
    }

    void cancelAll() {
        for (const auto& entry : std::exchange(handles_, {})) {
            entry.second.cancel();
        }
    }

    const std::map<Slot, Handle>& handles() const { return handles_; }

private:
    std::map<Slot, Handle> handles_;
};

} // namespace zel
