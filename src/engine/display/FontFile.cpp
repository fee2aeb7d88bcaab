/*
 * Pairs each successful start of SDL_ttf with one shutdown, and closes the font before that.
 */
#include "engine/display/FontFile.hpp"

#include "engine/core/Error.hpp"

#include <fmt/format.h>

namespace engine {

FontFile::FontFile(const std::filesystem::path& path, int pixelsPerEm) {
    ensure(TTF_Init() == 0, "the font library cannot start");
    font_ = TTF_OpenFont(path.c_str(), pixelsPerEm);
    if (!font_) {
        // The destructor does not run when the constructor throws, so the start is undone here.
        TTF_Quit();
        throw Error(fmt::format("the font \"{}\" is missing or unreadable", path.string()));
    }
}

FontFile::~FontFile() {
    TTF_CloseFont(font_);
    TTF_Quit();
}

} // namespace engine
