/*
 * Plays the game through its screen, as a user would: it looks for visible buttons and texts, taps
 * their middles, and runs frames until the wanted scene has come to rest. `press` joins these
 * steps: `find`, `tap`, `await` and then `settle`. Launching, stepping, touching and exiting call
 * `beforeAct_` first, which lets the caller step in before the game moves. The library's address
 * reaches `library_` when the application is created.
 */
#include "soak/Game.hpp"

#include "engine/core/Error.hpp"
#include "engine/device/Dialogs.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Text.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/Constants.hpp"
#include "game/Startup/Application.hpp"
#include "player/Player.hpp"
#include "zellibrary/old/KitButton.hpp"
#include "zellibrary/ui/buttons/Button.hpp"

#include <fmt/format.h>

#include <memory>
#include <utility>

namespace soak {
namespace {

using engine::DisplayObject;
using engine::kFramesPerSecond;
using engine::Vec2;

/// Outlasts any fade, and the run-in at home.
constexpr int kSettleFrames = 2 * kFramesPerSecond;
constexpr int kLongestChange = 5 * kFramesPerSecond;
constexpr int kLongestIdleRun = 300 * kFramesPerSecond;

engine::ApplicationInfo applicationReporting(zel::ZelLibrary*& library) {
    engine::ApplicationInfo info = game::application();
    // Captures the caller's pointer by reference, so that pointer has to outlive the returned info
    // and its copies.
    info.create = [&library](engine::Engine& engine) {
        auto application = std::make_unique<game::NuboGetaway>(engine);
        library = &application->services().library;
        return application;
    };
    return info;
}

using Filter = std::function<bool(const DisplayObject&)>;

void collect(const DisplayObject& object, const Filter& isWanted, std::vector<Vec2>& middles) {
    // A hidden or fully transparent object hides its children too, so the walk stops here.
    if (!object.isVisible() || object.alpha() <= 0) {
        return;
    }
    // A match is not searched further, so a button inside a button counts once.
    if (isWanted(object)) {
        middles.push_back(object.contentBounds().center());
    } else if (const auto* group = dynamic_cast<const engine::Group*>(&object)) {
        for (const auto& child : group->children()) {
            collect(*child, isWanted, middles);
        }
    }
}

std::vector<Vec2> middlesOf(engine::Display& display, const Filter& isWanted) {
    std::vector<Vec2> middles;
    collect(display.stage(), isWanted, middles);
    // An object whose middle is off the screen is dropped even if part of it shows, because the
    // middle is where it would be tapped.
    std::erase_if(middles, [&](Vec2 point) { return !display.screen().visible.contains(point); });
    return middles;
}

} // namespace

Game::Game(const drive::Runner::Options& options, std::function<void()> beforeAct)
    : beforeAct_(beforeAct ? std::move(beforeAct) : [] {}),
      runner_(applicationReporting(library_), options, console_) {
    beforeAct_();
    runner_.launch();
}

std::string Game::place() {
    const engine::SceneManager& scenes = engine().scenes();
    // While an overlay is open, its name is the place, not the scene below; with neither, the
    // place is empty.
    return scenes.currentOverlayName().value_or(scenes.currentSceneName().value_or(""));
}

std::vector<Vec2> Game::buttons() {
    return middlesOf(engine().display(), [](const DisplayObject& object) {
        return dynamic_cast<const zel::KitButton*>(&object) != nullptr ||
               dynamic_cast<const zel::Button*>(&object) != nullptr;
    });
}

std::optional<Vec2> Game::find(std::string_view wording) {
    const auto found = middlesOf(engine().display(), [wording](const DisplayObject& object) {
        const auto* text = dynamic_cast<const engine::Text*>(&object);
        return text != nullptr && text->text() == wording;
    });
    return found.empty() ? std::nullopt : std::optional(found.back());
}

void Game::frames(int count) {
    for (int i = 0; i < count; ++i, ++frameCount_) {
        beforeAct_();
        engine().step();
        if (!engine().isSuspended() && !engine().hasEnded()) {
            engine().perform([this] { engine().http().settle(); });
        }
    }
}

void Game::touch(Phase phase, Vec2 point, engine::TouchId id) {
    beforeAct_();
    engine().touch(phase, point, id);
}

void Game::tap(Vec2 point) {
    touch(Phase::Began, point);
    // The game gets to see the finger down before it comes up.
    frames();
    touch(Phase::Ended, point);
}

void Game::back() {
    runner_.execute("back");
}

void Game::exit() {
    beforeAct_();
    engine().exit();
}

// At rest means that a whole stretch of `kSettleFrames` began and ended in the same named place,
// with no alert open and no scene change under way. After an alert is answered or a popup closed,
// a new stretch starts. After 100 stretches of 2 seconds each it gives up.
void Game::settle() {
    constexpr int kMostInterruptions = 100;
    for (int i = 0; i < kMostInterruptions; ++i) {
        const std::string before = place();
        frames(kSettleFrames);
        if (engine().dialogs().openAlert() != nullptr) {
            runner_.execute("answer 1");
        } else if (engine().webPopup().isShown() && place() != game::gameSceneName &&
                   place() != game::pauseSceneName) {
            back();
        } else if (!before.empty() && place() == before && !engine().scenes().isChanging()) {
            return;
        }
    }
    throw engine::Error(fmt::format("{} never comes to rest", place()));
}

void Game::press(std::string_view label, std::string_view destination) {
    const auto button = find(label);
    engine::ensure(button.has_value(), fmt::format("{} shows no \"{}\"", place(), label));
    tap(*button);
    await(destination, kLongestChange);
}

void Game::playWell(int frameLimit) {
    player::Player player;
    for (int i = 0; i < frameLimit && place() == game::gameSceneName; ++i) {
        player.play(engine());
        frames();
    }
    // The player may stop with its finger down, and the next call's new player assumes that it is
    // up.
    touch(Phase::Ended, player::Player::kFinger);
}

void Game::lose() {
    await(game::gameOverSceneName, kLongestIdleRun);
}

void Game::await(std::string_view destination, int frameLimit) {
    for (int i = 0; place() != destination; ++i) {
        // Checked after the place, so arriving on the very last frame still counts.
        if (i == frameLimit) {
            throw engine::Error(fmt::format("stuck in {} on the way to {}", place(), destination));
        }
        frames();
    }
    settle();
}

engine::Timestamp noon(bool isSaturday) {
    // In that month, day 10 is a Saturday and day 5 a Monday.
    return engine::fromLocalDate(
        {.year = 2026, .month = 1, .day = isSaturday ? 10 : 5, .hour = 12});
}

void plant(const std::filesystem::path& file, std::string_view content) {
    std::filesystem::create_directories(file.parent_path());
    engine::ensure(engine::replaceFile(file, content), "cannot write " + file.string());
}

} // namespace soak
