#pragma once

#include "game/Constants.hpp"
#include "game/Screens/Style/CoinsHolder.hpp"
#include "game/Screens/Style/Logo.hpp"
#include "game/Screens/Style/ParallaxGroup.hpp"
#include "game/Screens/Style/ToggleButton.hpp"
#include "zellibrary/media/ZelUtil.hpp"
#include "zellibrary/old/KitButton.hpp"
#include "zellibrary/ui/style/Tiling.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {
class Rect;
}

namespace zel {
class ButtonKit;
struct UiContext;
} // namespace zel

namespace game {

class SpriteCoins;

/// Where a piece takes its frames from: unless it says otherwise, the general sheet.
struct SheetChoice {
    std::optional<engine::ImageSheet> imageSheet;
    /// The catalogue, or the module name of its base variant.
    std::variant<std::string, std::shared_ptr<const zel::SheetInfo>> sheetInfo =
        std::string(generalSheetName);
};

struct ColorBackgroundOptions {
    engine::Color color = engine::kWhite;
    /// Absent: the screen's.
    std::optional<double> width;
    std::optional<double> height;
};

struct BorderPiece {
    std::string imageName;
    /// Repeats the frame, which then comes from `sheet` instead of the border's.
    std::optional<zel::Tiling> tiled;
    SheetChoice sheet;
};

struct BorderOptions {
    std::optional<BorderPiece> topBorder;
    std::optional<BorderPiece> bottomBorder;
    std::optional<BorderPiece> leftBorder;
    std::optional<BorderPiece> rightBorder;
    std::optional<BorderPiece> topLeftCorner;
    std::optional<BorderPiece> topRightCorner;
    std::optional<BorderPiece> bottomRightCorner;
    std::optional<BorderPiece> bottomLeftCorner;
    SheetChoice sheet;
    /// Absent: the screen's centre and size.
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
};

struct ButtonOptions {
    std::string id = "bt";
    std::string defaultImage = "bt_notpressed";
    std::string overImage = "bt_pressed";
    SheetChoice sheet;
    std::string label;
    double fontSize = 25;
    std::string font{kGameFont};
    zel::KitButton::LabelColor labelColor{.defaultColor = engine::kBlack, .over = {157, 90, 0}};
    zel::KitButton::Handler onPress;
    zel::KitButton::Handler onRelease;
    /// Absent: the screen's centre.
    std::optional<double> x;
    std::optional<double> y;
    /// The label's offset from the button's centre.
    double xOffset = 2;
    double yOffset = -5;
    bool emboss = false;
};

struct ToggleOptions {
    /// Each is placed within the toggle by its own `x` and `y`.
    ButtonOptions onButton;
    ButtonOptions offButton;
    bool isOn = true;
    double x = 0;
    double y = 0;
};

struct TitleOptions {
    SheetChoice sheet;
    std::string imageName = "bg_title";
    std::string title = "Title";
    double fontSize = 25;
    std::string font{kGameFont};
    engine::Color titleColor = engine::kBlack;
    /// The title's offset from the banner's centre.
    double xOffset = 0;
    double yOffset = -5;
    /// Absent: the top centre of the screen.
    std::optional<double> x;
    std::optional<double> y;
    engine::ReferencePoint referencePoint = engine::ReferencePoint::TopCenter;
};

struct LogoOptions {
    SheetChoice sheet;
    double x = 0;
    double y = 0;
};

/// The game's kit of screen pieces. Each is made on top of `parent`, and goes with it.
class Style {
public:
    static constexpr std::string_view defaultFont = kGameFont;

    Style(zel::UiContext& ui, const zel::ButtonKit& buttonKit, const SpriteCoins& coins);

    const zel::Sheet& generalSheet() const { return generalSheet_; }

    /// Centred on the screen.
    engine::Rect& addColorBackground(engine::Group& parent,
                                     const ColorBackgroundOptions& options = {}) const;
    ParallaxGroup& addParallaxGroup(engine::Group& parent,
                                    const ParallaxGroup::Options& options) const;
    /// Edges are stretched along their side, and corners lie over them.
    engine::Group& addBorder(engine::Group& parent, const BorderOptions& options) const;
    zel::KitButton& addButton(engine::Group& parent, const ButtonOptions& options) const;
    ToggleButton& addToggleButton(engine::Group& parent, const ToggleOptions& options) const;
    engine::Group& addScreenTitle(engine::Group& parent, const TitleOptions& options) const;
    CoinsHolder& addCoinsHolder(engine::Group& parent,
                                const CoinsHolder::Options& options = {}) const;
    Logo& addLogo(engine::Group& parent, const LogoOptions& options = {}) const;

    /// The forest, stretched over the screen, as a tile of a parallax layer.
    zel::ZelMovingBackground::TileInfo forestTile() const;

private:
    zel::Sheet sheetOf(const SheetChoice& choice) const;
    engine::DisplayObject& addBorderPiece(engine::Group& border, const BorderPiece& piece,
                                          const SheetChoice& borderSheet) const;

    zel::UiContext& ui_;
    const zel::ButtonKit& buttonKit_;
    const SpriteCoins& coins_;
    zel::Sheet generalSheet_;
};

} // namespace game
