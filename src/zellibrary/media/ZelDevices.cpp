/*
 * Derives the system flags from the platform's name in lower case.
 */
#include "zellibrary/media/ZelDevices.hpp"

#include "engine/device/Device.hpp"

#include <algorithm>
#include <cctype>

namespace zel {
namespace {

std::string toLower(std::string text) {
    // unsigned char matters: tolower is undefined for negative values.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

// name is declared first and so is ready when the flags compare it.
Platform::Platform(const engine::DeviceInfo& device)
    : name(toLower(device.platformName)), android(name == "android"), ios(name == "iphone os"),
      win(name == "win"), mac(name == "mac os x"), iPad(device.model == "iPad") {}

} // namespace zel
