#pragma once

#include "engine/core/Handle.hpp"
#include "engine/web/ChildProcess.hpp"
#include "engine/web/PageMessages.hpp"
#include "engine/web/WebEvent.hpp"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Fetcher;
struct Fetched;

/// Has a page painted, fetches the images and style sheets that it turns out to use, and has it
/// painted again with them. One that cannot be fetched is left out silently.
class Page {
public:
    struct Renderer {
        std::filesystem::path program;
        bool isAwaited = false;
    };

    /// Neither may destroy the page.
    struct Observer {
        std::function<void(PagePicture)> onPicture;
        std::function<void(const WebError&)> onError;
    };

    Page(Fetcher& fetcher, Renderer renderer, PageSource source, Observer observer);

    void render();
    /// Once a frame.
    void advance();
    /// Ends all that is under way.
    void stop();

private:
    void finishRendering();
    void fetchResource(const std::string& address);
    void receiveResource(const std::string& address, const Fetched& fetched);
    bool isFetching() const;

    Fetcher& fetcher_;
    Renderer renderer_;
    PageSource source_;
    Observer observer_;
    std::optional<ChildProcess> rendering_;
    std::map<std::string, Subscription> requests_; ///< Every address asked for so far.
    std::size_t resourceBytes_ = 0;
    /// For how many frames a resource has waited to be painted; nothing while none does.
    std::optional<int> staleFrames_;
};

} // namespace engine
