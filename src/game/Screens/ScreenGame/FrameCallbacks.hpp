#pragma once

#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace game {

/// Work that is put off to the start of the next frame step.
class FrameCallbacks {
public:
    /// Returns whether it wants to be called again in the frame after.
    using Callback = std::function<bool()>;

    void addEnterFrameCallback(Callback callback) { callbacks_.push_back(std::move(callback)); }

    /// In the order they were added. One that is added meanwhile waits for the next frame.
    void callEnterFrameCallbacks() {
        std::vector<Callback> staying;
        for (Callback& callback : std::exchange(callbacks_, {})) {
            if (callback()) {
                staying.push_back(std::move(callback));
            }
        }
        callbacks_.insert(callbacks_.begin(), std::make_move_iterator(staying.begin()),
                          std::make_move_iterator(staying.end()));
    }

private:
    std::vector<Callback> callbacks_;
};

} // namespace game
