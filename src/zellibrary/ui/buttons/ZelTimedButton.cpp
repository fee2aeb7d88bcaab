/*
 * Ties a two-state button, a masked fill and a state machine into one cooldown. `delay` moves the
 * machine to `CoolingDown`, whose entry handler shows the disabled look and starts the slide; the
 * end of the slide calls `restore`, which leads back to `Enabled`.
 */
#include "zellibrary/ui/buttons/ZelTimedButton.hpp"

#include "zellibrary/ui/UiContext.hpp"

#include <span>
#include <utility>

namespace zel {

// `track_` reads `fillGroup_`, so the members must stay declared in this order. With the default
// offsets and orientation and an image 50 high, the entry offset is (0, 50), and the fill slides
// from y = 0 to y = -50.
ZelTimedButton::ZelTimedButton(UiContext& ui, const ButtonFactory& factory, const Options& options)
    : AnimatedGroup(ui),
      button_(factory.newStateButton(
          *this, {.states = {options.enabledButtonParams, options.disabledButtonParams}})),
      fillGroup_(add<MaskedFill>(ui.art, std::span(&options.fillImage, 1), options.fillMask)),
      track_{engine::Vec2{options.fillInitialOffsetX, options.fillInitialOffsetY} +
                 fillGroup_.entryOffset(options.orientation),
             {options.fillFinalOffsetX, options.fillFinalOffsetY}},
      delayTime_(options.delayTime) {
    button_.setReferencePoint(engine::ReferencePoint::Center);
    button_.setPosition({});
    fillGroup_.setPosition({options.fillOffsetX, options.fillOffsetY});
    machine_.resetState();
}

const ZelTimedButton::Machine::Definition& ZelTimedButton::definition() {
    static const Machine::Definition kDefinition{
        .initialState = State::Enabled,
        .states = {{State::Enabled,
                    {.onEnter = &ZelTimedButton::showState,
                     .transitionTable = {{Input::kInputDelay, {State::CoolingDown}}}}},
                   {State::CoolingDown,
                    {.onEnter = &ZelTimedButton::coolDown,
                     .transitionTable = {{Input::kInputRestore, {State::Enabled}}}}}}};
    return kDefinition;
}

void ZelTimedButton::showState() {
    // The enum's values 1 and 2 match the order of the looks given to `newStateButton`.
    button_.setState(static_cast<int>(state()));
    fillGroup_.setVisible(state() == State::CoolingDown);
}

void ZelTimedButton::coolDown() {
    showState();
    stop(); // The fill of a cooldown that was cut short would end this one when it arrives.
    makeDelayAnimation([this] { restore(); });
}

void ZelTimedButton::makeDelayAnimation(std::function<void()> onComplete) {
    DisplayObject& image = *fillGroup_.images().front();
    // Starts over from the beginning, wherever an earlier slide left the image.
    image.setPosition(track_.from);
    slide(image, track_.to, delayTime_, std::move(onComplete));
}

} // namespace zel
