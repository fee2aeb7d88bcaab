/*
 * Fills a snapping scroll list with product cards and keeps them in order for lookup by position.
 * The scroll list asks for its cards through a callback, which builds each from the next
 * description and records it in cells_. The cards share selection_, through which the limits on
 * selecting apply to the list as a whole.
 */
#include "game/Screens/ProductCards/ProductCardList.hpp"

#include "engine/Engine.hpp"
#include "game/Screens/Style/Style.hpp"
#include "game/Services.hpp"
#include "zellibrary/ZelLibrary.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <iterator>

namespace game {

ProductCardList::ProductCardList(const CardContext& context, const Options& options)
    : Group(context.ui.display), selection_{options.allowMultipleSelection,
                                            options.minimumSelectedCells} {
    const zel::Sheet sheet = options.sheet.value_or(context.style.generalSheet());
    // Refers to the constructor's locals and parameters, so it may only be called until the
    // constructor returns. The count of cards built so far picks the description: on the third
    // call cells_ holds two cards, so items.at(2) is used.
    const auto addCard = [&](Group& parent, int /*index*/, int /*section*/) -> DisplayObject& {
        auto& card =
            parent.add<ProductCard>(context, sheet, selection_, options.items.at(cells_.size()));
        card.on<engine::TouchEvent>([this, &card](const engine::TouchEvent& touch) {
            if (touch.phase == engine::TouchEvent::Phase::Ended) {
                focusOnItem(card);
            }
        });
        return *cells_.emplace_back(&card);
    };
    const zel::ZelScrollList::Options layout{
        .numItems = static_cast<int>(options.items.size()),
        .itemCallback = addCard,
        .centerX = options.x.value_or(context.ui.screen.centerX),
        .centerY = options.y.value_or(context.ui.screen.centerY),
        .xOffset = options.xOffset,
        .yOffset = options.yOffset,
    };
    list_ = &add<zel::ZelScrollList>(context.ui, layout, options.orientation);
}

ProductCard* ProductCardList::cellForIndex(int index) const {
    // std::ssize is signed, so a negative index compares correctly. With four cards, 1 gives
    // cells_[0], 4 gives cells_[3], and 0 or 5 gives null.
    return index >= 1 && index <= std::ssize(cells_) ? cells_[static_cast<std::size_t>(index - 1)]
                                                     : nullptr;
}

void ProductCardList::focusOnItem(ProductCard& card, zel::Animated animated) {
    list_->focusOnItem(card, animated);
}

ProductCardList& newProductCardList(engine::Group& parent, const Services& services,
                                    const ProductCardList::Options& options) {
    zel::ZelLibrary& library = services.library;
    // This object ends with the function, but the references in it live on in the buy buttons, so
    // the services must outlast the cards.
    const CardContext context{library.ui(),       services.style,
                              library.audio(),    services.engine.dialogs(),
                              library.products(), library.shop()};
    return parent.add<ProductCardList>(context, options);
}

} // namespace game
