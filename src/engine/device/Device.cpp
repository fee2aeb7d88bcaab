/*
 * Supplies ready-made device descriptions and filters addresses before they reach the system. The
 * opener passed to the constructor does the actual opening, and its result is handed back.
 */
#include "engine/device/Device.hpp"

#include "engine/core/Ascii.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::string_view, 6> kOpenableSchemes{
    "http:", "https:", "mailto:", "tel:", "market:", "itms-apps:"};

bool isOpenable(std::string_view url) {
    const std::string lowered = ascii::toLower(url);
    return std::ranges::any_of(
               kOpenableSchemes,
               [&](std::string_view scheme) { return lowered.starts_with(scheme); }) &&
           std::ranges::none_of(url, ascii::isControl);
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
    // The order matters: without an opener the answer is false, and the opener is not called for a
    // refused address.
    return opener_ && isOpenable(url) && opener_(std::string(url));
}

} // namespace engine
