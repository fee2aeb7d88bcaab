#pragma once

#include "engine/core/Files.hpp"
#include "engine/core/Geometry.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// An image that is measured but not decoded. The renderer makes one texture of it when it is first
/// drawn, and keeps that for as long as the picture lives.
struct Picture {
    /// The most pixels, either way, of a picture that does not ship with the program.
    static constexpr int kMaxForeignSide = 4096;

    /// A PNG, JPEG or GIF file's content; null when it is none of these, or too large. If it turns
    /// out to be damaged, it shows nothing.
    static std::shared_ptr<const Picture> fromBytes(std::string name, std::string bytes);

    std::string name; ///< Without an art suffix.
    Size pixels;
    Size baseSize; ///< The pixels of the variant without a suffix.
    /// A resource is read from `path` when it is drawn; any other picture holds its `bytes`.
    std::filesystem::path path;
    std::string bytes;
};

/// `file` with `suffix` before its extension.
std::string withSuffix(std::string_view file, std::string_view suffix);

/// Finds image files, in the variant of the art suffix in use where there is one.
class PictureLibrary {
public:
    PictureLibrary(const Files& files, std::string suffix);

    /// Null when the file is missing or is no image. A resource is looked at once and then shared;
    /// other files may change, so they are read every time.
    std::shared_ptr<const Picture> find(std::string_view file,
                                        Directory base = Directory::Resources);
    /// Throws where `find` gives null.
    std::shared_ptr<const Picture> get(std::string_view file,
                                       Directory base = Directory::Resources);

private:
    std::shared_ptr<const Picture> open(std::string_view file, Directory base) const;

    const Files& files_;
    std::string suffix_;
    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> resources_;
};

} // namespace engine
