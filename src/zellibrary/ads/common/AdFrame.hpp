#pragma once

#include "engine/core/Color.hpp"
#include "engine/core/Geometry.hpp"

#include <functional>
#include <string>

namespace engine {
class Group;
}

/// The pieces around a full-screen ad or page.

namespace zel {

struct AdContext;

inline constexpr engine::Color kAdBackdropColor{45, 45, 45};
inline constexpr engine::Size kCloseButtonSize{44, 44};
inline constexpr const char* kCloseImageName = "ZelClose_button.png";

/// A new group on top of the stage, with a rectangle that covers the screen and takes every touch.
engine::Group& addBackdrop(const AdContext& context, engine::Color color = kAdBackdropColor);

std::string closeImageFile(const AdContext& context);
/// Puts the button into the top right corner of the screen.
engine::Vec2 closeButtonCenter(const AdContext& context);
void addCloseButton(const AdContext& context, engine::Group& frame, std::function<void()> onClose);

} // namespace zel
