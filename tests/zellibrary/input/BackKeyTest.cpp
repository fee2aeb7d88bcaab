/*
 * Drives key events through the engine to check who takes the back key: a single custom action,
 * the home listener that quits, or the blocker. The state left by one call decides what the next
 * press does, so the order of the calls matters.
 */
#include "support/LibraryTest.hpp"
#include "zellibrary/input/ZelBackKeyListeners.hpp"

namespace test {
namespace {

using engine::KeyEvent;
using engine::SystemEvent;

using BackKeyTest = LibraryTest;

TEST_F(BackKeyTest, OneActionAtATimeTakesTheReleaseOfTheBackKey) {
    zel::ZelBackKeyListeners& keys = library().backKeyListeners();
    int calls = 0;
    // The action removes itself while it is being called, so the first press runs it and the
    // second finds no listener and ends the application.
    keys.addBackKeyListener([&] {
        keys.removeBackKeyListener();
        ++calls;
    });
    EXPECT_THAT([&] { keys.addBackKeyListener({}); },
                throwsError("Already has a back button listener, remove old one first"));
    EXPECT_FALSE(engine().events().dispatch(KeyEvent{"menu", KeyEvent::Phase::Up}));

    pressBack();
    EXPECT_FALSE(engine().hasEnded());
    pressBack();
    EXPECT_TRUE(engine().hasEnded());
    EXPECT_EQ(calls, 1);
}

TEST_F(BackKeyTest, TheBackKeyQuitsAtHomeAndIsBlockedElsewhere) {
    zel::ZelBackKeyListeners& keys = library().backKeyListeners();
    int exits = 0;
    const auto watch = engine().events().listen<SystemEvent>([&](const SystemEvent& event) {
        exits += event.type == SystemEvent::Type::ApplicationExit ? 1 : 0;
    });
    // Once the home listener is removed, a back press no longer quits, as the later hasEnded check
    // confirms.
    keys.addHomeBackKeyListener();
    keys.removeHomeBackKeyListener();
    pressBack();
    EXPECT_TRUE(engine().events().dispatch(KeyEvent{"menu"}));

    keys.addHomeBackKeyListener();
    keys.addQuitAppEvent();
    EXPECT_FALSE(engine().events().dispatch(KeyEvent{"back"}));
    EXPECT_FALSE(engine().hasEnded());
    keys.addBackKeyBlocker();
    pressBack();
    EXPECT_TRUE(engine().hasEnded());
    EXPECT_EQ(exits, 1);
}

} // namespace
} // namespace test
