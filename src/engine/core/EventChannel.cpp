/*
 * Keeps listeners grouped in topics, one for each event name, and calls them with events whose
 * type has been erased. `add` finds a topic by its name and ties that name to one type, while
 * `deliver` finds it by type alone. Listeners run in the order they were added and may add or
 * cancel others meanwhile, since `ActivityList` allows changes during a walk.
 */
#include "engine/core/EventChannel.hpp"

#include "engine/core/ActivityList.hpp"
#include "engine/core/Error.hpp"

#include <algorithm>
#include <string>

namespace engine {

struct EventChannel::Topic {
    struct Entry : Activity {
        explicit Entry(ErasedListener erased) : listener(std::move(erased)) {}

        ErasedListener listener;
    };

    Topic(std::string_view eventName, const std::type_info& eventType)
        : name(eventName), type(eventType) {}

    // Not a copy: the text of the name must outlive the topic.
    std::string_view name;
    const std::type_info& type;
    ActivityList<Entry> entries;
};

EventChannel::EventChannel() = default;

EventChannel::~EventChannel() {
    clear();
}

Subscription EventChannel::add(std::string_view name, const std::type_info& type,
                               ErasedListener listener) {
    auto found = std::ranges::find(topics_, name, &Topic::name);
    if (found == topics_.end()) {
        found = topics_.insert(found, std::make_shared<Topic>(name, type));
    }
    // The listener will read the event through an untyped pointer, so a name must not stand for
    // two types.
    if ((*found)->type != type) {
        throw Error("two kinds of event are named \"" + std::string(name) + '"');
    }
    return (*found)->entries.add(std::make_shared<Topic::Entry>(std::move(listener)));
}

bool EventChannel::deliver(const std::type_info& type, const void* event) {
    const auto found =
        std::ranges::find_if(topics_, [&](const auto& topic) { return topic->type == type; });
    if (found == topics_.end()) {
        return false;
    }
    // A listener may destroy the channel; the topic then lives to the end of this dispatch.
    const std::shared_ptr<Topic> topic = *found;
    bool handled = false;
    // `|=` does not short-circuit, so a listener that handles the event does not keep it from the
    // rest.
    topic->entries.forEach([&](Topic::Entry& entry) { handled |= entry.listener(event); });
    return handled;
}

void EventChannel::clear() {
    // The channel is emptied before anything is cancelled, so code that runs meanwhile finds no
    // old topics. Cancelling also makes a dispatch under way skip the listeners it has not
    // reached.
    for (const auto& topic : std::exchange(topics_, {})) {
        topic->entries.cancelAll();
    }
}

std::size_t EventChannel::listenerCount() const {
    std::size_t count = 0;
    for (const auto& topic : topics_) {
        count += topic->entries.activeCount();
    }
    return count;
}

} // namespace engine
