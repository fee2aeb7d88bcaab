/*
 * Tests a notification centre, a state machine, a module loader and a logger. Callbacks write
 * short marks into a string, so one comparison checks who was called, in what order and in what
 * state. The harder cases change registrations or states from inside a running callback, or make a
 * module or the log file fail.
 */
#include "support/EngineTest.hpp"
#include "support/Fifo.hpp"
#include "zellibrary/core/ZelLogger.hpp"
#include "zellibrary/core/ZelNotification.hpp"
#include "zellibrary/core/ZelRequire.hpp"
#include "zellibrary/core/ZelStateMachine.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <new>
#include <stdexcept>

namespace zel {
namespace {

class NotificationTest : public testing::Test {
protected:
    static constexpr Notification<int> kPing{"ping"};

    /// Logs its letter when it is called, then does `action`.
    engine::Subscription observe(char letter, std::function<void()> action = {},
                                 const void* observer = nullptr) {
        // The letter is written before the action runs, so the log keeps the order of delivery
        // even when the action alters the registrations.
        auto callback = [this, letter, action = std::move(action)](int) {
            log += letter;
            if (action) {
                action();
            }
        };
        return centre.registerObserver(kPing, callback, observer);
    }

    std::string ping() {
        centre.notify(kPing, 1);
        return std::exchange(log, {});
    }

    ZelNotification centre;
    std::string log;
};

TEST_F(NotificationTest, DeliversNewestFirstToThoseStillRegistered) {
    const auto a = observe('a');
    const auto b = observe('b', {}, this);
    const auto c = observe('c', {}, this);
    {
        const auto d = observe('d');
        EXPECT_EQ(ping(), "dcba");
    }
    // Takes away b and c, which were registered with this as observer; a has none and stays. d
    // went with the end of its scope.
    centre.deregister(kPing, this);
    EXPECT_EQ(ping(), "a");
    EXPECT_EQ(centre.observerCount(), 1U);
}

TEST_F(NotificationTest, CallbacksMayChangeTheRegistrationsUnderWay) {
    const auto a = observe('a');
    auto b = observe('b');
    engine::Subscription late;
    engine::Subscription c;
    // c is called first as the newest. b is cancelled before its turn and skipped, while n, added
    // during the round, waits for the next. c still uses its captures after cancelling itself, so
    // a running callback has to be kept alive.
    c = observe('c', [&] {
        b.cancel();
        c.cancel();
        late = observe('n');
    });
    EXPECT_EQ(ping(), "ca");
    EXPECT_EQ(ping(), "na");
}

TEST_F(NotificationTest, DroppingTheNameLetsTheRunningNotifyFinish) {
    const auto a = observe('a');
    // Unlike a cancelled subscription, a name dropped as a whole still lets a have its turn in the
    // current round.
    const auto b = observe('b', [&] { centre.deregister(kPing); });
    EXPECT_EQ(ping(), "ba");
    EXPECT_EQ(ping(), "");
}

struct Door {
    using Machine = ZelStateMachine<Door, std::string, std::string, int>;

    static Machine::Callback note(const std::string& what) {
        // The state is read when the callback runs, which shows at what point the machine changes
        // it.
        return [what](Door& door, int value) {
            door.log += what + ":" + door.machine.state() + std::to_string(value) + " ";
        };
    }

    explicit Door(const Machine::Definition& definition) : machine(*this, definition) {}

    std::string log;
    Machine machine;
};

TEST(ZelStateMachine, RunsExitTransitionAndEnterInOrder) {
    const Door::Machine::Definition definition{
        .initialState = "shut",
        .initialParameters = {7},
        .states = {
            {"shut", {Door::note("in"), Door::note("out"), {{"push", {"open", Door::note("go")}}}}},
            {"open", {Door::note("in"), Door::note("out"), {}}},
        }};
    Door door(definition);
    const Door other(definition);

    // An input that the state does not list changes nothing and logs nothing.
    door.machine.transitionWithInput("knock", 0);
    door.machine.transitionWithInput("push", 1);
    // Exit and transition still see shut; the state changes just before enter.
    EXPECT_EQ(std::exchange(door.log, {}), "out:shut1 go:shut1 in:open1 ");
    EXPECT_EQ(other.machine.state(), "shut");

    // A change made by a callback completes, and the outer one still lands.
    door.machine.setState(
        "open", [](Door& self, int) { self.machine.resetState(); }, 2);
    // The outer change leaves open with 2, then its callback resets the machine: out of open and
    // into shut with the initial 7. The outer change then enters open with 2, without an exit from
    // shut.
    EXPECT_EQ(door.log, "out:open2 out:open7 in:shut7 in:open2 ");
    EXPECT_THROW(door.machine.loadState("ajar"), engine::Error);
}

struct Named : engine::Module {
    std::string name;
};

TEST(ZelRequire, TriesTheOldCopyThenTheNameThenTheUnversionedName) {
    engine::ModuleRegistry registry;
    for (const char* name : {"kit", "gauge", "zellibrary.old.kit-v1", "art.general",
                             "art.general-ipad", "art.broken", "art.odd"}) {
        registry.define(name, [name] {
            auto module = std::make_shared<Named>();
            module->name = name;
            return module;
        });
    }
    // A module's own load code may fail in any way; each of these only passes the turn on.
    registry.define("art.broken-ipad", []() -> std::shared_ptr<Named> { throw engine::Error(""); });
    registry.define("art.odd-ipad", []() -> std::shared_ptr<Named> { throw std::bad_alloc(); });
    registry.define("zellibrary.old.gauge-v1",
                    []() -> std::shared_ptr<Named> { throw std::out_of_range("gauge"); });
    const ZelRequire::Config config{{"kit", "v1"}, {"gauge", "v1"}};
    ZelRequire loader(registry, config);

    // The path in front of kit-v1 does not matter for finding the old copy. kit-v2 is not the
    // configured version, so its suffix is cut off and the plain kit serves. The old gauge copy
    // and two of the -ipad modules throw, and the next name in turn is taken.
    for (const auto& [asked, served] : std::vector<std::pair<std::string, std::string>>{
             {"kit", "zellibrary.old.kit-v1"},
             {"any.where.kit-v1", "zellibrary.old.kit-v1"},
             {"kit-v2", "kit"},
             {"art.general-ipad", "art.general-ipad"},
             {"art.general-ipadhd", "art.general"},
             {"art.broken-ipad", "art.broken"},
             {"art.odd-ipad", "art.odd"},
             {"gauge", "gauge"}}) {
        EXPECT_EQ(loader.load<Named>(asked)->name, served) << asked;
    }
    // The message names what is left after cutting at the first dash.
    EXPECT_THAT([&] { loader.load("art.Game-sheet-ipadhd"); },
                test::throwsError("module 'art.Game' not found"));

    // Held weakly, so that after the unload only a reference kept by the loader could still hold
    // the module.
    const std::weak_ptr<engine::Module> first = loader.load("art.general");
    registry.unload("art.general");
    EXPECT_TRUE(first.expired()) << "the cache must keep no module alive";
}

using LoggerTest = test::EngineTest;

TEST_F(LoggerTest, AppendsOnlyInDebugAndKeepsTablesOutOfTheFile) {
    ASSERT_TRUE(engine::replaceFile(documentPath("log.txt"), "from an earlier start\n"));
    ZelLogger quiet(engine().console(), engine().files(), false);
    quiet.info({"hidden"});
    // customPrint writes to the console and the file even with debug off; info does neither.
    quiet.customPrint("INFO", {"x"});
    ZelLogger loud(engine().console(), engine().files(), true);
    loud.log(kLoggerCritical, {"a", 2, engine::Json::object()});
    // bare is no known level, so it becomes the message itself, at INFO, and the list is left out.
    loud.log("bare", {"dropped"});

    EXPECT_EQ(takeConsole(), "\nINFO:1: x\n"
                             "\nCRITICAL:1: a\nCRITICAL:2: 2\nCRITICAL:3: table {\n}\n"
                             "\nINFO:1: bare\n");
    EXPECT_EQ(engine::readFile(documentPath("log.txt")), "from an earlier start\nx\na\n2\nbare\n");
}

TEST_F(LoggerTest, ALogThatIsNoRegularFileIsNeverWaitedOnAndLeftAfterOneWarning) {
    // A pipe in place of the log file: opening one for writing can block until a reader appears,
    // so the logger must not treat it like a regular file.
    test::DrainedFifo pipe(documentPath("log.txt"));
    ZelLogger logger(engine().console(), engine().files(), false);
    logger.customPrint("INFO", {"x"});
    ASSERT_EQ(takeConsole(),
              fmt::format("\nINFO:1: x\nWARNING : ZelLogger : customPrint - File {} is not a "
                          "regular file; the log goes on without it.\n",
                          documentPath("log.txt").string()));
    logger.customPrint("INFO", {"y"});

    EXPECT_EQ(takeConsole(), "\nINFO:1: y\n");
    EXPECT_EQ(pipe.received(), "");
}

} // namespace
} // namespace zel
