#pragma once

#include "drive/Runner.hpp"
#include "engine/core/Console.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zel {
class ZelLibrary;
}

namespace soak {

/// One launch of the real game, used through its screen. What does not go as a player would expect
/// throws.
class Game {
public:
    using Phase = engine::TouchEvent::Phase;

    /// `beforeAct` is called before the launch, each frame, each touch and the exit.
    explicit Game(const drive::Runner::Options& options, std::function<void()> beforeAct = {});

    engine::Engine& engine() { return runner_.engine(); }
    zel::ZelLibrary& library() { return *library_; }
    /// What was printed since the last call.
    std::string takeConsole() { return std::exchange(output_, {}).str(); }
    long frameCount() const { return frameCount_; }

    /// The name of the overlay, or else of the scene.
    std::string place();
    /// The middles of the buttons on screen, from back to front.
    std::vector<engine::Vec2> buttons();
    /// The middle of the frontmost text on screen that reads so.
    std::optional<engine::Vec2> find(std::string_view wording);

    /// Each frame waits for the answers to its requests, so that a seed always gives one game.
    void frames(int count = 1);
    void touch(Phase phase, engine::Vec2 point, engine::TouchId id = 1);
    void tap(engine::Vec2 point);
    void back();
    void exit();

    /// Closes alerts and web pages, and waits until the place can be used.
    void settle();
    /// Taps the button with that label, which must lead to `destination`.
    void press(std::string_view label, std::string_view destination);
    /// Lets the automatic player run for at most that long.
    void playWell(int frameLimit);
    /// Does nothing until game over has come.
    void lose();

private:
    void await(std::string_view destination, int frameLimit);

    std::function<void()> beforeAct_;
    std::ostringstream output_;
    engine::Console console_{output_};
    zel::ZelLibrary* library_ = nullptr;
    drive::Runner runner_;
    long frameCount_ = 0;
};

/// Noon on a Monday, or on the Saturday after it.
engine::Timestamp noon(bool isSaturday = false);

void plant(const std::filesystem::path& file, std::string_view content);

} // namespace soak
