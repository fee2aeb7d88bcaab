/*
 * Builds the surroundings of the display tests: a temporary resource directory that holds a link
 * to the real fonts and whatever images a test writes. The constructor points the options there,
 * and writeImage() paints a picture pixel by pixel, on which makeSheet() builds. A file has to be
 * written before the engine is asked to load it.
 */
#include "DisplayFixture.hpp"

#include <SDL2/SDL_image.h>

#include <array>
#include <memory>
#include <vector>

namespace test {

using namespace engine;

testing::Matcher<Bounds> spans(Bounds expected) {
    const auto edges = [](Bounds box) {
        return std::vector{box.left, box.top, box.right, box.bottom};
    };
    return testing::ResultOf("edges", edges,
                             testing::Pointwise(testing::DoubleNear(1e-6), edges(expected)));
}

DisplayFixture::DisplayFixture() {
    // The link's target is taken from the original resource directory, so this must come before
    // that option is replaced below.
    std::filesystem::create_directory_symlink(options.directories.resources / "fonts",
                                              resource("fonts"));
    options.directories.resources = resources_.path();
    options.display.fonts = {{"round", "fonts/Dosis-ExtraBold.otf"}};
}

void DisplayFixture::writeImage(std::string_view name, int width, int height,
                                const std::function<Color(int, int)>& paint) {
    std::vector<Uint8> bytes;
    for (int i = 0; i < width * height; ++i) {
        const Color color = paint(i % width, i / width);
        for (const double channel : {color.r, color.g, color.b, color.a}) {
            bytes.push_back(static_cast<Uint8>(channel));
        }
    }
    // The surface borrows the pixels instead of copying them, so `bytes` has to live until the
    // surface is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), width, height, 0,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    const auto path = resource(name);
    EXPECT_EQ(name.ends_with(".jpg") ? IMG_SaveJPG(surface, path.c_str(), 95)
                                     : IMG_SavePNG(surface, path.c_str()),
              0);
    SDL_FreeSurface(surface);
}

void DisplayFixture::writeImage(std::string_view name, int width, int height, Color color) {
    writeImage(name, width, height, [&](int, int) { return color; });
}

ImageSheet DisplayFixture::makeSheet() {
    writeImage("sheet.png", 30, 10, [](int x, int) {
        return std::array{kRed, kGreen, kBlue}.at(static_cast<std::size_t>(x / 10));
    });
    // The frames lie one pixel inside their 10-pixel colour fields. The third sits at x = 24 of a
    // width of 32, and 24 + 8 = 32 puts it against the right edge.
    const SheetLayout layout{.frames = {{1, 1, 8, 8}, {11, 1, 8, 8}, {21, 1, 8, 8, 24, 0, 32, 16}}};
    return {display(), "sheet.png", std::make_shared<SheetLayout>(layout)};
}

Rect& DisplayFixture::addRect(Group& parent, const Bounds& bounds, Color color) {
    auto& rect = parent.add<Rect>(bounds);
    rect.setFillColor(color);
    return rect;
}

} // namespace test
