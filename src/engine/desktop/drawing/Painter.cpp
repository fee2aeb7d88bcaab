/*
 * Turns a frame's requests into triangles in one shared batch. A frame first sets the transform,
 * drops the textures of vanished pictures and opens the base stencil level. It then settles the
 * background, and sends the remaining requests by type to the paint overloads. The stencils and
 * the backdrop cache fill the same batch, so things are drawn in the order of the requests.
 */
#include "engine/desktop/drawing/Painter.hpp"

#include "engine/desktop/drawing/RectMesh.hpp"

#include <algorithm>
#include <cmath>
#include <variant>

namespace engine {
namespace {

/// Whether `area` holds the centre of every pixel.
bool coversWindow(const Bounds& area, SDL_Point window) {
    // The outermost pixel centres lie half a pixel inside the window, so an area that starts at
    // 0.2 instead of 0 still passes.
    constexpr double kSlack = 0.25;
    return area.contains({kSlack, kSlack}) && area.contains({window.x - kSlack, window.y - kSlack});
}

/// A texture that is shown at its own size is sharpest on whole pixels.
Transform snappedToPixels(Transform toPixels) {
    constexpr double kTolerance = 1e-3;
    if (toPixels.keepsAxes() && std::abs(toPixels.xAxis.length() - 1) < kTolerance) {
        toPixels.origin = {std::round(toPixels.origin.x), std::round(toPixels.origin.y)};
    }
    return toPixels;
}

} // namespace

// A screen of 1000 by 500 units in a window of 1600 by 900 pixels gets min(1.6, 1.8) = 1.6 pixels
// per unit, which leaves 50 pixels free above and below. The members are initialised in the order
// of their declaration, and the later ones need the earlier.
Viewport::Viewport(const Bounds& visible, SDL_Point windowPixels)
    : window(windowPixels),
      pixelsPerUnit(std::min(window.x / visible.width(), window.y / visible.height())),
      toPixels(Transform::placing({window.x / 2.0, window.y / 2.0}, turnOf(0),
                                  {pixelsPerUnit, pixelsPerUnit}, visible.center())),
      area(toPixels.apply(visible)) {}

void Painter::paint(std::span<const DrawRequest> requests, const Viewport& viewport) {
    // Comes first because findBackdrop and the paint overloads read it.
    toPixels_ = viewport.toPixels;
    pictures_.releaseUnused();
    masks_.releaseUnused();
    texts_.beginFrame(viewport.pixelsPerUnit);
    stencils_.beginFrame(viewport.window, viewport.area);

    for (const DrawRequest& request : requests.subspan(paintBackground(requests, viewport))) {
        std::visit([this](const auto& specific) { paint(specific); }, request);
    }
    batch_.flush();
}

std::size_t Painter::textureBytes() const {
    return pictures_.bytes() + masks_.bytes() + texts_.bytes() + stencils_.bytes() +
           backdrop_.bytes();
}

std::size_t Painter::paintBackground(std::span<const DrawRequest> requests,
                                     const Viewport& viewport) {
    const auto index = findBackdrop(requests, viewport.window);
    // Where the screen leaves bars, even a picture that reaches over them is clipped to the
    // screen, so the window is cleared to black and the picture is painted like any other request.
    if (!index || !coversWindow(viewport.area, viewport.window)) {
        backdrop_.release();
        clear();
        return index.value_or(0);
    }
    const auto& backdrop = std::get<PictureRequest>(requests[*index]);
    backdrop_.show(backdrop, viewport.window, [&] { paint(backdrop); });
    return *index + 1;
}

std::optional<std::size_t> Painter::findBackdrop(std::span<const DrawRequest> requests,
                                                 SDL_Point window) {
    int stencilDepth = 0;
    for (std::size_t index = requests.size(); index-- > 0;) {
        const DrawRequest& request = requests[index];
        // Going backwards, EndStencil enters a stencil and BeginStencil leaves it. A picture at
        // any other depth than 0 is confined to an opening and cannot hide the whole window.
        stencilDepth += std::holds_alternative<EndStencil>(request) ? 1 : 0;
        stencilDepth -= std::holds_alternative<BeginStencil>(request) ? 1 : 0;
        const auto* picture = std::get_if<PictureRequest>(&request);
        // isOpaque comes last because it may have to decode the picture.
        if (picture && stencilDepth == 0 && picture->quad.toContent.keepsAxes() &&
            coversWindow(toPixels_.apply(picture->quad.bounds()), window) && isOpaque(*picture)) {
            return index;
        }
    }
    return std::nullopt;
}

bool Painter::isOpaque(const PictureRequest& request) {
    // A picture that failed to decode has isOpaque false, so it is not taken for a backdrop.
    return request.tint.a >= Color::kMax && pictures_.get(request.picture).isOpaque;
}

void Painter::clear() {
    SDL_SetRenderDrawColor(&gpu_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&gpu_);
}

void Painter::paint(const PictureRequest& request) {
    // Fetched before the stencil is checked, so a hidden picture is loaded as well.
    const Texture& texture = pictures_.get(request.picture).texture;
    if (stencils_.isShut() || !texture.get()) {
        return;
    }
    const Size pixels = request.picture->pixels;
    batch_.use(&texture, isOpaque(request) ? SDL_BLENDMODE_NONE : blendOver());
    // The source is in the picture's own pixels: 50 to 100 of a width of 200 becomes 0.25 to 0.5.
    batch_.addQuad(request.quad.box, toPixels_ * request.quad.toContent, request.tint,
                   Transform::scaling({1 / pixels.width, 1 / pixels.height}).apply(request.source));
}

void Painter::paint(const RectRequest& request) {
    if (!stencils_.isShut()) {
        addRectMesh(batch_, request, toPixels_);
    }
}

void Painter::paint(const TextRequest& request) {
    const Transform& toContent = request.quad.toContent;
    // Under uneven scaling the larger axis decides the resolution that is asked for.
    const double scale = std::max(toContent.xAxis.length(), toContent.yAxis.length());
    const TextTextures::Entry& raster = texts_.get(*request.text, scale);
    if (stencils_.isShut() || !raster.texture.get()) {
        return;
    }
    // A raster with 2 pixels per unit is shrunk by half here; a viewport of 2 pixels per unit then
    // shows it at its own size, and it can be snapped.
    const double unitsPerPixel = 1 / raster.pixelsPerUnit;
    const Transform toPixels =
        toPixels_ * toContent * Transform::scaling({unitsPerPixel, unitsPerPixel});
    batch_.use(&raster.texture, blendOver());
    batch_.addQuad(Bounds::fromCorner(raster.topLeft, raster.texture.size()),
                   snappedToPixels(toPixels), request.color);
}

void Painter::paint(const PreloadRequest& request) {
    pictures_.get(request.picture);
}

void Painter::paint(const BeginStencil& request) {
    // The mask's address holds until the matching pop: std::map does not move its entries when
    // others are added, and releaseUnused runs before any request is painted.
    stencils_.push({.box = request.quad.box,
                    .toPixels = toPixels_ * request.quad.toContent,
                    .mask = request.mask ? &masks_.get(request.mask).texture : nullptr});
}

void Painter::paint(const EndStencil& /*request*/) {
    stencils_.pop();
}

} // namespace engine
