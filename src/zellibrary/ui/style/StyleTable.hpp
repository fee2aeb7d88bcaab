#pragma once

#include "engine/core/Json.hpp"
#include "engine/display/Rect.hpp"
#include "zellibrary/ui/Insets.hpp"
#include "zellibrary/ui/StyleRef.hpp"
#include "zellibrary/ui/bars/LevelBarStyle.hpp"
#include "zellibrary/ui/buttons/ButtonStyle.hpp"
#include "zellibrary/ui/images/ImageDescriptor.hpp"
#include "zellibrary/ui/streaming/ZelParallax.hpp"
#include "zellibrary/ui/style/Tiling.hpp"
#include "zellibrary/ui/text/TextStyle.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace zel {

struct GradientStyle {
    engine::Color initialColor;
    engine::Color finalColor;
    engine::Gradient::Direction orientation = engine::Gradient::Direction::Down;
};

/// The first of these that it has: `image` in tiles, `image` over the whole screen, a `color`.
struct BackgroundStyle {
    std::optional<Tiling> tiled;
    ImageDescriptor image;
    std::optional<engine::Color> color;
    /// The size of the tiling or of the coloured area, unless the caller gives one.
    std::optional<double> width;
    std::optional<double> height;
};

using ParallaxStyle = ZelParallax::Options;

/// An edge or a corner of a border.
struct BorderPiece {
    /// Repeats the image; an edge then fills its length. Without it the image keeps its size.
    std::optional<Tiling> tiled;
    ImageDescriptor image;
    /// A corner keeps these distances from its two sides. An edge is shortened by those along it,
    /// and always lies flush with its side.
    double insetTop = 0;
    double insetRight = 0;
    double insetBottom = 0;
    double insetLeft = 0;
    /// The size of the tiling. Along an edge, its length in place of the box's less the insets.
    std::optional<double> width;
    std::optional<double> height;
};

/// Later pieces lie over earlier ones.
struct BorderStyle {
    std::optional<BorderPiece> topBorder;
    std::optional<BorderPiece> bottomBorder;
    std::optional<BorderPiece> leftBorder;
    std::optional<BorderPiece> rightBorder;
    std::optional<BorderPiece> topLeftCorner;
    std::optional<BorderPiece> topRightCorner;
    std::optional<BorderPiece> bottomRightCorner;
    std::optional<BorderPiece> bottomLeftCorner;
};

struct HeaderStyle {
    /// The band. Required.
    ImageDescriptor image;
    StyleRef<TextStyle> text = 1;
    /// From the band's centre to the label's.
    double xOffset = 0;
    double yOffset = 0;
};

struct HolderStyle {
    /// The background. Required.
    ImageDescriptor image;
    StyleRef<TextStyle> text = 1;
    /// The box in which the value wraps; 0 is no limit.
    double textWidth = 0;
    double textHeight = 0;
    /// The point of the value that lies at the offset from the background's centre.
    engine::ReferencePoint referencePoint = engine::ReferencePoint::Center;
    double xOffset = 0;
    double yOffset = 0;
};

struct BoxStyle {
    StyleRef<BackgroundStyle> background;
    /// A plain backing, where there is no `background`.
    std::optional<engine::Color> color;
    /// How far the backing stays inside the box.
    Insets inset;
    StyleRef<BorderStyle> border;
};

struct ScrollViewStyle {
    bool hideBackground = false;
    std::string maskFile;
    engine::Color bgColor = engine::kWhite;
};

/// The look of a scroll list. `ScrollListOptions` says what the offsets and the borders mean.
struct TableViewStyle {
    enum class Orientation { Horizontal, Vertical };

    /// Without it no list is made.
    std::optional<Orientation> orientation;
    std::optional<std::string> mask;
    /// Absent: the list's centre.
    std::optional<double> maskX;
    std::optional<double> maskY;
    double xOffset = 0;
    double yOffset = 0;
    std::optional<double> leftBorder;
    std::optional<double> rightBorder;
    std::optional<double> topBorder;
    std::optional<double> bottomBorder;
};

/// Both images are required.
struct PageMarkerStyle {
    ImageDescriptor defaultImage; ///< A page's dot.
    ImageDescriptor overImage;    ///< Lies on the dot of the current page.
};

/// What its entries mean is up to the game.
using CellStyle = engine::Json;

/// A game's look, described once. A `StyleRef` names an entry of these lists by its number.
struct StyleTable {
    std::vector<TextStyle> text;
    std::vector<ButtonStyle> buttons;
    std::vector<GradientStyle> gradient;
    std::vector<BackgroundStyle> background;
    std::vector<ParallaxStyle> parallax;
    std::vector<BorderStyle> border;
    std::vector<HeaderStyle> header;
    std::vector<HolderStyle> holder;
    std::vector<BoxStyle> box;
    std::vector<ScrollViewStyle> scrollView;
    std::vector<TableViewStyle> tableView;
    std::vector<PageMarkerStyle> pageMarker;
    std::vector<CellStyle> cell;
    std::vector<LevelBarStyle> levelBar;
};

} // namespace zel
