/*
 * Supplies the browser name that banner requests carry and the HTML that fits an ad to a screen
 * 320 units wide. The constructor settles the platform and the viewport tag once, and nothing
 * changes them later. wrapPage() puts that tag into each page it makes, and imagePage() goes
 * through wrapPage(). withBannerStyle() stands apart: it takes a page that is already whole and
 * adds rules to it.
 */
#include "zellibrary/ads/ZelAdmediator/AdMediator.hpp"

#include "zellibrary/ads/common/Markup.hpp"
#include "zellibrary/media/ZelDevices.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace zel {
namespace {

constexpr std::string_view kAndroidBrowser =
    "Mozilla/5.0 (Linux; U; Android 2.2; en-us; Nexus One Build/FRF91) AppleWebKit/533.1 "
    "(KHTML, like Gecko) Version/4.0 Mobile Safari/533.1";
constexpr std::string_view kIosBrowser =
    "Mozilla/5.0 (iPhone; U; CPU iPhone OS 4_2 like Mac OS X; en) AppleWebKit/533.17.9 "
    "(KHTML, like Gecko) Version/5.0.2 Mobile/8F190 Safari/6533.18.5";

// The search for these two is exact. A style tag written in another way is not found, and the
// rules then go into a new sheet in the head.
constexpr std::string_view kStyleTag = R"(<style type="text/css">)";
constexpr std::string_view kStyleTagInSingleQuotes = "<style type='text/css'>";
// The id is the one that imagePage() gives its box, so the two must change together.
constexpr std::string_view kBannerRules =
    "#adContainer { width: 320; height: 50; display: table-cell; vertical-align: middle; } "
    "#adContainer img { max-width: 100%; max-height: 100%; display: block; margin: 0px auto; }";

/// Above this many pixels per unit, an iPad has two pixels to the point.
constexpr double kDenseIpad = 4;

std::string viewportContent(const Platform& platform, double pixelsPerUnit) {
    if (platform.android) {
        return "width=320; initial-scale=1; minimum-scale=1; maximum-scale=2; user-scalable=0;";
    }
    if (platform.iPad) {
        // The three scales are equal, which rules out zooming. At 5 pixels per unit, above the
        // limit of 4, the scale is 2.5; at 2.4 it stays 2.4.
        return fmt::format("width=320; initial-scale={0:.14g}; minimum-scale={0:.14g}; "
                           "maximum-scale={0:.14g}; user-scalable=0;",
                           pixelsPerUnit > kDenseIpad ? pixelsPerUnit / 2 : pixelsPerUnit);
    }
    return "width=320; user-scalable=0;";
}

/// Inserts `text` before the last `closingTag`, provided that this comes after `opening`.
bool insertBefore(std::string& page, std::size_t opening, std::string_view closingTag,
                  std::string_view text) {
    // If the caller did not find its opening tag, `opening` is npos, which is larger than any
    // position, so the test below refuses.
    const std::size_t closing = page.rfind(closingTag);
    if (closing == std::string::npos || closing < opening) {
        return false;
    }
    page.insert(closing, text);
    return true;
}

} // namespace

AdMediator::AdMediator(const Platform& platform, double pixelsPerUnit)
    : platform_(platform.android ? PLATFORM_ANDROID : PLATFORM_IOS),
      viewportTag_(fmt::format(R"(<meta name="viewport" content="{}"/>)",
                               viewportContent(platform, pixelsPerUnit))) {}

std::string AdMediator::getUserAgentString() const {
    return std::string(isAndroid() ? kAndroidBrowser : kIosBrowser);
}

// `content` goes in as HTML, unescaped, so plain text and addresses must be escaped before the
// call.
std::string AdMediator::wrapPage(std::string_view content, std::string_view moreBodyStyle) const {
    return fmt::format(
        R"(<html><head>{}</head><body style="margin:0; padding:0;{}">{}</body></html>)",
        viewportTag_, moreBodyStyle, content);
}

std::string AdMediator::imagePage(std::string_view link, std::string_view image, char quote) const {
    return wrapPage(
        fmt::format(R"(<div id="adContainer"><a href={0}{1}{0}><img src={0}{2}{0}/></a></div>)",
                    quote, markup::escape(link), markup::escape(image)));
}

std::string withBannerStyle(std::string page) {
    // npos is the largest value, so a tag that is found wins over one that is not. With neither,
    // the insertion fails and the head is tried.
    const std::size_t style = std::min(page.find(kStyleTag), page.find(kStyleTagInSingleQuotes));
    if (!insertBefore(page, style, "</style>", kBannerRules)) {
        // The result is ignored on purpose of the fallback: without a head nothing is inserted.
        // "<head" lacks its bracket so that a head with attributes matches too.
        insertBefore(page, page.find("<head"), "</head>",
                     fmt::format("{}{}</style>", kStyleTag, kBannerRules));
    }
    return page;
}

} // namespace zel
