#pragma once

#include "engine/display/ImageSheet.hpp"
#include "engine/display/Rect.hpp"
#include "support/EngineTest.hpp"
#include "support/TempDirectory.hpp"

#include <filesystem>
#include <functional>
#include <string_view>

namespace test {

inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kGreen{0, 255, 0};
inline constexpr engine::Color kBlue{0, 0, 255};

/// Matches bounds whose edges are each within a rounding error of those expected.
testing::Matcher<engine::Bounds> spans(engine::Bounds expected);

/// The engine with the real fonts, and otherwise only the resources that a test writes.
class DisplayFixture : public EngineTest {
protected:
    DisplayFixture();

    std::filesystem::path resource(std::string_view name) const { return resources_.path() / name; }
    /// A JPEG when the name says so, else a PNG.
    void writeImage(std::string_view name, int width, int height,
                    const std::function<engine::Color(int x, int y)>& paint);
    void writeImage(std::string_view name, int width, int height, engine::Color color);
    /// Three frames of 8 x 8 pixels: red, green, and a blue one trimmed from the top right of
    /// 32 x 16.
    engine::ImageSheet makeSheet();

    static engine::Rect& addRect(engine::Group& parent, const engine::Bounds& bounds,
                                 engine::Color color = engine::kWhite);

private:
    TempDirectory resources_;
};

} // namespace test
