#pragma once

#include "image/Bitmap.hpp"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>

namespace bake {

/// Writes a JPEG if the name ends in ".jpg", else a PNG with straight alpha. Makes the folder.
void writeImage(const std::filesystem::path& file, const Bitmap& bitmap);

/// Makes the folder if it is missing.
void writeJson(const std::filesystem::path& file, const nlohmann::ordered_json& document);

} // namespace bake
