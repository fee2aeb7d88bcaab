/*
 * Plays the game at random on a series of seeds, each with its own directory, device, day and
 * saved files. In each frame the monkey acts, the game advances and the watch looks for waits that
 * do not end and for negative balances. A game still running when the frames of its seed are used
 * up must then be playable by its buttons to game over and back home. One watch and one local ad
 * server serve all seeds, so the final report covers the whole play.
 */
#include "engine/core/Error.hpp"
#include "engine/core/Random.hpp"
#include "engine/device/Dialogs.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/Constants.hpp"
#include "soak/Checks.hpp"
#include "soak/Game.hpp"
#include "soak/Monkey.hpp"
#include "support/LoopbackServer.hpp"
#include "support/TempDirectory.hpp"
#include "zellibrary/LibraryConfig.hpp"
#include "zellibrary/ZelLibrary.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace soak {
namespace {

using engine::DeviceInfo;
using engine::Json;

/// Random frames on one seed. When the back key ends the game, it starts again on the same files.
constexpr long kFramesPerSeed = 5000;
// Counted in busy frames in a row.
constexpr int kLongestWait = 20 * engine::kFramesPerSecond;

struct Save {
    const char* settings;
    const char* credits;
};

// Contents planted before the launch, from plain savings to values of the wrong type and numbers
// at the limits of their types, such as 2147483647 and 1e308. The game has to start and play on
// with all of them.
constexpr std::array kSaves{
    Save{"{}", R"({"kCreditCoins": 1999})"},
    Save{R"({"firstPlay": "NO", "totalPlay": 4})", R"({"kCreditCoins": 9000})"},
    Save{"", ""},
    Save{R"({"firstPlay": "NO", "currentCharacterName": "nuboBat"})",
         R"({"kCreditNuboBat": 1000, "kCreditNuboBuoy": 1000, "kCreditRudor": 1000,
             "kCreditNoAds": 1})"},
    Save{R"({"totalPlay": 2147483647, "currentCharacterName": "nobody", "firstPlay": 0,
             "kHighscoresSettingsKey": {"kHighscoreCategoryNubo": 1e308,
                                        "kHighscoreCategoryRudor": []}})",
         R"({"kCreditCoins": 1e300, "kCreditRudor": "1.5", "kCreditExtraLife": null})"},
};

/// A place, the button that leads on from it, and where to.
struct Leg {
    std::string_view from, label, to;
};

// Gone through once in this order, so a leg may start where the one before it ended. From home the
// first two apply, from the pause just the last, and in the game none.
constexpr std::array kRound{
    Leg{game::homeSceneName, "Play", game::characterSelectionSceneName},
    Leg{game::characterSelectionSceneName, "Play", game::gameSceneName},
    Leg{game::pauseSceneName, "Resume", game::gameSceneName},
};

/// Banners, interstitials and the games page, each a link to a page like itself.
void serveAds(test::LoopbackServer& server) {
    // Both networks request the same page, and differ in name and type alone.
    const auto network = [&server](const char* name, const char* type) {
        return Json{{"name", name},
                    {"type", {type}},
                    {"enabled", true},
                    {"weight", 1},
                    {"networkParams", {{"requestUrl", server.url("/")}}}};
    };
    const Json screen{{"prob", 0.5}, {"networks", {"html_interstitial"}}};
    const Json document{
        {"configs", {{"banner", Json::object()}, {"interstitial", Json::object()}}},
        {"networks",
         {network("admediator_customHtml", "banner"),
          network("html_interstitial", "interstitial")}},
        {"types", {{"interstitials", {{"HomeScreen", screen}, {"GameOverScreen", screen}}}}}};
    server.on("/ads/nubogetaway-ads-and.json", {.body = document.dump()});
    server.on("/", {.body = fmt::format(R"(<a href="{}" style="display:block;height:50px">Ad</a>)",
                                        server.url("/"))});
}

/// The periods share no factor, so that in time every combination comes up.
drive::Runner::Options prepare(std::uint64_t seed, const std::filesystem::path& data,
                               const std::string& adHost) {
    // Everything follows from the seed, so a printed seed is enough to repeat a game. Seed 8 takes
    // the first device (8 % 4 = 0), the fourth save (8 % 5 = 3), a Monday (8 % 3 = 2) and is
    // online (8 % 7 = 1). The combination repeats after 4 * 5 * 3 * 7 = 420 seeds.
    const std::array devices{std::pair{DeviceInfo::desktop(), engine::Size{1136, 640}},
                             std::pair{DeviceInfo::iphone(), engine::Size{480, 320}},
                             std::pair{DeviceInfo::ipad(), engine::Size{2048, 1536}},
                             std::pair{DeviceInfo::android(), engine::Size{1280, 720}}};
    const auto& [device, pixels] = devices.at(seed % devices.size());
    const Save& save = kSaves.at(seed % kSaves.size());
    const bool isSaturday = seed % 3 == 0;
    const bool isOnline = seed % 7 < 2;

    plant(data / zel::ZelSettingsFile::kFileName, save.settings);
    plant(data / zel::ZelCredits::kFileName, save.credits);
    // Offline, the options below still name the deployment file, but it does not exist.
    if (isOnline) {
        plant(data / "deployment.json",
              Json{{"hosts", {{"files", adHost}, {"games", adHost}}}}.dump());
    }
    return {.data = data,
            .deployment = data / "deployment.json",
            .seed = seed,
            .now = noon(isSaturday),
            .device = device,
            .pixels = pixels};
}

/// Nothing is stuck if the labelled buttons still lead through a run, to its end and home again.
void walkARound(Game& game) {
    game.settle();
    // The place differs from the scene when an overlay covers it. Its Back button must uncover
    // that scene; the pause is left to kRound, which resumes the run.
    if (const auto scene = game.engine().scenes().currentSceneName();
        scene != game.place() && game.place() != game::pauseSceneName) {
        game.press("Back", scene.value());
    }
    for (const Leg& leg : kRound) {
        if (game.place() == leg.from) {
            game.press(leg.label, leg.to);
        }
    }
    // Whichever way the walk came, it is in a run by now, and game over offers the way home.
    game.lose();
    game.press("Menu", game::homeSceneName);
}

/// Looks at every frame, and counts what the random play gets to see.
class Watch {
public:
    // Must be called once per frame, as the length of a wait is counted in calls.
    void look(Game& game) {
        engine::Engine& engine = game.engine();
        note(place_, game.place());
        const engine::Alert* alert = engine.dialogs().openAlert();
        note(alert_, alert != nullptr ? "alert " + alert->title : "");
        note(page_, engine.webPopup().isShown() ? "web page" : "");
        note(state_, engine.isSuspended() ? "suspended" : engine.hasEnded() ? "exited" : "");

        const bool isBusy =
            engine.scenes().isChanging() || engine.dialogs().isActivityIndicatorShown();
        // One idle frame sets the count back to zero, so separate short waits do not add up.
        busyFrames_ = isBusy ? busyFrames_ + 1 : 0;
        engine::ensure(busyFrames_ < kLongestWait, "a change of scene or a wait does not end");
        checkBalances(game.library());
    }

    void report() const {
        for (const auto& [what, count] : visits_) {
            fmt::print("{:8} {}\n", count, what);
        }
    }

    /// But for game over, which is rare by chance and part of every round.
    void requireEveryScene() const {
        for (const std::string_view scene :
             {game::homeSceneName, game::settingsSceneName, game::shopSceneName,
              game::characterSelectionSceneName, game::gameSceneName, game::pauseSceneName}) {
            engine::ensure(visits_.contains(std::string(scene)),
                           fmt::format("the play was too short to reach {}", scene));
        }
    }

private:
    // Counts changes and not frames: a scene that stays for 300 frames is one visit. An empty name
    // is remembered but not counted, so the same alert counts again when it reopens after a gap.
    void note(std::string& last, const std::string& now) {
        if (std::exchange(last, now) != now && !now.empty()) {
            ++visits_[now];
        }
    }

    static void checkBalances(zel::ZelLibrary& library) {
        for (const zel::CreditAmount& credit : *library.config().configZelCredits) {
            engine::ensure(library.credits().getCredits(credit.name) >= 0, "a balance is negative");
        }
    }

    std::map<std::string, int> visits_;
    std::string place_, alert_, page_, state_;
    int busyFrames_ = 0;
};

void playSeed(const drive::Runner::Options& options, long frames, Watch& watch) {
    engine::Random random;
    // Seeded once, outside the loop, so that a game launched after an exit draws on and does not
    // repeat the one before.
    random.seed(options.seed.value());
    // The launches on one seed share its frames: if the back key ends the first after 1200 of
    // 5000, the next has 3800 left.
    while (frames > 0) {
        Game game(options);
        Monkey monkey(game, random);
        // The monkey acts before the frame, so the watch sees the state its input led to.
        for (; frames > 0 && !game.engine().hasEnded(); --frames) {
            monkey.act();
            game.frames();
            watch.look(game);
        }
        if (!game.engine().hasEnded()) {
            // The walk needs a game that is not suspended, with no finger of the monkey still
            // down. Its frames are not taken from the count.
            monkey.letGo();
            walkARound(game);
            game.exit();
        }
    }
}

} // namespace

void playAtRandom(long frames, std::uint64_t firstSeed) {
    test::LoopbackServer server;
    serveAds(server);
    Watch watch;
    std::uint64_t seed = firstSeed;
    // The last seed gets what remains: 12,000 frames are played as 5000, 5000 and 2000, on three
    // seeds.
    for (long left = frames; left > 0; left -= kFramesPerSeed) {
        // A sanitizer's report gives no chance to say this afterwards.
        fmt::print("seed {}\n", seed);
        std::fflush(stdout);
        const test::TempDirectory directory;
        playSeed(prepare(seed++, directory.path(), server.url()), std::min(left, kFramesPerSeed),
                 watch);
    }
    fmt::print("{} random frames on {} seeds\n", frames, seed - firstSeed);
    // Printed before the check below, which may throw, so that the counts are there to explain the
    // failure.
    watch.report();
    watch.requireEveryScene();
}

} // namespace soak
