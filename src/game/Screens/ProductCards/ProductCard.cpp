/*
 * Builds one card from its description and answers taps on its checkbox and buy button. The
 * constructor adds background, texts and picture, a buy button if the product calls for one, and
 * the checkbox, then applies the starting selection. Selection changes go through setSelected(),
 * which applies the rules of the CardSelection that the cards of a list share, and end in mark(),
 * which updates the checkbox and tells the owner. The buy button only starts a purchase; its
 * outcome reaches the card from outside, through the show and hide methods.
 */
#include "game/Screens/ProductCards/ProductCard.hpp"

#include "engine/device/Dialogs.hpp"
#include "engine/display/Text.hpp"
#include "game/Screens/Style/Style.hpp"
#include "zellibrary/media/ZelAudio.hpp"
#include "zellibrary/shop/ZelProducts.hpp"
#include "zellibrary/shop/ZelShop.hpp"
#include "zellibrary/ui/UiContext.hpp"
#include "zellibrary/ui/buttons/Button.hpp"

#include <utility>

namespace game {
namespace {

// From the card's centre.
constexpr engine::Vec2 kTitlePlace{-50, -60};
constexpr engine::Vec2 kPicturePlace{-50, 4};
constexpr engine::Vec2 kCheckboxPlace{-78, 56};
constexpr engine::Vec2 kDescriptionCorner{12, -70};
constexpr engine::Vec2 kBuyButtonPlace{52, 58};

// From its corner at (12, -70) the box reaches to (92, 50), so the text ends above the buy
// button's centre at y 58.
constexpr engine::Size kDescriptionBox{80, 120};
constexpr double kPriceSize = 15;
constexpr engine::Vec2 kPriceOffset{10, -4};

} // namespace

ProductCard::ProductCard(const CardContext& context, const zel::Sheet& sheet,
                         CardSelection& selection, const CardDescription& description)
    : Group(context.ui.display), selection_(selection), onSetSelected_(description.onSetSelected) {
    const zel::ZelUtil& art = context.ui.art;
    art.addFrame(*this, sheet, description.backgroundImageName);
    addTexts(description);

    DisplayObject& picture = description.image
                                 ? *description.image
                                 : art.addFrame(*this, sheet, description.itemImageName);
    insert(picture);
    picture.setPosition(kPicturePlace);

    if (description.productName) {
        product_ = context.products.getProduct(*description.productName);
    }
    // product_ is null for a card without a product name, so it is tested before it is asked
    // anything. If one of the conditions fails, buyCoinsButton_ stays null, which the show and
    // hide methods allow for.
    if (product_ && !product_->alreadyBoughtProduct() && product_->productIsCreditPurchaseable()) {
        addBuyButton(context, sheet);
    }
    addCheckbox(context.ui, sheet);
    checkbox_->setVisible(description.isSelectable);
    // Has to follow addCheckbox(), because mark() uses checkbox_. Silent::Yes holds back the
    // callback for this card only; a card that it displaces still reports its own change.
    setSelected(description.selected, Silent::Yes);
}

void ProductCard::setSelected(bool selected, Silent silent) {
    std::vector<ProductCard*>& chosen = selection_.cards;
    // In a single-choice list the selected card steps down first. It is marked directly, so the
    // minimum cannot hold it back, and the shared list is already empty when its callback runs.
    // With A selected, selecting B reports A as off, then B as on.
    if (selected && !selection_.allowMultipleSelection) {
        for (ProductCard* card : std::exchange(chosen, {})) {
            card->mark(false, Silent::No);
        }
    }
    // An absent isSelected_ equals neither true nor false, so a first selection is not taken for a
    // repeat. Deselecting needs more selected cards than the minimum: with a minimum of 1 and one
    // card selected, 1 <= 1 returns here and the card stays selected.
    if (selected == isSelected_ ||
        (!selected && chosen.size() <= selection_.minimumSelectedCells)) {
        return;
    }
    if (selected) {
        chosen.push_back(this);
    } else {
        std::erase(chosen, this);
    }
    mark(selected, silent);
}

void ProductCard::showCheckbox() {
    checkbox_->setVisible(true);
}

void ProductCard::hideCheckbox() {
    checkbox_->setVisible(false);
}

void ProductCard::showBuyButtons() {
    if (buyCoinsButton_) {
        buyCoinsButton_->setVisible(true);
    }
}

void ProductCard::hideBuyButtons() {
    if (buyCoinsButton_) {
        buyCoinsButton_->setVisible(false);
    }
}

void ProductCard::addTexts(const CardDescription& description) {
    const engine::TextOptions title{.font = description.titleFont,
                                    .size = description.titleFontSize,
                                    .color = description.titleColor};
    add<engine::Text>(description.title, title).setPosition(kTitlePlace);
    add<engine::Text>(description.description,
                      engine::TextOptions{.font = description.descriptionFont,
                                          .size = description.descriptionFontSize,
                                          .color = description.descriptionColor,
                                          .topLeft = kDescriptionCorner,
                                          .box = kDescriptionBox});
}

void ProductCard::addBuyButton(const CardContext& context, const zel::Sheet& sheet) {
    // Copies the context, a bundle of references, and the product, so a later tap does not depend
    // on the caller's context object. The indicator goes on before buy(), so that an outcome
    // reported during that call can still turn it off.
    const auto buy = [context, product = product_](const zel::KitButton::Event&) {
        context.audio.playSound(kButtonSound1);
        context.dialogs.setActivityIndicator(true);
        context.shop.buy(product);
    };
    buyCoinsButton_ = &context.style.addButton(
        *this, {.id = "btCredits",
                .defaultImage = "bt_buy_coin_notpressed",
                .overImage = "bt_buy_coin_pressed",
                .sheet = {sheet.imageSheet, sheet.sheetInfo},
                .label = std::to_string(product_->chargedCreditsOfType(kCreditCoins)),
                .fontSize = kPriceSize,
                .onRelease = buy,
                .x = kBuyButtonPlace.x,
                .y = kBuyButtonPlace.y,
                .xOffset = kPriceOffset.x,
                .yOffset = kPriceOffset.y});
}

void ProductCard::addCheckbox(zel::UiContext& ui, const zel::Sheet& sheet) {
    const auto toggle = [this](const engine::TouchEvent&) {
        setSelected(!isSelected());
        return true;
    };
    checkbox_ = &add<zel::Button>(
        ui, zel::Button::Options{.defaultSrc = ui.art.addFrame(*this, sheet, "box_notchecked"),
                                 .overSrc = ui.art.addFrame(*this, sheet, "box_checked"),
                                 .onPress = toggle,
                                 .id = "checkbox",
                                 .x = kCheckboxPlace.x,
                                 .y = kCheckboxPlace.y});
}

// Carries out a change that is already decided: it checks no rule and leaves selection_.cards to
// the caller. The state is stored before the callback, so the owner reads the new value from
// isSelected().
void ProductCard::mark(bool selected, Silent silent) {
    checkbox_->setSelected(selected);
    isSelected_ = selected;
    if (silent == Silent::No && onSetSelected_) {
        onSetSelected_(*this);
    }
}

} // namespace game
