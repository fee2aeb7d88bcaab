#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/desktop/drawing/Gpu.hpp"
#include "engine/display/Transform.hpp"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

class Batch;

/// The clips and masks in force. An upright clip only narrows the GPU's scissor. Anything else has
/// its content drawn into a layer, which is masked and then laid over what was there.
class Stencils {
public:
    struct Opening {
        Bounds box;
        Transform toPixels;
        const Texture* mask = nullptr;
    };

    Stencils(SDL_Renderer& gpu, Batch& batch) : gpu_(gpu), batch_(batch) {}

    /// Confines drawing to `area` of a window of `window` pixels.
    void beginFrame(SDL_Point window, const Bounds& area);
    void push(const Opening& opening);
    void pop();
    /// Whether nothing that is drawn now could be seen.
    bool isShut() const { return SDL_RectEmpty(&levels_.back().scissor) == SDL_TRUE; }

    std::size_t bytes() const;

private:
    struct Level {
        SDL_Rect scissor{};
        std::size_t layerCount = 0;     ///< Drawing goes to the last; to the window without any.
        std::optional<Opening> opening; ///< Where this level has a layer of its own.
    };

    void applyLevel();
    void clearLayer();
    void applyMask(const Opening& opening);
    void layDown(const Level& level);

    SDL_Renderer& gpu_;
    Batch& batch_;
    SDL_Point window_{};
    std::vector<Level> levels_;
    std::vector<Texture> layers_; ///< Each as large as the window.
};

} // namespace engine
