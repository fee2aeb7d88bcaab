#include "game/config.hpp"

namespace game {

engine::DisplayConfig displayConfig() {
    return {
        .content = {480, 320},
        .imageSuffix = {{"-ipad", 1.5}, {"-ipadhd", 4}},
        .fonts = {{"cartwheel", "fonts/Dosis-ExtraBold.otf"}},
    };
}

} // namespace game
