/*
 * Puts a collectible into the world as a group of sprites with a physics body, wobbling if its
 * info says so. Collecting it plays the caught sequence if there is one, hides the sprites and
 * lets a label with any points drift off. The group itself stays, and its body is switched on and
 * off separately.
 */
#include "game/Screens/ScreenGame/Item.hpp"

#include "engine/physics/Physics.hpp"
#include "game/Screens/ScreenGame/World.hpp"
#include "game/Sprites/Sprites.hpp"
#include "zellibrary/time/ZelTransition.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <fmt/format.h>

#include <utility>

namespace game {
namespace {

/// Enough to hold a body in the air.
constexpr double kLinearDamping = 100;
constexpr double kWobbleDegrees = 5;
constexpr Milliseconds kWobbleTime = 300ms;
constexpr engine::Vec2 kLabelDrift{30, -30};
constexpr Milliseconds kLabelTime = 500ms;

} // namespace

// `options` has been moved from once `options_` is set, so the later initialisers read the member.
// That relies on `options_` being declared before the sprites and the body.
Item::Item(const World& world, Options options)
    : Group(world.ui.display), world_(world), options_(std::move(options)),
      skullSmokeSprite_(
          options_.info.id == ItemIdHeavy ? &world.sprites.item.skullSmokeSprite(*this) : nullptr),
      sprite_(world.sprites.item.spriteForId(*this, options_.info.sequenceName)),
      body_(world.physics.addBody(*this, engine::BodyType::Dynamic,
                                  world.gameShapes.get(options_.info.shapeName))) {
    setId(std::string(options_.info.id));
    setPosition(options_.position);
    body_.setLinearDamping(kLinearDamping);
    if (skullSmokeSprite_ != nullptr) {
        skullSmokeSprite_->play();
    }
    if (options_.info.animated) {
        animate(-kWobbleDegrees);
    }
}

// Each swing starts the opposite one when it completes. The first covers 5 degrees from rest, the
// later ones 10, between -5 and 5.
void Item::animate(double rotation) {
    world_.ui.transitions.to(
        *this, {.rotation = rotation},
        {.time = kWobbleTime, .onComplete = [this, rotation] { animate(-rotation); }});
}

void Item::collect() {
    if (const auto caught = options_.info.caughtSequenceName) {
        // Set before the sequence starts, so that its end cannot be missed.
        onSequenceEnded(sprite_, [this] { vanish(); });
        playSequence(sprite_, *caught);
    } else {
        vanish();
    }
    if (points() != 0) {
        transitionLabel(collectedLabel());
    }
}

// Hides the sprites and not the group, because the label is a child of the group and has to stay
// visible.
void Item::vanish() {
    sprite_.setAlpha(0);
    if (skullSmokeSprite_ != nullptr) {
        skullSmokeSprite_->setAlpha(0);
    }
}

engine::DisplayObject& Item::collectedLabel() {
    auto& label = add<engine::Text>(fmt::format("+{}", points()), options_.label);
    label.setPosition(sprite_.position());
    return label;
}

void Item::transitionLabel(engine::DisplayObject& label) {
    // The drift is a target position within the item, not a distance from where the label starts.
    world_.ui.transitions.to(label, {.x = kLabelDrift.x, .y = kLabelDrift.y, .alpha = 0},
                             {.time = kLabelTime});
}

void Item::activate() {
    body_.setActive(true);
    body_.setAwake(true);
}

void Item::deactivate() {
    body_.setAwake(false);
    body_.setActive(false);
}

} // namespace game
