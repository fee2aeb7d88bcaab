#pragma once

#include "engine/core/Color.hpp"
#include "engine/display/Transitions.hpp"
#include "zellibrary/core/Time.hpp"
#include "zellibrary/time/Registry.hpp"
#include "zellibrary/time/Slots.hpp"

#include <string_view>

namespace engine {
class Shape;
}

namespace zel {

struct ColorTransitionOptions {
    engine::Color from = engine::kWhite;
    engine::Color to = engine::kBlack;
    Milliseconds time{1000};
    Milliseconds delay{0};
    engine::Easing easing = engine::easing::linear;
};

/// The engine's property transitions, as everything above the engine starts them: `cancelAll` ends
/// all that are registered. They cannot be paused; `ZelTransitionImproved` can.
class ZelTransition {
public:
    explicit ZelTransition(engine::Transitions& transitions) : transitions_(transitions) {}

    engine::Handle to(engine::DisplayObject& target, const engine::Properties& values,
                      engine::Timing timing = {},
                      Registration registration = Registration::Registered);
    engine::Handle from(engine::DisplayObject& target, const engine::Properties& values,
                        engine::Timing timing = {},
                        Registration registration = Registration::Registered);
    engine::Handle crossFade(engine::DisplayObject& out, engine::DisplayObject& in,
                             engine::Timing timing = {},
                             Registration registration = Registration::Registered);
    /// Calls `step` each frame with the eased progress, for what is no property.
    engine::Handle animate(engine::DisplayObject& target, std::function<void(double)> step,
                           engine::Timing timing = {},
                           Registration registration = Registration::Registered);

    /// Tweens the fill colour. Never registered.
    engine::Handle colorTransition(engine::Shape& target,
                                   const ColorTransitionOptions& options = {});

    void cancelAll() { registry_.cancelAll(); }

private:
    engine::Transitions& transitions_;
    Registry<engine::Handle> registry_;
};

/// The named and numbered transitions or tweens of one object, which holds this as a member or a
/// base. They end with the object.
template <class Handle>
class BasicTransitionControls {
public:
    /// Cancels what ran under that name.
    std::string_view startTransition(std::string_view name, Handle handle) {
        slots_.put(name, std::move(handle));
        return name;
    }
    /// Returns the number of the slot, which is never one that is still in use.
    int startTransition(Handle handle) { return slots_.add(std::move(handle)); }

    void cancelTransition(const Slot& slot) { slots_.at(slot).cancel(); }
    void cancelAllTransitions() { slots_.cancelAll(); }

protected:
    Slots<Handle>& slots() { return slots_; }

private:
    Slots<Handle> slots_;
};

using TransitionControls = BasicTransitionControls<engine::Handle>;

} // namespace zel
