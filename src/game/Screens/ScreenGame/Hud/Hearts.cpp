/*
 * Shows the lives as a column of sprites, each with a full and an empty picture. `setLives` moves
 * `currentCount_` step by step to the new number and animates just the hearts that it passes, so
 * an unchanged number replays nothing.
 */
#include "game/Screens/ScreenGame/Hud/Hearts.hpp"

#include "game/Sprites/SpriteSet.hpp"

#include <algorithm>
#include <cstddef>

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kEmpty = "EmptyHeart";
constexpr std::string_view kFull = "FillHeart";
constexpr std::string_view kEmptying = "EmptyHeartAnimated";
constexpr std::string_view kFilling = "FillHeartAnimated";
constexpr double kOverlap = 10;

// Each animation ends on the image of the still state that it leads to.
std::vector<NamedSequence> heartSequences() {
    return {
        {kEmpty, {"life04"}},
        {kFull, {"life01"}},
        {kEmptying, {"life01", "life02", "life03", "life04"}, 500ms},
        {kFilling, {"life04", "life03", "life02", "life01"}, 500ms},
    };
}

} // namespace

Hearts::Hearts(engine::Display& display, const zel::ZelUtil& art, const zel::Sheet& sheet,
               int count)
    : Group(display), currentCount_(count) {
    const SpriteSet set(art, sheet, heartSequences());
    for (int index = 0; index < count; ++index) {
        engine::Sprite& heart = set.add(*this);
        // Hearts 36 high would sit at 0, 26 and 52.
        heart.setY(index * (heart.height() - kOverlap));
        hearts_.push_back(&heart);
        setIsFull(index, true, true);
    }
}

void Hearts::setLives(int lives) {
    lives = std::clamp(lives, 0, static_cast<int>(hearts_.size()));
    // `currentCount_` is also the index of the first empty heart: going from 1 to 3 fills 1 and
    // then 2, and going back empties 2 and then 1.
    while (currentCount_ < lives) {
        setIsFull(currentCount_++, true);
    }
    while (currentCount_ > lives) {
        setIsFull(--currentCount_, false);
    }
}

void Hearts::setIsFull(int index, bool isFull, bool immediately) {
    const std::string_view still = isFull ? kFull : kEmpty;
    const std::string_view animated = isFull ? kFilling : kEmptying;
    playSequence(*hearts_[static_cast<std::size_t>(index)], immediately ? still : animated);
}

} // namespace game
