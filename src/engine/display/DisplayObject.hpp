#pragma once

#include "engine/core/EventChannel.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/display/Transform.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Display;
class DrawList;
class Group;
struct Placement;

enum class ReferencePoint {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

/// Shows an object only where an image is bright and opaque, and not at all beyond that image. The
/// image is centred on `position` in the object's own coordinates, one unit to a base-size pixel.
struct Mask {
    std::string file; ///< In the resource directory.
    Vec2 position;
    Vec2 scale{1, 1};
    double rotation = 0;

    /// From the image's coordinates, whose origin is its centre, to the object's.
    Transform toObject() const { return Transform::placing(position, turnOf(rotation), scale); }
};

/// What follows an object about without being drawn: its physics body.
class Attachment {
public:
    virtual ~Attachment() = default;

    /// The object's position or rotation was written.
    virtual void onObjectMoved() = 0;
    virtual void onObjectRemoved() = 0;
};

/// Anything on the display list. An object is made by `Group::add` and owned by its parent.
///
/// Removing an object is safe at any moment, also from inside its own listener: it stays in memory,
/// inert, until the engine has left all callbacks. A plain reference is therefore good for one's
/// own children and for the length of a callback; to hold any other object, use a `Ref`.
class DisplayObject {
public:
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    Display& display() const { return display_; }
    /// Null for the stage, during construction and after removal.
    Group* parent() const { return parent_; }

    /// A label of the owner's choice, such as the kind of a body.
    const std::string& id() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }

    /// Where the reference point lies in the parent's coordinates.
    Vec2 position() const { return position_; }
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    void setPosition(Vec2 position);
    void setX(double x) { setPosition({x, position_.y}); }
    void setY(double y) { setPosition({position_.x, y}); }
    void translate(Vec2 offset) { setPosition(position_ + offset); }

    /// Degrees, clockwise, about the reference point.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);

    double xScale() const { return scale_.x; }
    double yScale() const { return scale_.y; }
    void setXScale(double scale) { scale_.x = scale; }
    void setYScale(double scale) { scale_.y = scale; }
    void setScale(double scale) { scale_ = {scale, scale}; }

    /// The point that `position` places and about which the object scales and turns: at first the
    /// centre, or a group's origin. It is taken from the bounds of this moment, and the object
    /// stays where it is on screen, so `position` changes.
    virtual void setReferencePoint(ReferencePoint point);

    /// The size before scaling. A group has no size of its own: its width is that of its children
    /// times its scale, and setting it sets the scale. An empty group ignores that.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// The box around the object on screen, in content units. Hidden children count.
    Bounds contentBounds() const;
    double contentWidth() const { return contentBounds().width(); }
    double contentHeight() const { return contentBounds().height(); }
    /// The box in the object's own coordinates; nothing for a group without extent.
    virtual std::optional<Bounds> localBounds() const = 0;
    Vec2 localToContent(Vec2 point) const;
    Vec2 contentToLocal(Vec2 point) const;
    /// From the object's own coordinates to its parent's.
    Transform toParent() const { return Transform::placing(position_, turn_, scale_, reference_); }
    Transform toContent() const;

    /// From 0 to 1; other values are clamped. It multiplies that of the ancestors.
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Lets the object take touches while it is hidden or its alpha is 0.
    bool isTouchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }

    /// Null without a mask; may be changed in place. Touches beyond the mask's image miss.
    Mask* mask() { return mask_ ? &*mask_ : nullptr; }
    const Mask* mask() const { return mask_ ? &*mask_ : nullptr; }
    /// Throws when the file is missing.
    void setMask(std::optional<Mask> mask);

    void toFront();
    void toBack();

    /// Takes the object and its descendants off the display for good, and ends their bodies,
    /// listeners, transitions, touch focus and whatever they `keep`. Safe to repeat.
    void removeSelf();
    bool isRemoved() const { return !lifetime_.isAlive(); }
    /// Ends when the object is removed.
    const Lifetime& lifetime() const { return lifetime_; }

    /// Wraps `callback` so that it does nothing once this object is removed.
    template <class Callback>
    auto guard(Callback callback) const {
        return lifetime_.guard(std::move(callback));
    }

    /// Lets `subscription` run until this object is removed.
    void keep(Subscription subscription);

    /// Listens to this object's own events (touches, contacts, sprite events, any other) until
    /// the subscription ends or the object is removed.
    template <Event E, class Listener>
    Subscription listen(Listener listener) {
        return events_.listen<E>(std::move(listener));
    }

    /// As `listen`, for the rest of this object's life.
    template <Event E, class Listener>
    void on(Listener listener) {
        listen<E>(std::move(listener)).release();
    }

    /// Calls this object's own listeners, and tells whether any of them handled the event.
    template <Event E>
    bool dispatch(const E& event) {
        return !isRemoved() && events_.dispatch(event);
    }

    Attachment* attachment() const { return attachment_.get(); }
    void setAttachment(std::unique_ptr<Attachment> attachment);

protected:
    explicit DisplayObject(Display& display);

    /// Called once, at removal, before the children are removed: the place to stop what the object
    /// started. The destructor may run later in the frame.
    virtual void onRemoved() {}

private:
    friend DrawList;
    friend Group;

    /// Adds what the object itself shows; its visibility and mask are already seen to.
    virtual void draw(DrawList& /*list*/, const Placement& /*placement*/) const {}
    virtual void removeDescendants() {}
    void notifyMoved();

    Display& display_;
    Group* parent_ = nullptr;
    std::string id_;
    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 reference_; ///< In the object's own coordinates.
    double rotation_ = 0;
    Vec2 turn_{1, 0}; ///< `turnOf(rotation_)`, kept to spare the trigonometry.
    double alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = false;
    std::optional<Mask> mask_;
    std::unique_ptr<Attachment> attachment_;
    std::vector<Subscription> kept_;
    EventChannel events_;
    Lifetime lifetime_;
};

/// Holds a display object without keeping it: null from the moment the object is removed.
template <class T = DisplayObject>
class Ref {
public:
    Ref() = default;
    Ref(T& object) : object_(&object), watch_(object.lifetime().watch()) {}

    T* get() const { return watch_.isAlive() ? object_ : nullptr; }
    explicit operator bool() const { return watch_.isAlive(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    /// Removes the object if it is still there.
    void remove() const {
        if (T* object = get()) {
            object->removeSelf();
        }
    }

private:
    T* object_ = nullptr;
    Lifetime::Watch watch_;
};

} // namespace engine
