// A notify to 100 observers, and a frame of 100 timers and 100 tweens, after 100,000 of each have
// ended and with none.

#include "bench/BootedGame.hpp"
#include "bench/CpuTime.hpp"
#include "bench/Rounds.hpp"
#include "bench/Subject.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Rect.hpp"
#include "zellibrary/core/ZelNotification.hpp"
#include "zellibrary/time/ZelTimer.hpp"
#include "zellibrary/time/ZelTransitionImproved.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr zel::Notification<int> kPing{"ping"};
constexpr int kLive = 100;
constexpr int kNotifiesPerRound = 100;
constexpr int kFramesPerRound = 10;

/// The game's library with `kLive` of each running, after `ended` of each have come and gone.
class Busy {
public:
    // The callbacks registered here capture `this`, so a `Busy` has to stay where it was built.
    explicit Busy(int ended) {
        engine::Group& stage = game_.engine().display().stage();
        auto& target = stage.add<engine::Rect>(engine::Bounds{0, 0, 10, 10});
        for (int i = 0; i < ended; ++i) {
            // `gone` leaves scope at the end of each pass, unlike the subscriptions that are kept
            // in the vectors below.
            auto gone = library_.notifications().registerObserver(kPing, [](int) {});
            library_.timers().delayedCall(0ms, [] {});
            library_.tweens().to(target, {.x = 1}, {.time = 0ms});
        }
        // The calls and tweens above have no delay and no duration, so this one step is their
        // chance to finish before the live ones join.
        game_.engine().step();

        for (int i = 0; i < kLive; ++i) {
            observers_.push_back(
                library_.notifications().registerObserver(kPing, [this](int) { ++calls_; }));
            // Due again after each frame time, so the timers have work in the frames that are
            // measured. The tweens are given 1000 s, to be still under way then.
            timers_.emplace_back(library_.timers().delayedCall(
                engine::kFrameTime, [this] { ++calls_; }, zel::kForever));
            tweens_.push_back(library_.tweens().to(target, {.y = 1e9}, {.time = 1000s}));
        }
    }

    // One round is 100 notifies to 100 observers, which makes 10,000 callbacks.
    engine::Seconds timeNotifies() {
        return cpuTimeOf([this] {
            for (int i = 0; i < kNotifiesPerRound; ++i) {
                library_.notifications().notify(kPing, i);
            }
        });
    }

    engine::Seconds timeFrames() {
        return cpuTimeOf([this] {
            for (int i = 0; i < kFramesPerRound; ++i) {
                game_.engine().step();
            }
        });
    }

private:
    // The order of the members matters: `library_` is taken from `game_`, and the subscriptions
    // and tweens, declared later, are destroyed before the game they belong to.
    BootedGame game_;
    zel::ZelLibrary& library_ = game_.library();
    std::vector<engine::Subscription> observers_;
    std::vector<engine::Subscription> timers_;
    std::vector<zel::Tween> tweens_;
    long calls_ = 0;
};

constexpr int kEnded = 100'000;

/// What `time` measures of `perRound` steps, after `ended` records, against the same with none.
Result amongEnded(benchmark::State& state, int ended, int perRound,
                  engine::Seconds (Busy::*time)()) {
    // Both games are built before the first round, so the cost of ending so many records stays out
    // of the measured time.
    Busy crowded(ended);
    Busy fresh(0);
    // `meanFrame` divides by `perRound`, which therefore has to be the number of steps that `time`
    // runs in one call.
    return meanFrame(
        state, perRound, [&] { return (crowded.*time)(); }, [&] { return (fresh.*time)(); });
}

} // namespace

std::vector<Subject> foundationSubjects(Effort effort) {
    // A smoke run ends 1,000 of each instead, which shortens the setup.
    const int ended = effort == Effort::Smoke ? 1'000 : kEnded;
    const std::string fresh = "the same with none ended before";
    return {
        {"100,000 ended: a notify", fresh, kMicroseconds, kTheSame, 300,
         [ended](benchmark::State& state) {
             return amongEnded(state, ended, kNotifiesPerRound, &Busy::timeNotifies);
         }},
        {"100,000 ended: a frame", fresh, kMicroseconds, kTheSame, 300,
         [ended](benchmark::State& state) {
             return amongEnded(state, ended, kFramesPerRound, &Busy::timeFrames);
         }},
    };
}

} // namespace bench
