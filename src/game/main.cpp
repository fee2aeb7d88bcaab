/*
 * Runs the game's application on the desktop host and exits with the host's result.
 */
#include "engine/desktop/DesktopHost.hpp"
#include "game/Startup/Application.hpp"

int main() {
    return engine::runOnDesktop(game::application());
}
