#pragma once

#include "engine/core/Color.hpp"
#include "engine/display/Group.hpp"
#include "game/Constants.hpp"
#include "zellibrary/shop/ProductRecord.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Dialogs;
}

namespace zel {
class Button;
class ZelAudio;
class ZelProducts;
class ZelShop;
struct Sheet;
struct UiContext;
} // namespace zel

namespace game {

class ProductCard;
class Style;

/// What cards are built from, and buy through.
struct CardContext {
    zel::UiContext& ui;
    const Style& style;
    zel::ZelAudio& audio;
    engine::Dialogs& dialogs;
    const zel::ZelProducts& products;
    zel::ZelShop& shop;
};

/// The cards of one list that are selected, oldest first, and the rules for changing that.
struct CardSelection {
    bool allowMultipleSelection = true;
    std::size_t minimumSelectedCells = 0;
    std::vector<ProductCard*> cards;
};

struct CardDescription {
    std::string backgroundImageName = "bg_cell";
    /// The picture: an object, which the card takes over, or else a frame of the sheet.
    engine::DisplayObject* image = nullptr;
    std::string itemImageName;
    std::string title = "Title";
    engine::Color titleColor = engine::kBlack;
    std::string titleFont{kGameFont};
    double titleFontSize = 18;
    std::string description = "This is a description";
    engine::Color descriptionColor = engine::kBlack;
    std::string descriptionFont{kGameFont};
    double descriptionFontSize = 17;
    /// Whether the checkbox is shown.
    bool isSelectable = false;
    /// After the card was selected or deselected.
    std::function<void(ProductCard&)> onSetSelected;
    bool selected = false;
    std::optional<std::string> productName;
};

/// A hero or a product with its price. It has a buy button while coins can buy it, and a checkbox.
class ProductCard : public engine::Group {
public:
    enum class Silent { No, Yes };

    ProductCard(const CardContext& context, const zel::Sheet& sheet, CardSelection& selection,
                const CardDescription& description);

    /// Null for a card without one.
    const zel::Product& product() const { return product_; }

    bool isSelected() const { return isSelected_.value_or(false); }
    /// As far as the rules of the list allow.
    void setSelected(bool selected, Silent silent = Silent::No);

    void showCheckbox();
    void hideCheckbox();
    void showBuyButtons();
    void hideBuyButtons();

private:
    void addTexts(const CardDescription& description);
    void addBuyButton(const CardContext& context, const zel::Sheet& sheet);
    void addCheckbox(zel::UiContext& ui, const zel::Sheet& sheet);
    void mark(bool selected, Silent silent);

    CardSelection& selection_;
    std::function<void(ProductCard&)> onSetSelected_;
    zel::Product product_;
    DisplayObject* buyCoinsButton_ = nullptr;
    zel::Button* checkbox_ = nullptr;
    std::optional<bool> isSelected_; ///< Absent until the first change.
};

} // namespace game
