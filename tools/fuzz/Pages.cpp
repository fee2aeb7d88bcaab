/*
 * Opens one page both from the web and from a local directory, and lets the input damage the
 * rendered picture on its way back. Part 0 is the page, part 1 any other content it asks for, and
 * part 2 a list of patches. The popup's request comes to render, which first checks what the
 * engine put into it, then paints within this process and overwrites bytes of the reply, so that
 * the engine has to decode a message it cannot rely on.
 */
#include "Render.hpp"
#include "engine/core/Error.hpp"
#include "engine/core/Json.hpp"
#include "engine/web/PageMessages.hpp"
#include "fuzz/Input.hpp"
#include "fuzz/Rig.hpp"
#include "fuzz/Targets.hpp"
#include "zellibrary/ads/common/Markup.hpp"

#include <nlohmann/json.hpp>

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

namespace fuzz {
namespace {

const std::string kPageUrl = "http://pages.example/a/page.html";
const std::string kSecret = "what no page may read";
/// Stands for the directory above a local page's own.
constexpr std::string_view kRootMark = "@ROOT@";
/// Small, since painting is most of the work.
constexpr engine::Bounds kWindow{0, 0, 120, 60};

bool isFile(const std::string& address) {
    return address.starts_with("file:");
}

void requireNoForbiddenFile(const engine::PageSource& source) {
    // The secret is recognised by its whole content, so it must be planted unchanged and match no
    // ordinary page.
    require(!isFile(source.url) || source.html != kSecret, "no link leads out of the directory");
    for (const auto& [address, content] : source.resources) {
        require(!isFile(address) || (isFile(source.url) && content != kSecret),
                "only a local page reads files, and only its own");
    }
}

/// As a renderer that a page has subverted might. A negative offset counts from the end.
void overwrite(std::string& message, const engine::Json& patch) {
    // A patch is a pair of offset and number, such as [-8, 1.5]; anything else is skipped.
    if (!patch.is_array() || patch.size() != 2 || !patch[1].is_number()) {
        return;
    }
    const std::int64_t offset = engine::asInt(patch[0]).value_or(0);
    // In a message of 100 bytes, -8 becomes 92, the last place where eight bytes fit. An offset
    // before the start wraps to a huge number and fails the next check.
    const auto at = static_cast<std::size_t>(offset < 0 ? std::ssize(message) + offset : offset);
    // The first comparison keeps the subtraction in the second from wrapping below zero.
    if (at < message.size() && message.size() - at >= sizeof(double)) {
        // A fraction is written as the bits of a double, a whole number as a 64-bit integer, so -1
        // sets every bit.
        const auto bits = patch[1].is_number_float()
                              ? std::bit_cast<std::uint64_t>(patch[1].get<double>())
                              : patch[1].get<std::uint64_t>();
        std::memcpy(&message[at], &bits, sizeof bits);
    }
}

std::string render(std::string_view request, const engine::Json& patches) {
    // The request was encoded by the engine, not by the input, so one that cannot be decoded is an
    // error worth stopping for.
    const engine::PageSource source = engine::decodeSource(request).value();
    requireNoForbiddenFile(source);
    std::string message;
    try {
        message = encode(page::render(source));
    } catch (const engine::Error&) {
        // A page that cannot be painted gives an empty message, and the patches are not applied.
        return {};
    }
    for (const engine::Json& patch : engine::asArray(patches)) {
        overwrite(message, patch);
    }
    return message;
}

void browse(Rig& rig, const engine::WebPopup::Options& options) {
    using Phase = engine::TouchEvent::Phase;
    engine::Engine& engine = rig.engine();
    rig.perform([&] { engine.webPopup().show(options); });
    rig.tap({10, 10});
    // A drag up the window with a frame after its start, beside the plain tap above.
    engine.touch(Phase::Began, {60, 55});
    engine.step();
    engine.touch(Phase::Moved, {40, 5});
    engine.touch(Phase::Ended, {40, 5});
    rig.runFrames(3);
}

} // namespace

void readPage(const Input& input) {
    Rig rig;
    rig.options.pixels = {480, 320};
    const auto& directories = rig.options.directories;
    const std::string html = zel::markup::replaceAll(input.part(0), kRootMark,
                                                     directories.temporary.parent_path().string());
    // Without a valid part 2 there are no patches, and the picture goes back as it was painted.
    const engine::Json patches = engine::parseJson(input.part(2)).value_or(nullptr);
    rig.plant(directories.temporary / "page.html", html);
    rig.plant(directories.temporary / "other", input.part(1));
    // Put among the documents, while the page lies in the temporary directory, so it should never
    // turn up in a source.
    rig.plant(directories.documents / "secret", kSecret);
    rig.outside.serve = [&](const engine::HttpRequest& request) {
        return request.url == kPageUrl ? html : input.part(1);
    };
    rig.outside.render = [&patches](std::string_view source) { return render(source, patches); };
    rig.start();

    // The second address has no scheme and is looked up in the base directory, which makes the
    // same page a local one.
    for (const std::string& url : {kPageUrl, std::string("page.html")}) {
        browse(rig, {.url = url, .bounds = kWindow, .baseDirectory = engine::Directory::Temporary});
    }
}

} // namespace fuzz

/// Fontconfig keeps its settings by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
