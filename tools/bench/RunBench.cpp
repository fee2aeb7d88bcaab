// A frame of a run, without drawing, against a bare Box2D step of the same bodies.

#include "bench/BootedGame.hpp"
#include "bench/CpuTime.hpp"
#include "bench/Rounds.hpp"
#include "bench/Subject.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/Constants.hpp"
#include "player/Player.hpp"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

namespace bench {
namespace {

/// Few enough for the bare bodies to stay awake, as the run's do.
constexpr int kFramesPerRound = 10;

/// A run that the automatic player plays, and that starts over before it would end.
class Run {
public:
    Run() {
        lives_ = notifications_.registerObserver(game::livesChangedNotification,
                                                 [this](int lives) { isOver_ = lives == 0; });
        engine_.perform([this] { engine_.scenes().gotoScene(game::gameSceneName); });
    }

    engine::Engine& engine() { return engine_; }

    /// Returns what the frame took, the player's own thinking aside.
    engine::Seconds playFrame() {
        if (isOver_) {
            engine_.perform([this] { notifications_.notify(game::restartNotification); });
        }
        player_.play(engine_);
        return cpuTimeOf([this] { engine_.step(); });
    }

private:
    BootedGame game_;
    engine::Engine& engine_ = game_.engine();
    zel::ZelNotification& notifications_ = game_.library().notifications();
    engine::Subscription lives_;
    player::Player player_;
    bool isOver_ = false;
};

/// The run's bodies of this moment, as boxes and circles in a world with nothing above it.
class BareWorld {
public:
    explicit BareWorld(const engine::Physics& physics) {
        for (const engine::Body* body : physics.bodies()) {
            if (body->isActive()) {
                copy(*body, static_cast<float>(physics.scale()));
            }
        }
        step(); // The first step finds the contacts, which the run's world has long had.
    }

    void step() { world_.Step(1.0F / engine::kFramesPerSecond, 8, 3); }

private:
    void copy(const engine::Body& body, float scale) {
        const auto toMetres = [scale](engine::Vec2 units) {
            return b2Vec2(static_cast<float>(units.x) / scale, static_cast<float>(units.y) / scale);
        };
        const bool isRound =
            body.object().id() == game::CharacterId || body.object().id() == "boss";
        const bool isItem = body.type() == engine::BodyType::Dynamic && !isRound;
        const engine::Bounds bounds = body.contentBounds();
        const b2Vec2 half = toMetres({bounds.width() / 2, bounds.height() / 2});

        b2BodyDef definition;
        definition.type = isRound || isItem ? b2_dynamicBody : b2_staticBody;
        definition.position = toMetres(bounds.center());
        definition.linearVelocity = toMetres(body.linearVelocity());
        definition.gravityScale = isItem ? 0 : 1;

        b2CircleShape circle;
        circle.m_radius = half.x;
        b2PolygonShape box;
        box.SetAsBox(half.x, half.y);
        b2FixtureDef fixture;
        fixture.shape = isRound ? static_cast<b2Shape*>(&circle) : &box;
        fixture.density = 2;
        fixture.friction = 0;
        fixture.isSensor = isItem;
        world_.CreateBody(&definition)->CreateFixture(&fixture);
    }

    b2World world_{{0, 20}};
};

Result frameOfARun(benchmark::State& state) {
    Run run;
    const auto play = [&run] {
        engine::Seconds taken{0};
        for (int frame = 0; frame < kFramesPerRound; ++frame) {
            taken += run.playFrame();
        }
        return taken;
    };
    const auto stepBare = [&run] {
        BareWorld world(run.engine().physics());
        return cpuTimeOf([&world] {
            for (int frame = 0; frame < kFramesPerRound; ++frame) {
                world.step();
            }
        });
    };
    return meanFrame(state, kFramesPerRound, play, stepBare);
}

} // namespace

std::vector<Subject> runSubjects() {
    return {{"Run: a frame without drawing",
             "a bare Box2D step of its bodies",
             kMicroseconds,
             {.times = 10},
             3000,
             frameOfARun}};
}

} // namespace bench
