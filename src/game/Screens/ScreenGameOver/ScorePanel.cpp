/*
 * Lays out the result of a run around the panel's own centre and turns scores into text. The board
 * is added first and the rest over it. Lines of text go through `addLine`, which shrinks them to
 * their room; the stars and the coin are then placed by the shrunken width.
 */
#include "game/Screens/ScreenGameOver/ScorePanel.hpp"

#include "engine/display/Text.hpp"
#include "game/Constants.hpp"
#include "game/Screens/Style/Colors.hpp"
#include "game/Screens/Style/Style.hpp"
#include "game/Sprites/Sprites.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// From the panel's centre.
constexpr double kFaceY = -68;
constexpr double kScoreY = -28;
constexpr double kBestScoreY = 0;
constexpr double kCoinsY = 38;
constexpr double kCaptionY = 75;
/// On the board's top right corner, within its edges and clear of the face and the score.
constexpr engine::Vec2 kRecordPlace{78, -77};

constexpr double kInnerWidth = 210;
constexpr double kTextSize = 23;
constexpr double kStarGap = 3;
constexpr double kCoinGap = 6;

} // namespace

std::string scoreText(double score) {
    // Without `trunc` the format would round, and 99.7 would read as 100 before the player had
    // reached it. Staying with a double also spares large scores a conversion to int.
    return fmt::format("{:.0f}", std::trunc(score));
}

ScorePanel::ScorePanel(engine::Display& display, const zel::ZelUtil& art,
                       const zel::Sheet& generalSheet, const Sprites& sprites,
                       const RunResult& result)
    : Group(display) {
    art.addFrame(*this, generalSheet, "bg_overlay");
    // A character without a face leaves its place on the board empty.
    if (engine::Image* face = sprites.character.faceSpriteForName(*this, result.characterName)) {
        face->setY(kFaceY);
    }
    // A tie counts as a record: 250 against a best of 250 shows the badge, 249 does not.
    if (result.highscore <= result.score) {
        art.addFrame(*this, generalSheet, "new_record").setPosition(kRecordPlace);
    }
    addLine("Score: " + scoreText(result.score), kGold, kScoreY, kInnerWidth);
    addBestScore(art, generalSheet, result.highscore);
    addCoins(sprites.coins.bigCoin(*this), result.coins);
    addLine("Coins earned!", kGold, kCaptionY, kInnerWidth);
}

engine::Text& ScorePanel::addLine(const std::string& text, engine::Color color, double y,
                                  double room) {
    auto& line = add<engine::Text>(
        text, engine::TextOptions{
                  .font = std::string(Style::defaultFont), .size = kTextSize, .color = color});
    line.setScale(std::min(1.0, room / line.width()));
    line.setPosition({0, y});
    return line;
}

void ScorePanel::addBestScore(const zel::ZelUtil& art, const zel::Sheet& sheet, double highscore) {
    const double starWidth = art.imageFromImageSheetSize(sheet, "star").width;
    const engine::Text& line = addLine("Highscore: " + scoreText(highscore), kOrange, kBestScoreY,
                                       kInnerWidth - 2 * (starWidth + kStarGap));
    // `width` is taken before scaling, hence the factor. With a star 27 wide the line may take
    // 150, which puts the stars' centres at 91.5 and their outer edges at 105, half the inner
    // width.
    const double reach = (line.width() * line.xScale() + starWidth) / 2 + kStarGap;
    for (const double side : {-1.0, 1.0}) {
        engine::Image& star = art.addFrame(*this, sheet, "star");
        star.setPosition({side * reach, kBestScoreY});
        // The left star gets a scale of 1 and the right one -1, so they mirror each other.
        star.setXScale(-side);
    }
}

void ScorePanel::addCoins(engine::Sprite& coin, int coins) {
    // Coin, gap and number are centred as one. With a coin 30 wide and a number of 100, the
    // number's centre moves to 18 and the coin's to -53, so the row runs from -68 to 68.
    const double lead = coin.width() + kCoinGap;
    engine::Text& number = addLine(std::to_string(coins), kCream, kCoinsY, kInnerWidth - lead);
    number.setX(lead / 2);
    coin.setPosition({-(number.width() * number.xScale() + kCoinGap) / 2, kCoinsY});
    coin.play();
}

} // namespace game
