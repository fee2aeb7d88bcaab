#pragma once

#include <filesystem>

namespace bake {

/// Synthesises every recipe `NAME.json` of `recipeDir` into `NAME.mp3` in `outDir`, which is
/// created if need be. The same recipes give the same bytes. Throws `SourceError`.
void bakeSounds(const std::filesystem::path& recipeDir, const std::filesystem::path& outDir);

} // namespace bake
