#pragma once

#include "sound/Signal.hpp"

#include <filesystem>

namespace bake::sound {

/// The file decodes to exactly as many samples as it was given, so a loop has no gap.
/// Throws `std::runtime_error` if it cannot be written.
void writeMp3(const std::filesystem::path& file, const Stereo& sound);

} // namespace bake::sound
