/*
 * Draws a display through SDL's renderer into a visible or hidden window, and reads frames back as
 * pixels. Both draw and capture go through Backend::paint, which collects the display's draw list,
 * paints it through a viewport fitted to the window and tells the display how many bytes the
 * textures take. For input, windowToContent runs the same kind of viewport backwards.
 * OffscreenRenderer places an ordinary Renderer on a hidden window of its own.
 */
#include "engine/desktop/Renderer.hpp"

#include "engine/core/Error.hpp"
#include "engine/desktop/drawing/Gpu.hpp"
#include "engine/desktop/drawing/Painter.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/DrawList.hpp"

#include <SDL_image.h>

#include <cmath>

namespace engine {
namespace {

constexpr int kSnapshotBytesPerPixel = 3;

SdlPointer<SDL_Renderer> startGpu(SDL_Window& window) {
    // SDL's own software renderer, its silent fallback, cannot blend as we need.
    SdlPointer<SDL_Renderer> gpu(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    ensureSdl(gpu != nullptr, "draw with OpenGL");
    return gpu;
}

// In a picture 4 pixels wide, pixel (1, 2) starts at (2 * 4 + 1) * 3 = 27. With x = 0 and y =
// height the result is the size of the whole buffer, which capture uses.
std::size_t offsetOf(const Snapshot& snapshot, int x, int y) {
    return static_cast<std::size_t>(y * snapshot.width + x) * kSnapshotBytesPerPixel;
}

} // namespace

Color Snapshot::pixel(int x, int y) const {
    ensure(x >= 0 && x < width && y >= 0 && y < height, "the pixel lies outside the snapshot");
    const auto channel = [&](std::size_t index) -> double {
        return rgb[offsetOf(*this, x, y) + index];
    };
    return {channel(0), channel(1), channel(2)};
}

void Snapshot::savePng(const std::filesystem::path& path) const {
    // SDL asks for writable pixels, but only reads them.
    const SdlPointer<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgb.data()), width, height, 0,
                                           width * kSnapshotBytesPerPixel, SDL_PIXELFORMAT_RGB24));
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    // The last argument, 0, leaves the file open after encoding, so that it can be closed below
    // and the result checked.
    const bool isEncoded = file && surface && IMG_SavePNG_RW(surface.get(), file, 0) == 0;
    // The encoder ignores a full disk, which shows only in closing the file.
    const bool isClosed = file && SDL_RWclose(file) == 0;
    // Checked only now, so that the file is closed even when encoding failed.
    ensureSdl(isEncoded && isClosed, "write " + path.string());
}

struct Renderer::Backend {
    Backend(SDL_Window& target, Display& source) : window(target), display(source) {}

    SDL_Point windowPixels() const {
        SDL_Point pixels{};
        SDL_GL_GetDrawableSize(&window, &pixels.x, &pixels.y);
        return pixels;
    }

    void paint() {
        display.draw(list);
        painter.paint(list.requests(), Viewport(display.screen().visible, windowPixels()));
        // Set after painting, because painting is what uploads textures.
        display.setTextureBytes(painter.textureBytes());
    }

    SDL_Window& window;
    Display& display;
    // The order of these members matters: the GPU renderer needs the window, and the painter needs
    // the GPU renderer. Destruction runs the other way, so the painter goes while its renderer
    // still exists.
    SdlPointer<SDL_Renderer> gpu = startGpu(window);
    Painter painter{*gpu};
    DrawList list;
};

Renderer::Renderer(SDL_Window& window, Display& display)
    : backend_(std::make_unique<Backend>(window, display)) {}

Renderer::~Renderer() {
    // The display outlives the renderer and would otherwise go on counting textures that are gone.
    backend_->display.setTextureBytes(0);
}

void Renderer::draw() {
    backend_->paint();
    SDL_RenderPresent(backend_->gpu.get());
}

Snapshot Renderer::capture() {
    // Read back without presenting, since SDL does not promise the contents of the back buffer
    // after a present.
    backend_->paint();
    const auto [width, height] = backend_->windowPixels();
    Snapshot snapshot{width, height};
    snapshot.rgb.resize(offsetOf(snapshot, 0, height));
    ensureSdl(SDL_RenderReadPixels(backend_->gpu.get(), nullptr, SDL_PIXELFORMAT_RGB24,
                                   snapshot.rgb.data(), width * kSnapshotBytesPerPixel) == 0,
              "read the screen");
    return snapshot;
}

// Mouse events use window coordinates, not pixels, so the viewport is built from the window's
// size. On a display of double density, a window of 1136 by 640 has 2272 by 1280 pixels; its
// centre is (568, 320) here, which a viewport in pixels would take for a point a quarter of the
// way in. When the mapping has no inverse, the result is the origin.
Vec2 Renderer::windowToContent(Vec2 point) const {
    SDL_Point size{};
    SDL_GetWindowSize(&backend_->window, &size.x, &size.y);
    const Viewport viewport(backend_->display.screen().visible, size);
    return viewport.toPixels.unapply(point).value_or(Vec2{});
}

Renderer::Statistics Renderer::statistics() const {
    return {.batches = backend_->painter.batchesSent(), .uploads = backend_->painter.uploads()};
}

class OffscreenRenderer::HiddenWindow {
public:
    explicit HiddenWindow(Size pixels)
        : window_(SDL_CreateWindow("", 0, 0, static_cast<int>(std::lround(pixels.width)),
                                   static_cast<int>(std::lround(pixels.height)),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)) {
        ensureSdl(window_ != nullptr, "draw with OpenGL");
    }

    SDL_Window& handle() const { return *window_; }

private:
    struct OffscreenVideo {
        OffscreenVideo() {
            // The override priority is needed to win over an SDL_VIDEODRIVER in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Nobody reads SDL's events here, so a signal turned into one would be lost.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
            // Both hints are reset before the check can throw, so they do not affect a later start
            // of SDL's video, even after a failure.
            SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
            ensureSdl(started, "draw without a display");
        }
        OffscreenVideo(const OffscreenVideo&) = delete;
        OffscreenVideo& operator=(const OffscreenVideo&) = delete;
        ~OffscreenVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    // Declared before the window, so that video starts before the window is created and stops
    // after it is destroyed.
    OffscreenVideo video_;
    SdlPointer<SDL_Window> window_;
};

OffscreenRenderer::OffscreenRenderer(Display& display)
    : OffscreenRenderer(display, display.screen().pixels) {}

// The window is declared before the renderer in the class, so its handle exists by the time the
// renderer asks for it.
OffscreenRenderer::OffscreenRenderer(Display& display, Size pixels)
    : window_(std::make_unique<HiddenWindow>(pixels)), renderer_(window_->handle(), display) {}

// Defined here because HiddenWindow is an incomplete type in the header, and unique_ptr needs the
// whole type to delete it.
OffscreenRenderer::~OffscreenRenderer() = default;

} // namespace engine

#ifdef __SANITIZE_ADDRESS__
/// Keeps the OpenGL driver loaded to the end. Once it is unloaded, the leak checker would report
/// all that its globals still hold.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// The sanitizer guesses where the driver's thread-local storage lies, and now and then guesses so
/// badly that the leak checker crashes on it.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
