/*
 * Fills the stage with collectibles in random batches. When the base class asks for more, a batch
 * is scattered ahead of the newest object built, and `queue` turns each kind and position into an
 * entry whose object is built later. Once built, an item other than the special one listens for
 * collisions, which can mark it for removal at the next update.
 */
#include "game/Screens/ScreenGame/ItemStage.hpp"

#include "engine/physics/Body.hpp"
#include "game/Screens/ScreenGame/Item.hpp"
#include "game/Screens/ScreenGame/World.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <utility>

namespace game {

ItemStage::ItemStage(const World& world, engine::Group& group, Options options)
    : GameStage(group, world.ui.screen), world_(world), options_(std::move(options)) {
    // Calls the overridden `addItemParamsToBuffer`, so it needs `options_` and cannot run from the
    // base constructor.
    setConfiguration(options_.stage);
    GameStage::init();
}

void ItemStage::addItemParamsToBuffer() {
    engine::Random& random = world_.ui.random;
    const engine::DisplayObject* last = lastItem();
    // With the last item at 500, an offset of 60 and a length of 300, the batch lies between 560
    // and 860.
    const double base = last != nullptr ? last->x() : options_.x + getStageOffset().x;
    const double top = options_.y - options_.yDelta;
    // Only the lower edge rises with the banner. If it reaches or passes `top`, `drawWithin`
    // returns `top` for the whole batch.
    const double bottom = options_.y + options_.yDelta - world_.bannerLift();
    Scatter scatter(random, {.start = base + options_.minimumOffsetX,
                             .length = options_.frequencyDistance,
                             .spacing = options_.minimumOffsetX});
    for (int count = 0; count < options_.frequencyItems; ++count) {
        const engine::Vec2 position{scatter.next(), drawWithin(random, top, bottom)};
        queue(zel::drawNumberFromDistribution(random, options_.probabilities), position);
    }
}

void ItemStage::addSpecialItemParamsToBuffer() {
    const double x = options_.x + getStageOffset().x + world_.ui.screen.screenWidth;
    queue(ItemIdSpecial, {x, options_.y});
}

void ItemStage::queue(std::string_view id, engine::Vec2 position) {
    // `value` throws for a kind without entries, so `probabilities` may name only kinds that the
    // table has.
    const ItemInfo info = sortItemInfo(world_.ui.random, id).value();
    // Runs after this call has returned, hence the copies of `info` and `position`. The return
    // type is spelled out because a deduced one would be a copy, not a reference.
    const auto newItem = [this, info, position]() -> Item& {
        auto& item = group().add<Item>(world_, Item::Options{.info = info, .position = position});
        if (info.id != ItemIdSpecial) {
            removeWhenObstructed(item);
        }
        return item;
    };
    addParamsToBuffer({.triggerX = position.x + kTriggerOffset, .newItem = newItem});
}

void ItemStage::removeWhenObstructed(Item& item) {
    item.on<engine::CollisionEvent>([this](const engine::CollisionEvent& event) {
        // An item's id is its kind, so two items that touch count as obstacles to each other.
        if (event.other.id() != CharacterId) {
            removeItemOnUpdate(event.target);
        }
    });
}

} // namespace game
