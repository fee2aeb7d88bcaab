#pragma once

#include "game/Screens/ProductCards/ProductCard.hpp"
#include "zellibrary/media/ZelUtil.hpp"
#include "zellibrary/ui/lists/ZelScrollList.hpp"

#include <cstddef>
#include <optional>
#include <vector>

namespace game {

struct Services;

/// Cards in a list that snaps to one at a time. A tap on a card centres it at once.
class ProductCardList : public engine::Group {
public:
    struct Options {
        /// Where the focused card rests. Absent: the screen's centre.
        std::optional<double> x;
        std::optional<double> y;
        /// The margin on both sides of every card, in a horizontal and in a vertical list.
        double xOffset = 0;
        double yOffset = 0;
        zel::ZelScrollList::Orientation orientation = zel::ZelScrollList::Orientation::Horizontal;
        std::vector<CardDescription> items;
        /// Where the cards' frames come from. Absent: the general sheet.
        std::optional<zel::Sheet> sheet;
        bool allowMultipleSelection = true;
        /// A card is not deselected when that would leave fewer.
        std::size_t minimumSelectedCells = 0;
    };

    ProductCardList(const CardContext& context, const Options& options);

    const std::vector<ProductCard*>& cells() const { return cells_; }
    /// From 1; null where there is no card.
    ProductCard* cellForIndex(int index) const;
    void focusOnItem(ProductCard& card, zel::Animated animated = zel::Animated::No);

private:
    CardSelection selection_;
    std::vector<ProductCard*> cells_;
    zel::ZelScrollList* list_ = nullptr;
};

/// Neighbouring cards stand twice this far apart in the game's own lists.
inline constexpr double kCardMargin = 45;

ProductCardList& newProductCardList(engine::Group& parent, const Services& services,
                                    const ProductCardList::Options& options);

} // namespace game
