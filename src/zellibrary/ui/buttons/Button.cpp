/*
 * Builds a touch button from one or two images and a label group that is added after them. A touch
 * goes through handleTouch, where the press tracker judges it; the focus flag and the images are
 * then updated, and only after that does a press or a release reach the owner's handlers. The
 * pressed and selected states together decide which image shows. Deactivating a button during a
 * touch takes back the pressed look without reporting a release.
 */
#include "zellibrary/ui/buttons/Button.hpp"

#include "engine/core/Error.hpp"
#include "engine/display/BitmapText.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Image.hpp"
#include "zellibrary/ui/UiContext.hpp"
#include "zellibrary/ui/text/BitmapLabel.hpp"
#include "zellibrary/ui/text/TextEffects.hpp"

#include <utility>

namespace zel {
namespace {

constexpr engine::Vec2 kHighlightShift{1.5, 1.5};
constexpr engine::Vec2 kShadowShift{-1, -1};

} // namespace

Button::Button(UiContext& ui, Options options)
    : Group(ui.display), ui_(ui), options_(std::move(options)),
      defaultImage_(addImage(options_.defaultSrc)), overImage_(addImage(options_.overSrc)),
      label_(add<engine::Group>()) {
    engine::ensure(defaultImage_ != nullptr, "a button needs a default image");
    // The option multiplies the alpha that the image already has, so 0.5 on an image at 0.8 gives
    // 0.4. A given scale replaces the image's own on both axes.
    if (overImage_) {
        overImage_->setAlpha(overImage_->alpha() * options_.overAlpha);
        overImage_->setXScale(options_.overScale.value_or(overImage_->xScale()));
        overImage_->setYScale(options_.overScale.value_or(overImage_->yScale()));
    }
    showOverImage(false);
    if (options_.text) {
        setText(*options_.text);
    }
    setId(options_.id);
    setPosition({options_.x, options_.y});
    on<engine::TouchEvent>([this](const engine::TouchEvent& touch) { return handleTouch(touch); });
}

void Button::setText(const std::string& text) {
    if (options_.isBitmapFont) {
        setBitmapText(text);
        return;
    }
    // Plain text is rebuilt at each call, so the layers of the earlier text must go first or both
    // would show.
    label_.removeChildren();
    if (options_.emboss) {
        addLabelLayer(text, highlightColorFor(options_.textColor), kHighlightShift);
        addLabelLayer(text, shadowColorFor(options_.textColor), kShadowShift);
    }
    addLabelLayer(text, options_.textColor, {});
}

void Button::setPressed(bool pressed) {
    // A press swaps the resting image: pressed and selected are equal for a selected button under
    // a finger, which gives false and so the default image.
    showOverImage(pressed != isSelected_);
    label_.setAlpha((isSelected_ && overImage_ ? overImage_ : defaultImage_)->alpha());
}

void Button::setSelected(bool selected) {
    isSelected_ = selected;
    showOverImage(selected);
}

void Button::setActive(bool active) {
    isActive_ = active;
    // Tests and clears the flag in one step, so that only a held touch is released and the flag is
    // already down when the display is called.
    if (!active && std::exchange(isFocus_, false)) {
        display().releaseFocus(*this);
        setPressed(false);
    }
}

engine::DisplayObject* Button::addImage(const Source& source) {
    if (const auto* image = std::get_if<ImageFile>(&source)) {
        return &add<engine::Image>(image->file, image->size);
    }
    if (const auto* object = std::get_if<std::reference_wrapper<DisplayObject>>(&source)) {
        insert(*object);
        return &object->get();
    }
    return nullptr;
}

void Button::addLabelLayer(const std::string& text, engine::Color color, engine::Vec2 shift) {
    // The text is made larger and scaled back by the same factor, which keeps its size: 20 at an
    // enlargement of 2 is made at 40 and shown at a scale of 0.5.
    const double enlargement = textEnlargementOn(display().screen());
    auto& layer = label_.add<engine::Text>(
        text, engine::TextOptions{
                  .font = options_.font, .size = options_.size * enlargement, .color = color});
    layer.setScale(1 / enlargement);
    layer.setPosition(engine::Vec2{options_.offsetX, options_.offsetY} + shift);
}

void Button::setBitmapText(const std::string& text) {
    // Font, offsets and spacing are read only when the label is first made; later calls change
    // just its text.
    if (!bitmapText_) {
        const BitmapFontSpacing spacing{options_.charSpacing, options_.spaceWidth,
                                        2 * options_.charSpacing, 2 * options_.spaceWidth};
        bitmapText_ = &addBitmapText(label_, ui_.bitmapFonts,
                                     {.fontName = options_.font,
                                      .x = options_.offsetX,
                                      .y = options_.offsetY,
                                      .spacing = spacing});
        bitmapText_->setScale(bitmapText_->xScale() * options_.fontScale);
    }
    bitmapText_->setText(text);
}

void Button::showOverImage(bool shown) {
    // One object may serve as both images. Without the second test it would be hidden at rest,
    // since the last call would win.
    if (overImage_ && overImage_ != defaultImage_) {
        defaultImage_->setVisible(!shown);
        overImage_->setVisible(shown);
    }
}

bool Button::handleTouch(const engine::TouchEvent& touch) {
    using Step = engine::PressTracker::Step;
    // A touch that began elsewhere and slides onto the button is not followed.
    const bool isOurs = isFocus_ || touch.phase == engine::TouchEvent::Phase::Began;
    const Step step = isActive_ && isOurs ? press_.follow(touch) : Step::None;
    if (step == Step::None) {
        return false;
    }
    // Focus and look are settled before the handlers run, so a press handler that calls
    // setActive(false) finds the touch held and lets it go.
    isFocus_ = !touch.isOver();
    setPressed(press_.isPressed());
    return (step == Step::Pressed && report(Event::Phase::Press, touch)) ||
           (step == Step::Released && report(Event::Phase::Release, touch));
}

bool Button::report(Event::Phase phase, const engine::TouchEvent& touch) {
    if (options_.onEvent) {
        // Handlers get the place within the button: a touch at x 130 on bounds that start at 100
        // reports 30.
        const engine::Bounds bounds = contentBounds();
        return options_.onEvent({.phase = phase,
                                 .id = id(),
                                 .isActive = isActive_,
                                 .target = *this,
                                 .x = touch.position.x - bounds.left,
                                 .y = touch.position.y - bounds.top});
    }
    const TouchHandler& handler =
        phase == Event::Phase::Press ? options_.onPress : options_.onRelease;
    return handler && handler(touch);
}

} // namespace zel
