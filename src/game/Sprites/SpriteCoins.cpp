#include "game/Sprites/SpriteCoins.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;

/// A coin shows its face for most of a turn.
SpriteSet spinning(const zel::ZelUtil& art, std::string_view name, std::string_view format) {
    constexpr std::size_t kExtraFaces = 3;
    std::vector<std::string> frames = series(format, 4);
    frames.insert(frames.begin(), kExtraFaces, std::string(frames.front()));
    return {art, loadGeneralSheet(art), {{name, frames, 1000ms, Repeat::Forever}}};
}

} // namespace

SpriteCoins::SpriteCoins(const zel::ZelUtil& art)
    : coin_(spinning(art, "CoinSpriteSpinAnimation", "coin%02d")),
      bigCoin_(spinning(art, "BigCoinAnimationSpin", "bigcoin%02d")) {}

} // namespace game
