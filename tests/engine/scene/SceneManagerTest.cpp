#include "engine/scene/SceneManager.hpp"

#include "engine/core/EventChannel.hpp"
#include "engine/core/Timers.hpp"
#include "engine/display/Rect.hpp"
#include "engine/display/Transitions.hpp"
#include "support/EngineTest.hpp"

#include <map>

namespace test {
namespace {

using namespace engine;

struct Score : SceneParams {
    explicit Score(int value) : points(value) {}
    int points;
};

/// What the scenes have heard, and what they are to do when they hear something.
struct Script {
    std::string log;
    // Keyed like the log, for example "b.create". A cue runs once, because note() removes it
    // first.
    std::map<std::string, std::function<void()>> cues;
    // Set in onCreate(). The reference tests false once the view is destroyed, which is how a
    // purge is seen.
    std::map<std::string, Ref<Group>> views;
};

class LoggingScene : public Scene {
public:
    LoggingScene(Script& script, std::string name) : script_(script), name_(std::move(name)) {
        note("load");
    }

    void onCreate(Group& view, const SceneParams* params) override {
        script_.views[name_] = view;
        view.add<Rect>(Bounds{0, 0, 100, 100}).on<TouchEvent>([this](const TouchEvent& event) {
            if (event.isOver()) {
                note("tap");
            }
        });
        note("create", params);
    }
    void onWillEnter(const SceneParams* params) override { note("willEnter", params); }
    void onEnter(const SceneParams* params) override { note("enter", params); }
    void onExit() override { note("exit"); }
    void onDidExit() override { note("didExit"); }
    void onDestroy() override { note("destroy"); }
    void onOverlayBegan(std::string_view name) override { note("began:" + std::string(name)); }
    void onOverlayEnded(std::string_view name) override { note("ended:" + std::string(name)); }

private:
    void note(const std::string& event, const SceneParams* params = nullptr) {
        const auto* score = dynamic_cast<const Score*>(params);
        script_.log += name_ + '.' + event + (score ? std::to_string(score->points) : "") + ' ';
        // extract() takes the cue out of the map before it runs, so a cue that leads to the same
        // event again does not recurse, and the node keeps the function alive during the call.
        if (const auto cue = script_.cues.extract(name_ + '.' + event)) {
            cue.mapped()();
            // Reads members after the cue, which may have discarded this very scene: the object
            // has to outlive its running callback.
            script_.log += '(' + name_ + " goes on) ";
        }
    }

    Script& script_;
    std::string name_;
};

class SceneManagerTest : public EngineTest {
protected:
    // 400 ms in 12 frames is 33.3 ms a frame. This count and the times of the effects must change
    // together.
    static constexpr int kEffectFrames = 12;
    const SceneChange fade{.effect = Effect::Fade, .time = 400ms};
    const SceneChange modalFade{.effect = Effect::Fade, .time = 400ms, .isModal = true};

    void SetUp() override {
        for (const std::string name : {"a", "b", "o", "p"}) {
            engine().modules().define(
                name, [this, name] { return std::make_shared<LoggingScene>(script, name); });
        }
        // Leaving a scene now destroys its view, hence the "destroy" after "didExit" in the logs
        // below.
        scenes().setPurgeOnSceneChange(true);
        scenes().gotoScene("a");
        takeLog();
    }

    SceneManager& scenes() { return engine().scenes(); }
    std::string takeLog() { return std::exchange(script.log, {}); }
    double alphaOf(const std::string& name) { return script.views.at(name)->alpha(); }
    void tapScene() { tap({50, 50}); }

    Script script;
};

TEST_F(SceneManagerTest, AChangeRunsInOrderBlocksTouchesAndSurvivesCancelAll) {
    scenes().gotoScene(
        "b", {.effect = Effect::Fade, .time = 400ms, .params = std::make_shared<Score>(7)});
    // b is loaded before a hears its exit, so a load that fails can still leave a untouched. The 7
    // is the Score passed along.
    EXPECT_EQ(takeLog(), "b.load a.exit b.create7 b.willEnter7 ");
    EXPECT_EQ(scenes().currentSceneName(), "b");

    // The change must finish although everything the game itself could cancel is cancelled in the
    // middle of it.
    engine().timers().cancelAll();
    engine().transitions().cancelAll();
    runFrames(kEffectFrames - 1);
    tapScene();
    EXPECT_EQ(takeLog(), "");

    runFrames();
    tapScene();
    EXPECT_EQ(takeLog(), "a.didExit a.destroy b.enter7 b.tap ");
    EXPECT_FALSE(script.views["a"]);
    EXPECT_EQ(alphaOf("b"), 1);
}

TEST_F(SceneManagerTest, AFadeTakesTurnsAndACrossFadeDoesNot) {
    scenes().gotoScene("b", fade);
    // A fade gives each scene half the time, 6 of 12 frames: after 3 a is at 1 - 3/6 = 0.5, and
    // after 9 b is at 3/6.
    runFrames(3);
    EXPECT_NEAR(alphaOf("a"), 0.5, 1e-9);
    EXPECT_EQ(alphaOf("b"), 0);
    runFrames(6);
    EXPECT_EQ(alphaOf("a"), 0);
    EXPECT_NEAR(alphaOf("b"), 0.5, 1e-9);
    runFrames(3);

    scenes().gotoScene("a", {.effect = Effect::CrossFade, .time = 400ms});
    // Here both views move over all 12 frames, so after 3 the new one is at 3/12 and the old one
    // at 9/12.
    runFrames(3);
    EXPECT_NEAR(alphaOf("a"), 0.25, 1e-9);
    EXPECT_NEAR(alphaOf("b"), 0.75, 1e-9);
}

TEST_F(SceneManagerTest, ChangesAskedForDuringAnotherWaitInOrder) {
    // Asked for while b is still being created, so it queues ahead of the overlay requested below.
    script.cues["b.create"] = [this] { scenes().gotoScene("a"); };
    scenes().gotoScene("b", fade);
    scenes().showOverlay("o");
    takeLog();
    runFrames(kEffectFrames);
    // There is no second "a.load": purging destroyed the view of a but kept its scene object.
    EXPECT_EQ(takeLog(), "a.didExit a.destroy b.enter "
                         "b.exit a.create a.willEnter b.didExit b.destroy a.enter "
                         "o.load o.create o.willEnter a.began:o o.enter ");
}

TEST_F(SceneManagerTest, WithoutPurgingAViewIsKeptOutOfSightAndShownAgain) {
    scenes().setPurgeOnSceneChange(false);
    scenes().gotoScene("b", fade);
    runFrames(kEffectFrames);
    takeLog();
    // Only b answers, so the kept view of a takes no touches while hidden.
    tapScene();
    scenes().gotoScene("a");
    tapScene();
    EXPECT_EQ(takeLog(), "b.tap b.exit a.willEnter b.didExit a.enter a.tap ");

    // Drops the scene object along with the view, which is why b has to load again.
    scenes().removeOtherScenes();
    scenes().loadScene("b");
    EXPECT_EQ(takeLog(), "b.destroy b.load ");
}

TEST_F(SceneManagerTest, ASceneMayChangeToItself) {
    scenes().gotoScene("a", fade);
    runFrames(kEffectFrames);
    tapScene();
    // The old view goes before the new one is created, unlike a change between two scenes, where
    // create comes first.
    EXPECT_EQ(takeLog(), "a.exit a.didExit a.destroy a.create a.willEnter a.enter a.tap ");
}

TEST_F(SceneManagerTest, ASceneMayBeDiscardedWhileItsOwnCodeRuns) {
    script.cues["a.tap"] = [this] { scenes().gotoScene("b"); };
    script.cues["a.exit"] = script.cues["b.enter"] = [this] { scenes().removeOtherScenes(); };
    // The tap handler of a is still on the stack while b enters and discards a. The innermost cue
    // returns first, so "(b goes on)" precedes "(a goes on)".
    tapScene();
    EXPECT_THAT(takeLog(), testing::EndsWith("b.enter (b goes on) (a goes on) "));
    runFrames();
    scenes().gotoScene("a");
    // A fresh "a.load" proves that a really was discarded.
    EXPECT_THAT(takeLog(), testing::StartsWith("a.load b.exit "));
}

TEST_F(SceneManagerTest, AnUnknownSceneChangesNothing) {
    EXPECT_THAT([&] { scenes().gotoScene("z"); }, throwsError("module 'z' not found"));
    EXPECT_EQ(takeLog(), "");
    // The failed request must not leave the manager believing that a change is still running.
    scenes().gotoScene("b");
    EXPECT_EQ(scenes().currentSceneName(), "b");
}

TEST_F(SceneManagerTest, AModalOverlayComesAndGoesOnceAndLeavesNothingBehind) {
    const Engine::Counts before = engine().counts();
    scenes().showOverlay("o", modalFade);
    EXPECT_EQ(takeLog(), "o.load o.create o.willEnter a.began:o ");
    runFrames(kEffectFrames);
    tapScene();
    EXPECT_EQ(takeLog(), "o.enter o.tap ");

    scenes().hideOverlay(fade);
    // The second request falls into the first one's effect and must not cause another "o.exit".
    scenes().hideOverlay(fade);
    EXPECT_EQ(scenes().currentOverlayName(), "o");
    runFrames(kEffectFrames);
    tapScene();
    EXPECT_EQ(takeLog(), "o.exit o.didExit o.destroy a.ended:o a.tap ");
    EXPECT_EQ(scenes().currentOverlayName(), std::nullopt);
    EXPECT_EQ(engine().counts(), before);
}

TEST_F(SceneManagerTest, AnOverlayIsReplacedByTheNextAndGoesWithItsScene) {
    scenes().showOverlay("o", {.isModal = true});
    takeLog();
    scenes().showOverlay("p");
    // p is not modal, so the tap reaches both it and the scene beneath.
    tapScene();
    EXPECT_EQ(takeLog(), "p.load o.exit o.didExit o.destroy a.ended:o "
                         "p.create p.willEnter a.began:p p.enter p.tap a.tap ");

    scenes().gotoScene("b", fade);
    // p is already leaving with its scene, so this adds nothing to the log.
    scenes().hideOverlay();
    runFrames(kEffectFrames);
    EXPECT_EQ(takeLog(), "b.load p.exit a.ended:p a.exit b.create b.willEnter "
                         "p.didExit p.destroy a.didExit a.destroy b.enter ");
}

TEST_F(SceneManagerTest, TheBackKeyDoesNotEndTheApplicationDuringAnEffect) {
    scenes().showOverlay("o", modalFade);
    pressBack();
    EXPECT_FALSE(engine().hasEnded());
    runFrames(kEffectFrames);
    pressBack();
    EXPECT_TRUE(engine().hasEnded());
}

} // namespace
} // namespace test
