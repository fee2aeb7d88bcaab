#pragma once

#include "engine/Engine.hpp"
#include "engine/core/Console.hpp"
#include "fuzz/Outside.hpp"
#include "support/TempDirectory.hpp"
#include "zellibrary/LibraryConfig.hpp"
#include "zellibrary/ZelLibrary.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string_view>

namespace fuzz {

/// Reports a finding unless `condition` holds, by an exception that no consumer catches.
void require(bool condition, const char* promise);

/// The real engine and library on directories of their own, for the length of one input.
class Rig {
public:
    /// The credit that everything costs. It starts at 100, and there are no "gems".
    static constexpr const char* kCoins = "coins";

    Rig();

    /// Change these three before `boot`. At first no server answers, and every page is a single
    /// link to the first address in it.
    Outside outside;
    engine::Engine::Options options;
    zel::LibraryConfig config;

    void plant(const std::filesystem::path& file, std::string_view content) const;

    /// Starts the engine, which must be down; `boot` also the library.
    engine::Engine& start();
    zel::ZelLibrary& boot();
    /// Exits as usual, which saves.
    void shutDown();

    engine::Engine& engine() { return *engine_; }
    /// Calls into the library as a scene would, and runs the frames that the answers need.
    void perform(const std::function<void()>& action);
    void runFrames(int count);
    void tap(engine::Vec2 point);
    /// Takes whatever is offered: the last button of each alert, and the middle of the web popup.
    void accept();

private:
    test::TempDirectory directory_;
    std::ostream nowhere_{nullptr};
    engine::Console console_{nowhere_};
    std::optional<engine::Engine> engine_;
};

} // namespace fuzz
