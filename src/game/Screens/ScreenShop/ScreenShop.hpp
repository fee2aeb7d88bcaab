#pragma once

#include "game/Screens/MenuScene.hpp"
#include "game/Screens/ProductCards/PurchaseListeners.hpp"

#include <optional>

namespace game {

/// The shop overlay, which sells the extra lives. Heroes are bought where they are chosen.
class ScreenShop : public MenuScene {
public:
    explicit ScreenShop(const Services& services) : MenuScene(services) {}

    void onCreate(engine::Group& view, const engine::SceneParams* params) override;

private:
    void enter() override;
    void exit() override { purchases_.reset(); }
    void onBackKey() override;

    engine::Ref<ProductCardList> cards_;
    engine::Ref<CoinsHolder> coins_;
    std::optional<PurchaseListeners> purchases_;
};

} // namespace game
