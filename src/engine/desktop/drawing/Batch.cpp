/*
 * Collects vertices and index triples, and hands them to SDL when the texture or blending changes
 * or when a caller flushes. Shapes are built by adding vertices and then joining them by index. As
 * a flush empties both lists, indices are valid until the next one, so use() has to come before a
 * shape's first vertex.
 */
#include "engine/desktop/drawing/Batch.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

SDL_FPoint toPoint(Vec2 point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

// At half opacity every channel is halved, and so is kMax, which gives the alpha byte.
SDL_Color premultiplied(Color color) {
    const double opacity = std::clamp(color.a, 0.0, Color::kMax) / Color::kMax;
    const auto toByte = [&](double channel) {
        return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0, Color::kMax) * opacity));
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(Color::kMax)};
}

} // namespace

std::array<Vec2, 4> cornersOf(const Bounds& box) {
    return {{{box.left, box.top},
             {box.right, box.top},
             {box.right, box.bottom},
             {box.left, box.bottom}}};
}

void Batch::use(const Texture* texture, SDL_BlendMode blending) {
    // The bare SDL texture is kept, so it must stay alive until its triangles are flushed.
    SDL_Texture* const wanted = texture ? texture->get() : nullptr;
    if (wanted != texture_ || blending != blending_) {
        flush();
        texture_ = wanted;
        blending_ = blending;
    }
}

int Batch::addVertex(Vec2 pixel, Color color, Vec2 source) {
    // SDL drops a whole batch for one vertex beyond the texture.
    const Vec2 inTexture{std::clamp(source.x, 0.0, 1.0), std::clamp(source.y, 0.0, 1.0)};
    vertices_.push_back({toPoint(pixel), premultiplied(color), toPoint(inTexture)});
    return vertexCount() - 1;
}

void Batch::addTriangle(int a, int b, int c) {
    indices_.insert(indices_.end(), {a, b, c});
}

void Batch::addFan(int first) {
    // With first at 4 and eight vertices in all, this adds 4, 5, 6 and 4, 6, 7. Fewer than three
    // vertices add nothing.
    for (int last = first + 2; last < vertexCount(); ++last) {
        addTriangle(first, last - 1, last);
    }
}

void Batch::addQuad(const Bounds& box, const Transform& toPixels, Color color,
                    const Bounds& source) {
    const auto corners = cornersOf(box);
    const auto sources = cornersOf(source);
    const int first = vertexCount();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        addVertex(toPixels.apply(corners[i]), color, sources[i]);
    }
    addFan(first);
}

void Batch::flush() {
    if (!indices_.empty()) {
        if (texture_) {
            SDL_SetTextureBlendMode(texture_, blending_);
        } else {
            SDL_SetRenderDrawBlendMode(&gpu_, blending_);
        }
        SDL_RenderGeometry(&gpu_, texture_, vertices_.data(), vertexCount(), indices_.data(),
                           static_cast<int>(indices_.size()));
        ++batchesSent_;
    }
    // Vertices that no triangle used are dropped here too.
    vertices_.clear();
    indices_.clear();
}

} // namespace engine
