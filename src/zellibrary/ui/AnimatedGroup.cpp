/*
 * Turns a slide into a tween of x and y, made by the shared tween engine and kept in one of the
 * group's own slots.
 */
#include "zellibrary/ui/AnimatedGroup.hpp"

#include "zellibrary/ui/UiContext.hpp"

#include <utility>

namespace zel {

AnimatedGroup::AnimatedGroup(UiContext& ui) : Group(ui.display), tweens_(ui.tweens) {}

void AnimatedGroup::slide(DisplayObject& object, engine::Vec2 place, Milliseconds time,
                          std::function<void()> onArrival, engine::Easing easing) {
    TweenParams params{.time = time, .transition = easing};
    // Calling an empty function would throw, so without one the tween gets no callback.
    if (onArrival) {
        params.onComplete = [arrive = std::move(onArrival)](DisplayObject&) { arrive(); };
    }
    startTransition(tweens_.to(object, {.x = place.x, .y = place.y}, std::move(params)));
}

} // namespace zel
