/*
 * Turns random draws into touches, back presses, suspensions and answers to alerts, one call of
 * act() per frame. The draws are made in a fixed order from a shared generator, so adding or
 * moving one changes all that follows on a seed. The map of fingers that are down decides whether
 * a finger can begin, or must move or lift.
 */
#include "soak/Monkey.hpp"

#include "engine/core/Random.hpp"
#include "engine/device/Dialogs.hpp"
#include "engine/display/Display.hpp"
#include "game/Constants.hpp"
#include "soak/Game.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace soak {
namespace {

using engine::Vec2;

// Chances in one frame, at full eagerness.
constexpr double kMoodChange = 0.01;
constexpr double kTouch = 0.9;
// At home this shrinks by the restraint to 0.02 * 0.03 = 0.0006 a frame at most.
constexpr double kBack = 0.02;
constexpr double kAnswer = 0.2;
constexpr double kSuspend = 0.005;
constexpr double kResume = 0.5;

/// From a flurry, which finds races, to a lull, in which fades and runs come to their end.
constexpr std::array kMoods{1.0, 0.4, 0.1, 0.02};
constexpr double kOnButton = 0.5;
/// The back key ends the game while it loads and at home, and a run that is always paused is never
/// lost.
constexpr double kRestraint = 0.03;
constexpr double kDrag = 0.3;
constexpr int kLongestDrag = 60;
constexpr int kFingers = 3;

} // namespace

void Monkey::act() {
    engine::Engine& engine = game_.engine();
    if (chance(kMoodChange)) {
        eagerness_ = kMoods.at(random_.between(0, kMoods.size() - 1));
    }
    // Resuming does not depend on the eagerness, so that a lull does not prolong a suspension.
    if (engine.isSuspended() && chance(kResume)) {
        engine.resume();
    } else if (chance(kSuspend * eagerness_ * restraintIn({game::gameSceneName}))) {
        engine.suspend();
    }
    if (engine.dialogs().openAlert() != nullptr && chance(kAnswer)) {
        engine.perform([&] { engine.dialogs().answer(random_.between(1, 2)); });
    }
    for (int id = 1; id <= kFingers; ++id) {
        // A finger that is up comes down with chances of 0.9, 0.225 and 0.1 at full eagerness, so
        // several at once are rarer. One that is down is used with 0.9, 0.45 and 0.3 whatever the
        // mood, so that touches do not hang through a lull.
        if (chance(fingers_.contains(id) ? kTouch / id : kTouch * eagerness_ / (id * id))) {
            useFinger(id);
        }
    }
    if (chance(kBack * eagerness_ * restraintIn({"", game::homeSceneName, game::gameSceneName}))) {
        game_.back();
    }
}

void Monkey::letGo() {
    game_.engine().resume();
    for (const auto& [id, point] : std::exchange(fingers_, {})) {
        game_.touch(Game::Phase::Cancelled, point, id);
    }
}

bool Monkey::chance(double probability) {
    return random_.unit() < probability;
}

// A factor for a chance: 0.03 in the given places, 1 elsewhere.
double Monkey::restraintIn(std::initializer_list<std::string_view> places) {
    return std::ranges::count(places, game_.place()) > 0 ? kRestraint : 1;
}

Vec2 Monkey::somewhere() {
    if (chance(kOnButton * restraintIn({game::gameSceneName}))) {
        if (const auto buttons = game_.buttons(); !buttons.empty()) {
            return buttons.at(random_.between(1, static_cast<int>(buttons.size())) - 1);
        }
    }
    const engine::Bounds screen = game_.engine().display().screen().visible;
    return {screen.left + screen.size().width * random_.unit(),
            screen.top + screen.size().height * random_.unit()};
}

void Monkey::useFinger(engine::TouchId id) {
    const auto finger = fingers_.find(id);
    if (finger == fingers_.end()) {
        game_.touch(Game::Phase::Began, fingers_[id] = somewhere(), id);
    } else if (chance(kDrag)) {
        // The point is not held within the screen, so a drag may leave it.
        finger->second.x += random_.between(-kLongestDrag, kLongestDrag);
        finger->second.y += random_.between(-kLongestDrag, kLongestDrag) / 2.0;
        game_.touch(Game::Phase::Moved, finger->second, id);
    } else {
        // Extracting forgets the finger and yields its last point, where it lifts.
        game_.touch(Game::Phase::Ended, fingers_.extract(finger).mapped(), id);
    }
}

} // namespace soak
