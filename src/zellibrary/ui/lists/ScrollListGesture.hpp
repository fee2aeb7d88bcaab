#pragma once

#include "engine/display/Touch.hpp"
#include "zellibrary/ui/lists/ScrollListContent.hpp"

#include <optional>

namespace zel {

/// Turns the touches on a scroll list into drags, flicks and taps. The latest finger takes over.
class ScrollListGesture {
public:
    ScrollListGesture(ScrollListContent& content, const ScrollListOptions& options);

    /// Only a drag counts as handled, so that a control inside an item can take a touch for itself.
    bool follow(const engine::TouchEvent& touch);

private:
    struct Finger {
        engine::TouchId id;
        engine::Vec2 origin;
        engine::Vec2 lastPoint;
        engine::Milliseconds downTime;
        bool isDragging = false;
    };

    void move(Finger& finger, engine::Vec2 point);
    void lift(const Finger& finger, const engine::TouchEvent& touch);
    void snap(double travel, engine::Milliseconds duration);
    void launch(double travel, engine::Milliseconds duration);
    bool crossesBorder(double step) const;

    ScrollListContent& content_;
    bool isFree_;
    ScrollListContent::Borders borders_;
    std::optional<Finger> finger_;
};

} // namespace zel
