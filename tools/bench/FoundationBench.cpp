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
    explicit Busy(int ended) {
        engine::Group& stage = game_.engine().display().stage();
        auto& target = stage.add<engine::Rect>(engine::Bounds{0, 0, 10, 10});
        for (int i = 0; i < ended; ++i) {
            auto gone = library_.notifications().registerObserver(kPing, [](int) {});
            library_.timers().delayedCall(0ms, [] {});
            library_.tweens().to(target, {.x = 1}, {.time = 0ms});
        }
        game_.engine().step();

        for (int i = 0; i < kLive; ++i) {
            observers_.push_back(
                library_.notifications().registerObserver(kPing, [this](int) { ++calls_; }));
            timers_.emplace_back(library_.timers().delayedCall(
                engine::kFrameTime, [this] { ++calls_; }, zel::kForever));
            tweens_.push_back(library_.tweens().to(target, {.y = 1e9}, {.time = 1000s}));
        }
    }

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
    BootedGame game_;
    zel::ZelLibrary& library_ = game_.library();
    std::vector<engine::Subscription> observers_;
    std::vector<engine::Subscription> timers_;
    std::vector<zel::Tween> tweens_;
    long calls_ = 0;
};

constexpr int kEnded = 100'000;

Result notifyAmongEnded(benchmark::State& state, int ended) {
    Busy crowded(ended);
    Busy fresh(0);
    return meanFrame(
        state, kNotifiesPerRound, [&] { return crowded.timeNotifies(); },
        [&] { return fresh.timeNotifies(); });
}

Result frameAmongEnded(benchmark::State& state, int ended) {
    Busy crowded(ended);
    Busy fresh(0);
    return meanFrame(
        state, kFramesPerRound, [&] { return crowded.timeFrames(); },
        [&] { return fresh.timeFrames(); });
}

} // namespace

std::vector<Subject> foundationSubjects(Effort effort) {
    const int ended = effort == Effort::Smoke ? 1'000 : kEnded;
    const std::string fresh = "the same with none ended before";
    return {
        {"100,000 ended: a notify", fresh, kMicroseconds, kTheSame, 300,
         [ended](benchmark::State& state) { return notifyAmongEnded(state, ended); }},
        {"100,000 ended: a frame", fresh, kMicroseconds, kTheSame, 300,
         [ended](benchmark::State& state) { return frameAmongEnded(state, ended); }},
    };
}

} // namespace bench
