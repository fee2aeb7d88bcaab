#pragma once

#include "engine/core/Clock.hpp"
#include "engine/device/Dialogs.hpp"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace zel {

class ZelDB;

/// Shows alerts no more often than their limits allow. An alert goes by its title; its counters are
/// kept in the database, but it has to be added again at every start of the application.
class ZelAlert {
public:
    /// Any other limit that is not above 0 means the same.
    static constexpr int kNoLimit = -1;

    ZelAlert(ZelDB& db, engine::Dialogs& dialogs, const engine::Clock& clock);

    /// Adding a title again keeps its stored counters, and counts this session's displays anew.
    void addAlert(engine::Alert alert, int timesToDisplay = kNoLimit, int timesPerSession = 1);
    /// Shown once a session at most, and no sooner than `interval` after it was first added or last
    /// shown.
    void addTimeControledAlert(engine::Alert alert, int timesToDisplay,
                               std::chrono::minutes interval);

    /// Does nothing unless the alert was added and is within all its limits.
    void displayAlert(const std::string& title);
    /// Holds until `resetAlert`.
    void dontShowAgain(const std::string& title);
    /// Counts the total of displays from 0 again.
    void resetAlert(const std::string& title);
    /// When the alert was last shown, reset, silenced or else first added. Nothing if it never was.
    std::optional<engine::Timestamp> getLastTimeDisplayed(const std::string& title) const;

private:
    struct Entry {
        engine::Alert alert;
        int timesToDisplay = kNoLimit;
        int timesPerSession = 1;
        std::optional<std::chrono::minutes> timeInterval;
        int displayedThisSession = 0;

        bool allowsAnother(std::int64_t timesDisplayed) const;
    };

    void add(Entry entry);
    void setTimesDisplayed(const std::string& title, std::int64_t times);
    engine::Timestamp nowPlus(std::chrono::minutes interval) const;

    ZelDB& db_;
    engine::Dialogs& dialogs_;
    const engine::Clock& clock_;
    std::map<std::string, Entry> entries_;
};

} // namespace zel
