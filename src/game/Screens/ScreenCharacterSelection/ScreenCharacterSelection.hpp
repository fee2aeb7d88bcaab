#pragma once

#include "game/Screens/MenuScene.hpp"
#include "game/Screens/ProductCards/PurchaseListeners.hpp"

#include <optional>
#include <vector>

namespace zel {
class ZelSettingsFile;
}

namespace game {

struct CardDescription;

/// Where heroes are bought and the one of the next runs is chosen. On purpose, every visit starts
/// with Nubo chosen, except on a Baturday: a Saturday on which Bat Nubo is free and not owned.
class ScreenCharacterSelection : public MenuScene {
public:
    explicit ScreenCharacterSelection(const Services& services);

    void onCreate(engine::Group& view, const engine::SceneParams* params) override;

private:
    void enter() override;
    void exit() override { purchases_.reset(); }
    void onBackKey() override;

    /// Announces a Baturday once; on any other day puts the choice back to Nubo.
    bool checkBaturday();
    std::vector<CardDescription> describeHeroes(engine::Group& view, bool isBaturday);
    /// From 1. Nubo's for a stored name that is no hero's.
    int chosenPosition() const;
    void play();
    void goHome() const;

    zel::ZelSettingsFile& settings_;
    engine::Ref<ProductCardList> cards_;
    engine::Ref<CoinsHolder> coins_;
    std::optional<PurchaseListeners> purchases_;
};

} // namespace game
