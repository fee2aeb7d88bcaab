/*
 * Checks when alerts may appear and how pop-ups cover and release the stage. The alert tests
 * register an alert, try it five times and start the application again, which shows what is stored
 * in the database and what lasts for one session. The pop-up tests define small modules by name,
 * open them through a host and compare the order of callbacks in the log.
 */
#include "WidgetTest.hpp"
#include "zellibrary/storage/ZelDB.hpp"
#include "zellibrary/ui/dialogs/ZelAlert.hpp"
#include "zellibrary/ui/dialogs/ZelPopUp.hpp"

namespace test {
namespace {

using namespace zel;
using testing::ElementsAre;

// Quotes, a bracket and a semicolon in the title would break a database statement that took it in
// unescaped; the alerts are stored under this title.
const std::string kTitle = "It's \"here\"'); DROP TABLE alerts; --";

class AlertTest : public WidgetTest {
protected:
    ZelAlert& alerts() {
        if (!alerts_) {
            alerts_.emplace(library().db(), engine().dialogs(), engine().clock());
        }
        return *alerts_;
    }

    // The alerts hold on to the database, dialogs and clock of the running application, so they go
    // before the restart; alerts() builds them anew on the next call.
    void startAgain() {
        alerts_.reset();
        restart();
    }

    /// How often the alert comes up in five tries.
    int displays() {
        int count = 0;
        for (int attempt = 0; attempt < 5; ++attempt) {
            alerts().displayAlert(kTitle);
            // A try counts only if there was a dialog to answer, and the answer closes it before
            // the next one.
            count += engine().dialogs().answer(1) ? 1 : 0;
        }
        return count;
    }

private:
    std::optional<ZelAlert> alerts_;
};

TEST_F(AlertTest, TheTotalHoldsAcrossRestartsAndTheSessionLimitWithinOne) {
    std::vector<int> counts;
    for (int start = 0; start < 3; ++start) {
        // Registering an alert does not outlast a restart, unlike its count of displays, so
        // nothing comes up before addAlert.
        EXPECT_EQ(displays(), 0);
        alerts().addAlert({.title = kTitle, .onAnswer = logs("answer")}, 3, 2);
        counts.push_back(displays());
        startAgain();
    }
    // With 3 displays in total and 2 per session, the first start shows two, the second the one
    // that is left, and the third none.
    EXPECT_THAT(counts, ElementsAre(2, 1, 0));
    EXPECT_EQ(log.size(), 3U);
}

TEST_F(AlertTest, ASilencedAlertStaysSilentUntilItIsReset) {
    EXPECT_EQ(alerts().getLastTimeDisplayed(kTitle), std::nullopt);
    alerts().addAlert({.title = kTitle}, 0, 0);
    EXPECT_EQ(displays(), 5);
    alerts().dontShowAgain(kTitle);
    startAgain();

    alerts().addAlert({.title = kTitle});
    EXPECT_EQ(displays(), 0);
    engine().clock().shiftCalendar(90s);
    alerts().resetAlert(kTitle);
    // The reset itself enters the current time as the last display, here 90 seconds after the
    // launch.
    EXPECT_EQ(alerts().getLastTimeDisplayed(kTitle), *options.launchTime + 90);
    EXPECT_EQ(displays(), 1);
    alerts().addAlert({.title = kTitle});
    EXPECT_EQ(displays(), 1);
}

TEST_F(AlertTest, ATimeControlledAlertWaitsItsIntervalBeforeEachDisplay) {
    const engine::Timestamp firstLaunch = *options.launchTime;
    // The first registration starts the wait, so minute 0 shows nothing. The next interval counts
    // from the display at minute 70 and not from minute 60, when it was due: 129 is still too
    // early, 130 is not.
    for (const auto& [minute, expected] :
         std::vector<std::pair<int, int>>{{0, 0}, {59, 0}, {70, 1}, {129, 0}, {130, 1}}) {
        options.launchTime = firstLaunch + minute * 60;
        alerts().addTimeControledAlert({.title = kTitle}, ZelAlert::kNoLimit, 60min);
        EXPECT_EQ(displays(), expected) << minute;
        startAgain();
    }
}

class PopUpTest : public WidgetTest {
protected:
    struct Card : engine::Rect, Cleanable {
        Card(engine::Display& display, std::function<void()> onClean)
            : Rect(display, {0, 0, 50, 50}), onClean_(std::move(onClean)) {}
        void clean() override { onClean_(); }

        std::function<void()> onClean_;
    };

    void define(const std::string& name,
                std::function<engine::DisplayObject*(engine::Group&)> make) {
        struct Content : PopUpContent {
            engine::DisplayObject* create(engine::Group& parent, const PopUpParams*) override {
                return make(parent);
            }

            std::function<engine::DisplayObject*(engine::Group&)> make;
        };
        const auto content = std::make_shared<Content>();
        content->make = std::move(make);
        engine().modules().define(name, [content] { return content; });
    }
};

TEST_F(PopUpTest, TheVeilSwallowsTouchesUntilThePopUpIsCleanedAndClosed) {
    style().newButton(stage(), {.onRelease = logs("beneath")});
    define("card", [this](engine::Group& parent) {
        auto& card = parent.add<Card>(logs("clean"));
        card.on<engine::TouchEvent>(logs("card"));
        return &card;
    });
    ZelPopUp host(ui(), library().loader());
    host.openPopUp("card");
    // Opening again cleans the card that is already open, which gives the first "clean" in the
    // log.
    host.openPopUp("card");
    tap({240, 160});
    tap({25, 25});
    host.closePopUp(logs("closed"));
    // With nothing left to close, the callback is still called.
    host.closePopUp(logs("again"));
    tap({240, 160});
    EXPECT_THAT(log, ElementsAre("clean", "card", "card", "clean", "closed", "again", "beneath"));
}

TEST_F(PopUpTest, AFailedPopUpLeavesNoVeil) {
    ZelPopUp host(ui(), library().loader());
    define("nothing", [](engine::Group&) { return nullptr; });
    define("broken", [](engine::Group&) -> engine::DisplayObject* { throw engine::Error("no"); });
    takeConsole();
    // A module that returns no object is reported on the console; an unknown or throwing one
    // raises an error. In all three cases the veil must be gone.
    host.openPopUp("nothing");
    EXPECT_EQ(takeConsole(), "Module nothing must return a table object\n");
    EXPECT_THROW(host.openPopUp("unknown"), engine::Error);
    EXPECT_THROW(host.openPopUp("broken"), engine::Error);
    EXPECT_EQ(stage().numChildren(), 0);
}

} // namespace
} // namespace test
