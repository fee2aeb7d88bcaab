#pragma once

#include "engine/core/Time.hpp"
#include "engine/display/Group.hpp"

namespace zel {
struct Sheet;
struct UiContext;
} // namespace zel

namespace game {

/// The title: "Nubo" skids in from the left, then "Getaway" drops with a thud that shakes the
/// logo's parent.
class Logo : public engine::Group {
public:
    Logo(zel::UiContext& ui, const zel::Sheet& sheet);

    /// Takes both words off the screen.
    void prepareAnimation();
    void animate();
    void animateNubo();
    void animateGetaway(engine::Milliseconds delay);
    /// Stops the slide, the drop and the shake. A squash under way runs to its end.
    void stopTransitions();

private:
    void onRemoved() override { shake_.cancel(); }
    void squash();
    void shake();
    void stopShaking();

    zel::UiContext& ui_;
    engine::DisplayObject& nubo_;
    engine::DisplayObject& getaway_;
    engine::Subscription slide_;
    engine::Subscription drop_;
    engine::Subscription shake_;
};

} // namespace game
