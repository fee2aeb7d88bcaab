#pragma once

#include "engine/display/Group.hpp"
#include "zellibrary/time/ZelTransitionImproved.hpp"

#include <functional>

namespace zel {

struct UiContext;

/// A group with tween slots, whose tweens end the moment that it is removed.
class AnimatedGroup : public engine::Group, public ImprovedTransitionControls {
protected:
    explicit AnimatedGroup(UiContext& ui);

    void onRemoved() override { cancelAllTransitions(); }

    /// Slides `object` to `place` with a tween in a numbered slot.
    void slide(DisplayObject& object, engine::Vec2 place, Milliseconds time,
               std::function<void()> onArrival = {},
               engine::Easing easing = engine::easing::linear);
    ZelTransitionImproved& tweens() const { return tweens_; }

private:
    ZelTransitionImproved& tweens_;
};

} // namespace zel
