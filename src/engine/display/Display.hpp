#pragma once

#include "engine/core/Files.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Screen.hpp"
#include "engine/display/Touch.hpp"

#include <cstddef>
#include <string_view>

namespace engine {

/// The display list: what is on screen, and which object a touch belongs to.
class Display {
public:
    /// Unhandled touches end on `globalEvents`.
    Display(const DisplayConfig& config, Size pixels, const Files& files,
            EventChannel& globalEvents);
    ~Display();

    const Screen& screen() const;

    /// The root of everything that the game shows.
    Group& stage();
    /// Above the stage, for the engine's own views: web popup, text fields, alerts.
    Group& systemLayer();

    /// Makes an object on top of the stage.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return stage().add<T>(std::forward<Args>(args)...);
    }

    /// Whether an `Image` can be made from that file.
    bool hasImage(std::string_view file, Directory base = Directory::Resources);
    /// The size of `text` as one line.
    Size measureText(std::string_view text, std::string_view font, double size);

    /// Gives `object` every touch, or only the touch `id`, from the next event on; the last taker
    /// wins. The focus of one touch ends with that touch.
    void setFocus(DisplayObject& object);
    void setFocus(DisplayObject& object, TouchId id);
    /// Ends whatever focus `object` holds, or only that of the touch `id`.
    void releaseFocus(DisplayObject& object);
    void releaseFocus(DisplayObject& object, TouchId id);

    /// Until this is switched on, a finger that comes down while another is down is ignored.
    void setMultitouch(bool enabled);

    std::size_t objectCount() const;
    /// What the renderer's textures take up; 0 while nothing is drawn.
    std::size_t textureBytes() const;

    // The frame loop's side.

    /// Routes one touch. `event.start` and `event.target` are filled in here.
    void dispatchTouch(TouchEvent event);
    void advanceSprites(Milliseconds now);
    /// Destroys the objects that were removed. Call it only from outside all callbacks.
    void destroyRemoved();
};

} // namespace engine
