#include "engine/device/Device.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::string_view, 6> kOpenableSchemes{
    "http:", "https:", "mailto:", "tel:", "market:", "itms-apps:"};

bool hasOpenableScheme(std::string_view url) {
    return std::ranges::any_of(kOpenableSchemes, [url](std::string_view scheme) {
        return std::ranges::equal(url.substr(0, scheme.size()), scheme, {},
                                  [](unsigned char c) { return std::tolower(c); });
    });
}

bool hasControlCharacter(std::string_view url) {
    return std::ranges::any_of(url, [](unsigned char c) { return std::iscntrl(c) != 0; });
}

} // namespace

DeviceInfo DeviceInfo::desktop() {
    return {.platformName = "Linux", .model = "Desktop", .architecture = "desktop"};
}

DeviceInfo DeviceInfo::iphone() {
    return {.platformName = "iPhone OS", .model = "iPhone", .architecture = "iPhone5,1"};
}

DeviceInfo DeviceInfo::ipad() {
    return {.platformName = "iPhone OS", .model = "iPad", .architecture = "iPad3,1"};
}

DeviceInfo DeviceInfo::android() {
    return {.platformName = "Android", .model = "Android Phone", .architecture = "ARM"};
}

Device::Device(DeviceInfo info, UrlOpener opener)
    : info_(std::move(info)), opener_(std::move(opener)) {}

bool Device::openUrl(std::string_view url) {
    return opener_ && hasOpenableScheme(url) && !hasControlCharacter(url) &&
           opener_(std::string(url));
}

} // namespace engine
