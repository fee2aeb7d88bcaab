/*
 * Gives each test an engine with fixed seed and launch time and temporary directories, created
 * when first asked for. The input helpers pass events straight to the engine, and time moves on as
 * frames are stepped. Addresses that the engine opens and text that it prints are collected for
 * the test to inspect.
 */
#include "support/EngineTest.hpp"

#include "engine/desktop/Host.hpp"

#include <cmath>

namespace test {

using engine::TouchEvent;
using engine::TouchId;
using engine::Vec2;

EngineTest::EngineTest() {
    options.display.imageSuffix = {{"-ipad", 1.5}, {"-ipadhd", 4}};
    options.directories = {
        .resources = engine::executableDirectory(),
        .documents = directory_.path() / "documents",
        .temporary = directory_.path() / "temporary",
    };
    std::filesystem::create_directories(options.directories.documents);
    // Reports success without opening anything, so that a test can check `openedUrls`.
    options.urlOpener = [this](const std::string& url) {
        openedUrls.push_back(url);
        return true;
    };
    options.seed = 1;
    options.launchTime = engine::fromLocalDate({.year = 2026, .month = 1, .day = 5, .hour = 12});
}

void EngineTest::TearDown() {
    // What is on the stage may refer to members of the derived fixture, which go before the engine.
    if (engine_) {
        engine_->clear();
    }
}

engine::Engine& EngineTest::engine() {
    // The options are passed on here, so a change made later has no effect on this engine.
    if (!engine_) {
        engine_ = std::make_unique<engine::Engine>(options, console_);
    }
    return *engine_;
}

void EngineTest::restartEngine() {
    engine_.reset();
}

void EngineTest::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        engine().step();
    }
}

void EngineTest::runFor(engine::Milliseconds time) {
    constexpr double kRoundingSlack = 1e-6;
    // Without the slack, a quotient such as 3.0000000001, meant as exactly 3, would be rounded up
    // to 4 frames.
    runFrames(static_cast<int>(std::ceil(time / engine::kFrameTime - kRoundingSlack)));
}

void EngineTest::touchDown(Vec2 point, TouchId id) {
    engine().touch(TouchEvent::Phase::Began, point, id);
}

void EngineTest::touchMove(Vec2 point, TouchId id) {
    engine().touch(TouchEvent::Phase::Moved, point, id);
}

void EngineTest::touchUp(Vec2 point, TouchId id) {
    engine().touch(TouchEvent::Phase::Ended, point, id);
}

void EngineTest::tap(Vec2 point) {
    touchDown(point);
    touchUp(point);
}

void EngineTest::drag(Vec2 from, Vec2 to, int frames) {
    touchDown(from);
    for (int frame = 1; frame <= frames; ++frame) {
        runFrames();
        // With 4 frames the moves land at a quarter, half, three quarters and the whole way, so
        // the last one is exactly at `to`. With 0 frames there is a touch down and up with no move
        // between.
        touchMove(from + (to - from) * frame / frames);
    }
    touchUp(to);
}

void EngineTest::pressBack() {
    for (const auto phase : {engine::KeyEvent::Phase::Down, engine::KeyEvent::Phase::Up}) {
        engine().key({.keyName = std::string(engine::kBackKey), .phase = phase});
    }
}

std::string EngineTest::takeConsole() {
    // The stream object stays where it is and just its content is replaced, so `console_`, which
    // was built on it, needs no renewal.
    return std::exchange(output_, {}).str();
}

std::filesystem::path EngineTest::documentPath(std::string_view name) const {
    return options.directories.documents / name;
}

} // namespace test
