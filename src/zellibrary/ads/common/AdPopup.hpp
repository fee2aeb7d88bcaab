#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/core/Lifetime.hpp"
#include "zellibrary/core/Time.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace zel {

struct AdContext;

/// A link is followed this long after the tap, once the popup has finished with the touch.
inline constexpr Milliseconds kAdLinkDelay{10};

/// An ad's page: kept in a file of the temporary directory, and shown from there in the web popup.
/// Only the popup's own files load in it; every other link opens in the system browser.
class AdPopup {
public:
    struct Options {
        engine::Bounds bounds;
        bool hasBackground = false;
        bool closesOnBackKey = true;
        /// Adds the time to the address, so that no earlier page is ever taken from a cache.
        bool isTimeStamped = true;
        /// At the tap on a link.
        std::function<void()> onLinkTapped;
        /// A moment later, as the browser opens.
        std::function<void()> onLinkOpened;
        /// The popup has closed by itself, for the back key or a page that cannot be shown.
        std::function<void()> onDismissed;
    };

    AdPopup(AdContext& context, std::string fileName);

    /// Replaces the stored page, and tells whether that worked.
    bool store(std::string_view page) const;
    /// Shows the stored page in place of whatever the web popup shows.
    void show(const Options& options) const;
    void cancel() const;

private:
    void followLink(const std::string& url, const Options& options) const;

    AdContext& context_;
    std::string fileName_;
    engine::Lifetime lifetime_;
};

} // namespace zel
