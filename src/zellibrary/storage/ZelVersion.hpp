#pragma once

#include "engine/core/ModuleRegistry.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Console;
}

namespace zel {

class ZelRequire;
class ZelSettingsFile;

inline constexpr std::string_view kZelVersionNumber = "ZelVersionNumber";

/// A module of upgrade steps.
class FixtureModule : public engine::Module {
public:
    /// Tells whether it succeeded.
    using Step = std::function<bool()>;

    /// Empty for a name that the module lacks.
    virtual Step step(std::string_view name) = 0;
};

/// Brings stored data up to the version that the application expects. Every step is recorded at
/// once, so an interrupted upgrade goes on at the next start.
class ZelVersion {
public:
    struct Fixture {
        std::string module; ///< The name of a `FixtureModule`.
        std::string load;   ///< The name of its step.
    };

    struct Config {
        int version = 1;
        /// By the version that each leads to; a version without one needs no work.
        std::map<int, Fixture> fixtures;
    };

    ZelVersion(ZelSettingsFile& settings, ZelRequire& loader, engine::Console& console,
               std::optional<Config> config)
        : settings_(settings), loader_(loader), console_(console), config_(std::move(config)) {}

    /// A first start only records the configured version; a later one upgrades to it.
    void init();
    /// Stops at the first step that fails. With no version stored, just records `target`.
    void forwardToVersion(int target);
    bool loadFixture(const Fixture& fixture);

private:
    bool runStepTo(int version);
    void setVersion(int version);

    ZelSettingsFile& settings_;
    ZelRequire& loader_;
    engine::Console& console_;
    std::optional<Config> config_;
};

} // namespace zel
