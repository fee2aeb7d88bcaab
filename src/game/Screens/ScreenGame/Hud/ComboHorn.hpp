#pragma once

#include "engine/display/Group.hpp"

namespace engine {
class Sprite;
}

namespace zel {
class ZelUtil;
struct Sheet;
} // namespace zel

namespace game {

/// The horn of plenty, which fills as the combo gauge does.
class ComboHorn : public engine::Group {
public:
    /// `max` is the value of a full gauge.
    ComboHorn(engine::Display& display, const zel::ZelUtil& art, const zel::Sheet& sheet, int max);

    void setCombo(int value);
    /// Overflows, and stays so until the next `setCombo`.
    void complete();
    /// From 0, the empty horn, to 10.
    int getComboIndexForValue(int value) const;

private:
    engine::Sprite& sprite_;
    int max_;
};

} // namespace game
