#pragma once

#include "engine/desktop/drawing/Gpu.hpp"
#include "engine/display/Picture.hpp"

#include <cstddef>
#include <map>
#include <memory>

namespace engine {

/// Decodes each picture when it is first drawn, and keeps its texture while the picture lives.
class PictureTextures {
public:
    enum class Use {
        Colors,
        Mask, ///< Brightness becomes alpha.
    };

    struct Entry {
        Texture texture;
        bool isOpaque = false;
    };

    PictureTextures(SDL_Renderer& gpu, Use use) : gpu_(gpu), use_(use) {}

    /// Throws when a resource cannot be decoded; any other damaged picture has an empty texture.
    const Entry& get(const std::shared_ptr<const Picture>& picture);
    void releaseUnused();

    std::size_t bytes() const;
    std::size_t uploads() const { return uploads_; }

private:
    Entry load(const Picture& picture);

    SDL_Renderer& gpu_;
    Use use_;
    std::map<std::weak_ptr<const Picture>, Entry, std::owner_less<>> entries_;
    std::size_t uploads_ = 0;
};

} // namespace engine
