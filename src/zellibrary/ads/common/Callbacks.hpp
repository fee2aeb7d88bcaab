#pragma once

#include <functional>
#include <type_traits>

namespace zel {

/// Calls a copy, so the callback may replace the one that it was stored in.
template <class... Args>
void callIfSet(std::function<void(Args...)> callback, std::type_identity_t<Args>... args) {
    if (callback) {
        callback(args...);
    }
}

} // namespace zel
