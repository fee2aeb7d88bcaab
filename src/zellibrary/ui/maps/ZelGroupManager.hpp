#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/display/Group.hpp"
#include "zellibrary/ui/maps/MapCallbacks.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace zel {

struct UiContext;

/// The content of a very large map. Only the elements near the screen have a display object, yet
/// the group's bounds always span them all.
///
///     auto& world = scene.add<ZelGroupManager>(ui, elements);
///     bigMaps.addMapScrolling(world, {.scrollBorders = window}, world.callbacks());
class ZelGroupManager : public engine::Group {
public:
    struct Element {
        /// The top-left corner. The object is placed here, so give it that reference point.
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        /// Whether the object goes in front of all others, or behind them.
        bool isForeground = false;
        /// Adds the object to `group` and returns it.
        std::function<engine::DisplayObject&(engine::Group& group)> create;
        /// Takes the object out of the group. Without it the object is simply removed.
        std::function<void(engine::DisplayObject& object)> destroy;
    };

    /// Throws without elements, and for one that has no `create`.
    ZelGroupManager(UiContext& ui, std::vector<Element> elements);

    /// Of all elements, before scaling.
    double getWidth() const { return extent_.width(); }
    double getHeight() const { return extent_.height(); }
    /// Beyond a margin around the screen. The group's scale is left out of account.
    bool isOutOfScreen(const Element& element) const;

    /// Creates the objects that have come near and destroys those that have left. Like the other
    /// two it always allows the movement.
    bool onMoving();
    static bool onStartMoving() { return true; }
    static bool onStopMoving() { return true; }
    /// The three, for a big map. They may outlive the group.
    MapCallbacks callbacks();

private:
    struct Entry {
        Element element;
        std::optional<engine::Ref<>> object; ///< While the element is near.
    };

    void initialize();
    void measure();
    /// The screen and its margin, from the group's origin.
    engine::Bounds nearArea() const;
    void create(Entry& entry);
    static void destroy(Entry& entry);

    UiContext& ui_;
    std::vector<Entry> entries_;
    engine::Bounds extent_;
};

} // namespace zel
