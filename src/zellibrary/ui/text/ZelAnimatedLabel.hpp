#pragma once

#include "zellibrary/ui/AnimatedGroup.hpp"
#include "zellibrary/ui/text/TextStyle.hpp"

#include <functional>
#include <optional>
#include <string>

namespace zel {

class TextFactory;
struct UiContext;

/// A label that floats away when it is played, such as the points of a pick-up. Nothing brings it
/// back, and removing it is the owner's job.
class ZelAnimatedLabel : public AnimatedGroup {
public:
    struct Options {
        std::string label;
        StyleRef<TextStyle> defaultStyle = 1;
        /// Empty: no shadow.
        StyleRef<TextStyle> shadowStyle;
        engine::Vec2 shadowOffset{-1, 1};
        /// Absent: the centre of the screen.
        std::optional<double> x;
        std::optional<double> y;
    };

    ZelAnimatedLabel(UiContext& ui, const TextFactory& texts, const Options& options);

    /// Rises, grows and fades for half a second. `callback` runs once, at the end or at `stop`.
    void play(std::function<void()> callback = {});
    void pause() { pauseAllTransitions(); }
    void resume() { resumeAllTransitions(); }
    void stop();

    /// Calls the callback of `play`, unless that has happened already.
    void onCompleteAnimation();

private:
    std::function<void()> callback_;
};

} // namespace zel
