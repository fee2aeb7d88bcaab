/*
 * Loads pictures into premultiplied textures on first request and keeps them by picture. Loading
 * decodes to RGBA bytes, for masks moves brightness into alpha, then premultiplies and uploads. A
 * later request finds the stored entry, until releaseUnused sees that the picture has gone.
 */
#include "engine/desktop/drawing/PictureTextures.hpp"

#include <SDL_image.h>

#include <span>

namespace engine {
namespace {

constexpr unsigned kFull = SDL_ALPHA_OPAQUE;

SdlPointer<SDL_Surface> decode(const Picture& picture) {
    SDL_RWops* const input =
        picture.path.empty()
            ? SDL_RWFromConstMem(picture.bytes.data(), static_cast<int>(picture.bytes.size()))
            : SDL_RWFromFile(picture.path.c_str(), "rb");
    // SDL_TRUE makes IMG_Load_RW close the input, even when decoding fails.
    SdlPointer<SDL_Surface> surface(input ? IMG_Load_RW(input, SDL_TRUE) : nullptr);
    // The pixel loops and the upload rely on this byte order; a failed conversion leaves the
    // surface null, like a failed decode.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    return surface;
}

/// Rows of four-byte pixels have no padding.
std::span<SDL_Color> pixelsOf(SDL_Surface& surface) {
    return {static_cast<SDL_Color*>(surface.pixels),
            static_cast<std::size_t>(surface.w) * static_cast<std::size_t>(surface.h)};
}

Uint8 multiply(unsigned a, unsigned b) {
    // Adding half the divisor rounds to the nearest: 100 and 129 give (12900 + 127) / 255 = 51,
    // where plain division would give 50.
    return static_cast<Uint8>((a * b + kFull / 2) / kFull);
}

/// Tells whether every pixel is opaque.
bool premultiply(std::span<SDL_Color> pixels) {
    bool isOpaque = true;
    for (SDL_Color& pixel : pixels) {
        if (pixel.a == kFull) {
            continue;
        }
        isOpaque = false;
        pixel = pixel.a == 0 ? SDL_Color{}
                             : SDL_Color{multiply(pixel.r, pixel.a), multiply(pixel.g, pixel.a),
                                         multiply(pixel.b, pixel.a), pixel.a};
    }
    return isOpaque;
}

void turnBrightnessIntoAlpha(std::span<SDL_Color> pixels) {
    for (SDL_Color& pixel : pixels) {
        // Opaque 90, 120, 150 gets alpha 120. This has to precede premultiplying, which would
        // darken the colours and so count the old alpha twice.
        pixel.a = multiply((pixel.r + pixel.g + pixel.b) / 3U, pixel.a);
    }
}

} // namespace

const PictureTextures::Entry& PictureTextures::get(const std::shared_ptr<const Picture>& picture) {
    // Keys are compared by owner, not by address, so a new picture at a reused address does not
    // find the old one's texture.
    const auto known = entries_.find(picture);
    return (known != entries_.end() ? known : entries_.emplace(picture, load(*picture)).first)
        ->second;
}

PictureTextures::Entry PictureTextures::load(const Picture& picture) {
    const auto surface = decode(picture);
    if (!surface) {
        // Throws for a picture with a path. One from memory gets an empty entry, which is stored,
        // so it is not decoded again on the next request.
        ensureSdl(picture.path.empty(), "decode the image \"" + picture.name + '"');
        return {};
    }
    if (use_ == Use::Mask) {
        turnBrightnessIntoAlpha(pixelsOf(*surface));
    }
    const bool isOpaque = premultiply(pixelsOf(*surface));
    ++uploads_;
    return {Texture::upload(gpu_, *surface), isOpaque};
}

void PictureTextures::releaseUnused() {
    std::erase_if(entries_, [](const auto& entry) { return entry.first.expired(); });
}

std::size_t PictureTextures::bytes() const {
    std::size_t total = 0;
    for (const auto& [picture, entry] : entries_) {
        total += entry.texture.bytes();
    }
    return total;
}

} // namespace engine
