#pragma once

#include "engine/core/Color.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/desktop/drawing/Gpu.hpp"
#include "engine/display/Transform.hpp"

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

/// Clockwise from the top left.
std::array<Vec2, 4> cornersOf(const Bounds& box);

/// Gathers triangles for as long as the texture and the blending stay the same, and sends them to
/// the GPU in one call.
class Batch {
public:
    explicit Batch(SDL_Renderer& gpu) : gpu_(gpu) {}

    /// For what is added from now on; without a texture, triangles are plain colour.
    void use(const Texture* texture, SDL_BlendMode blending);

    /// `pixel` is on the target, `source` runs from 0 to 1 over the texture. Returns the vertex's
    /// index; those of consecutive vertices are consecutive.
    int addVertex(Vec2 pixel, Color color, Vec2 source = {});
    void addTriangle(int a, int b, int c);
    /// Fills the convex polygon of the vertices from `first` to the newest.
    void addFan(int first);
    /// Stretches the `source` part of the texture over `box`.
    void addQuad(const Bounds& box, const Transform& toPixels, Color color,
                 const Bounds& source = {0, 0, 1, 1});
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    /// Call it before any change to the GPU's target or clip.
    void flush();
    std::size_t batchesSent() const { return batchesSent_; }

private:
    SDL_Renderer& gpu_;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blending_ = SDL_BLENDMODE_NONE;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::size_t batchesSent_ = 0;
};

} // namespace engine
