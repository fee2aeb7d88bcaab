#pragma once

#include "engine/core/Geometry.hpp"

#include <filesystem>
#include <string>

struct SDL_Window;

namespace engine {

/// The application's resizable window, and the connection to the window system.
class Window {
public:
    /// Throws when there is no display or no OpenGL.
    Window(const std::string& title, Size size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window& handle() const { return *window_; }
    /// Real pixels; on a dense display there are more of them than the window's size says.
    Size pixels() const;

    /// Throws when the file is missing or is no image.
    void setIcon(const std::filesystem::path& file);

private:
    struct VideoSystem {
        VideoSystem();
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem video_;
    SDL_Window* window_;
};

} // namespace engine
