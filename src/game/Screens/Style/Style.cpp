/*
 * Turns option structs into display objects added to a given parent, with the current screen as
 * the source of most absent positions and sizes. sheetOf is the shared step that settles which
 * catalogue and image sheet a piece uses, falling back on the general sheet loaded in the
 * constructor. Larger pieces are composed from smaller ones: a border from its edges and corners,
 * a toggle from two buttons.
 */
#include "game/Screens/Style/Style.hpp"

#include "engine/core/Error.hpp"
#include "engine/display/Rect.hpp"
#include "engine/display/Text.hpp"
#include "game/Sprites/SpriteSet.hpp"
#include "zellibrary/old/ButtonKit.hpp"
#include "zellibrary/ui/Extent.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <array>
#include <utility>

namespace game {
namespace {

using engine::Group;
using engine::Vec2;

/// A place in a border, as the way from the centre to it: an edge has one component, a corner two.
struct BorderPlace {
    // A pointer to a member, so that one loop can read all eight optional pieces.
    std::optional<BorderPiece> BorderOptions::*piece;
    Vec2 side;
};

// The order is also the stacking order: the edges are made first, so the corners come to lie over
// them.
constexpr std::array<BorderPlace, 8> kBorderPlaces{{
    {&BorderOptions::topBorder, {0, -1}},
    {&BorderOptions::bottomBorder, {0, 1}},
    {&BorderOptions::leftBorder, {-1, 0}},
    {&BorderOptions::rightBorder, {1, 0}},
    {&BorderOptions::topLeftCorner, {-1, -1}},
    {&BorderOptions::topRightCorner, {1, -1}},
    {&BorderOptions::bottomRightCorner, {1, 1}},
    {&BorderOptions::bottomLeftCorner, {-1, 1}},
}};

// Moves the piece from the box's centre towards its side by half the difference in size, so that
// its outer edge meets the box's edge. In a 480 by 320 box, a 40 by 20 piece at the bottom right
// goes to (220, 150). At the top, the same piece goes to (0, -150) and is then stretched to a
// width of 480.
void placeInBorder(engine::DisplayObject& piece, Vec2 side, engine::Size box) {
    const engine::Size size = zel::extentOf(piece);
    piece.setPosition(
        {side.x * (box.width - size.width) / 2, side.y * (box.height - size.height) / 2});
    if (side.x == 0) {
        piece.setWidth(box.width);
    } else if (side.y == 0) {
        piece.setHeight(box.height);
    }
}

} // namespace

// The three arguments are kept by reference and must outlive the Style.
Style::Style(zel::UiContext& ui, const zel::ButtonKit& buttonKit, const SpriteCoins& coins)
    : ui_(ui), buttonKit_(buttonKit), coins_(coins), generalSheet_(loadGeneralSheet(ui.art)) {}

engine::Rect& Style::addColorBackground(Group& parent,
                                        const ColorBackgroundOptions& options) const {
    // Width and height fall back separately, so a band may fix one and span the screen in the
    // other.
    const engine::Size size{options.width.value_or(ui_.screen.screenWidth),
                            options.height.value_or(ui_.screen.screenHeight)};
    auto& background =
        parent.add<engine::Rect>(engine::Bounds::fromCenter(ui_.screen.center(), size));
    background.setFillColor(options.color);
    return background;
}

ParallaxGroup& Style::addParallaxGroup(Group& parent, const ParallaxGroup::Options& options) const {
    return parent.add<ParallaxGroup>(ui_, options);
}

// The border keeps the box's centre as its anchor, so that one with only some of its pieces still
// has them at the box's edges.
Group& Style::addBorder(Group& parent, const BorderOptions& options) const {
    const engine::Size box{options.width.value_or(ui_.screen.screenWidth),
                           options.height.value_or(ui_.screen.screenHeight)};
    auto& border = parent.add<Group>();
    for (const BorderPlace& place : kBorderPlaces) {
        if (const auto& piece = options.*place.piece) {
            placeInBorder(addBorderPiece(border, *piece, options.sheet), place.side, box);
        }
    }
    border.setPosition(
        {options.x.value_or(ui_.screen.centerX), options.y.value_or(ui_.screen.centerY)});
    return border;
}

engine::DisplayObject& Style::addBorderPiece(Group& border, const BorderPiece& piece,
                                             const SheetChoice& borderSheet) const {
    // A tiled piece uses its own sheet and ignores the border's; a plain one does the reverse.
    const zel::Sheet sheet = sheetOf(piece.tiled ? piece.sheet : borderSheet);
    const auto addFrame = [&](Group& group) -> engine::DisplayObject& {
        return ui_.art.addFrame(group, sheet, piece.imageName);
    };
    return piece.tiled ? zel::addTiles(border, *piece.tiled, addFrame) : addFrame(border);
}

zel::KitButton& Style::addButton(Group& parent, const ButtonOptions& options) const {
    const zel::Sheet sheet = sheetOf(options.sheet);
    // The button takes its size from the default image alone; the over image has no say in it.
    const engine::Size size = ui_.art.imageFromImageSheetSize(sheet, options.defaultImage);
    zel::KitButton::Options kitOptions{
        .id = options.id,
        .sheet = sheet.imageSheet,
        .defaultIndex = sheet.frameIndex(options.defaultImage),
        .overIndex = sheet.frameIndex(options.overImage),
        .width = size.width,
        .height = size.height,
        .label = options.label,
        .font = options.font,
        .fontSize = options.fontSize,
        .labelColor = options.labelColor,
        .xOffset = options.xOffset,
        .yOffset = options.yOffset,
        .emboss = options.emboss,
        .onPress = options.onPress,
        .onRelease = options.onRelease,
    };
    zel::KitButton& button = buttonKit_.newButton(parent, std::move(kitOptions));
    // The fallback is in screen coordinates, so a button inside a moved group needs its own x and
    // y.
    button.setPosition(
        {options.x.value_or(ui_.screen.centerX), options.y.value_or(ui_.screen.centerY)});
    return button;
}

ToggleButton& Style::addToggleButton(Group& parent, const ToggleOptions& options) const {
    auto& onButton = addButton(parent, options.onButton);
    auto& offButton = addButton(parent, options.offButton);
    auto& toggle = parent.add<ToggleButton>(onButton, offButton, options.isOn);
    toggle.setPosition({options.x, options.y});
    return toggle;
}

Group& Style::addScreenTitle(Group& parent, const TitleOptions& options) const {
    auto& banner = parent.add<Group>();
    ui_.art.addFrame(banner, sheetOf(options.sheet), options.imageName);
    const engine::TextOptions lettering{
        .font = options.font, .size = options.fontSize, .color = options.titleColor};
    // Added after the frame, so the title is drawn over it.
    banner.add<engine::Text>(options.title, lettering)
        .setPosition({options.xOffset, options.yOffset});
    banner.setReferencePoint(options.referencePoint);
    banner.setPosition(
        {options.x.value_or(ui_.screen.centerX), options.y.value_or(ui_.screen.screenTop)});
    return banner;
}

CoinsHolder& Style::addCoinsHolder(Group& parent, const CoinsHolder::Options& options) const {
    return parent.add<CoinsHolder>(ui_, generalSheet_, coins_, options);
}

Logo& Style::addLogo(Group& parent, const LogoOptions& options) const {
    // The sheet is a temporary, which is enough because the logo uses it only in its constructor.
    auto& logo = parent.add<Logo>(ui_, sheetOf(options.sheet));
    logo.setPosition({options.x, options.y});
    return logo;
}

zel::ZelMovingBackground::TileInfo Style::forestTile() const {
    return {.image =
                zel::ZelMovingBackground::File{within(generalResourcesFolder, "bg.jpg"),
                                               ui_.screen.screenWidth, ui_.screen.screenHeight}};
}

zel::Sheet Style::sheetOf(const SheetChoice& choice) const {
    const auto* moduleName = std::get_if<std::string>(&choice.sheetInfo);
    // A string is a module name to look up; otherwise the catalogue itself was given. The check
    // below covers a null from either source, and for every kind of piece, not just buttons.
    auto sheetInfo = moduleName ? ui_.art.scaledImageSheet(*moduleName)
                                : std::get<std::shared_ptr<const zel::SheetInfo>>(choice.sheetInfo);
    engine::ensure(
        sheetInfo != nullptr,
        "Style : addButton - Incorrect sheetInfo (table or string expected, got nil instead)!");
    // The image sheet falls back on its own: a choice that names only another catalogue still
    // draws from the general image sheet.
    return {choice.imageSheet.value_or(generalSheet_.imageSheet), std::move(sheetInfo)};
}

} // namespace game
