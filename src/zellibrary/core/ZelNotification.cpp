#include "zellibrary/core/ZelNotification.hpp"

namespace zel {

std::size_t ZelNotification::observerCount() const {
    std::size_t count = 0;
    for (const auto& [name, list] : lists_) {
        count += list->activeCount();
    }
    return count;
}

engine::Handle ZelNotification::add(std::string_view name, std::shared_ptr<Entry> entry) {
    auto& list = lists_[std::string(name)];
    if (!list) {
        list = std::make_shared<List>();
    }
    return list->add(std::move(entry));
}

void ZelNotification::removeObserver(std::string_view name, const void* observer) {
    if (const auto list = find(name); list && observer != nullptr) {
        list->forEach([observer](Entry& entry) {
            if (entry.observer == observer) {
                entry.cancel();
            }
        });
    }
}

std::shared_ptr<ZelNotification::List> ZelNotification::find(std::string_view name) const {
    const auto found = lists_.find(name);
    return found == lists_.end() ? nullptr : found->second;
}

} // namespace zel
