/*
 * Turns style references and placement into text groups. A style is looked up and made into a
 * look, the group is added to its parent with that look, and `place` then anchors and positions
 * it. Looks come by two routes: `lookOf` goes through `ZelText`, with its platform rule for the
 * box and an optional shadow, while `plainLookOf` fills in the box directly and has no shadow.
 */
#include "zellibrary/ui/text/TextFactory.hpp"

#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/ui/UiContext.hpp"
#include "zellibrary/ui/text/ZelText.hpp"

namespace zel {
namespace {

using engine::Group;

engine::Color colorOf(const TextStyle& style) {
    if (!style.color) {
        fail("ZelStyle", "newText", "Trying to apply a style without a color");
    }
    return *style.color;
}

// The anchor is set first because the position is meant for the reference point;
// `TextGroup::setTextInPlace` keeps the same order.
template <class T>
T& place(T& text, const TextParams& params) {
    text.setReferencePoint(params.referencePoint);
    text.setPosition({params.x, params.y});
    return text;
}

} // namespace

TextGroup& TextFactory::newText(Group& parent, const TextParams& params) const {
    TextGroup::Options look = lookOf(params);
    if (!look.shadow) {
        // The first look may have lost its box on Android, so a text without a shadow gets a fresh
        // one that keeps the box.
        look = plainLookOf(params, TextGroup::Keeps::Center);
    }
    return place(parent.add<TextGroup>(params.label, look), params);
}

TextGroup& TextFactory::newMultilineText(Group& parent, const TextParams& params) const {
    return place(parent.add<TextGroup>(params.label, lookOf(params)), params);
}

TextGroup& TextFactory::newAlignedText(Group& parent, const TextParams& params) const {
    const auto look = plainLookOf(params, TextGroup::Keeps::ReferencePoint);
    return place(parent.add<TextGroup>(params.label, look), params);
}

CountingText& TextFactory::newUpdatableText(Group& parent, const TextParams& params,
                                            const CountingText::Number& number) const {
    return place(parent.add<CountingText>(ui_.timers, number, lookOf(params)), params);
}

const TextStyle& TextFactory::styleOf(const TextParams& params) const {
    return params.style.resolve(styles_, "newText");
}

TextGroup::Options TextFactory::lookOf(const TextParams& params) const {
    const TextStyle& style = styleOf(params);
    const ZelText::Params text{
        .width = params.width, .height = params.height, .font = style.font, .size = style.size};
    // A shadow style in the parameters hides the style's own, even if its number has no entry; the
    // text then has no shadow.
    const auto& shadowRef = params.shadowStyle ? params.shadowStyle : style.shadowStyle;

    TextGroup::Options look;
    if (const TextStyle* shadow = shadowRef.find(styles_)) {
        const engine::Vec2 offset = params.shadowOffset.value_or(style.shadowOffset);
        look = ZelText::lookOf(ui_, text, ZelText::Shadow{shadow->font, shadow->size, offset});
        // `ZelText::lookOf` sets no colours, so both are filled in here. The shadow look exists at
        // this point because a shadow was passed in.
        look.shadow->color = colorOf(*shadow);
    } else {
        look = ZelText::lookOf(ui_, text);
    }
    look.main.color = colorOf(style);
    return look;
}

TextGroup::Options TextFactory::plainLookOf(const TextParams& params,
                                            TextGroup::Keeps keeps) const {
    const TextStyle& style = styleOf(params);
    return {.main = {.font = style.font,
                     .size = style.size,
                     .color = colorOf(style),
                     .box = {params.width, params.height}},
            .keeps = keeps};
}

} // namespace zel
