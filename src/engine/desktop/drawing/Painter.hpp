#pragma once

#include "engine/desktop/drawing/BackdropCache.hpp"
#include "engine/desktop/drawing/Batch.hpp"
#include "engine/desktop/drawing/Gpu.hpp"
#include "engine/desktop/drawing/PictureTextures.hpp"
#include "engine/desktop/drawing/Stencils.hpp"
#include "engine/desktop/drawing/TextTextures.hpp"
#include "engine/display/DrawList.hpp"

#include <cstddef>
#include <optional>
#include <span>

namespace engine {

/// How the screen lies in a window: scaled uniformly to fit, and centred.
struct Viewport {
    Viewport(const Bounds& visible, SDL_Point windowPixels);

    SDL_Point window;
    double pixelsPerUnit;
    Transform toPixels;
    Bounds area; ///< The screen, in the window's pixels.
};

/// Carries out draw requests on the GPU, and owns the textures that they need.
class Painter {
public:
    explicit Painter(SDL_Renderer& gpu) : gpu_(gpu) {}

    void paint(std::span<const DrawRequest> requests, const Viewport& viewport);

    std::size_t textureBytes() const;
    std::size_t batchesSent() const { return batch_.batchesSent(); }
    std::size_t uploads() const {
        return pictures_.uploads() + masks_.uploads() + texts_.uploads();
    }

private:
    /// Gives every pixel of the window a colour, and tells how many requests that has dealt with.
    std::size_t paintBackground(std::span<const DrawRequest> requests, const Viewport& viewport);
    /// The last request that hides all of the window, and with it all requests before.
    std::optional<std::size_t> findBackdrop(std::span<const DrawRequest> requests,
                                            SDL_Point window);
    bool isOpaque(const PictureRequest& request);
    void clear();

    void paint(const PictureRequest& request);
    void paint(const RectRequest& request);
    void paint(const TextRequest& request);
    void paint(const PreloadRequest& request);
    void paint(const BeginStencil& request);
    void paint(const EndStencil& request);

    SDL_Renderer& gpu_;
    Transform toPixels_;
    Batch batch_{gpu_};
    BackdropCache backdrop_{gpu_, batch_};
    Stencils stencils_{gpu_, batch_};
    PictureTextures pictures_{gpu_, PictureTextures::Use::Colors};
    PictureTextures masks_{gpu_, PictureTextures::Use::Mask};
    TextTextures texts_{gpu_};
};

} // namespace engine
