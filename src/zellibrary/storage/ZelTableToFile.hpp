#pragma once

#include "engine/core/Files.hpp"
#include "engine/core/Json.hpp"

#include <filesystem>
#include <optional>
#include <set>
#include <string_view>

namespace engine {
class Console;
}

namespace zel {

/// Keeps tables as JSON files, and loses none: a write is all or nothing, and a file that cannot
/// be understood is moved aside, never overwritten.
class ZelTableToFile {
public:
    enum class Shape { ObjectOrArray, Object, Array };

    static constexpr std::string_view kDefaultFile = "data.txt";

    ZelTableToFile(const engine::Files& files, engine::Console& console)
        : files_(files), console_(console) {}

    /// On failure prints a warning, leaves the old file as it was and returns false.
    bool write(const engine::Json& table, std::string_view fileName = kDefaultFile,
               engine::Directory directory = engine::Directory::Documents);

    /// Nothing, after a warning, for a file that is missing, damaged or of another shape, and for
    /// anything under the name that `engine::readRegularFile` refuses.
    std::optional<engine::Json> read(std::string_view fileName = kDefaultFile,
                                     engine::Directory directory = engine::Directory::Documents,
                                     Shape shape = Shape::ObjectOrArray);

    /// For a file that was read but holds values that no honest file can: moves it aside with a
    /// warning, as `read` does a damaged one, so that the next write starts a new file.
    void setAside(std::string_view fileName,
                  engine::Directory directory = engine::Directory::Documents);

private:
    /// When the file cannot be moved, it is never overwritten either.
    void setAsideOrGuard(const std::filesystem::path& path, std::string_view fault);
    bool tryMoveAside(const std::filesystem::path& path, std::string_view fault);

    const engine::Files& files_;
    engine::Console& console_;
    /// Damaged files that could not be moved yet, and so must not be written.
    std::set<std::filesystem::path> damaged_;
};

} // namespace zel
