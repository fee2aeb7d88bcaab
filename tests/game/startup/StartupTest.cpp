/*
 * Checks what booting the game leaves behind: the default files of a first start, the values a
 * later start reads back, and a second application in the same process that cannot be told from
 * the first. The fixture's Trace gathers files, counters, console text and a random draw, so that
 * two boots compare as one value. The order matters: shut down, then forget the files if the start
 * is to be a first one, then boot. The last test needs no boot and checks the configuration built
 * from an empty deployment.
 */
#include "engine/core/Deployment.hpp"
#include "engine/core/EventChannel.hpp"
#include "engine/core/Random.hpp"
#include "engine/display/Rect.hpp"
#include "game/Constants.hpp"
#include "game/ZelConfig.hpp"
#include "support/GameTest.hpp"
#include "zellibrary/ZelLibrary.hpp"
#include "zellibrary/core/ZelNotification.hpp"
#include "zellibrary/storage/ZelCredits.hpp"
#include "zellibrary/storage/ZelSettingsFile.hpp"
#include "zellibrary/time/ZelTimer.hpp"
#include "zellibrary/time/ZelTransitionImproved.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace game {
namespace {

using engine::Json;

class StartupTest : public test::GameTest {
protected:
    /// What a boot leaves in the process, as far as a second boot could be told apart by it.
    struct Trace {
        std::string console;
        std::string settingsFile;
        std::string creditsFile;
        Json settings;
        std::size_t listeners = 0;
        std::size_t timers = 0;
        std::size_t tweens = 0;
        std::size_t observers = 0;
        double timerSpeed = 0;
        // The first number drawn after the boot; it matches only if both generators begin in the
        // same state.
        double nextDraw = 0;

        // Compares each member, so a field added to the struct joins the check by itself.
        bool operator==(const Trace&) const = default;
    };

    /// Boots the game and traces it.
    Trace bootAndTrace() {
        takeConsole();
        // This call boots the game. The console is emptied before it and read after it, so that
        // the trace holds the boot's output alone.
        zel::ZelLibrary& booted = library();
        return {
            .console = takeConsole(),
            .settingsFile = saved(zel::ZelSettingsFile::kFileName),
            .creditsFile = saved(zel::ZelCredits::kFileName),
            .settings = booted.settings().get(),
            .listeners = engine().events().listenerCount(),
            .timers = booted.pausableTimers().activeCount(),
            .tweens = booted.tweens().activeCount(),
            .observers = booted.notifications().observerCount(),
            .timerSpeed = booted.pausableTimers().speed(),
            .nextDraw = engine().random().unit(),
        };
    }

    std::string saved(std::string_view file) {
        // A file that was never written becomes a plain word, which is no JSON and so fails the
        // parsing in the test below.
        return engine::readFile(documentPath(file)).value_or("missing");
    }

    /// The next boot finds the documents directory as at installation.
    void forgetFiles() {
        std::filesystem::remove_all(options.directories.documents);
        std::filesystem::create_directories(options.directories.documents);
    }
};

TEST_F(StartupTest, AFirstStartWritesTheDefaultsAndASecondReadsWhatWasSaved) {
    const Trace first = bootAndTrace();
    EXPECT_EQ(Json::parse(first.settingsFile),
              Json::parse(R"({"firstPlay": "YES", "boughtSomething": false, "totalPlay": 0,
                              "currentCharacterName": "nubo", "hasShownBatAlert": false})"));
    EXPECT_EQ(Json::parse(first.creditsFile), (Json{{kCreditCoins, 0},
                                                    {kCreditNoAds, 0},
                                                    {kCreditExtraLife, 0},
                                                    {kCreditRudor, 0},
                                                    {kCreditNuboBat, 0},
                                                    {kCreditNuboBuoy, 0}}));

    // Written without Save::Now, so the value has to reach the file by the time the exit and the
    // shutdown are over.
    library().settings().write(kTotalPlayKey, 3);
    library().credits().addCredits(kCreditCoins, 120);
    engine().exit();
    shutDown();
    EXPECT_EQ(library().settings().read(kTotalPlayKey), 3);
    EXPECT_EQ(library().credits().getCredits(kCreditCoins), 120);
}

TEST_F(StartupTest, ASecondApplicationInTheSameProcessStartsAsTheFirstDid) {
    const Trace first = bootAndTrace();
    {
        // Leave every service of the first application changed.
        zel::ZelLibrary& used = library();
        used.pausableTimers().setSpeed(zel::ZelPausableTimer::SLOW);
        // A timer without end and a tween of ten seconds are both still running after three
        // frames, so the shutdown meets live ones.
        used.timers().delayedCall(
            1s, [] {}, zel::kForever, zel::Registration::Unregistered);
        used.tweens().to(stage().add<engine::Rect>(engine::Bounds{0, 0, 5, 5}), {.x = 50},
                         {.time = 10s});
        // The registration lasts as long as this handle, so it has to be kept in a variable to be
        // there during the frames below.
        const auto observer = used.notifications().registerObserver(pauseNotification, [] {});
        used.settings().write(kTotalPlayKey, 7, zel::ZelSettingsFile::Save::Now);
        used.credits().addCredits(kCreditCoins, 5);
        runFrames(3);
    }
    shutDown();
    // Only after the shutdown, so that nothing the first application saves on its way out is found
    // by the second.
    forgetFiles();

    const Trace second = bootAndTrace();
    EXPECT_EQ(second, first);
    // Already part of the comparison above, but these two values print readably when they differ.
    EXPECT_EQ(second.settings, first.settings);
    EXPECT_EQ(second.console, first.console);
}

TEST(ZelConfigTest, WithoutADeploymentNoHostIdentifierOrKeyIsSet) {
    const zel::LibraryConfig config = zelConfig(engine::Deployment());
    // An optional that is not set counts as empty, just like an empty text. A new host, identifier
    // or key in the configuration has to be added here to be covered.
    std::vector<std::string> values{
        config.configZel.appstoreID,
        config.configZel.androidBundle,
        config.configZelAnalytics.iOS.value_or(""),
        config.configZelAnalytics.android.value_or(""),
        config.configZelRegister->url.iOS.value_or(""),
        config.configZelRegister->url.android.value_or(""),
        config.configZelAds->urliOS.value_or(""),
        config.configZelAds->urlAndroid.value_or(""),
        config.configZelMoreGames.url,
        config.configZelRating->iOSURL.value_or(""),
        config.configZelFB.appId,
        config.configZelFB.graphOrigin,
        config.configZelPush.serviceOrigin,
        config.configZelPush.appKey,
        config.configZelPush.appSecret,
    };
    // Each leaderboard carries its own identifier, so they are gathered one by one.
    for (const auto& [name, board] : config.configZelGameNetwork->leaderboards) {
        values.push_back(board.openfeintID.value_or(""));
    }
    EXPECT_THAT(values, testing::Each(testing::IsEmpty()));
}

} // namespace
} // namespace game
