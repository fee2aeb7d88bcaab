#pragma once

#include "support/Journey.hpp"

#include <string>
#include <string_view>
#include <vector>

/// The ways through the menus that many journeys share.

namespace test {

inline constexpr std::string_view kHome = "Screens.ScreenHome.ScreenHome";
inline constexpr std::string_view kOptions = "Screens.ScreenSettings.ScreenSettings";
inline constexpr std::string_view kShop = "Screens.ScreenShop.ScreenShop";
inline constexpr std::string_view kSelection =
    "Screens.ScreenCharacterSelection.ScreenCharacterSelection";
inline constexpr std::string_view kRun = "Screens.ScreenGame.ScreenGame";
inline constexpr std::string_view kPause = "Screens.ScreenPause.ScreenPause";
inline constexpr std::string_view kGameOver = "Screens.ScreenGameOver.ScreenGameOver";

inline constexpr std::string_view kCreditsFile = "ZelCreditsFile.json";
inline constexpr std::string_view kSettingsFile = "ZelSettingsFile.json";

/// Enough frames for any fade, and for the run-in at home that may follow it.
inline constexpr int kSettleFrames = 45;

void plant(const Journey& game, std::string_view file, const engine::Json& content);
engine::Json saved(const Journey& game, std::string_view file);

/// Taps a button and waits until what it leads to can be used.
void press(Journey& game, std::string_view label);
/// From a launch, or from home.
void openSelection(Journey& game);
/// Moves the cards on by one, or back.
void flickCards(Journey& game, int direction = 1);
/// Does nothing until the hero has lost every life, then waits for game over to come in.
Sight loseTheRun(Journey& game);

/// The images that show a frame of `sheet` ("assets/General/general") whose name begins so.
std::vector<Sight::Image> framesNamed(const Sight& sight, const std::string& sheet,
                                      std::string_view prefix);
std::vector<Sight::Image> menuFrames(const Sight& sight, std::string_view prefix);
/// The files of the sounds started since the last look into the journal, without their folder.
std::vector<std::string> soundsHeard(Journey& game);

} // namespace test
