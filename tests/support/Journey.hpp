#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/core/Json.hpp"
#include "support/ChildProcess.hpp"
#include "support/Sight.hpp"
#include "support/TempDirectory.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace test {

/// One player's game: the real `nubo-drive` on a documents directory of its own. It is launched by
/// the first command, and again on the same saves by the first command after `quit` or `kill`.
/// A command that fails throws, with the game's console in the message.
class Journey {
public:
    struct Options {
        int seed = 1;
        std::string now = "2026-01-05T12:00:00"; ///< A Monday.
        std::string device = "desktop";
        std::string pixels = "1136x640";
        std::string deployment; ///< The content of deployment.json, if any.
    };

    /// Read at each launch.
    Options options;

    Journey();
    /// Fails the test unless a game that still runs exits cleanly.
    ~Journey();

    /// For planting a save before a launch, or reading one.
    std::filesystem::path documentPath(std::string_view name) const;
    /// Where `options.deployment` is written. Whatever is there at a launch is the deployment.
    std::filesystem::path deploymentPath() const;
    /// All that the game has printed, over all launches.
    std::string console() const;

    /// Any line; an answer with an error is returned like any other.
    engine::Json send(std::string_view line);

    void frames(int count = 1);
    void down(engine::Vec2 point, int id = 1);
    void move(engine::Vec2 point, int id = 1);
    void up(engine::Vec2 point, int id = 1);
    /// Down, one frame, up.
    void tap(engine::Vec2 point);
    /// Taps the middle of the frontmost text that reads so.
    void tapText(std::string_view wording);
    /// Down, one move a frame for `frameCount` frames, and up.
    void drag(engine::Vec2 from, engine::Vec2 to, int frameCount);
    void back();
    void suspend();
    void resume();
    void answer(int button);
    void settle();
    void shot(const std::filesystem::path& file);
    Sight look();
    Journal journal();

    /// Runs frame by frame until `condition` holds, and throws if it does not within `maxFrames`.
    Sight runUntil(const std::function<bool(const Sight&)>& condition, int maxFrames = 300);

    /// Ends the input, waits for the runner and returns its status.
    int quit();
    /// Ends the runner with no chance to save.
    void kill();

private:
    void launch();
    engine::Json command(std::string_view line);
    [[noreturn]] void fail(std::string_view problem) const;

    TempDirectory directory_;
    std::optional<ChildProcess> runner_;
};

} // namespace test
