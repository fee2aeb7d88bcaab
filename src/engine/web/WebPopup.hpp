#pragma once

#include "engine/core/Files.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/web/WebEvent.hpp"

#include <functional>
#include <optional>
#include <string>

namespace engine {

class HttpClient;
class WebView;
struct KeyEvent;

/// The HTML view over the scene: one page at a time, with images, style sheets, links and scrolling
/// but no scripts. It takes every touch within its box.
///
/// Pages are laid out and painted by a program of their own, so that none can stall or crash the
/// game. One that is too large, too deeply nested or too slow there is a load error.
class WebPopup {
public:
    enum class Pace {
        /// Each layout is waited for, so a run repeats exactly and `HttpClient::settle` leaves the
        /// page complete.
        Simulated,
        /// A layout appears on the first frame after it is done.
        RealTime,
    };

    struct Options {
        /// An http or https address, or the name of a file in `baseDirectory`, which a query may
        /// follow. The empty address fails for want of a connection.
        std::string url;
        Bounds bounds;             ///< In content units, which are the page's pixels too.
        bool hasBackground = true; ///< White; without it the game shows through.
        /// The only files that a local page can read. A remote page reads none.
        std::optional<Directory> baseDirectory;
        /// Asked before each page is loaded (the first, a link, a redirect), which it allows by
        /// answering true, and told of load errors. It is never called inside `show`, and may
        /// cancel or replace the popup.
        std::function<bool(const WebEvent&)> listener;
        bool closesOnBackKey = true;
        /// After the back key has closed the popup.
        std::function<void()> onBackKey;
    };

    WebPopup(Display& display, HttpClient& http, const Files& files, Pace pace);
    WebPopup(const WebPopup&) = delete;
    WebPopup& operator=(const WebPopup&) = delete;
    ~WebPopup();

    /// Replaces a popup that is shown.
    void show(Options options);
    /// Closes the popup, if any; its listener hears nothing more.
    void cancel();

    bool isShown() const;
    /// Of the page that is shown, or of the first while it loads; empty without a popup.
    std::string url() const;
    Bounds bounds() const;

    // The frame loop's side.

    /// Whether the key was meant for the popup and must go no further.
    bool handleKey(const KeyEvent& event);
    void advance();

private:
    Display& display_;
    HttpClient& http_;
    const Files& files_;
    Pace pace_;
    Ref<WebView> view_;
};

} // namespace engine
