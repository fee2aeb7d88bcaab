#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/desktop/drawing/Gpu.hpp"
#include "engine/desktop/drawing/TextRasteriser.hpp"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace engine {

/// One texture for each text that has been drawn, made again only when the text changes or is shown
/// much larger than before.
class TextTextures {
public:
    struct Entry {
        Texture texture;
        Vec2 topLeft; ///< In the texture's pixels, from the origin of the text's layout.
        double pixelsPerUnit = 0;
        std::uint64_t revision = 0;
        Lifetime::Watch owner;
    };

    explicit TextTextures(SDL_Renderer& gpu) : gpu_(gpu) {}

    /// Before each frame: releases the textures of removed texts, or all when the density changed.
    void beginFrame(double screenPixelsPerUnit);
    /// `scale` is that of the text on screen.
    const Entry& get(const Text& text, double scale);

    std::size_t bytes() const;
    std::size_t uploads() const { return uploads_; }

private:
    double densityFor(const Text& text, double scale) const;

    SDL_Renderer& gpu_;
    TextRasteriser rasteriser_;
    double screenPixelsPerUnit_ = 1;
    std::unordered_map<const Text*, Entry> entries_;
    std::size_t uploads_ = 0;
};

} // namespace engine
