#pragma once

#include "engine/core/Handle.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Lifetime.hpp"
#include "zellibrary/core/BaseConfig.hpp"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Clock;
class Device;
class Dialogs;
class EventChannel;
} // namespace engine

namespace zel {

class ZelSettingsFile;

/// Asks the player to rate the application, until the player once does. A date, a number of uses
/// or a game's own events can prompt.
///
/// The counts and the date are stored only once the player has rated: before that they start
/// afresh with every launch.
class ZelRating {
public:
    struct Config {
        std::string title;
        std::string message;
        std::string rateButton;
        std::string rateLaterButton;
        std::optional<std::string> androidURL;
        std::optional<std::string> iOSURL;
        std::optional<std::string> amazonURL;
        std::optional<int> daysToPrompt;
        std::optional<int> usesToPrompt; ///< Starts and resumes.
        /// The values at which each event prompts.
        std::map<std::string, std::vector<double>> customEvents;
    };

    struct Services {
        engine::EventChannel& events;
        const engine::Clock& clock;
        engine::Dialogs& dialogs;
        engine::Device& device;
        ZelSettingsFile& settings;
    };

    static constexpr std::string_view kStatusKey = "kZelRatingStatus";
    static constexpr std::string_view kApplicationRated = "kApplicationRated";
    static constexpr std::string_view kEventDays = "kEventDays";
    static constexpr std::string_view kEventUses = "kEventUses";

    ZelRating(Services services, ZelStore store, std::optional<Config> config);

    /// Sets the date where there is none, and counts uses from now on. The constructor calls it.
    void init();

    /// Sets the event to `value`, or counts it; returns the event that prompted, if any did.
    std::optional<std::string> logEvent(std::string_view event,
                                        std::optional<double> value = std::nullopt);
    /// Putting the rating off starts `event` afresh.
    void displayRateAlert(std::string_view event);
    /// Opens the store's page. Nothing prompts after that, until `reset`.
    void rate();

    void reset();
    void resetEvent(std::string_view event);
    void resetDaysEvent();

private:
    bool isRated() const;
    std::optional<double> valueOf(std::string_view event) const;
    std::optional<std::string> dueEvent() const;
    void postpone(std::string_view event);
    /// Null removes the entry.
    void setStatus(std::string_view key, engine::Json value);

    Services services_;
    ZelStore store_;
    Config config_;
    bool isStored_;
    engine::Json status_;
    engine::Subscription useCounter_;
    engine::Lifetime lifetime_;
};

} // namespace zel
