#pragma once

#include "engine/core/Geometry.hpp"

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <string_view>

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Unless `succeeded`, throws "cannot <action>" with SDL's reason.
void ensureSdl(bool succeeded, std::string_view action);

/// Every texture and vertex colour has its alpha multiplied in, so that filtering leaves no fringe
/// and layers combine correctly. This draws such colours over what is there.
SDL_BlendMode blendOver();
/// Multiplies what is there by the alpha that is drawn.
SDL_BlendMode blendMask();

/// Pixels on the GPU. Empty by default.
class Texture {
public:
    static constexpr int kBytesPerPixel = 4;

    Texture() = default;
    /// Filtered linearly. `pixels` are `SDL_PIXELFORMAT_RGBA32`.
    static Texture upload(SDL_Renderer& gpu, const SDL_Surface& pixels);
    /// One that is drawn into, and then copied pixel for pixel.
    static Texture target(SDL_Renderer& gpu, int width, int height);

    SDL_Texture* get() const { return texture_.get(); }
    Size size() const { return size_; }
    std::size_t bytes() const;

private:
    Texture(SDL_Renderer& gpu, SDL_TextureAccess access, int width, int height);

    SdlPointer<SDL_Texture> texture_;
    Size size_;
};

} // namespace engine
