#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Files;
class FontFile;

inline constexpr std::string_view kSystemFont = "system";
inline constexpr std::string_view kSystemFontBold = "system-bold";

/// The measures of a typeface, in ems: multiply them by the font size. They are the same on every
/// screen.
class Font {
public:
    /// Throws when the file is missing or is no font.
    explicit Font(std::filesystem::path path);
    ~Font();

    const std::filesystem::path& path() const { return path_; }
    double lineHeight() const { return lineHeight_; }
    /// From the top of a line, chosen so that capitals and digits stand in its middle.
    double baseline() const { return baseline_; }

    /// How far `character` moves the pen after `previous`, which is 0 at the start of a line.
    double advance(char32_t previous, char32_t character) const;
    /// Of UTF-8 text on one line.
    double width(std::string_view text) const;

private:
    std::filesystem::path path_;
    std::unique_ptr<FontFile> file_;
    double lineHeight_ = 0;
    double baseline_ = 0;
    mutable std::unordered_map<std::uint64_t, double> advances_; ///< By pair of characters.
};

/// Opens each font when it is first asked for.
class FontLibrary {
public:
    using FileNames = std::map<std::string, std::string, std::less<>>;

    /// `fileNames` maps font names to files in the resource directory.
    FontLibrary(const Files& files, FileNames fileNames);

    /// A name without a file gives the system font, bold when the name ends in "bold" in either
    /// case.
    const Font& get(std::string_view name);

private:
    std::string_view fileOf(std::string_view name) const;

    const Files& files_;
    FileNames fileNames_;
    std::map<std::string, Font, std::less<>> byFile_;
};

} // namespace engine
