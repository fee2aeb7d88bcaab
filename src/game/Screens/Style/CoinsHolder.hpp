#pragma once

#include "engine/core/Color.hpp"
#include "engine/display/Group.hpp"
#include "game/Constants.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Text;
}

namespace zel {
struct Sheet;
struct UiContext;
} // namespace zel

namespace game {

class SpriteCoins;

/// A plate with a spinning coin and a balance.
class CoinsHolder : public engine::Group {
public:
    struct Options {
        std::int64_t value = 0;
        std::string font{kGameFont};
        double fontSize = 18;
        engine::Color fontColor = engine::kBlack;
        /// From the middle of the coin's right edge to where the number begins.
        double xOffset = 3;
        double yOffset = -1;
        /// Absent: the top right corner of the screen.
        std::optional<double> x;
        std::optional<double> y;
        engine::ReferencePoint referencePoint = engine::ReferencePoint::TopRight;
    };

    CoinsHolder(zel::UiContext& ui, const zel::Sheet& generalSheet, const SpriteCoins& coins,
                const Options& options);

    /// A number too long for the plate is shrunk to fit.
    void setValue(std::int64_t value);

private:
    engine::Text* text_ = nullptr;
};

} // namespace game
