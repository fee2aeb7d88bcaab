#pragma once

#include "zellibrary/core/Diagnostics.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace zel {

inline constexpr std::string_view kCannotApplyStyle = "Trying to apply a nil style";
inline constexpr std::string_view kCannotUseStyle = "Trying to use a nil style";

/// Names a style: by its number, from 1, in the game's list of that kind, or as the style itself.
/// An empty reference names none.
///
///     {.style = 2}    {.style = TextStyle{.size = 20, .color = engine::kWhite}}
template <class Style>
class StyleRef {
public:
    StyleRef() = default;
    StyleRef(int number) : number_(number) {}
    StyleRef(Style style) : own_(std::make_shared<const Style>(std::move(style))) {}

    explicit operator bool() const { return number_ || own_; }

    /// Null when the reference is empty or `list` has no entry of that number.
    const Style* find(const std::vector<Style>& list) const {
        if (number_ && *number_ >= 1 && *number_ <= std::ssize(list)) {
            return &list[static_cast<std::size_t>(*number_ - 1)];
        }
        return own_.get();
    }

    /// Where `find` gives null, throws `complaint` in the name of the factory's `operation`.
    const Style& resolve(const std::vector<Style>& list, std::string_view operation,
                         std::string_view complaint = kCannotApplyStyle) const {
        const Style* style = find(list);
        if (style == nullptr) {
            fail("ZelStyle", operation, complaint);
        }
        return *style;
    }

private:
    std::optional<int> number_;
    std::shared_ptr<const Style> own_;
};

} // namespace zel
