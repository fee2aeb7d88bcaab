#pragma once

#include "zellibrary/ui/buttons/ButtonFactory.hpp"

#include <functional>
#include <vector>

namespace zel {

/// A row or a column of buttons, of which a tap selects one. Positions count from 1; one that no
/// button has, or a button of another group, is an error.
class ZelRadioButtons : public engine::Group {
public:
    using Listener = std::function<void(ZelStateButton& button, int position)>;
    /// With `Yes`, the last selected button is deselected too.
    enum class Force { No, Yes };

    /// The `onRelease` of a look runs after the group has acted on the tap.
    struct Looks {
        ButtonParams selected;
        ButtonParams deselected;
    };

    struct Options {
        std::vector<Looks> buttonsParams;
        /// From one button's centre to the next. The first lies at the origin.
        engine::Vec2 buttonOffset{100, 0};
        Listener onSelectButton;
        Listener onDeselectButton;
        /// One that no button has leaves all deselected.
        int initialIndex = 1;
    };

    ZelRadioButtons(engine::Display& display, const ButtonFactory& factory, const Options& options);

    const std::vector<ZelStateButton*>& buttons() const { return buttons_; }
    bool isSelected(int position) const;
    int selectedButtonsCount() const;

    /// Deselects all first, also the button itself.
    void selectButton(int position);
    void selectButton(const ZelStateButton& button) { selectButton(positionOf(button)); }
    void deselectButton(int position, Force force = Force::No);
    void deselectButton(const ZelStateButton& button, Force force = Force::No) {
        deselectButton(positionOf(button), force);
    }
    void deselectAllButtons();

private:
    ZelStateButton& buttonAt(int position) const;
    int positionOf(const ZelStateButton& button) const;

    std::vector<ZelStateButton*> buttons_;
    Listener onSelectButton_;
    Listener onDeselectButton_;
};

} // namespace zel
