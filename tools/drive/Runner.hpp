#pragma once

#include "engine/Engine.hpp"
#include "engine/core/Json.hpp"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class OffscreenRenderer;
}

namespace drive {

class Command;

/// Plays an application without a window, on a simulated clock, by the commands that
/// tools/drive/README.md lists. Tests and benchmarks can use it within their own process.
class Runner {
public:
    struct Options {
        /// The documents directory. The temporary one is "cache" within it.
        std::filesystem::path data;
        std::filesystem::path deployment;
        std::optional<std::uint64_t> seed;
        /// The calendar at launch; the machine's unless set. Either way it follows the frames.
        std::optional<engine::Timestamp> now;
        engine::DeviceInfo device = engine::DeviceInfo::desktop();
        engine::Size pixels{1136, 640};
    };

    Runner(const engine::ApplicationInfo& application, const Options& options,
           engine::Console& console);
    ~Runner();

    engine::Engine& engine() { return engine_; }

    /// Launches the application and answers every line of `commands` with one of `answers`, until
    /// the input or the application ends. Returns the exit status.
    int serve(std::istream& commands, std::ostream& answers);

    /// For use in place of `serve`. An error of the application itself is thrown by either.
    void launch();
    engine::Json execute(std::string_view line);

private:
    engine::Json answer(Command& command);
    void perform(Command& command);
    void runFrames(Command& command);
    void touch(engine::TouchEvent::Phase phase, Command& command);
    void pressBack();
    void answerAlert(Command& command);
    void takeShot(Command& command);
    engine::Json takeJournal();

    engine::ApplicationInfo application_;
    std::vector<std::string> openedUrls_;
    engine::Engine engine_;
    std::unique_ptr<engine::OffscreenRenderer> renderer_; ///< Started by the first shot.
};

} // namespace drive
