#pragma once

#include <memory>

namespace engine {
class Engine;
}

namespace zel {

class ButtonKit;
class ZelAds;
class ZelAudio;
class ZelBigMapScroll;
class ZelBackKeyListeners;
class ZelCredits;
class ZelDB;
class ZelDebug;
class ZelGameNetwork;
class ZelLoadingScreen;
class ZelLogger;
class ZelMapScroll;
class ZelMoreGames;
class ZelNotification;
class ZelPausableTimer;
class ZelProducts;
class ZelPromo;
class ZelPush;
class ZelRating;
class ZelRegister;
class ZelRequire;
class ZelSettingsFile;
class ZelShop;
class ZelStyle;
class ZelTableToFile;
class ZelTimer;
class ZelTransition;
class ZelTransitionImproved;
class ZelUI;
class ZelUtil;
class ZelWebPopup;
struct AdContext;
struct LibraryConfig;
struct Platform;
struct UiContext;
struct ZelScreenDimensions;

/// Boots the library: builds its services in their fixed order, and owns them. Make it a member of
/// the game's `engine::Application`, and hand each class the few services that it uses.
class ZelLibrary {
public:
    /// Throws when a module lacks a table that it cannot do without.
    ZelLibrary(engine::Engine& engine, LibraryConfig config);
    ~ZelLibrary();

    const LibraryConfig& config() const;
    ZelRequire& loader();
    const ZelUtil& art() const;
    const ZelScreenDimensions& screen() const;
    const Platform& platform() const;
    ZelPausableTimer& pausableTimers();
    ZelTimer& timers();
    ZelTransition& transitions();
    ZelTransitionImproved& tweens();
    UiContext& ui();
    ZelLoadingScreen& loadingScreen();
    ButtonKit& buttonKit();
    ZelUI& uiFactories();
    const ZelStyle& style() const;
    ZelTableToFile& tableFiles();
    ZelSettingsFile& settings();
    ZelLogger& logger();
    ZelRating& rating();
    ZelCredits& credits();
    ZelWebPopup& webPopup();
    AdContext& adContext();
    ZelAds& ads();
    ZelMoreGames& moreGames();
    ZelAudio& audio();
    ZelPush& push();
    ZelRegister& registration();
    ZelProducts& products();
    ZelNotification& notifications();
    ZelShop& shop();
    ZelDebug& debug();
    ZelBackKeyListeners& backKeyListeners();
    ZelDB& db();
    ZelMapScroll& mapScroll();
    ZelBigMapScroll& bigMapScroll();
    ZelPromo& promo();
    /// No part of the boot: the first call builds it, which on iOS logs the player in.
    ZelGameNetwork& gameNetwork();

private:
    struct Modules;

    std::unique_ptr<Modules> modules_;
};

} // namespace zel
