/*
 * Builds a modal busy sign from a backdrop, a board and a ring of beads, then animates it by
 * scaling the beads alone. The constructor places the beads, and advance() derives their sizes
 * from one running count of turns.
 */
#include "engine/device/ActivityIndicator.hpp"

#include "engine/device/DialogLook.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Rect.hpp"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr Size kBoardSize{84, 84};
constexpr int kBeadCount = 8;
constexpr double kRingRadius = 20;
constexpr double kBeadSize = 13;
constexpr double kSmallestScale = 0.35;
constexpr Color kBeadColor{255, 146, 38};
constexpr Milliseconds kTurnTime = 900ms;

} // namespace

ActivityIndicator::ActivityIndicator(Display& display) : Group(display) {
    const Vec2 center = display.screen().visible.center();
    dialog::addBackdrop(*this);
    dialog::addBoard(*this, Bounds::fromCenter(center, kBoardSize));
    for (int i = 0; i < kBeadCount; ++i) {
        // Bead 0 sits at the top, since an angle of 0 gives {0, -1}; bead 2 is a quarter turn on,
        // at {1, 0}.
        const double angle = 2 * std::numbers::pi * i / kBeadCount;
        const Vec2 place = center + Vec2{std::sin(angle), -std::cos(angle)} * kRingRadius;
        beads_.push_back(&dialog::addOutlinedPlate(
            *this, Bounds::fromCenter(place, {kBeadSize, kBeadSize}), kBeadSize / 2, kBeadColor));
    }
    advance();
}

void ActivityIndicator::advance() {
    turns_ += kFrameTime / kTurnTime;
    double behind = turns_;
    for (DisplayObject* bead : beads_) {
        // Subtracting the floor keeps the fraction within 0 to 1 for negative values too: at
        // turns_ 0, bead 1 has -0.125, which becomes 0.875 and a scale of about 0.43.
        bead->setScale(std::lerp(1.0, kSmallestScale, behind - std::floor(behind)));
        behind -= 1.0 / kBeadCount;
    }
}

} // namespace engine
