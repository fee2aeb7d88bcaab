#pragma once

#include "engine/desktop/drawing/Gpu.hpp"
#include "engine/display/DrawList.hpp"

#include <cstddef>
#include <functional>
#include <optional>

namespace engine {

class Batch;

/// Keeps a backdrop that stands still, ready scaled to the window. Without a graphics card,
/// copying it pixel for pixel costs far less than filtering it again in every frame.
class BackdropCache {
public:
    BackdropCache(SDL_Renderer& gpu, Batch& batch) : gpu_(gpu), batch_(batch) {}

    /// Fills the window with `backdrop`, which `paint` adds to the batch. Call it before anything
    /// else is drawn, and without a clip.
    void show(const PictureRequest& backdrop, SDL_Point window, const std::function<void()>& paint);
    void release();

    std::size_t bytes() const { return copy_.bytes(); }

private:
    void makeCopy(SDL_Point window, const std::function<void()>& paint);

    SDL_Renderer& gpu_;
    Batch& batch_;
    std::optional<PictureRequest> shown_;
    int framesStill_ = 0;
    Texture copy_;
};

} // namespace engine
