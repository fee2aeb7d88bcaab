#include "engine/desktop/DesktopHost.hpp"
#include "game/Application.hpp"

int main() {
    return engine::runOnDesktop(game::application());
}
