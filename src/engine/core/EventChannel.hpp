#pragma once

#include "engine/core/Handle.hpp"

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

/// An event is a plain struct that names itself:
///
///     struct DoorOpened { static constexpr std::string_view name = "doorOpened"; int door = 0; };
template <class E>
concept Event = requires {
    { E::name } -> std::convertible_to<std::string_view>;
};

/// Delivers events to listeners, at once and in the order they began to listen. The engine has one
/// global channel, and every display object has its own.
///
/// Listeners may come and go during a dispatch: one that is added waits for the next event, one
/// that is cancelled is not called any more.
class EventChannel {
public:
    EventChannel();
    EventChannel(const EventChannel&) = delete;
    EventChannel& operator=(const EventChannel&) = delete;
    ~EventChannel();

    /// `listener` takes a `const E&` or nothing, and returns nothing or whether it handled the
    /// event. Throws when another type of event already goes by the same name.
    template <Event E, class Listener>
    Subscription listen(Listener listener) {
        return add(E::name, typeid(E), [listener = std::move(listener)](const void* event) mutable {
            if constexpr (std::invocable<Listener&, const E&>) {
                return isHandledBy(listener, *static_cast<const E*>(event));
            } else {
                return isHandledBy(listener);
            }
        });
    }

    /// Reaches every listener, and tells whether any of them handled the event.
    template <Event E>
    bool dispatch(const E& event) {
        return deliver(typeid(E), &event);
    }

    /// Cancels every listener.
    void clear();
    std::size_t listenerCount() const;

private:
    using ErasedListener = std::function<bool(const void*)>;
    struct Topic;

    template <class Listener, class... Args>
    static bool isHandledBy(Listener& listener, const Args&... args) {
        if constexpr (std::is_void_v<decltype(listener(args...))>) {
            listener(args...);
            return false;
        } else {
            return listener(args...);
        }
    }

    Subscription add(std::string_view name, const std::type_info& type, ErasedListener listener);
    bool deliver(const std::type_info& type, const void* event);

    std::vector<std::shared_ptr<Topic>> topics_;
};

} // namespace engine
