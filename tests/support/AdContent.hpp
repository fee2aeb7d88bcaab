#pragma once

#include "engine/core/Color.hpp"
#include "engine/net/Url.hpp"

#include <fmt/format.h>

#include <string>
#include <string_view>

/// What the tests' ad servers serve.

namespace test {

inline constexpr engine::Color kBannerRed{255, 0, 0};

/// A PNG file of 320 x 50 in that red.
inline std::string redBannerImage() {
    return engine::base64Decode("iVBORw0KGgoAAAANSUhEUgAAAUAAAAAyAQMAAAAXw5CXAAAAA1BMVEX/AAAZ4gk3AA"
                                "AAF0lEQVR42mNgGAWjYBSMglEwCkbByAMACAIAAbIeO20AAAAASUVORK5CYII=")
        .value();
}

/// A page that is one link, 200 units high.
inline std::string linkPage(std::string_view address) {
    return fmt::format("<body style='margin:0'><a href='{}' style='display:block; height:200px'>"
                       "Tap here</a></body>",
                       address);
}

} // namespace test
