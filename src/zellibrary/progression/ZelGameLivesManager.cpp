/*
 * Holds a bounded number of lives and dispatches an event when it changes or is set to the
 * minimum. Increases, decreases and resets all pass through `setLives`.
 */
#include "zellibrary/progression/ZelGameLivesManager.hpp"

#include "engine/core/EventChannel.hpp"

#include <algorithm>
#include <utility>

namespace zel {

ZelGameLivesManager::ZelGameLivesManager(engine::EventChannel& events, Options options)
    : events_(events), options_(options), lives_(options.lives) {
    resetLives();
}

void ZelGameLivesManager::setLives(std::int64_t lives) {
    // With bounds 0 and 5, 7 becomes 5 and -2 becomes 0.
    const int bounded = static_cast<int>(std::max<std::int64_t>(
        std::min<std::int64_t>(lives, options_.maxLives), options_.minLives));
    // `lives_` changes before the event goes out, so a listener that asks for `lives()` gets the
    // new number.
    if (const int before = std::exchange(lives_, bounded); bounded != before) {
        announce(kLivesEventPhaseChanged, bounded > before);
    }
    if (bounded == options_.minLives) {
        announce(kLivesEventPhaseEnded);
    }
}

void ZelGameLivesManager::announce(LivesEvent::Phase phase, bool increased) {
    events_.dispatch(LivesEvent{.phase = phase,
                                .target = this,
                                .lives = lives_,
                                .initialLives = initialLives(),
                                .increased = increased});
}

} // namespace zel
