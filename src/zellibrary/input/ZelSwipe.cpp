#include "zellibrary/input/ZelSwipe.hpp"

#include "engine/core/Handle.hpp"
#include "engine/display/Display.hpp"
#include "zellibrary/core/Time.hpp"
#include "zellibrary/core/ZelStateMachine.hpp"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace zel::ZelSwipe {
namespace {

using engine::DisplayObject;
using engine::TouchEvent;
using Direction = SwipeEvent::Direction;

/// Sent to an object to reach its swipe listener, which handles it.
struct ListenerCall {
    static constexpr std::string_view name = "swipeEventListener";

    bool remove = false;
};

/// Lives in the listeners that it installs on its object.
class SwipeListener {
public:
    SwipeListener(DisplayObject& object, const Options& options)
        : object_(object), options_(options), machine_(*this, definition()) {}

    static void install(DisplayObject& object, const Options& options) {
        const auto self = std::make_shared<SwipeListener>(object, options);
        self->touches_ =
            object.listen<TouchEvent>([self](const TouchEvent& touch) { self->onTouch(touch); });
        self->calls_ = object.listen<ListenerCall>([self](ListenerCall call) {
            if (call.remove) {
                self->touches_.cancel();
                self->calls_.cancel();
            }
            return true;
        });
    }

private:
    enum class State { Began, Ended };
    enum class Input { Begin, End };
    using Machine = ZelStateMachine<SwipeListener, State, Input>;

    static const Machine::Definition& definition() {
        static const Machine::Definition kDefinition{
            .initialState = State::Began,
            .states = {{State::Began, {.transitionTable = {{Input::End, {State::Ended}}}}},
                       {State::Ended, {.transitionTable = {{Input::Begin, {State::Began}}}}}}};
        return kDefinition;
    }

    void onTouch(const TouchEvent& touch) {
        if (touch.phase == TouchEvent::Phase::Began) {
            object_.display().setFocus(object_, touch.id);
            startTime_ = touch.time;
            machine_.transitionWithInput(Input::Begin);
        }
        if (machine_.state() == State::Ended) {
            return;
        }
        if (touch.phase == TouchEvent::Phase::Moved) {
            fireBeyondLimits(touch);
        } else if (touch.phase == TouchEvent::Phase::Ended) {
            object_.display().releaseFocus(object_);
            fireIfFast(touch);
        }
    }

    void fireBeyondLimits(const TouchEvent& touch) {
        const engine::Vec2 travel = touch.position - touch.start;
        fire(touch, std::abs(travel.x) > options_.xLimit, std::abs(travel.y) > options_.yLimit);
    }

    void fireIfFast(const TouchEvent& touch) {
        if (const auto startTime = std::exchange(startTime_, {})) {
            const double least =
                options_.speedSensitivity * Seconds(touch.time - *startTime).count();
            const auto isFast = [least](double way) { return way != 0 && std::abs(way) >= least; };
            const engine::Vec2 travel = touch.position - touch.start;
            fire(touch, isFast(travel.x), isFast(travel.y));
        }
    }

    void fire(const TouchEvent& touch, bool alongX, bool alongY) {
        if (alongX) {
            fire(touch, touch.position.x < touch.start.x ? Direction::Left : Direction::Right);
        }
        if (alongY) {
            fire(touch, touch.position.y < touch.start.y ? Direction::Up : Direction::Down);
        }
    }

    void fire(const TouchEvent& touch, Direction direction) {
        object_.display().releaseFocus(object_);
        object_.dispatch(SwipeEvent{touch, direction});
        machine_.transitionWithInput(Input::End);
    }

    DisplayObject& object_;
    Options options_;
    Machine machine_;
    std::optional<Milliseconds> startTime_;
    engine::Subscription touches_;
    engine::Subscription calls_;
};

} // namespace

void addSwipeEventListener(DisplayObject& object, const Options& options) {
    if (!object.dispatch(ListenerCall{})) {
        SwipeListener::install(object, options);
    }
}

void removeSwipeEventListener(DisplayObject& object) {
    object.dispatch(ListenerCall{.remove = true});
}

} // namespace zel::ZelSwipe
