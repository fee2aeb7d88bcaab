/*
 * Sets up one engine with the library on top, gives it fixed answers in place of servers, web
 * pages and the system's link opener, and drives it by frames, calls and taps. A target changes
 * the options, configuration and planted files first, then boots, acts and shuts down. Shutting
 * down destroys the engine but not the directories, so a second boot on the same object reads what
 * the first one left. Broken promises surface as exceptions from `require`.
 */
#include "fuzz/Rig.hpp"

#include "engine/core/Ascii.hpp"
#include "engine/desktop/Host.hpp"
#include "engine/device/Dialogs.hpp"
#include "engine/net/Url.hpp"
#include "engine/web/PageMessages.hpp"

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace fuzz {
namespace {

/// Enough for a chain of requests, and for the wait before a tapped link opens.
constexpr int kAnswerFrames = 12;

struct Host : engine::Application {
    Host(engine::Engine& engine, const zel::LibraryConfig& config) : library(engine, config) {}

    zel::ZelLibrary library;
};

// Never returns false: an address that does not parse, has an unlisted scheme or contains a
// control character such as a line break throws instead.
bool openUrl(const std::string& address) {
    const std::set<std::string> schemes{"http", "https", "mailto", "tel", "market", "itms-apps"};
    const auto url = engine::Url::parse(address);
    require(url && schemes.contains(url->scheme), "only harmless schemes reach the system");
    require(std::ranges::none_of(address, engine::ascii::isControl), "an address is one line");
    return true;
}

std::string renderAsOneLink(std::string_view message) {
    constexpr std::string_view kLink = "href=\"";
    const auto source = engine::decodeSource(message);
    if (!source) {
        return {};
    }
    engine::PagePicture picture{.size = source->window};
    // The link's address ends at the next quote, or at the end of the page if there is none. Its
    // area is the whole window, so a tap anywhere in it hits the link.
    if (const auto at = source->html.find(kLink); at != std::string::npos) {
        const std::string rest = source->html.substr(at + kLink.size());
        picture.links.push_back(
            {rest.substr(0, rest.find('"')), {engine::Bounds::fromCorner({}, source->window)}});
    }
    return encode(picture);
}

} // namespace

void require(bool condition, const char* promise) {
    if (!condition) {
        throw std::logic_error(std::string("broken: ") + promise);
    }
}

Rig::Rig() {
    outside.serve = [](const engine::HttpRequest&) { return "!0"; };
    outside.render = renderAsOneLink;

    options.directories = {.resources = engine::executableDirectory(),
                           .documents = directory_.path() / "documents",
                           .temporary = directory_.path() / "temporary"};
    options.urlOpener = openUrl;
    options.seed = 1;
    options.launchTime = engine::fromUtcDate({.year = 2026, .month = 1, .day = 5, .hour = 12});

    config.store.google = true;
    config.configZel.androidBundle = "bundle";
    config.configZelSettingsFile = {{zel::ZelRegister::kRegisteredKey, true}};
    config.configZelCredits = {{kCoins, 100}, {"gems", 0}};
    // With 100 coins at first, one purchase leaves 40, too few for a second.
    config.configZelProducts = {
        {"gem", {.purchaseCredits = {{"gems", 1}}, .chargeCredits = {{{kCoins, 60}}}}}};
    config.configZelAudio.emplace();
    config.configZelRating.emplace();
    config.configZelRegister.emplace();
    config.configZelGameNetwork.emplace();
}

// Appends, so planting the same file twice joins the contents.
void Rig::plant(const std::filesystem::path& file, std::string_view content) const {
    std::filesystem::create_directories(file.parent_path());
    require(engine::appendToFile(file, content) == engine::AppendFault::None,
            "a file can be planted");
}

engine::Engine& Rig::start() {
    return engine_.emplace(options, console_);
}

zel::ZelLibrary& Rig::boot() {
    zel::ZelLibrary* library = nullptr;
    start().launch([&](engine::Engine& engine) {
        auto host = std::make_unique<Host>(engine, config);
        // The pointer is taken before the host is handed over; the object itself stays where it is
        // on the heap. It dangles once `shutDown` has destroyed the engine.
        library = &host->library;
        return host;
    });
    runFrames(2);
    return *library;
}

void Rig::shutDown() {
    engine_->exit();
    engine_.reset();
}

void Rig::perform(const std::function<void()>& action) {
    engine_->perform(action);
    runFrames(kAnswerFrames);
}

void Rig::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        engine_->step();
    }
}

void Rig::tap(engine::Vec2 point) {
    engine_->touch(engine::TouchEvent::Phase::Began, point);
    engine_->touch(engine::TouchEvent::Phase::Ended, point);
    runFrames(kAnswerFrames);
}

void Rig::accept() {
    engine::Dialogs& dialogs = engine_->dialogs();
    // Buttons count from 1, so the number of buttons names the last one. The loop also takes
    // alerts that an answer opens.
    while (const engine::Alert* alert = dialogs.openAlert()) {
        engine_->perform([&] { dialogs.answer(static_cast<int>(alert->buttons.size())); });
    }
    if (engine_->webPopup().isShown()) {
        tap(engine_->webPopup().bounds().center());
    }
}

} // namespace fuzz
