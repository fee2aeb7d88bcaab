#pragma once

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Touch.hpp"

#include <map>
#include <vector>

namespace engine {

/// Follows the fingers that are down, and finds the objects that each event belongs to.
class TouchRouter {
public:
    /// `layers` are the roots of the display list, the frontmost first.
    TouchRouter(std::vector<Group*> layers, EventChannel& globalEvents);

    void setFocus(DisplayObject& object);
    void setFocus(DisplayObject& object, TouchId id);
    void releaseFocus(const DisplayObject& object);
    void releaseFocus(const DisplayObject& object, TouchId id);
    void setMultitouch(bool enabled) { multitouch_ = enabled; }
    bool isDown(TouchId id) const { return starts_.contains(id); }

    /// The events of a touch whose beginning was not accepted are dropped.
    void dispatch(TouchEvent event);

private:
    bool accept(const TouchEvent& event);
    std::vector<DisplayObject*> targetsOf(const TouchEvent& event) const;
    void deliver(TouchEvent event);

    std::vector<Group*> layers_;
    EventChannel& globalEvents_;
    bool multitouch_ = false;
    std::map<TouchId, Vec2> starts_; ///< Of the touches that are down.
    Ref<> focusOfAll_;
    std::map<TouchId, Ref<>> focusOfTouch_;
};

} // namespace engine
