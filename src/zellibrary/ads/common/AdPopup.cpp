/*
 * Keeps one ad page on disk and drives the web popup that shows it. `show` hands over only the
 * file name, so a page has to be stored beforehand. While the popup is open, its events come back
 * to the listener, which lets the page load, cancels the popup or passes a link to `followLink`;
 * that one leaves the browser to a timer.
 */
#include "zellibrary/ads/common/AdPopup.hpp"

#include "engine/core/Clock.hpp"
#include "engine/core/Files.hpp"
#include "engine/device/Device.hpp"
#include "zellibrary/ads/common/AdContext.hpp"
#include "zellibrary/ads/common/Callbacks.hpp"
#include "zellibrary/time/ZelTimer.hpp"
#include "zellibrary/ui/ZelWebPopup.hpp"

#include <fmt/format.h>

#include <filesystem>
#include <system_error>
#include <utility>

namespace zel {

AdPopup::AdPopup(AdContext& context, std::string fileName)
    : context_(context), fileName_(std::move(fileName)) {}

// Not `replaceFile`: a page is not worth a frame spent waiting for the disk.
bool AdPopup::store(std::string_view page) const {
    const auto path = context_.files.path(fileName_, engine::Directory::Temporary);
    std::error_code error;
    // Appending to an old file would put the new page behind the previous one. Removing a file
    // that does not exist sets no error, so the first `store` passes too.
    std::filesystem::remove(path, error);
    return !error && engine::appendToFile(path, page) == engine::AppendFault::None;
}

void AdPopup::show(const Options& options) const {
    const auto listener = [this, options](const engine::WebEvent& event) {
        if (event.error) {
            cancel();
            callIfSet(options.onDismissed);
        } else if (event.url.starts_with("file://")) {
            return true;
        } else {
            followLink(event.url, options);
        }
        return false;
    };
    context_.popup.show({
        .url = options.isTimeStamped ? fmt::format("{}?{}", fileName_, context_.ui.clock.time())
                                     : fileName_,
        .bounds = options.bounds,
        .hasBackground = options.hasBackground,
        .baseDirectory = engine::Directory::Temporary,
        .listener = lifetime_.guard(listener),
        .closesOnBackKey = options.closesOnBackKey,
        .onBackKey = lifetime_.guard([options] { callIfSet(options.onDismissed); }),
    });
}

void AdPopup::cancel() const {
    context_.popup.cancel();
}

void AdPopup::followLink(const std::string& url, const Options& options) const {
    callIfSet(options.onLinkTapped);
    context_.ui.timers.delayedCall(kAdLinkDelay,
                                   lifetime_.guard([this, url, onOpened = options.onLinkOpened] {
                                       // Runs on the timer, hence the copies of `url` and
                                       // `onOpened`.
                                       callIfSet(onOpened);
                                       context_.device.openUrl(url);
                                   }));
}

} // namespace zel
