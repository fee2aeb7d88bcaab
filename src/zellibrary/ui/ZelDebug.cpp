/*
 * Draws a small panel with the frame rate, its minimum over the last 30 samples, the texture
 * memory and the heap in use. showFPS works out the place and adds the overlay, which from then on
 * is driven by frame events. Each event goes to sample, which stores a rate and, on one stored
 * frame in five, rewrites the three lines.
 */
#include "zellibrary/ui/ZelDebug.hpp"

#include "engine/core/Clock.hpp"
#include "engine/core/Events.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Rect.hpp"
#include "engine/display/Text.hpp"
#include "zellibrary/core/Time.hpp"
#include "zellibrary/core/Utilities.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <fmt/format.h>
#include <malloc.h>

#include <array>
#include <cmath>

namespace zel {
namespace {

constexpr engine::Size kPanelSize{105, 45};
constexpr double kPanelAlpha = 0.5;
constexpr double kFontSize = 12;
constexpr double kTextureLineMargin = 2;
constexpr double kRateLineY = 23;
constexpr double kMemoryLineY = 36;
constexpr std::size_t kSampleCount = 30;
constexpr std::size_t kFramesPerRefresh = 5;

double heapKilobytes() {
    constexpr double kBytesPerKilobyte = 1024;
    const auto heap = mallinfo2();
    // Large blocks that malloc maps separately are counted in hblkhd, not in uordblks, so the sum
    // needs both.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerKilobyte;
}

/// Rounded up to a hundredth.
double megabytes(std::size_t bytes) {
    constexpr double kBytesPerHundredth = 10000;
    // A megabyte is 1,000,000 bytes here: 1,234,567 bytes make 123.46 hundredths, rounded up to
    // 124, which gives 1.24.
    return std::ceil(static_cast<double>(bytes) / kBytesPerHundredth) / 100;
}

/// Its origin is the middle of its top edge.
class FpsOverlay : public engine::Group {
public:
    explicit FpsOverlay(UiContext& ui)
        : Group(ui.display), panel_(add<engine::Rect>(engine::Bounds::fromCorner(
                                 {-kPanelSize.width / 2, 0}, kPanelSize))),
          textureLine_(addLine(0)), rateLine_(addLine(kRateLineY)),
          memoryLine_(addLine(kMemoryLineY)), previousTime_(ui.clock.now()) {
        panel_.setFillColor(engine::kBlack);
        panel_.setAlpha(kPanelAlpha);
        textureLine_.setY(textureLine_.height() / 2 + kTextureLineMargin);
        // Slots not yet written must not win the minimum; zeros would hold it at 0 until all 30
        // were filled.
        samples_.fill(kMinElementCeiling);
        keep(ui.events.listen<engine::FrameEvent>(
            [this](const engine::FrameEvent& frame) { sample(frame.time); }));
    }

private:
    engine::Text& addLine(double y) {
        auto& line =
            add<engine::Text>("0", engine::TextOptions{.font = "Helvetica", .size = kFontSize});
        line.setPosition({0, y});
        return line;
    }

    void sample(Milliseconds now) {
        constexpr double kRoundingSlack = 1e-6;
        // The exchange stores the new time even when the frame is then skipped, so the next
        // difference starts from here.
        const Milliseconds frameTime = now - std::exchange(previousTime_, now);
        // A frame without elapsed time would divide by zero below. It takes up no sample slot.
        if (frameTime <= Milliseconds::zero()) {
            return;
        }
        // At 60 frames a second the division may give 59.9999999, which floor would turn into 59;
        // the slack lifts it to 60.
        const double rate = std::floor(1s / frameTime + kRoundingSlack);
        // The array is a ring: the sample with count 30 overwrites slot 0.
        samples_[frameCount_ % kSampleCount] = rate;
        // Counting starts at 0, so the first sample replaces the initial zeros at once, then those
        // at 5, 10 and so on.
        if (frameCount_++ % kFramesPerRefresh == 0) {
            rateLine_.setText(fmt::format("FPS: {} (min: {})", rate, minElement(samples_)));
            textureLine_.setText(fmt::format("Tex: {} mb", megabytes(display().textureBytes())));
            memoryLine_.setText(fmt::format("Mem: {:g}", heapKilobytes()));
        }
    }

    engine::Rect& panel_;
    engine::Text& textureLine_;
    engine::Text& rateLine_;
    engine::Text& memoryLine_;
    Milliseconds previousTime_;
    std::array<double, kSampleCount> samples_{};
    std::size_t frameCount_ = 0;
};

} // namespace

void ZelDebug::showFPS(Position first, Position second) {
    if (overlay_) {
        return;
    }
    // The two positions may come in either order. If both Left and Right are given, Left wins.
    const auto isAt = [&](Position position) { return first == position || second == position; };
    const ZelScreenDimensions& screen = ui_.screen;
    engine::Vec2 origin{screen.centerX, screen.screenTop};
    if (isAt(Position::Left)) {
        // The overlay's origin is the middle of its top edge, hence half the width, 52.5, from a
        // side but the full height, 45, from the bottom.
        origin.x = screen.screenLeft + kPanelSize.width / 2;
    } else if (isAt(Position::Right)) {
        origin.x = screen.screenRight - kPanelSize.width / 2;
    }
    if (isAt(Position::Bottom)) {
        origin.y = screen.screenBottom - kPanelSize.height;
    }
    overlay_ = ui_.display.add<FpsOverlay>(ui_);
    overlay_->setPosition(origin);
}

} // namespace zel
