#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace zel {

/// A bounded pool of objects to reuse, handed out oldest first. `T` is usually a pointer.
template <class T>
class ZelCache {
public:
    using Cleanup = std::function<void(T&)>;

    static constexpr std::size_t kDefaultSize = 10;

    explicit ZelCache(std::size_t size = kDefaultSize) : size_(size) {}

    /// Whether the pool now holds the object; it never holds one twice.
    bool addObjectToCache(T object) {
        if (std::ranges::find(objects_, object) != objects_.end()) {
            return true;
        }
        if (objects_.size() >= size_) {
            return false;
        }
        objects_.push_back(std::move(object));
        return true;
    }

    std::optional<T> getObjectFromCache() {
        if (objects_.empty()) {
            return std::nullopt;
        }
        std::optional<T> oldest = std::move(objects_.front());
        objects_.pop_front();
        return oldest;
    }

    /// Empties the pool, passing each object to `cleanup`, oldest first.
    void cleanupCache(const Cleanup& cleanup = {}) {
        auto objects = std::exchange(objects_, {});
        if (cleanup) {
            std::ranges::for_each(objects, cleanup);
        }
    }

    const std::deque<T>& objects() const { return objects_; }
    std::size_t size() const { return size_; }

private:
    std::deque<T> objects_;
    std::size_t size_;
};

/// Pools by identifier, each made with the default size when it is first needed.
template <class Id, class T>
class ZelCaches {
public:
    using Cache = ZelCache<T>;

    /// Replaces a pool of that identifier with an empty one.
    Cache& addCacheForId(const Id& id, std::size_t size = Cache::kDefaultSize) {
        return caches_.insert_or_assign(id, Cache(size)).first->second;
    }

    Cache& getCacheForId(const Id& id) { return caches_[id]; }

    bool addObjectToCacheId(const Id& id, T object) {
        return getCacheForId(id).addObjectToCache(std::move(object));
    }

    std::optional<T> getObjectFromCacheId(const Id& id) {
        return getCacheForId(id).getObjectFromCache();
    }

    void cleanupCacheId(const Id& id, const typename Cache::Cleanup& cleanup = {}) {
        if (const auto found = caches_.find(id); found != caches_.end()) {
            found->second.cleanupCache(cleanup);
        }
    }

    void cleanupAllCaches(const typename Cache::Cleanup& cleanup = {}) {
        for (auto& entry : caches_) {
            entry.second.cleanupCache(cleanup);
        }
    }

private:
    std::map<Id, Cache> caches_;
};

} // namespace zel
