#pragma once

#include "engine/physics/Physics.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/Application.hpp"
#include "game/Screens/ScreenGame/Boss.hpp"
#include "game/Screens/ScreenGame/Character.hpp"
#include "game/Screens/ScreenGame/Enemy.hpp"
#include "game/Screens/ScreenGame/Item.hpp"
#include "game/config.hpp"
#include "support/EngineTest.hpp"
#include "zellibrary/media/ZelScreenDimensions.hpp"
#include "zellibrary/storage/ZelCredits.hpp"
#include "zellibrary/storage/ZelSettingsFile.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace test {

/// The real game, opened on its game scene.
class RunTest : public EngineTest {
protected:
    static constexpr engine::Vec2 kFinger{300, 200};

    RunTest() { options.display = game::displayConfig(); }

    /// What the run last posted.
    double score = 0;
    int lives = 0;
    int combo = 0;
    std::vector<game::RunResult> results;
    /// Unless this is set, `run` keeps what the course scatters out of the hero's way, so that the
    /// hero meets only what a test plants.
    bool isCourseLive = false;

    /// Booted on first use.
    const game::Services& services() {
        if (services_ == nullptr) {
            boot();
        }
        return *services_;
    }
    zel::ZelLibrary& library() { return services().library; }

    /// Closes the game without saving; the next use boots another.
    void shutDown() {
        services_ = nullptr;
        restartEngine();
    }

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

    /// Back to front.
    template <class T>
    std::vector<T*> all(engine::Group* within = nullptr) {
        std::vector<T*> found;
        collect(within != nullptr ? *within : stage(), found);
        return found;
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

    std::vector<std::string> texts() {
        std::vector<std::string> words;
        for (const engine::Text* text : all<engine::Text>()) {
            words.push_back(text->text());
        }
        return words;
    }
    engine::Vec2 placeOf(std::string_view wording) {
        const auto found = all<engine::Text>();
        const auto text = std::ranges::find(found, wording, &engine::Text::text);
        engine::ensure(text != found.end(), "no such text is shown");
        return (*text)->contentBounds().center();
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
    /// Boots the game without opening its first scene.
    struct Host : engine::Application {
        explicit Host(engine::Engine& engine) : game(engine) {}

        game::NuboGetaway game;
    };

    void boot() {
        engine().launch([this](engine::Engine& engine) {
            auto host = std::make_unique<Host>(engine);
            services_ = &host->game.services();
            return host;
        });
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

    template <class T>
    static void collect(const engine::Group& group, std::vector<T*>& found) {
        for (const auto& child : group.children()) {
            if (auto* match = dynamic_cast<T*>(child.get())) {
                found.push_back(match);
            }
            if (const auto* inner = dynamic_cast<const engine::Group*>(child.get())) {
                collect(*inner, found);
            }
        }
    }

    const game::Services* services_ = nullptr;
};

} // namespace test
