/*
 * Translates SDL events into the engine's touches, keys, text, suspension and exit. Mouse and
 * fingers both end in touch, which converts window coordinates to content units. Escape is passed
 * on as the back key at any time, while Backspace and Enter count only when something has the
 * keyboard focus. Characters arrive as separate text events, which followKeyboardFocus switches on
 * and off to match that focus; the main loop calls it after drawing.
 */
#include "engine/desktop/WindowInput.hpp"

#include "engine/Engine.hpp"
#include "engine/desktop/Renderer.hpp"
#include "engine/device/Keyboard.hpp"
#include "engine/display/Display.hpp"

#include <SDL.h>

#include <string>

namespace engine {

using Phase = TouchEvent::Phase;

WindowInput::WindowInput(Engine& engine, SDL_Window& window, const Renderer& renderer)
    : engine_(engine), window_(window), renderer_(renderer) {}

void WindowInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: onMouseButton(event.button); break;
    // Motion is passed on whether or not a button is held.
    case SDL_MOUSEMOTION: touch(Phase::Moved, event.motion.x, event.motion.y, kMouse); break;
    case SDL_FINGERDOWN: onFinger(Phase::Began, event.tfinger); break;
    case SDL_FINGERMOTION: onFinger(Phase::Moved, event.tfinger); break;
    case SDL_FINGERUP: onFinger(Phase::Ended, event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: onKey(event.key); break;
    case SDL_TEXTINPUT: engine_.typeText(event.text.text); break;
    case SDL_WINDOWEVENT: onWindow(event.window); break;
    case SDL_QUIT: engine_.exit(); break; // SDL sends this for SIGINT and SIGTERM too.
    default: break;
    }
}

void WindowInput::followKeyboardFocus() {
    const bool isWanted = engine_.keyboard().focus() != nullptr;
    // SDL is called only when the state differs, not after every drawing.
    if (isWanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        isWanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

void WindowInput::onMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button == SDL_BUTTON_LEFT) {
        touch(event.state == SDL_PRESSED ? Phase::Began : Phase::Ended, event.x, event.y, kMouse);
    }
}

void WindowInput::onFinger(Phase phase, const SDL_TouchFingerEvent& event) {
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
        device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
        return; // A touch pad moves the mouse.
    }
    // A finger is known by its device and its number there, and keeps one touch id until it is
    // lifted. With lastTouchId_ at 4, a new finger gets 5; if it is lifted and comes back, it gets
    // a fresh id even when SDL reuses its number.
    const auto [finger, isNew] = fingers_.try_emplace({event.touchId, event.fingerId});
    const TouchId id = isNew ? finger->second = ++lastTouchId_ : finger->second;
    if (phase == Phase::Ended) {
        fingers_.erase(finger);
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&window_, &width, &height);
    // SDL gives finger positions as fractions of the window: 0.25 across a width of 1136 is 284.
    touch(phase, double{event.x} * width, double{event.y} * height, id);
}

void WindowInput::onKey(const SDL_KeyboardEvent& event) {
    // Repeats of a held Escape are dropped, so one press gives one Down. Repeats of the editing
    // keys pass, so holding Backspace goes on erasing.
    if (event.keysym.sym == SDLK_ESCAPE && event.repeat == 0) {
        const auto phase = event.state == SDL_PRESSED ? KeyEvent::Phase::Down : KeyEvent::Phase::Up;
        engine_.key({.keyName = std::string(kBackKey), .phase = phase});
    } else if (event.state == SDL_PRESSED && engine_.keyboard().focus() != nullptr) {
        onEditingKey(event);
    }
}

void WindowInput::onEditingKey(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
    case SDLK_BACKSPACE: engine_.key({.keyName = std::string(kEraseKey)}); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: engine_.key({.keyName = std::string(kEnterKey)}); break;
    default: break;
    }
}

void WindowInput::onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: engine_.suspend(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.resume(); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // A window can be restored or maximised without getting the focus. The engine then stays
        // suspended until the focus event arrives.
        if ((SDL_GetWindowFlags(&window_) & SDL_WINDOW_INPUT_FOCUS) != 0) {
            engine_.resume();
        }
        break;
    default: break;
    }
}

// Only the start of a touch is filtered. Were an end over the bars dropped as well, a touch that
// began on the screen would never finish.
void WindowInput::touch(Phase phase, double x, double y, TouchId id) {
    const Vec2 position = renderer_.windowToContent({x, y});
    // The bars of a resized window are no part of the screen, though a drag may stray onto them.
    if (phase != Phase::Began || engine_.display().screen().visible.contains(position)) {
        engine_.touch(phase, position, id);
    }
}

} // namespace engine
