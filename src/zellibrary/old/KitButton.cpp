/*
 * Builds a button from two stacked faces and a label, and turns touches into handler calls. Both
 * faces exist from construction on, and a press only swaps which one is visible and which ink the
 * label has. Each touch goes through the press tracker, then updates the look, then reaches the
 * handler for that phase and after it the general one. An embossed label is a pair of texts, where
 * the upper one passes its text, colour, reference point and moves on to the lower.
 */
#include "zellibrary/old/KitButton.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Rect.hpp"

#include <memory>
#include <utility>

namespace zel {
namespace {

// Each side is used only where the options leave it out: a width of 200 alone gives a drawn button
// of 200 by 42.
constexpr engine::Size kDrawnSize{124, 42};
constexpr double kCornerRadius = 8;
constexpr double kStrokeWidth = 1;
constexpr engine::Color kEmbossLight{255, 255, 255, 130};
constexpr engine::Color kEmbossShadow{0, 0, 0, 130};
constexpr engine::Vec2 kEmbossOffset{0, 1};

enum class Face { Default, Over };

// Width and height fall back separately, so setting just one of them does not keep the proportions
// of the art.
engine::Size sizeOr(const KitButton::Options& options, engine::Size natural) {
    return {options.width.value_or(natural.width), options.height.value_or(natural.height)};
}

engine::Shape& addFrame(engine::Group& button, const engine::ImageSheet& sheet, int index,
                        const KitButton::Options& options) {
    // Measured on the default frame even when `index` is the over frame, so both faces have the
    // same size and a press does not make the button jump.
    const engine::SheetFrame& frame = sheet.frame(options.defaultIndex);
    const engine::Size natural{static_cast<double>(frame.width), static_cast<double>(frame.height)};
    return button.add<engine::Image>(sheet, index, sizeOr(options, natural));
}

engine::Shape& addFile(engine::Group& button, const std::string& file,
                       const KitButton::Options& options) {
    // The natural size is known only once the image exists, so it is created first and resized
    // after. Unlike sheet frames, two files without a set size each keep their own.
    auto& image = button.add<engine::Image>(file);
    const engine::Size size = sizeOr(options, image.size());
    image.setWidth(size.width);
    image.setHeight(size.height);
    return image;
}

engine::Shape& addDrawn(engine::Group& button, engine::Color color,
                        const KitButton::Options& options) {
    const auto bounds = engine::Bounds::fromCenter({}, sizeOr(options, kDrawnSize));
    auto& rect = button.add<engine::Rect>(bounds, kCornerRadius);
    rect.setFillColor(color);
    rect.setStroke(kStrokeWidth, options.strokeColor);
    return rect;
}

// A sheet wins over files, and files over the drawn shape. An over face without art of its own
// repeats the default one, so such a button shows a press only through its label colour.
engine::Shape& addFace(engine::Group& button, Face face, const KitButton::Options& options) {
    const bool isOver = face == Face::Over;
    if (options.sheet) {
        const int overIndex = options.overIndex.value_or(options.defaultIndex);
        return addFrame(button, *options.sheet, isOver ? overIndex : options.defaultIndex, options);
    }
    if (!options.defaultFile.empty()) {
        const bool hasOwnFile = isOver && !options.overFile.empty();
        return addFile(button, hasOwnFile ? options.overFile : options.defaultFile, options);
    }
    return addDrawn(button, isOver ? options.overColor : options.defaultColor, options);
}

/// A label that looks pressed into its button: dark ink gets a light lower edge, light ink a dark
/// one. The edge is a second text beneath it, which follows it about.
class EmbossedText : public engine::Text {
public:
    EmbossedText(engine::Display& display, engine::Text& edge, const engine::TextOptions& options)
        : Text(display, edge.text(), options), edge_(edge) {
        // The follower keeps a reference to this label, which in turn owns it as its attachment.
        setAttachment(std::make_unique<Follower>(*this));
    }

    void setText(std::string text) override {
        // The edge gets a copy first, since the next line moves the text away.
        edge_.setText(text);
        Text::setText(std::move(text));
    }

    void setFillColor(engine::Color color) override {
        // The plain average of the channels decides: black averages 0 and gets the light edge,
        // white averages the maximum and gets the shadow.
        const bool isDark = (color.r + color.g + color.b) / 3 < engine::Color::kMax / 2;
        edge_.setFillColor(isDark ? kEmbossLight : kEmbossShadow);
        Text::setFillColor(color);
    }

    void setReferencePoint(engine::ReferencePoint point) override {
        edge_.setReferencePoint(point);
        Text::setReferencePoint(point);
    }

private:
    struct Follower : engine::Attachment {
        explicit Follower(EmbossedText& followed) : label(followed) {}

        // The offset of 1 downwards is applied afresh from the label's position, so it does not
        // add up over several moves.
        void onObjectMoved() override { label.edge_.setPosition(label.position() + kEmbossOffset); }
        void onObjectRemoved() override {}

        EmbossedText& label;
    };

    engine::Text& edge_;
};

engine::Text& addLabel(engine::Group& button, const KitButton::Options& options) {
    const engine::TextOptions style{.font = options.font, .size = options.fontSize};
    // Added first and so beneath: with emboss this text becomes the edge and a second one on top
    // is the label; without it, this is the label itself.
    auto& plain = button.add<engine::Text>(options.label, style);
    engine::Text& label = options.emboss ? button.add<EmbossedText>(plain, style) : plain;
    // Set only now, when an embossed label already has its follower, so that the edge moves along.
    label.setPosition({options.xOffset, options.yOffset});
    return label;
}

} // namespace

// The members are initialised in the order of their declaration, which puts the label above both
// faces. The handlers are moved out of `options` first; the faces and the label read only its
// other fields.
KitButton::KitButton(engine::Display& display, Options options)
    : Group(display), onPress(std::move(options.onPress)), onRelease(std::move(options.onRelease)),
      onDrag(std::move(options.onDrag)), onEvent(std::move(options.onEvent)),
      defaultFace_(addFace(*this, Face::Default, options)),
      overFace_(addFace(*this, Face::Over, options)), label_(addLabel(*this, options)),
      labelColor_(options.labelColor) {
    setId(std::move(options.id));
    // Hides the over face and gives the label its first colour, so it has to follow the creation
    // of all three.
    setPressed(false);
    on<engine::TouchEvent>([this](const engine::TouchEvent& touch) { return handleTouch(touch); });
}

void KitButton::setLabel(std::string text) {
    label_.setText(std::move(text));
}

bool KitButton::handleTouch(const engine::TouchEvent& touch) {
    using Step = engine::PressTracker::Step;
    const Step step = press_.follow(touch);
    // The look changes before any handler runs, so a handler already sees the new state and
    // nothing here touches the faces after it.
    setPressed(press_.isPressed());
    switch (step) {
    case Step::None: return false;
    case Step::Pressed: notify(onPress, {Event::Phase::Press, *this, touch}); break;
    case Step::Dragged: notify(onDrag, {Event::Phase::Drag, *this, touch}); break;
    case Step::Released: notify(onRelease, {Event::Phase::Release, *this, touch}); break;
    // The touch still counts as handled, but no handler hears of it, not even `onEvent`.
    case Step::Abandoned: break;
    }
    return true;
}

void KitButton::notify(const Handler& handler, const Event& event) {
    // The phase's own handler comes first. If it removes the button, the check below keeps
    // `onEvent` from being called.
    for (const Handler* field : {&handler, static_cast<const Handler*>(&onEvent)}) {
        // A copy is called, since a handler may clear its own field.
        if (const Handler call = *field; call && !isRemoved()) {
            call(event);
        }
    }
}

void KitButton::setPressed(bool pressed) {
    defaultFace_.setVisible(!pressed);
    overFace_.setVisible(pressed);
    label_.setFillColor(pressed ? labelColor_.over : labelColor_.defaultColor);
}

} // namespace zel
