/*
 * Holds two root groups, the stage and the system layer, with the libraries and the touch router
 * that serve them. Removed objects pass through `discard` into a waiting list and are freed by
 * `destroyRemoved`, so an object can be removed while its own code still runs.
 */
#include "engine/display/Display.hpp"

#include "engine/display/DrawList.hpp"

#include <utility>

namespace engine {
namespace {

struct SpriteTick {
    static constexpr std::string_view name = "spriteTick";

    Milliseconds elapsed;
};

std::size_t descendantCount(const Group& group) {
    std::size_t count = group.children().size();
    for (const auto& child : group.children()) {
        if (const auto* inner = dynamic_cast<const Group*>(child.get())) {
            count += descendantCount(*inner);
        }
    }
    return count;
}

} // namespace

Display::Display(const DisplayConfig& config, Size pixels, const Files& files,
                 EventChannel& globalEvents)
    : files_(files), screen_(config, pixels), pictures_(files, screen_.imageSuffix),
      fonts_(files, config.fonts), touches_({&systemLayer_, &stage_}, globalEvents) {}

// The roots have no parent, so their removal does not pass them to `discard`. Emptying the waiting
// list here lets the destructors run while the display's members still exist.
Display::~Display() {
    stage_.removeSelf();
    systemLayer_.removeSelf();
    destroyRemoved();
}

bool Display::hasImage(std::string_view file, Directory base) {
    return pictures_.find(file, base) != nullptr;
}

Size Display::measureText(std::string_view text, std::string_view font, double size) {
    const Font& face = fonts_.get(font);
    return Size{face.width(text), face.lineHeight()} * size;
}

std::size_t Display::objectCount() const {
    return descendantCount(stage_) + descendantCount(systemLayer_);
}

Subscription Display::whenSpritesAdvance(std::function<void(Milliseconds)> advance) {
    return spriteTicks_.listen<SpriteTick>(
        [advance = std::move(advance)](const SpriteTick& tick) { advance(tick.elapsed); });
}

void Display::advanceSprites(Milliseconds now) {
    // Stores `now` and yields the time before it: calls at 1000 and 1016 ms make the second tick
    // 16 ms.
    spriteTicks_.dispatch(SpriteTick{now - std::exchange(spriteTime_, now)});
}

void Display::discard(std::unique_ptr<DisplayObject> object) {
    removed_.push_back(std::move(object));
}

void Display::destroyRemoved() {
    // Oldest first, so that a group goes before the children it refers to. A destructor may remove
    // further objects.
    while (!removed_.empty()) {
        // Takes the list out first, because a `discard` during the loop would otherwise grow the
        // vector being iterated; the outer loop then picks up the newcomers.
        for (auto& object : std::exchange(removed_, {})) {
            object.reset();
        }
    }
}

void Display::draw(DrawList& list) const {
    list.restart(screen_.visible);
    // Back to front: the system layer comes second and so covers the stage.
    list.add(stage_, {});
    list.add(systemLayer_, {});
}

} // namespace engine
