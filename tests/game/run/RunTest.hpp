#pragma once

#include "engine/physics/Physics.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/Screens/ScreenGame/Boss.hpp"
#include "game/Screens/ScreenGame/Character.hpp"
#include "game/Screens/ScreenGame/Enemy.hpp"
#include "game/Screens/ScreenGame/Item.hpp"
#include "support/GameTest.hpp"
#include "zellibrary/media/ZelScreenDimensions.hpp"
#include "zellibrary/storage/ZelCredits.hpp"
#include "zellibrary/storage/ZelSettingsFile.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace test {

/// The real game, opened on its game scene.
class RunTest : public GameTest {
protected:
    static constexpr engine::Vec2 kFinger{300, 200};

    /// What the run last posted.
    double score = 0;
    int lives = 0;
    int combo = 0;
    std::vector<game::RunResult> results;
    /// Unless this is set, `run` keeps what the course scatters out of the hero's way, so that the
    /// hero meets only what a test plants.
    bool isCourseLive = false;

    void startRun(std::string_view heroName = game::CharacterNameNubo) {
        library().settings().write(game::kCurrentCharacterNameKey, heroName);
        engine().perform([this] { engine().scenes().gotoScene(game::gameSceneName); });
    }

    /// With the hero at full speed, and nothing heard so far.
    void startRunning(std::string_view heroName = game::CharacterNameNubo) {
        startRun(heroName);
        run(1200ms);
        sounds();
    }

    void run(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            if (!isCourseLive) {
                clearCourse();
            }
            runFrames();
        }
    }
    void run(engine::Milliseconds time) {
        run(static_cast<int>(std::lround(time / engine::kFrameTime)));
    }

    /// Returns how long it took. Throws after `limit`.
    engine::Milliseconds runUntil(const std::function<bool()>& condition,
                                  engine::Milliseconds limit = 5s) {
        int frames = 0;
        for (; !condition(); ++frames) {
            engine::ensure(engine::timeOfFrame(frames) < limit, "what was awaited never came");
            run();
        }
        return engine::timeOfFrame(frames);
    }

    game::Character& hero() { return *all<game::Character>().at(0); }
    engine::Body& heroBody() { return *engine::Body::of(hero()); }
    engine::Sprite& heroSprite() { return *all<engine::Sprite>(&hero()).at(0); }
    bool isFlat() { return !heroBody().isActive(); }
    game::Boss* boss() {
        const auto bosses = all<game::Boss>();
        return bosses.empty() ? nullptr : bosses.front();
    }

    /// On the hero, which collects it in the next frame.
    game::Item& plantItem(std::string_view id, engine::Vec2 offset = {}) {
        const game::ItemInfo info = game::sortItemInfo(engine().random(), id).value();
        return hero().parent()->add<game::Item>(
            services().world,
            game::Item::Options{.info = info, .position = hero().position() + offset});
    }
    void eat(std::string_view id) {
        plantItem(id);
        run();
    }
    game::Enemy& plantEnemy(std::string_view id, double x) {
        return hero().parent()->add<game::Enemy>(services().world, game::Enemy::getEnemyInfo(id),
                                                 engine::Vec2{x, 0});
    }
    void crash() {
        const int before = lives;
        plantEnemy(game::EnemyIdSingleLog, hero().x() + 70);
        runUntil([&] { return lives < before; });
    }

    engine::Vec2 pauseButton() {
        return {library().screen().screenLeft + 23, library().screen().screenTop + 23};
    }
    /// Returns once the overlay takes touches.
    void pause() {
        tap(pauseButton());
        run(400ms);
    }

    /// The names of the sounds that were started since the last call.
    std::vector<std::string> sounds() {
        std::vector<std::string> names;
        for (const auto& played : engine().audio().takeJournal()) {
            names.push_back(std::filesystem::path(played.file).stem());
        }
        return names;
    }

private:
    void onBoot() override {
        const auto observe = [this](auto notification, auto callback) {
            library().notifications().registerObserver(notification, callback).release();
        };
        observe(game::scoreChangedNotification, [this](double value) { score = value; });
        observe(game::livesChangedNotification, [this](int value) { lives = value; });
        observe(game::comboChangedNotification, [this](int value) { combo = value; });
        observe(game::gameOverNotification,
                [this](const game::RunResult& result) { results.push_back(result); });
    }

    /// What is planted lies beside the hero in the camera; what is scattered, in a layer of it.
    void clearCourse() {
        const auto bodies = engine().physics().bodies();
        const auto runner = std::ranges::find_if(bodies, [](const engine::Body* body) {
            return body->object().id() == game::CharacterId;
        });
        for (const engine::Body* body : bodies) {
            const engine::DisplayObject& object = body->object();
            if (runner != bodies.end() && object.id() != game::PlatformId &&
                object.parent()->parent() == (*runner)->object().parent()) {
                engine::Body::of(object)->setActive(false);
            }
        }
    }
};

} // namespace test
