#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Something under way that calls back: a listener, a timer, a transition, a request. The service
/// that runs it owns it through a `std::shared_ptr` and lets go of it once it has ended.
class Activity {
public:
    Activity() = default;
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;
    virtual ~Activity() = default;

    bool isActive() const { return active_; }

    /// Ends the activity for good. Safe from inside its own callback, and safe to repeat.
    void cancel() {
        if (std::exchange(active_, false)) {
            onCancel();
        }
    }

protected:
    virtual void onCancel() {}

private:
    bool active_ = true;
};

/// Refers to an activity without owning it. Dropping a handle leaves the activity running; an
/// empty handle, or one whose activity has ended, does nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Activity> activity) : activity_(std::move(activity)) {}

    bool isActive() const {
        const auto activity = activity_.lock();
        return activity && activity->isActive();
    }

    void cancel() const {
        if (const auto activity = activity_.lock()) {
            activity->cancel();
        }
    }

private:
    std::weak_ptr<Activity> activity_;
};

/// A handle that cancels its activity when it is destroyed or assigned over. A member of this
/// type therefore stands for at most one registration, however often it is made, and the callback
/// cannot outlive the member's owner.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Handle handle) : handle_(std::move(handle)) {}
    Subscription(Subscription&& other) noexcept : handle_(other.release()) {}
    Subscription& operator=(Subscription&& other) noexcept {
        std::exchange(handle_, other.release()).cancel();
        return *this;
    }
    ~Subscription() { cancel(); }

    bool isActive() const { return handle_.isActive(); }
    void cancel() { release().cancel(); }
    /// Lets the activity run on without this subscription.
    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

} // namespace engine
