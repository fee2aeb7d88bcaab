#pragma once

#include <string>
#include <string_view>

namespace zel {

struct Platform;

/// What the banner adapters tell their networks about the device, and how they fit a page to it.
class AdMediator {
public:
    static constexpr int PLATFORM_IOS = 0;
    static constexpr int PLATFORM_ANDROID = 1;
    /// The device does not know the address at which others see it.
    static constexpr std::string_view clientIPAddress{};

    AdMediator(const Platform& platform, double pixelsPerUnit);

    /// Everything but Android passes for iOS.
    int getPlatform() const { return platform_; }
    bool isAndroid() const { return platform_ == PLATFORM_ANDROID; }
    std::string getUserAgentString() const;
    const std::string& viewportMetaTagForPlatform() const { return viewportTag_; }

    /// A whole page around `content`. `moreBodyStyle` is added to the body's style as it stands.
    std::string wrapPage(std::string_view content, std::string_view moreBodyStyle = {}) const;
    /// A whole page of one image that is a link. Both addresses are escaped and put in `quote`s.
    std::string imagePage(std::string_view link, std::string_view image, char quote = '"') const;

private:
    int platform_;
    std::string viewportTag_;
};

/// `page` with the rules that fit an image into the banner's box: in its last style sheet, else in
/// a new one at the end of its head. A page with neither stays as it is.
std::string withBannerStyle(std::string page);

} // namespace zel
