#pragma once

#include "zellibrary/old/KitButton.hpp"
#include "zellibrary/ui/StyleRef.hpp"
#include "zellibrary/ui/buttons/ButtonStyle.hpp"
#include "zellibrary/ui/buttons/ZelStateButton.hpp"

#include <optional>
#include <string>
#include <vector>

namespace zel {

struct UiContext;

struct ButtonParams {
    std::string id = "bt";
    StyleRef<ButtonStyle> style = 1;
    std::string label;
    KitButton::Handler onPress;
    KitButton::Handler onRelease;
    KitButton::Handler onDrag;
    KitButton::Handler onEvent;
    /// Absent: the centre of the screen. A state lies at its state button's origin instead.
    std::optional<double> x;
    std::optional<double> y;
    /// Only for a state of a state button: the name by which it can be set.
    std::optional<StateName> state;
};

struct StateButtonParams {
    std::vector<ButtonParams> states;
    StateKey initialState = 1;
    double x = 0;
    double y = 0;
};

/// The style factory's buttons. Each operation throws for a style that does not exist.
class ButtonFactory {
public:
    /// `styles` must outlive the factory.
    ButtonFactory(UiContext& ui, const std::vector<ButtonStyle>& styles)
        : ui_(ui), styles_(styles) {}

    /// The kit's options for that look, without a label or handlers.
    KitButton::Options getButtonParamsForStyle(const StyleRef<ButtonStyle>& style) const;
    KitButton& newButton(engine::Group& parent, const ButtonParams& params) const;
    ZelStateButton& newStateButton(engine::Group& parent, const StateButtonParams& params) const;

private:
    const ButtonStyle& resolve(const StyleRef<ButtonStyle>& style) const;
    KitButton::Options kitOptionsOf(const ButtonParams& params) const;

    UiContext& ui_;
    const std::vector<ButtonStyle>& styles_;
};

} // namespace zel
