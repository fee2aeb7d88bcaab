/*
 * Builds the shop overlay with one product card and the coin balance. onCreate makes the card list
 * and the balance; enter then hands both to the purchase listeners, which are dropped again on
 * exit.
 */
#include "game/Screens/ScreenShop/ScreenShop.hpp"

#include "game/Constants.hpp"
#include "game/Screens/ProductCards/ProductCardList.hpp"
#include "zellibrary/ZelLibrary.hpp"
#include "zellibrary/shop/ZelProducts.hpp"

#include <string>

namespace game {
namespace {

CardDescription extraLivesCard(const zel::ZelProducts& products) {
    // The wording is chosen from the purchase state when the card is built; the product has to be
    // in the catalogue.
    const bool isBought = products.getProduct(kProductExtraLives)->alreadyBoughtProduct();
    return {.itemImageName = "extralife",
            .title = "Extra Lives",
            .description = isBought ? "You have got two extra lives!" : "Get two extra lives!",
            .productName = std::string(kProductExtraLives)};
}

} // namespace

void ScreenShop::onCreate(engine::Group& view, const engine::SceneParams* /*params*/) {
    addForest(view);
    addFoliage(view);
    services_.style.addScreenTitle(view, {.title = "Shop"});
    cards_ = newProductCardList(
        view, services_,
        {.xOffset = kCardMargin, .items = {extraLivesCard(services_.library.products())}});
    placeLeft(addButton(view, {.label = "Back"}, [this] { closeOverlay(); }));
    coins_ = addBalance(view, services_);
}

void ScreenShop::enter() {
    // Needs onCreate to have run, since both references are dereferenced here.
    purchases_.emplace(services_, *cards_, *coins_, PurchaseListeners::Options{});
}

void ScreenShop::onBackKey() {
    playButtonSound();
    closeOverlay();
}

} // namespace game
