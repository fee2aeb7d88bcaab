#pragma once

#include "support/EngineTest.hpp"
#include "zellibrary/LibraryConfig.hpp"
#include "zellibrary/ZelLibrary.hpp"
#include "zellibrary/ui/UiContext.hpp"

namespace test {

/// The whole library, booted on the real engine without the game.
class LibraryTest : public EngineTest {
protected:
    LibraryTest() {
        config.store.google = true;
        config.art = {
            .imageFactor = {{"-ipad", 2}, {"-ipadhd", 4}}, .bgWidth = 512, .bgHeight = 384};
        // Registered, so that the boot neither sends nor prints anything.
        config.configZelSettingsFile = {{std::string(zel::ZelRegister::kRegisteredKey), true}};
        config.configZelCredits.emplace();
        config.configZelAudio.emplace();
        config.configZelRating.emplace();
        config.configZelRegister.emplace();
        config.configZelGameNetwork.emplace();
    }

    /// The least that the library boots with. Change it before the first call of `library`, or
    /// before `restart`.
    zel::LibraryConfig config;

    /// Booted on first use, followed by the application's start event.
    zel::ZelLibrary& library() {
        if (library_ == nullptr) {
            engine().launch([this](engine::Engine& host) {
                auto application = std::make_unique<Host>(host, config);
                library_ = &application->library;
                return application;
            });
        }
        return *library_;
    }

    zel::UiContext& ui() { return library().ui(); }

    /// A sheet of real art, for tests that need frames.
    zel::Sheet generalSheet() {
        return library().art().newImageSheet("assets/General/general.png",
                                             "assets.General.general");
    }

    /// Exits the application; the next use boots another on the same files.
    void restart() {
        engine().exit();
        kill();
    }

    /// The same without the exit event, so nothing more is saved.
    void kill() {
        library_ = nullptr;
        restartEngine();
    }

private:
    struct Host : engine::Application {
        Host(engine::Engine& engine, const zel::LibraryConfig& config) : library(engine, config) {}

        zel::ZelLibrary library;
    };

    zel::ZelLibrary* library_ = nullptr;
};

} // namespace test
