/*
 * Wraps SDL textures and the two blend modes that suit premultiplied colours, and turns SDL
 * failures into exceptions. Both ways of making a texture pass through one constructor, which
 * checks the result and picks the filtering by access.
 */
#include "engine/desktop/drawing/Gpu.hpp"

#include "engine/core/Error.hpp"

#include <fmt/format.h>

namespace engine {
namespace {

SDL_BlendMode adding(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source,
                                      destination, SDL_BLENDOPERATION_ADD);
}

} // namespace

void ensureSdl(bool succeeded, std::string_view action) {
    if (!succeeded) {
        // SDL_GetError holds the latest failure, so check a call before making another one.
        throw Error(fmt::format("cannot {}: {}", action, SDL_GetError()));
    }
}

SDL_BlendMode blendOver() {
    // Gives source + destination * (1 - source alpha); the source is not multiplied by its alpha
    // again.
    return adding(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_BlendMode blendMask() {
    // The drawn colour counts for nothing: a mask alpha of one half halves both the colour and the
    // alpha below it, which keeps them premultiplied.
    return adding(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
}

Texture::Texture(SDL_Renderer& gpu, SDL_TextureAccess access, int width, int height)
    : texture_(SDL_CreateTexture(&gpu, SDL_PIXELFORMAT_RGBA32, access, width, height)),
      size_{static_cast<double>(width), static_cast<double>(height)} {
    ensureSdl(texture_ != nullptr, "make a texture");
    SDL_SetTextureScaleMode(get(), access == SDL_TEXTUREACCESS_TARGET ? SDL_ScaleModeNearest
                                                                      : SDL_ScaleModeLinear);
}

Texture Texture::upload(SDL_Renderer& gpu, const SDL_Surface& pixels) {
    Texture texture(gpu, SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h);
    ensureSdl(SDL_UpdateTexture(texture.get(), nullptr, pixels.pixels, pixels.pitch) == 0,
              "fill a texture");
    return texture;
}

Texture Texture::target(SDL_Renderer& gpu, int width, int height) {
    return {gpu, SDL_TEXTUREACCESS_TARGET, width, height};
}

std::size_t Texture::bytes() const {
    return static_cast<std::size_t>(size_.width * size_.height) * kBytesPerPixel;
}

} // namespace engine
