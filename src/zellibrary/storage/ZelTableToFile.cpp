#include "zellibrary/storage/ZelTableToFile.hpp"

#include "zellibrary/core/Diagnostics.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zel {
namespace {

constexpr std::string_view kModule = "ZelTableToFile";

bool isMissing(const std::filesystem::path& path) {
    std::error_code ignored;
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
    const bool isFree = !damaged_.contains(path) || isMissing(path) || setAside(path);
    if (isFree && engine::replaceFile(path, engine::toJsonText(table))) {
        damaged_.erase(path);
        return true;
    }
    warn(console_, kModule, "write", fmt::format("File {} could not be written.", path.string()));
    return false;
}

std::optional<engine::Json> ZelTableToFile::read(std::string_view fileName,
                                                 engine::Directory directory, Shape shape) {
    const auto path = files_.path(fileName, directory);
    if (isMissing(path)) {
        warn(console_, kModule, "read", fmt::format("File {} does not exist.", path.string()));
        return std::nullopt;
    }
    auto table = engine::parseJson(engine::readFile(path).value_or(""));
    if (table && hasShape(*table, shape)) {
        return table;
    }
    if (!setAside(path)) {
        damaged_.insert(path);
    }
    return std::nullopt;
}

bool ZelTableToFile::setAside(const std::filesystem::path& path) {
    const auto newPath = engine::moveAside(path);
    const std::string outcome = newPath ? "was moved to " + newPath->string() : "is left as it is";
    warn(console_, kModule, "read",
         fmt::format("File {} is damaged and {}.", path.string(), outcome));
    return newPath.has_value();
}

} // namespace zel
