#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Console;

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

    /// Creates the two writable directories where they are missing. Whatever stands where the
    /// temporary one should be is moved aside, with a line on `console`: all in it can be made
    /// again.
    Files(Locations locations, Console& console);

    const std::filesystem::path& directory(Directory base) const;
    /// Throws when `name` is absolute or leads out of `base`.
    std::filesystem::path path(std::string_view name, Directory base) const;
    bool exists(std::string_view name, Directory base) const;

private:
    Locations locations_;
};

/// The most that the program reads of any one file. Its own files are far smaller: a larger one
/// is damaged, or is no file of the program's.
inline constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{16} << 20;

/// A whole file, or why it could not be read.
struct FileContent {
    enum class Fault { None, Missing, NotRegular, TooLarge, Unreadable };

    Fault fault = Fault::None;
    std::string text; ///< Empty unless `fault` is `None`.
};

/// Reads only a regular file of at most `kMaxFileBytes`, and never waits: a pipe or a device under
/// the name, or a link to one, is refused before anything is read from it.
FileContent readRegularFile(const std::filesystem::path& path);

/// As "is not a regular file", to follow the file's name in a message.
std::string describe(FileContent::Fault fault);

/// The whole file as `readRegularFile` gives it, or nothing.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes beside the old file, flushes to disk and renames, so that a kill at any moment leaves
/// the old content or the new. On failure the old file is untouched.
[[nodiscard]] bool replaceFile(const std::filesystem::path& path, std::string_view content);

/// Why content could not be added to a file.
enum class AppendFault { None, NotRegular, Unwritable };

/// Adds to a regular file, made where none is, and never waits: a pipe or a device under the name,
/// or a link to one, is refused before anything is written to it.
[[nodiscard]] AppendFault appendToFile(const std::filesystem::path& path, std::string_view content);

/// Renames a damaged file to a name that no file has yet and returns that, or nothing on failure.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path);

} // namespace engine
