#pragma once

#include "engine/core/Handle.hpp"

namespace engine {
class Engine;
class EventChannel;
} // namespace engine

namespace zel {
class ZelFB;
class ZelLibrary;
} // namespace zel

namespace game {

class Style;
struct Sprites;
struct World;

/// While it is on, the back key cannot end the application. It is on everywhere but at home.
class CaptureBackKey {
public:
    explicit CaptureBackKey(engine::EventChannel& events) : events_(events) {}

    void start();
    void stop() { listener_.cancel(); }

private:
    engine::EventChannel& events_;
    engine::Subscription listener_;
};

/// What a scene is built from. It hands its own parts only the services that they use.
struct Services {
    engine::Engine& engine;
    zel::ZelLibrary& library;
    zel::ZelFB& social;
    CaptureBackKey& captureBackKey;
    const Sprites& sprites;
    const Style& style;
    const World& world;
};

} // namespace game
