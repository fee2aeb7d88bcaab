#pragma once

#include "image/Sources.hpp"

#include <filesystem>

namespace bake {

/// Reads every *.art.json below `artDir` (art/README.md has the format). Throws `SourceError`.
Sources readSources(const std::filesystem::path& artDir);

} // namespace bake
