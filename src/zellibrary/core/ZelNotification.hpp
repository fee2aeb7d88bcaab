#pragma once

#include "engine/core/ActivityList.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace zel {

/// The name of a notification, and the types of the values that it carries:
///
///     inline constexpr Notification<double> scoreChanged{"scoreChanged"};
template <class... Values>
struct Notification {
    using Callback = std::function<void(const Values&...)>;

    std::string_view name;
};

/// A notification centre: posters and observers meet by name without knowing each other.
///
/// Callbacks run inside `notify`, newest registration first, and may register, deregister and
/// notify. One that is registered meanwhile waits for the next notify; one that is deregistered
/// before its turn is not called.
class ZelNotification {
public:
    /// The callback is registered until the subscription ends. `observer` only labels the
    /// registration, for `deregister`.
    template <class... Values>
    engine::Subscription registerObserver(Notification<Values...> notification,
                                          typename Notification<Values...>::Callback callback,
                                          const void* observer = nullptr) {
        auto entry = std::make_shared<TypedEntry<Values...>>();
        entry->observer = observer;
        entry->callback = std::move(callback);
        return add(notification.name, std::move(entry));
    }

    /// Ends every registration of `observer` for the notification.
    template <class... Values>
    void deregister(Notification<Values...> notification, const void* observer) {
        removeObserver(notification.name, observer);
    }

    /// Drops all registrations for the notification; a notify under way still reaches them.
    template <class... Values>
    void deregister(Notification<Values...> notification) {
        lists_.erase(std::string(notification.name));
    }

    template <class... Values>
    void notify(Notification<Values...> notification,
                const std::type_identity_t<Values>&... values) {
        if (const auto list = find(notification.name)) {
            list->forEachNewestFirst([&](Entry& entry) {
                dynamic_cast<TypedEntry<Values...>&>(entry).callback(values...);
            });
        }
    }

    /// A function that posts the notification; it must not outlive the centre.
    template <class... Values>
    auto signal(Notification<Values...> notification) {
        return [this, notification](const Values&... values) { notify(notification, values...); };
    }

    std::size_t observerCount() const;

private:
    struct Entry : engine::Activity {
        const void* observer = nullptr;
    };
    template <class... Values>
    struct TypedEntry final : Entry {
        typename Notification<Values...>::Callback callback;
    };
    using List = engine::ActivityList<Entry>;

    engine::Handle add(std::string_view name, std::shared_ptr<Entry> entry);
    void removeObserver(std::string_view name, const void* observer);
    std::shared_ptr<List> find(std::string_view name) const;

    std::map<std::string, std::shared_ptr<List>, std::less<>> lists_;
};

} // namespace zel
