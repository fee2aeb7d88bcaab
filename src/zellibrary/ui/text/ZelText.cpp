/*
 * Builds plain, self-aligning, shadowed and counting texts straight from a font, a size and a
 * top-left corner. Every maker passes its parameters through `lookOf`, so the Android rule and the
 * shadow's defaults are settled in one place; the makers differ in the type they add and in
 * whether they ask for a shadow.
 */
#include "zellibrary/ui/text/ZelText.hpp"

#include "zellibrary/ui/UiContext.hpp"

namespace zel::ZelText {

TextGroup::Options lookOf(const UiContext& ui, const Params& params,
                          const std::optional<Shadow>& shadow) {
    // An empty box sets no limit, so on Android the given width and height have no effect, for the
    // shadow as well.
    const auto box =
        ui.platform.android ? engine::Size{} : engine::Size{params.width, params.height};
    TextGroup::Options look{.main = {.font = params.font,
                                     .size = params.size,
                                     .topLeft = {params.left, params.top},
                                     .box = box}};
    if (shadow) {
        look.shadow = {.font = shadow->shadowFont.value_or(params.font),
                       .size = shadow->shadowSize.value_or(params.size),
                       .topLeft = look.main.topLeft + shadow->shadowOffset,
                       .box = box};
    }
    return look;
}

engine::Text& newText(const UiContext& ui, engine::Group& parent, const Params& params) {
    // A single text has no second copy, so only the main half of the look is used.
    return parent.add<engine::Text>(params.label, lookOf(ui, params).main);
}

AutoAlignText& newAutoAlignText(const UiContext& ui, engine::Group& parent, const Params& params) {
    return parent.add<AutoAlignText>(params.label, lookOf(ui, params).main);
}

TextGroup& newShadowText(const UiContext& ui, engine::Group& parent, const Params& params,
                         const Shadow& shadow) {
    return parent.add<TextGroup>(params.label, lookOf(ui, params, shadow));
}

CountingText& newUpdatableText(const UiContext& ui, engine::Group& parent, const Params& params,
                               const CountingText::Number& number) {
    // The label is not passed on; the number and its format make the first text, and the context's
    // timers drive the later steps.
    return parent.add<CountingText>(ui.timers, number, lookOf(ui, params));
}

CountingText& newUpdatableShadowText(const UiContext& ui, engine::Group& parent,
                                     const Params& params, const Shadow& shadow,
                                     const CountingText::Number& number) {
    return parent.add<CountingText>(ui.timers, number, lookOf(ui, params, shadow));
}

} // namespace zel::ZelText
