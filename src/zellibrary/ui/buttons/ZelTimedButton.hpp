#pragma once

#include "zellibrary/core/ZelStateMachine.hpp"
#include "zellibrary/ui/AnimatedGroup.hpp"
#include "zellibrary/ui/buttons/ButtonFactory.hpp"
#include "zellibrary/ui/images/MaskedFill.hpp"

#include <functional>
#include <string>

namespace zel {

/// A button with a cooldown: after `delay` it shows its disabled look while a fill slides across
/// it, and then it is enabled again by itself. Call `delay` from the enabled look's handler.
class ZelTimedButton : public AnimatedGroup {
public:
    /// The values are the positions of the two looks.
    enum class State { Enabled = 1, CoolingDown = 2 };

    struct Options {
        ButtonParams enabledButtonParams;
        ButtonParams disabledButtonParams;
        /// Required.
        ImageDescriptor fillImage;
        std::string fillMask;
        /// Within the mask, the fill starts one image size behind the initial offset and ends at
        /// the final one.
        double fillInitialOffsetX = 0;
        double fillInitialOffsetY = -50;
        double fillFinalOffsetX = 0;
        double fillFinalOffsetY = -50;
        /// The mask's centre, from the button's.
        double fillOffsetX = 0;
        double fillOffsetY = 0;
        Milliseconds delayTime{1000};
        /// The signs give the direction in which the fill moves.
        engine::Vec2 orientation{0, -1};
    };

    ZelTimedButton(UiContext& ui, const ButtonFactory& factory, const Options& options);

    State state() const { return machine_.state(); }
    ZelStateButton& button() const { return button_; }
    MaskedFill& fillGroup() const { return fillGroup_; }
    /// Where the fill's image starts and ends its slide, within the fill group.
    double initialX() const { return track_.from.x; }
    double initialY() const { return track_.from.y; }
    double finalX() const { return track_.to.x; }
    double finalY() const { return track_.to.y; }

    /// Ignored during a cooldown.
    void delay() { machine_.transitionWithInput(Input::kInputDelay); }
    /// Enables the button at once.
    void restore() { machine_.transitionWithInput(Input::kInputRestore); }

    void pause() { pauseAllTransitions(); }
    void resume() { resumeAllTransitions(); }
    /// Freezes the fill. The button stays disabled until `restore`.
    void stop() { cancelAllTransitions(); }

    /// Slides the fill from its start to its end, whatever the state.
    void makeDelayAnimation(std::function<void()> onComplete = {});

private:
    enum class Input { kInputDelay, kInputRestore };
    using Machine = ZelStateMachine<ZelTimedButton, State, Input>;

    static const Machine::Definition& definition();
    void showState();
    void coolDown();

    ZelStateButton& button_;
    MaskedFill& fillGroup_;
    Track track_;
    Milliseconds delayTime_;
    Machine machine_{*this, definition()};
};

} // namespace zel
