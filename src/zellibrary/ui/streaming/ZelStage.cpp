/*
 * Streams items through a group by testing rectangles against two frames. Params wait in `buffer_`
 * until their trigger meets the insertion frame; `addItem` then makes the object, and the item
 * stays in `items_` until its rectangle leaves the removal frame. An update refills the buffer
 * before it inserts, so params that the refill hook queues can go on stage in the same update.
 * Events go out in the middle of these steps, so code after a dispatch must not assume that the
 * lists are unchanged.
 */
#include "zellibrary/ui/streaming/ZelStage.hpp"

#include "engine/core/EventChannel.hpp"
#include "engine/core/ScopeExit.hpp"
#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/core/ZelMath.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zel {
namespace {

using engine::Bounds;
using engine::Vec2;

constexpr double kDefaultMargin = 30;

Bounds shifted(const Bounds& box, Vec2 offset) {
    return {box.left + offset.x, box.top + offset.y, box.right + offset.x, box.bottom + offset.y};
}

bool holds(const auto& list, const auto& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

/// Calls a copy, since a hook may replace the configuration that holds it.
void call(const ZelStage::Hook& hook, ZelStage& stage) {
    if (const ZelStage::Hook copy = hook) {
        copy(stage);
    }
}

} // namespace

ZelStage::ZelStage(UiContext& ui, engine::Group& group, Options options)
    : ui_(ui), group_(group), addItemParamsToBuffer_(std::move(options.addItemParamsToBuffer)) {
    setConfiguration(std::move(options.configuration));
}

// The removal frame falls back edge by edge on the insertion frame, which therefore has to be
// worked out first. The refill comes last because its hook and limits are those of the new
// configuration. The constructor calls this too, so the hook may run before a derived class is
// constructed.
void ZelStage::setConfiguration(Configuration configuration) {
    clearBuffer();
    const Bounds usual = ui_.screen.bounds().inflated(kDefaultMargin);
    insertFrame_ = {configuration.stageOffsetLeft.value_or(usual.left),
                    configuration.stageOffsetTop.value_or(usual.top),
                    configuration.stageOffsetRight.value_or(usual.right),
                    configuration.stageOffsetBottom.value_or(usual.bottom)};
    removeFrame_ = {configuration.stageExitOffsetLeft.value_or(insertFrame_.left),
                    configuration.stageExitOffsetTop.value_or(insertFrame_.top),
                    configuration.stageExitOffsetRight.value_or(insertFrame_.right),
                    configuration.stageExitOffsetBottom.value_or(insertFrame_.bottom)};
    configuration_ = std::move(configuration);
    updateBuffer();
}

void ZelStage::update(std::optional<int> tick) {
    // A given tick replaces the counter and later updates count on from it: `update(10)` and then
    // `update()` give 11.
    tick_ = tick.value_or(tick_ + 1);
    // The list is emptied before the removals start, so an item that a listener queues meanwhile
    // waits for the next update.
    removeItemsFromStage(std::exchange(itemsToRemove_, {}));
    removeDepartedItems();
    updateBuffer();
    insertDueItems();
    onUpdated();
}

// Both walks are over copies, because listeners may change the lists.
void ZelStage::removeDepartedItems() {
    for (const Item& item : std::vector(items_.rbegin(), items_.rend())) {
        if (shouldRemoveItem(*item)) {
            removeItemFromStage(item);
        }
    }
}

void ZelStage::insertDueItems() {
    // Reversed, since new params go in at the front: the oldest are tried first. Removable params
    // that are not inserted are dropped as soon as their trigger lies outside the removal frame,
    // even if it has never been inside.
    for (const Params& params : std::vector(buffer_.rbegin(), buffer_.rend())) {
        if (configuration_.shouldAddItemOnUpdate && shouldInsertItemWithParams(*params)) {
            consume(params);
        } else if (shouldRemoveItemParams(*params)) {
            removeParamsFromBuffer(params);
        }
    }
}

// The hook runs while the items are still on stage. Params that it queues are lost, because the
// buffer is cleared afterwards.
void ZelStage::finish() {
    call(configuration_.onFinish, *this);
    removeAllItemsFromStage();
}

ZelStage::Params ZelStage::addParamsToBuffer(StageParams params) {
    return buffer_.emplace_front(std::make_shared<StageParams>(std::move(params)));
}

void ZelStage::addParamsToBuffer(Params params) {
    buffer_.push_front(std::move(params));
}

// Position 1 is the newest entry: with three queued, 3 is the oldest, while 0 and 4 give null.
// `std::ssize` keeps the comparison signed, so negative positions fail it as well.
ZelStage::Params ZelStage::paramsAt(int position) const {
    const bool exists = position >= 1 && position <= std::ssize(buffer_);
    return exists ? *(buffer_.begin() + (position - 1)) : nullptr;
}

void ZelStage::removeParamsFromBuffer(int position) {
    if (paramsAt(position)) {
        buffer_.erase(buffer_.begin() + (position - 1));
    }
}

// Matches the pointer, not the contents, and erases one entry at most.
void ZelStage::removeParamsFromBuffer(const Params& params) {
    if (const auto found = std::ranges::find(buffer_, params); found != buffer_.end()) {
        buffer_.erase(found);
    }
}

// The size is tested only once, before the event, so the hook runs even if a listener has just
// refilled the buffer. A minimum of 0 turns both off.
void ZelStage::updateBuffer() {
    if (buffer_.size() < configuration_.minimumBufferSize) {
        dispatchLowBufferItemStageEvent();
        call(configuration_.addNewItemParamsToBuffer, *this);
    }
}

ZelStage::Item ZelStage::itemOf(const engine::DisplayObject& object) const {
    const auto found = std::ranges::find(items_, &object, &StageItem::object);
    return found == items_.end() ? nullptr : *found;
}

ZelStage::Item ZelStage::addItem(engine::Group& group, const StageParams& params) {
    if (!params.newItem) {
        fail("ZelStage", "addItem", "the params have no newItem");
    }
    engine::DisplayObject* object = params.newItem(group, params);
    if (object == nullptr) {
        return nullptr;
    }
    // `newItem` has already added the object; this insertion puts it on top.
    group.insert(*object);
    return std::make_shared<StageItem>(params.trigger(), object);
}

// Without a group, or if no item is made, nothing is listed and no event goes out.
void ZelStage::addItemToStage(const StageParams& params) {
    if (const Item item = group_ ? addItem(*group_, params) : nullptr) {
        items_.push_front(item);
        dispatchAddItemStageEvent(item);
    }
}

void ZelStage::addItemFromBuffer(int position) {
    consume(paramsAt(position));
}

// The check skips params that a listener has removed since the caller copied the buffer, and the
// null that a position out of range yields. Params are used up even if no item comes of them.
void ZelStage::consume(const Params& params) {
    if (holds(buffer_, params)) {
        addItemToStage(*params);
        removeParamsFromBuffer(params);
    }
}

void ZelStage::removeItem(const StageItem& item) {
    if (engine::DisplayObject* object = item.object()) {
        object->removeSelf();
    }
}

// `leaving_` works as a stack. It stops a listener from removing the same item again during its
// own event, yet lets it remove others: those are pushed and popped above this one, so `back()` is
// still this item after the dispatch. The scope guard pops the entry even if a listener throws.
void ZelStage::removeItemFromStage(Item item) {
    if (!holds(items_, item) || holds(leaving_, item)) {
        return;
    }
    leaving_.push_back(std::move(item));
    const engine::ScopeExit done([this] { leaving_.pop_back(); });
    dispatchRemoveItemStageEvent(leaving_.back());
    std::erase(items_, leaving_.back());
    removeItem(*leaving_.back());
}

void ZelStage::removeItemsFromStage(std::vector<Item> items) {
    for (; !items.empty(); items.pop_back()) {
        removeItemFromStage(std::move(items.back()));
    }
}

void ZelStage::removeAllItemsFromStage() {
    // `items_` is newest first and the list is worked from its end, so the oldest item goes first.
    // The buffer is cleared last to catch params queued by listeners during the removals.
    removeItemsFromStage({items_.begin(), items_.end()});
    itemsToRemove_.clear();
    clearBuffer();
}

// For an unscaled group placed directly on the screen at (-100, 0), that point is (0, 0) inside
// the group, so the offset is (100, 0) and a frame edge at -30 becomes 70.
Vec2 ZelStage::getStageOffset() const {
    return group_ ? group_->contentToLocal(group_->position()) - group_->position() : Vec2{};
}

Bounds ZelStage::getInsertFrame() const {
    return shifted(insertFrame_, getStageOffset());
}

Bounds ZelStage::getRemoveFrame() const {
    return shifted(removeFrame_, getStageOffset());
}

bool ZelStage::rectIsInFrame(const Bounds& rect) const {
    return rectIntersectsRect(rect, getInsertFrame());
}

bool ZelStage::rectIsOutOfFrame(const Bounds& rect) const {
    return !rectIntersectsRect(rect, getRemoveFrame());
}

// The first update that finds the trigger in the frame fixes the start of the wait: begun at tick
// 10 with a `triggerTick` of 5, the params are due from tick 15. The start is not reset if the
// trigger leaves the frame, but the trigger must be in it again for the insertion.
bool ZelStage::shouldInsertItemWithParams(StageParams& params) const {
    const bool meets = rectIsInFrame(params.trigger());
    if (!meets || !params.triggerTick) {
        return meets;
    }
    const int start = params.startingTick.value_or(tick_);
    params.startingTick = start;
    return tick_ - start >= *params.triggerTick;
}

bool ZelStage::shouldRemoveItemParams(const StageParams& params) const {
    return params.isRemovable && rectIsOutOfFrame(params.trigger());
}

bool ZelStage::shouldRemoveItem(const StageItem& item) const {
    const auto rect = item.rect();
    // No rectangle means there is nothing left to test, so the item is taken off the list.
    return !rect || rectIsOutOfFrame(*rect);
}

void ZelStage::dispatchStageEvent(StageEvent::Phase phase, Item item) {
    ui_.events.dispatch(StageEvent{.phase = phase, .target = this, .item = std::move(item)});
}

void ZelStage::dispatchAddItemStageEvent(Item item) {
    dispatchStageEvent(StageEvent::Phase::Add, std::move(item));
}

void ZelStage::dispatchRemoveItemStageEvent(Item item) {
    dispatchStageEvent(StageEvent::Phase::Remove, std::move(item));
}

void ZelStage::dispatchLowBufferItemStageEvent() {
    dispatchStageEvent(StageEvent::Phase::LowBuffer);
}

} // namespace zel
