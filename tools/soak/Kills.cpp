/*
 * Kills visits to the game at random moments and checks that the files left behind load as a worth
 * from either before the visit or after it. One undisturbed visit is rehearsed first, timed act by
 * act, with the acts that changed the credits file noted. Later visits replay the same acts in a
 * child process that arms a timer on itself in a chosen act, and the parent then launches the game
 * on what was left. Act numbers fit both processes because the visit makes the same acts each
 * time.
 */
#include "engine/core/Error.hpp"
#include "engine/core/Random.hpp"
#include "soak/Checks.hpp"
#include "soak/Fork.hpp"
#include "soak/Shopper.hpp"
#include "support/TempDirectory.hpp"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <map>
#include <utility>
#include <vector>

namespace soak {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::nanoseconds;

/// Saving is a thousandth of the visit, so moments drawn evenly would nearly all be harmless.
constexpr double kShareAimedAtSaves = 0.8;

/// A frame, a touch, the launch or the exit.
struct Act {
    std::size_t index = 0;
    nanoseconds length{};
};

/// What an undisturbed visit does.
struct Rehearsal {
    std::vector<Act> acts;
    std::vector<Act> saves; ///< The acts that write the credits.
    Holdings before;
    Holdings after;
};

// A file replaced by another shows in the inode, one rewritten in place in the time, so the pair
// catches both ways of saving.
std::pair<ino_t, long> versionOf(const fs::path& file) {
    struct stat status {};
    stat(file.c_str(), &status);
    return {status.st_ino, status.st_mtim.tv_nsec};
}

Rehearsal rehearse() {
    const test::TempDirectory directory;
    const fs::path credits = directory.path() / zel::ZelCredits::kFileName;
    plantSavings(directory.path());
    Rehearsal rehearsal{.before = loadHoldings(directory.path())};

    // Read after loadHoldings, whose own launch must not count as a save in the visit's first act.
    auto version = versionOf(credits);
    Clock::time_point start;
    const auto endAct = [&] {
        Act& act = rehearsal.acts.back();
        act.length = Clock::now() - start;
        // The exchange keeps the newest version, so an act is compared with the one before it and
        // not with the planted file.
        if (const auto now = versionOf(credits); std::exchange(version, now) != now) {
            rehearsal.saves.push_back(act);
        }
    };
    // The hook runs before an act, so it first closes the act before it; the first call has none
    // to close.
    earnAndSpend(directory.path(), [&] {
        if (!rehearsal.acts.empty()) {
            endAct();
        }
        rehearsal.acts.push_back({.index = rehearsal.acts.size()});
        start = Clock::now();
    });
    // No further call follows the last act, so it is closed here.
    endAct();

    rehearsal.after = loadHoldings(directory.path());
    engine::ensure(rehearsal.after.worth > rehearsal.before.worth, "the visit earns nothing");
    return rehearsal;
}

/// The kernel's timer is on time even where another process would have to wait for a processor.
void dieIn(nanoseconds delay) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const auto seconds = std::chrono::floor<std::chrono::seconds>(delay);
    // A timer set to zero is disarmed, so a delay of 0 becomes 1 ns. 1,500,000,000 ns splits into
    // 1 s and 500,000,000 ns.
    const itimerspec when{.it_value = {seconds.count(), std::max(1L, (delay - seconds).count())}};
    timer_t timer{};
    engine::ensure(timer_create(CLOCK_MONOTONIC, &event, &timer) == 0 &&
                       timer_settime(timer, 0, &when, nullptr) == 0,
                   "cannot set a timer");
}

// Draws everything before the child starts, since draws made in the child would not advance the
// parent's generator. An act of 2 ms and a draw of 0.25 kill 0.5 ms into it. A child that runs
// faster than the rehearsal may die in a later act, or finish.
Ending visitUntilKilled(const fs::path& data, const Rehearsal& rehearsal, engine::Random& random) {
    const auto& acts = random.unit() < kShareAimedAtSaves ? rehearsal.saves : rehearsal.acts;
    const Act act = acts.at(random.between(1, static_cast<int>(acts.size())) - 1);
    const auto delay = std::chrono::duration_cast<nanoseconds>(act.length * random.unit());
    return inChildProcess([&] {
        std::size_t index = 0;
        earnAndSpend(data, [&] {
            if (index++ == act.index) {
                dieIn(delay);
            }
        });
    });
}

bool holdsADraft(const fs::path& data) {
    return std::any_of(fs::directory_iterator(data), fs::directory_iterator(),
                       [](const auto& entry) { return entry.path().extension() == ".new"; });
}

} // namespace

void surviveKills(int kills, std::uint64_t seed) {
    const Rehearsal rehearsal = rehearse();
    engine::Random random;
    random.seed(seed);
    std::map<std::pair<int, zel::Balance>, int> outcomes;
    int whileWriting = 0;

    // Visits that ended by themselves do not count and are repeated in a new directory with new
    // draws.
    for (int done = 0; done < kills;) {
        const test::TempDirectory directory;
        plantSavings(directory.path());
        if (visitUntilKilled(directory.path(), rehearsal, random) == Ending::Killed) {
            ++done;
            // Looked up before loadHoldings launches the game on the same files.
            whileWriting += holdsADraft(directory.path()) ? 1 : 0;
            const auto [products, worth] = loadHoldings(directory.path());
            engine::ensure(worth == rehearsal.before.worth || worth == rehearsal.after.worth,
                           fmt::format("half a purchase: {} products, worth {}", products, worth));
            ++outcomes[{products, worth}];
        }
    }

    fmt::print("{} kills, {} of them in the middle of writing a file\n", kills, whileWriting);
    for (const auto& [holdings, count] : outcomes) {
        fmt::print("{:8} left {} products and a worth of {}\n", count, holdings.first,
                   holdings.second);
    }
}

} // namespace soak
