#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Directory {
    Resources, ///< What ships with the program; read-only.
    Documents, ///< What the player must not lose.
    Temporary, ///< What can be fetched or made again.
};

/// The application's three directories.
class Files {
public:
    struct Locations {
        std::filesystem::path resources;
        std::filesystem::path documents;
        std::filesystem::path temporary;
    };

    /// Creates the two writable directories where they are missing.
    explicit Files(Locations locations);

    const std::filesystem::path& directory(Directory base) const;
    /// Throws when `name` is absolute or leads out of `base`.
    std::filesystem::path path(std::string_view name, Directory base) const;
    bool exists(std::string_view name, Directory base) const;

private:
    Locations locations_;
};

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes beside the old file, flushes to disk and renames, so that a kill at any moment leaves
/// the old content or the new. On failure the old file is untouched.
[[nodiscard]] bool replaceFile(const std::filesystem::path& path, std::string_view content);

[[nodiscard]] bool appendToFile(const std::filesystem::path& path, std::string_view content);

/// Renames a damaged file to a name that no file has yet and returns that, or nothing on failure.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path);

} // namespace engine
