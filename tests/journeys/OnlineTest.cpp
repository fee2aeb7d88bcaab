#include "engine/core/Files.hpp"
#include "support/Journey.hpp"
#include "support/LoopbackServer.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace test {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

auto areRemindersWithSaturdayIn(int seconds) {
    constexpr const char* kBasic = "Nubo needs your help! Come and play Nubo Getaway!";
    return ElementsAre(FieldsAre(kDay, kBasic), FieldsAre(6 * kDay, kBasic),
                       FieldsAre(7 * kDay, kBasic),
                       FieldsAre(seconds, "Hey! Today is Baturday and Bat Nubo is here to play"));
}

TEST(OnlineJourney, EveryStartAndResumeLeavesFourRemindersOneOfThemForSaturdayAtEleven) {
    Journey game;
    for (const auto& [now, untilSaturday] : {std::pair{"2026-01-09T23:00:00", 12 * kHour},
                                             {"2026-01-10T09:00:00", 7 * kDay + 2 * kHour},
                                             {"2026-01-11T11:20:05", 6 * kDay - 1205}}) {
        game.options.now = now;
        EXPECT_THAT(game.journal().reminders, areRemindersWithSaturdayIn(untilSaturday)) << now;
        game.frames(60);
        game.suspend();
        game.resume();
        EXPECT_THAT(game.journal().reminders, areRemindersWithSaturdayIn(untilSaturday - 2)) << now;
        game.quit();
    }
}

TEST(OnlineJourney, TheInstallationRegistersOnce) {
    LoopbackServer server;
    Journey game;
    game.options.deployment = Json{{"hosts", {{"shortLinks", server.url()}}}}.dump();
    for (const int status : {503, 200, 200}) {
        server.on("/nubogetawayand-register", {.status = status});
        game.settle();
        game.kill();
    }
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests().back().target, "/nubogetawayand-register");
}

} // namespace
} // namespace test
