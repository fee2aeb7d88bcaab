#pragma once

#include "engine/Engine.hpp"
#include "engine/core/Console.hpp"
#include "engine/core/Error.hpp"
#include "engine/display/Display.hpp"
#include "support/TempDirectory.hpp"

#include <gmock/gmock.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace test {

using namespace std::chrono_literals;

/// Matches a callable that throws an `engine::Error` with exactly this text.
inline auto throwsError(const std::string& message) {
    return testing::ThrowsMessage<engine::Error>(testing::StrEq(message));
}

/// The real engine on its simulated clock, with the baked assets and directories of its own.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    void TearDown() override;

    /// A desktop of 1136 x 640 pixels, seed 1, Monday 2026-01-05 12:00. Change it before the first
    /// call of `engine`, or before `restartEngine`.
    engine::Engine::Options options;
    std::vector<std::string> openedUrls;

    /// Started on first use.
    engine::Engine& engine();
    engine::Display& display() { return engine().display(); }
    engine::Group& stage() { return display().stage(); }
    /// Destroys the engine; the next use starts another on the same directories.
    void restartEngine();

    void runFrames(int count = 1);
    /// As many frames as cover `time`.
    void runFor(engine::Milliseconds time);

    void touchDown(engine::Vec2 point, engine::TouchId id = 1);
    void touchMove(engine::Vec2 point, engine::TouchId id = 1);
    void touchUp(engine::Vec2 point, engine::TouchId id = 1);
    void tap(engine::Vec2 point);
    /// Down, one move a frame for `frames` frames, and up.
    void drag(engine::Vec2 from, engine::Vec2 to, int frames);
    void pressBack();

    /// What was printed since the last call.
    std::string takeConsole();
    std::filesystem::path documentPath(std::string_view name) const;

private:
    TempDirectory directory_;
    std::ostringstream output_;
    engine::Console console_{output_};
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace test
