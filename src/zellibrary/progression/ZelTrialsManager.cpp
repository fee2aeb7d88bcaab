/*
 * Works out refills from one stored time instead of running a timer. That time lives in the
 * settings, so periods that pass while the application is closed count as well. `init` checks the
 * options and stores a first time if there is none; `check` turns the time elapsed into whole
 * periods, moves the stored time to now, and then either tops up the credit or runs the game's own
 * callback.
 */
#include "zellibrary/progression/ZelTrialsManager.hpp"

#include "engine/core/Json.hpp"
#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/storage/ZelSettingsFile.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zel {
namespace {

constexpr const char* kLastUpdateTime = "lastUpdateTime";
/// In seconds: a stored time further from the epoch is damaged.
constexpr double kFurthestTime = 1e12;

} // namespace

ZelTrialsManager::ZelTrialsManager(ZelCredits& credits, ZelSettingsFile& settings,
                                   const engine::Clock& clock, Options options)
    : credits_(credits), settings_(settings), clock_(clock) {
    init(std::move(options));
}

void ZelTrialsManager::init(Options options) {
    if (options.trialsCredit.empty()) {
        fail("ZelTrialsManager", "init", "trialsCredit must name a credit");
    }
    if (!credits_.getCredits(options.trialsCredit)) {
        fail("ZelTrialsManager", "init",
             fmt::format("trialsCredit must name a credit: ZelCredits holds no {}",
                         options.trialsCredit));
    }
    // Both values are divisors later, in `check` and in `give`, so zero must not get past this
    // point.
    if (options.updateTime <= 0s || options.trialsForUpdate <= 0) {
        fail("ZelTrialsManager", "init", "updateTime and trialsForUpdate must be above 0");
    }
    options_ = std::move(options);
    // A time that is already stored stays, so that a restart does not lose the periods since then.
    if (!lastUpdateTime()) {
        beginPeriod();
    }
}

void ZelTrialsManager::check() {
    // The division drops the remainder: after 25 seconds with an `updateTime` of 10, two periods
    // are given and the other 5 seconds are lost. If the clock was set back the result is not
    // positive, and nothing happens.
    const std::int64_t periods = elapsed() / options_.updateTime;
    if (periods <= 0) {
        return;
    }
    // Comes before the refill, so that a callback that calls `check` again does not find the same
    // periods still due.
    beginPeriod();
    if (!options_.update) {
        give(periods);
        return;
    }
    for (std::int64_t i = 0; i < std::min(periods, kMaxOwnUpdates); ++i) {
        options_.update();
    }
}

Seconds ZelTrialsManager::timeToFullTrials() const {
    return static_cast<double>(missing()) * options_.updateTime;
}

Balance ZelTrialsManager::missing() const {
    const Balance balance = credits_.getCredits(options_.trialsCredit).value_or(0);
    // A balance above the maximum counts as nothing missing, so a refill never takes units away.
    return std::max<Balance>(std::min(options_.maxTrials, ZelCredits::kLimit) - balance, 0);
}

void ZelTrialsManager::give(std::int64_t periods) {
    if (const Balance room = missing(); room > 0) {
        // Dividing the room avoids multiplying a huge number of periods, which could overflow.
        // With room for 7 and 3 units a period, two periods give 6 and three give 7.
        const bool fillsUp = periods > room / options_.trialsForUpdate;
        credits_.addCredits(options_.trialsCredit,
                            fillsUp ? room : periods * options_.trialsForUpdate);
    }
}

std::optional<engine::Timestamp> ZelTrialsManager::lastUpdateTime() const {
    const auto time =
        engine::asNumber(engine::member(settings_.read(kTrialsManagerKey), kLastUpdateTime));
    if (!time || std::abs(*time) > kFurthestTime) {
        return std::nullopt;
    }
    return static_cast<engine::Timestamp>(*time);
}

std::chrono::seconds ZelTrialsManager::elapsed() const {
    const engine::Timestamp now = clock_.time();
    // Without a usable stored time, no time has passed.
    return std::chrono::seconds(now - lastUpdateTime().value_or(now));
}

void ZelTrialsManager::beginPeriod() {
    settings_.record(kTrialsManagerKey)[kLastUpdateTime] = clock_.time();
}

} // namespace zel
