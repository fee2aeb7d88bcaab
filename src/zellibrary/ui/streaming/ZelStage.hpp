#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/display/Group.hpp"
#include "zellibrary/ui/streaming/StageItem.hpp"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zel {

class ZelStage;
struct UiContext;

/// Says when an item is due, and how to make it.
struct StageParams {
    /// Adds the item to `group` and returns it, or returns null for none.
    std::function<engine::DisplayObject*(engine::Group& group, const StageParams& params)> newItem;
    /// The centre and the size of the trigger rectangle, in the group's coordinates.
    double triggerX = 0;
    double triggerY = 0;
    double triggerWidth = 0;
    double triggerHeight = 0;
    /// Updates to wait once the trigger has met the insertion frame.
    std::optional<int> triggerTick;
    /// Written by the stage: the tick at which that wait began.
    std::optional<int> startingTick;
    /// Lets the stage drop these params while the trigger lies outside the removal frame.
    bool isRemovable = false;

    engine::Bounds trigger() const {
        return engine::Bounds::fromCenter({triggerX, triggerY}, {triggerWidth, triggerHeight});
    }
};

/// On the global channel. An item is on the stage and on display during both of its events.
struct StageEvent {
    static constexpr std::string_view name = "stage";
    enum class Phase { Add, Remove, LowBuffer };

    Phase phase = Phase::Add;
    ZelStage* target = nullptr;
    std::shared_ptr<const StageItem> item; ///< Null for a low buffer.
};

/// Streams items into a group as they come near the screen, and out again behind it. Queue their
/// params, move the group, and call `update`. Listeners may change the stage, but not destroy it.
class ZelStage {
public:
    using Item = std::shared_ptr<const StageItem>;
    using Params = std::shared_ptr<StageParams>;
    using Hook = std::function<void(ZelStage&)>;

    struct Configuration {
        bool shouldAddItemOnUpdate = true;
        std::size_t minimumBufferSize = 0;
        /// For the hook that refills the buffer; the stage itself sets no limit.
        std::size_t maximumBufferSize = 20;
        /// The insertion frame on screen; by default a little beyond the screen's edges.
        std::optional<double> stageOffsetLeft;
        std::optional<double> stageOffsetRight;
        std::optional<double> stageOffsetTop;
        std::optional<double> stageOffsetBottom;
        /// The removal frame; by default the same.
        std::optional<double> stageExitOffsetLeft;
        std::optional<double> stageExitOffsetRight;
        std::optional<double> stageExitOffsetTop;
        std::optional<double> stageExitOffsetBottom;
        /// Called after each event of a low buffer.
        Hook addNewItemParamsToBuffer;
        Hook onFinish;
    };

    struct Options {
        Configuration configuration;
        /// Kept for the owner's listeners; the stage never calls it.
        Hook addItemParamsToBuffer;
    };

    ZelStage(UiContext& ui, engine::Group& group, Options options);
    ZelStage(const ZelStage&) = delete;
    ZelStage& operator=(const ZelStage&) = delete;
    virtual ~ZelStage() = default;

    /// Null once it is removed; nothing is inserted from then on.
    engine::Group* group() const { return group_.get(); }
    int tick() const { return tick_; }
    const Hook& addItemParamsToBuffer() const { return addItemParamsToBuffer_; }
    const Configuration& configuration() const { return configuration_; }
    /// Empties the buffer; the items stay.
    void setConfiguration(Configuration configuration);

    void init() { update(); }
    /// Removes what has left, then inserts what is due, oldest params first. The tick goes up by
    /// one unless it is given.
    void update(std::optional<int> tick = std::nullopt);
    /// Calls `onFinish` and empties the stage, which can be used again.
    void finish();

    /// Newest first. Positions count from 1; one that does not exist is ignored.
    const std::deque<Params>& itemParamsBuffer() const { return buffer_; }
    Params addParamsToBuffer(StageParams params);
    void addParamsToBuffer(Params params);
    void removeParamsFromBuffer(int position);
    void removeParamsFromBuffer(const Params& params);
    void clearBuffer() { buffer_.clear(); }
    /// Reports a low buffer, and asks once for more.
    void updateBuffer();

    /// Newest first.
    const std::deque<Item>& items() const { return items_; }
    /// The oldest item, the newest, and the one that shows `object`; null where there is none.
    Item firstItem() const { return items_.empty() ? nullptr : items_.back(); }
    Item lastItem() const { return items_.empty() ? nullptr : items_.front(); }
    Item itemOf(const engine::DisplayObject& object) const;

    void addItemToStage(const StageParams& params);
    void addItemFromBuffer(int position);
    /// An item that is not on stage is ignored.
    void removeItemFromStage(Item item);
    /// From the last to the first.
    void removeItemsFromStage(std::vector<Item> items);
    /// Empties the buffer too.
    void removeAllItemsFromStage();
    void removeItemOnUpdate(Item item) { itemsToRemove_.push_back(std::move(item)); }

    /// What carries a point of the screen into the group's coordinates.
    engine::Vec2 getStageOffset() const;
    /// Frames and rectangles are in the group's coordinates. Touching a frame counts as in it.
    engine::Bounds getInsertFrame() const;
    engine::Bounds getRemoveFrame() const;
    bool rectIsInFrame(const engine::Bounds& rect) const;
    bool rectIsOutOfFrame(const engine::Bounds& rect) const;

    /// Begins the wait of params that have a `triggerTick`.
    bool shouldInsertItemWithParams(StageParams& params) const;
    bool shouldRemoveItemParams(const StageParams& params) const;
    /// Also true of an item whose object somebody else has removed.
    bool shouldRemoveItem(const StageItem& item) const;

    /// Posts the event with this stage as its target.
    void dispatchStageEvent(StageEvent::Phase phase, Item item = nullptr);
    void dispatchAddItemStageEvent(Item item);
    void dispatchRemoveItemStageEvent(Item item);
    void dispatchLowBufferItemStageEvent();

protected:
    UiContext& ui() const { return ui_; }

    /// Makes the item on top of `group`; null for none.
    virtual Item addItem(engine::Group& group, const StageParams& params);
    /// The item has already left `items`.
    virtual void removeItem(const StageItem& item);
    /// The last step of an update.
    virtual void onUpdated() {}

private:
    Params paramsAt(int position) const;
    void consume(const Params& params);
    void removeDepartedItems();
    void insertDueItems();

    UiContext& ui_;
    engine::Ref<engine::Group> group_;
    Hook addItemParamsToBuffer_;
    Configuration configuration_;
    engine::Bounds insertFrame_; ///< On screen.
    engine::Bounds removeFrame_; ///< On screen.
    int tick_ = 0;
    std::deque<Params> buffer_;
    std::deque<Item> items_;
    std::vector<Item> itemsToRemove_;
    std::vector<Item> leaving_; ///< Those whose removal is being announced.
};

} // namespace zel
