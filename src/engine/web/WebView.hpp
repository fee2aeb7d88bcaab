#pragma once

#include "engine/display/Group.hpp"
#include "engine/net/Url.hpp"
#include "engine/web/Fetcher.hpp"
#include "engine/web/Page.hpp"
#include "engine/web/WebPopup.hpp"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class PageView;

/// One showing of the web popup: it goes from page to page as its listener allows.
class WebView : public Group {
public:
    WebView(Display& display, HttpClient& http, const Files& files, WebPopup::Pace pace,
            WebPopup::Options options);

    const WebPopup::Options& options() const { return options_; }
    std::string url() const { return url_ ? url_->text() : options_.url; }
    void advance();

private:
    void onRemoved() override;

    void start();
    void followLink(const std::string& address);
    void navigate(const Url& target, Fetcher::Reach reach, int redirects = 0);
    void receive(const Url& target, const Fetched& fetched, int redirects);
    void open(const Url& target, const std::string& html);
    bool notify(const WebEvent& event) const;

    WebPopup::Options options_;
    Fetcher fetcher_;
    Page::Renderer renderer_;
    PageView& pageView_;
    std::optional<Url> url_; ///< Nothing when the first address is none.
    Subscription loading_;
    std::unique_ptr<Page> page_;
};

} // namespace engine
