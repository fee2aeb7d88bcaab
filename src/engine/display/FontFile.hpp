#pragma once

#include <SDL_ttf.h>

#include <filesystem>

namespace engine {

/// An open font file, which keeps SDL_ttf running while it lives.
class FontFile {
public:
    /// Throws when the file is missing or is no font.
    FontFile(const std::filesystem::path& path, int pixelsPerEm);
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    ~FontFile();

    TTF_Font* get() const { return font_; }

private:
    TTF_Font* font_ = nullptr;
};

} // namespace engine
