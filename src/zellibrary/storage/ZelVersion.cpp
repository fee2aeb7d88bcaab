/*
 * Upgrades stored data one version at a time, from the number kept in the settings to the target.
 * `forwardToVersion` runs the fixture for each next version, if there is one, and records that
 * version before it goes on.
 */
#include "zellibrary/storage/ZelVersion.hpp"

#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/core/ZelRequire.hpp"
#include "zellibrary/storage/ZelSettingsFile.hpp"

#include <fmt/format.h>

namespace zel {
namespace {

constexpr std::string_view kModule = "ZelVersion";

} // namespace

void ZelVersion::init() {
    if (!config_) {
        fail(kModule, "init", "configZelVersion not found!");
    }
    forwardToVersion(config_->version);
}

void ZelVersion::forwardToVersion(int target) {
    const auto stored = engine::asInt(settings_.read(kZelVersionNumber));
    if (!stored || *stored < 0) {
        setVersion(target);
        return;
    }
    // Only a warning: the loop below does not run, and the newer stored number stays.
    if (target < *stored) {
        warn(console_, kModule, "forwardToVersion",
             "update version is older that current version!");
    }
    // With 2 stored and a target of 4, the steps to 3 and then 4 run. If the step to 4 fails, 3
    // stays recorded and the next call retries from there.
    for (int version = *stored; version < target; ++version) {
        if (!runStepTo(version + 1)) {
            warn(console_, kModule, "forwardToVersion",
                 fmt::format("failed when running fixture #{0}! (current version: {0})", version));
            return;
        }
        setVersion(version + 1);
    }
}

bool ZelVersion::loadFixture(const Fixture& fixture) {
    const auto module = loader_.load<FixtureModule>(fixture.module);
    const FixtureModule::Step step = module->step(fixture.load);
    if (!step) {
        fail(kModule, "loadFixture", fmt::format("load method {} not found!", fixture.load));
    }
    return step();
}

bool ZelVersion::runStepTo(int version) {
    // Without a configuration no version has a fixture, so each step counts as done.
    return !config_ || !config_->fixtures.contains(version) ||
           loadFixture(config_->fixtures.at(version));
}

void ZelVersion::setVersion(int version) {
    // Saved at once, so that a finished step is not run again after an interruption.
    settings_.write(kZelVersionNumber, version, ZelSettingsFile::Save::Now);
}

} // namespace zel
