#pragma once

#include "engine/core/Color.hpp"
#include "engine/core/Geometry.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct SDL_Window;

namespace engine {

class Display;

/// The pixels of a drawn frame.
struct Snapshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; ///< Three bytes a pixel, row by row from the top.

    /// Throws for a pixel that is not there.
    Color pixel(int x, int y) const;
    /// Throws when the file cannot be written.
    void savePng(const std::filesystem::path& path) const;
};

/// Draws a display list into a window on the GPU. The display's visible area is scaled to fit the
/// window, between black bars. The window and the display must outlive the renderer.
class Renderer {
public:
    /// Totals since the renderer was made.
    struct Statistics {
        std::size_t batches = 0; ///< Calls that sent triangles to the GPU.
        std::size_t uploads = 0; ///< Pictures decoded and texts rasterised.
    };

    /// Create the window with `SDL_WINDOW_OPENGL`. Throws when there is no accelerated driver.
    Renderer(SDL_Window& window, Display& display);
    ~Renderer();

    /// Draws the display as it is now and shows it; does not wait for the monitor's refresh.
    void draw();
    /// Draws the display as it is now and reads the pixels back instead of showing them.
    Snapshot capture();

    /// A point in the window's coordinates, as mouse events have them, in content units.
    Vec2 windowToContent(Vec2 point) const;
    Statistics statistics() const;

private:
    struct Backend;

    std::unique_ptr<Backend> backend_;
};

/// A renderer that needs no window system: it starts SDL's offscreen video driver itself and draws
/// at the display's own pixel size.
class OffscreenRenderer {
public:
    /// Throws when there is no OpenGL.
    explicit OffscreenRenderer(Display& display);
    /// As in a window that was resized to `pixels`.
    OffscreenRenderer(Display& display, Size pixels);
    ~OffscreenRenderer();

    Snapshot capture() { return renderer_.capture(); }
    Renderer& renderer() { return renderer_; }

private:
    class HiddenWindow;

    std::unique_ptr<HiddenWindow> window_;
    Renderer renderer_;
};

} // namespace engine
