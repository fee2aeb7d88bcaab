#include "engine/desktop/Window.hpp"

#include "engine/core/Error.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <X11/Xlib.h>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr int kMinimumWidth = 284;
constexpr int kMinimumHeight = 160;

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value != '\0';
}

/// Left to itself, SDL falls back to a driver that shows nothing, and the game would run unseen.
void chooseVideoDrivers() {
    if (isSet("SDL_VIDEODRIVER")) {
        return;
    }
    const bool hasWayland = isSet("WAYLAND_DISPLAY");
    ensure(hasWayland || isSet("DISPLAY"),
           "cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11");
}

} // namespace

Window::VideoSystem::VideoSystem() {
    chooseVideoDrivers();
    // Xlib's own handler ends the process on the spot, as when an OpenGL driver is broken. Without
    // it the call that failed reports back, and we can say what is wrong.
    XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw Error(fmt::format("cannot open a display: {}", SDL_GetError()));
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

Window::Window(const std::string& title, Size size)
    : window_(
          SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                           static_cast<int>(size.width), static_cast<int>(size.height),
                           SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
    if (!window_) {
        throw Error(fmt::format("cannot open an OpenGL window: {}", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
}

Window::~Window() {
    SDL_DestroyWindow(window_);
}

Size Window::pixels() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

void Window::setIcon(const std::filesystem::path& file) {
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) {
        throw Error(fmt::format("cannot load the icon {}", file.string()));
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

} // namespace engine

#ifdef __SANITIZE_ADDRESS__
/// SDL's connection to the desktop's message bus leaves a block behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}
#endif
