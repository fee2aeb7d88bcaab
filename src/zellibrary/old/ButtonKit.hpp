#pragma once

#include "engine/core/ModuleRegistry.hpp"
#include "zellibrary/old/KitButton.hpp"
#include "zellibrary/old/KitScrollView.hpp"

#include <string_view>

namespace zel {

/// The kit's plain module name, which the loader redirects to a version.
inline constexpr std::string_view kButtonKitName = "buttonKit";

/// The first version of the kit of ready-made buttons and scroll views.
class ButtonKit : public engine::Module {
public:
    /// `events` is the global channel.
    explicit ButtonKit(engine::EventChannel& events) : events_(events) {}

    KitButton& newButton(engine::Group& parent, KitButton::Options options) const;
    KitScrollView& newScrollView(engine::Group& parent,
                                 const KitScrollView::Options& options) const;

private:
    engine::EventChannel& events_;
};

} // namespace zel
