/*
 * Reads and writes JSON tables while protecting files whose content could not be used. A faulty
 * file is moved aside at once; if that fails, its path goes into `damaged_`, and `write` refuses
 * that path until the file is gone or can be moved. The guard lives in memory, so it covers only
 * paths that this object has read or was told to set aside.
 */
#include "zellibrary/storage/ZelTableToFile.hpp"

#include "zellibrary/core/Diagnostics.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zel {
namespace {

constexpr std::string_view kModule = "ZelTableToFile";

constexpr std::string_view kDamaged = "is damaged";

bool isMissing(const std::filesystem::path& path) {
    std::error_code ignored;
    // The overload with an error code does not throw. A status that cannot be determined is not
    // `not_found`, so the file counts as present and stays guarded.
    return std::filesystem::status(path, ignored).type() == std::filesystem::file_type::not_found;
}

bool hasShape(const engine::Json& table, ZelTableToFile::Shape shape) {
    using Shape = ZelTableToFile::Shape;
    return (table.is_object() && shape != Shape::Array) ||
           (table.is_array() && shape != Shape::Object);
}

} // namespace

bool ZelTableToFile::write(const engine::Json& table, std::string_view fileName,
                           engine::Directory directory) {
    if (table.is_null()) {
        fail(kModule, "write", "table to write is nil!");
    }
    const auto path = files_.path(fileName, directory);
    // The tests run in this order so that a move is attempted only for a guarded file that still
    // exists. An unguarded path goes straight to the replacement.
    const bool isFree = !damaged_.contains(path) || isMissing(path) || tryMoveAside(path, kDamaged);
    if (isFree && engine::replaceFile(path, engine::toJsonText(table))) {
        // The guard is lifted only after a successful write. If the move worked but the write
        // failed, the next attempt finds the file missing and goes ahead.
        damaged_.erase(path);
        return true;
    }
    warn(console_, kModule, "write", fmt::format("File {} could not be written.", path.string()));
    return false;
}

std::optional<engine::Json> ZelTableToFile::read(std::string_view fileName,
                                                 engine::Directory directory, Shape shape) {
    using Fault = engine::FileContent::Fault;
    const auto path = files_.path(fileName, directory);
    const auto content = engine::readRegularFile(path);
    if (content.fault == Fault::Missing) {
        warn(console_, kModule, "read", fmt::format("File {} does not exist.", path.string()));
        return std::nullopt;
    }
    // Unreadable content and text that does not parse both end up as no table, and share the path
    // below with a table of the wrong shape.
    auto table = content.fault == Fault::None ? engine::parseJson(content.text) : std::nullopt;
    if (table && hasShape(*table, shape)) {
        return table;
    }
    setAsideOrGuard(path, content.fault == Fault::None ? std::string(kDamaged)
                                                       : engine::describe(content.fault));
    return std::nullopt;
}

void ZelTableToFile::setAside(std::string_view fileName, engine::Directory directory) {
    setAsideOrGuard(files_.path(fileName, directory), kDamaged);
}

void ZelTableToFile::setAsideOrGuard(const std::filesystem::path& path, std::string_view fault) {
    if (!tryMoveAside(path, fault)) {
        // Remembered so that a later `write` tries the move again before it replaces anything.
        damaged_.insert(path);
    }
}

bool ZelTableToFile::tryMoveAside(const std::filesystem::path& path, std::string_view fault) {
    const auto newPath = engine::moveAside(path);
    const std::string outcome = newPath ? "was moved to " + newPath->string() : "is left as it is";
    warn(console_, kModule, "read",
         fmt::format("File {} {} and {}.", path.string(), fault, outcome));
    return newPath.has_value();
}

} // namespace zel
