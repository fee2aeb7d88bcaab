/*
 * Finds the bytes behind the addresses of a page, in the source that came with it or in the
 * address itself, and decodes pictures into Cairo surfaces. A reference is resolved against the
 * base first; the resulting address then goes to content(), or to image(), which calls content()
 * and keeps the outcome. The source is held by reference and must outlive the object.
 */
#include "Resources.hpp"

#include "engine/display/ImageHeader.hpp"
#include "engine/display/Picture.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <sstream>

namespace page {
namespace {

constexpr std::size_t kMaxMissing = 256;

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::optional<std::string> embeddedContent(const engine::Url& url) {
    const std::string text = url.text();
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        return std::nullopt;
    }
    const std::string data = engine::percentDecode(text.substr(comma + 1));
    // The base64 text may itself be percent-encoded, so that comes off first:
    // "data:;base64,SGk%3D" gives "SGk=", and that gives "Hi".
    return text.substr(0, comma).ends_with(";base64") ? engine::base64Decode(data) : data;
}

/// Only the kinds and sizes of picture that the game takes from outside. A header may claim any
/// size, and the decoder would ask for that much memory before it found the data short.
bool isAcceptable(const std::string& bytes) {
    std::istringstream header(bytes);
    const std::optional<engine::Size> size = engine::readImageSize(header);
    return size && std::max(size->width, size->height) <= engine::Picture::kMaxForeignSide;
}

Surface decodeImage(const std::string& bytes) {
    if (!isAcceptable(bytes)) {
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE makes the loader close the stream, on failure too. The stream reads straight from
    // `bytes`, without a copy.
    const SdlSurface decoded(IMG_Load_RW(stream, SDL_TRUE), SDL_FreeSurface);
    constexpr auto kFormat = SDL_PIXELFORMAT_ARGB8888;
    const SdlSurface straight(
        decoded ? SDL_ConvertSurfaceFormat(decoded.get(), kFormat, 0) : nullptr, SDL_FreeSurface);
    if (!straight) {
        return nullptr;
    }
    Surface image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, straight->w, straight->h));
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) {
        return nullptr;
    }
    // Cairo wants colours multiplied by their alpha, while the converted surface has them
    // straight: full red (255) at alpha 128 becomes about 128.
    SDL_PremultiplyAlpha(straight->w, straight->h, kFormat, straight->pixels, straight->pitch,
                         kFormat, cairo_image_surface_get_data(image.get()),
                         cairo_image_surface_get_stride(image.get()));
    cairo_surface_mark_dirty(image.get());
    return image;
}

} // namespace

Resources::Resources(const engine::PageSource& source)
    : source_(source), base_(engine::Url::parse(source.url).value_or(engine::Url{})) {}

void Resources::setBase(std::string_view reference) {
    base_ = reference.empty() ? base_ : base_.resolve(reference);
}

engine::Url Resources::resolve(std::string_view reference, std::string_view base) const {
    return engine::Url::parse(base).value_or(base_).resolve(reference);
}

std::optional<std::string> Resources::content(engine::Url url) {
    // A fragment does not choose another resource: "a.png#top" is looked up, and noted, as
    // "a.png".
    url.fragment.reset();
    if (url.scheme == "data") {
        return embeddedContent(url);
    }
    if (const auto found = source_.resources.find(url.text()); found != source_.resources.end()) {
        return found->second;
    }
    if (missing_.size() < kMaxMissing) {
        missing_.push_back(url.text());
    }
    return std::nullopt;
}

cairo_surface_t* Resources::image(const engine::Url& url) {
    // A new address gets a null entry before the search, so a failure is kept as well, and the
    // same address is neither tried nor noted again. The map owns the surface.
    const auto [entry, isNew] = images_.try_emplace(url.text());
    if (const auto bytes = isNew ? content(url) : std::nullopt) {
        entry->second = decodeImage(*bytes);
    }
    return entry->second.get();
}

} // namespace page
