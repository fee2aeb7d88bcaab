/*
 * Checks two parts of the online setup: the icon badge is cleared when the game is resumed, and
 * the debug switch selects which push keys go into the library's configuration. The first test
 * launches the application; the second fills a configuration without one.
 */
#include "engine/device/LocalNotifications.hpp"
#include "game/OnlineConfig.hpp"
#include "game/Startup/Application.hpp"
#include "support/EngineTest.hpp"
#include "zellibrary/LibraryConfig.hpp"

#include <chrono>

namespace game {
namespace {

using OnlineStartTest = test::EngineTest;

TEST_F(OnlineStartTest, ComingBackClearsTheBadgeThatSaturdaysReminderLeft) {
    engine().launch(application().create);
    engine().suspend();
    // The days pass on the calendar while the game is suspended, so the reminder falls due with no
    // frame run.
    engine().clock().shiftCalendar(std::chrono::days(5));
    ASSERT_EQ(engine().localNotifications().badge(), 1);
    engine().resume();
    EXPECT_EQ(engine().localNotifications().badge(), 0);
}

TEST(OnlineConfigTest, TheDebugSwitchChoosesThePushCredentials) {
    const engine::Deployment deployment({{"push.debug.appKey", "dk"},
                                         {"push.debug.appSecret", "ds"},
                                         {"push.release.appKey", "rk"},
                                         {"push.release.appSecret", "rs"}});
    for (const bool debug : {false, true}) {
        zel::LibraryConfig config{.configZel = {.debug = debug}};
        addOnlineTables(config, deployment);
        // Joining key and secret catches a mixed pair such as "dkrs" too.
        EXPECT_EQ(config.configZelPush.appKey + config.configZelPush.appSecret,
                  debug ? "dkds" : "rkrs");
    }
}

} // namespace
} // namespace game
