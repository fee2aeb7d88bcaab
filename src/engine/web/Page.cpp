/*
 * Alternates between painting a page in a child process and fetching what the picture reports as
 * missing. Each usable resource goes into `source_` and starts `staleFrames_`; the next painting
 * sends the whole source again. `requests_` remembers the addresses until `stop`, so none is
 * fetched twice before that and the rounds come to an end.
 */
#include "engine/web/Page.hpp"

#include "engine/core/Time.hpp"
#include "engine/web/Fetcher.hpp"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kMaxResources = 64;
constexpr std::size_t kMaxResourceBytes = std::size_t{2} << 20;
constexpr std::size_t kMaxTotalBytes = std::size_t{8} << 20;
/// How long the resources that have come wait for the slow ones.
constexpr int kPatienceFrames = kFramesPerSecond / 2;

} // namespace

Page::Page(Fetcher& fetcher, Renderer renderer, PageSource source, Observer observer)
    : fetcher_(fetcher), renderer_(std::move(renderer)), source_(std::move(source)),
      observer_(std::move(observer)) {}

void Page::render() {
    staleFrames_.reset();
    rendering_.emplace(renderer_.program, encode(source_));
    if (renderer_.isAwaited) {
        finishRendering();
    }
}

// The count goes up only while something is still being fetched; once nothing is, the repaint
// starts without further waiting.
void Page::advance() {
    if (rendering_) {
        if (rendering_->hasEnded()) {
            finishRendering();
        }
    } else if (staleFrames_ && (!isFetching() || ++*staleFrames_ > kPatienceFrames)) {
        render();
    }
}

void Page::stop() {
    rendering_.reset();
    requests_.clear();
    staleFrames_.reset();
}

void Page::finishRendering() {
    std::optional<PagePicture> picture = decodePicture(rendering_->awaitOutput());
    rendering_.reset();
    if (!picture) {
        // Ends the other requests too, so that no later answer starts another painting.
        stop();
        observer_.onError({WebError::kCannotLayOut, "The page cannot be shown."});
        return;
    }
    for (const std::string& address : picture->missing) {
        fetchResource(address);
    }
    observer_.onPicture(std::move(*picture));
}

void Page::fetchResource(const std::string& address) {
    const std::optional<Url> page = Url::parse(source_.url);
    const std::optional<Url> url = Url::parse(address);
    if (!page || !url || requests_.size() >= kMaxResources || requests_.contains(address)) {
        return;
    }
    requests_[address] = fetcher_.fetch(
        *url, {.reach = Fetcher::reachOf(*page), .maxBytes = kMaxResourceBytes},
        [this, address](const Fetched& fetched) { receiveResource(address, fetched); });
}

void Page::receiveResource(const std::string& address, const Fetched& fetched) {
    // With 7 MiB held, a body of 2 MiB is dropped, yet one of 1 MiB that comes later still fits.
    if (!fetched.error && resourceBytes_ + fetched.body.size() <= kMaxTotalBytes) {
        resourceBytes_ += fetched.body.size();
        source_.resources[address] = fetched.body;
        // Keeps a count already running, so that a stream of arrivals cannot put off the repaint.
        staleFrames_ = staleFrames_.value_or(0);
    }
    // Checked after a failed answer too, as it may be the last one awaited. During a painting,
    // `advance` picks the resources up afterwards.
    if (staleFrames_ && !rendering_ && !isFetching()) {
        render();
    }
}

bool Page::isFetching() const {
    return std::ranges::any_of(requests_,
                               [](const auto& entry) { return entry.second.isActive(); });
}

} // namespace engine
