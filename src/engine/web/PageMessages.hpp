#pragma once

#include "engine/core/Geometry.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the web popup and the page renderer tell each other. Lengths are in content units.

namespace engine {

struct PageSource {
    std::string url;
    std::string html;
    Size window;
    double pixelsPerUnit = 1;
    /// Images and style sheets by their absolute addresses.
    std::map<std::string, std::string> resources;
};

struct PagePicture {
    struct Link {
        std::string url;
        std::vector<Bounds> boxes;
    };

    Size size;
    /// PNG files of `stripSize` each, from the top down.
    std::vector<std::string> strips;
    Size stripSize;
    std::vector<Link> links; ///< Where they overlap, the later one counts.
    /// How far down each named element lies.
    std::map<std::string, double> anchors;
    /// The addresses of the resources that the page uses and the source lacked.
    std::vector<std::string> missing;
};

std::string encode(const PageSource& source);
std::string encode(const PagePicture& picture);

/// Each gives nothing unless `bytes` is one whole message.
std::optional<PageSource> decodeSource(std::string_view bytes);
std::optional<PagePicture> decodePicture(std::string_view bytes);

} // namespace engine
