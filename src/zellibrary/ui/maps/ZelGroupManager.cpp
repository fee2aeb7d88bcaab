/*
 * Creates display objects for the map elements whose rectangles come within a margin of the
 * screen, and takes them away again when they leave it. The constructor checks the elements,
 * measures their common extent, makes the first objects and adds an invisible rectangle of that
 * extent. Afterwards each call of `onMoving`, which a big map reaches through `callbacks`,
 * compares every entry with the screen's place in the group. An entry's `object` records whether
 * its element has been made.
 */
#include "zellibrary/ui/maps/ZelGroupManager.hpp"

#include "engine/core/Console.hpp"
#include "engine/display/Rect.hpp"
#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <fmt/format.h>

#include <utility>

namespace zel {
namespace {

using engine::Bounds;

constexpr double kMargin = 100;

Bounds boundsOf(const ZelGroupManager::Element& element) {
    return Bounds::fromCorner({element.x, element.y}, {element.width, element.height});
}

} // namespace

ZelGroupManager::ZelGroupManager(UiContext& ui, std::vector<Element> elements)
    : Group(ui.display), ui_(ui) {
    if (elements.empty()) {
        fail("ZelGroupManager", "new", "there must be at least one element");
    }
    // An element is checked before it is moved into its entry. A failure throws, so a partly
    // filled list never reaches `initialize`.
    for (Element& element : elements) {
        if (!element.create) {
            fail("ZelGroupManager", "new", "every element needs a create function");
        }
        entries_.push_back({.element = std::move(element)});
    }
    initialize();
}

void ZelGroupManager::initialize() {
    // Measuring comes before the rectangle, which is built from `extent_`.
    measure();
    onMoving();
    // Hidden, but as large as the whole map, so that elements without an object still count in the
    // group's bounds.
    add<engine::Rect>(extent_).setVisible(false);
    ui_.console.print(fmt::format("xMax\t{}\nxMin\t{}\nyMax\t{}\nyMin\t{}\n_width\t_height\n{}\t{}",
                                  extent_.right, extent_.left, extent_.bottom, extent_.top,
                                  getWidth(), getHeight()));
}

void ZelGroupManager::measure() {
    for (const Entry& entry : entries_) {
        const Bounds bounds = boundsOf(entry.element);
        const bool isFirst = &entry == &entries_.front();
        if (isFirst || bounds.left < extent_.left) {
            ui_.console.print(fmt::format("{}\nimgInfo.x\t{}", isFirst, bounds.left));
        }
        // The first rectangle replaces `extent_` instead of joining it, or the initial value would
        // take part in the union. Elements from 500 to 600 and from 900 to 1000 give an extent
        // from 500 to 1000.
        extent_ = isFirst ? bounds : extent_.united(bounds);
    }
}

Bounds ZelGroupManager::nearArea() const {
    // Subtracting the group's origin turns a point in content coordinates into one counted from
    // that origin. With a 320 by 480 screen centred on (160, 240) and the origin at (-500, 0), the
    // centre is (660, 240), and the margin widens the area to 400..920 by -100..580.
    const engine::Vec2 center = ui_.screen.bounds().center() - localToContent({});
    return Bounds::fromCenter(center, ui_.screen.size()).inflated(kMargin);
}

bool ZelGroupManager::isOutOfScreen(const Element& element) const {
    return !nearArea().intersects(boundsOf(element));
}

bool ZelGroupManager::onMoving() {
    const Bounds area = nearArea();
    for (Entry& entry : entries_) {
        const bool isNear = area.intersects(boundsOf(entry.element));
        // This tests whether the entry holds a reference, not whether the object still exists. An
        // object that was removed elsewhere is therefore made anew only after its element has left
        // the area and come back.
        if (isNear && !entry.object) {
            create(entry);
        } else if (!isNear && entry.object) {
            destroy(entry);
        }
    }
    return true;
}

void ZelGroupManager::create(Entry& entry) {
    engine::DisplayObject& object = entry.element.create(*this);
    // Position 1 is the back. Of several background elements, the one created last therefore lies
    // behind the others.
    insert(entry.element.isForeground ? numChildren() + 1 : 1, object);
    object.setPosition({entry.element.x, entry.element.y});
    entry.object = object;
}

void ZelGroupManager::destroy(Entry& entry) {
    // The entry is emptied before the element's own `destroy` runs, so it already counts as not
    // created. The local reference keeps hold of the object for the call.
    const engine::Ref<> object = std::exchange(entry.object, {}).value_or(engine::Ref<>());
    if (object && entry.element.destroy) {
        entry.element.destroy(*object);
    } else {
        object.remove();
    }
}

MapCallbacks ZelGroupManager::callbacks() {
    // The lambda captures a reference instead of `this`, so it can tell that the group is gone. It
    // then allows the movement without touching the group.
    const engine::Ref<ZelGroupManager> group = *this;
    return {.onStartMoving = onStartMoving,
            .onMoving = [group](engine::Vec2) { return !group || group->onMoving(); },
            .onStopMoving = onStopMoving};
}

} // namespace zel
