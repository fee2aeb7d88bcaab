/*
 * Builds the balance plate from a frame, a playing coin and a number, then places the whole by its
 * reference point. The constructor sends its starting value through setValue, so the first number
 * is fitted just like later ones.
 */
#include "game/Screens/Style/CoinsHolder.hpp"

#include "game/Sprites/SpriteCoins.hpp"
#include "zellibrary/media/AutoAlignText.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr engine::Vec2 kCoinPosition{-20, -5};
constexpr double kNumberWidth = 44;

} // namespace

CoinsHolder::CoinsHolder(zel::UiContext& ui, const zel::Sheet& generalSheet,
                         const SpriteCoins& coins, const Options& options)
    : Group(ui.display) {
    ui.art.addFrame(*this, generalSheet, "bg_coin_holder");
    engine::Sprite& coin = coins.coin(*this);
    coin.setPosition(kCoinPosition);
    coin.play();

    text_ = &add<zel::AutoAlignText>("0", engine::TextOptions{.font = options.font,
                                                              .size = options.fontSize,
                                                              .color = options.fontColor});
    text_->setReferencePoint(engine::ReferencePoint::CenterLeft);
    // With a coin 30 wide and the default offsets, the number starts at x = -20 + 15 + 3 = -2 and
    // y = -5 - 1 = -6.
    text_->setPosition(kCoinPosition +
                       engine::Vec2{coin.width() / 2 + options.xOffset, options.yOffset});
    setValue(options.value);

    setReferencePoint(options.referencePoint);
    setPosition(
        {options.x.value_or(ui.screen.screenRight), options.y.value_or(ui.screen.screenTop)});
}

void CoinsHolder::setValue(std::int64_t value) {
    text_->setText(std::to_string(value));
    // The scale is never above 1: a number 55 wide gets 44 / 55 = 0.8, and one 40 wide stays at 1.
    text_->setScale(std::min(1.0, kNumberWidth / text_->width()));
}

} // namespace game
