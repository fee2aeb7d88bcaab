#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace engine {
class EventChannel;
}

namespace zel {

class ZelGameLivesManager;

inline constexpr std::string_view kLivesEvent = "lives";

struct LivesEvent {
    static constexpr std::string_view name = kLivesEvent;
    /// `Ended` comes whenever the lives are set to their minimum, also when they were there.
    enum class Phase { Changed, Ended };

    Phase phase = Phase::Changed;
    const ZelGameLivesManager* target = nullptr;
    int lives = 0;
    int initialLives = 0;
    bool increased = false;
};

inline constexpr auto kLivesEventPhaseChanged = LivesEvent::Phase::Changed;
inline constexpr auto kLivesEventPhaseEnded = LivesEvent::Phase::Ended;

/// A number of lives within bounds, which announces itself on the global channel.
class ZelGameLivesManager {
public:
    struct Options {
        int lives = 1;
        int maxLives = std::numeric_limits<int>::max();
        int minLives = 0;
    };

    /// Brings the lives within their bounds, with the events of `setLives`.
    ZelGameLivesManager(engine::EventChannel& events, Options options);

    int lives() const { return lives_; }
    /// As given, also when that was out of bounds.
    int initialLives() const { return options_.lives; }

    void setLives(std::int64_t lives);
    void increaseLives(int count = 1) { setLives(std::int64_t{lives_} + count); }
    void decreaseLives(int count = 1) { setLives(std::int64_t{lives_} - count); }
    void resetLives() { setLives(initialLives()); }

private:
    void announce(LivesEvent::Phase phase, bool increased = false);

    engine::EventChannel& events_;
    Options options_;
    int lives_;
};

} // namespace zel
