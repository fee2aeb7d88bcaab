#pragma once

#include "engine/core/Color.hpp"
#include "engine/display/Group.hpp"
#include "zellibrary/media/ZelUtil.hpp"

#include <string>

namespace engine {
class Text;
}

namespace game {

struct RunResult;
struct Sprites;

/// A score as the player sees it: its whole part.
std::string scoreText(double score);

/// The result of a run: the hero's face, the score, the best score and the coins earned.
class ScorePanel : public engine::Group {
public:
    ScorePanel(engine::Display& display, const zel::ZelUtil& art, const zel::Sheet& generalSheet,
               const Sprites& sprites, const RunResult& result);

private:
    /// Centred, and shrunk where it is wider than `room`.
    engine::Text& addLine(const std::string& text, engine::Color color, double y, double room);
    void addBestScore(const zel::ZelUtil& art, const zel::Sheet& sheet, double highscore);
    void addCoins(engine::Sprite& coin, int coins);
};

} // namespace game
