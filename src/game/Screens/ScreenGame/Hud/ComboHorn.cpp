/*
 * Shows a combo value as one of eleven still pictures of a horn, and a completed combo as an
 * animation that carries on from the fullest of them. A value is clamped and scaled to a level,
 * which is both the index into `kLevels` and the number of the image.
 */
#include "game/Screens/ScreenGame/Hud/ComboHorn.hpp"

#include "game/Sprites/SpriteSet.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr auto kLevels =
    std::to_array<std::string_view>({"Combo0", "Combo1", "Combo2", "Combo3", "Combo4", "Combo5",
                                     "Combo6", "Combo7", "Combo8", "Combo9", "Combo10"});
constexpr int kFullLevel = kLevels.size() - 1;
constexpr std::string_view kComplete = "ComboComplete";
constexpr int kLastFrame = 20;

std::vector<NamedSequence> hornSequences() {
    const auto frames = [](int first, int last) {
        return zel::numberedImageNames("cornucopia%02d", first, last);
    };
    std::vector<NamedSequence> sequences;
    for (int level = 0; const std::string_view name : kLevels) {
        sequences.push_back({name, frames(level, level)});
        ++level;
    }
    // Starts at image 10, the one that the full level shows, so the overflow begins without a
    // jump.
    sequences.push_back({kComplete, frames(kFullLevel, kLastFrame), 1000ms});
    return sequences;
}

} // namespace

ComboHorn::ComboHorn(engine::Display& display, const zel::ZelUtil& art, const zel::Sheet& sheet,
                     int max)
    : Group(display), sprite_(SpriteSet(art, sheet, hornSequences()).add(*this)), max_(max) {}

void ComboHorn::setCombo(int value) {
    const int level = getComboIndexForValue(std::clamp(value, 0, max_));
    playSequence(sprite_, kLevels[static_cast<std::size_t>(level)]);
}

void ComboHorn::complete() {
    playSequence(sprite_, kComplete);
}

// Whole-number division rounds down, so level 10 appears only at the maximum: with `max_` at 30,
// 17 gives 170 / 30 = 5 and 29 gives 9. `max_` must be above 0.
int ComboHorn::getComboIndexForValue(int value) const {
    return kFullLevel * value / max_;
}

} // namespace game
