#pragma once

#include "image/Render.hpp"

#include <filesystem>
#include <span>

namespace bake {

/// Packs one variant of a sheet and writes `<base><suffix>.png` and its catalogue beside it.
void writeSheet(const std::filesystem::path& base, std::span<const Frame> frames,
                const Variant& variant);

} // namespace bake
