#pragma once

#include "engine/display/Group.hpp"
#include "zellibrary/media/ZelUtil.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zel {

struct UiContext;

/// An endless strip of images that moves along one axis. It keeps only the tiles that are on
/// screen, and the next in line.
class ZelMovingBackground : public engine::Group {
public:
    struct File {
        std::string file;
        double width = 0;
        double height = 0;
    };
    struct Frame {
        Sheet sheet;
        std::string imageName;
    };
    /// Adds a tile to `strip` and returns it.
    using NewImage = std::function<engine::DisplayObject&(engine::Group& strip)>;

    /// Each tile draws its own offset from [min, max).
    struct Range {
        double min = 0;
        double max = 0;
    };
    using Offset = std::variant<double, Range>;

    struct TileInfo {
        std::variant<NewImage, File, Frame> image;
        /// Along the strip, the gap to the tile that is placed beside this one; across the strip,
        /// that tile's shift from the centre line.
        Offset offsetX = 0.0;
        Offset offsetY = 0.0;
    };

    struct Options {
        std::vector<TileInfo> images; ///< Used over and over, in this order.
        engine::Vec2 sense{-1, 0};    ///< Along one axis.
        double velocity = 1;          ///< Units per step.
    };

    ZelMovingBackground(UiContext& ui, Options options);

    /// One step, at `velocity` from now on if that is given.
    void moveBackground(std::optional<double> velocity = std::nullopt);
    /// A change of sign makes the tiles come in from the other side; one to or from 0 does not.
    void setVelocity(double velocity);

    /// Lays the strip out afresh, from the right or the bottom edge, whatever the sense.
    void initialize();
    /// Builds the tile of a slot (from 1) beyond that of the slot before, or else at the edge, and
    /// tells whether it is off screen.
    bool infoToImage(int slot);

private:
    struct Tile {
        engine::Ref<> image;
        engine::Size size;
        engine::Vec2 offset;
    };

    Tile makeTile(std::size_t index);
    engine::DisplayObject& addImage(const TileInfo& info);
    void renew(std::size_t index);
    void placeBeside(Tile& tile, const Tile& neighbour, int side, double shift) const;
    double halfLength(const Tile& tile) const;
    engine::Vec2 onScreen(const Tile& tile) const;
    bool isOffScreen(const Tile& tile) const;
    bool isYetToEnter(const Tile& tile) const;

    UiContext& ui_;
    std::vector<TileInfo> images_;
    engine::Vec2 axis_;   ///< Rightwards or downwards.
    engine::Vec2 across_; ///< The other of the two.
    engine::Vec2 sense_;
    int direction_; ///< +1 while the tiles travel along `axis_`, -1 against it.
    double velocity_;
    /// A ring, in which a later slot lies further left or up. Slot i shows image i modulo their
    /// number.
    std::vector<Tile> slots_;
};

} // namespace zel
