/*
 * Opens a network's own games screen or, without such a network, a web page in the shared popup.
 * showPage puts backdrop, title and close button into one frame and the popup beneath the title
 * bar; the page's requests then reach onRequest, which hands store links to the device and closes
 * the page. close clears the frame, the popup and a delayed close, and runs before a new page as
 * well, so it must work with nothing open.
 */
#include "zellibrary/ads/ZelMoreGames.hpp"

#include "engine/device/Device.hpp"
#include "engine/device/Dialogs.hpp"
#include "engine/display/Group.hpp"
#include "zellibrary/ads/ZelAds/ZelAds.hpp"
#include "zellibrary/ads/common/AdContext.hpp"
#include "zellibrary/ads/common/AdFrame.hpp"
#include "zellibrary/ads/common/Markup.hpp"
#include "zellibrary/time/ZelTimer.hpp"
#include "zellibrary/ui/ZelWebPopup.hpp"
#include "zellibrary/ui/text/Label.hpp"

#include <fmt/format.h>

#include <utility>

namespace zel {
namespace {

constexpr double kTitleBarHeight = 44;
constexpr double kTitleY = 23;
constexpr std::string_view kAppleScheme = "itms-apps://";
constexpr std::string_view kProductIdMark = "?id=";

bool isOnWebHost(std::string_view link, std::string_view host) {
    // An empty host would leave the bare scheme as the prefix and match web links of any host.
    return !host.empty() && (link.starts_with(fmt::format("http://{}", host)) ||
                             link.starts_with(fmt::format("https://{}", host)));
}

std::optional<std::string> appleAddress(std::string_view link, const std::string& host) {
    // The empty host is tested here as well, because with the slash added isOnWebHost would get
    // "/" and not see it as empty.
    if (host.empty() || (!isOnWebHost(link, host + '/') &&
                         !link.starts_with(fmt::format("{}{}/", kAppleScheme, host)))) {
        return std::nullopt;
    }
    return markup::replaceAll(markup::replaceAll(link, "http://", kAppleScheme), "https://",
                              kAppleScheme);
}

std::optional<std::string> googleAddress(std::string_view link, const std::string& host) {
    const std::size_t mark = link.find(kProductIdMark);
    if (mark == std::string_view::npos ||
        (!isOnWebHost(link, host) && !link.starts_with("market://"))) {
        return std::nullopt;
    }
    // What follows the mark is cut at the next question mark: "abc&hl=en?x=1" gives "abc&hl=en".
    // Without one, find returns npos and the whole rest is taken.
    const std::string_view rest = link.substr(mark + kProductIdMark.size());
    return fmt::format("market://details?id={}", rest.substr(0, rest.find('?')));
}

void addTitle(engine::Group& frame, const ZelScreenDimensions& screen) {
    auto& title = frame.add<Label>(Label::Options{.bounds = engine::Bounds{},
                                                  .text = "More Games",
                                                  .size = 20,
                                                  .font = "Helvetica-Bold",
                                                  .textColor = engine::kWhite,
                                                  .shadow = true,
                                                  .shadowOffSetY = -1});
    title.setPosition({screen.centerX, screen.screenTop + kTitleY});
}

} // namespace

ZelMoreGames::ZelMoreGames(AdContext& context, ZelAds& ads, ZelStore store, Config config)
    : context_(context), ads_(ads), store_(store), config_(std::move(config)) {}

void ZelMoreGames::open(const std::optional<std::string>& address) {
    if (ads_.hasMoreGamesNetwork()) {
        ads_.showMoreGames();
    } else {
        // The suffix continues a query, so an address passed in must carry one already, like the
        // configured page.
        showPage(address.value_or(config_.url) + (store_.amazon ? "&device=kindle" : ""));
    }
}

void ZelMoreGames::close() {
    // Without this, a close still waiting from the former page would shut a page opened right
    // after it.
    closing_.cancel();
    frame_.remove();
    context_.popup.cancel();
}

void ZelMoreGames::showPage(std::string url) {
    // There is one web popup: a late interstitial would take it and leave the title bar behind.
    ads_.ignorePendingInterstitial();
    close();
    const auto closePage = lifetime_.guard([this] { close(); });
    engine::Group& frame = addBackdrop(context_);
    frame_ = frame;
    addTitle(frame, context_.ui.screen);
    addCloseButton(context_, frame, closePage);

    engine::Bounds belowTitleBar = context_.ui.screen.bounds();
    belowTitleBar.top += kTitleBarHeight;
    context_.popup.show({
        .url = std::move(url),
        .bounds = belowTitleBar,
        .hasBackground = true,
        .listener = lifetime_.guard(std::bind_front(&ZelMoreGames::onRequest, this)),
        .onBackKey = closePage,
    });
}

// An error ends the page at once, with an alert only when there is no connection. True is returned
// just for links that are neither a store's nor the close address.
bool ZelMoreGames::onRequest(const engine::WebEvent& event) {
    if (event.error) {
        if (event.error->code == engine::WebError::kNoConnection) {
            context_.dialogs.showAlert(
                {.title = "Error", .message = event.error->message, .buttons = {"Ok"}});
        }
        close();
        return false;
    }
    if (const auto storeAddress = storeAppAddress(event.url, config_)) {
        context_.device.openUrl(*storeAddress);
    } else if (!event.url.starts_with(kCloseAddress)) {
        return true;
    }
    // The delay lets this handler return to the popup before the popup is cancelled. closing_
    // keeps the call so that close can drop it.
    closing_ = context_.ui.timers.delayedCall(1ms, [this] { close(); });
    return false;
}

std::optional<std::string> storeAppAddress(std::string_view link,
                                           const ZelMoreGames::Config& stores) {
    const auto apple = appleAddress(link, stores.appleStoreHost);
    return apple ? apple : googleAddress(link, stores.googlePlayHost);
}

} // namespace zel
