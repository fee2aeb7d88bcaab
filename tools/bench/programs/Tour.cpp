// The game in its window and with its sound, playing itself as fast as it can. Like a player, it
// goes by what is on screen, and by touches and the back key.

#include "drive/Look.hpp"
#include "engine/Engine.hpp"
#include "engine/core/Console.hpp"
#include "engine/core/Error.hpp"
#include "engine/desktop/Host.hpp"
#include "engine/desktop/Renderer.hpp"
#include "engine/desktop/UserDirectories.hpp"
#include "engine/desktop/Window.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/Constants.hpp"
#include "game/Startup/Application.hpp"
#include "player/Player.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

namespace {

using Phase = engine::TouchEvent::Phase;

/// Enough for any change of scene, and for the run-in that may follow it.
constexpr int kSettleFrames = 60;
constexpr int kFramesOfARun = 60 * engine::kFramesPerSecond;
constexpr int kFramesWithTheBoss = 10 * engine::kFramesPerSecond;
/// No Saturday, on which the hero selection opens with an alert.
constexpr engine::DateTime kLaunchDate{.year = 2026, .month = 1, .day = 5, .hour = 12};

// Drives the engine through a fixed script. All time passes in `frames`, which steps and sometimes
// draws; touches and keys are only sent, and `arriveAt` then lets them take effect and checks
// where they led. A wrong turn throws, so a tour that finishes has been everywhere it should.
class Tour {
public:
    Tour(engine::Engine& engine, engine::Window& window, int drawEvery)
        : engine_(engine), renderer_(window.handle(), engine.display()), drawEvery_(drawEvery) {}

    // Each line relies on the scene that the one before has reached: `press` can only find a label
    // that is on screen.
    void visitEveryScene() {
        frames(kSettleFrames);
        press("Options", game::settingsSceneName);
        pressBackKey(game::homeSceneName);
        press("Shop", game::shopSceneName);
        pressBackKey(game::homeSceneName);
        press("Play", game::characterSelectionSceneName);
        press("Play", game::gameSceneName);
        meetTheBoss();
        // No frame passes between the two. The run is expected to have paused itself, which the
        // next line checks.
        engine_.suspend();
        engine_.resume();
        arriveAt(game::pauseSceneName);
        press("Resume", game::gameSceneName);
        // The player gives no more input, so the run goes on untouched until another scene or an
        // overlay takes its place.
        while (shows(game::gameSceneName)) {
            frames(1);
        }
        arriveAt(game::gameOverSceneName);
        press("Menu", game::homeSceneName);
    }

    // Goes straight to the run, without the menus. `playFrame` checks the scene before it steps,
    // so the run must already be current when `perform` returns.
    void playARun() {
        engine_.perform([this] { engine_.scenes().gotoScene(game::gameSceneName); });
        for (int i = 0; i < kFramesOfARun; ++i) {
            playFrame();
        }
    }

private:
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine_.step();
            // `frame_` counts on from call to call, so the drawing keeps its rhythm across the
            // whole tour: with 600, frames 0, 600 and 1200 are drawn. The first frame is drawn
            // whatever the interval.
            if (frame_++ % drawEvery_ == 0) {
                renderer_.draw();
            }
        }
    }

    // The check comes first, so a run that is over is reported and not played on.
    void playFrame() {
        engine::ensure(shows(game::gameSceneName), "the run has ended too early");
        player_.play(engine_);
        frames(1);
    }

    void meetTheBoss() {
        const auto isBoss = [](const engine::Body* body) { return body->object().id() == "boss"; };
        // This cannot wait past the end of a run: `playFrame` throws as soon as the run is no
        // longer showing.
        while (std::ranges::none_of(engine_.physics().bodies(), isBoss)) {
            playFrame();
        }
        for (int i = 0; i < kFramesWithTheBoss; ++i) {
            playFrame();
        }
        // The player may still have its finger down, and nothing calls `play` after this to lift
        // it.
        engine_.touch(Phase::Ended, player::Player::kFinger);
    }

    // The label is looked up afresh for each press, so it is found wherever the scene has put it.
    // Both touches are sent before the next frame.
    void press(const std::string& label, std::string_view destination) {
        const engine::Vec2 point = centreOf(label);
        engine_.touch(Phase::Began, point);
        engine_.touch(Phase::Ended, point);
        arriveAt(destination);
    }

    void pressBackKey(std::string_view destination) {
        for (const auto phase : {engine::KeyEvent::Phase::Down, engine::KeyEvent::Phase::Up}) {
            engine_.key({.keyName = std::string(engine::kBackKey), .phase = phase});
        }
        arriveAt(destination);
    }

    // The scene is checked only after all the settling frames, so it must still be there by then;
    // one that merely passes by does not count.
    void arriveAt(std::string_view scene) {
        frames(kSettleFrames);
        engine::ensure(shows(scene), fmt::format("the tour has not reached {}", scene));
    }

    // An overlay hides the scene under it. With the pause overlay above the run, this is true for
    // the pause and false for the run.
    bool shows(std::string_view scene) const {
        const engine::SceneManager& scenes = engine_.scenes();
        return scenes.currentOverlayName().value_or(scenes.currentSceneName().value_or("")) ==
               scene;
    }

    // Takes the first text that equals the label exactly. A label that is missing throws here,
    // before any touch is sent.
    engine::Vec2 centreOf(const std::string& label) const {
        const engine::Json screen = drive::look(engine_);
        for (const engine::Json& text : screen.at("texts")) {
            if (const engine::Json& box = text.at("bounds"); text.at("text") == label) {
                return engine::Bounds{box.at(0), box.at(1), box.at(2), box.at(3)}.center();
            }
        }
        throw engine::Error(fmt::format("the tour cannot find \"{}\"", label));
    }

    engine::Engine& engine_;
    engine::Renderer renderer_;
    player::Player player_;
    int drawEvery_;
    int frame_ = 0;
};

// The order matters: the engine needs the pixels of the window, and the tour's renderer needs
// both. Seed and launch time are fixed so that each tour goes the same way.
int play(bool isOnlyARun, int drawEvery, engine::Console& console) {
    const engine::ApplicationInfo application = game::application();
    const std::filesystem::path data = engine::UserDirectories("nubo-tour").data;
    // The folder is there before the engine is given it, twice, among its directories.
    std::filesystem::create_directories(data);
    engine::Window window(application.title, {1136, 640});
    engine::Engine engine({.display = application.display,
                           .pixels = window.pixels(),
                           .directories = {engine::executableDirectory(), data, data},
                           .audio = engine::AudioOutput::Speakers,
                           .seed = 1,
                           .launchTime = engine::fromLocalDate(kLaunchDate)},
                          console);
    window.setIcon(engine.files().path(application.iconFile, engine::Directory::Resources));
    Tour tour(engine, window, drawEvery);
    return engine::playToEnd(engine, [&] {
        // Launched inside `playToEnd`, before the tour takes its first step.
        engine.launch(application.create);
        isOnlyARun ? tour.playARun() : tour.visitEveryScene();
    });
}

} // namespace

/// Plays a minute of a run, or visits every scene, and draws one frame in N. It leaves its save in
/// a folder of its own; the way is the same only on a fresh one.
int main(int argc, char** argv) {
    engine::Console console(std::cerr);
    return engine::reportErrors(console, [&] {
        // `atoi` gives 0 for a word that is no number, so that and a wrong count of arguments both
        // end in the usage message. `argv[1]` is read only after this check.
        const int drawEvery = argc == 3 ? std::atoi(argv[2]) : 0;
        engine::ensure(drawEvery > 0, "usage: nubo-tour run|scenes N");
        return play(std::string_view(argv[1]) == "run", drawEvery, console);
    });
}
