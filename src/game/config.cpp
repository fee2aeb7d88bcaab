/*
 * Gives the fixed display and art settings; both functions return constants and read no state.
 */
#include "game/config.hpp"

#include "engine/device/Dialogs.hpp"
#include "game/Constants.hpp"

#include <string>

namespace game {

engine::DisplayConfig displayConfig() {
    constexpr const char* kCartoonFont = "fonts/Dosis-ExtraBold.otf";
    // Positions are in units of a 480 by 320 content area.
    return {
        .content = {480, 320},
        .imageSuffix = {{"-ipad", 1.5}, {"-ipadhd", 4}},
        .fonts = {{std::string(kGameFont), kCartoonFont},
                  {std::string(engine::kDialogFont), kCartoonFont}},
    };
}

// Uses the suffixes of `displayConfig` with its own numbers: `-ipad` is 2 here and 1.5 there.
zel::ZelUtil::Config artConfig() {
    return {.imageFactor = {{"-ipad", 2}, {"-ipadhd", 4}}, .bgWidth = 512, .bgHeight = 384};
}

} // namespace game
