/*
 * Boots the library by constructing a single Modules object: its member initialisers run from top
 * to bottom, and that is the boot. Actions that leave no object behind are fitted between the
 * modules as BootStep members. The accessors hand out references into that object, which hold
 * until the ZelLibrary is destroyed and the modules go in reverse order. Only the game network is
 * built later, by its own accessor. If a module throws, those already built are destroyed and the
 * exception leaves the constructor of ZelLibrary.
 */
#include "zellibrary/ZelLibrary.hpp"

#include "engine/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/display/Display.hpp"
#include "engine/scene/SceneManager.hpp"
#include "zellibrary/LibraryConfig.hpp"
#include "zellibrary/ads/ZelAdsOverlay.hpp"
#include "zellibrary/ads/common/AdContext.hpp"
#include "zellibrary/core/ZelLogger.hpp"
#include "zellibrary/core/ZelNotification.hpp"
#include "zellibrary/input/ZelBackKeyListeners.hpp"
#include "zellibrary/old/ButtonKit.hpp"
#include "zellibrary/shop/ZelShop.hpp"
#include "zellibrary/storage/ZelDB.hpp"
#include "zellibrary/storage/ZelTableToFile.hpp"
#include "zellibrary/time/ZelTimer.hpp"
#include "zellibrary/time/ZelTransitionImproved.hpp"
#include "zellibrary/ui/UiContext.hpp"
#include "zellibrary/ui/ZelDebug.hpp"
#include "zellibrary/ui/ZelLoadingScreen.hpp"
#include "zellibrary/ui/ZelWebPopup.hpp"
#include "zellibrary/ui/factories/ZelUI.hpp"
#include "zellibrary/ui/maps/ZelBigMapScroll.hpp"
#include "zellibrary/ui/maps/ZelMapScroll.hpp"
#include "zellibrary/ui/style/ZelStyle.hpp"

#include <fmt/format.h>

namespace zel {
namespace {

/// An action that takes its turn among the modules of the boot.
struct BootStep {
    // Runs the action at once and keeps nothing of it; the place of the member in its class
    // decides when that is. An exception from the action ends the boot, as one from a module does.
    template <class Action>
    explicit BootStep(Action action) {
        action();
    }
};

// The scene manager keeps a lambda that refers to `loader`, so the loader has to live for as long
// as scenes may be loaded by name.
void installLoader(engine::Engine& engine, ZelRequire& loader) {
    engine.modules().addSearcher(catalogueSearcher(engine.files()));
    engine.scenes().setLoader([&loader](std::string_view name) { return loader.load(name); });
}

// The cast drops any fraction of the time, so two starts within the same whole number get the same
// sequence. Three draws are thrown away, and the first module that draws gets the fourth.
void seedFromClock(engine::Engine& engine) {
    constexpr int kDiscardedDraws = 3;
    engine.random().seed(static_cast<std::uint64_t>(engine.clock().time()));
    for (int i = 0; i < kDiscardedDraws; ++i) {
        engine.random().unit();
    }
}

/// The first version of the kit is also its current one, so both names lead to it.
std::shared_ptr<ButtonKit> loadButtonKit(ZelRequire& loader, engine::EventChannel& events) {
    const auto makeKit = [&events] { return std::make_shared<ButtonKit>(events); };
    // Both names must be defined before the load below asks for the first of them. The maker
    // refers to `events`, which therefore has to outlive the loader's use of it.
    loader.oldRequire().define(std::string(kButtonKitName), makeKit);
    loader.oldRequire().define(fmt::format("{}{}-v1", ZelRequire::kOldPrefix, kButtonKitName),
                               makeKit);
    return loader.load<ButtonKit>(kButtonKitName);
}

} // namespace

/// The order of these members is the order of the boot, and so of the listeners that they install
/// and of the files and requests that they make. What the boot has no step of its own for (the
/// widgets' context, the web popup, the ads' context and their overlay scene) stands beside the
/// step that needs it.
struct ZelLibrary::Modules {
    Modules(engine::Engine& host, LibraryConfig tables) : engine(host), config(std::move(tables)) {}

    engine::Engine& engine;
    // Stands above the modules because their initialisers read it, and is destroyed after them, so
    // references into it stay good for their whole life.
    const LibraryConfig config;

    ZelRequire loader{engine.modules(), config.requireConfig};
    // The lambda captures `this` while the object is still being built, so it may touch only
    // members declared above it. That holds for each step below too.
    BootStep loaderInstalled{[this] { installLoader(engine, loader); }};
    // Comes before the generator is handed to the widgets' context, so that what draws through it
    // finds it seeded.
    BootStep seeded{[this] { seedFromClock(engine); }};
    ZelUtil art{engine.display(), loader, config.art};
    ZelScreenDimensions screen{engine.display().screen()};
    Platform platform{engine.device().info()};
    // A step and not a module, since starting the analytics is a static call that returns nothing
    // to keep.
    BootStep analyticsStarted{[this] {
        ZelAnalytics::start(engine.analytics(), config.store, config.configZelAnalytics);
    }};

    // The timers, transitions and tweens are built after the loading screen and the style, which
    // only refer to them until one of their operations is called.
    UiContext ui{engine.display(), engine.events(), engine.clock(), engine.console(),
                 engine.random(),  screen,          platform,       art,
                 timers,           transitions,     tweens,         config.configBitmapFont};

    ZelLoadingScreen loadingScreen{ui, engine.scenes()};
    std::shared_ptr<ButtonKit> buttonKit = loadButtonKit(loader, engine.events());
    // The same holds for the audio, which is built later still.
    ZelStyle style{ui, audio, config.configZelStyle};

    // Declared before the timers, which are built on top of it and so must also be destroyed
    // first.
    ZelPausableTimer pausableTimers{engine.timers(), engine.clock()};
    ZelTimer timers{pausableTimers};
    ZelTransition transitions{engine.transitions()};
    ZelTransitionImproved tweens{engine.events(), engine.clock(), engine.console()};
    ZelUI uiFactories{ui};

    // The settings and the credits are both given this, so it precedes them.
    ZelTableToFile tableFiles{engine.files(), engine.console()};
    // The rating, the audio and the registration take the settings, so none of them can move above
    // this line.
    ZelSettingsFile settings{tableFiles, engine.events(), engine.console(),
                             config.configZelSettingsFile};
    ZelLogger logger{engine.console(), engine.files(), config.configZel.debug};
    ZelRating rating{{engine.events(), engine.clock(), engine.dialogs(), engine.device(), settings},
                     config.store,
                     config.configZelRating};

    // Must precede the ads, the products and the shop, which are all given the credits.
    ZelCredits credits{tableFiles, engine.events(), engine.console(), config.configZelCredits};
    // Built here because the ads' context on the next line takes it. That context in turn goes to
    // the ads, the other games and the overlay.
    ZelWebPopup webPopup{engine.webPopup(), engine.display()};
    AdContext adContext{
        ui,     engine.http(),   webPopup, engine.device(), engine.dialogs(), engine.files(),
        loader, config.configZel};
    ZelAds ads{adContext, credits, config.store, config.configZelAds};
    ZelMoreGames moreGames{adContext, ads, config.store, config.configZelMoreGames};
    // The last step of the ads: it needs the context and the ads from just above, and the button
    // kit that was loaded long before.
    BootStep adsOverlayDefined{
        [this] { ZelAdsOverlay::define(adContext, ads, *buttonKit, engine.scenes()); }};

    // The last argument is asked once, at this point of the boot: it is true only on iOS while
    // another app is playing sound. On other platforms the device is not asked.
    ZelAudio audio{engine.audio(), settings, engine.console(), config.configZelAudio,
                   platform.ios&& engine.device().info().isOtherAudioPlaying};
    ZelPush push{engine.events(), engine.http(), engine.dialogs(), engine.device(),
                 config.configZelPush};
    ZelRegister registration{engine.http(), settings, engine.console(), config.store,
                             config.configZelRegister};
    // Kept apart from the constructor above, so that this call has a place of its own in the boot:
    // after push is built and before the products.
    BootStep registered{[this] { registration.registerInstallation(); }};

    // This and the next three lines form a chain: the remote products need the products, and the
    // shop needs the credits and the notifications.
    ZelProducts products{credits, config.configZelProducts};
    ZelRemoteIAP remoteProducts{engine.http(), products, config.configZelRemoteIAP};
    ZelNotification notifications;
    ZelShop shop{credits, notifications, engine.dialogs(), engine.analytics()};

    ZelDebug debug{ui};
    ZelBackKeyListeners backKeyListeners{engine.events(), engine.device()};

    ZelDB db{engine.files(), engine.console()};
    // Ends the boot, since it draws on the database, the products and the shop.
    ZelPromo promo{{engine.events(), engine.http(), engine.dialogs(), db, products, shop},
                   config.configZelPromo};

    // No part of the boot: they do nothing until a screen asks for a map.
    ZelMapScroll mapScroll{ui};
    ZelBigMapScroll bigMapScroll{ui};

    // Empty until gameNetwork() fills it. Being last, it is destroyed first, while the database
    // and the platform that it was given still exist.
    std::optional<ZelGameNetwork> gameNetwork;
};

// `modules_` is set only when the whole boot has returned. Until then the accessors have nothing
// to refer to, so no module may call them from its constructor; it gets what it needs as
// arguments.
ZelLibrary::ZelLibrary(engine::Engine& engine, LibraryConfig config)
    : modules_(std::make_unique<Modules>(engine, std::move(config))) {}

// Defaulted here and not in the header, because the unique_ptr can delete Modules only where that
// type is complete.
ZelLibrary::~ZelLibrary() = default;

// clang-format off
const LibraryConfig& ZelLibrary::config() const { return modules_->config; }
ZelRequire& ZelLibrary::loader() { return modules_->loader; }
const ZelUtil& ZelLibrary::art() const { return modules_->art; }
const ZelScreenDimensions& ZelLibrary::screen() const { return modules_->screen; }
const Platform& ZelLibrary::platform() const { return modules_->platform; }
ZelPausableTimer& ZelLibrary::pausableTimers() { return modules_->pausableTimers; }
ZelTimer& ZelLibrary::timers() { return modules_->timers; }
ZelTransition& ZelLibrary::transitions() { return modules_->transitions; }
ZelTransitionImproved& ZelLibrary::tweens() { return modules_->tweens; }
UiContext& ZelLibrary::ui() { return modules_->ui; }
ZelLoadingScreen& ZelLibrary::loadingScreen() { return modules_->loadingScreen; }
ButtonKit& ZelLibrary::buttonKit() { return *modules_->buttonKit; }
ZelUI& ZelLibrary::uiFactories() { return modules_->uiFactories; }
const ZelStyle& ZelLibrary::style() const { return modules_->style; }
ZelTableToFile& ZelLibrary::tableFiles() { return modules_->tableFiles; }
ZelSettingsFile& ZelLibrary::settings() { return modules_->settings; }
ZelLogger& ZelLibrary::logger() { return modules_->logger; }
ZelRating& ZelLibrary::rating() { return modules_->rating; }
ZelCredits& ZelLibrary::credits() { return modules_->credits; }
ZelWebPopup& ZelLibrary::webPopup() { return modules_->webPopup; }
AdContext& ZelLibrary::adContext() { return modules_->adContext; }
ZelAds& ZelLibrary::ads() { return modules_->ads; }
ZelMoreGames& ZelLibrary::moreGames() { return modules_->moreGames; }
ZelAudio& ZelLibrary::audio() { return modules_->audio; }
ZelPush& ZelLibrary::push() { return modules_->push; }
ZelRegister& ZelLibrary::registration() { return modules_->registration; }
ZelNotification& ZelLibrary::notifications() { return modules_->notifications; }
ZelProducts& ZelLibrary::products() { return modules_->products; }
ZelShop& ZelLibrary::shop() { return modules_->shop; }
ZelDebug& ZelLibrary::debug() { return modules_->debug; }
ZelBackKeyListeners& ZelLibrary::backKeyListeners() { return modules_->backKeyListeners; }
ZelDB& ZelLibrary::db() { return modules_->db; }
ZelMapScroll& ZelLibrary::mapScroll() { return modules_->mapScroll; }
ZelBigMapScroll& ZelLibrary::bigMapScroll() { return modules_->bigMapScroll; }
ZelPromo& ZelLibrary::promo() { return modules_->promo; }
// clang-format on

ZelGameNetwork& ZelLibrary::gameNetwork() {
    // Later calls skip this and return the same object. A missing table is passed on as an empty
    // optional.
    if (!modules_->gameNetwork) {
        modules_->gameNetwork.emplace(modules_->engine.gameNetwork(), db(), platform(),
                                      config().configZelGameNetwork);
    }
    return *modules_->gameNetwork;
}

} // namespace zel
