#pragma once

#include "engine/display/DisplayObject.hpp"
#include "zellibrary/time/LiveRecords.hpp"
#include "zellibrary/time/ZelTransition.hpp"

#include <functional>
#include <optional>
#include <string_view>

namespace engine {
class Console;
}

namespace zel {

/// One of the 31 curves by its name, such as "inOutQuad"; linear for any other name.
engine::Easing easingNamed(std::string_view name);

struct TweenParams {
    using Callback = std::function<void(engine::DisplayObject& target)>;

    struct AtFraction {
        double fraction = 0;
        Callback listener;
    };

    Milliseconds time{500};
    Milliseconds delay{0};
    engine::Easing transition = engine::easing::linear;
    bool delta = false; ///< The values are offsets from the present ones.
    /// The velocity of the target's body, tweened like a property; ignored without a body.
    std::optional<double> vx;
    std::optional<double> vy;
    /// On the first frame that is not paused, also while the delay runs.
    Callback onStart;
    /// Once, on the first frame at or beyond that fraction of `time`.
    AtFraction onFrac;
    /// After the end values are written; not after a cancel.
    Callback onComplete;
};

/// One tween. Time spent paused never counts. Paused or cancelled from its own callback, it still
/// completes the frame in progress.
class TweenRecord : public engine::Activity {
public:
    enum class Direction { To, From };

    TweenRecord(engine::DisplayObject& target, const engine::Properties& values, TweenParams params,
                Direction direction, Milliseconds now);

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    /// Multiplies the time that passes for this tween.
    void setTimeScale(double timeScale) { timeScale_ = timeScale; }

private:
    friend class ZelTransitionImproved;

    struct Span {
        double start = 0;
        double end = 0;
    };

    static std::optional<Span> span(double present, std::optional<double> value, bool delta,
                                    Direction direction);

    void onCancel() override;
    void step(Milliseconds frameTime, engine::Console& console);
    void advance(engine::DisplayObject& target, Milliseconds elapsed);
    void reportFraction(engine::DisplayObject& target, double fraction);
    void write(engine::DisplayObject& target, double progress) const;

    engine::Ref<> target_;
    TweenParams params_;
    engine::Motion motion_;
    std::optional<Span> vx_;
    std::optional<Span> vy_;
    double timeScale_ = 1;
    Milliseconds prevTime_;
    Milliseconds timePassed_{0};
    bool paused_ = false;
    engine::Subscription frames_;
    /// Those of the engine that made it, which it tells when it ends.
    LiveRecords<TweenRecord>* records_ = nullptr;
};

using Tween = RecordHandle<TweenRecord>;

/// The library's own tweens, which can be paused and resumed. Start values are read when a tween is
/// made. One whose target is removed ends with a line on the console and calls nobody back.
class ZelTransitionImproved {
public:
    ZelTransitionImproved(engine::EventChannel& events, const engine::Clock& clock,
                          engine::Console& console)
        : events_(events), clock_(clock), console_(console) {}

    Tween to(engine::DisplayObject& target, const engine::Properties& values,
             TweenParams params = {});
    /// The target takes `values` now and comes back to where it was.
    Tween from(engine::DisplayObject& target, const engine::Properties& values,
               TweenParams params = {});

    void pauseAll();
    void resumeAll();
    void cancelAll() { live_.cancelAll(); }

    std::size_t activeCount() const { return live_.activeCount(); }

private:
    Tween start(engine::DisplayObject& target, const engine::Properties& values, TweenParams params,
                TweenRecord::Direction direction);

    engine::EventChannel& events_;
    const engine::Clock& clock_;
    engine::Console& console_;
    LiveRecords<TweenRecord> live_;
};

/// The named and numbered tweens of one object.
class ImprovedTransitionControls : public BasicTransitionControls<Tween> {
public:
    void pauseTransition(const Slot& slot) { slots().at(slot).pause(); }
    void resumeTransition(const Slot& slot) { slots().at(slot).resume(); }
    void pauseAllTransitions() { slots().pauseAll(); }
    void resumeAllTransitions() { slots().resumeAll(); }
};

} // namespace zel
