/*
 * Downloads a JSON list of banners, takes the first usable entry for this app and gets its picture
 * from a stored file or a second download, to be slid onto the screen on request. init starts the
 * list download, whose answer goes to chooseFrom and from there to useStoredImage or
 * downloadImage; a list or picture that cannot be had ends in useDefault. These routes meet in
 * ad_, which showFullAd reads, so showing before an ad is set only prints a warning. Both
 * downloads share download_, so a new init drops whichever is under way.
 */
#include "zellibrary/ads/ZelFullAd.hpp"

#include "engine/core/Clock.hpp"
#include "engine/core/Console.hpp"
#include "engine/core/Json.hpp"
#include "engine/device/Analytics.hpp"
#include "engine/device/Device.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Image.hpp"
#include "zellibrary/ads/common/AdContext.hpp"
#include "zellibrary/ads/common/AdFrame.hpp"
#include "zellibrary/ads/common/AdRequest.hpp"
#include "zellibrary/time/ZelTransition.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>

namespace zel {
namespace {

namespace fs = std::filesystem;
using engine::asString;
using engine::member;

constexpr std::string_view kListFile = "fullbanner-info.json";
constexpr std::chrono::seconds kImageLifetime{3600};
constexpr std::size_t kMaxImageBytes = std::size_t{2} << 20;
constexpr engine::Size kImageSize{320, 320};
constexpr engine::Color kVeil{255, 255, 255, engine::Color::kMax / 2};
constexpr Milliseconds kSlideTime{250};

bool isPlainFileName(std::string_view name) {
    // The length is given because the literal holds a zero character, at which a plain conversion
    // would stop. The identifier becomes part of a path in imagePath, so separators are refused,
    // and so is ".." anywhere in it, as in "a..b".
    constexpr std::string_view kForbidden("/\\\0", 3);
    return name.find_first_of(kForbidden) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

bool listsApp(const engine::Json& entry, std::string_view bundle) {
    return std::ranges::any_of(engine::asArray(member(entry, "apps")),
                               [bundle](const auto& app) { return asString(app) == bundle; });
}

fs::path imagePath(const AdContext& context, const FullBanner& banner) {
    return context.files.path(banner.id + ".jpg", engine::Directory::Temporary);
}

// An unreadable time, as for a missing file, sets the error and counts as not fresh. A file
// written 3600 seconds ago still passes, one of 3601 does not.
bool isFresh(const fs::path& file, engine::Timestamp now) {
    std::error_code error;
    const auto written = fs::last_write_time(file, error);
    const auto sinceEpoch = std::chrono::file_clock::to_sys(written).time_since_epoch();
    return !error &&
           std::chrono::seconds(now) - std::chrono::floor<std::chrono::seconds>(sinceEpoch) <=
               kImageLifetime;
}

/// Swallows every touch.
template <class Action>
void onTouchBegan(engine::DisplayObject& object, Action action) {
    object.on<engine::TouchEvent>([action](const engine::TouchEvent& touch) {
        if (touch.phase == engine::TouchEvent::Phase::Began) {
            action();
        }
        return true;
    });
}

} // namespace

std::optional<FullBanner> chooseFullBanner(std::string_view list, std::string_view bundle) {
    const engine::Json entries = engine::parseJson(list).value_or(nullptr);
    for (const auto& [id, entry] : engine::asObject(entries).items()) {
        const auto img = asString(member(entry, "img"));
        const auto url = asString(member(entry, "url"));
        if (isPlainFileName(id) && listsApp(entry, bundle) && img && url) {
            return FullBanner{id, *img, *url, asString(member(entry, "purge")) == "true"};
        }
    }
    return std::nullopt;
}

ZelFullAd::ZelFullAd(AdContext& context, engine::Analytics& analytics, Config config)
    : context_(context), analytics_(analytics), config_(std::move(config)) {}

void ZelFullAd::init(const std::optional<std::string>& listAddress) {
    download_.cancel();
    if (!listAddress) {
        useDefault("WARNING: No json url specified, using default");
        return;
    }
    const fs::path file = context_.files.path(kListFile, engine::Directory::Temporary);
    const auto onAnswer = [this, file](const engine::HttpResponse& response) {
        if (response.succeeded()) {
            chooseFrom(engine::readFile(file).value_or(""));
        } else {
            useDefault("WARNING: Fullbanner Info Download failed, using default");
        }
    };
    download_ = context_.http.download({.url = *listAddress, .maxBodyBytes = kMaxAdAnswerBytes},
                                       file, onAnswer);
}

void ZelFullAd::showFullAd() const {
    const UiContext& ui = context_.ui;
    if (!ad_) {
        ui.console.print("WARNING: ZelFullAd not initiated yet, call init first");
        return;
    }
    engine::Group& frame = addBackdrop(context_, kVeil);
    auto& close = frame.add<engine::Image>(closeImageFile(context_), kCloseButtonSize);
    close.setPosition(closeButtonCenter(context_));
    onTouchBegan(close, [&frame] { frame.removeSelf(); });

    auto& image = frame.add<engine::Image>(ad_->picture, kImageSize);
    // The link is copied, so a later init that replaces ad_ does not change where a picture
    // already on the screen leads.
    onTouchBegan(image, [&frame, &device = context_.device, link = ad_->link] {
        device.openUrl(link);
        frame.removeSelf();
    });
    analytics_.logEvent("fullbanner-impression");
    // Half the height below the bottom edge hides the picture entirely: with the edge at 480, its
    // centre starts at 640 and its top at 480. The transition then lifts it to the centre of the
    // screen.
    image.setPosition({ui.screen.centerX, ui.screen.screenBottom + kImageSize.height / 2});
    ui.transitions.to(image, {.y = ui.screen.centerY}, {.time = kSlideTime});
}

// The second condition does the work while it is evaluated: a purged or stale picture is not
// tried, a fresh one is set by useStoredImage, and only when that fails does the download start.
void ZelFullAd::chooseFrom(std::string_view list) {
    const auto banner = chooseFullBanner(list, context_.configZel.androidBundle);
    if (!banner) {
        useDefault("WARNING: No fullbanner for this app, using default");
    } else if (banner->purge || !isFresh(imagePath(context_, *banner), context_.ui.clock.time()) ||
               !useStoredImage(*banner)) {
        downloadImage(*banner);
    }
}

/// A file that holds no image is deleted.
bool ZelFullAd::useStoredImage(const FullBanner& banner) {
    const fs::path file = imagePath(context_, banner);
    auto picture = engine::Picture::fromBytes(file.filename(), engine::readFile(file).value_or(""));
    if (!picture) {
        std::error_code ignored;
        fs::remove(file, ignored);
        return false;
    }
    ad_ = Ad{.picture = std::move(picture), .link = banner.url};
    return true;
}

void ZelFullAd::downloadImage(const FullBanner& banner) {
    // The banner is copied, as the caller's is gone when the answer comes. An answer that
    // succeeded can still hold no picture, so the stored file must decode before it counts.
    const auto onAnswer = [this, banner](const engine::HttpResponse& response) {
        if (!response.succeeded() || !useStoredImage(banner)) {
            useDefault("WARNING: Fullbanner Img Download failed, using default");
        }
    };
    download_ = context_.http.download({.url = banner.img, .maxBodyBytes = kMaxImageBytes},
                                       imagePath(context_, banner), onAnswer);
}

void ZelFullAd::useDefault(std::string_view warning) {
    context_.ui.console.print(warning);
    // With no default to fall back on, ad_ keeps what it had, which may be nothing or the ad of an
    // earlier init.
    const bool hasOwn = context_.ui.platform.android && config_.androidDefault;
    if (const auto& entry = hasOwn ? config_.androidDefault : config_.iosDefault) {
        ad_ = Ad{.picture = context_.ui.display.pictures().get(entry->img), .link = entry->url};
    }
}

} // namespace zel
