/*
 * Keeps a stretch of an endless world populated. Parameters wait in a buffer, become display
 * objects once their trigger scrolls into a window around the screen, and those objects are
 * removed when they lie outside it. `update` drives this, while `finish` empties everything so
 * that `init` can start again. Subtracting `getStageOffset` turns a world position into a screen
 * position, which is what the window's edges are.
 */
#include "game/Screens/ScreenGame/GameStage.hpp"

#include "engine/display/Group.hpp"
#include "zellibrary/media/ZelScreenDimensions.hpp"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr double kWindowMargin = 30;

} // namespace

GameStage::GameStage(engine::Group& group, const zel::ZelScreenDimensions& screen)
    : group_(group), stageOffsetLeft_(screen.screenLeft - kWindowMargin),
      stageOffsetRight_(screen.screenRight + kWindowMargin) {}

// Removal comes before the refill because a subclass may place new objects relative to `lastItem`.
// The refill comes before the building, so a fresh entry whose trigger is already in the window is
// built in the same call.
void GameStage::update() {
    removeQueuedItems();
    removePassedItems();
    updateBuffer();
    if (shouldAddItemOnUpdate_) {
        addReadyItems();
    }
}

void GameStage::finish() {
    removeQueuedItems();
    for (const engine::Ref<>& item : std::exchange(items_, {})) {
        item.remove();
    }
    clearBuffer();
}

void GameStage::setConfiguration(const Configuration& configuration) {
    shouldAddItemOnUpdate_ = configuration.shouldAddItemOnUpdate.value_or(shouldAddItemOnUpdate_);
    minimumBufferSize_ = configuration.minimumBufferSize.value_or(minimumBufferSize_);
    stageOffsetLeft_ = configuration.stageOffsetLeft.value_or(stageOffsetLeft_);
    stageOffsetRight_ = configuration.stageOffsetRight.value_or(stageOffsetRight_);
    clearBuffer();
    updateBuffer();
}

void GameStage::updateBuffer() {
    // Ends only because each call queues something: with a minimum of 5 and batches of 3, the size
    // goes 0, 3, 6.
    while (itemParamsBuffer_.size() < minimumBufferSize_) {
        addItemParamsToBuffer();
    }
}

void GameStage::removeItem(const engine::DisplayObject& item) {
    const auto found = std::ranges::find(items_, &item, &engine::Ref<>::get);
    if (found != items_.end()) {
        found->remove();
        items_.erase(found);
    }
}

engine::DisplayObject* GameStage::firstItem() const {
    return items_.empty() ? nullptr : items_.front().get();
}

engine::DisplayObject* GameStage::lastItem() const {
    return items_.empty() ? nullptr : items_.back().get();
}

bool GameStage::shouldInsertItemWithParams(const ItemParams& params) const {
    return isInWindow(params.triggerX - getStageOffset().x);
}

bool GameStage::shouldRemoveItem(const engine::DisplayObject& item) const {
    const double screenX = item.x() - getStageOffset().x;
    const double halfWidth = item.width() / 2;
    // With the left edge at -30, an item 40 wide goes once its centre reaches -50.
    return screenX + halfWidth <= stageOffsetLeft_ || screenX - halfWidth >= stageOffsetRight_;
}

engine::Vec2 GameStage::getStageOffset() const {
    return group_.contentToLocal(group_.position());
}

void GameStage::removeQueuedItems() {
    for (const engine::Ref<>& item : std::exchange(itemsToRemove_, {})) {
        if (item) {
            removeItem(*item);
        }
    }
}

void GameStage::removePassedItems() {
    // Stops at the first item that stays, so one behind it is kept until it becomes the front.
    while (!items_.empty() && (!items_.front() || shouldRemoveItem(*items_.front()))) {
        items_.front().remove();
        items_.pop_front();
    }
}

void GameStage::addReadyItems() {
    const double offsetX = getStageOffset().x;
    for (auto params = itemParamsBuffer_.begin(); params != itemParamsBuffer_.end();) {
        if (isInWindow(params->triggerX - offsetX)) {
            addItem(*params);
            // `erase` yields the next entry. `newItem` must not queue anything itself, as growing
            // the vector would invalidate `params`.
            params = itemParamsBuffer_.erase(params);
        } else {
            ++params;
        }
    }
}

bool GameStage::isInWindow(double screenX) const {
    return stageOffsetLeft_ <= screenX && screenX <= stageOffsetRight_;
}

} // namespace game
