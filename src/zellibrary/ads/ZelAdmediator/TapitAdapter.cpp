/*
 * Asks one server for banners, alerts and large ads, and handles each answer by its parsed type,
 * not by what was asked for. Low HTML ads go out as a page in the answer event, while alerts and
 * high HTML ads are shown from here. requestInterstitialAds sets the state to Requested, and
 * showing a large ad sets it to Displaying. Closing, or an error while Requested, sets it back to
 * Idle and drops the callback.
 */
#include "zellibrary/ads/ZelAdmediator/TapitAdapter.hpp"

#include "engine/device/Device.hpp"
#include "engine/device/Dialogs.hpp"
#include "engine/display/Display.hpp"
#include "zellibrary/ads/common/AdContext.hpp"
#include "zellibrary/ads/common/AdRequest.hpp"
#include "zellibrary/ads/common/Callbacks.hpp"
#include "zellibrary/ads/common/Fields.hpp"
#include "zellibrary/ads/common/NetworkTable.hpp"

#include <utility>
#include <variant>

namespace zel {
namespace {

constexpr const char* kTestZone = "3644";
// An HTML ad at least this high goes to the popup. One of height 50 stays below it and is answered
// as a banner page.
constexpr double kLeastLargeHeight = 53;
/// In pixels per unit. Above the first an Android device gets a smaller popup, above the second
/// any device one of twice the size.
constexpr double kDenseAndroid = 2;
constexpr double kVeryDense = 4;

} // namespace

TapitAdapter::TapitAdapter(AdContext& context, const AdMediator& mediator,
                           AdEndpoints::Tapit endpoint)
    : WebAdapter(context, mediator, networks::kTapit.name), endpoint_(std::move(endpoint)),
      popup_(context, "webview_tapit.html") {}

void TapitAdapter::init(const engine::Json& networkParams) {
    const Fields params(networkParams, kNetworkParams);
    // The zone is optional: without one, requestFor leaves the field out unless test mode supplies
    // its own.
    params_ = {.zoneId = params.identifier("zoneId"),
               .test = params.flag("test").value_or(false),
               .enableAlertAds = params.flag("enableAlertAds").value_or(true),
               .swapButtons = params.flag("swapButtons").value_or(false)};
}

void TapitAdapter::requestAlertAds() {
    send(requestFor(AdType::Alert));
}

void TapitAdapter::requestInterstitialAds(double x, double y, InterstitialCallback callback) {
    callback_ = std::move(callback);
    position_ = {x, y};
    // Callback, position and state are all set before the request is sent, because the handlers of
    // its answer read them.
    state_ = InterstitialState::Requested;
    send(requestFor(AdType::Interstitial));
}

void TapitAdapter::closeInterstitialAds() {
    // The callback is dropped before the popup is cancelled, so it hears nothing of the closing.
    state_ = InterstitialState::Idle;
    callback_ = nullptr;
    popup_.cancel();
}

engine::HttpRequest TapitAdapter::requestFor(std::optional<AdType> type) const {
    FormFields fields{{"ua", formEncode(mediator().getUserAgentString())},
                      {"udid", ""},
                      {"format", "json"},
                      {"carrier", "unknown"},
                      {"connection_speed", "1"},
                      {"plugin", endpoint_.plugin + "-1.0"},
                      {"mode", params_.test ? "test" : ""}};
    // Test mode overrides a configured zone. The optional is read only outside test mode, where
    // this condition has shown it to be set.
    if (params_.test || params_.zoneId) {
        fields["zone"] = params_.test ? kTestZone : *params_.zoneId;
    }
    // A plain banner request passes no type, and the field is then left out.
    if (type) {
        fields["adtype"] = std::to_string(static_cast<int>(*type));
    }
    if (mediator().isAndroid()) {
        fields["sdk"] = "android-v1.7.1";
    } else {
        fields.insert({{"client", "iOS-SDK"}, {"version", "2.0.0"}});
    }
    return {.url = endpoint_.host + "/adrequest.php?" + joinFields(fields)};
}

void TapitAdapter::onAnswer(const std::string& body) {
    std::visit([this](const auto& parsed) { handle(parsed); }, parseTapitAnswer(body));
}

void TapitAdapter::handle(const TapitNoAd& /*nothing*/) {
    answer(std::nullopt);
}

void TapitAdapter::handle(const TapitError& /*error*/) {
    // Only a pending interstitial is told of the error. The exchange empties callback_ before the
    // call, so a callback that requests another ad at once does not have its new callback wiped.
    if (state_ == InterstitialState::Requested) {
        state_ = InterstitialState::Idle;
        callIfSet(std::exchange(callback_, nullptr), "notavailable");
    }
    answer(std::nullopt);
}

void TapitAdapter::handle(const TapitAlertAd& ad) {
    if (!params_.enableAlertAds) {
        answer(std::nullopt);
        return;
    }
    engine::Alert alert{.message = ad.title, .buttons = {ad.decline, ad.callToAction}};
    if (params_.swapButtons) {
        std::swap(alert.buttons.front(), alert.buttons.back());
    }
    // Buttons are numbered from 1: the call to action is the second as built, and the first after
    // a swap.
    const int actionButton = params_.swapButtons ? 1 : 2;
    // The handler captures the device by reference and copies the rest, without the adapter
    // itself, so it can run after the adapter is gone but not after the device is.
    alert.onAnswer = [&device = context().device, actionButton, url = ad.clickUrl](int button) {
        if (button == actionButton) {
            device.openUrl(url);
        }
    };
    context().dialogs.showAlert(std::move(alert));
    // An empty page differs from no page: the event reports an available ad with empty HTML, since
    // the alert itself is the ad.
    answer("");
}

void TapitAdapter::handle(const TapitHtmlAd& ad) {
    const std::string page = mediator().wrapPage(ad.html, " text-align:center");
    if (ad.size.height < kLeastLargeHeight) {
        answer(page);
    } else if (popup_.store(page)) {
        displayLarge(ad.size);
    } else {
        // A page that cannot be stored is treated like a server error, so a waiting interstitial
        // caller hears "notavailable" and the event reports no ad.
        handle(TapitError{});
    }
}

// A high ad comes here even when a banner was asked for, so there may be no callback, and
// callIfSet allows for that.
void TapitAdapter::displayLarge(engine::Size size) {
    popup_.show({.bounds = popupBox(size),
                 .onLinkTapped = [this] { callIfSet(callback_, "adclicked"); },
                 .onLinkOpened = [this] { popup_.cancel(); }});
    state_ = InterstitialState::Displaying;
    callIfSet(callback_, "displaying");
}

engine::Bounds TapitAdapter::popupBox(engine::Size size) const {
    const double density = context().ui.display.screen().pixelsPerUnit;
    engine::Bounds box = engine::Bounds::fromCorner(position_, size);
    if (mediator().isAndroid() && density > kDenseAndroid) {
        // The box shrinks about its centre. At density 5 the scale is 2.5, so a 320 by 480 ad
        // becomes 320 / 2.5 + 1 = 129 by 480 / 2.5 + 2 = 194.
        const double scale = density / 2;
        box = engine::Bounds::fromCenter(box.center(),
                                         {size.width / scale + 1, size.height / scale + 2});
    }
    // Doubling keeps the top left corner of the box as it now stands. The 129 by 194 box above
    // becomes 258 by 388, while on another platform the unshrunk 320 by 480 becomes 640 by 960.
    return density > kVeryDense ? engine::Bounds::fromCorner({box.left, box.top}, box.size() * 2)
                                : box;
}

} // namespace zel
