#pragma once

#include "engine/core/Time.hpp"

#include <string>
#include <string_view>

/// What the engine itself posts on the global channel.

namespace engine {

/// Once per frame, after timers, physics and transitions and before drawing.
struct FrameEvent {
    static constexpr std::string_view name = "frame";

    Milliseconds time{0};
};

struct SystemEvent {
    static constexpr std::string_view name = "system";
    enum class Type { ApplicationStart, ApplicationSuspend, ApplicationResume, ApplicationExit };

    Type type = Type::ApplicationStart;

    bool isStartOrResume() const {
        return type == Type::ApplicationStart || type == Type::ApplicationResume;
    }
    bool isSuspendOrExit() const {
        return type == Type::ApplicationSuspend || type == Type::ApplicationExit;
    }
};

inline constexpr std::string_view kBackKey = "back";

/// A hardware key. A release of the back key that nobody handles ends the application.
struct KeyEvent {
    static constexpr std::string_view name = "key";
    enum class Phase { Down, Up };

    std::string keyName;
    Phase phase = Phase::Down;

    bool isBack() const { return keyName == kBackKey; }
    bool isBackRelease() const { return isBack() && phase == Phase::Up; }
};

} // namespace engine
