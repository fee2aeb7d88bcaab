#include "engine/core/EventChannel.hpp"
#include "engine/core/ModuleRegistry.hpp"
#include "engine/core/Random.hpp"
#include "support/EngineTest.hpp"

#include <climits>
#include <map>

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;

struct Ping {
    static constexpr std::string_view name = "ping";
};

struct Impostor {
    static constexpr std::string_view name = "ping";
};

TEST(EventChannelTest, ReachesEveryListenerWhileTheyComeAndGo) {
    EventChannel channel;
    std::string heard;
    Subscription first;
    Subscription second;
    Subscription late;
    first = channel.listen<Ping>([&] {
        first.cancel();
        second.cancel();
        late = channel.listen<Ping>([&] { heard += 'l'; });
        heard += '1';
        return true;
    });
    second = channel.listen<Ping>([&] { heard += '2'; });
    const auto third = channel.listen<Ping>([&] { heard += '3'; });

    EXPECT_TRUE(channel.dispatch(Ping{}));
    EXPECT_FALSE(channel.dispatch(Ping{}));
    EXPECT_EQ(heard, "133l");
    EXPECT_EQ(channel.listenerCount(), 2);
    EXPECT_THAT([&] { channel.listen<Impostor>([] {}).release(); },
                throwsError("two kinds of event are named \"ping\""));
}

TEST(EventChannelTest, AListenerMayDestroyTheChannel) {
    auto channel = std::make_unique<EventChannel>();
    const auto destroyer = channel->listen<Ping>([&] { channel.reset(); });
    const auto next = channel->listen<Ping>([] { return true; });
    EXPECT_FALSE(channel->dispatch(Ping{}));
}

TEST(RandomTest, ASeedFixesTheDrawsAndAPinnedSeedOverridesLaterOnes) {
    Random free;
    free.seed(0);
    EXPECT_NEAR(free.unit(), 0.8833108082, 1e-10);

    Random pinned(0);
    pinned.unit();
    pinned.seed(99);
    EXPECT_NEAR(pinned.unit(), 0.8833108082, 1e-10);
}

TEST(RandomTest, BetweenIsEvenAndIncludesBothBounds) {
    Random random(1);
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) {
        ++counts[random.between(-1, 1)];
    }
    const auto aThird = testing::AllOf(testing::Gt(900), testing::Lt(1100));
    using testing::Pair;
    EXPECT_THAT(counts, ElementsAre(Pair(-1, aThird), Pair(0, aThird), Pair(1, aThird)));
    EXPECT_NE(random.between(INT_MIN, INT_MAX), random.between(INT_MIN, INT_MAX));
    EXPECT_THROW(random.between(1, 0), Error);
}

class ModuleRegistryTest : public testing::Test {
protected:
    /// A module that writes its name when it is built, and a dash and its name when it goes.
    std::shared_ptr<Module> logged(const std::string& name) {
        log += name;
        return {new Module, [this, name](Module* module) {
                    log += '-' + name;
                    delete module;
                }};
    }

    std::string log;
    ModuleRegistry modules;
};

TEST_F(ModuleRegistryTest, BuildsOnceUntilUnloadedAndClearsDependantsFirst) {
    modules.addSearcher(
        [this](std::string_view name) { return name == "b" ? logged("b") : nullptr; });
    modules.define("a", [this] {
        modules.load("b");
        return logged("a");
    });
    EXPECT_FALSE(modules.has("b"));
    EXPECT_EQ(modules.load("a"), modules.load("a"));
    EXPECT_TRUE(modules.has("b"));

    modules.unload("a");
    modules.load("a");
    modules.clear();
    EXPECT_EQ(log, "ba-aa-a-b");
    EXPECT_THAT([&] { modules.load("b"); }, throwsError("module 'b' not found"));
}

TEST_F(ModuleRegistryTest, AFailedLoadKeepsNothing) {
    modules.define("a", [this] { return modules.load("b"); });
    modules.define("b", [this] { return modules.load("a"); });
    EXPECT_THAT([&] { modules.load("a"); },
                throwsError("module 'a' is requested while it is being built"));

    modules.define("b", [this] { return logged("b"); });
    EXPECT_NE(modules.load("a"), nullptr);
}

} // namespace
} // namespace test
