#pragma once

#include "engine/core/Files.hpp"
#include "engine/display/Font.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Picture.hpp"
#include "engine/display/Screen.hpp"
#include "engine/display/Touch.hpp"
#include "engine/display/TouchRouter.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// The display list: what is on screen, and which object a touch belongs to.
class Display {
public:
    /// Unhandled touches end on `globalEvents`.
    Display(const DisplayConfig& config, Size pixels, const Files& files,
            EventChannel& globalEvents);
    ~Display();

    const Screen& screen() const { return screen_; }
    const Files& files() const { return files_; }
    PictureLibrary& pictures() { return pictures_; }
    FontLibrary& fonts() { return fonts_; }

    /// The root of everything that the game shows.
    Group& stage() { return stage_; }
    /// Above the stage, for the engine's own views: web popup, text fields, alerts.
    Group& systemLayer() { return systemLayer_; }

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
    void setFocus(DisplayObject& object) { touches_.setFocus(object); }
    void setFocus(DisplayObject& object, TouchId id) { touches_.setFocus(object, id); }
    /// Ends whatever focus `object` holds, or only that of the touch `id`.
    void releaseFocus(DisplayObject& object) { touches_.releaseFocus(object); }
    void releaseFocus(DisplayObject& object, TouchId id) { touches_.releaseFocus(object, id); }

    /// Until this is switched on, a finger that comes down while another is down is ignored.
    void setMultitouch(bool enabled) { touches_.setMultitouch(enabled); }
    /// True during the event that begins a touch, and no longer during the one that ends it.
    bool isTouchDown(TouchId id) const { return touches_.isDown(id); }

    /// The objects on the stage and the system layer, at any depth.
    std::size_t objectCount() const;
    /// What the renderer's textures take up; 0 while nothing is drawn.
    std::size_t textureBytes() const { return textureBytes_; }

    // The frame loop's side.

    /// Routes one touch. `event.start` and `event.target` are filled in here.
    void dispatchTouch(TouchEvent event) { touches_.dispatch(event); }
    void advanceSprites(Milliseconds now);
    /// Destroys the objects that were removed. Call it only from outside all callbacks.
    void destroyRemoved();

    // The renderer's side.

    /// Fills `list` with what is on screen now.
    void draw(DrawList& list) const;
    void setTextureBytes(std::size_t bytes) { textureBytes_ = bytes; }

private:
    friend DisplayObject;
    friend Group;
    friend class Sprite;

    /// Keeps a removed object in memory until `destroyRemoved`.
    void discard(std::unique_ptr<DisplayObject> object);
    /// `advance` is given the time since sprites last advanced.
    Subscription whenSpritesAdvance(std::function<void(Milliseconds)> advance);

    const Files& files_;
    Screen screen_;
    PictureLibrary pictures_;
    FontLibrary fonts_;
    EventChannel spriteTicks_;
    Milliseconds spriteTime_{0};
    std::size_t textureBytes_ = 0;
    std::vector<std::unique_ptr<DisplayObject>> removed_;
    Group stage_{*this};
    Group systemLayer_{*this};
    TouchRouter touches_;
};

} // namespace engine
