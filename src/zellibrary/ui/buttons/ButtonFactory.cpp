/*
 * Turns button styles and parameters into options for kit buttons, and builds single buttons, or
 * state buttons with several looks, from them. The options start from the kit's defaults, take on
 * the style's label and face, then its frames if it has a sheet that loads, and last the caller's
 * label text, id and handlers. Both builders share this path and differ in how they place the
 * result.
 */
#include "zellibrary/ui/buttons/ButtonFactory.hpp"

#include "zellibrary/ui/UiContext.hpp"
#include "zellibrary/ui/images/Images.hpp"

#include <variant>

namespace zel {
namespace {

void applyLabel(const ButtonStyle& style, KitButton::Options& options) {
    // An absent font or font size keeps the default already in the options, while the colour,
    // offsets and emboss flag are copied as they are.
    options.font = style.font.value_or(options.font);
    options.fontSize = style.fontSize.value_or(options.fontSize);
    options.labelColor = style.labelColor;
    options.xOffset = style.xOffset;
    options.yOffset = style.yOffset;
    options.emboss = style.emboss;
}

void applyFace(const ButtonStyle& style, KitButton::Options& options) {
    options.defaultColor = style.defaultColor.value_or(options.defaultColor);
    options.overColor = style.overColor.value_or(options.overColor);
    options.strokeColor = style.strokeColor.value_or(options.strokeColor);
    options.width = style.width;
    options.height = style.height;
    // Only a source that directly holds an image sheet is taken here.
    if (const auto* sheet = std::get_if<engine::ImageSheet>(&style.imageSheet)) {
        options.sheet = *sheet;
    }
}

void applyFrames(const ZelUtil& art, const Sheet& sheet, const ButtonStyle& style,
                 KitButton::Options& options) {
    // The size comes from the resting frame alone, so the over frame has no say in the button's
    // width and height.
    const engine::Size size = art.imageFromImageSheetSize(sheet, style.defaultImage);
    options.sheet = sheet.imageSheet;
    options.defaultIndex = sheet.frameIndex(style.defaultImage);
    options.overIndex = sheet.sheetInfo->getFrameIndex(style.overImage);
    options.width = size.width;
    options.height = size.height;
}

} // namespace

KitButton::Options
ButtonFactory::getButtonParamsForStyle(const StyleRef<ButtonStyle>& style) const {
    const ButtonStyle& look = resolve(style);
    KitButton::Options options;
    applyLabel(look, options);
    applyFace(look, options);
    // This must follow applyFace, because the frames overwrite the sheet, width and height that it
    // set.
    if (const auto sheet = loadSheet(ui_.art, look.imageSheet, look.sheetInfo)) {
        applyFrames(ui_.art, *sheet, look, options);
    }
    return options;
}

KitButton& ButtonFactory::newButton(engine::Group& parent, const ButtonParams& params) const {
    auto& button = parent.add<KitButton>(kitOptionsOf(params));
    button.setPosition(
        {params.x.value_or(ui_.screen.centerX), params.y.value_or(ui_.screen.centerY)});

    engine::Text& label = button.label();
    // The label's position is read before its reference point changes and set again afterwards, so
    // the new reference point ends up on the same spot.
    const engine::Vec2 anchor = label.position();
    label.setReferencePoint(resolve(params.style).labelReferencePoint);
    label.setPosition(anchor);
    return button;
}

ZelStateButton& ButtonFactory::newStateButton(engine::Group& parent,
                                              const StateButtonParams& params) const {
    ZelStateButton::Options options{.initialState = params.initialState};
    // The order of the states is kept, since it gives the positions by which they can be set. A
    // state's own x and y are not passed on.
    for (const ButtonParams& state : params.states) {
        options.states.push_back({state.state, kitOptionsOf(state)});
    }
    ZelStateButton& button = ZelStateButton::newButton(parent, options);
    button.setPosition({params.x, params.y});
    return button;
}

const ButtonStyle& ButtonFactory::resolve(const StyleRef<ButtonStyle>& style) const {
    return style.resolve(styles_, "getButtonParamsForStyle", kCannotUseStyle);
}

KitButton::Options ButtonFactory::kitOptionsOf(const ButtonParams& params) const {
    // The position and state name in the parameters are left to the callers, as the kit's options
    // are filled here only with look, label, id and handlers.
    KitButton::Options options = getButtonParamsForStyle(params.style);
    options.id = params.id;
    options.label = params.label;
    options.onPress = params.onPress;
    options.onRelease = params.onRelease;
    options.onDrag = params.onDrag;
    options.onEvent = params.onEvent;
    return options;
}

} // namespace zel
