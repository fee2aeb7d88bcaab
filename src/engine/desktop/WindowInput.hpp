#pragma once

#include "engine/display/Touch.hpp"

#include <cstdint>
#include <map>
#include <utility>

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_TouchFingerEvent;
struct SDL_Window;
struct SDL_WindowEvent;

namespace engine {

class Engine;
class Renderer;

/// Turns what happens to a window into what would happen to a phone: the left mouse button and
/// fingers are touches, Escape is the back key, losing the focus suspends, and closing exits.
class WindowInput {
public:
    WindowInput(Engine& engine, SDL_Window& window, const Renderer& renderer);

    void handle(const SDL_Event& event);
    /// Has SDL's text input, and with it any input method, on only while a field has the focus.
    void followKeyboardFocus();

private:
    static constexpr TouchId kMouse = 1;

    void onMouseButton(const SDL_MouseButtonEvent& event);
    void onFinger(TouchEvent::Phase phase, const SDL_TouchFingerEvent& event);
    void onKey(const SDL_KeyboardEvent& event);
    void onEditingKey(const SDL_KeyboardEvent& event);
    void onWindow(const SDL_WindowEvent& event);
    void touch(TouchEvent::Phase phase, double x, double y, TouchId id);

    Engine& engine_;
    SDL_Window& window_;
    const Renderer& renderer_;
    /// By touch screen and finger.
    std::map<std::pair<std::int64_t, std::int64_t>, TouchId> fingers_;
    TouchId lastTouchId_ = kMouse;
};

} // namespace engine
