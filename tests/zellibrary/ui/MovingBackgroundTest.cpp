/*
 * Scrolls tiled strips step by step and measures their layout after each step. The fixture makes
 * plain rectangles as tiles and reduces a strip's children to sorted intervals along one axis, so
 * the same checks serve horizontal and vertical movement. Measuring after each step matters
 * because a hole might show for one frame only. The last test turns to options that must be
 * refused with a set message.
 */
#include "engine/display/Rect.hpp"
#include "support/LibraryTest.hpp"
#include "zellibrary/ui/streaming/ZelMovingBackground.hpp"

#include <algorithm>

namespace test {
namespace {

using engine::Bounds;
using engine::Vec2;
using Strip = zel::ZelMovingBackground;

class MovingBackgroundTest : public LibraryTest {
protected:
    // The lambda holds copies of the id and size, so it outlives this call and can make the same
    // tile repeatedly.
    static Strip::TileInfo tile(const std::string& id, engine::Size size) {
        return {.image = [=](engine::Group& strip) -> engine::DisplayObject& {
            auto& rect = strip.add<engine::Rect>(Bounds::fromCenter({}, size));
            rect.setId(id);
            return rect;
        }};
    }

    Strip& strip(Strip::Options stripOptions) {
        return stage().add<Strip>(ui(), std::move(stripOptions));
    }

    struct Span {
        double from;
        double to;
        std::string id;
    };

    /// The tiles along `axis`, in order.
    static std::vector<Span> spans(const Strip& strip, Vec2 axis) {
        std::vector<Span> found;
        for (const auto& child : strip.children()) {
            // The dot product with a unit axis keeps one coordinate: {1, 0} picks left and right,
            // {0, 1} picks top and bottom.
            const Bounds box = child->contentBounds();
            found.push_back({Vec2{box.left, box.top}.dot(axis),
                             Vec2{box.right, box.bottom}.dot(axis), child->id()});
        }
        // Child order need not match screen order, yet the tests read front() and back() as the
        // outermost tiles.
        std::ranges::sort(found, {}, &Span::from);
        return found;
    }
};

TEST_F(MovingBackgroundTest, AlternatingTilesCoverTheScreenInEveryFrameBothWaysAlongBothAxes) {
    const Bounds screen = ui().screen.bounds();
    for (const Vec2 sense : {Vec2{-1, 0}, Vec2{3, 0}, Vec2{0, -1}, Vec2{0, 2}}) {
        const Vec2 axis = sense.x != 0 ? Vec2{1, 0} : Vec2{0, 1};
        Strip& moving = strip({.images = {tile("a", {200, 90}), tile("b", {130, 150})},
                               .sense = sense,
                               .velocity = 7.3});
        for (int step = 0; step < 600; ++step) {
            // 300 steps of 7.3 carry the strip 2190 units one way, and the other 300 bring it
            // back.
            moving.moveBackground(step < 300 ? 7.3 : -7.3);
            const auto tiles = spans(moving, axis);
            ASSERT_LE(tiles.size(), 7);
            ASSERT_LE(tiles.front().from, Vec2(screen.left, screen.top).dot(axis)) << step;
            ASSERT_GE(tiles.back().to, Vec2(screen.right, screen.bottom).dot(axis)) << step;
            for (std::size_t i = 1; i < tiles.size(); ++i) {
                ASSERT_NEAR(tiles[i].from, tiles[i - 1].to, 1e-6) << step;
                ASSERT_NE(tiles[i].id, tiles[i - 1].id);
            }
        }
    }
}

TEST_F(MovingBackgroundTest, EachGapIsDrawnFromItsRange) {
    Strip::TileInfo spaced = tile("a", {100, 50});
    spaced.offsetX = Strip::Range{10, 20};
    Strip& moving = strip({.images = {spaced}, .velocity = 5});
    std::vector<double> gaps;
    // The 2500 units travelled, at no more than 120 for a tile and its gap, bring about twenty
    // gaps to the front, enough to come near both ends of the range.
    for (int step = 0; step < 500; ++step) {
        moving.moveBackground();
        const auto tiles = spans(moving, {1, 0});
        gaps.push_back(tiles[1].from - tiles[0].to);
    }
    const auto [least, most] = std::ranges::minmax(gaps);
    EXPECT_THAT(least, testing::DoubleNear(12, 2));
    EXPECT_THAT(most, testing::DoubleNear(18, 2));
}

TEST_F(MovingBackgroundTest, RefusesWhatCannotBeLaidOut) {
    const auto good = tile("a", {100, 50});
    // In the last row the offset of -100 cancels the tile's width of 100, so a following tile
    // would make no headway.
    for (const auto& [bad, message] : std::vector<std::pair<Strip::Options, std::string>>{
             {{}, "list of images is empty"},
             {{.images = {good}, .sense = {1, 1}}, "Sense must be either vertical or horizontal"},
             {{.images = {good}, .sense = {0, 0}}, "Sense must be either vertical or horizontal"},
             {{.images = {Strip::TileInfo{}}},
              "ERROR: ZelMovingBackground - Images info not provided correctly"},
             {{.images = {{.image = good.image, .offsetX = -100.0}}},
              "ERROR: ZelMovingBackground - A tile takes up no room"},
         }) {
        const Strip::Options& refused = bad;
        EXPECT_THAT([&] { strip(refused); }, throwsError(message));
    }
}

} // namespace
} // namespace test
