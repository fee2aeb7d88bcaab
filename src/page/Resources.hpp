#pragma once

#include "Canvas.hpp"
#include "engine/net/Url.hpp"
#include "engine/web/PageMessages.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace page {

/// The images and style sheets that came with a page, or lie in its "data:" addresses. Nothing is
/// read or fetched here: what is lacking is only noted.
class Resources {
public:
    explicit Resources(const engine::PageSource& source);

    void setBase(std::string_view reference);
    /// Against `base`, or against the page's own when that is empty.
    engine::Url resolve(std::string_view reference, std::string_view base = {}) const;

    std::optional<std::string> content(engine::Url url);
    /// Null while it is lacking, and when it is no image.
    cairo_surface_t* image(const engine::Url& url);

    /// In the order of first use.
    const std::vector<std::string>& missing() const { return missing_; }

private:
    const engine::PageSource& source_;
    engine::Url base_;
    std::map<std::string, Surface> images_;
    std::vector<std::string> missing_;
};

} // namespace page
