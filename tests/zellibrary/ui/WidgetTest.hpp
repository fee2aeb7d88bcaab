/*
 * Gives widget tests a library with known styles and sounds, drawn stand-alone images, and a log
 * for callbacks. The constructor only fills in the configuration; the helpers reach the library
 * through library(), so a test can still change options before its first such call. Callbacks made
 * by logs write to the one log that takeLog empties. Covers compares where a display object really
 * lies with expected bounds.
 */
#pragma once

#include "engine/display/Rect.hpp"
#include "support/LibraryTest.hpp"
#include "zellibrary/ui/style/ZelStyle.hpp"

#include <string>
#include <utility>
#include <vector>

namespace test {

inline constexpr engine::Color kRed{220, 50, 50};
inline constexpr engine::Color kGreen{60, 180, 80};
inline constexpr engine::Color kBlue{50, 100, 220};

/// The library with a few styles: texts 1 (white) and 2 (red, larger), and drawn buttons 1 (80 x
/// 30) and 2 (100 x 30).
class WidgetTest : public LibraryTest {
protected:
    WidgetTest() {
        // A style's number is its place in the list counted from 1, so inserting one renumbers
        // those after it.
        config.configZelStyle.text = {{.size = 14, .color = engine::kWhite},
                                      {.size = 20, .color = kRed}};
        config.configZelStyle.buttons = {{.width = 80, .height = 30},
                                         {.defaultColor = kGreen, .width = 100, .height = 30}};
        config.configZelAudio->sounds = {{"click", {.file = "assets/Sounds/button1.mp3"}},
                                         {"hum", {.file = "assets/Sounds/wind.mp3", .loops = -1}}};
    }

    const zel::ZelStyle& style() { return library().style(); }

    // Describes a drawn image by a recipe and not by a file. Each call of the recipe adds a new
    // rectangle, centred on its parent's origin and owned by that parent. Size and colour are
    // captured by value, so the descriptor may outlive this call.
    static zel::ImageDescriptor block(double width, double height, engine::Color color = kRed) {
        return {.make = [=](engine::Group& parent) {
            auto& rect = parent.add<engine::Rect>(engine::Bounds::fromCenter({}, {width, height}));
            rect.setFillColor(color);
            return &rect;
        }};
    }

    static zel::ImageDescriptor frame(std::string name) {
        return {.name = std::move(name),
                .imageSheet = "assets/General/general.png",
                .sheetInfo = "assets.General.general"};
    }

    /// A callback of any signature that adds `entry` to the log.
    auto logs(std::string entry) {
        // Captures the fixture, so the callback must not run after the test has ended. The entry
        // is copied at each call, which lets repeated calls show up as repeated entries.
        return [this, entry = std::move(entry)](const auto&...) { log.push_back(entry); };
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    void tapOn(const engine::DisplayObject& object) { tap(object.contentBounds().center()); }

    int soundsPlaying() {
        int count = 0;
        // Channels are numbered from 1, with the last one included.
        for (int channel = 1; channel <= engine::Audio::kChannelCount; ++channel) {
            count += engine().audio().soundOn(channel) != nullptr ? 1 : 0;
        }
        return count;
    }

    std::vector<std::string> log;
};

MATCHER_P(Covers, expected, "") {
    const engine::Bounds box = arg.contentBounds();
    *result_listener << "covers " << box.left << ", " << box.top << ", " << box.right << ", "
                     << box.bottom;
    // Compares the top left and bottom right corners, each by distance, to allow for rounding in
    // the coordinates.
    return engine::Vec2{box.left - expected.left, box.top - expected.top}.length() < 1e-6 &&
           engine::Vec2{box.right - expected.right, box.bottom - expected.bottom}.length() < 1e-6;
}

} // namespace test
