#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// Tells callbacks whether their owner still exists. Hold one as a member and pass every callback
/// that captures `this`, and that nothing cancels, through `guard`:
///
///     http.request({.url = url}, lifetime_.guard([this](const HttpResponse& answer) { ... }));
class Lifetime {
public:
    /// Sees the end of a lifetime without prolonging it. An empty watch is not alive.
    class Watch {
    public:
        Watch() = default;
        bool isAlive() const { return !token_.expired(); }

    private:
        friend Lifetime;
        explicit Watch(const std::shared_ptr<const bool>& token) : token_(token) {}

        std::weak_ptr<const bool> token_;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Ends the lifetime ahead of its destruction.
    void end() { token_.reset(); }
    bool isAlive() const { return token_ != nullptr; }
    Watch watch() const { return Watch(token_); }

    /// Wraps `callback` so that, once this lifetime has ended, a call does nothing and returns a
    /// value-initialised result.
    template <class Callback>
    auto guard(Callback callback) const {
        return [watch = watch(), callback = std::move(callback)]<class... Args>(
                   Args&&... args) -> std::invoke_result_t<const Callback&, Args...> {
            if (watch.isAlive()) {
                return callback(std::forward<Args>(args)...);
            }
            return std::invoke_result_t<const Callback&, Args...>();
        };
    }

private:
    std::shared_ptr<const bool> token_ = std::make_shared<const bool>(true);
};

} // namespace engine
