#pragma once

#include "engine/core/Handle.hpp"
#include "zellibrary/core/Time.hpp"

#include <functional>
#include <optional>

namespace zel {

class RowPool;
struct UiContext;

/// Moves a table view: with a finger, on by inertia, and back from beyond its ends. The offset is 0
/// at rest and falls as the list scrolls towards its end.
class TableScroller {
public:
    struct Measures {
        double top = 0;
        double bottom = 0;
        double rowSize = 0;
        double viewSize = 0;
        double contentSize = 0;
    };

    /// `onScroll` has to bring `rows` to each new offset.
    TableScroller(UiContext& ui, RowPool& rows, const Measures& measures,
                  std::function<void(double offset)> onScroll);

    /// In units a millisecond, downwards.
    double velocity() const { return velocity_; }

    void grab();
    void dragBy(double movement);
    void release(Milliseconds time);
    /// No further than the list's ends.
    void scrollTo(double offset, Milliseconds time);
    void stop();

private:
    struct Sample {
        Milliseconds time;
        double offset;
    };

    double offset() const;
    void trackVelocity(Milliseconds now);
    void scrollList(Milliseconds now);
    /// Where to spring back to; nothing while the list is within its ends.
    std::optional<double> restOffset() const;
    double lowestOffset() const;

    UiContext& ui_;
    RowPool& rows_;
    Measures measures_;
    std::function<void(double)> onScroll_;
    double velocity_ = 0;
    std::optional<Sample> lastSample_;
    Milliseconds inertiaClock_{0};
    engine::Subscription motion_; ///< The tracker, the inertia or a tween: never two of them.
};

} // namespace zel
