#pragma once

#include "engine/core/Handle.hpp"

namespace engine {
class EventChannel;
}

namespace zel {

class ZelFB;
class ZelGameNetwork;
struct Achievement;

/// Hands completed achievements on to the game network and, for a player who has logged in there,
/// to the social network.
class ZelAchievementsReporter {
public:
    ZelAchievementsReporter(engine::EventChannel& events, ZelGameNetwork& gameNetwork,
                            ZelFB& social);
    ZelAchievementsReporter(const ZelAchievementsReporter&) = delete;
    ZelAchievementsReporter& operator=(const ZelAchievementsReporter&) = delete;

    /// Starts to listen. The constructor calls it.
    void init();
    void shutdown() { listener_.cancel(); }

private:
    void report(const Achievement& achievement);

    engine::EventChannel& events_;
    ZelGameNetwork& gameNetwork_;
    ZelFB& social_;
    engine::Subscription listener_;
};

} // namespace zel
