/*
 * Draws a backdrop afresh in its first three frames and from the fourth as one quad from a
 * window-sized copy. A different request drops that copy and restarts the count. So does a window
 * size that no longer matches the copy.
 */
#include "engine/desktop/drawing/BackdropCache.hpp"

#include "engine/desktop/drawing/Batch.hpp"

namespace engine {
namespace {

/// A backdrop that only halts for a moment is not worth a copy.
constexpr int kFramesBeforeCopy = 3;

} // namespace

void BackdropCache::show(const PictureRequest& backdrop, SDL_Point window,
                         const std::function<void()>& paint) {
    const Size size{static_cast<double>(window.x), static_cast<double>(window.y)};
    if (shown_ != backdrop || (copy_.get() && copy_.size() != size)) {
        release();
        shown_ = backdrop;
    }
    if (!copy_.get()) {
        if (++framesStill_ <= kFramesBeforeCopy) {
            paint();
            return;
        }
        makeCopy(window, paint);
    }
    batch_.use(&copy_, SDL_BLENDMODE_NONE);
    batch_.addQuad(Bounds::fromCorner({}, size), {}, kWhite);
}

void BackdropCache::release() {
    shown_.reset();
    framesStill_ = 0;
    copy_ = {};
}

void BackdropCache::makeCopy(SDL_Point window, const std::function<void()>& paint) {
    copy_ = Texture::target(gpu_, window.x, window.y);
    SDL_SetRenderTarget(&gpu_, copy_.get());
    paint();
    // The backdrop's triangles must go out while the copy is still the target, or they would land
    // in the window.
    batch_.flush();
    SDL_SetRenderTarget(&gpu_, nullptr);
}

} // namespace engine
