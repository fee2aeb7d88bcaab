#pragma once

#include "engine/core/Clock.hpp"
#include "zellibrary/core/Time.hpp"
#include "zellibrary/storage/ZelCredits.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zel {

class ZelSettingsFile;

inline constexpr std::string_view kTrialsManagerKey = "kTrialsManagerKey";

/// Refills a credit by the wall clock, also while the application is closed. It schedules nothing:
/// the game calls `check` when it wants what is due.
class ZelTrialsManager {
public:
    struct Options {
        /// Required, as the library knows no credit of the game's; it must have a balance.
        std::string trialsCredit;
        Balance trialsForUpdate = 1;
        Balance maxTrials = 50;
        std::chrono::seconds updateTime{10};
        /// Runs for each period that is due in place of `update`, up to `kMaxOwnUpdates` times in
        /// one `check`.
        std::function<void()> update;
    };

    static constexpr std::int64_t kMaxOwnUpdates = 10'000;

    ZelTrialsManager(ZelCredits& credits, ZelSettingsFile& settings, const engine::Clock& clock,
                     Options options);

    /// Takes new options, and throws for options that cannot refill; the first period of an
    /// installation begins here. The constructor calls it.
    void init(Options options);
    /// The options in force.
    const Options& params() const { return options_; }

    /// Gives all whole periods since the last refill; the next one begins now.
    void check();
    /// Gives one period's units.
    void update() { give(1); }

    /// Negative when a refill is overdue.
    Seconds timeToUpdate() const { return options_.updateTime - elapsed(); }
    bool isMaxed() const { return missing() == 0; }
    /// As if a period had just begun and each gave one unit.
    Seconds timeToFullTrials() const;

private:
    Balance missing() const;
    void give(std::int64_t periods);
    std::optional<engine::Timestamp> lastUpdateTime() const;
    std::chrono::seconds elapsed() const;
    void beginPeriod();

    ZelCredits& credits_;
    ZelSettingsFile& settings_;
    const engine::Clock& clock_;
    Options options_;
};

} // namespace zel
