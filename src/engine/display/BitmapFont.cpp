#include "engine/display/BitmapFont.hpp"

#include "engine/core/Error.hpp"
#include "engine/display/Display.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace engine {

/// Fills a font from lines such as `char id=65 x=2 y=2 width=20 ...`.
class BitmapFont::Reader {
public:
    Reader(BitmapFont& font, Display& display, std::string file)
        : font_(font), display_(display), file_(std::move(file)) {}

    void read() {
        const auto content = readFile(display_.files().path(file_, Directory::Resources));
        check(content.has_value(), "is missing");
        std::istringstream lines(*content);
        while (std::getline(lines, line_)) {
            readLine();
        }
        check(!font_.glyphs_.empty(), "has no characters");
    }

private:
    void readLine() {
        if (line_.starts_with("common ")) {
            font_.lineHeight_ = number("lineHeight");
            pageWidth_ = number("scaleW");
        } else if (line_.starts_with("page ")) {
            readPage();
        } else if (line_.starts_with("char ")) {
            readGlyph();
        } else if (line_.starts_with("kerning ")) {
            font_.kernings_[{character("first"), character("second")}] = number("amount");
        }
    }

    void readPage() {
        const auto image = std::filesystem::path(file_).parent_path() / quoted("file");
        const auto layout = layouts_[number("id")] = std::make_shared<SheetLayout>();
        font_.pages_.insert_or_assign(number("id"), ImageSheet(display_, image.string(), layout));
    }

    void readGlyph() {
        const int page = number("page");
        check(layouts_.contains(page) && pageWidth_ > 0, "has a character on an unknown page");
        // The page may have been taken in a denser variant than the file describes.
        const double density = font_.pages_.at(page).picture()->pixels.width / pageWidth_;
        const auto pixels = [&](std::string_view key) {
            return static_cast<int>(std::lround(number(key) * density));
        };
        auto& frames = layouts_.at(page)->frames;
        frames.push_back({pixels("x"), pixels("y"), pixels("width"), pixels("height")});
        font_.glyphs_[character("id")] = {
            .page = page,
            .frame = static_cast<int>(frames.size()),
            .box = Bounds::fromCorner({length("xoffset"), length("yoffset")},
                                      {length("width"), length("height")}),
            .advance = length("xadvance")};
    }

    /// What follows `key=`, to the end of the line.
    std::string_view after(std::string_view key) const {
        const std::string label = fmt::format(" {}=", key);
        const std::size_t position = line_.find(label);
        check(position != std::string::npos, "is malformed");
        return std::string_view(line_).substr(position + label.size());
    }

    int number(std::string_view key) const {
        const std::string_view text = after(key);
        int value = 0;
        check(std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc(),
              "is malformed");
        return value;
    }

    double length(std::string_view key) const { return number(key); }
    char32_t character(std::string_view key) const { return static_cast<char32_t>(number(key)); }

    std::string_view quoted(std::string_view key) const {
        const std::string_view text = after(key);
        const std::size_t end = text.find('"', 1);
        check(text.starts_with('"') && end != std::string_view::npos, "is malformed");
        return text.substr(1, end - 1);
    }

    void check(bool condition, std::string_view fault) const {
        if (!condition) {
            throw Error(fmt::format("the bitmap font \"{}\" {}", file_, fault));
        }
    }

    BitmapFont& font_;
    Display& display_;
    std::string file_;
    std::string line_;
    int pageWidth_ = 0;
    std::map<int, std::shared_ptr<SheetLayout>> layouts_;
};

BitmapFont::BitmapFont(Display& display, std::string_view name) {
    constexpr std::string_view kExtension = ".fnt";
    const std::string file =
        fmt::format("{}{}", name, name.ends_with(kExtension) ? "" : kExtension);
    const std::string variant = withSuffix(file, display.screen().imageSuffix);
    const bool hasVariant = display.files().exists(variant, Directory::Resources);
    Reader(*this, display, hasVariant ? variant : file).read();
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found != glyphs_.end() ? &found->second : nullptr;
}

double BitmapFont::kerning(char32_t previous, char32_t character) const {
    const auto found = kernings_.find({previous, character});
    return found != kernings_.end() ? found->second : 0;
}

} // namespace engine
