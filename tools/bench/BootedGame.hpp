#pragma once

#include "engine/Engine.hpp"
#include "engine/core/Console.hpp"
#include "engine/desktop/Host.hpp"
#include "game/Startup/Application.hpp"
#include "game/config.hpp"
#include "support/TempDirectory.hpp"
#include "zellibrary/ZelLibrary.hpp"

#include <memory>
#include <sstream>

namespace bench {

/// The game on a fresh save and with a silent console, before it shows any scene.
class BootedGame {
public:
    BootedGame() {
        engine_.launch([this](engine::Engine& engine) {
            auto host = std::make_unique<Host>(engine);
            library_ = &host->game.services().library;
            return host;
        });
    }

    engine::Engine& engine() { return engine_; }
    zel::ZelLibrary& library() { return *library_; }

private:
    /// Keeps the launch from the game, which would open the menus.
    struct Host : engine::Application {
        explicit Host(engine::Engine& engine) : game(engine) {}

        game::NuboGetaway game;
    };

    test::TempDirectory directory_;
    std::ostringstream output_;
    engine::Console console_{output_};
    engine::Engine engine_{{.display = game::displayConfig(),
                            .directories = {.resources = engine::executableDirectory(),
                                            .documents = directory_.path(),
                                            .temporary = directory_.path()},
                            .seed = 1},
                           console_};
    zel::ZelLibrary* library_ = nullptr;
};

} // namespace bench
