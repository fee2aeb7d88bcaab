#pragma once

#include "zellibrary/media/ZelDevices.hpp"
#include "zellibrary/media/ZelScreenDimensions.hpp"
#include "zellibrary/ui/BitmapFonts.hpp"

namespace engine {
class Clock;
class Console;
class Display;
class EventChannel;
class Random;
} // namespace engine

namespace zel {

class ZelTimer;
class ZelTransition;
class ZelTransitionImproved;
class ZelUtil;

/// The handful of services that every widget needs. The library owns the one instance.
struct UiContext {
    engine::Display& display;
    engine::EventChannel& events; ///< The global channel.
    const engine::Clock& clock;
    engine::Console& console;
    engine::Random& random;
    const ZelScreenDimensions& screen;
    const Platform& platform;
    const ZelUtil& art;
    ZelTimer& timers;
    ZelTransition& transitions;
    ZelTransitionImproved& tweens;
    const BitmapFonts& bitmapFonts;
};

} // namespace zel
