/*
 * Moves the hero and the boss across the home scene, from beyond the left edge to their places and
 * later out to the right. The hero leads and the boss follows after a lag, so the boss's arrival
 * ends each run and triggers the caller's callback. Between the runs the boss sways about his
 * place. The scene should call `waitOffScreen` before `runIn`, which starts from wherever the
 * figures stand.
 */
#include "game/Screens/ScreenHome/HomeChase.hpp"

#include "engine/core/Random.hpp"
#include "engine/display/Rect.hpp"
#include "game/Constants.hpp"
#include "game/Screens/ScreenGame/Character.hpp"
#include "game/Screens/ScreenGame/Floor.hpp"
#include "game/Screens/ScreenGame/World.hpp"
#include "game/Sprites/Sprites.hpp"
#include "zellibrary/time/ZelTransition.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <utility>

namespace game {
namespace {

// Where the figures stand, from the middle of the screen's bottom edge.
constexpr engine::Vec2 kHeroPlace{70, -68};
constexpr engine::Vec2 kBobcatPlace{-50, -80};
constexpr double kBobcatLag = 20;

constexpr double kGroundHeight = 34;
// Carries the ground past both edges, so that there is still floor under the hero while he is off
// screen.
constexpr double kGroundOverhang = 100;

constexpr Milliseconds kRunTime = 600ms;
constexpr Milliseconds kRunInLag = 300ms;
// The boss arrives after 600 + 600 = 1200 ms, as long as the home scene waits before it leaves.
// Change the two together.
constexpr Milliseconds kRunOutLag = 600ms;
constexpr Milliseconds kSwayTime = 500ms;
constexpr int kWidestSway = 10;

engine::Vec2 onScreen(const zel::ZelScreenDimensions& screen, engine::Vec2 place) {
    return engine::Vec2{screen.centerX, screen.screenBottom} + place;
}

} // namespace

HomeChase::HomeChase(const World& world)
    : Group(world.ui.display), ui_(world.ui),
      hero_(Character::newForName(*this, world, CharacterNameNubo)),
      bobcat_(*world.sprites.character.spriteForName(*this, CharacterNameBobcat)) {
    // The hero runs on the spot; only the transitions move him across the screen.
    hero_.setBaseSpeed(0);
    hero_.setPosition(onScreen(ui_.screen, kHeroPlace));
    bobcat_.setPosition(onScreen(ui_.screen, kBobcatPlace));
    addGround(world);
}

// A figure 80 wide has its centre 40 beyond the edge and so just touches it from outside; the boss
// stands another 20 back. His sway has to stop, or it would pull him back into view.
void HomeChase::waitOffScreen() {
    const zel::ZelScreenDimensions& screen = ui_.screen;
    hero_.setPosition(
        {screen.screenLeft - hero_.contentWidth() / 2, onScreen(screen, kHeroPlace).y});
    bobcat_.setPosition({screen.screenLeft - bobcat_.contentWidth() / 2 - kBobcatLag,
                         onScreen(screen, kBobcatPlace).y});
    sway_.cancel();
}

void HomeChase::runIn(std::function<void()> onArrival) {
    const auto arrive = [this, onArrival = std::move(onArrival)] {
        // The caller hears of the arrival first, 900 ms after the start, and the swaying begins
        // after that.
        onArrival();
        sway(1);
    };
    ui_.transitions.to(hero_, {.x = onScreen(ui_.screen, kHeroPlace).x}, {.time = kRunTime});
    ui_.transitions.to(bobcat_, {.x = onScreen(ui_.screen, kBobcatPlace).x},
                       {.time = kRunTime, .delay = kRunInLag, .onComplete = arrive});
}

void HomeChase::runOut(std::function<void()> onArrival) {
    const double edge = ui_.screen.screenRight;
    // The sway and the run both set the boss's x, so the sway must end first.
    sway_.cancel();
    ui_.transitions.to(hero_, {.x = edge + hero_.contentWidth() / 2}, {.time = kRunTime});
    ui_.transitions.to(bobcat_, {.x = edge + bobcat_.contentWidth() / 2},
                       {.time = kRunTime, .delay = kRunOutLag, .onComplete = std::move(onArrival)});
}

void HomeChase::addGround(const World& world) {
    const zel::ZelScreenDimensions& screen = ui_.screen;
    auto& ground = add<engine::Rect>(
        engine::Bounds{screen.screenLeft - kGroundOverhang, screen.screenBottom - kGroundHeight,
                       screen.screenRight + kGroundOverhang, screen.screenBottom});
    // The rectangle is there just to carry the body; the ground that the player sees is part of
    // the backdrop.
    ground.setVisible(false);
    addPlatformBody(world, ground, *ground.localBounds());
}

// Each sway starts the next one to the other side on completion, until `sway_` is cancelled. The
// distance is drawn anew from the boss's place, not from where he is, so he never drifts away:
// around 190, draws of 7 and 4 take him to 197 and then to 186.
void HomeChase::sway(int side) {
    const double x =
        onScreen(ui_.screen, kBobcatPlace).x + side * ui_.random.between(0, kWidestSway);
    sway_ = ui_.transitions.to(bobcat_, {.x = x},
                               {.time = kSwayTime, .onComplete = [this, side] { sway(-side); }});
}

} // namespace game
