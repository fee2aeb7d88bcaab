#pragma once

#include "engine/display/DisplayObject.hpp"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace zel {
struct ZelScreenDimensions;
}

namespace game {

/// An endless spawner. It queues what is to come, builds each object when a window around the
/// camera reaches it, and removes it when the window has passed. A subclass says what comes next.
class GameStage {
public:
    /// What is absent keeps its present value.
    struct Configuration {
        std::optional<bool> shouldAddItemOnUpdate;
        std::optional<std::size_t> minimumBufferSize;
        /// The window's edges, on screen. At first they lie a little beyond the screen's.
        std::optional<double> stageOffsetLeft;
        std::optional<double> stageOffsetRight;
    };

    /// An object that is still to be built.
    struct ItemParams {
        double triggerX = 0; ///< It is built once this world x lies in the window.
        std::function<engine::DisplayObject&()> newItem;
    };

    GameStage(const GameStage&) = delete;
    GameStage& operator=(const GameStage&) = delete;
    virtual ~GameStage() = default;

    /// Starts the stage, also after `finish`.
    virtual void init() { update(); }
    /// Once per frame.
    void update();
    /// Removes every object and empties the queue.
    void finish();

    /// Draws the queue anew; what is built already stays.
    void setConfiguration(const Configuration& configuration);
    void clearBuffer() { itemParamsBuffer_.clear(); }
    void updateBuffer();
    void addParamsToBuffer(ItemParams params) { itemParamsBuffer_.push_back(std::move(params)); }

    void addItem(const ItemParams& params) { items_.emplace_back(params.newItem()); }
    /// An object that is not this stage's is left alone.
    void removeItem(const engine::DisplayObject& item);
    void removeItemOnUpdate(engine::DisplayObject& item) { itemsToRemove_.emplace_back(item); }
    /// The oldest and the newest object; null without any.
    engine::DisplayObject* firstItem() const;
    engine::DisplayObject* lastItem() const;

    bool shouldInsertItemWithParams(const ItemParams& params) const;
    bool shouldRemoveItem(const engine::DisplayObject& item) const;
    /// The world point that is shown at the screen's origin.
    engine::Vec2 getStageOffset() const;

protected:
    /// `group` lies at the origin of the camera.
    GameStage(engine::Group& group, const zel::ZelScreenDimensions& screen);

    engine::Group& group() const { return group_; }

private:
    /// Must queue at least one object, with its trigger inside or ahead of the window.
    virtual void addItemParamsToBuffer() = 0;

    void removeQueuedItems();
    void removePassedItems();
    void addReadyItems();
    bool isInWindow(double screenX) const;

    engine::Group& group_;
    bool shouldAddItemOnUpdate_ = true;
    std::size_t minimumBufferSize_ = 0;
    double stageOffsetLeft_;
    double stageOffsetRight_;
    std::deque<engine::Ref<>> items_; ///< Oldest first.
    std::vector<engine::Ref<>> itemsToRemove_;
    std::vector<ItemParams> itemParamsBuffer_;
};

} // namespace game
