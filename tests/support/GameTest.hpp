/*
 * Boots the game inside the test engine and offers searches over what is on its stage. The first
 * call of `services` launches a host that owns the game and keeps a pointer to the game's
 * services, which `shutDown` drops together with the engine. The searches walk the tree of groups
 * from the stage or from a given group.
 */
#pragma once

#include "engine/display/Text.hpp"
#include "game/Startup/Application.hpp"
#include "game/config.hpp"
#include "support/EngineTest.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// The real game, booted without opening its first scene.
class GameTest : public EngineTest {
protected:
    // Replaces the base fixture's display settings in time, since the engine is not created until
    // it is first used.
    GameTest() { options.display = game::displayConfig(); }

    /// Booted on first use.
    const game::Services& services() {
        if (services_ == nullptr) {
            engine().launch([this](engine::Engine& engine) {
                auto host = std::make_unique<Host>(engine);
                // The pointer leads into the host, which is handed over to the engine, so it is
                // good only as long as that engine lives.
                services_ = &host->game.services();
                return host;
            });
            // Runs after the pointer is set, so an override can call `services` without booting
            // again.
            onBoot();
        }
        return *services_;
    }
    zel::ZelLibrary& library() { return services().library; }

    /// Closes the game without saving; the next use boots another.
    void shutDown() {
        services_ = nullptr;
        restartEngine();
    }

    /// Back to front.
    template <class T>
    std::vector<T*> all(engine::Group* within = nullptr) {
        std::vector<T*> found;
        collect(within != nullptr ? *within : stage(), found);
        return found;
    }

    std::vector<std::string> texts() {
        std::vector<std::string> words;
        for (const engine::Text* text : all<engine::Text>()) {
            words.push_back(text->text());
        }
        return words;
    }
    engine::Vec2 placeOf(std::string_view wording) {
        const auto found = all<engine::Text>();
        // Takes the rearmost text with exactly this wording if there are several, and throws if
        // there is none.
        const auto text = std::ranges::find(found, wording, &engine::Text::text);
        engine::ensure(text != found.end(), "no such text is shown");
        return (*text)->contentBounds().center();
    }

private:
    struct Host : engine::Application {
        explicit Host(engine::Engine& engine) : game(engine) {}

        game::NuboGetaway game;
    };

    virtual void onBoot() {}

    template <class T>
    static void collect(const engine::Group& group, std::vector<T*>& found) {
        for (const auto& child : group.children()) {
            if (auto* match = dynamic_cast<T*>(child.get())) {
                found.push_back(match);
            }
            // A match that is itself a group is searched too. Parents are added before their
            // children, which gives the back to front order.
            if (const auto* inner = dynamic_cast<const engine::Group*>(child.get())) {
                collect(*inner, found);
            }
        }
    }

    const game::Services* services_ = nullptr;
};

} // namespace test
