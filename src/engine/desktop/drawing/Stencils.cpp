/*
 * Confines drawing to nested openings. An upright opening without a mask is just a scissor; a
 * slanted or masked one is drawn into a transparent layer of the window's size, which pop masks
 * and lays over the level outside. The stack of levels holds the scissor and the number of layers
 * in use, and its top decides SDL's target and clip. Whenever these change, the batch has to be
 * flushed first, and each push needs its pop.
 */
#include "engine/desktop/drawing/Stencils.hpp"

#include "engine/core/Color.hpp"
#include "engine/desktop/drawing/Batch.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The pixels of `within` whose centres lie in `area`.
SDL_Rect pixelsIn(const Bounds& area, const SDL_Rect& within) {
    const auto edge = [](double position, int start, int length) {
        // An edge at 10.4 rounds to 10 and keeps pixel 10, whose centre is 10.5; one at 10.6
        // leaves it out. The clamp makes an area outside come out with no width or height.
        return static_cast<int>(std::lround(std::clamp<double>(position, start, start + length)));
    };
    const int left = edge(area.left, within.x, within.w);
    const int top = edge(area.top, within.y, within.h);
    return {left, top, edge(area.right, within.x, within.w) - left,
            edge(area.bottom, within.y, within.h) - top};
}

using Polygon = std::vector<Vec2>;

/// The part of a convex polygon that lies at least `limit` along `direction`.
Polygon cut(const Polygon& polygon, Vec2 direction, double limit) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const double fromDepth = from.dot(direction) - limit;
        const double toDepth = to.dot(direction) - limit;
        if (fromDepth >= 0) {
            kept.push_back(from);
        }
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // With depths 3 and -1 the crossing lies 3 / 4 of the way along. The signs differ
            // here, so the divisor is not zero.
            kept.push_back(from + (to - from) * (fromDepth / (fromDepth - toDepth)));
        }
    }
    return kept;
}

Polygon cutToFit(Polygon polygon, const SDL_Rect& area) {
    polygon = cut(polygon, {1, 0}, area.x);
    polygon = cut(polygon, {0, 1}, area.y);
    // For the far sides both direction and limit are negated: x at most 100 is the same as -x at
    // least -100.
    polygon = cut(polygon, {-1, 0}, -(area.x + area.w));
    return cut(polygon, {0, -1}, -(area.y + area.h));
}

} // namespace

void Stencils::beginFrame(SDL_Point window, const Bounds& area) {
    if (window.x != window_.x || window.y != window_.y) {
        window_ = window;
        // Layers have the window's size, so a resize makes them useless.
        layers_.clear();
    }
    levels_.assign(1, {.scissor = pixelsIn(area, {0, 0, window.x, window.y})});
    applyLevel();
}

void Stencils::push(const Opening& opening) {
    // What is pending belongs to the outer target and clip, and may still read a layer that is
    // about to be cleared and used again.
    batch_.flush();
    // A copy, because emplace_back may move the levels.
    const Level outer = levels_.back();
    Level& level = levels_.emplace_back(
        Level{pixelsIn(opening.toPixels.apply(opening.box), outer.scissor), outer.layerCount});
    if (isShut() || (!opening.mask && opening.toPixels.keepsAxes())) {
        applyLevel();
        return;
    }
    level.opening = opening;
    // Layers stay for later openings at the same depth, and a new one is made when the nesting
    // goes deeper than before.
    if (++level.layerCount > layers_.size()) {
        layers_.push_back(Texture::target(gpu_, window_.x, window_.y));
    }
    applyLevel();
    clearLayer();
}

void Stencils::pop() {
    const Level level = levels_.back();
    if (level.opening && level.opening->mask) {
        // The mask must reach the layer while that is still the target.
        applyMask(*level.opening);
    }
    batch_.flush();
    levels_.pop_back();
    applyLevel();
    if (level.opening) {
        // By now the outer level is the target, so the layer is drawn into it.
        layDown(level);
    }
}

void Stencils::applyLevel() {
    const Level& level = levels_.back();
    // The target is set before the clip, as SDL resets the clip when it switches to a texture.
    SDL_SetRenderTarget(&gpu_,
                        level.layerCount > 0 ? layers_[level.layerCount - 1].get() : nullptr);
    const bool isWhole = level.scissor.w == window_.x && level.scissor.h == window_.y;
    SDL_RenderSetClipRect(&gpu_, isWhole ? nullptr : &level.scissor);
}

void Stencils::clearLayer() {
    // Not SDL_RenderClear, which would ignore the scissor and clear all of it.
    SDL_SetRenderDrawBlendMode(&gpu_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&gpu_, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderFillRect(&gpu_, &levels_.back().scissor);
}

void Stencils::applyMask(const Opening& opening) {
    batch_.use(opening.mask, blendMask());
    // Pixels beyond this quad stay unmasked, but layDown does not copy them.
    batch_.addQuad(opening.box, opening.toPixels, kWhite);
}

// Only the opening's own shape is copied, which leaves out whatever was drawn beyond it.
void Stencils::layDown(const Level& level) {
    Polygon shape;
    for (const Vec2 corner : cornersOf(level.opening->box)) {
        shape.push_back(level.opening->toPixels.apply(corner));
    }
    batch_.use(&layers_[level.layerCount - 1], blendOver());
    const int first = batch_.vertexCount();
    // Outside its scissor the layer was not cleared and may hold pixels from an earlier opening.
    for (const Vec2 pixel : cutToFit(shape, level.scissor)) {
        // Layer and window match in size, so a point at 400 of 1600 pixels reads from 0.25 and
        // lands where it was drawn.
        batch_.addVertex(pixel, kWhite, {pixel.x / window_.x, pixel.y / window_.y});
    }
    batch_.addFan(first);
}

std::size_t Stencils::bytes() const {
    // The layers are equal in size, so the first stands for the rest.
    return layers_.empty() ? 0 : layers_.size() * layers_.front().bytes();
}

} // namespace engine
