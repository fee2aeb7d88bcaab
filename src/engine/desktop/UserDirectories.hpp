#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// An application's folders under the user's XDG base directories.
struct UserDirectories {
    /// Throws when the environment names neither a base directory nor a home.
    explicit UserDirectories(std::string_view applicationName);

    std::filesystem::path data;
    std::filesystem::path cache;
    std::filesystem::path config;
};

} // namespace engine
