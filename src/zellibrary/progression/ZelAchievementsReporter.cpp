/*
 * Listens for completed achievements and unlocks each on the game network and, where it has a URL
 * and the player is logged in, on the social network. Events of the `LevelUp` phase arrive here
 * too and are passed over.
 */
#include "zellibrary/progression/ZelAchievementsReporter.hpp"

#include "engine/core/EventChannel.hpp"
#include "zellibrary/online/ZelFB.hpp"
#include "zellibrary/online/ZelGameNetwork.hpp"
#include "zellibrary/progression/ZelAchievementsManager.hpp"

namespace zel {

ZelAchievementsReporter::ZelAchievementsReporter(engine::EventChannel& events,
                                                 ZelGameNetwork& gameNetwork, ZelFB& social)
    : events_(events), gameNetwork_(gameNetwork), social_(social) {
    init();
}

void ZelAchievementsReporter::init() {
    // The callback holds `this`, so it must not run once the reporter is gone.
    listener_ = events_.listen<AchievementsEvent>([this](const AchievementsEvent& event) {
        if (event.phase == AchievementsEvent::Phase::Completed) {
            for (const auto& achievement : event.achievements) {
                report(*achievement);
            }
        }
    });
}

void ZelAchievementsReporter::report(const Achievement& achievement) {
    // The ID and the URL are independent: an achievement with neither is reported nowhere.
    if (achievement.achievementID) {
        gameNetwork_.unlockAchievement(*achievement.achievementID);
    }
    if (achievement.facebookURL && social_.didLogin()) {
        social_.completeAchievement(*achievement.facebookURL);
    }
}

} // namespace zel
